#pragma once
// Web access: one synchronous HTTP(S) GET that yields to the message loop while it waits, the
// internet transfer control that the editor's procedures drive, and opening an address with the
// program that the desktop associates with it.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

inline constexpr int kDefaultWebTimeoutMs = 15000;
// The most a reply's body may hold unless a request asks for less; a longer reply fails the request
// instead of filling the memory.
inline constexpr qsizetype kDefaultReplyLimitBytes = 1 << 20;

struct HttpReply {
    bool ok = false;     // a reply arrived (any status)
    long status = 0;     // HTTP status, 0 without a reply
    QByteArray body;
    QString error;       // why no reply arrived
};

// GET with a time-out for the whole request (0 or less: the default); window events keep being
// handled while it runs, and a request started from one of them runs beside this one.
// headOnly asks only for the reply's head (enough to know that an address opens). A body longer than
// maxBytes (0 or less: the default limit) fails the request.
HttpReply HttpGet(const QString& url, int timeoutMs = kDefaultWebTimeoutMs, bool headOnly = false,
                  qsizetype maxBytes = kDefaultReplyLimitBytes);

// Whether an address answers a HEAD request (any status, redirects followed), asked without letting
// window events run: the caller waits at most the time-out (0 or less: the default). A plain http
// address is asked over a connection of its own, which needs no network module; a redirect, a proxy
// set in the environment or another scheme go through libcurl.
bool AddressAnswers(const QString& url, int timeoutMs = kDefaultWebTimeoutMs);

// The same question asked ahead: it runs while the caller does other work, and Answers waits for
// the answer, at most the time-out counted from the start.
class AddressCheck {
public:
    bool Answers() const;
    const QString& Url() const { return m_url; }
    int TimeoutMs() const { return m_timeoutMs; } // as asked

private:
    friend std::shared_ptr<AddressCheck> StartAddressCheck(const QString& url, int timeoutMs);
    AddressCheck() = default;
    struct Shared;
    QString m_url;
    int m_timeoutMs = 0;
    std::chrono::steady_clock::time_point m_deadline;
    std::shared_ptr<Shared> m_shared;
};
std::shared_ptr<AddressCheck> StartAddressCheck(const QString& url, int timeoutMs = kDefaultWebTimeoutMs);

// Moves the thread's requests on without waiting. DoEvents calls it, so that a loop that waits for a
// request while letting events run sees the request end.
void RunWebTransfers();

namespace detail {
struct InetState;
}

// The internet transfer control: one request at a time, with a busy flag. A control has an identity
// (its busy state), so it is not copied.
class Inet {
public:
    enum Protocol { icUnknown = 0, icDefault = 1, icFTP = 2, icReserved = 3, icHTTP = 4, icHTTPS = 5 };
    int Protocol = icDefault;
    int RequestTimeoutMs = kDefaultWebTimeoutMs; // 0 or less: the default time-out
    qsizetype MaxReplyBytes = kDefaultReplyLimitBytes; // a longer reply fails; 0 or less: the default

    Inet();
    ~Inet();
    Inet(const Inet&) = delete;
    Inet& operator=(const Inet&) = delete;

    // True while the request of an OpenURL has not ended, also while an event handler runs in the wait.
    bool StillExecuting() const;
    // Fetches the address and returns the reply text ("" when the request failed). A control still busy
    // with an earlier request first waits for that one to end; window events keep being handled.
    QString OpenURL(const QString& url);
    // The HTTP status of the last OpenURL's reply; 0 when none arrived.
    long ResponseCode() const;

private:
    std::shared_ptr<detail::InetState> m_state;
};

// Opens a target with the desktop's associated program. Returns a result in the shell's form: above
// 32 opened, 31 nothing is associated with it, 2 the file was not found.
int ShellOpen(const QString& target);
// Replaces the opener (tests record the targets instead of starting a browser); empty restores it.
void SetShellOpener(std::function<int(const QString&)> opener);

} // namespace platform
