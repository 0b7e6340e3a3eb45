/*
 * Shows the agenda covers as options with a picture of the selected one, and creates the agenda on
 * Next. One index ties the parts together: the top position, picture and code of option i all come
 * from entry i of agendas::Covers(). A click changes only the selection and the picture; sCover is
 * written when Next is pressed, before the album is created.
 */
#include "wizard/frm_new3ag.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new2ag.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace agendas = wizard::agendas;

namespace {
int CoverCount() { return static_cast<int>(agendas::Covers().size()); }
} // namespace

void frmNew3AG::CreateControls() {
    CreateStepWindow(3375, 5895);

    Create(frmChangeCover, QStringLiteral("frmChangeCover"));
    frmChangeCover->Move(120, 120, 3135, 1455);
    Create(Picture1, QStringLiteral("Picture1"), frmChangeCover);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 360, 2800, 975);

    const auto covers = agendas::Covers();
    Create(optChangeCover, QStringLiteral("optChangeCover"), Picture1);
    // Element 0 comes with Create, so only the elements from 1 on are added here; all of them must
    // exist before the next loop places them.
    for (int i = 1; i < CoverCount(); ++i) CreateElement(optChangeCover, i);
    for (int i = 0; i < CoverCount(); ++i) optChangeCover(i).Move(0, covers[i].top, 2800, 255);
    optChangeCover(0).SetValue(true);

    CreateProductPicture(120, 1680);
    CreatePriceLink(120, 4920);
    CreateStepButtons(120, 5400);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < CoverCount(); ++i) optChangeCover(i).Click = [this, i] { optChangeCover_Click(i); };
}

void frmNew3AG::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew3AG:Form_Load"));
    LoadStepLook(g, {sNew3AG_Me_Caption, sNew3AG_lblPrices_Caption, sNew3AG_lblPrices_ToolTipText,
                     sNew3AG_cmdBack_Caption, sNew3AG_cmdCancel_Caption, sNew3AG_cmdNext_Caption});
    g.Step([&] { frmChangeCover->SetCaption(sNew3AG_frmChangeCover_Caption); });
    // The captions go by fixed index 0 to 2, so a change in the number of covers needs a change
    // here too.
    g.Step([&] { optChangeCover(0).SetCaption(sNew3AG_optChangeCover0_Caption); });
    g.Step([&] { optChangeCover(1).SetCaption(sNew3AG_optChangeCover1_Caption); });
    g.Step([&] { optChangeCover(2).SetCaption(sNew3AG_optChangeCover2_Caption); });
    // Option 0 was switched on before its handler was wired, so no click has shown its picture
    // yet. The index here must follow the preset in CreateControls.
    g.Step([&] { ShowProduct(QString::fromLatin1(agendas::Covers()[0].picture)); });
}

void frmNew3AG::optChangeCover_Click(int Index) {
    platform::Guard g(QStringLiteral("frmNew3AG:optChangeCover_Click"));
    g.Step([&] { wizard::ClearOthers(optChangeCover, Index); });
    // Keeps an index outside the cover list from reaching the picture lookup below.
    if (Index < 0 || Index >= CoverCount()) return;
    g.Step([&] { ShowProduct(QString::fromLatin1(agendas::Covers()[Index].picture)); });
}

void frmNew3AG::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew3AG:cmdNext_Click"));
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optChangeCover); });
    // A negative result leaves sCover at its earlier value.
    if (chosen >= 0) sCover = QString::fromLatin1(agendas::Covers()[chosen].code);
    // No orientation of an earlier card or wall picture goes with this product.
    sOrientation.clear();
    g.Step([&] { Hide(); });
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew3AG::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew3AG:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew2AG::Instance()); });
}
