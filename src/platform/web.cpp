#include "platform/web.h"

#include "platform/events.h"
#include "platform/files.h"
#include "platform/network_module.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace detail {

struct WebTransfer {
    CURL* easy = nullptr;
    QByteArray address;
    QByteArray body;
    char errbuf[CURL_ERROR_SIZE] = {};
    QElapsedTimer clock;
    int timeoutMs = kDefaultWebTimeoutMs;
    qsizetype maxBytes = kDefaultReplyLimitBytes;
    bool tooLarge = false; // the body went past maxBytes and the transfer was stopped
    bool attached = false; // in the thread's transfer set
    bool done = false;
    CURLcode result = CURLE_OK;
    QString loadError; // the network module could not be opened
    ~WebTransfer(); // leaves the transfer set, whatever unwound the waiting caller
};

struct InetState {
    std::shared_ptr<WebTransfer> current;
    long status = 0; // of the last reply
};

} // namespace detail

namespace {

using detail::WebTransfer;

// libcurl through the network module; only called once a transfer has a handle, so it is loaded.
const net::Api& curl() { return *net::Network(); }

size_t collect(char* data, size_t size, size_t count, void* target) {
    auto* t = static_cast<WebTransfer*>(target);
    const size_t n = size * count;
    // Taking less than was offered makes curl end the transfer with a write error.
    if (n > static_cast<size_t>(t->maxBytes - t->body.size())) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, static_cast<qsizetype>(n));
    return n;
}

std::function<int(const QString&)>& openerSlot() {
    static std::function<int(const QString&)> opener;
    return opener;
}

// All requests of a thread run in one transfer set, and every wait moves all of them on: a request
// started from an event handler while another one waits does not stall the waiting one, and a loop
// that waits for a request with DoEvents sees it end. A request ends by its reply, by curl's time-out,
// or at the latest 2 s after that time-out (a guard against a stuck handle).
class TransferSet {
public:
    static TransferSet& ofThread() {
        thread_local TransferSet set;
        return set;
    }
    ~TransferSet() {
        if (m_multi) curl().multi_cleanup(m_multi);
    }

    bool attach(WebTransfer& t) {
        if (!m_multi) m_multi = curl().multi_init();
        if (!m_multi || curl().multi_add_handle(m_multi, t.easy) != CURLM_OK) return false;
        t.attached = true;
        m_attached.push_back(&t);
        return true;
    }

    void detach(WebTransfer& t) {
        if (!t.attached) return;
        curl().multi_remove_handle(m_multi, t.easy);
        t.attached = false;
        std::erase(m_attached, &t);
    }

    // One slice: wait up to waitMs for activity, move every transfer on, mark those that ended.
    void run(int waitMs) {
        if (m_attached.empty()) return;
        if (waitMs > 0) curl().multi_poll(m_multi, nullptr, 0, waitMs, nullptr);
        int running = 0;
        curl().multi_perform(m_multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl().multi_info_read(m_multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            WebTransfer* t = nullptr;
            curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (t && !t->done) {
                t->result = msg->data.result;
                t->done = true;
            }
        }
        // An ended request leaves the set at once, also when its caller is not back yet.
        const std::vector<WebTransfer*> attached = m_attached;
        for (WebTransfer* t : attached) {
            if (!t->done && t->clock.elapsed() > t->timeoutMs + 2000) {
                t->result = CURLE_OPERATION_TIMEDOUT;
                t->done = true;
            }
            if (t->done) detach(*t);
        }
    }

private:
    CURLM* m_multi = nullptr;
    std::vector<WebTransfer*> m_attached;
};

} // namespace

detail::WebTransfer::~WebTransfer() {
    TransferSet::ofThread().detach(*this);
    if (easy) curl().easy_cleanup(easy);
}

namespace {

int effectiveTimeout(int timeoutMs) { return timeoutMs > 0 ? timeoutMs : kDefaultWebTimeoutMs; }

constexpr char kUserAgent[] = "Vendaro/3.7v";

// What every request of the program asks of libcurl: the address, web schemes only, redirects
// followed, the time-out for the whole request, no signals.
void setRequestOptions(CURL* easy, const char* address, int timeoutMs, bool headOnly) {
    const net::Api& api = curl();
    api.easy_setopt(easy, CURLOPT_URL, address);
    api.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    api.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    api.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    api.easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    if (headOnly) api.easy_setopt(easy, CURLOPT_NOBODY, 1L);
}

std::shared_ptr<WebTransfer> startTransfer(const QString& url, int timeoutMs, bool headOnly, qsizetype maxBytes) {
    auto t = std::make_shared<WebTransfer>();
    t->timeoutMs = effectiveTimeout(timeoutMs);
    t->maxBytes = maxBytes > 0 ? maxBytes : kDefaultReplyLimitBytes;
    t->address = url.toUtf8();
    t->clock.start();
    if (!net::Network()) {
        t->done = true;
        t->result = CURLE_FAILED_INIT;
        t->loadError = net::LoadError();
        return t;
    }
    t->easy = curl().easy_init();
    if (!t->easy) {
        t->done = true;
        t->result = CURLE_FAILED_INIT;
        return t;
    }
    CURL* easy = t->easy;
    setRequestOptions(easy, t->address.constData(), t->timeoutMs, headOnly);
    curl().easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    // A reply that announces a longer body is refused before any of it is read; the head of a page
    // announces the page, which is not read.
    if (!headOnly) curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errbuf);
    if (!TransferSet::ofThread().attach(*t)) {
        t->done = true;
        t->result = CURLE_FAILED_INIT;
    }
    return t;
}

// Moves the requests on and lets window events run until t has ended.
void waitFor(WebTransfer& t) {
    TransferSet& set = TransferSet::ofThread();
    while (!t.done) {
        set.run(20);
        if (!t.done) DoEvents();
    }
    set.detach(t);
}

HttpReply finish(WebTransfer& t) {
    TransferSet::ofThread().detach(t);
    HttpReply reply;
    if (t.tooLarge || t.result == CURLE_FILESIZE_EXCEEDED) {
        reply.error = QStringLiteral("The reply is longer than %1 bytes.").arg(t.maxBytes);
    } else if (t.result == CURLE_OK) {
        reply.ok = true;
        curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(t.body);
    } else if (!t.loadError.isEmpty()) {
        reply.error = t.loadError;
    } else {
        reply.error = t.errbuf[0] ? QString::fromUtf8(t.errbuf) : QString::fromUtf8(curl().easy_strerror(t.result));
    }
    if (t.easy) curl().easy_cleanup(t.easy);
    t.easy = nullptr;
    t.body.clear();
    return reply;
}

} // namespace

namespace {

// What a plain HEAD request got: a status line (answered), and where a redirect points.
struct HeadAnswer {
    bool answered = false;
    int status = 0;
    bool redirected = false;
};

// The head of the reply to a HEAD request over one TCP connection, read until the deadline.
HeadAnswer plainHead(const QUrl& url, QDeadlineTimer deadline) {
    HeadAnswer answer;
    const QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    const QByteArray port = QByteArray::number(url.port(80));
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0) return answer;
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty()) path = "/";
    if (url.hasQuery()) path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray request = "HEAD " + path + " HTTP/1.1\r\nHost: " + host +
                               (url.port() > 0 ? ':' + port : QByteArray()) +
                               "\r\nUser-Agent: " + kUserAgent + "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    const auto waitFor = [&](int fd, short events) {
        pollfd p{fd, events, 0};
        const qint64 left = deadline.remainingTime();
        return left > 0 && poll(&p, 1, int(left)) == 1 && !(p.revents & (POLLERR | POLLNVAL));
    };
    for (addrinfo* a = found; a && !answer.answered && !deadline.hasExpired(); a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int error = 0;
        socklen_t size = sizeof error;
        const bool connected = (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS) &&
                               waitFor(fd, POLLOUT) && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                               error == 0;
        if (connected && send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size()) {
            QByteArray head;
            char buffer[2048];
            while (!head.contains("\r\n\r\n") && head.size() < 16384 && waitFor(fd, POLLIN)) {
                const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, n);
            }
            // "HTTP/1.1 200 OK": a status line is an answer.
            const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
            bool number = false;
            if (first.size() >= 2 && first[0].startsWith("HTTP/")) answer.status = first[1].toInt(&number);
            answer.answered = number;
            answer.redirected = number && answer.status >= 300 && answer.status < 400 &&
                                head.toLower().contains("\r\nlocation:");
        }
        ::close(fd);
    }
    freeaddrinfo(found);
    return answer;
}

// What curl would take from the environment for an http address.
bool proxyInEnvironment() {
    for (const char* name : {"http_proxy", "all_proxy", "ALL_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// The HEAD request through libcurl, on the calling thread, redirects followed.
bool curlHead(const QByteArray& address, int timeoutMs) {
    const net::Api* api = net::Network();
    if (!api) return false;
    CURL* easy = api->easy_init();
    if (!easy) return false;
    setRequestOptions(easy, address.constData(), timeoutMs, true);
    const bool ok = api->easy_perform(easy) == CURLE_OK;
    api->easy_cleanup(easy);
    return ok;
}

} // namespace

struct AddressCheck::Shared {
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    bool answers = false;
};

std::shared_ptr<AddressCheck> StartAddressCheck(const QString& url, int timeoutMs) {
    auto check = std::shared_ptr<AddressCheck>(new AddressCheck);
    check->m_url = url;
    check->m_timeoutMs = timeoutMs;
    timeoutMs = effectiveTimeout(timeoutMs);
    check->m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs + 500);
    check->m_shared = std::make_shared<AddressCheck::Shared>();
    const QUrl address(url);
    const QByteArray encoded = address.toEncoded();
    const bool plain = address.scheme().compare(u"http", Qt::CaseInsensitive) == 0 && !address.host().isEmpty() &&
                       !proxyInEnvironment();
    // The question runs on a thread of its own, so that a name lookup that hangs cannot keep the
    // caller past the time-out; it is left to end by itself then.
    std::thread([shared = check->m_shared, address, encoded, plain, timeoutMs] {
        const QDeadlineTimer deadline(timeoutMs);
        bool answers = false;
        if (plain) {
            const HeadAnswer a = plainHead(address, deadline);
            answers = a.answered && (!a.redirected || curlHead(encoded, int(std::max<qint64>(1, deadline.remainingTime()))));
        } else {
            answers = curlHead(encoded, timeoutMs);
        }
        const std::lock_guard lock(shared->m);
        shared->answers = answers;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    return check;
}

bool AddressCheck::Answers() const {
    std::unique_lock lock(m_shared->m);
    m_shared->done.wait_until(lock, m_deadline, [&] { return m_shared->finished; });
    return m_shared->finished && m_shared->answers;
}

bool AddressAnswers(const QString& url, int timeoutMs) { return StartAddressCheck(url, timeoutMs)->Answers(); }

void RunWebTransfers() { TransferSet::ofThread().run(0); }

HttpReply HttpGet(const QString& url, int timeoutMs, bool headOnly, qsizetype maxBytes) {
    const auto t = startTransfer(url, timeoutMs, headOnly, maxBytes);
    waitFor(*t);
    return finish(*t);
}

Inet::Inet() : m_state(std::make_shared<detail::InetState>()) {}
Inet::~Inet() = default;

bool Inet::StillExecuting() const { return m_state->current && !m_state->current->done; }

QString Inet::OpenURL(const QString& url) {
    // The state is held here, not through this: an event handler that runs in a wait may destroy
    // the control.
    const std::shared_ptr<detail::InetState> state = m_state;
    const int timeoutMs = RequestTimeoutMs;
    const qsizetype maxBytes = MaxReplyBytes;
    // One request at a time: a control still busy with an earlier request (one whose caller is
    // waiting further down, when this call comes from an event handler) waits for it to end first.
    while (const auto earlier = state->current) {
        if (earlier->done) break;
        waitFor(*earlier);
    }
    const auto mine = startTransfer(url, timeoutMs, false, maxBytes);
    state->current = mine;
    waitFor(*mine);
    if (state->current == mine) state->current.reset();
    const HttpReply reply = finish(*mine);
    state->status = reply.ok ? reply.status : 0;
    return reply.ok ? QString::fromUtf8(reply.body) : QString();
}

long Inet::ResponseCode() const { return m_state->status; }

int ShellOpen(const QString& target) {
    if (target.isEmpty()) return 2;
    QUrl url(target, QUrl::StrictMode);
    const bool isAddress = url.scheme().size() > 1; // a drive letter is not a scheme
    // Of the addresses, only web addresses are opened.
    if (isAddress && url.scheme().compare(u"http", Qt::CaseInsensitive) != 0 &&
        url.scheme().compare(u"https", Qt::CaseInsensitive) != 0)
        return 31;
    if (auto& opener = openerSlot()) return opener(target);
    if (!isAddress) {
        const QString path = NativePath(target);
        if (!QFileInfo::exists(path)) return 2;
        url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    return QDesktopServices::openUrl(url) ? 42 : 31;
}

void SetShellOpener(std::function<int(const QString&)> opener) { openerSlot() = std::move(opener); }

} // namespace platform
