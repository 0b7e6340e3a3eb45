/*
 * Builds the text border dialog, fills it from a starting look and writes the choices to one text
 * frame or many. CreateControls lays out the smallest form; Form_Load then enlarges it when the
 * scope boxes are needed and reads the starting values from the settings or the frame's element.
 * Nothing reaches the album before cmdOK_Click, which reads the controls once, picks the scope and
 * hands the same colour, width and fill to the border writers. bAllBorders is read both at loading
 * and at OK, so it has to keep its value while the dialog is open.
 */
#include "dialogs/frm_border_txt.h"

#include "app/colour.h"
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "ui/edition_icon.h"
#include "dialogs/border_width_list.h"
#include "dialogs/color_picker.h"
#include "dialogs/decoration_rules.h"
#include "dialogs/dialog_busy.h"
#include "dialogs/frame_border_writers.h"
#include "dialogs/frame_lookup.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

const QString kSettings = QStringLiteral("Settings");

} // namespace

// Resolves the frame afresh at each call from the window's view and its pressed frame number.
// Without a main window the result is a null node, which Form_Load takes as nothing to read.
pugi::xml_node frmBorderTxt::FrameElement() {
    const Canvases* window = WindowCanvases();
    return window ? framelookup::FrameElementOf(window->ShownView(), window->PressedTextFrame(), xmlel::TEXT, iMaxTxt) : pugi::xml_node();
}

void frmBorderTxt::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    // This is the form without scope boxes. chkAllPage and chkAll are placed at 1200 and 1680 in a
    // frame only 1215 high, so they stay hidden until Form_Load has made room.
    SetClientSizeTwips(3615, 1935);
    Create(frmBrdr, QStringLiteral("frmBrdr"));
    frmBrdr->Move(120, 120, 3375, 1215);
    Create(cmbWidth, QStringLiteral("cmbWidth"), frmBrdr);
    cmbWidth->SetStyle(platform::vbComboDropdownList);
    cmbWidth->Move(120, 360, 2655, 315);
    Create(cmdColor, QStringLiteral("cmdColor"), frmBrdr);
    cmdColor->Move(2880, 360, 375, 315);
    cmdColor->SetBackColor(0xFFFFFF);
    cmdColor->Click = [this] { cmdColor_Click(); };
    Create(cmdBackgroundColor, QStringLiteral("cmdBackgroundColor"), frmBrdr);
    cmdBackgroundColor->Move(2880, 720, 375, 315);
    cmdBackgroundColor->SetBackColor(0xFFFFFF);
    cmdBackgroundColor->Click = [this] { cmdBackgroundColor_Click(); };
    Create(lblBackgroundColor, QStringLiteral("lblBackgroundColor"), frmBrdr);
    lblBackgroundColor->Move(120, 825, 1575, 255);
    const std::array<double, 2> lefts{1680, 2520}, widths{855, 255};
    for (int i = 0; i < 2; ++i) {
        Create(picBackgroundColor[i], QStringLiteral("picBackgroundColor(%1)").arg(i), frmBrdr);
        picBackgroundColor[i]->SetBorderStyle(0);
        picBackgroundColor[i]->Move(lefts[i], 810, widths[i], 255);
        Create(optBackgroundColor[i], QStringLiteral("optBackgroundColor(%1)").arg(i), picBackgroundColor[i]);
        optBackgroundColor[i]->Move(0, 0, widths[i], 255);
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        optBackgroundColor[i]->Click = [this, i] { optBackgroundColor_Click(i); };
    }
    // Set after the loop, when both buttons exist: the click handler reaches for the other button,
    // whose pointer is null until it has been created.
    optBackgroundColor[0]->SetValue(true);
    Create(chkAllPage, QStringLiteral("chkAllPage"), frmBrdr);
    chkAllPage->Move(120, 1200, 3135, 375);
    chkAllPage->SetVisible(false);
    chkAllPage->Click = [this] { chkAllPage_Click(); };
    Create(chkAll, QStringLiteral("chkAll"), frmBrdr);
    chkAll->Move(120, 1680, 3135, 375);
    chkAll->SetVisible(false);
    chkAll->Click = [this] { chkAll_Click(); };
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1440, 1575, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1920, 1440, 1575, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmBorderTxt::Form_Load() {
    platform::Guard g(QStringLiteral("frmBorderTxt:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    const Canvases* window = WindowCanvases();
    const View view = window ? window->ShownView() : View::None;
    if (bAllBorders) {
        g.Step([&] { SetCaption(sBorderTxt_Me_Caption2); });
    } else {
        g.Step([&] { SetCaption(sBorderTxt_Me_Caption1); });
        // Room for the scope boxes below the choices: the page's alone on a cover part.
        g.Step([&] {
            // With the heights from CreateControls, a page adds 375 + 375 + 240 = 990 twips: the
            // frame grows from 1215 to 2205, the buttons move from 1440 to 2430 and the client
            // height goes from 1935 to 2925. A cover part adds 375 + 240 = 615, enough for
            // chkAllPage alone, which ends at 1575 in a frame of 1830.
            const bool cover = view == View::CoverPart;
            const double by = chkAllPage->Height() + (cover ? 0 : chkAll->Height()) + 240;
            frmBrdr->SetHeight(frmBrdr->Height() + by);
            cmdOK->SetTop(cmdOK->Top() + by);
            cmdCancel->SetTop(cmdCancel->Top() + by);
            SetClientSizeTwips(ClientWidthTwips(), ClientHeightTwips() + by);
            chkAll->SetVisible(!cover);
            chkAllPage->SetVisible(true);
        });
    }
    g.Step([&] { frmBrdr->SetCaption(sBorderTxt_frmBrdr_Caption); });
    g.Step([&] { chkAll->SetCaption(sBorderTxt_chkAll_Caption); });
    g.Step([&] { chkAllPage->SetCaption(sBorderTxt_chkAllPage_Caption); });
    g.Step([&] { cmdOK->SetCaption(sBorderTxt_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sBorderTxt_cmdCancel_Caption); });
    g.Step([&] { cmbWidth->SetToolTipText(sBorderTxt_cmbWidth_ToolTipText); });
    g.Step([&] { cmdColor->SetToolTipText(sBorderTxt_cmdColor_ToolTipText); });
    // The list has to be filled before a starting width is shown in it further down.
    g.Step([&] { borderwidths::Fill(*cmbWidth); });
    g.Step([&] { lblBackgroundColor->SetCaption(sBorderTxt_lblBackgroundcolor_Caption); });
    g.Step([&] { cmdBackgroundColor->SetToolTipText(sBorderTxt_cmdBackgroundcolor_ToolTipText); });
    g.Step([&] { optBackgroundColor[0]->SetCaption(sNone); });
    // The starting values, read quietly: what cannot be shown leaves its control as designed. The
    // overview starts from the border remembered last, a page or cover part from the frame pressed.
    if (view == View::Overview) {
        // Width and colour are read in separate Ignore calls, so a value that cannot be read does
        // not keep the other from being shown.
        platform::Ignore([&] {
            const QString width = platform::GetSetting(sBrandName, kSettings, QStringLiteral("BorderTxtWidth"), sNone);
            borderwidths::Show(*cmbWidth, borders::EntryOfRemembered(width, sNone, sThickness));
        });
        platform::Ignore([&] {
            const QString colour = platform::GetSetting(sBrandName, kSettings, QStringLiteral("BorderTxtColor"), QStringLiteral("000000"));
            // The setting holds the control's own colour number in decimal, as cmdOK_Click saves
            // it, so it is not passed through RGB2VB like the document's attributes below. The
            // default text converts to 0, which is black.
            cmdColor->SetBackColor(platform::CLng(colour));
        });
        // The fill is not among the remembered values, so on the overview the dialog starts with
        // no fill chosen.
        return;
    }
    pugi::xml_node e;
    platform::Ignore([&] { e = FrameElement(); });
    if (!e) return;
    platform::Ignore([&] { borderwidths::Show(*cmbWidth, borders::EntryOf(platform::Attr(e, "BORDERWIDTH"), sNone, sThickness)); });
    platform::Ignore([&] {
        // A frame without a border colour leaves the button's colour as it is, rather than
        // converting an empty text.
        const QString colour = platform::Attr(e, "BORDERCOLOR");
        if (!colour.isEmpty()) cmdColor->SetBackColor(RGB2VB(colour));
    });
    platform::Ignore([&] {
        const QString fill = platform::Attr(e, "BACKGROUNDCOLOR");
        // Leaves the lambda only. Without a fill attribute, option 0 stays chosen from
        // CreateControls.
        if (fill.isEmpty()) return;
        cmdBackgroundColor->SetBackColor(RGB2VB(fill));
        optBackgroundColor[1]->SetValue(true);
    });
}

// The index 1 - index is the other of the two: a click on 0 clears 1 and a click on 1 clears 0. A
// third option would need another rule.
void frmBorderTxt::optBackgroundColor_Click(int index) { optBackgroundColor[1 - index]->SetValue(false); }

// The box ticked last wins, so the two scopes are not both on. Both may be off, which means the
// pressed frame alone. Should clearing the other box raise its click too, the test there fails and
// nothing goes round in circles.
void frmBorderTxt::chkAll_Click() {
    if (chkAll->Value() == platform::vbChecked && chkAllPage->Value() == platform::vbChecked) chkAllPage->SetValue(platform::vbUnchecked);
}

void frmBorderTxt::chkAllPage_Click() {
    if (chkAll->Value() == platform::vbChecked && chkAllPage->Value() == platform::vbChecked) chkAll->SetValue(platform::vbUnchecked);
}

void frmBorderTxt::cmdColor_Click() {
    platform::Guard g(QStringLiteral("frmBorderTxt:cmdColor_Click"));
    const int32_t shown = g.Value(0, [&] { return cmdColor->BackColor(); });
    // An empty optional means that no colour was chosen, and the button then keeps the one it
    // shows.
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    if (chosen && *chosen != shown) g.Step([&] { cmdColor->SetBackColor(*chosen); });
}

void frmBorderTxt::cmdBackgroundColor_Click() {
    platform::Guard g(QStringLiteral("frmBorderTxt:cmdBackgroundColor_Click"));
    const int32_t shown = g.Value(0, [&] { return cmdBackgroundColor->BackColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    if (!chosen || *chosen == shown) return;
    g.Step([&] { cmdBackgroundColor->SetBackColor(*chosen); });
    // Choosing a new fill colour also selects the fill option; otherwise OK would still write no
    // fill.
    g.Step([&] { optBackgroundColor[1]->SetValue(true); });
}

void frmBorderTxt::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmBorderTxt:cmdOK_Click"));
    const Canvases* window = WindowCanvases();
    Busy();
    // Every write below belongs to the step taken here.
    const elementedits::ActionStep step(g);
    // Hidden and not yet unloaded: the choices are read from the controls after this point, and
    // the width's text is needed again for the settings.
    g.Step([&] { Hide(); });
    const int32_t colour = g.Value(0, [&] { return cmdColor->BackColor(); });
    const QString width = borderwidths::Chosen(*cmbWidth);
    // An empty text stands for no fill, otherwise it is the colour number in decimal: white,
    // 0xFFFFFF, becomes "16777215".
    const QString fill = optBackgroundColor[0]->Value() ? QString() : QString::number(cmdBackgroundColor->BackColor());
    const View view = window ? window->ShownView() : View::None;
    // Every text frame of the page or cover part shown, by its slot.
    const auto eachOfPart = [&](bool cover) {
        // Dereferences window, so the lambda may only be called from the branches that come after
        // the null test.
        const framelookup::ShownPart part = g.Value(framelookup::ShownPart{}, [&] { return framelookup::ShownPartOf(*window, cover, iMaxTxt); });
        int i = 0;
        // The position among the TEXT siblings gives the slot: with firstIndex 20 the third text
        // is written as 22. The count stops at iMaxTxt even if the element holds more.
        for (pugi::xml_node t = part.element.child(xmlel::TEXT); t && i < iMaxTxt; t = t.next_sibling(xmlel::TEXT), ++i)
            g.Step([&] { SetBorderTxt(colour, width, fill, int16_t(part.firstIndex + i)); });
    };
    if (!window) {
        // The error stays within its step, so the dialog is still released and closed below.
        g.Step([] { platform::Raise(platform::errObjectNotSet); });
    } else if (bAllBorders) {
        // Tested before the boxes, which are hidden and unticked in this mode.
        g.Step([&] { SetAllBordersTxt(colour, width, fill); });
    } else if (chkAll->Value() == platform::vbChecked) {
        g.Step([&] { SetAllBordersTxt(colour, width, fill); });
        // Not a repeat: without a border the one-frame writer keeps the fill the album's clears.
        eachOfPart(false);
    } else if (chkAllPage->Value() == platform::vbChecked) {
        // The flag tells ShownPartOf whether to look up a cover part or a page.
        eachOfPart(view == View::CoverPart);
    } else {
        g.Step([&] { SetBorderTxt(colour, width, fill, window->PressedTextFrame()); });
    }
    // Both values are stored in the form Form_Load reads back: the colour as a decimal number, the
    // width as the text of its list entry. They are saved whichever scope was written.
    g.Step([&] { platform::SaveSetting(sBrandName, kSettings, QStringLiteral("BorderTxtColor"), QString::number(colour)); });
    g.Step([&] { platform::SaveSetting(sBrandName, kSettings, QStringLiteral("BorderTxtWidth"), cmbWidth->Text()); });
    // Comes before Unload because it works on the dialog's controls.
    NotBusy();
    g.Step([&] { Unload(); });
}

void frmBorderTxt::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmBorderTxt:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

void frmBorderTxt::Busy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmBorderTxt:Busy"), inputs, true);
}

void frmBorderTxt::NotBusy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmBorderTxt:NotBusy"), inputs, false);
}

// Busy and NotBusy share this list, so whatever is turned off is also turned on again. A new input
// belongs here, and the array size in the header changes with it.
std::array<platform::Control*, 7> frmBorderTxt::Inputs() const {
    return {cmbWidth, cmdColor, cmdBackgroundColor, optBackgroundColor[0], optBackgroundColor[1], cmdOK, cmdCancel};
}
