/*
 * Runs the shape and size step for every wall-art material with one class, where m_material
 * selects the texts, the name and the product codes. For keeps one window per material, and Get
 * also loads it. Each shape has an option button and a size list under the same index: picking a
 * size selects the shape's button, and the button's click sets picture and price code. Next joins
 * material and size into sPageType, then opens the orientation step or creates the album.
 */
#include "wizard/frm_new2wall.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3wall.h"
#include "wizard/wall_art_rules.h"
#include "wizard/wizard_state.h"

#include <QComboBox>

#include <array>
#include <iterator>

using namespace modGlobal;
namespace wall_art = wizard::wall_art;

namespace {

// The texts of one material's size step, in the loaded texts of its section.
struct SizeStepTexts {
    // These are addresses and not copies: the table is built at program start, and Form_Load reads
    // through them the texts as they stand at that time.
    const QString *title, *frame, *prices, *pricesTip, *back, *cancel, *next;
    // By shape index, the same one that optNewFormat and cmbSize use.
    std::array<const QString*, 5> shapes;
};
// By the index of wall_art::kPrefixes.
const SizeStepTexts kTexts[wall_art::kMaterialCount] = {
    {&sNew2PT_Me_Caption, &sNew2PT_frmNewFormat_Caption, &sNew2PT_lblPrices_Caption, &sNew2PT_lblPrices_ToolTipText,
     &sNew2PT_cmdBack_Caption, &sNew2PT_cmdCancel_Caption, &sNew2PT_cmdNext_Caption,
     {&sNew2PT_optNewFormat0_Caption, &sNew2PT_optNewFormat1_Caption, &sNew2PT_optNewFormat2_Caption,
      &sNew2PT_optNewFormat3_Caption, &sNew2PT_optNewFormat4_Caption}},
    {&sNew2CV_Me_Caption, &sNew2CV_frmNewFormat_Caption, &sNew2CV_lblPrices_Caption, &sNew2CV_lblPrices_ToolTipText,
     &sNew2CV_cmdBack_Caption, &sNew2CV_cmdCancel_Caption, &sNew2CV_cmdNext_Caption,
     {&sNew2CV_optNewFormat0_Caption, &sNew2CV_optNewFormat1_Caption, &sNew2CV_optNewFormat2_Caption,
      &sNew2CV_optNewFormat3_Caption, &sNew2CV_optNewFormat4_Caption}},
    {&sNew2DB_Me_Caption, &sNew2DB_frmNewFormat_Caption, &sNew2DB_lblPrices_Caption, &sNew2DB_lblPrices_ToolTipText,
     &sNew2DB_cmdBack_Caption, &sNew2DB_cmdCancel_Caption, &sNew2DB_cmdNext_Caption,
     {&sNew2DB_optNewFormat0_Caption, &sNew2DB_optNewFormat1_Caption, &sNew2DB_optNewFormat2_Caption,
      &sNew2DB_optNewFormat3_Caption, &sNew2DB_optNewFormat4_Caption}},
    {&sNew2PX_Me_Caption, &sNew2PX_frmNewFormat_Caption, &sNew2PX_lblPrices_Caption, &sNew2PX_lblPrices_ToolTipText,
     &sNew2PX_cmdBack_Caption, &sNew2PX_cmdCancel_Caption, &sNew2PX_cmdNext_Caption,
     {&sNew2PX_optNewFormat0_Caption, &sNew2PX_optNewFormat1_Caption, &sNew2PX_optNewFormat2_Caption,
      &sNew2PX_optNewFormat3_Caption, &sNew2PX_optNewFormat4_Caption}},
};

// Must equal the length of SizeStepTexts::shapes; the loops below also index wall_art::kShapeTops
// with it.
constexpr int kShapeCount = 5;

} // namespace

// The prefix completes the form's name, for example "frmNew2" and "PT" give "frmNew2PT", and the
// guards build their names from it. The index is not checked here; For does that before it
// constructs a window.
frmNew2WallArt::frmNew2WallArt(int material)
    : Step(QStringLiteral("frmNew2") + QLatin1String(wall_art::kPrefixes[material])), m_material(material) {}

frmNew2WallArt& frmNew2WallArt::For(int material) {
    // The slots start as null and are filled on first request, so a material that is never asked
    // for gets no window.
    static frmNew2WallArt* forms[wall_art::kMaterialCount] = {};
    // Checked before the array is touched; the lines below rely on Raise not returning.
    if (material < 0 || material >= wall_art::kMaterialCount) platform::Raise(platform::errSubscript);
    if (!forms[material]) forms[material] = new frmNew2WallArt(material); // lives to the end of the run
    return *forms[material];
}

frmNew2WallArt& frmNew2WallArt::Get(int material) {
    // For may return a window that is not loaded yet; this one loads it first, so its controls can
    // be used at once.
    frmNew2WallArt& f = For(material);
    if (!f.IsLoaded()) f.Load();
    return f;
}

QString frmNew2WallArt::Prefix() const { return QLatin1String(wall_art::kPrefixes[m_material]); }

void frmNew2WallArt::CreateControls() {
    CreateStepWindow(6735, 3495);

    Create(frmNewFormat, QStringLiteral("frmNewFormat"));
    frmNewFormat->Move(120, 120, 3135, 2175);
    Create(Picture1, QStringLiteral("Picture1"), frmNewFormat);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 360, 2985, 1755);

    Create(optNewFormat, QStringLiteral("optNewFormat"), Picture1);
    Create(cmbSize, QStringLiteral("cmbSize"), Picture1);
    for (int i = 1; i < kShapeCount; ++i) {
        CreateElement(optNewFormat, i);
        CreateElement(cmbSize, i);
    }
    for (int i = 0; i < kShapeCount; ++i) {
        // Option and list share a row. The option runs the full 2985 wide and the list covers it
        // from 1560 to 2985, so the stacking order set below matters.
        optNewFormat(i).Move(0, wall_art::kShapeTops[i], 2985, 255);
        cmbSize(i).SetStyle(platform::vbComboDropdownList);
        // To the container's edge: the designed 1215 cut off "100x100cm" in the platform's font.
        cmbSize(i).Move(1560, wall_art::kShapeTops[i], 1425, 315);
        cmbSize(i).ZOrder(0); // over its option's caption
    }
    optNewFormat(wall_art::kPresetShape).SetValue(true);

    CreateProductPicture(3480, 240);
    CreatePriceLink(120, 2520);
    CreateStepButtons(120, 3000);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kShapeCount; ++i) {
        optNewFormat(i).Click = [this, i] { optNewFormat_Click(i); };
        cmbSize(i).Click = [this, i] { cmbSize_Click(i); };
        // The list raises its Click only when its entry changes; a pick of the entry it already
        // shows must choose its shape all the same.
        if (auto* list = qobject_cast<QComboBox*>(cmbSize(i).widget()))
            QObject::connect(list, &QComboBox::activated, list, [this, i](int) { cmbSize_Click(i); });
    }
}

void frmNew2WallArt::Form_Load() {
    // Setting a list's entry further down can raise its Click. Without this flag cmbSize_Click
    // would then select one shape after another and end on the last instead of the preset.
    bLoading = true;
    platform::Guard g(Name() + QStringLiteral(":Form_Load"));
    const SizeStepTexts& t = kTexts[m_material];
    LoadStepLook(g, {*t.title, *t.prices, *t.pricesTip, *t.back, *t.cancel, *t.next});
    g.Step([&] { frmNewFormat->SetCaption(*t.frame); });
    for (int i = 0; i < kShapeCount; ++i) g.Step([&] { optNewFormat(i).SetCaption(*t.shapes[i]); });

    g.Step([&] { ShowProduct(wall_art::Picture(Prefix(), wall_art::kPresetShape)); });
    sPriceCode = wall_art::PriceCode(Prefix(), wall_art::kPresetShape);
    sPriceCover.clear();

    // Emptied first, so that loading the form again does not list the sizes twice.
    for (int i = 0; i < kShapeCount; ++i) g.Step([&] { cmbSize(i).Clear(); });
    for (int i = 0; i < kShapeCount; ++i) {
        for (const QString& size : wall_art::Sizes(i)) g.Step([&] { cmbSize(i).AddItem(size); });
        // Each list starts on its first size, so cmdNext_Click finds a text for a shape whose list
        // the user never opened.
        g.Step([&] { cmbSize(i).SetListIndex(0); });
    }
    bLoading = false;
}

void frmNew2WallArt::optNewFormat_Click(int Index) {
    wizard::ClearOthers(optNewFormat, Index);
    if (Index < 0 || Index >= kShapeCount) return;
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    platform::Step(Name() + QStringLiteral(":optNewFormat_Click"),
                   [&] { ShowProduct(wall_art::Picture(Prefix(), Index)); });
    sPriceCode = wall_art::PriceCode(Prefix(), Index);
    sPriceCover.clear();
}

void frmNew2WallArt::cmbSize_Click(int Index) {
    if (bLoading) return;
    platform::Guard g(Name() + QStringLiteral(":cmbSize_Click"));
    // Selecting the button is enough: picture and price code are made from material and shape
    // alone, and the size counts only when Next builds the product code.
    g.Step([&] { wizard::SelectOnly(optNewFormat, Index); });
}

void frmNew2WallArt::cmdNext_Click() {
    platform::Guard g(Name() + QStringLiteral(":cmdNext_Click"));
    const int shape = wizard::FirstSelected(optNewFormat);
    // With no shape chosen the step stays open and none of the shared values is touched.
    if (shape < 0) return;
    sCover.clear();
    bTheme = false;
    sTheme.clear();
    // Only the list of the chosen shape is read; sizes picked in the others have no effect. This
    // comes before the branch because both ways on need the product code.
    g.Step([&] { sPageType = wall_art::ProductCode(Prefix(), cmbSize(shape).Text()); });
    // For a shape that comes both ways sOrientation is left alone here, since the orientation step
    // follows.
    if (wall_art::Shapes()[shape].orientation) {
        g.Step([&] { GoTo(frmNew3WallArt::For(m_material)); });
        return;
    }
    g.Step([&] { Hide(); });
    // This shape has one form: no orientation of an earlier album goes with it.
    sOrientation.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew2WallArt::cmdBack_Click() {
    platform::Guard g(Name() + QStringLiteral(":cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
