#include "platform/ftp_upload.h"

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/network_module.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>

namespace platform {

struct FtpClient::State {
    CURL* curl = nullptr;
    CURLM* multi = nullptr; // drives the handle, so that an abort needs no answer; keeps the connection
    std::mutex busy; // one operation at a time on the handle
    std::atomic<bool> abort{false};
    std::atomic<int> percent{0};
    char errorText[CURL_ERROR_SIZE] = {};
    QString loadError; // the network module could not be opened
};

namespace {

// libcurl through the network module; only called with a handle, which the loaded module made.
const net::Api& curl() { return *net::Network(); }

// Reached through the handle's private pointer from the transfer's callbacks (worker thread).
struct Transfer {
    FtpClient::State* state = nullptr;
    QFile* file = nullptr;
};

size_t ReadChunk(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (t->state->abort.load()) return CURL_READFUNC_ABORT;
    const qint64 n = t->file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (t->state->abort.load()) return 1;
    if (ultotal > 0) t->state->percent.store(int(ulnow * 100 / ultotal));
    return 0;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

bool IsSessionFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_REMOTE_ACCESS_DENIED: return true;
    default: return false;
    }
}

FtpFailure FailureOf(CURLcode code, long reply) {
    // The transfer library reports a full disk as a failed upload or a partial file, by when it came.
    if (code != CURLE_OK && (reply == 452 || reply == 552)) return FtpFailure::NoRoom;
    switch (code) {
    case CURLE_OK: return FtpFailure::None;
    case CURLE_USE_SSL_FAILED: return FtpFailure::NoEncryption;
    case CURLE_LOGIN_DENIED: return FtpFailure::LoginRefused;
    case CURLE_PEER_FAILED_VERIFICATION: // also CURLE_SSL_CACERT
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return FtpFailure::Certificate;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return FtpFailure::ConnectionCut;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT: return FtpFailure::NoAnswer;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return FtpFailure::Unreachable;
    case CURLE_UPLOAD_FAILED: return FtpFailure::Refused;
    default: return FtpFailure::Other;
    }
}

// The TLS library's verification results that have words of their own.
constexpr long kSelfSignedLeaf = 18;  // X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT
constexpr long kSelfSignedChain = 19; // X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN

CertificateFault CertificateFaultOf(long verifyResult) {
    if (verifyResult == kSelfSignedLeaf || verifyResult == kSelfSignedChain) return CertificateFault::SelfSigned;
    return CertificateFault::Unknown;
}

QString EncodedPath(const QString& path) {
    QStringList parts = path.split(u'/');
    for (QString& p : parts) p = QString::fromLatin1(QUrl::toPercentEncoding(p));
    return parts.join(u'/');
}

} // namespace

FtpClient::FtpClient(FtpAccount account) : m_account(std::move(account)), m_state(std::make_unique<State>()) {
    if (const net::Api* api = net::Network()) {
        m_state->curl = api->easy_init();
        m_state->multi = api->multi_init();
    } else {
        m_state->loadError = net::LoadError();
    }
}

FtpClient::~FtpClient() {
    if (m_state->multi) curl().multi_cleanup(m_state->multi); // closes the connection it keeps
    if (m_state->curl) curl().easy_cleanup(m_state->curl);
}

void FtpClient::Abort() { m_state->abort.store(true); }
void FtpClient::ClearAbort() { m_state->abort.store(false); }

namespace {

void SetSession(CURL* c, const FtpAccount& a, char* errorText) {
    curl().easy_reset(c); // keeps the open connection for the next operation
    curl().easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const QByteArray user = a.user.toUtf8();
    const QByteArray password = a.password.toUtf8();
    curl().easy_setopt(c, CURLOPT_USERNAME, user.constData()); // copied by the library
    curl().easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl().easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl().easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!a.caFile.isEmpty()) {
        const QByteArray ca = QFile::encodeName(NativePath(a.caFile));
        curl().easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    }
    const long ms = a.timeoutMs > 0 ? a.timeoutMs : 15000;
    const long seconds = std::max(1L, (ms + 999) / 1000);
    curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl().easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, seconds);
    // A send that moves nothing for the time-out ends the try; a slow one goes on.
    curl().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, seconds);
    curl().easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    // The size query's lines and any other reply text are not the program's output.
    curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, &Discard);
    curl().easy_setopt(c, CURLOPT_HEADERFUNCTION, &Discard);
}

// The transfer, checking the abort flag between short waits: the library's own callbacks are not
// called while it waits for a greeting or a reply, and a silent server would hold an abort for the
// whole time-out.
CURLcode Perform(FtpClient::State& s) {
    constexpr int kWaitMs = 50;
    if (curl().multi_add_handle(s.multi, s.curl) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (bool done = false; !done && !s.abort.load();) {
        int running = 0;
        if (curl().multi_perform(s.multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* m = curl().multi_info_read(s.multi, &left)) {
            if (m->msg != CURLMSG_DONE || m->easy_handle != s.curl) continue;
            result = m->data.result;
            done = true;
        }
        if (!done && running == 0) break; // ended without a word: taken as aborted
        if (!done) curl().multi_poll(s.multi, nullptr, 0, kWaitMs, nullptr);
    }
    // Removed while it runs, the connection is closed rather than kept half used.
    curl().multi_remove_handle(s.multi, s.curl);
    return result;
}

QByteArray BaseUrl(const FtpAccount& a) {
    return QStringLiteral("ftp://%1:%2/").arg(a.host).arg(a.port).toUtf8();
}

// Runs work on a worker thread and handles window events until it ends, passing the progress on.
CURLcode RunBeside(FtpClient::State& s, const std::function<CURLcode()>& work, const std::function<void(int)>& progress) {
    s.percent.store(0);
    std::future<CURLcode> done = std::async(std::launch::async, work);
    int shown = -1;
    for (;;) {
        const bool ended = done.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready;
        const int p = s.percent.load();
        if (progress && p != shown) {
            shown = p;
            progress(p);
        }
        if (ended) break;
        DoEvents();
    }
    return done.get();
}

FtpResult ResultOf(FtpClient::State& s, CURLcode code) {
    FtpResult r;
    r.ok = code == CURLE_OK;
    if (r.ok) return r;
    r.error = QString::fromUtf8(*s.errorText ? s.errorText : curl().easy_strerror(code));
    r.connectionFailed = IsSessionFailure(code);
    long reply = 0;
    curl().easy_getinfo(s.curl, CURLINFO_RESPONSE_CODE, &reply);
    r.failure = FailureOf(code, reply);
    if (r.failure == FtpFailure::Certificate) {
        long verifyResult = -1;
        if (curl().easy_getinfo(s.curl, CURLINFO_SSL_VERIFYRESULT, &verifyResult) != CURLE_OK) verifyResult = -1;
        r.certificate = CertificateFaultOf(verifyResult);
    }
    return r;
}

} // namespace

FtpResult FtpClient::MakeFolders(const QStringList& paths) {
    State& s = *m_state;
    // An event handled during a send may not start another on the same connection.
    std::unique_lock lock(s.busy, std::try_to_lock);
    if (!s.loadError.isEmpty()) return {false, s.loadError, true, FtpFailure::Other};
    if (!lock.owns_lock() || !s.curl || !s.multi) return {false, QStringLiteral("the transfer is busy"), false, FtpFailure::Other};
    s.errorText[0] = 0;
    const CURLcode code = RunBeside(s, [&] {
        SetSession(s.curl, m_account, s.errorText);
        const QByteArray url = BaseUrl(m_account);
        curl().easy_setopt(s.curl, CURLOPT_URL, url.constData());
        curl().easy_setopt(s.curl, CURLOPT_NOBODY, 1L);
        curl_slist* quote = nullptr;
        // "*": a folder that exists already does not fail the command list.
        for (const QString& p : paths) quote = curl().slist_append(quote, ("*MKD " + p.toUtf8()).constData());
        curl().easy_setopt(s.curl, CURLOPT_QUOTE, quote);
        const CURLcode c = Perform(s);
        curl().easy_setopt(s.curl, CURLOPT_QUOTE, nullptr);
        curl().slist_free_all(quote);
        return c;
    }, {});
    return ResultOf(s, code);
}

FtpResult FtpClient::Send(const QString& localPath, const QString& remoteName, const std::function<void(int)>& progress) {
    State& s = *m_state;
    // An event handled during a send may not start another on the same connection.
    std::unique_lock lock(s.busy, std::try_to_lock);
    if (!s.loadError.isEmpty()) return {false, s.loadError, true, FtpFailure::Other};
    if (!lock.owns_lock() || !s.curl || !s.multi) return {false, QStringLiteral("the transfer is busy"), false, FtpFailure::Other};
    s.errorText[0] = 0;
    // Through the file layer: a plain file only, by the bytes of its name.
    QFile file;
    if (!Ignore([&] { OpenToRead(file, localPath); })) return {false, QStringLiteral("cannot read ") + localPath, false, FtpFailure::Other};
    Transfer t{&s, &file};
    const long long size = file.size();
    const CURLcode code = RunBeside(s, [&] {
        if (s.abort.load()) return CURLE_ABORTED_BY_CALLBACK;
        SetSession(s.curl, m_account, s.errorText);
        const QByteArray url = BaseUrl(m_account) + EncodedPath(remoteName).toUtf8();
        curl().easy_setopt(s.curl, CURLOPT_URL, url.constData());
        curl().easy_setopt(s.curl, CURLOPT_UPLOAD, 1L);
        curl().easy_setopt(s.curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
        curl().easy_setopt(s.curl, CURLOPT_READFUNCTION, &ReadChunk);
        curl().easy_setopt(s.curl, CURLOPT_READDATA, &t);
        curl().easy_setopt(s.curl, CURLOPT_NOPROGRESS, 0L);
        curl().easy_setopt(s.curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl().easy_setopt(s.curl, CURLOPT_XFERINFODATA, &t);
        CURLcode c = Perform(s);
        // A server may answer a send as complete and keep less of it: the size it reports decides.
        if (c == CURLE_OK) {
            curl().easy_setopt(s.curl, CURLOPT_UPLOAD, 0L);
            curl().easy_setopt(s.curl, CURLOPT_NOBODY, 1L);
            curl().easy_setopt(s.curl, CURLOPT_NOPROGRESS, 1L);
            c = Perform(s);
            curl_off_t kept = -1;
            if (c == CURLE_OK) curl().easy_getinfo(s.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &kept);
            if (c == CURLE_OK && kept != curl_off_t(size)) {
                std::snprintf(s.errorText, CURL_ERROR_SIZE, "the server kept %lld of %lld bytes", (long long)kept, size);
                c = CURLE_PARTIAL_FILE;
            }
        }
        return c;
    }, progress);
    if (code == CURLE_OK && progress) progress(100);
    return ResultOf(s, code);
}

} // namespace platform
