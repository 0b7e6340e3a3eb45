#pragma once
// What every wizard test that shows a window or sets shared state stands on. Before and after each
// test, also after a failed assertion, every window is closed, the modal answers, the browser
// opener, the clock and the error handler are put back, and the wizard's and the album's globals are
// emptied: a failing test leaves nothing behind for the next one.

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/form.h"
#include "platform/web.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"
#include "wizard/calendar_rules.h"
#include "wizard/frm_theme.h"
#include "wizard/theme_rules.h"
#include "wizard/wizard_state.h"

#include <QCoreApplication>
#include <QDate>
#include <gtest/gtest.h>

namespace wizardtest {

// Every window a test loaded, the wizard's steps and any other, closes; their widgets go now.
inline void CloseAllWindows() {
    platform::UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void ResetWizard() {
    using namespace modGlobal;
    testsupport::AnswerModal({});
    CloseAllWindows();
    testsupport::ModalShown().clear();
    testsupport::Dialogs().Reset();
    platform::SetShellOpener({});
    platform::SetErrorHandler({});
    platform::SetAppPath({});
    wizard::SetToday(QDate());
    wizard::SetThemeBackStep(wizard::themes::Back::PosterStep, nullptr);
    wizard::SetThemeBackStep(wizard::themes::Back::CalendarStep, nullptr);

    sNewAlbumName.clear();
    sNewFormat.clear();
    sNewFormatCaption.clear();
    sPriceCode.clear();
    sPriceCover.clear();
    sThemeCaption.clear();
    currentAlbumSpec = AlbumSpec{}; // product code, cover, orientation, theme, spine class, start month
    bThemes = false;
    sPartner.clear();
    sLanguage.clear();
    sAlbumsRoot.clear();
    sAlbumName.clear();
    domAlbum.Clear();
    domCover.Clear();
    domStyles.Clear();
}

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWizard(); }
    void TearDown() override { ResetWizard(); }
};

} // namespace wizardtest
