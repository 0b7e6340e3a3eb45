/*
 * Lets the user pick a calendar type and either passes it on or finishes the album from here. The
 * options follow calendars::CalendarTypes() by index, with their positions in the parallel
 * kTypeTops and their captions in Form_Load. cmdNext_Click records the type's code in sPageType,
 * then branches on startMonth. A type without a start month tries the theme step first and, if
 * that is not entered, is created straight away under the name frmNew1 stored in sNewAlbumName.
 */
#include "wizard/frm_new2kal.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/calendar_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3kal.h"
#include "wizard/frm_theme.h"
#include "wizard/theme_route.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace calendars = wizard::calendars;

void frmNew2KAL::CreateControls() {
    CreateStepWindow(3375, 6615);

    Create(frmNewFormat, QStringLiteral("frmNewFormat"));
    frmNewFormat->Move(120, 120, 3135, 2175);
    Create(Picture1, QStringLiteral("Picture1"), frmNewFormat);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 1815);

    const int count = static_cast<int>(calendars::CalendarTypes().size());
    Create(optNewFormat, QStringLiteral("optNewFormat"), Picture1);
    for (int i = 1; i < count; ++i) CreateElement(optNewFormat, i);
    // kTypeTops is read with the indexes of CalendarTypes(), so both need the same number of
    // entries in the same order.
    for (int i = 0; i < count; ++i) optNewFormat(i).Move(0, calendars::kTypeTops[i], 2985, 375);
    optNewFormat(calendars::kPresetCalendarType).SetValue(true);

    CreateProductPicture(120, 2400);
    CreatePriceLink(120, 5640);
    CreateStepButtons(120, 6120);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < count; ++i) optNewFormat(i).Click = [this, i] { optNewFormat_Click(i); };
}

void frmNew2KAL::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2KAL:Form_Load"));
    LoadStepLook(g, {sNew2KAL_Me_Caption, sNew2KAL_lblPrices_Caption, sNew2KAL_lblPrices_ToolTipText,
                     sNew2KAL_cmdBack_Caption, sNew2KAL_cmdCancel_Caption, sNew2KAL_cmdNext_Caption});
    g.Step([&] { frmNewFormat->SetCaption(sNew2KAL_frmNewFormat_Caption); });
    const QString* const captions[] = {&sNew2KAL_optNewFormat0_Caption, &sNew2KAL_optNewFormat1_Caption,
                                       &sNew2KAL_optNewFormat2_Caption, &sNew2KAL_optNewFormat3_Caption};
    // One caption for each of four options; CalendarTypes() must not hold fewer, since the loop
    // counts captions and not types.
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i)
        g.Step([&] { optNewFormat(i).SetCaption(*captions[i]); });

    const calendars::CalendarType& preset = calendars::CalendarTypes()[calendars::kPresetCalendarType];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.code);
    sPriceCover.clear();
}

void frmNew2KAL::optNewFormat_Click(int Index) {
    wizard::ClearOthers(optNewFormat, Index);
    const auto types = calendars::CalendarTypes();
    // An index outside the list stops here, after the options were handled but before picture and
    // price codes change.
    if (Index < 0 || Index >= static_cast<int>(types.size())) return;
    const calendars::CalendarType& type = types[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    platform::Step(QStringLiteral("frmNew2KAL:optNewFormat_Click"),
                   [&] { ShowProduct(QString::fromLatin1(type.picture)); });
    sPriceCode = QString::fromLatin1(type.code);
    sPriceCover.clear();
}

void frmNew2KAL::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2KAL:cmdNext_Click"));
    const int chosen = wizard::FirstSelected(optNewFormat);
    // With nothing selected the step stays open, and no shared value has been changed yet.
    if (chosen < 0) return;
    const calendars::CalendarType& type = calendars::CalendarTypes()[chosen];
    // Set ahead of the branch, so the product is recorded whichever way Next continues.
    sPageType = QString::fromLatin1(type.code);
    if (type.startMonth) {
        g.Step([&] { GoTo(frmNew3KAL::Instance()); });
        return;
    }
    // A calendar has one form: no orientation of an earlier album goes with it.
    sOrientation.clear();
    // The theme step's way back is registered before that step can open, pointing at this form
    // because the start month step was skipped.
    wizard::SetThemeBackStep(wizard::themes::Back::CalendarStep, this);
    // True means the theme step has taken over, and creating the album is then left to the road
    // that follows. False, which is also the fallback if the call fails, carries on to a calendar
    // without a theme.
    if (g.Value(false, [&] { return wizard::GoToThemeStep(*this); })) return;
    g.Step([&] { Hide(); });
    // Both theme values are reset before CreateAlbum runs, so that a theme chosen for an earlier
    // album does not stay set for this calendar.
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew2KAL::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2KAL:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
