// The synchronous web request against servers on the loopback address: replies, time-outs, refused
// connections, the message loop during the wait, and the transfer control's one-at-a-time rule.
#include "platform/web.h"

#include "platform/events.h"
#include "support/local_http_server.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace platform;

namespace {

// Ends the test program when a test hangs (a wait that never ends cannot be left any other way).
class Watchdog {
public:
    // The thread sleeps until m_done is set or the time is up. wait_for returns the predicate's
    // last value, so false means that the destructor has not run in time.
    explicit Watchdog(const char* what, int seconds = 20)
        : m_thread([this, what, seconds] {
              std::unique_lock lock(m_mutex);
              if (!m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) {
                  std::fprintf(stderr, "%s did not end within %d s\n", what, seconds);
                  // _Exit runs no destructors or exit handlers, which could block on the very
                  // thread that hangs.
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            // Setting the flag under the lock keeps the change from falling between the thread's
            // check of m_done and its sleep, where the notification would be lost.
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    // Declared last because members are built in this order: the thread starts at once and uses
    // the mutex, the condition variable and the flag.
    std::thread m_thread;
};

// The length counts bytes, not letters: "réponse" in UTF-8 has 7 letters but announces 8.
QByteArray okReply(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A small HTTP server on 127.0.0.1 that runs in the test's own message loop.
class TinyServer {
public:
    // onData looks at close first and at raw second. A default Answer therefore holds the
    // connection open, and {0, {}, true} drops it.
    struct Answer {
        int delayMs = 0;
        QByteArray raw;      // written as it is; empty: the connection is held and never answered
        bool close = false;  // close the connection without a word
    };
    std::function<Answer(const QByteArray& method, const QByteArray& path)> respond;
    // Gets "GET /x" when a request has been read and "reply /x" just before its answer is written,
    // so tests can compare the order of overlapping requests.
    QStringList log;

    TinyServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // Each connection has its own buffer, kept alive by the handler that shares it.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] { onData(s, *buffer); });
            }
        });
        // Port 0 lets the system choose a free port; url() asks the server which one it got.
        const bool listening = m_server.listen(QHostAddress::LocalHost, 0);
        EXPECT_TRUE(listening);
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromUtf8(path));
    }

private:
    // A request can arrive in pieces, so nothing happens until the blank line that ends the head
    // is there. From "GET /x HTTP/1.1" the first two words are taken, and value() gives an empty
    // one where a word is missing.
    void onData(QTcpSocket* s, QByteArray& buffer) {
        buffer.append(s->readAll());
        if (!buffer.contains("\r\n\r\n")) return;
        const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.clear();
        const QByteArray method = words.value(0), path = words.value(1);
        log << QString::fromUtf8(method + ' ' + path);
        const Answer a = respond ? respond(method, path) : Answer{0, okReply("hello")};
        if (a.close) {
            s->abort();
            return;
        }
        if (a.raw.isEmpty()) return;
        // The socket is the timer's context: if it is deleted during the delay, the answer is
        // dropped instead of being written to a dead object.
        QTimer::singleShot(a.delayMs, s, [this, s, path, raw = a.raw] {
            log << QString::fromUtf8("reply " + path);
            s->write(raw);
            s->flush();
            // Closes only after the pending bytes are sent. The close also marks the end of
            // replies that announce no length, and cuts off those that announce more than they
            // send.
            s->disconnectFromHost();
        });
    }
    // Declared last and so destroyed first: its sockets, whose handlers use log and respond, go
    // while both still exist.
    QTcpServer m_server;
};

// A port on 127.0.0.1 that nobody listens on.
quint16 closedPort() {
    const quint16 port = testsupport::RefusedPort();
    EXPECT_NE(port, 0);
    return port;
}

class WebTest : public ::testing::Test {
protected:
    // A proxy named in the environment could take the requests meant for the loopback servers, so
    // the variables are removed before the first test of the suite.
    static void SetUpTestSuite() {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
    }
};

TEST_F(WebTest, ServerThatNeverAnswersTimesOutWhileEventsKeepRunning) {
    Watchdog dog("HttpGet against a silent server");
    TinyServer server;
    server.respond = [](const QByteArray&, const QByteArray&) { return TinyServer::Answer{}; };
    QObject context;
    bool timerFired = false;
    // Fires only if HttpGet runs the message loop while it waits. The server lives in the same
    // loop, so without events it could not even log the request.
    QTimer::singleShot(50, &context, [&] { timerFired = true; });

    QElapsedTimer clock;
    clock.start();
    const HttpReply r = HttpGet(server.url("/silent"), 300);
    const qint64 elapsed = clock.elapsed();

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_FALSE(r.error.isEmpty());
    // The bounds surround the time-out of 300 ms: a little below for timer tolerance, far above
    // for a slow machine.
    EXPECT_GE(elapsed, 250);
    EXPECT_LT(elapsed, 2000);
    EXPECT_TRUE(timerFired) << "window events were not handled during the wait";
    EXPECT_EQ(server.log, QStringList{"GET /silent"});
}

TEST_F(WebTest, RepliesOfTheServer) {
    struct Case {
        const char* name;
        TinyServer::Answer answer;
        // Tells whether a whole HTTP reply came, not whether its status is a success: 404 counts
        // as ok. A reply that announces 50 bytes and ends after 5 does not, and even its status
        // 200 is reported as 0.
        bool ok;
        long status;
        QByteArray body;
    };
    const Case cases[] = {
        {"200 with a body", {0, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"}, true, 200, "hello"},
        {"a late reply within the time-out", {150, okReply("late")}, true, 200, "late"},
        {"404 is a reply too", {0, "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope"}, true, 404, "nope"},
        {"closed without a reply", {0, {}, true}, false, 0, {}},
        {"not HTTP", {0, "garbage\r\n\r\n"}, false, 0, {}},
        {"cut short", {0, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort"}, false, 0, {}},
    };
    Watchdog dog("HttpGet replies");
    for (const auto& c : cases) {
        TinyServer server;
        server.respond = [&](const QByteArray&, const QByteArray&) { return c.answer; };
        const HttpReply r = HttpGet(server.url("/x"), 3000);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
        EXPECT_EQ(r.error.isEmpty(), c.ok) << c.name;
    }
}

TEST_F(WebTest, AReplyLongerThanItsLimitFailsTheRequest) {
    const QByteArray body(1000, 'x');
    // With neither a length nor chunks the body ends when the connection closes, so its size is
    // known only as it arrives.
    const QByteArray unannounced = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
    QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal: 64 is 100 bytes, and ten chunks make the same 1000-byte body.
    // The chunk of size 0 below ends it.
    for (int i = 0; i < 10; ++i) chunked += "64\r\n" + body.left(100) + "\r\n";
    chunked += "0\r\n\r\n";
    const struct {
        const char* name;
        QByteArray raw;
        // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999. In the chunked reply
        // 550 is crossed inside the sixth chunk, after 500 bytes were within it.
        qsizetype limit;
        bool ok;
    } cases[] = {
        {"announced, at the limit", okReply(body), 1000, true},
        {"announced, one byte over", okReply(body), 999, false},
        {"unannounced, at the limit", unannounced, 1000, true},
        {"unannounced, over", unannounced, 300, false},
        {"in chunks, over", chunked, 550, false},
        {"in chunks, within", chunked, 4000, true},
    };
    Watchdog dog("HttpGet with a reply limit");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TinyServer server;
        server.respond = [&](const QByteArray&, const QByteArray&) { return TinyServer::Answer{0, c.raw}; };
        const HttpReply r = HttpGet(server.url("/big"), 3000, false, c.limit);
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        // A reply over the limit leaves no partial body behind.
        EXPECT_EQ(r.body, c.ok ? body : QByteArray());
        if (!c.ok) {
            EXPECT_TRUE(r.error.contains(QString::number(c.limit))) << r.error.toStdString();
        }

        // The transfer control fails the same way: no text at all.
        Inet inet;
        inet.RequestTimeoutMs = 3000;
        inet.MaxReplyBytes = c.limit;
        EXPECT_EQ(inet.OpenURL(server.url("/big")), c.ok ? QString::fromLatin1(body) : QString());
    }
}

TEST_F(WebTest, HeadOnlyAsksForTheHead) {
    Watchdog dog("HttpGet head only");
    TinyServer server;
    server.respond = [](const QByteArray& method, const QByteArray&) {
        // A reply to HEAD may announce a length but carries no body, so the request must end with
        // the head and not wait for the five bytes. A GET would get "hello" and fail the check of
        // the empty body.
        return TinyServer::Answer{0, method == "HEAD" ? QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n")
                                                      : okReply("hello")};
    };
    const HttpReply r = HttpGet(server.url("/site"), 3000, true);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(server.log.value(0), QStringLiteral("HEAD /site"));
}

TEST_F(WebTest, RefusedConnectionFailsQuickly) {
    Watchdog dog("HttpGet against a closed port");
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort());
    QElapsedTimer clock;
    clock.start();
    const HttpReply r = HttpGet(url, 5000);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    // Well under the time-out of 5000 ms, so the failure must come from the refusal and not from
    // waiting.
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST_F(WebTest, OnlyWebAddressesAreFetched) {
    Watchdog dog("HttpGet of other schemes");
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not an address"}) {
        const HttpReply r = HttpGet(QString::fromUtf8(url), 1000);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_TRUE(r.body.isEmpty()) << url;
    }
}

TEST_F(WebTest, OpenUrlGivesTheReplyTextOrEmpty) {
    Watchdog dog("OpenURL");
    TinyServer server;
    server.respond = [](const QByteArray&, const QByteArray& path) {
        if (path == "/silent") return TinyServer::Answer{};
        // The reply names no character set, so the expected text holds only if the bytes are read
        // as UTF-8.
        return TinyServer::Answer{0, okReply(QString::fromUtf8("réponse").toUtf8())};
    };
    Inet inet;
    inet.RequestTimeoutMs = 3000;
    EXPECT_EQ(inet.OpenURL(server.url("/ok")), QString::fromUtf8("réponse"));
    EXPECT_FALSE(inet.StillExecuting());
    EXPECT_EQ(inet.OpenURL(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())), QString());
    // The new time-out applies to the next OpenURL of the same control. After it runs out, the
    // control must be free again, as after a success.
    inet.RequestTimeoutMs = 300;
    EXPECT_EQ(inet.OpenURL(server.url("/silent")), QString());
    EXPECT_FALSE(inet.StillExecuting());
}

// The timer fires at 50 ms, inside the first OpenURL, whose answer comes after 300 ms. That first
// call cannot return until the handler does, so the control must stop counting as busy when the
// reply is in, not when OpenURL returns. Otherwise both ways of waiting would never end.
TEST_F(WebTest, SecondOpenUrlFromAnEventHandlerWaitsForTheFirst) {
    struct Case {
        const char* name;
        bool callerWaitsFirst; // the caller's own "while StillExecuting: DoEvents" before it sends
    };
    const Case cases[] = {{"the control waits", false}, {"the caller waits with DoEvents", true}};
    Watchdog dog("nested OpenURL");
    for (const auto& c : cases) {
        TinyServer server;
        server.respond = [](const QByteArray&, const QByteArray& path) {
            return path == "/1" ? TinyServer::Answer{300, okReply("one")} : TinyServer::Answer{0, okReply("two")};
        };
        Inet inet;
        inet.RequestTimeoutMs = 5000;
        QObject context;
        bool busyWhenSecondStarted = false;
        bool secondRan = false;
        QString second;
        QStringList logWhenSecondEnded;
        QTimer::singleShot(50, &context, [&] {
            busyWhenSecondStarted = inet.StillExecuting();
            if (c.callerWaitsFirst)
                while (inet.StillExecuting()) DoEvents();
            second = inet.OpenURL(server.url("/2"));
            // Copied inside the handler, while the first call is still on the stack: "GET /2" must
            // come after "reply /1".
            logWhenSecondEnded = server.log;
            secondRan = true;
        });

        const QString first = inet.OpenURL(server.url("/1"));

        // The checks below mean nothing if the handler never ran, so the test stops here in that
        // case.
        ASSERT_TRUE(secondRan) << c.name;
        EXPECT_TRUE(busyWhenSecondStarted) << c.name;
        EXPECT_EQ(first, QStringLiteral("one")) << c.name;
        EXPECT_EQ(second, QStringLiteral("two")) << c.name;
        EXPECT_EQ(logWhenSecondEnded, (QStringList{"GET /1", "reply /1", "GET /2", "reply /2"})) << c.name;
        EXPECT_FALSE(inet.StillExecuting()) << c.name;
    }
}

// Unlike OpenURL of one control, HttpGet calls do not queue. The inner request starts at 50 ms and
// is answered at once, while the outer one still waits for its 300 ms, so "reply /fast" is logged
// before "reply /slow".
TEST_F(WebTest, RequestStartedFromAnEventHandlerRunsBesideTheWaitingOne) {
    Watchdog dog("nested HttpGet");
    TinyServer server;
    server.respond = [](const QByteArray&, const QByteArray& path) {
        return path == "/slow" ? TinyServer::Answer{300, okReply("slow")} : TinyServer::Answer{0, okReply("fast")};
    };
    QObject context;
    HttpReply inner;
    QTimer::singleShot(50, &context, [&] { inner = HttpGet(server.url("/fast"), 3000); });
    const HttpReply outer = HttpGet(server.url("/slow"), 3000);
    EXPECT_EQ(inner.body, QByteArray("fast"));
    EXPECT_EQ(outer.body, QByteArray("slow"));
    EXPECT_EQ(server.log, (QStringList{"GET /slow", "GET /fast", "reply /fast", "reply /slow"}));
}

TEST_F(WebTest, ControlDestroyedByAnEventHandlerDuringItsWait) {
    Watchdog dog("OpenURL of a destroyed control");
    TinyServer server;
    server.respond = [](const QByteArray&, const QByteArray&) { return TinyServer::Answer{150, okReply("late")}; };
    auto inet = std::make_unique<Inet>();
    inet->RequestTimeoutMs = 3000;
    // The handler empties the unique_ptr while OpenURL is running, so the call goes through a
    // plain pointer that is not used again.
    Inet* raw = inet.get();
    QObject context;
    QTimer::singleShot(30, &context, [&] { inet.reset(); });
    // The control dies at about 30 ms and the reply comes after 150 ms. OpenURL must still return
    // the text, so what it needs after the wait cannot live in the control.
    EXPECT_EQ(raw->OpenURL(server.url("/x")), QStringLiteral("late"));
    EXPECT_EQ(inet, nullptr);
}

TEST(ShellOpen, OpensWebAddressesAndFilesThroughTheOpener) {
    QStringList opened;
    SetShellOpener([&](const QString& target) {
        opened << target;
        // No other result expected here is 42, so getting it back shows that ShellOpen passes on
        // what the opener returns.
        return 42;
    });
    struct Case {
        const char* target;
        int result;
        bool reachesOpener;
    };
    // The opener must receive each target unchanged, with its capitals and backslashes. "C:" looks
    // like a scheme but counts as a drive, while a refused scheme gives 31 and an empty target 2,
    // without a call to the opener.
    const Case cases[] = {
        {"https://www.example.com/styles", 42, true},
        {"HTTP://www.example.com/", 42, true},
        {"C:\\Albums\\Help.pdf", 42, true},
        {"Help\\index.html", 42, true},
        {"javascript:alert(1)", 31, false},
        {"file:///etc/passwd", 31, false},
        {"ftp://example.com/x", 31, false},
        {"", 2, false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(ShellOpen(QString::fromUtf8(c.target)), c.result) << c.target;
        EXPECT_EQ(opened, c.reachesOpener ? QStringList{QString::fromUtf8(c.target)} : QStringList{}) << c.target;
    }
    // The recorder refers to a local list, so it has to be removed before the test ends.
    SetShellOpener({});
    // Without the recorder nothing is opened for these either.
    EXPECT_EQ(ShellOpen(QStringLiteral("javascript:alert(1)")), 31);
    EXPECT_EQ(ShellOpen(QStringLiteral("/no/such/file.pdf")), 2);
}

} // namespace

namespace {

// A TinyServer on a thread of its own, for a caller that waits without running events.
class ServerThread {
public:
    // The server and its loop are locals of the new thread, because Qt delivers a socket's events
    // in the thread the socket belongs to. The address and the loop are handed over under the
    // mutex.
    explicit ServerThread(std::function<TinyServer::Answer(const QByteArray&, const QByteArray&)> respond)
        : m_thread(QThread::create([this, respond] {
              TinyServer server;
              server.respond = respond;
              QEventLoop loop;
              {
                  std::lock_guard lock(m_mutex);
                  m_url = server.url("/");
                  m_loop = &loop;
              }
              m_ready.notify_all();
              loop.exec();
          })) {
        m_thread->start(); // a QThread: its sockets need the thread's event dispatcher
        std::unique_lock lock(m_mutex);
        // The condition is checked before sleeping, so a notification sent earlier is not missed.
        // Once m_loop is set, m_url is filled too and the server is already listening.
        m_ready.wait(lock, [this] { return m_loop != nullptr; });
    }
    ~ServerThread() {
        // The quit is queued and so handled inside exec(). Called directly, it could come before
        // exec() has started and be lost, and wait() would then never return.
        QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        m_thread->wait();
    }
    // m_url ends in a slash and path brings its own, so one is cut off: "/site" does not become
    // "//site".
    QString url(const QString& path) const { return m_url.chopped(1) + path; }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    QEventLoop* m_loop = nullptr;
    QString m_url;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

// The site test's question: any status line is an answer, a redirect counts by where it leads, and
// anything that is not HTTP is none.
TEST_F(WebTest, AddressAnswersWithAnyStatusAndByWhereARedirectLeads) {
    Watchdog watchdog("AddressAnswers", 30);
    // Serves twice: as the target of the 301 case and as the address asked directly at the end.
    const QByteArray refused = "http://127.0.0.1:" + QByteArray::number(closedPort()) + "/";
    const struct {
        QByteArray reply;
        bool answers;
    } cases[] = {
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", true},
        {"HTTP/1.0 200 OK\r\n\r\n", true},
        {"HTTP/1.1 301 Moved Permanently\r\nLocation: " + refused + "\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 302 Found\r\nLocation: /there\r\nContent-Length: 0\r\n\r\n", true},
        {"SSH-2.0-OpenSSH\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        // AddressAnswers blocks this thread, so a server in the test's own loop could not reply.
        // "/there" gets a 200, which makes the 302 case true. The 301 case is false although its
        // server replied, because it leads to the refused port.
        ServerThread server([&c](const QByteArray&, const QByteArray& path) {
            return TinyServer::Answer{0, path == "/there" ? okReply("") : c.reply};
        });
        EXPECT_EQ(AddressAnswers(server.url(QStringLiteral("/site")), 3000), c.answers) << c.reply.constData();
    }
    EXPECT_FALSE(AddressAnswers(QString::fromLatin1(refused), 3000));
}
