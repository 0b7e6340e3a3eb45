/*
 * Lets the user pick one product from posters::Posters() and turns that pick into an album.
 * CreateControls builds one option button per product, Form_Load puts the texts on them, and a
 * click stores the product's price code. Next writes the product code to sPageType, then either
 * hands over to the theme step or hides the form and creates the album itself. Choices leave the
 * form through the shared modGlobal variables, so these are written before CreateAlbum is called.
 */
#include "wizard/frm_new2poster.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/calendar_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_theme.h"
#include "wizard/theme_route.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace posters = wizard::posters;

void frmNew2POSTER::CreateControls() {
    CreateStepWindow(3735, 2655);

    Create(frmOrientation, QStringLiteral("frmOrientation"));
    frmOrientation->Move(120, 120, 3495, 1455);
    Create(Picture1, QStringLiteral("Picture1"), frmOrientation);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 360, 3345, 975);

    const auto products = posters::Posters();
    const int count = static_cast<int>(products.size());
    Create(optOrientation, QStringLiteral("optOrientation"), Picture1);
    // Element 0 comes with the array itself, so only the elements from 1 on are added.
    for (int i = 1; i < count; ++i) CreateElement(optOrientation, i);
    for (int i = 0; i < count; ++i) optOrientation(i).Move(0, products[i].top, 3345, 255);
    optOrientation(0).SetValue(true);

    CreatePriceLink(120, 1680, 3495);
    CreateStepButtons(120, 2160, 1095);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < count; ++i) optOrientation(i).Click = [this, i] { optOrientation_Click(i); };
}

void frmNew2POSTER::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2POSTER:Form_Load"));
    LoadStepLook(g, {sNew2POSTER_Me_Caption, sNew2POSTER_lblPrices_Caption, sNew2POSTER_lblPrices_ToolTipText,
                     sNew2POSTER_cmdBack_Caption, sNew2POSTER_cmdCancel_Caption, sNew2POSTER_cmdNext_Caption});
    g.Step([&] { frmOrientation->SetCaption(sNew2POSTER_frmOrientation_Caption); });
    // Captions, buttons and products share one index, so this list must keep the order and the
    // length of posters::Posters().
    const QString* const captions[] = {&sNew2POSTER_optOrientation0_Caption, &sNew2POSTER_optOrientation1_Caption,
                                       &sNew2POSTER_optOrientation2_Caption};
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i)
        g.Step([&] { optOrientation(i).SetCaption(*captions[i]); });
}

void frmNew2POSTER::optOrientation_Click(int Index) {
    platform::Guard g(QStringLiteral("frmNew2POSTER:optOrientation_Click"));
    g.Step([&] { wizard::ClearOthers(optOrientation, Index); });
    const auto products = posters::Posters();
    if (Index < 0 || Index >= static_cast<int>(products.size())) return;
    sPriceCode = QString::fromLatin1(products[Index].priceCode);
    // No cover is priced here; a cover code left by another step would otherwise stay beside the
    // new price code.
    sPriceCover.clear();
}

void frmNew2POSTER::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2POSTER:cmdNext_Click"));
    const int chosen = wizard::FirstSelected(optOrientation);
    if (chosen >= 0) sPageType = QString::fromLatin1(posters::Posters()[chosen].code);
    // The portrait poster is a product of its own: no orientation of an earlier album goes with it.
    sOrientation.clear();
    wizard::SetThemeBackStep(wizard::themes::Back::PosterStep, this);
    // True means the theme step has taken over. False, which is also the fallback when the call
    // fails, goes on to create the album without a theme.
    if (g.Value(false, [&] { return wizard::GoToThemeStep(*this); })) return;
    g.Step([&] { Hide(); });
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew2POSTER::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2POSTER:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
