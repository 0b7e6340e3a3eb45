#pragma once
// The common error handler as it runs while the print service answers: a report goes to the service
// and the user sees nothing of it. What the user must be told has to come in a box of its own, which
// the dialog recorder then holds. Each report is also passed to `record` (the fixture's list).

#include "app/error_handler.h"
#include "app/web.h"
#include "platform/errors.h"
#include "support/local_http_server.h"

#include <functional>

namespace testsupport {

class OnlineErrors {
public:
    using Record = std::function<void(const platform::ErrObject&, const QString&)>;
    explicit OnlineErrors(Record record)
        : m_record(std::move(record)), m_savedSite(modGlobal::sSiteTestURL), m_savedService(modGlobal::sServiceURL) {
        modGlobal::sSiteTestURL = site.url();
        modGlobal::sServiceURL = service.url(QStringLiteral("/vendaro.php"));
        modGlobal::domErrors.Clear();
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& location, long line) {
            m_record(e, location);
            modGlobal::domErrors.Clear(); // every report of the test goes out, not only the first
            modGlobal::HandleError(e, location, line);
        });
    }
    ~OnlineErrors() {
        platform::SetErrorHandler([record = m_record](const platform::ErrObject& e, const QString& location, long) { record(e, location); });
        modGlobal::domErrors.Clear();
        modGlobal::sSiteTestURL = m_savedSite;
        modGlobal::sServiceURL = m_savedService;
    }
    OnlineErrors(const OnlineErrors&) = delete;
    OnlineErrors& operator=(const OnlineErrors&) = delete;

    LocalHttpServer site;
    LocalHttpServer service{"<REPLY/>"};
    // The error reports the service received (the window asks it other things too).
    int Reports() const { return int(service.targets().filter(QStringLiteral("ACTION=CLIENTERROR")).size()); }

private:
    Record m_record;
    QString m_savedSite, m_savedService;
};

} // namespace testsupport
