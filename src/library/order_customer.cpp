/*
 * Moves the customer's data between the settings and a dialog's text boxes, which the caller
 * passes in with each call. Fill and Save use the same index for box and key, so a value returns
 * under the key it came from. Save does not check anything itself, so Check has to come first.
 */
#include "library/order_customer.h"

#include "app/edition.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/ui/text_box.h"

using namespace modGlobal;

namespace ordercustomer {

namespace {
const QString kOrder = QStringLiteral("Order");
// The order must match At: 0 first name, 1 last name, 2 mail.
const char* const kKeys[] = {"First", "Last", "Mail"};
platform::TextBox* At(const Fields& f, int i) { return i == 0 ? f.first : i == 1 ? f.last : f.mail; }
} // namespace

void Fill(const Fields& f) {
    for (int i = 0; i < 3; ++i) At(f, i)->SetText(platform::GetSetting(sBrandName, kOrder, QString::fromLatin1(kKeys[i])));
    f.first->SetSelStart(0);
    f.first->SetSelLength(int(f.first->Text().size()));
}

void FocusFirstOnce(bool& pending, const QString& location, const Fields& f) {
    if (!pending) return;
    // Cleared before the steps, so a failed focus is not tried again at the next activation.
    pending = false;
    platform::Guard g(location);
    g.Step([&] { f.first->SetFocus(); });
    g.Step([&] { f.first->SetSelStart(0); });
    g.Step([&] { f.first->SetSelLength(int(f.first->Text().size())); });
}

bool Check(platform::Guard& g, const Fields& f, const QString& section) {
    const QString mail = f.mail->Text();
    // Row order decides which message appears: an empty address stops at CheckMail, before the
    // validity row.
    const struct {
        bool failed;
        QString message;
        platform::TextBox* focus;
    } checks[] = {
        {f.first->Text().isEmpty(), GetFromINI(section, QStringLiteral("CheckFirst")), f.first},
        {f.last->Text().isEmpty(), GetFromINI(section, QStringLiteral("CheckLast")), f.last},
        {mail.isEmpty(), GetFromINI(section, QStringLiteral("CheckMail")), f.mail},
        {!IsValidEmail(mail), GetFromINI(QStringLiteral("frmOrderInternet"), QStringLiteral("InvalidMail")), f.mail},
    };
    for (const auto& c : checks) {
        if (!c.failed) continue;
        g.Step([&] { platform::MsgBox(c.message, platform::vbInformation, sBrandName); });
        g.Step([&] { c.focus->SetFocus(); });
        // Only a refused address that holds text is selected, for example all 5 characters of
        // "anna@".
        if (c.focus == f.mail && !mail.isEmpty()) {
            g.Step([&] { f.mail->SetSelStart(0); });
            g.Step([&] { f.mail->SetSelLength(int(mail.size())); });
        }
        return false;
    }
    return true;
}

void Save(platform::Guard& g, const Fields& f) {
    for (int i = 0; i < 3; ++i)
        g.Step([&] { platform::SaveSetting(sBrandName, kOrder, QString::fromLatin1(kKeys[i]), At(f, i)->Text()); });
}

} // namespace ordercustomer
