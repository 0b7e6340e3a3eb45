// The network module: libcurl's calls and Qt's TCP socket behind the plain table of
// platform/network_module.h. It links nothing of the program, so it holds no state of its own.
#include "platform/network_module.h"

#include <QTcpSocket>

namespace {

class Link final : public QTcpSocket, public platform::net::TcpLink {
public:
    Link() {
        QObject::connect(this, &QTcpSocket::disconnected, this, [this] {
            if (onDisconnected) onDisconnected();
        });
        QObject::connect(this, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            if (onError) onError(e == QAbstractSocket::RemoteHostClosedError);
        });
    }
    QIODevice* device() override { return this; }
    using QTcpSocket::connectToHost; // the socket's own overloads stay callable beside the link's
    void connectToHost(const QString& host, quint16 port) override { QTcpSocket::connectToHost(host, port); }
    void abort() override { QTcpSocket::abort(); }
    int state() const override { return int(QTcpSocket::state()); }
    void setReadBufferSize(qint64 bytes) override { QTcpSocket::setReadBufferSize(bytes); }
};

platform::net::TcpLink* makeTcpLink() { return new Link; }

const platform::net::Api kApi{
    platform::net::kApiVersion,
    &curl_global_init,
    &curl_easy_init,
    &curl_easy_setopt,
    &curl_easy_getinfo,
    &curl_easy_perform,
    &curl_easy_reset,
    &curl_easy_cleanup,
    &curl_easy_strerror,
    &curl_multi_init,
    &curl_multi_cleanup,
    &curl_multi_add_handle,
    &curl_multi_remove_handle,
    &curl_multi_poll,
    &curl_multi_perform,
    &curl_multi_info_read,
    &curl_slist_append,
    &curl_slist_free_all,
    &makeTcpLink,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const platform::net::Api* vendaro_network_api() { return &kApi; }
