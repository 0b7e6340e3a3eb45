/*
 * Lets the user pick a colour for fixed calendar texts and writes it to their COLOR attribute at
 * OK. DeskCalendar decides the whole course: it selects the label whose colour is offered, whether
 * the all-pages box appears, and whether OK writes whole pages through ColourTexts or a single
 * element. Until OK the choice lives only in the back colour of cmdColor, where cmdColor_Click
 * puts it and cmdOK_Click reads it.
 */
#include "dialogs/frm_color.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "ui/edition_icon.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "dialogs/decoration_rules.h"
#include "dialogs/dialog_busy.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

// Derived from the open album's page type at each call, so no flag has to be kept in step with the
// album.
bool DeskCalendar() { return CalendarKindOf(sPageType).deskBlock; }

// The album's page at position `position` (from 0) among the root's children.
pugi::xml_node PageAt(int32_t position) { return ChildAt(domAlbum.documentElement(), position); }

// Every fixed text of the page takes the colour; the views show it where they show the page (the
// page view its labels, the overview the page's canvas and bitmap).
void ColourTexts(platform::Guard& g, const pugi::xml_node& page, const QString& colour) {
    // The loop runs on the page handed to the lambda, which hides the outer parameter of the same
    // name, as does the guard.
    elementedits::EditLook(g, page, PartLook::FixedTextColours, [&](platform::Guard& g, pugi::xml_node page) {
        g.Step([&] {
            // A page without fixed texts passes through the loop with nothing written.
            for (pugi::xml_node text = page.child(xmlel::FIXED_TEXT); text; text = text.next_sibling(xmlel::FIXED_TEXT))
                platform::SetAttr(text, "COLOR", colour);
        });
    });
}

} // namespace

void frmColor::CreateControls() {
    SetBorderStyle(platform::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(3615, 1695);
    Create(frmClr, QStringLiteral("frmClr"));
    frmClr->Move(120, 120, 3375, 975);
    Create(lblColor, QStringLiteral("lblColor"), frmClr);
    lblColor->Move(240, 360, 2415, 375);
    lblColor->SetWordWrap(true);
    Create(cmdColor, QStringLiteral("cmdColor"), frmClr);
    cmdColor->Move(2760, 360, 375, 315);
    cmdColor->Click = [this] { cmdColor_Click(); };
    Create(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1080, 3375, 735);
    // Frame1 starts at 1080 and would cover the buttons at 1200, so it stays hidden until
    // Form_Load has moved them down.
    Frame1->SetVisible(false);
    Create(chkAll, QStringLiteral("chkAll"), Frame1);
    chkAll->Move(120, 240, 3135, 375);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1200, 1575, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1920, 1200, 1575, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmColor::Form_Load() {
    platform::Guard g(QStringLiteral("frmColor:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sColor_Me_Caption); });
    g.Step([&] { lblColor->SetCaption(sColor_lblColor_Caption); });
    g.Step([&] { cmdColor->SetToolTipText(sColor_cmdColor_ToolTipText); });
    g.Step([&] { chkAll->SetCaption(sColor_chkAll_Caption); });
    g.Step([&] { cmdOK->SetCaption(sColor_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sColor_cmdCancel_Caption); });
    const bool desk = DeskCalendar();
    // The colour offered: the page's first text on the desk calendar, else the text pressed.
    g.Step([&] {
        Canvases* window = WindowCanvases();
        // Ends this step alone: the button keeps its default colour and the dialog still opens.
        if (!window) platform::Raise(platform::errObjectNotSet);
        const int label = desk ? textcolour::LabelOf(iCurPage, 1) : window->PressedFixedText();
        cmdColor->SetBackColor(window->FixedTextColour(label));
    });
    if (desk)
        g.Step([&] {
            Frame1->SetVisible(true);
            // Frame1 ends at 1080 + 735 = 1815, so the buttons clear it at 1920. They end at 2295,
            // and 120 more gives the client height of 2415, the same margin as 1200 + 375 + 120 =
            // 1695 in the small form.
            cmdOK->SetTop(1920);
            cmdCancel->SetTop(cmdOK->Top());
            // The window 2895 twips high with its frame: the same margin below the buttons.
            SetClientSizeTwips(3615, 2415);
        });
}

void frmColor::cmdColor_Click() {
    platform::Guard g(QStringLiteral("frmColor:cmdColor_Click"));
    const int32_t shown = g.Value(0, [&] { return cmdColor->BackColor(); });
    // The picker starts from the colour shown; an empty result leaves the button alone.
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    if (chosen && *chosen != shown) g.Step([&] { cmdColor->SetBackColor(*chosen); });
}

void frmColor::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmColor:cmdOK_Click"));
    const int32_t colour = g.Value(0, [&] { return cmdColor->BackColor(); });
    // The document keeps colours as text in another form than the control's number, so the value
    // is converted once here and the same text goes to every element written.
    const QString text = VB2RGB(colour);
    Canvases* window = WindowCanvases();
    Busy();
    // One undo step before anything changes, whatever the pages written.
    const elementedits::OneStep step;
    g.Step([&] { Hide(); });
    if (DeskCalendar()) {
        // If the box cannot be read the answer is false, which limits the change to the page
        // shown.
        if (g.Value(false, [&] { return chkAll->Value() == platform::vbChecked; })) {
            // The other pages' bitmaps are drawn again one after the other, as they are written.
            for (pugi::xml_node page = domAlbum.documentElement().first_child(); page; page = page.next_sibling())
                if (page.type() == pugi::node_element) ColourTexts(g, page, text);
        } else {
            // iCurPage counts from 1 and PageAt from 0: page 3 is at position 2.
            ColourTexts(g, PageAt(iCurPage - 1), text);
        }
    } else if (!window) {
        g.Step([] { platform::Raise(platform::errObjectNotSet); });
    } else {
        const int16_t label = window->PressedFixedText();
        // Declared outside the step so that the element found is still there for the edit after
        // it.
        pugi::xml_node e;
        g.Step([&] {
            // The label number is split into a page position, already counted from 0, and a slot
            // among that page's fixed texts. A label without a slot, or a slot without an element,
            // raises the error; e then stays null and the edit is skipped.
            const std::optional<ControlSlot> at = textcolour::TextOf(label);
            e = at ? NthChildNamed(PageAt(at->position), xmlel::FIXED_TEXT, at->slot) : pugi::xml_node();
            if (!e) platform::Raise(platform::errSubscript);
        });
        if (e) elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) { g.Step([&] { platform::SetAttr(e, "COLOR", text); }); });
    }
    NotBusy();
    // Reached after a failed step as well, so the hidden dialog does not linger.
    g.Step([&] { Unload(); });
}

void frmColor::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmColor:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

void frmColor::Busy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmColor:Busy"), inputs, true);
}

void frmColor::NotBusy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmColor:NotBusy"), inputs, false);
}

// chkAll is listed even on calendars where its frame is hidden, so one list serves both forms of
// the dialog.
std::array<platform::Control*, 4> frmColor::Inputs() const { return {cmdColor, chkAll, cmdOK, cmdCancel}; }
