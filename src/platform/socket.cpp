#include "platform/socket.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

namespace platform {

Winsock::Winsock(QString name, QString owner) : m_name(std::move(name)), m_owner(std::move(owner)) {}

Winsock::~Winsock() { reset(); }

void Winsock::reset() {
    if (!m_socket) return;
    QTcpSocket* s = m_socket;
    m_socket = nullptr;
    for (QTimer* t : {m_timer, m_deadline})
        if (t) QObject::disconnect(t, nullptr, nullptr, nullptr);
    m_timer = nullptr;
    m_deadline = nullptr;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    // A handler of this socket may be what destroys it: the object goes once that signal is done.
    if (QCoreApplication::instance()) s->deleteLater();
    else delete s;
}

void Winsock::Connect(const QString& host, int port) {
    if (State() != sckClosed) Raise(errWinsockState, QStringLiteral("Invalid operation at current state"));
    if (host.isEmpty() || port < 1 || port > 65535) Raise(errInvalidCall);
    reset();
    m_host = host;
    m_port = port;
    m_endState = sckClosed;
    auto* s = new QTcpSocket;
    m_socket = s;
    s->setReadBufferSize(kReadBufferBytes);
    const auto dropAfter = [this, s](int ms) {
        auto* t = new QTimer(s);
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, s, [this, s] {
            if (s != m_socket || s->state() == QAbstractSocket::UnconnectedState) return; // ended otherwise
            m_endState = sckError; // before the abort, whose disconnection would count as the server's
            s->abort();
        });
        t->start(ms);
        return t;
    };
    m_timer = dropAfter(TimeoutMs > 0 ? TimeoutMs : kDefaultWebTimeoutMs);
    if (DeadlineMs > 0) m_deadline = dropAfter(DeadlineMs);
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        if (s != m_socket) return;
        if (m_timer) m_timer->stop(); // answered
        fire("DataArrival", static_cast<long>(s->bytesAvailable()));
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
        if (s == m_socket && m_endState == sckClosed) m_endState = sckClosing;
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [this, s](QAbstractSocket::SocketError e) {
        if (s != m_socket) return;
        m_endState = e == QAbstractSocket::RemoteHostClosedError ? sckClosing : sckError;
    });
    s->connectToHost(host, static_cast<quint16>(port));
}

void Winsock::Close() {
    reset();
    m_endState = sckClosed;
}

int Winsock::State() const {
    if (!m_socket) return sckClosed;
    switch (m_socket->state()) {
    case QAbstractSocket::HostLookupState: return sckResolvingHost;
    case QAbstractSocket::ConnectingState: return sckConnecting;
    case QAbstractSocket::ConnectedState: return sckConnected;
    case QAbstractSocket::ClosingState: return sckClosing;
    case QAbstractSocket::BoundState: return sckOpen;
    case QAbstractSocket::ListeningState: return sckListening;
    case QAbstractSocket::UnconnectedState: break;
    }
    return m_endState;
}

long Winsock::BytesReceived() const { return m_socket ? static_cast<long>(m_socket->bytesAvailable()) : 0; }

QString Winsock::GetData(long maxLen) {
    if (!m_socket) return {};
    return FromWindows1252(maxLen < 0 ? m_socket->readAll() : m_socket->read(maxLen));
}

void Winsock::fire(const char* event, long bytes) {
    if (!DataArrival) return;
    // The handler may replace itself or destroy this object: nothing of it is touched afterwards.
    const auto handler = DataArrival;
    QString location = m_name + u'_' + QString::fromLatin1(event);
    if (!m_owner.isEmpty()) location = m_owner + u':' + location;
    try {
        handler(bytes);
    } catch (...) {
        ReportError(CurrentError(), location, 0);
    }
}

} // namespace platform
