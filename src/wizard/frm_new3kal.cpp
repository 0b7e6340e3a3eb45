#include "wizard/frm_new3kal.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/strings.h"
#include "platform/errors.h"
#include "wizard/calendar_rules.h"
#include "wizard/frm_new2kal.h"
#include "wizard/wizard_state.h"

#include <utility>

using namespace modGlobal;
namespace calendars = wizard::calendars;

void frmNew3KAL::CreateControls() {
    CreateStepWindow(3375, 2175);

    Create(lblBegin, QStringLiteral("lblBegin"));
    lblBegin->Move(120, 120, 3135, 495);
    lblBegin->SetWordWrap(true); // two lines high
    Create(cmbMonth, QStringLiteral("cmbMonth"));
    cmbMonth->SetStyle(platform::vbComboDropdownList);
    cmbMonth->Move(120, 720, 2055, 315);
    Create(cmbYear, QStringLiteral("cmbYear"));
    cmbYear->SetStyle(platform::vbComboDropdownList);
    cmbYear->Move(2280, 720, 975, 315);

    CreatePriceLink(120, 1200);
    CreateStepButtons(120, 1680);

    cmbMonth->Click = [this] { cmbMonth_Click(); };
}

void frmNew3KAL::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew3KAL:Form_Load"));
    LoadStepLook(g, {sNew3KAL_Me_Caption, sNew3KAL_lblPrices_Caption, sNew3KAL_lblPrices_ToolTipText,
                     sNew3KAL_cmdBack_Caption, sNew3KAL_cmdCancel_Caption, sNew3KAL_cmdNext_Caption});
    g.Step([&] { lblBegin->SetCaption(sNew3KAL_lblBegin_Caption); });
    m_listsShown = false;
}

// Built at each showing rather than once: a step kept loaded over the turn of a month or a year would
// otherwise offer a past start and a year no longer current. Coming back to the window while it shows
// (the price page, another program) keeps the user's pick.
void frmNew3KAL::Form_Activate() {
    if (!IsLoaded() || !Visible() || m_listsShown) return;
    FillLists();
    m_listsShown = true;
}

void frmNew3KAL::HideStep() {
    Hide();
    m_listsShown = false;
}

void frmNew3KAL::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmNew3KAL:cmdCancel_Click"));
    g.Step([&] { HideStep(); });
}

void frmNew3KAL::FillLists() {
    platform::Guard g(QStringLiteral("frmNew3KAL:Form_Activate"));
    const QDate today = wizard::Today();
    // The pick handler must not move the year while the lists are filled.
    const auto click = std::exchange(cmbMonth->Click, nullptr);
    g.Step([&] { cmbMonth->Clear(); });
    for (int m = 1; m <= 12; ++m) g.Step([&] { cmbMonth->AddItem(arrMonth[2][m]); });
    // By position: month names of the text file may repeat.
    g.Step([&] { cmbMonth->SetListIndex(today.month() - 1); });
    cmbMonth->Click = click;
    g.Step([&] { cmbYear->Clear(); });
    for (const QString& year : calendars::Years(today)) g.Step([&] { cmbYear->AddItem(year); });
    g.Step([&] { cmbYear->SetListIndex(0); });
}

void frmNew3KAL::cmbMonth_Click() {
    platform::Guard g(QStringLiteral("frmNew3KAL:cmbMonth_Click"));
    g.Step([&] {
        const QString year = calendars::YearAfterMonthPick(wizard::Today(), cmbYear->Text(), cmbMonth->ListIndex() + 1);
        if (year != cmbYear->Text()) cmbYear->SetText(year);
    });
}

void frmNew3KAL::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew3KAL:cmdNext_Click"));
    g.Step([&] {
        const int month = cmbMonth->ListIndex() + 1;
        if (month < 1) platform::Raise(platform::errInvalidCall);
        iStartMonth = static_cast<int16_t>(month);
    });
    g.Step([&] { iStartYear = platform::CInt(cmbYear->Text()); });
    g.Step([&] { HideStep(); });
    // A calendar has one form: no orientation of an earlier album goes with it.
    sOrientation.clear();
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew3KAL::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew3KAL:cmdBack_Click"));
    g.Step([&] {
        GoTo(frmNew2KAL::Instance());
        m_listsShown = false;
    });
}
