/*
 * Lets the user pick one layout from a scrolling strip and hands its number to SetStandardStyle.
 * Form_Load builds the strip's buttons and Form_Unload takes them down again. OK and a double
 * click meet in ApplyAndClose, while Cancel goes straight to the unload.
 */
#include "editor/frm_style_standard.h"

#include "app/loaded_texts.h"
#include "ui/edition_icon.h"
#include "editor/layout_strip.h"
#include "editor/standard_layouts.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"

#include <array>

using namespace modGlobal;

void frmStyleStandard::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(5055, 5295);
    Create(lblStyle, QStringLiteral("lblStyle"));
    lblStyle->Move(120, 120, 4815, 405);
    // The dialog's layouts are picked, not dragged: no press handler, no pop-up.
    strip.Create(*this, nullptr, [this](platform::OptionButton& button, int index) {
        // The index is captured by value, so each button keeps its own number after this callback
        // has returned.
        button.DblClick = [this, index] { optStyle_DblClick(int16_t(index)); };
    });
    picStyles->MoveTwips(120, 600, 4815, 4050);
    vsbStyle->Change = [this] { vsbStyle_Change(); };
    vsbStyle->Scroll = [this] { vsbStyle_Scroll(); };
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 4800, 2295, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2640, 4800, 2295, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmStyleStandard::Form_Load() {
    platform::Guard g(QStringLiteral("frmStyleStandard:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sStyleStandard_Me_Caption); });
    g.Step([&] { lblStyle->SetCaption(sStyleStandard_lblStyle_Caption); });
    g.Step([&] { cmdOK->SetCaption(sStyleStandard_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sStyleStandard_cmdCancel_Caption); });
    g.Step([&] { CreateStyleThumbs(*this); });
    g.Step([&] {
        // The bar goes to the right edge inside the strip. If the strip is no wider than the bar
        // it stays where it is, as its left would be zero or negative.
        const double inner = picStyles->ScaleWidth();
        if (inner > vsbStyle->Width())
            vsbStyle->Move(inner - vsbStyle->Width(), 0, vsbStyle->Width(), picStyles->ScaleHeight());
    });
    g.Step([&] { ArrangeStyles(strip); });
    for (int k = 1; k <= StyleButtonCount(); ++k)
        g.Step([&] {
            // Numbers up to StyleButtonCount may have gaps, so each button is looked for before it
            // is used.
            if (optStyle.Exists(k)) optStyle(k).SetToolTipText(sStyleStandard_optStyle_ToolTipText);
        });
}

void frmStyleStandard::Form_Unload(int& Cancel) {
    (void)Cancel;
    platform::Guard g(QStringLiteral("frmStyleStandard:Form_Unload"));
    g.Step([&] { UnloadStyles(*this); });
}

// NotBusy has to come before Unload, because it enables controls of this dialog. It also gives the
// normal mouse pointer back after SetStandardStyle.
void frmStyleStandard::ApplyAndClose(platform::Guard& g, int16_t index) {
    g.Step([&] { Busy(); });
    g.Step([&] { Hide(); });
    g.Step([&] { SetStandardStyle(index); });
    g.Step([&] { NotBusy(); });
    g.Step([&] { Unload(); });
}

void frmStyleStandard::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmStyleStandard:cmdOK_Click"));
    // The first selected button wins. Button 0 is passed over, so it can never be applied as a
    // layout. With none selected, OK only closes the dialog.
    for (int i : optStyle.Indices())
        if (i > 0 && optStyle(i).Value()) return ApplyAndClose(g, int16_t(i));
    g.Step([&] { Unload(); });
}

void frmStyleStandard::optStyle_DblClick(int16_t Index) {
    platform::Guard g(QStringLiteral("frmStyleStandard:optStyle_DblClick"));
    ApplyAndClose(g, Index);
}

void frmStyleStandard::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmStyleStandard:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

// Change and Scroll do the same work, so the strip follows both a finished move of the bar and one
// still under way.
void frmStyleStandard::vsbStyle_Change() { ScrollStyles(strip); }

void frmStyleStandard::vsbStyle_Scroll() {
    platform::Step(QStringLiteral("frmStyleStandard:vsbStyle_Scroll"), [&] { ScrollStyles(strip); });
}

void frmStyleStandard::Busy() {
    platform::Guard g(QStringLiteral("frmStyleStandard:Busy"));
    g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    // The array names the common base type, since the three pointers have different types and
    // could not form one list by themselves.
    for (platform::Control* c : std::array<platform::Control*, 3>{picStyles, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(false); });
}

void frmStyleStandard::NotBusy() {
    platform::Guard g(QStringLiteral("frmStyleStandard:NotBusy"));
    for (platform::Control* c : std::array<platform::Control*, 3>{picStyles, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(true); });
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}
