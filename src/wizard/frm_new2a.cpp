/*
 * Drives the photo book's format choice from one table, kFormats, in which a row holds an option's
 * caption, picture, price codes and format code. CreateControls builds one option per row and
 * wires the clicks, then Form_Load fills in the texts and shows the preset. A click replaces the
 * picture and the shared sPriceCode and sPriceCover at once, whereas the format itself is recorded
 * by cmdNext_Click. Option index and table row must therefore stay in step.
 */
#include "wizard/frm_new2a.h"

#include "app/loaded_texts.h"
#include "platform/errors.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3a.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;

namespace {

struct Format {
    const char* code; // sNewFormat
    const char* picture;
    const char* priceCode;
    const char* priceCover;
    // Points at the text instead of copying it, so Form_Load picks up what the text holds when the
    // form loads, not what it held when this table was initialised.
    const QString* caption;
};

// By the index of optNewFormat, top to bottom. A7 has a price code of its own; the portrait formats
// share the price codes of their landscape twins.
const Format kFormats[] = {
    {"A7", "A7W.jpg", "10A7", "h_spiral", &sNew2A_optNewFormat0_Caption},
    {"A5", "A5W.jpg", "A5", "h_spiral", &sNew2A_optNewFormat1_Caption},
    {"A5P", "A5SW.jpg", "A5", "h_spiral", &sNew2A_optNewFormat2_Caption},
    {"A4", "A4W.jpg", "A4", "h_spiral", &sNew2A_optNewFormat3_Caption},
    {"A4P", "A4SW.jpg", "A4", "h_spiral", &sNew2A_optNewFormat4_Caption},
    {"A3", "A3B.jpg", "A3", "h_bolts", &sNew2A_optNewFormat5_Caption},
    {"LUX2", "LUX2.jpg", "LUX2", "h_bolts", &sNew2A_optNewFormat6_Caption},
    {"LUX", "LUX.jpg", "LUX", "h_ispiral", &sNew2A_optNewFormat7_Caption},
};
constexpr int kFormatCount = static_cast<int>(std::size(kFormats));
// An index into kFormats, so a row inserted above A4 has to move it too. CreateControls selects
// this option and Form_Load shows its picture and codes; sharing the constant keeps the two in
// agreement.
constexpr int kPresetFormat = 3; // A4

} // namespace

void frmNew2A::CreateControls() {
    CreateStepWindow(6735, 4575);

    Create(frmNewFormat, QStringLiteral("frmNewFormat"));
    frmNewFormat->Move(120, 120, 3135, 3855);
    Create(Picture1, QStringLiteral("Picture1"), frmNewFormat);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 180, 2895, 3615);

    Create(optNewFormat, QStringLiteral("optNewFormat"), Picture1);
    for (int i = 1; i < kFormatCount; ++i) CreateElement(optNewFormat, i);
    // Rows are 480 apart: A4 at index 3 sits at 1440, and the last, index 7, at 3360. With its
    // height of 255 that one ends at 3615, exactly the height of Picture1, so a ninth format needs
    // a taller box or a smaller pitch.
    for (int i = 0; i < kFormatCount; ++i) optNewFormat(i).Move(0, 480 * i, 2895, 255);
    optNewFormat(kPresetFormat).SetValue(true);

    CreateProductPicture(3480, 120);
    CreatePriceLink(3480, 3360);
    CreateStepButtons(3480, 4080);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kFormatCount; ++i) optNewFormat(i).Click = [this, i] { optNewFormat_Click(i); };
}

void frmNew2A::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2A:Form_Load"));
    LoadStepLook(g, {sNew2A_Me_Caption, sNew2A_lblPrices_Caption, sNew2A_lblPrices_ToolTipText, sNew2A_cmdBack_Caption,
                     sNew2A_cmdCancel_Caption, sNew2A_cmdNext_Caption});
    g.Step([&] { frmNewFormat->SetCaption(sNew2A_frmNewFormat_Caption); });
    for (int i = 0; i < kFormatCount; ++i) g.Step([&] { optNewFormat(i).SetCaption(*kFormats[i].caption); });

    // Selecting the preset ran no click handler, so its picture and codes are set here; otherwise
    // the price codes would stay as the previous step left them.
    const Format& preset = kFormats[kPresetFormat];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.priceCode);
    sPriceCover = QString::fromLatin1(preset.priceCover);
}

void frmNew2A::optNewFormat_Click(int Index) {
    wizard::ClearOthers(optNewFormat, Index);
    if (Index < 0 || Index >= kFormatCount) return;
    const Format& format = kFormats[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    platform::Step(QStringLiteral("frmNew2A:optNewFormat_Click"),
                   [&] { ShowProduct(QString::fromLatin1(format.picture)); });
    sPriceCode = QString::fromLatin1(format.priceCode);
    sPriceCover = QString::fromLatin1(format.priceCover);
}

void frmNew2A::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2A:cmdNext_Click"));
    const int chosen = wizard::FirstSelected(optNewFormat);
    if (chosen >= 0 && chosen < kFormatCount) {
        sNewFormat = QString::fromLatin1(kFormats[chosen].code);
        // The caption is read from the option, so it is the text the user saw, while sNewFormat
        // gets a fixed code. For index 2 that code is "A5P", although its price code is "A5".
        // Passing the old caption as the fallback leaves it unchanged when the read fails.
        sNewFormatCaption = g.Value(sNewFormatCaption, [&] { return optNewFormat(chosen).Caption(); });
    }
    g.Step([&] { GoTo(frmNew3A::Instance()); });
}

void frmNew2A::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2A:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
