#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: records each request's target and answers with a fixed
// status ("200 OK" unless told) and body, or never answers. It runs on a thread of its own, so that it also answers a caller that waits
// without letting events run (the site test).

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/refused_port.h"

namespace testsupport {

class LocalHttpServer {
public:
    explicit LocalHttpServer(QByteArray body = "OK", bool answer = true, QByteArray status = "200 OK")
        : m_core(new Core(std::move(body), answer, std::move(status), m_lock, m_targets)) {
        m_core->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(m_core, [this] { m_port = m_core->listen(); }, Qt::BlockingQueuedConnection);
    }
    ~LocalHttpServer() {
        QMetaObject::invokeMethod(m_core, [this] { delete m_core; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    QString url(const QString& path = QStringLiteral("/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    // Request targets ("/vendaro.php?ACTION=...") in arrival order.
    QStringList targets() const {
        const QMutexLocker lock(&m_lock);
        return m_targets;
    }
    void ClearTargets() {
        const QMutexLocker lock(&m_lock);
        m_targets.clear();
    }

private:
    class Core : public QObject {
    public:
        Core(QByteArray body, bool answer, QByteArray status, QMutex& lock, QStringList& targets)
            : m_body(std::move(body)), m_answer(answer), m_status(std::move(status)), m_lock(lock), m_targets(targets) {}
        quint16 listen() {
            m_server = new QTcpServer(this);
            m_server->listen(QHostAddress::LocalHost, 0);
            QObject::connect(m_server, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket* s = m_server->nextPendingConnection()) {
                    s->setParent(this);
                    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { onData(s); });
                }
            });
            return m_server->serverPort();
        }

    private:
        void onData(QTcpSocket* s) {
            QByteArray& buf = m_buffers[s];
            buf += s->readAll();
            if (!buf.contains("\r\n\r\n")) return;
            const QList<QByteArray> first = buf.left(buf.indexOf("\r\n")).split(' ');
            if (first.size() >= 2) {
                const QMutexLocker lock(&m_lock);
                m_targets << QString::fromLatin1(first[1]);
            }
            const bool head = buf.startsWith("HEAD ");
            buf.clear();
            if (!m_answer) return;
            QByteArray reply = "HTTP/1.1 " + m_status + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                               QByteArray::number(m_body.size()) + "\r\n\r\n";
            if (!head) reply += m_body;
            s->write(reply);
            s->disconnectFromHost();
        }
        QTcpServer* m_server = nullptr;
        QByteArray m_body;
        bool m_answer;
        QByteArray m_status;
        QMutex& m_lock;
        QStringList& m_targets;
        QHash<QTcpSocket*, QByteArray> m_buffers;
    };

    mutable QMutex m_lock;
    QStringList m_targets;
    QThread m_thread;
    Core* m_core;
    quint16 m_port = 0;
};

// A port of 127.0.0.1 on which nothing listens, for the whole run (see refused_port.h).
inline quint16 RefusedPort() { return RefusedLoopbackPort(); }

// An address on which nothing listens.
inline QString RefusedUrl() { return QStringLiteral("http://127.0.0.1:%1/").arg(RefusedPort()); }

} // namespace testsupport
