#pragma once
// The TCP socket control: a client connection that the editor's procedures drive as they would the
// platform's socket control. Connect returns at once; the connection and everything that arrives on
// it are delivered later through the message loop, as the DataArrival event. Events run under the
// same guard as control events: an error inside a handler is reported as "<owner>:<name>_<Event>"
// and never passed on.
//
// A connection that brings nothing within TimeoutMs of Connect (the host does not answer, or never
// greets) is dropped and ends in the error state, as every network request ends in time. DeadlineMs
// bounds the whole connection the same way, answered or not: a server that trickles or floods
// cannot keep a short exchange open. What has arrived waits in a buffer of kReadBufferBytes at most;
// the rest stays with the system until the handler reads.
//
// The socket belongs to whoever holds the object; destroying it (its window unloads) drops the
// connection and fires nothing more, also when that happens inside one of its own handlers.

#include "platform/web.h"

#include <QString>

#include <functional>

class QTimer;

namespace platform {

namespace net {
class TcpLink;
}

enum WinsockStateConstants : int {
    sckClosed = 0, sckOpen = 1, sckListening = 2, sckConnectionPending = 3, sckResolvingHost = 4,
    sckHostResolved = 5, sckConnecting = 6, sckConnected = 7, sckClosing = 8, sckError = 9,
};

// "Invalid operation at current state": Connect on a socket that is not closed.
inline constexpr int errWinsockState = 40020;
// The most that waits to be read: a server that floods fills the system's buffers, not ours.
inline constexpr long kReadBufferBytes = 64 * 1024;

class Winsock {
public:
    // name and owner make the location of a failing handler ("frmAbout:Winsock1_DataArrival").
    explicit Winsock(QString name = QStringLiteral("Winsock1"), QString owner = {});
    ~Winsock();
    Winsock(const Winsock&) = delete;
    Winsock& operator=(const Winsock&) = delete;

    // Starts connecting and returns at once. Raises 40020 unless the socket is closed (sckClosed),
    // 5 for a port outside 1..65535 or an empty host.
    void Connect(const QString& host, int port);
    // Drops the connection and any data not yet read; the socket is closed again.
    void Close();
    // One of WinsockStateConstants. A connection the server ended stays sckClosing (its last data
    // can still be read) and a failed one sckError, until Close.
    int State() const;
    // Bytes that arrived and have not been read yet.
    long BytesReceived() const;
    // Takes what has arrived as text (the platform's single-byte code page): everything, or at most
    // maxLen bytes when maxLen is 0 or more; the rest stays for a later call.
    QString GetData(long maxLen = -1);

    QString RemoteHost() const { return m_host; }
    int RemotePort() const { return m_port; }

    // Something arrived; bytesTotal is what is waiting to be read. Fires again for later arrivals.
    std::function<void(long bytesTotal)> DataArrival;
    // How long a Connect waits for the first data; 0 or less: the default of every request.
    int TimeoutMs = kDefaultWebTimeoutMs;
    // How long a connection may last from Connect, answered or not; 0 or less: as long as it is open.
    int DeadlineMs = 0;

private:
    void reset();
    void fire(const char* event, long bytes);

    QString m_name;
    QString m_owner;
    QString m_host;
    int m_port = 0;
    int m_endState = sckClosed; // what an unconnected socket reports: closed, closing or error
    net::TcpLink* m_socket = nullptr; // a QTcpSocket of the network module
    QTimer* m_timer = nullptr;    // the wait for the first data; a child of m_socket
    QTimer* m_deadline = nullptr; // the end of the whole connection, when DeadlineMs asks; also a child
};

} // namespace platform
