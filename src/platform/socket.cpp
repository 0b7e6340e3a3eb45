/*
 * Runs one TcpLink at a time and turns its callbacks into a state code and the DataArrival event.
 * Connect makes the link, attaches timers and callbacks and only then starts it; what follows
 * comes through the event loop, and callbacks first check that their link is still m_socket. State
 * asks the live link and falls back on m_endState, where timers and callbacks record how the
 * connection ended. Close and the destructor go through reset, which silences the link before
 * dropping it.
 */
#include "platform/socket.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include "platform/network_module.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTimer>

namespace platform {

Winsock::Winsock(QString name, QString owner) : m_name(std::move(name)), m_owner(std::move(owner)) {}

Winsock::~Winsock() { reset(); }

void Winsock::reset() {
    if (!m_socket) return;
    net::TcpLink* s = m_socket;
    // Cleared before the abort, so that a callback still holding the old link finds s != m_socket
    // and does nothing.
    m_socket = nullptr;
    // The timers are children of the device, which can outlive this object until its deferred
    // deletion; left connected, they would run on a dead `this`.
    for (QTimer* t : {m_timer, m_deadline})
        if (t) QObject::disconnect(t, nullptr, nullptr, nullptr);
    m_timer = nullptr;
    m_deadline = nullptr;
    QObject::disconnect(s->device(), nullptr, nullptr, nullptr);
    s->onDisconnected = nullptr;
    s->onError = nullptr;
    s->abort();
    // A handler of this socket may be what destroys it: the object goes once that signal is done.
    if (QCoreApplication::instance()) s->device()->deleteLater();
    else delete s;
}

void Winsock::Connect(const QString& host, int port) {
    // An ended connection reports sckClosing or sckError, so Close must come before the next
    // Connect.
    if (State() != sckClosed) Raise(errWinsockState, QStringLiteral("Invalid operation at current state"));
    if (host.isEmpty() || port < 1 || port > 65535) Raise(errInvalidCall);
    // The sockets come with the network module, opened on the first connection.
    const net::Api* api = net::Network();
    if (!api) Raise(48, net::LoadError());
    reset();
    m_host = host;
    m_port = port;
    // Here sckClosed means that no end is recorded yet: onDisconnected writes sckClosing only over
    // this value, so a timeout keeps its sckError.
    m_endState = sckClosed;
    net::TcpLink* s = api->make_tcp_link();
    m_socket = s;
    QIODevice* d = s->device();
    s->setReadBufferSize(kReadBufferBytes);
    const auto dropAfter = [this, s, d](int ms) {
        auto* t = new QTimer(d);
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, d, [this, s] {
            if (s != m_socket || s->state() == net::Unconnected) return; // ended otherwise
            m_endState = sckError; // before the abort, whose disconnection would count as the server's
            s->abort();
        });
        t->start(ms);
        return t;
    };
    m_timer = dropAfter(TimeoutMs > 0 ? TimeoutMs : kDefaultWebTimeoutMs);
    if (DeadlineMs > 0) m_deadline = dropAfter(DeadlineMs);
    QObject::connect(d, &QIODevice::readyRead, d, [this, s, d] {
        if (s != m_socket) return;
        // Ends only the wait for the first data; m_deadline runs on. It comes before fire, whose
        // handler may destroy this object.
        if (m_timer) m_timer->stop(); // answered
        fire("DataArrival", static_cast<long>(d->bytesAvailable()));
    });
    s->onDisconnected = [this, s] {
        if (s == m_socket && m_endState == sckClosed) m_endState = sckClosing;
    };
    s->onError = [this, s](bool remoteClosed) {
        if (s != m_socket) return;
        m_endState = remoteClosed ? sckClosing : sckError;
    };
    s->connectToHost(host, static_cast<quint16>(port));
}

void Winsock::Close() {
    reset();
    m_endState = sckClosed;
}

int Winsock::State() const {
    if (!m_socket) return sckClosed;
    switch (m_socket->state()) {
    case net::HostLookup: return sckResolvingHost;
    case net::Connecting: return sckConnecting;
    case net::Connected: return sckConnected;
    case net::Closing: return sckClosing;
    case net::Bound: return sckOpen;
    case net::Listening: return sckListening;
    default: break;
    }
    return m_endState;
}

long Winsock::BytesReceived() const { return m_socket ? static_cast<long>(m_socket->device()->bytesAvailable()) : 0; }

QString Winsock::GetData(long maxLen) {
    if (!m_socket) return {};
    QIODevice* d = m_socket->device();
    return FromWindows1252(maxLen < 0 ? d->readAll() : d->read(maxLen));
}

void Winsock::fire(const char* event, long bytes) {
    if (!DataArrival) return;
    // The handler may replace itself or destroy this object: nothing of it is touched afterwards.
    const auto handler = DataArrival;
    // Built before the call, since m_name and m_owner may be gone when the handler throws.
    QString location = m_name + u'_' + QString::fromLatin1(event);
    if (!m_owner.isEmpty()) location = m_owner + u':' + location;
    try {
        handler(bytes);
    } catch (...) {
        ReportError(CurrentError(), location, 0);
    }
}

} // namespace platform
