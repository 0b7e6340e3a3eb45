#pragma once
// The network stack lives in a module of its own (vendaro_network.so), opened the first time a web
// request, an upload or a socket needs it: libcurl and Qt's sockets bring the TLS, HTTP/2, LDAP and
// Kerberos libraries, and the start-up needs none of them. The module is found in the install's
// library folder beside the program, else where the build made it.

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <functional>

class QIODevice;

namespace platform::net {

// A client TCP connection (a QTcpSocket in the module). What arrives is read through device();
// destroying the link is device()->deleteLater() or delete.
class TcpLink {
public:
    virtual ~TcpLink() = default;
    virtual QIODevice* device() = 0;
    virtual void connectToHost(const QString& host, quint16 port) = 0;
    virtual void abort() = 0;
    virtual int state() const = 0; // a QAbstractSocket::SocketState
    virtual void setReadBufferSize(qint64 bytes) = 0;
    // The server ended the connection; the connection failed (remoteClosed: the server closed it).
    std::function<void()> onDisconnected;
    std::function<void(bool remoteClosed)> onError;
};

// The states of TcpLink::state(), as QAbstractSocket numbers them.
enum TcpState { Unconnected = 0, HostLookup = 1, Connecting = 2, Connected = 3, Bound = 4, Listening = 5, Closing = 6 };

// What the module offers: libcurl's calls as it links them, and the socket.
struct Api {
    int version;
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_reset) easy_reset;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    TcpLink* (*make_tcp_link)();
};

inline constexpr int kApiVersion = 1;
// The module's one exported function, extern "C".
inline constexpr const char* kEntryName = "vendaro_network_api";
using EntryFunction = const Api* (*)();

// The module's calls, opening it on first use (curl_global_init done); null when it cannot be opened,
// and then LoadError() says why.
const Api* Network();
QString LoadError();
// Whether the module has been opened in this process.
bool Loaded();

} // namespace platform::net
