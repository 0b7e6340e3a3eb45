/*
 * Records a program error in domErrors, then tells of it in one of two ways, chosen by
 * CheckInternet: a request to the service or a message box. InstallErrorHandler connects this to
 * the platform layer, so errors met while handling an error can come back to HandleError. The
 * record doubles as the sign that an error was already handled.
 */
#include "app/error_handler.h"

#include "app/edition.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "app/version.h"
#include "app/web.h"
#include "platform/dialogs.h"
#include "platform/strings.h"

namespace modGlobal {

void HandleError(const platform::ErrObject& err, const QString& sub, long line) {
    // A failure before the record exists must not come back here without end.
    static bool recording = false;
    // While domErrors has a root, later errors are dropped without a record or a message, so the
    // user is not flooded by what follows from the first one.
    if (recording || domErrors.HasRoot()) return;

    const QString self = QStringLiteral("modGlobal:HandleError");
    recording = true;
    // err.Number is kept here and in the message box text; the request does not carry it.
    const bool recorded = platform::Step(self, [&] {
        pugi::xml_node root = domErrors.ResetWithRoot("ERRORS");
        pugi::xml_node e = root.append_child("ERROR");
        platform::SetAttr(e, "NUMBER", QString::number(err.Number));
        platform::SetAttr(e, "SUB", sub);
        platform::SetAttr(e, "LINE", QString::number(line));
    });
    // Cleared after a failure as well, or no later error could be recorded.
    recording = false;
    // Without a record nothing is sent or shown, since the root that stops repeats may not exist.
    if (!recorded) return;

    if (!CheckInternet()) {
        platform::Step(self, [&] {
            // The service knows NUMBER as the platform version; the values are encoded so that a
            // location with "&" or "?" cannot change the request.
            const QString address = sServiceURL + QStringLiteral("?ACTION=CLIENTERROR&NUMBER=") +
                                    QueryValue(QString::number(iWinVersion)) + QStringLiteral("&SUB=") + QueryValue(sub) +
                                    QStringLiteral("&LINE=") + QueryValue(QString::number(line)) +
                                    QStringLiteral("&VERSION=") + QueryValue(kProgramVersion) +
                                    QStringLiteral("&LANG=") + QueryValue(sLanguage) + QStringLiteral("&PARTNER=") +
                                    QueryValue(sPartner);
            OpenURL(Inet1(), address);
        });
    } else {
        platform::Step(self, [&] {
            QString prompt = QStringLiteral("Error ") + QString::number(err.Number) + QStringLiteral(" in ") + sub +
                             QStringLiteral(" on line ") + QString::number(line) + platform::vbCrLf;
            if (!err.Description.isEmpty()) prompt += err.Description + platform::vbCrLf;
            prompt += platform::vbCrLf + QStringLiteral("Please report this error to ") + kMakerSupportMail + u'.';
            platform::MsgBox(prompt, platform::vbCritical | platform::vbOKOnly, sBrandName);
        });
    }
}

// Errors raised before this call do not reach HandleError through the platform layer.
void InstallErrorHandler() {
    platform::SetErrorHandler([](const platform::ErrObject& err, const QString& location, long line) {
        HandleError(err, location, line);
    });
}

} // namespace modGlobal
