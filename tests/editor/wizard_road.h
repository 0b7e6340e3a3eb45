#pragma once
// The road a person takes to a new album: the start dialog's new album, the album named and its
// product type picked on the first step, each later step answered by its window's name.

#include "library/frm_wizard.h"
#include "platform/ui/form.h"
#include "support/modal_windows.h"
#include "wizard/frm_new1.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace wizardroad {

using Steps = std::map<QString, std::function<void()>>;

// Answers the modal windows shown from now on as that road does, recording their names in
// `answered`; the dialogs that follow the new album are closed. The caller loads the window.
inline void AnswerTheRoad(QStringList& answered, const QString& name, int productType, const Steps& steps) {
    testsupport::AnswerModal([&answered, name, productType, steps](platform::Form& f) {
        answered << f.Name();
        if (&f == &frmWizard::Instance()) {
            frmWizard::Instance().optWizard(0).SetValue(true);
            frmWizard::Instance().cmdOK->SetValue(true);
        } else if (&f == &frmNew1::Instance()) {
            frmNew1& s = frmNew1::Instance();
            s.txtName->SetText(name);
            s.optNewType(productType).SetValue(true);
            s.cmdNext->SetValue(true);
        } else if (const auto it = steps.find(f.Name()); it != steps.end()) {
            it->second();
        }
        f.Hide();
    });
}

} // namespace wizardroad
