#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: records each request's target and answers with a fixed
// body, or never answers. It runs on the test's thread: the web routines keep the event loop going
// while they wait, which is what lets it answer.

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

class LocalHttpServer : public QObject {
public:
    explicit LocalHttpServer(QByteArray body = "OK", bool answer = true) : m_body(std::move(body)), m_answer(answer) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { onData(s); });
            }
        });
    }
    QString url(const QString& path = QStringLiteral("/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Request targets ("/vendaro.php?ACTION=...") in arrival order.
    QStringList targets;

private:
    void onData(QTcpSocket* s) {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n")) return;
        const QList<QByteArray> first = buf.left(buf.indexOf("\r\n")).split(' ');
        if (first.size() >= 2) targets << QString::fromLatin1(first[1]);
        const bool head = buf.startsWith("HEAD ");
        buf.clear();
        if (!m_answer) return;
        QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                           QByteArray::number(m_body.size()) + "\r\n\r\n";
        if (!head) reply += m_body;
        s->write(reply);
        s->disconnectFromHost();
    }
    QTcpServer m_server;
    QByteArray m_body;
    bool m_answer;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// An address on which nothing listens (a port that was just free).
inline QString RefusedUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

} // namespace testsupport
