#pragma once
// A TCP server on 127.0.0.1 for tests that paces what it sends. Each connection gets the pieces one
// after the other with a pause before each but the first; then the server stays quiet, sends the
// last piece again after every pause for ever (a trickle), or sends as fast as the system takes it
// for ever (a flood). It runs on the test's thread, so the test keeps the event loop going while it
// waits; it counts the bytes the system took from it and sees when a connection ends.

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace testsupport {

class PacedTcpServer : public QObject {
public:
    enum class Then { StayQuiet, RepeatLast, Flood };

    explicit PacedTcpServer(QList<QByteArray> pieces, int pauseMs = 0, Then then = Then::StayQuiet)
        : m_pieces(std::move(pieces)), m_pauseMs(pauseMs), m_then(then) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) start(s);
        });
    }
    // The connections end first, while the server is whole: a socket reports its end (and a flood
    // writes on) through handlers that use the server's members, and as children of the QObject base
    // they would end after those members are gone.
    ~PacedTcpServer() override {
        m_server.close();
        m_flooding.clear();
        for (QTcpSocket* s : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
            QObject::disconnect(s, nullptr, nullptr, nullptr);
            delete s;
        }
    }

    int port() const { return m_server.serverPort(); }

    int connections = 0;
    // What the system took from the server on every connection so far.
    qint64 bytesAccepted = 0;
    // The last connection has ended, from either side.
    bool ended = false;

private:
    static constexpr qint64 kFloodChunk = 64 * 1024;

    void start(QTcpSocket* s) {
        s->setParent(this);
        ++connections;
        ended = false;
        QObject::connect(s, &QTcpSocket::bytesWritten, s, [this, s](qint64 n) {
            bytesAccepted += n;
            if (m_flooding.contains(s)) flood(s);
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this] { ended = true; });
        QObject::connect(s, &QTcpSocket::errorOccurred, s, [this](QAbstractSocket::SocketError) { ended = true; });
        auto* timer = new QTimer(s);
        timer->setInterval(m_pauseMs);
        const auto next = std::make_shared<qsizetype>(0);
        const auto step = [this, s, timer, next] {
            if (s->state() != QAbstractSocket::ConnectedState) return timer->stop();
            if (*next < m_pieces.size()) {
                s->write(m_pieces[(*next)++]);
                return;
            }
            if (m_then == Then::RepeatLast && !m_pieces.isEmpty()) {
                s->write(m_pieces.last());
                return;
            }
            timer->stop();
            if (m_then == Then::Flood) {
                m_flooding << s;
                flood(s);
            }
        };
        QObject::connect(timer, &QTimer::timeout, s, step);
        timer->start();
        step();
    }

    // Keeps a little queued so that every write the system takes brings the next.
    void flood(QTcpSocket* s) {
        if (s->state() != QAbstractSocket::ConnectedState) return;
        while (s->bytesToWrite() < 2 * kFloodChunk) s->write(QByteArray(kFloodChunk, 'x'));
    }

    QTcpServer m_server;
    QList<QByteArray> m_pieces;
    int m_pauseMs;
    Then m_then;
    QList<QTcpSocket*> m_flooding;
};

} // namespace testsupport
