/*
 * Runs the orientation step for all wall-art materials with one class, where the material index
 * selects the window name, the texts and the size step that Back leads to. For() hands out one
 * window per material and creates it on first use. The layout and the handling of the options are
 * the same for each of them. Next stores the orientation in sOrientation first, then hides the
 * window and creates the album.
 */
#include "wizard/frm_new3wall.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/frm_new2wall.h"
#include "wizard/wall_art_rules.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace wall_art = wizard::wall_art;

namespace {

// The texts of one material's orientation step, in the loaded texts of its section.
struct OrientationStepTexts {
    // Pointers rather than copies: the table is built at program start, while Form_Load needs the
    // texts as they are when the step loads. The entries of kTexts are filled by position, so a
    // change in the order of these fields must be made in each row.
    const QString *title, *frame, *landscape, *portrait, *prices, *pricesTip, *back, *cancel, *next;
};
// By the index of wall_art::kPrefixes.
const OrientationStepTexts kTexts[wall_art::kMaterialCount] = {
    {&sNew3PT_Me_Caption, &sNew3PT_frmOrientation_Caption, &sNew3PT_optOrientation0_Caption,
     &sNew3PT_optOrientation1_Caption, &sNew3PT_lblPrices_Caption, &sNew3PT_lblPrices_ToolTipText,
     &sNew3PT_cmdBack_Caption, &sNew3PT_cmdCancel_Caption, &sNew3PT_cmdNext_Caption},
    {&sNew3CV_Me_Caption, &sNew3CV_frmOrientation_Caption, &sNew3CV_optOrientation0_Caption,
     &sNew3CV_optOrientation1_Caption, &sNew3CV_lblPrices_Caption, &sNew3CV_lblPrices_ToolTipText,
     &sNew3CV_cmdBack_Caption, &sNew3CV_cmdCancel_Caption, &sNew3CV_cmdNext_Caption},
    {&sNew3DB_Me_Caption, &sNew3DB_frmOrientation_Caption, &sNew3DB_optOrientation0_Caption,
     &sNew3DB_optOrientation1_Caption, &sNew3DB_lblPrices_Caption, &sNew3DB_lblPrices_ToolTipText,
     &sNew3DB_cmdBack_Caption, &sNew3DB_cmdCancel_Caption, &sNew3DB_cmdNext_Caption},
    {&sNew3PX_Me_Caption, &sNew3PX_frmOrientation_Caption, &sNew3PX_optOrientation0_Caption,
     &sNew3PX_optOrientation1_Caption, &sNew3PX_lblPrices_Caption, &sNew3PX_lblPrices_ToolTipText,
     &sNew3PX_cmdBack_Caption, &sNew3PX_cmdCancel_Caption, &sNew3PX_cmdNext_Caption},
};

// One option each for landscape and portrait; wall_art::kOrientationTops and
// wall_art::kOrientations are read with the same indices 0 and 1.
constexpr int kOptions = 2;

} // namespace

// The prefix completes the name, so "PT" gives "frmNew3PT". The index is used here unchecked; the
// constructor is private, and For() checks the range before calling it.
frmNew3WallArt::frmNew3WallArt(int material)
    : Step(QStringLiteral("frmNew3") + QLatin1String(wall_art::kPrefixes[material])), m_material(material) {}

frmNew3WallArt& frmNew3WallArt::For(int material) {
    // All slots start as null, which marks a material whose window has not been asked for yet.
    static frmNew3WallArt* forms[wall_art::kMaterialCount] = {};
    // Must stay ahead of the lines below, which use the index for the slot and for the
    // constructor.
    if (material < 0 || material >= wall_art::kMaterialCount) platform::Raise(platform::errSubscript);
    if (!forms[material]) forms[material] = new frmNew3WallArt(material); // lives to the end of the run
    return *forms[material];
}

void frmNew3WallArt::CreateControls() {
    CreateStepWindow(3375, 2295);

    Create(frmOrientation, QStringLiteral("frmOrientation"));
    frmOrientation->Move(120, 120, 3135, 1095);
    Create(Picture1, QStringLiteral("Picture1"), frmOrientation);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 360, 2985, 615);

    Create(optOrientation, QStringLiteral("optOrientation"), Picture1);
    // Create supplies element 0, so only the second option is added.
    CreateElement(optOrientation, 1);
    for (int i = 0; i < kOptions; ++i) optOrientation(i).Move(0, wall_art::kOrientationTops[i], 2985, 255);
    optOrientation(0).SetValue(true);

    CreatePriceLink(120, 1320);
    CreateStepButtons(120, 1800);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kOptions; ++i) optOrientation(i).Click = [this, i] { optOrientation_Click(i); };
}

void frmNew3WallArt::Form_Load() {
    platform::Guard g(Name() + QStringLiteral(":Form_Load"));
    // m_material passed the range check in For(), so it is a valid row of the table.
    const OrientationStepTexts& t = kTexts[m_material];
    LoadStepLook(g, {*t.title, *t.prices, *t.pricesTip, *t.back, *t.cancel, *t.next});
    g.Step([&] { frmOrientation->SetCaption(*t.frame); });
    g.Step([&] { optOrientation(0).SetCaption(*t.landscape); });
    g.Step([&] { optOrientation(1).SetCaption(*t.portrait); });
}

void frmNew3WallArt::optOrientation_Click(int Index) {
    platform::Guard g(Name() + QStringLiteral(":optOrientation_Click"));
    g.Step([&] { wizard::ClearOthers(optOrientation, Index); });
}

void frmNew3WallArt::cmdNext_Click() {
    platform::Guard g(Name() + QStringLiteral(":cmdNext_Click"));
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optOrientation); });
    // A negative index would not fit the table; in that case sOrientation keeps its earlier value.
    if (chosen >= 0) sOrientation = QString::fromLatin1(wall_art::kOrientations[chosen]);
    g.Step([&] { Hide(); });
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew3WallArt::cmdBack_Click() {
    platform::Guard g(Name() + QStringLiteral(":cmdBack_Click"));
    // The same index picks the size step, so Back stays with the material the user came from.
    g.Step([&] { GoTo(frmNew2WallArt::For(m_material)); });
}
