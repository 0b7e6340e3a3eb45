#pragma once
// The editor's access to the web: the site test, one synchronous request through a transfer
// control, and opening a web address in the user's browser.

#include "platform/web.h"

#include <QString>

namespace modGlobal {

// Addresses of the deployment: the maker's web site that the site test opens (plain HTTP), the
// web service's script for the update check and error reports, and the upload server (file
// transfer). These are the defaults; LoadServiceAddresses puts a deployment's own values in place.
inline QString sSiteTestURL = QStringLiteral("http://www.vendaro.example/");
inline QString sServiceURL = QStringLiteral("https://www.vendaro.example/vendaro.php");
inline QString sFTPHost = QStringLiteral("ftp.vendaro.example");
inline int iFTPPort = 21;
// The upload account and how its connection is secured: TLS for the whole session with the
// server's certificate checked against the system's store, or against sFTPCAFile when set; nothing
// goes in the clear. Settings override these defaults; the password is never logged.
inline QString sFTPUser = QStringLiteral("rendajmvdxc");
inline QString sFTPPassword = QStringLiteral("qurbinto482");
inline QString sFTPCAFile;
// Time-out of connecting and of any stretch in which an upload moves nothing.
inline int iFTPTimeoutMs = 15000;

// Reads the deployment's addresses from the settings store, section "Service" (keys "ServiceURL",
// "SiteURL", "UploadHost", "UploadPort", "UploadUser", "UploadPassword", "UploadCAFile") under the
// program's own name: the edition, and with it the brand name the other settings live under, is not known yet when the main window needs the upload
// host. A key that is missing, empty or (for the port) not a port number keeps the current value.
void LoadServiceAddresses();
// Time-out of the site test, of each web-service request and of the upload-server probe.
inline int iWebTimeoutMs = platform::kDefaultWebTimeoutMs;
// The longest reply of the web service that is read: its answers are a few lines of XML.
inline constexpr qsizetype kServiceReplyLimitBytes = 64 * 1024;
// The most of the upload server's greeting that the probe reads: a greeting line is short.
inline constexpr qsizetype kGreetingLimitBytes = 4 * 1024;

// The transfer control of the start-up and the error reports. One control for the whole run: an
// error report may have to go out while the splash window, which shows it as its Inet1, is unloaded.
platform::Inet& Inet1();

// True when the maker's web site could NOT be opened. The caller waits for the answer (at most
// iWebTimeoutMs) while no window event runs. The first call after StartInternetCheck takes that
// check's answer, when it asked the same address with the same time-out.
bool CheckInternet();
// Begins the site test on a thread of its own, so that it runs while the start-up builds the windows
// (the entry point starts it once the service addresses are read).
void StartInternetCheck();
// One GET through the control, waiting (with window events running) while it is busy; the reply
// text, or "" when the request failed (a reply longer than kServiceReplyLimitBytes fails).
QString OpenURL(platform::Inet& inet, const QString& url);
// Opens an http or https address in the user's browser; anything else is refused with a message.
void OpenBrowser(const QString& target);

// A query value as it goes into a web-service address (percent-encoded).
QString QueryValue(const QString& value);

} // namespace modGlobal
