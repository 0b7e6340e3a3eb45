/*
 * Loads a deployment's addresses over the defaults, tests whether the site answers, sends single
 * web-service requests and hands web addresses to the browser. The addresses and the time-out are
 * shared variables, so LoadServiceAddresses has to run before StartInternetCheck for a check to
 * use the deployment's values. StartInternetCheck leaves its pending check in g_checkAhead, and
 * CheckInternet takes it out or tests directly.
 */
#include "app/web.h"

#include "app/version.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/settings.h"

#include <QUrl>

#include <memory>
#include <mutex>

namespace modGlobal {

platform::Inet& Inet1() {
    static platform::Inet inet;
    return inet;
}

void LoadServiceAddresses() {
    // A store that cannot be read leaves the defaults: the program starts without a deployment's values.
    const auto read = [](const char* key, const QString& current) {
        QString v;
        platform::Ignore([&] { v = platform::GetSetting(kProgramTitle, QStringLiteral("Service"), QString::fromLatin1(key)).trimmed(); });
        // Trimming comes first, so a value of blanks alone counts as missing.
        return v.isEmpty() ? current : v;
    };
    sServiceURL = read("ServiceURL", sServiceURL);
    sSiteTestURL = read("SiteURL", sSiteTestURL);
    sFTPHost = read("UploadHost", sFTPHost);
    bool ok = false;
    // An empty fallback makes toInt report failure for a missing key; "ftp", "0" and "70000" are
    // dropped too, and iFTPPort keeps its value.
    const int port = read("UploadPort", QString()).toInt(&ok);
    if (ok && port >= 1 && port <= 65535) iFTPPort = port;
    sFTPUser = read("UploadUser", sFTPUser);
    sFTPPassword = read("UploadPassword", sFTPPassword);
    sFTPCAFile = read("UploadCAFile", sFTPCAFile);
}

namespace {
std::mutex g_checkLock;
std::shared_ptr<platform::AddressCheck> g_checkAhead;
} // namespace

void StartInternetCheck() {
    platform::Ignore([] {
        auto check = platform::StartAddressCheck(sSiteTestURL, iWebTimeoutMs);
        // The check is started before the lock is taken, so the lock covers only the pointer; a
        // second start replaces a check not yet taken.
        const std::lock_guard lock(g_checkLock);
        g_checkAhead = std::move(check);
    });
}

bool CheckInternet() {
    return platform::Value<bool>(QStringLiteral("modGlobal:CheckInternet"), false, [] {
        std::shared_ptr<platform::AddressCheck> ahead;
        {
            const std::lock_guard lock(g_checkLock);
            // Moving out leaves g_checkAhead null, so a later call tests afresh. The lock ends
            // with this block, before the wait for the answer.
            ahead = std::move(g_checkAhead);
        }
        // The check begun ahead answers once, and only for the address and time-out it asked with.
        if (ahead && ahead->Url() == sSiteTestURL && ahead->TimeoutMs() == iWebTimeoutMs) return !ahead->Answers();
        // Asked without letting window events run: at start-up the windows are still being built.
        return !platform::AddressAnswers(sSiteTestURL, iWebTimeoutMs);
    });
}

QString OpenURL(platform::Inet& inet, const QString& url) {
    QString reply;
    platform::Ignore([&] {
        inet.Protocol = platform::Inet::icHTTP;
        inet.RequestTimeoutMs = iWebTimeoutMs;
        inet.MaxReplyBytes = kServiceReplyLimitBytes;
        while (inet.StillExecuting()) platform::DoEvents();
        // Window events run in the waits before and after, so handlers may change the caller's
        // state before the reply is returned.
        reply = inet.OpenURL(url);
        while (inet.StillExecuting()) platform::DoEvents();
    });
    return reply;
}

void OpenBrowser(const QString& target) {
    if (target.isEmpty()) return;
    platform::Step(QStringLiteral("modGlobal:OpenBrowser"), [&] {
        const QString scheme = QUrl(target).scheme().toLower();
        // Only web addresses are handed to the desktop; a file or any other scheme is not run.
        const int result = (scheme == u"http" || scheme == u"https") ? platform::ShellOpen(target) : 31;
        if (result > 32) return;
        const QString title = QStringLiteral("Browser Unavailable");
        if (result == 31) {
            platform::MsgBox(kProgramTitle + QStringLiteral(" could not find a file association for ") + target +
                                 QStringLiteral(" on your system. You should check that your browser is correctly "
                                                "installed and associated with this type of file."),
                             platform::vbExclamation, title);
        } else {
            platform::MsgBox(QStringLiteral("Problem running your web browser. You should check that your browser "
                                            "is correctly installed. (Error ") +
                                 QString::number(result) + u')',
                             platform::vbExclamation, title);
        }
    });
}

// Meant for one value, not a whole address, whose separators would be encoded too: "a&b c" becomes
// "a%26b%20c".
QString QueryValue(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace modGlobal
