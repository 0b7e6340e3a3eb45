/*
 * Runs the Winsock class against small servers on the local machine and checks its states, its
 * DataArrival event and its error numbers. Connect only starts the work: the connection, the data
 * and failures show up later, while uitest::waitFor lets events run, so the tests start a
 * connection and then wait for a state or a count. GreetingServer lives in the test's own thread
 * and needs those same waits to accept and answer. The PacedTcpServer tests cover peers that keep
 * sending. Handlers capture the test's locals by reference, so those have to outlive the events.
 */
#include "platform/socket.h"

#include "platform/errors.h"
#include "platform/ui_test_util.h"
#include "support/local_http_server.h"
#include "support/paced_tcp_server.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;
using testsupport::PacedTcpServer;

// A server on 127.0.0.1 that greets each connection with its text, then stays open or hangs up.
class GreetingServer : public QObject {
public:
    // Port 0 lets the system choose a free port, which port() then reports. With hangUp the
    // disconnect follows the write, and Qt sends what is still queued before closing, so the
    // greeting gets through.
    explicit GreetingServer(QByteArray greeting, bool hangUp = false) : m_greeting(std::move(greeting)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this, hangUp] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it gives null.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // The accepted sockets belong to this object and are not deleted earlier, so
                // `last` stays valid even after its connection has ended.
                s->setParent(this);
                last = s;
                ++connections;
                if (!m_greeting.isEmpty()) s->write(m_greeting);
                if (hangUp) s->disconnectFromHost();
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    int connections = 0;
    QTcpSocket* last = nullptr;

private:
    QTcpServer m_server;
    QByteArray m_greeting;
};

int refusedPort() { return testsupport::RefusedPort(); }

TEST(Winsock, ConnectReturnsAtOnceAndTheGreetingArrivesThroughTheMessageLoop) {
    GreetingServer server("220 ready\r\n");
    Winsock sock;
    QList<long> arrivals;
    QString data;
    sock.DataArrival = [&](long bytes) {
        arrivals << bytes;
        data += sock.GetData();
    };
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    // Nothing can have arrived yet: the event comes from the message loop only.
    EXPECT_TRUE(arrivals.isEmpty());
    // How far a local connection gets within the call isn't fixed, so three states are accepted.
    EXPECT_TRUE(sock.State() == sckConnecting || sock.State() == sckResolvingHost || sock.State() == sckConnected);
    ASSERT_TRUE(uitest::waitFor([&] { return !arrivals.isEmpty(); }));
    // Nine characters plus CR and LF make 11 bytes, announced in one event.
    EXPECT_EQ(arrivals.first(), 11);
    EXPECT_EQ(data, QStringLiteral("220 ready\r\n"));
    EXPECT_EQ(sock.State(), sckConnected);
    // Counts what is still unread: the handler took everything, so 0 is left.
    EXPECT_EQ(sock.BytesReceived(), 0);
    EXPECT_EQ(sock.RemoteHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(sock.RemotePort(), server.port());

    // Every later arrival fires again; the text is in the single-byte code page.
    server.last->write("\x80 more");
    ASSERT_TRUE(uitest::waitFor([&] { return arrivals.size() == 2; }));
    // Byte 0x80 must become the euro sign, as in Windows-1252; Latin-1 would give the control
    // character U+0080.
    EXPECT_EQ(data, QStringLiteral("220 ready\r\n") + QChar(0x20AC) + QStringLiteral(" more"));

    sock.Close();
    EXPECT_EQ(sock.State(), sckClosed);
}

TEST(Winsock, ConnectOnlyFromTheClosedStateAndWithAUsableAddress) {
    GreetingServer server("220 ready\r\n");
    Winsock sock;
    // An empty host, port 0 and a port above 65535 are turned down by the call itself, before any
    // connection is tried.
    for (const auto& [host, port] : {std::pair{QString(), server.port()}, std::pair{QStringLiteral("127.0.0.1"), 0},
                                     std::pair{QStringLiteral("127.0.0.1"), 70000}}) {
        // The init-captures are needed because a lambda can't capture structured bindings before
        // C++20.
        const ErrObject e = Try([&, host = host, port = port] { sock.Connect(host, port); });
        EXPECT_EQ(e.Number, errInvalidCall) << host.toStdString() << ':' << port;
        EXPECT_EQ(sock.State(), sckClosed);
    }
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    // Raises whatever stage the first connection has reached, and with another number than a bad
    // address.
    EXPECT_EQ(Try([&] { sock.Connect(QStringLiteral("127.0.0.1"), server.port()); }).Number, errWinsockState);
    // Closed again, it connects anew.
    sock.Close();
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    EXPECT_TRUE(uitest::waitFor([&] { return server.connections == 2 && sock.State() == sckConnected; }));
}

TEST(Winsock, ARefusedConnectionEndsInTheErrorStateWithoutData) {
    Winsock sock;
    bool arrived = false;
    sock.DataArrival = [&](long) { arrived = true; };
    sock.Connect(QStringLiteral("127.0.0.1"), refusedPort());
    // The refusal arrives as a state change: Connect itself has returned without raising.
    EXPECT_TRUE(uitest::waitFor([&] { return sock.State() == sckError; }));
    EXPECT_FALSE(arrived);
    // Only Close leaves the error state.
    EXPECT_EQ(Try([&] { sock.Connect(QStringLiteral("127.0.0.1"), refusedPort()); }).Number, errWinsockState);
    sock.Close();
    EXPECT_EQ(sock.State(), sckClosed);
}

TEST(Winsock, AServerThatHangsUpLeavesItsLastDataReadable) {
    GreetingServer server("421 busy\r\n", true);
    Winsock sock;
    long announced = 0;
    // Notes the size but reads nothing, so the 10 bytes are still waiting when the server hangs
    // up.
    sock.DataArrival = [&](long bytes) { announced = bytes; };
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(uitest::waitFor([&] { return sock.State() == sckClosing; }));
    EXPECT_EQ(announced, 10);
    EXPECT_EQ(sock.GetData(), QStringLiteral("421 busy\r\n"));
}

TEST(Winsock, AFailingHandlerIsReportedAndNeverPassedOn) {
    uitest::ErrorRecorder recorder;
    GreetingServer server("220 ready\r\n");
    // The two names are what the reported location is made of: frmAbout:Winsock1_DataArrival.
    Winsock sock(QStringLiteral("Winsock1"), QStringLiteral("frmAbout"));
    int calls = 0;
    sock.DataArrival = [&](long) {
        ++calls;
        // Leaves the handler as an exception. It has to be caught and reported by the socket,
        // since nothing in the event loop expects it.
        Raise(errSubscript);
    };
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(uitest::waitFor([&] { return !recorder.errors.empty(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(recorder.errors[0].number, errSubscript);
    EXPECT_EQ(recorder.errors[0].location, QStringLiteral("frmAbout:Winsock1_DataArrival"));
}

TEST(Winsock, AHandlerMayDestroyItsOwnSocket) {
    GreetingServer server("220 ready\r\n");
    auto sock = std::make_unique<Winsock>();
    int calls = 0;
    sock->DataArrival = [&](long) {
        // Counted before the reset, because the reset may destroy the closure that is running, and
        // its captures with it.
        ++calls;
        sock.reset();
    };
    sock->Connect(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(uitest::waitFor([&] { return calls == 1; }));
    // The connection went with the object: the server sees it closed, and nothing fires any more.
    ASSERT_TRUE(uitest::waitFor([&] { return server.last && server.last->state() == QAbstractSocket::UnconnectedState; }));
    server.last->write("more");
    // The condition never holds, so this is a pause of 100 ms during which events keep running,
    // time enough for a stray arrival to show.
    uitest::waitFor([] { return false; }, 100);
    uitest::flushEvents();
    EXPECT_EQ(calls, 1);
}

TEST(Winsock, AServerThatNeverAnswersIsDroppedAfterTheTimeOut) {
    GreetingServer silent(""); // takes the connection and says nothing
    Winsock sock;
    sock.TimeoutMs = 200;
    bool arrived = false;
    sock.DataArrival = [&](long) { arrived = true; };
    QElapsedTimer clock;
    clock.start();
    sock.Connect(QStringLiteral("127.0.0.1"), silent.port());
    // Reaching the connected state first shows that the later error comes from the silence, not
    // from a failed connection.
    ASSERT_TRUE(uitest::waitFor([&] { return silent.connections == 1 && sock.State() == sckConnected; }));
    ASSERT_TRUE(uitest::waitFor([&] { return sock.State() == sckError; }, 3000));
    EXPECT_GE(clock.elapsed(), 150); // not at once (the timer may run a little early)
    EXPECT_FALSE(arrived);
    // The server sees the connection go; Close makes the socket usable again.
    EXPECT_TRUE(uitest::waitFor([&] { return silent.last->state() == QAbstractSocket::UnconnectedState; }));
    sock.Close();
    EXPECT_EQ(sock.State(), sckClosed);
}

TEST(Winsock, AnAnsweredConnectionOutlivesTheTimeOut) {
    GreetingServer server("220 ready\r\n");
    Winsock sock;
    sock.TimeoutMs = 100;
    QString greeting;
    sock.DataArrival = [&](long) { greeting += sock.GetData(); };
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(uitest::waitFor([&] { return !greeting.isEmpty(); }));
    // Three times the time-out passes after the greeting: the first data must have ended that wait
    // for good.
    uitest::waitFor([] { return false; }, 300);
    EXPECT_EQ(sock.State(), sckConnected);
}

TEST(Winsock, TheDeadlineEndsAConnectionThatKeepsAnswering) {
    PacedTcpServer trickle({"."}, 50, PacedTcpServer::Then::RepeatLast); // one byte every 50 ms, for ever
    Winsock sock;
    sock.TimeoutMs = 100;
    sock.DeadlineMs = 400;
    int arrivals = 0;
    sock.DataArrival = [&](long) {
        ++arrivals;
        sock.GetData();
    };
    QElapsedTimer clock;
    clock.start();
    sock.Connect(QStringLiteral("127.0.0.1"), trickle.port());
    // Answered, the connection outlives the wait for the first data, but not the deadline.
    uitest::waitFor([] { return false; }, 250);
    // About 250 ms in: past the 100 ms time-out, short of the 400 ms deadline.
    EXPECT_EQ(sock.State(), sckConnected);
    ASSERT_TRUE(uitest::waitFor([&] { return sock.State() == sckError; }, 3000));
    EXPECT_GE(clock.elapsed(), 350);
    // The upper bound shows that arriving bytes don't push the deadline back; with one every 50 ms
    // it would otherwise never come.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_GE(arrivals, 3);
    EXPECT_TRUE(uitest::waitFor([&] { return trickle.ended; }));
}

TEST(Winsock, GetDataTakesAtMostMaxLenAndLeavesTheRest) {
    GreetingServer server("220 ready\r\n");
    Winsock sock;
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    // No handler is set, so the greeting stays in the buffer until GetData asks for it.
    ASSERT_TRUE(uitest::waitFor([&] { return sock.BytesReceived() == 11; }));
    EXPECT_EQ(sock.GetData(3), QStringLiteral("220"));
    EXPECT_EQ(sock.BytesReceived(), 8);
    // A length of 0 takes nothing; it doesn't mean "no limit".
    EXPECT_EQ(sock.GetData(0), QString());
    EXPECT_EQ(sock.GetData(100), QStringLiteral(" ready\r\n"));
    EXPECT_EQ(sock.BytesReceived(), 0);
}

TEST(Winsock, AFloodWaitsWithTheSystemUntilTheHandlerReads) {
    PacedTcpServer flood({}, 0, PacedTcpServer::Then::Flood);
    Winsock sock;
    int arrivals = 0;
    sock.DataArrival = [&](long) { ++arrivals; }; // reads nothing
    sock.Connect(QStringLiteral("127.0.0.1"), flood.port());
    ASSERT_TRUE(uitest::waitFor([&] { return arrivals > 0; }));
    uitest::waitFor([] { return false; }, 300);
    EXPECT_GT(sock.BytesReceived(), 0);
    // What doesn't fit stays with the system until something is read, and a full buffer is no
    // error: the connection stays up.
    EXPECT_LE(sock.BytesReceived(), kReadBufferBytes);
    EXPECT_EQ(sock.State(), sckConnected);
}

TEST(Winsock, ALongReplyArrivesWholeThroughTheBoundedBuffer) {
    QByteArray reply(1024 * 1024, Qt::Uninitialized);
    // The pattern repeats every 26 bytes, which doesn't divide a power of two, so a lost or
    // swapped block of such a size shifts the letters and is noticed.
    for (qsizetype i = 0; i < reply.size(); ++i) reply[i] = char('a' + i % 26);
    GreetingServer server(reply, true);
    Winsock sock;
    QString data;
    sock.DataArrival = [&](long) { data += sock.GetData(); };
    sock.Connect(QStringLiteral("127.0.0.1"), server.port());
    // Both conditions are needed: the server may have hung up while part of the reply is still
    // unread.
    ASSERT_TRUE(uitest::waitFor([&] { return sock.State() == sckClosing && sock.BytesReceived() == 0; }, 5000));
    uitest::flushEvents();
    EXPECT_EQ(data.size(), reply.size());
    // Compared inside EXPECT_TRUE so that a failure doesn't print two texts of a million
    // characters.
    EXPECT_TRUE(data == QString::fromLatin1(reply));
}

} // namespace
