/*
 * Asks for the cover, the page count and the printing of one or both sides of a book, then goes on
 * to the theme step or creates the album. The controls are created once, in the layout with the
 * cover frame; each activation then moves them to fit the current sCover and refills the count
 * list. The option selections are not reset there, so they outlast an activation while the count
 * returns to its preset. Next derives sPageType and sCover from the choices and from their own
 * earlier values.
 */
#include "wizard/frm_new4a.h"

#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/album_rules.h"
#include "wizard/frm_new2ps.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_theme.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace pages = wizard::pages;

namespace {

const QString kSection = QStringLiteral("frmNew4A");

// The two option groups: a borderless box inside a frame, the second option 480 below the first.
void CreateChoice(platform::Frame* frame, platform::PictureBox* box, double top) {
    // Frame and box must both have been created before this call, which uses the pointers at once.
    frame->Move(120, top, 3135, 1215);
    box->SetBorderStyle(0);
    box->Move(60, 240, 3015, 915);
}

// Tops of the controls below the cover frame, and the client height, with and without that frame.
struct Placement {
    // All values are in twips, as passed to SetClientSizeTwips; "list" also places the example
    // label beside the count list.
    double pages, list, remark, recto, prices, buttons, height;
};
constexpr Placement kWithCover = {1440, 1800, 2280, 2880, 4320, 4800, 5295};
// Each value is 1320 less than in the row above, for example 1440 - 1320 = 120 for the pages
// label. That is the cover frame's height of 1215 plus the gap of 105 below it, so a change to one
// row must be carried over to the other.
constexpr Placement kWithoutCover = {120, 480, 960, 1560, 3000, 3480, 3975};

} // namespace

void frmNew4A::CreateControls() {
    CreateStepWindow(3375, kWithCover.height);

    Create(frmNewCover, QStringLiteral("frmNewCover"));
    Create(picNewCover, QStringLiteral("picNewCover"), frmNewCover);
    CreateChoice(frmNewCover, picNewCover, 120);
    Create(optNewCover, QStringLiteral("optNewCover"), picNewCover);
    CreateElement(optNewCover, 1);

    Create(lblPages, QStringLiteral("lblPages"));
    lblPages->Move(120, kWithCover.pages, 3135, 255);
    Create(cmbPages, QStringLiteral("cmbPages"));
    cmbPages->SetStyle(platform::vbComboDropdownList);
    cmbPages->Move(120, kWithCover.list, 735, 315);
    Create(lblExample, QStringLiteral("lblExample"));
    lblExample->Move(960, kWithCover.list, 2295, 495);
    lblExample->SetWordWrap(true);
    Create(lblRemark, QStringLiteral("lblRemark"));
    lblRemark->Move(120, kWithCover.remark, 3135, 495);
    lblRemark->SetWordWrap(true);

    Create(frmNewRecto, QStringLiteral("frmNewRecto"));
    Create(picNewRecto, QStringLiteral("picNewRecto"), frmNewRecto);
    CreateChoice(frmNewRecto, picNewRecto, kWithCover.recto);
    Create(optNewRecto, QStringLiteral("optNewRecto"), picNewRecto);
    CreateElement(optNewRecto, 1);

    for (auto* options : {&optNewCover, &optNewRecto}) {
        // The second option starts at 480 and is 375 high, so it ends at 855, inside the box
        // height of 915.
        for (int i = 0; i <= 1; ++i) (*options)(i).Move(0, 480 * i, 2985, 375);
        (*options)(0).SetValue(true);
    }

    CreatePriceLink(120, kWithCover.prices);
    CreateStepButtons(120, kWithCover.buttons);

    // Wired once option 0 is on, so that the design setting runs no handler.
    for (int i = 0; i <= 1; ++i) {
        optNewCover(i).Click = [this, i] { optNewCover_Click(i); };
        optNewRecto(i).Click = [this, i] { optNewRecto_Click(i); };
    }
}

void frmNew4A::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew4A:Form_Load"));
    LoadStepLook(g, {sNew4A_Me_Caption, sNew4A_lblPrices_Caption, sNew4A_lblPrices_ToolTipText, sNew4A_cmdBack_Caption,
                     sNew4A_cmdCancel_Caption, sNew4A_cmdNext_Caption});
    g.Step([&] { frmNewCover->SetCaption(sNew4A_frmNewCover_Caption); });
    g.Step([&] { frmNewRecto->SetCaption(sNew4A_frmNewRecto_Caption); });
    g.Step([&] { lblPages->SetCaption(sNew4A_lblPages_Caption); });
    g.Step([&] { lblExample->SetCaption(sNew4A_lblExample_Caption); });
    g.Step([&] { lblRemark->SetCaption(sNew4A_lblRemark_Caption); });
    g.Step([&] { optNewRecto(0).SetCaption(sNew4A_optNewRecto0_Caption); });
    g.Step([&] { optNewRecto(1).SetCaption(sNew4A_optNewRecto1_Caption); });

    const auto read = [&](const char* key) {
        return g.Value(QString(), [&] { return GetFromINI(kSection, QString::fromLatin1(key)); });
    };
    // Filled by position, so the order of the keys must match the fields of m_coverTexts. The
    // texts are kept because the cover captions are chosen anew at each activation.
    m_coverTexts = {read("BlackCover"), read("LuxCover"), read("OtherCover"), read("PrintedCover")};
}

void frmNew4A::Form_Activate() {
    // Leaves the layout and the count list untouched unless the step is loaded and visible.
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew4A:Form_Activate"));

    const bool withCover = pages::CoverFrameShown(sCover);
    // One row serves all the moves below, so that the controls, the buttons and the window height
    // change together. Both directions are needed, since the same window may be shown with the
    // cover frame now and without it later.
    const Placement& at = withCover ? kWithCover : kWithoutCover;
    g.Step([&] { frmNewCover->SetVisible(withCover); });
    g.Step([&] { lblPages->SetTop(at.pages); });
    g.Step([&] { cmbPages->SetTop(at.list); });
    g.Step([&] { lblExample->SetTop(at.list); });
    g.Step([&] { lblRemark->SetTop(at.remark); });
    g.Step([&] { frmNewRecto->SetTop(at.recto); });
    g.Step([&] { lblPrices->SetTop(at.prices); });
    for (platform::CommandButton* button : {cmdBack, cmdCancel, cmdNext}) g.Step([&] { button->SetTop(at.buttons); });
    g.Step([&] { SetClientSizeTwips(3375, at.height); });

    g.Step([&] { cmbPages->Clear(); });
    // The counts depend on format and cover, both chosen in earlier steps, so the old list can't
    // be reused. The preset is selected only after the entries are in.
    for (const QString& count : pages::Counts(sNewFormat, sCover)) g.Step([&] { cmbPages->AddItem(count); });
    g.Step([&] { cmbPages->SetText(pages::kPresetCount); });

    g.Step([&] { optNewCover(1).SetCaption(m_coverTexts.printed); });
    // The caption of option 0 follows the current cover and format, while option 1 has the same
    // printed cover text each time.
    g.Step([&] { optNewCover(0).SetCaption(pages::StandardCoverCaption(sCover, sNewFormat, m_coverTexts)); });
}

void frmNew4A::optNewCover_Click(int index) {
    platform::Guard g(QStringLiteral("frmNew4A:optNewCover_Click"));
    g.Step([&] { wizard::SelectOnly(optNewCover, index); });
}

void frmNew4A::optNewRecto_Click(int index) {
    platform::Guard g(QStringLiteral("frmNew4A:optNewRecto_Click"));
    g.Step([&] { wizard::SelectOnly(optNewRecto, index); });
}

void frmNew4A::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew4A:cmdNext_Click"));
    // None stands both for no selected option and for a failed read. If both options were on, the
    // first would win.
    const pages::PrintMode mode = g.Value(pages::PrintMode::None, [&] {
        if (optNewRecto(0).Value()) return pages::PrintMode::BothSides;
        if (optNewRecto(1).Value()) return pages::PrintMode::FrontOnly;
        return pages::PrintMode::None;
    });
    // The old sPageType is an input as well as the target. If the call raises an error, the
    // assignment is not made and the old code stays.
    g.Step([&] { sPageType = pages::PageType(cmbPages->Text(), sNewFormat, mode, sPageType); });
    // Also builds on its own earlier value. The printed option is read whether or not the cover
    // frame is visible, because hiding the frame does not change the selection.
    g.Step([&] { sCover = pages::CoverAfterNext(sCover, optNewCover(1).Value()); });
    // No orientation of an earlier card or wall picture goes with this product.
    sOrientation.clear();
    // The page type and the cover are already stored at this point, so both ways forward start
    // from the finished product state.
    wizard::ThemeStepOrAlbum(*this, pages::ThemeStepFollows(sNewFormat, sPartner, bThemes));
}

void frmNew4A::cmdBack_Click() {
    // The way back depends on sNewFormat alone, so it must still hold the format that led here.
    platform::Guard g(QStringLiteral("frmNew4A:cmdBack_Click"));
    // A photo series goes back to its own format step, every other book to its finish.
    if (wizard::photo_series::IsPhotoSeries(sNewFormat)) g.Step([&] { GoTo(frmNew2PS::Instance()); });
    else g.Step([&] { GoTo(frmNew3A::Instance()); });
}
