#include "wizard/frm_new1.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_folder.h"
#include "catalogue/album_spec.h"
#include "library/frm_wizard.h"
#include "platform/errors.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new2wall.h"
#include "wizard/frm_new2s.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;

namespace {

struct ProductType {
    const char* priceCode;
    const char* priceCover;
    const char* picture;            // below the program folder's Images folder
    platform::Form& (*step)();      // the second step; null while the product has none yet
};

platform::Form& SpreadAlbumStep() { return frmNew2S::Instance(); }
platform::Form& PhotoBookStep() { return frmNew2A::Instance(); }
platform::Form& CardStep() { return frmNew2CRD::Instance(); }
platform::Form& AlbumCardStep() { return frmNew2A_CRD::Instance(); }
platform::Form& AgendaStep() { return frmNew2AG::Instance(); }
platform::Form& PosterStep() { return frmNew2POSTER::Instance(); }
platform::Form& CalendarStep() { return frmNew2KAL::Instance(); }
template <int material>
platform::Form& WallArtStep() { return frmNew2WallArt::For(material); }

// By the index of optNewType.
const ProductType kTypes[] = {
    {"C4", "SP", "C4SP.jpg", &SpreadAlbumStep},    // spread album
    {"A4", "h_spiral", "A4W.jpg", &PhotoBookStep}, // photo book
    {"POSTER", "", "POSTER.jpg", &PosterStep},     // poster or place mat
    {"PTS", "", "PTS.jpg", &WallArtStep<0>},       // wall art, by wizard::wall_art::kPrefixes
    {"CVS", "", "CVS.jpg", &WallArtStep<1>},
    {"DBS", "", "DB.jpg", &WallArtStep<2>},
    {"PXS", "", "PX.jpg", &WallArtStep<3>},
    {"CRD13", "", "CRD13.jpg", &CardStep},         // folded card
    {"A4R", "CRD", "CRD.jpg", &AlbumCardStep},     // album-format card
    {"KALP", "", "KALA4.jpg", &CalendarStep},      // calendar
    {"AGA6", "", "AGA6.jpg", &AgendaStep},         // agenda, offered in Dutch only
};
constexpr int kTypeCount = static_cast<int>(std::size(kTypes));
constexpr int kAgenda = 10;

// The design presets the spread album with the picture and price codes of its B4 size, not those
// of a click on the type.
constexpr int kPresetType = 0;
const ProductType kPresetLook = {"B4", "SP", "B4SP.jpg", nullptr};

// Places of the options on Picture1: left, top, width (all 420 high).
struct Place {
    double left, top, width;
};
const Place kPlaces[kTypeCount] = {
    {0, 120, 2955},    {0, 720, 2955},   {0, 1320, 1995},  {2010, 1320, 945},
    {0, 1920, 1065},   {1005, 1920, 945}, {2010, 1920, 945}, {0, 2520, 1065},
    {1005, 2520, 1935}, {0, 3120, 1065},  {1005, 3120, 1935},
};

} // namespace

bool frmNew1::TypeAvailable(int index) { return index >= 0 && index < kTypeCount && kTypes[index].step; }

void frmNew1::CreateControls() {
    CreateStepWindow(6735, 4695);

    Create(lblName, QStringLiteral("lblName"));
    lblName->Move(120, 120, 3135, 255);
    Create(txtName, QStringLiteral("txtName"));
    txtName->Move(120, 360, 3135, 285);

    Create(frmNewType, QStringLiteral("frmNewType"));
    frmNewType->Move(120, 720, 3135, 3855);
    Create(Picture1, QStringLiteral("Picture1"), frmNewType);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 3495);

    Create(optNewType, QStringLiteral("optNewType"), Picture1);
    for (int i = 1; i < kTypeCount; ++i) CreateElement(optNewType, i);
    for (int i = 0; i < kTypeCount; ++i) {
        optNewType(i).Move(kPlaces[i].left, kPlaces[i].top, kPlaces[i].width, 420);
        optNewType(i).SetEnabled(TypeAvailable(i));
    }
    optNewType(kAgenda).SetCaption(QStringLiteral("Agenda 2021")); // the same in every language
    optNewType(kPresetType).SetValue(true);

    CreateProductPicture(3480, 360);
    CreatePriceLink(3480, 3720);
    CreateStepButtons(3480, 4200);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kTypeCount; ++i) optNewType(i).Click = [this, i] { optNewType_Click(i); };
}

void frmNew1::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew1:Form_Load"));
    LoadStepLook(g, {sNew1_Me_Caption, sNew1_lblPrices_Caption, sNew1_lblPrices_ToolTipText, sNew1_cmdBack_Caption,
                     sNew1_cmdCancel_Caption, sNew1_cmdNext_Caption});
    g.Step([&] { lblName->SetCaption(sNew1_lblName_Caption); });
    g.Step([&] { txtName->SetToolTipText(sNew1_txtName_ToolTipText); });
    g.Step([&] { frmNewType->SetCaption(sNew1_frmNewType_Caption); });
    const QString* const captions[] = {
        &sNew1_optNewType0_Caption, &sNew1_optNewType1_Caption, &sNew1_optNewType2_Caption, &sNew1_optNewType3_Caption,
        &sNew1_optNewType4_Caption, &sNew1_optNewType5_Caption, &sNew1_optNewType6_Caption, &sNew1_optNewType7_Caption,
        &sNew1_optNewType8_Caption, &sNew1_optNewType9_Caption,
    };
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i)
        g.Step([&] { optNewType(i).SetCaption(*captions[i]); });

    const ProductType& preset = kPresetLook;
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.priceCode);
    sPriceCover = QString::fromLatin1(preset.priceCover);
}

void frmNew1::Form_Activate() {
    // An activation reported for a window hidden or unloaded a moment ago.
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew1:Form_Activate"));
    const bool dutch = sLanguage == u"nl";
    g.Step([&] { optNewType(kAgenda).SetEnabled(dutch && TypeAvailable(kAgenda)); });
    g.Step([&] { optNewType(kAgenda).SetVisible(dutch); });
    platform::Ignore([&] { txtName->SetFocus(); });
    // The name kept from the last showing is selected, so that what the user types replaces it; a
    // look at the price page leaves the caret where the user had it.
    if (BackFromPrices()) return;
    g.Step([&] { txtName->SetSelStart(0); });
    g.Step([&] { txtName->SetSelLength(static_cast<int>(txtName->Text().size())); });
}

void frmNew1::optNewType_Click(int Index) {
    wizard::ClearOthers(optNewType, Index);
    if (Index < 0 || Index >= kTypeCount) return;
    const ProductType& type = kTypes[Index];
    // The codes follow the choice even when its picture cannot be shown.
    platform::Step(QStringLiteral("frmNew1:optNewType_Click"),
                   [&] { ShowProduct(QString::fromLatin1(type.picture)); });
    sPriceCode = QString::fromLatin1(type.priceCode);
    sPriceCover = QString::fromLatin1(type.priceCover);
}

void frmNew1::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew1:cmdNext_Click"));
    const int chosen = wizard::FirstSelected(optNewType);
    // A type without its step cannot lead on: nothing is created for it.
    if (!TypeAvailable(chosen)) return;

    QString name = g.Value(QString(), [&] { return txtName->Text(); });
    const int kept = static_cast<int>(name.size());
    while (name.endsWith(u' ')) name.chop(1);
    if (name.size() != kept) g.Step([&] { txtName->SetText(name); });

    if (!g.Value(false, [&] { return CreateAlbumFolder(name); })) {
        g.Step([&] { txtName->SetFocus(); });
        g.Step([&] { txtName->SetSelStart(0); });
        g.Step([&] { txtName->SetSelLength(static_cast<int>(name.size())); });
        return;
    }
    sNewAlbumName = name;
    sCover.clear();
    g.Step([&] { GoTo(kTypes[chosen].step()); });
}

void frmNew1::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew1:cmdBack_Click"));
    g.Step([&] { GoTo(frmWizard::Instance()); });
}
