/*
 * Shows a small dialog that sets the fade of one picture frame, with a bar from 0 to 10. Form_Load
 * writes the captions and sets the bar from the frame's element, and each change of the bar
 * rewrites the group caption. OK looks the frame up again, writes the bar's value through
 * elementedits::Edit between Busy and NotBusy, and unloads; Cancel just unloads. No element is
 * kept between these events, so the album and cover documents stay the only store of the value.
 */
#include "dialogs/frm_transparency.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "ui/edition_icon.h"
#include "dialogs/decoration_rules.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <QWidget>

#include <array>

using namespace modGlobal;

// FrameOf turns the view, the cover kind, the page count and the pressed frame into a document,
// the position of a part below its root, and a slot. The slot counts the PICTURE children of that
// part only, so other elements between them do not shift it. Form_Load and cmdOK_Click each call
// this anew, and both must cope with a null node.
pugi::xml_node frmTransparency::FrameElement() {
    const Canvases* window = WindowCanvases();
    if (!window) return {};
    const std::optional<transparency::FrameAt> at =
        transparency::FrameOf(window->ShownView(), sCover, iPages, window->PressedPictureFrame(), iMaxPic);
    if (!at) return {};
    const platform::XmlDocument& doc = at->document == transparency::Document::Album ? domAlbum : domCover;
    return NthChildNamed(ChildAt(doc.documentElement(), at->position), xmlel::PICTURE, at->slot);
}

void frmTransparency::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(4335, 1335);
    Create(frmTransp, QStringLiteral("frmTransp"));
    frmTransp->Move(120, 120, 4095, 615);
    Create(lblOpaque, QStringLiteral("lblOpaque"), frmTransp);
    lblOpaque->Move(120, 240, 1095, 255);
    lblOpaque->SetAlignment(platform::vbRightJustify);
    Create(sbTransparency, QStringLiteral("sbTransparency"), frmTransp);
    sbTransparency->Move(1320, 240, 1455, 255);
    sbTransparency->SetMin(0);
    // Eleven positions from 0 to 10, each a tenth of the full fade: position 3 stands for 30 %.
    // Both change steps are 1, so arrow keys and clicks beside the thumb move it by the same 10 %.
    sbTransparency->SetMax(10);
    sbTransparency->SetSmallChange(1);
    sbTransparency->SetLargeChange(1);
    sbTransparency->Change = [this] { sbTransparency_Change(); };
    sbTransparency->Scroll = [this] { sbTransparency_Scroll(); };
    Create(lblTransparent, QStringLiteral("lblTransparent"), frmTransp);
    lblTransparent->Move(2880, 240, 1095, 255);
    lblTransparent->SetAlignment(platform::vbLeftJustify);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 840, 1935, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2280, 840, 1935, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
    // The keyboard's order: Cancel first, then OK, then the bar, which takes the focus here so that
    // the arrow keys move it.
    sbTransparency->widget()->setFocusPolicy(Qt::StrongFocus);
    const std::array<platform::Control*, 3> order{cmdCancel, cmdOK, sbTransparency};
    for (int i = 0; i < int(order.size()); ++i) order[i]->SetTabIndex(i);
    // Qt links two widgets per call, so the chain is built pair by pair: Cancel to OK, then OK to
    // the bar.
    for (int i = 1; i < int(order.size()); ++i) QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void frmTransparency::Form_Load() {
    platform::Guard g(QStringLiteral("frmTransparency:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sTransparency_Me_Caption); });
    // The caption for 0 stands until the bar reports a change, and it stays when there is no frame
    // to read from.
    g.Step([&] { frmTransp->SetCaption(transparency::CaptionOf(sTransparency_frmTransp_Caption, 0)); });
    g.Step([&] { lblOpaque->SetCaption(sTransparency_lblOpaque_Caption); });
    g.Step([&] { lblTransparent->SetCaption(sTransparency_lblTransparent_Caption); });
    g.Step([&] { cmdOK->SetCaption(sTransparency_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sTransparency_cmdCancel_Caption); });
    // The frame's own stored value, whatever its controls hold; the bar's change shows it.
    g.Step([&] {
        const pugi::xml_node e = FrameElement();
        if (e) sbTransparency->SetValue(transparency::BarOf(platform::Attr(e, "TRANSPARENCY")));
    });
}

// Takes the number from the bar itself, so the caption is right whether the user or Form_Load
// moved it.
void frmTransparency::sbTransparency_Change() {
    frmTransp->SetCaption(transparency::CaptionOf(sTransparency_frmTransp_Caption, sbTransparency->Value()));
}

// Scroll events arrive while the thumb is dragged; sharing the handler keeps the caption in step
// during the drag.
void frmTransparency::sbTransparency_Scroll() { sbTransparency_Change(); }

void frmTransparency::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmTransparency:cmdOK_Click"));
    // No frame behind the press (the overview, a frame gone): nothing to write or draw.
    const pugi::xml_node e = g.Value(pugi::xml_node(), [] { return FrameElement(); });
    if (e) {
        Busy();
        // The frame is drawn again with its new fade where its part is shown.
        elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
            // The reverse of BarOf in Form_Load: the bar's position goes back to the percentage
            // the element stores.
            g.Step([&] { platform::SetAttr(e, "TRANSPARENCY", transparency::PercentOf(sbTransparency->Value())); });
        });
        NotBusy();
    }
    // Unloading comes last, with or without a frame: the edit above reads the bar and NotBusy
    // enables the controls, so the window has to be there until then.
    g.Step([&] { Unload(); });
}

void frmTransparency::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmTransparency:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

// With OK and Cancel disabled, no second click can start another write or unload the form in the
// middle of one. Each call needs its NotBusy, or the hourglass and the disabled controls remain.
void frmTransparency::Busy() {
    platform::Guard g(QStringLiteral("frmTransparency:Busy"));
    g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    for (platform::Control* c : std::array<platform::Control*, 3>{sbTransparency, cmdOK, cmdCancel}) g.Step([&] { c->SetEnabled(false); });
}

void frmTransparency::NotBusy() {
    platform::Guard g(QStringLiteral("frmTransparency:NotBusy"));
    for (platform::Control* c : std::array<platform::Control*, 3>{cmdOK, cmdCancel, sbTransparency}) g.Step([&] { c->SetEnabled(true); });
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}
