/*
 * Edits the border of picture frames: Form_Load fits the window to what can be changed and fills
 * it from one source element, and cmdOK_Click writes the choice to one frame, a page or cover
 * part, or the album. The controls themselves hold the choice between the two, the colour being
 * the back colour of its button. bAllBorders must be set before loading, since it selects the
 * layout there and the scope on OK. The visibility of the shape boxes, settled while loading,
 * decides whether OK passes on their values.
 */
#include "dialogs/frm_border.h"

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
#include "platform/ui/label.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

// The PICTURE element behind frame `index` of the view shown.
pugi::xml_node PictureOf(View view, int index) { return framelookup::FrameElementOf(view, index, xmlel::PICTURE, iMaxPic); }

} // namespace

// The view alone decides here, not bAllBorders: opened for all borders while a page is shown, the
// dialog still starts from the frame pressed last. Null also when no main window is linked, and
// Form_Load then keeps the default values.
pugi::xml_node frmBorder::SourceElement() {
    const Canvases* window = WindowCanvases();
    if (!window) return {};
    const View view = window->ShownView();
    if (view == View::Overview) return domAlbum.documentElement();
    return PictureOf(view, window->PressedPictureFrame());
}

// Form_Load shortens and widens this layout by fixed amounts, so positions here and there must
// change together. The margins are 120 twips: the width is 120 + 3375 + 120 = 3615, and the
// buttons at 3000 with a height of 375 give a client height of 3495.
void frmBorder::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(3615, 3495);
    Create(frmBrdr, QStringLiteral("frmBrdr"));
    frmBrdr->Move(120, 120, 3375, 1575);
    Create(cmbWidth, QStringLiteral("cmbWidth"), frmBrdr);
    cmbWidth->SetStyle(platform::vbComboDropdownList);
    cmbWidth->Move(120, 360, 2655, 315);
    Create(cmdColor, QStringLiteral("cmdColor"), frmBrdr);
    cmdColor->Move(2880, 360, 375, 315);
    // White remains the colour when the source element has no BORDERCOLOR.
    cmdColor->SetBackColor(0xFFFFFF);
    cmdColor->Click = [this] { cmdColor_Click(); };
    Create(chkRoundRect, QStringLiteral("chkRoundRect"), frmBrdr);
    chkRoundRect->Move(120, 840, 3135, 255);
    chkRoundRect->Click = [this] { chkRoundRect_Click(); };
    Create(chkShadow, QStringLiteral("chkShadow"), frmBrdr);
    chkShadow->Move(120, 1200, 3135, 255);
    chkShadow->Click = [this] { chkShadow_Click(); };
    Create(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1680, 3375, 1215);
    Create(chkAllPage, QStringLiteral("chkAllPage"), Frame1);
    chkAllPage->Move(120, 240, 3135, 495);
    chkAllPage->Click = [this] { chkAllPage_Click(); };
    Create(chkAll, QStringLiteral("chkAll"), Frame1);
    chkAll->Move(120, 720, 3135, 375);
    chkAll->Click = [this] { chkAll_Click(); };
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 3000, 1575, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1920, 3000, 1575, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmBorder::Form_Load() {
    platform::Guard g(QStringLiteral("frmBorder:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    const Canvases* window = WindowCanvases();
    const View view = window ? window->ShownView() : View::None;
    // Shorter by `by` twips below `from`: the buttons move up with the window's lower edge.
    const auto shrink = [&](double by) {
        // OK moves first, because Cancel then copies its top to stay on the same row. The calls
        // add up: a cover part (495) with a frame that has no shape boxes (720) brings the buttons
        // from 3000 to 1785 and the client height from 3495 to 2280.
        cmdOK->SetTop(cmdOK->Top() - by);
        cmdCancel->SetTop(cmdOK->Top());
        SetClientSizeTwips(ClientWidthTwips(), ClientHeightTwips() - by);
    };
    // For all borders the scope is already settled, so the whole scope frame goes. The shape boxes
    // stay whatever frame was pressed, as the choice is not about that one frame.
    if (bAllBorders) {
        g.Step([&] { SetCaption(sBorder_Me_Caption2); });
        g.Step([&] {
            Frame1->SetVisible(false);
            shrink(1200);
        });
    } else {
        g.Step([&] { SetCaption(sBorder_Me_Caption1); });
        if (view == View::CoverPart)
            g.Step([&] {
                chkAll->SetVisible(false);
                // With chkAll 375 high this is 495, which cuts Frame1 from 1215 to 720, the height
                // at which chkAll began. The album scope cannot be ticked from a cover part.
                const double by = chkAll->Height() + 120;
                Frame1->SetHeight(Frame1->Height() - by);
                shrink(by);
            });
        // An elliptic or turned frame takes neither rounded corners nor a shadow.
        if (g.Value(false, [&] {
                const pugi::xml_node e = window ? PictureOf(view, window->PressedPictureFrame()) : pugi::xml_node();
                return e && borders::KeepsCorners(e);
            }))
            g.Step([&] {
                // Hiding does more than tidy the window: cmdOK_Click reads chkRoundRect's
                // visibility to tell whether both boxes were offered, so the two must be hidden
                // together. The 720 twips are their two rows of 360 each.
                chkRoundRect->SetVisible(false);
                chkShadow->SetVisible(false);
                frmBrdr->SetHeight(frmBrdr->Height() - 720);
                Frame1->SetTop(Frame1->Top() - 720);
                shrink(720);
            });
    }
    g.Step([&] { frmBrdr->SetCaption(sBorder_frmBrdr_Caption); });
    g.Step([&] { chkRoundRect->SetCaption(sBorder_chkRoundRect_Caption); });
    g.Step([&] { chkShadow->SetCaption(sBorder_chkShadow_Caption); });
    g.Step([&] { chkAll->SetCaption(sBorder_chkAll_Caption); });
    g.Step([&] { chkAllPage->SetCaption(sBorder_chkAllPage_Caption); });
    // On our fonts chkAll's caption is wider than its box: the window, its frames and boxes widen by
    // what it lacks (beside the check mark's room), the colour and Cancel buttons keep to the right.
    g.Step([&] {
        // Must come after chkAll has its caption, which is measured here. A text of 3000 twips
        // gives 3000 + 330 - 3135 = 195 to add; a result of zero or less leaves the layout alone.
        // The list widens and the colour button moves by the same amount, so the gap between them
        // stays.
        const double lacking = TextWidth(platform::StripMnemonic(chkAll->Caption())) + 330 - chkAll->Width();
        if (lacking <= 0) return;
        SetClientSizeTwips(ClientWidthTwips() + lacking, ClientHeightTwips());
        for (platform::Control* c : std::initializer_list<platform::Control*>{frmBrdr, Frame1, cmbWidth, chkRoundRect, chkShadow, chkAllPage, chkAll})
            c->SetWidth(c->Width() + lacking);
        cmdColor->SetLeft(cmdColor->Left() + lacking);
        cmdCancel->SetLeft(cmdCancel->Left() + lacking);
    });
    g.Step([&] { cmdOK->SetCaption(sBorder_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sBorder_cmdCancel_Caption); });
    g.Step([&] { cmbWidth->SetToolTipText(sBorder_cmbWidth_ToolTipText); });
    g.Step([&] { cmdColor->SetToolTipText(sBorder_cmdColor_ToolTipText); });
    // The list needs its entries before the source's width can be shown in it below.
    g.Step([&] { borderwidths::Fill(*cmbWidth); });
    // The album root's values go to the error handler when they fail; a frame's are read quietly.
    const pugi::xml_node source = g.Value(pugi::xml_node(), [] { return SourceElement(); });
    // Without a source the captions and the width list are in place, the colour stays white and
    // the boxes stay unticked.
    if (!source) return;
    const auto read = [&](const std::function<void()>& step) {
        if (view == View::Overview) g.Step(step);
        else platform::Ignore(step);
    };
    read([&] { borderwidths::Show(*cmbWidth, borders::EntryOf(platform::Attr(source, "BORDERWIDTH"), sNone, sThickness)); });
    read([&] {
        const QString colour = platform::Attr(source, "BORDERCOLOR");
        if (!colour.isEmpty()) cmdColor->SetBackColor(RGB2VB(colour));
    });
    read([&] {
        if (platform::Attr(source, "ROUNDRECT") == QLatin1String("1")) chkRoundRect->SetValue(platform::vbChecked);
    });
    read([&] {
        if (platform::Attr(source, "SHADOW") == QLatin1String("1")) chkShadow->SetValue(platform::vbChecked);
    });
}

// Runs after the box has taken its new value, so finding both ticked means this one was ticked
// last and the other gives way. Clearing the other cannot set off a loop: even if that raises its
// Click, the handler then finds one box ticked and does nothing. Both may be off.
void frmBorder::chkRoundRect_Click() {
    if (chkRoundRect->Value() == platform::vbChecked && chkShadow->Value() == platform::vbChecked) chkShadow->SetValue(platform::vbUnchecked);
}

void frmBorder::chkShadow_Click() {
    if (chkRoundRect->Value() == platform::vbChecked && chkShadow->Value() == platform::vbChecked) chkRoundRect->SetValue(platform::vbUnchecked);
}

// Same scheme as the shape boxes. With neither scope ticked, cmdOK_Click writes just the frame
// pressed last.
void frmBorder::chkAll_Click() {
    if (chkAll->Value() == platform::vbChecked && chkAllPage->Value() == platform::vbChecked) chkAllPage->SetValue(platform::vbUnchecked);
}

void frmBorder::chkAllPage_Click() {
    if (chkAll->Value() == platform::vbChecked && chkAllPage->Value() == platform::vbChecked) chkAll->SetValue(platform::vbUnchecked);
}

// The button's back colour is the only place the choice is kept, and nothing reaches the album
// before OK. No colour chosen, or the same one again, leaves it as it is.
void frmBorder::cmdColor_Click() {
    platform::Guard g(QStringLiteral("frmBorder:cmdColor_Click"));
    const int32_t shown = g.Value(0, [&] { return cmdColor->BackColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    if (chosen && *chosen != shown) g.Step([&] { cmdColor->SetBackColor(*chosen); });
}

void frmBorder::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmBorder:cmdOK_Click"));
    const Canvases* window = WindowCanvases();
    Busy();
    // Every write below belongs to the step taken here.
    const elementedits::ActionStep step(g);
    // Whether the shape boxes are offered is read before the window hides.
    const bool shapes = chkRoundRect->Visible();
    g.Step([&] { Hide(); });
    const int32_t colour = g.Value(0, [&] { return cmdColor->BackColor(); });
    const QString width = borderwidths::Chosen(*cmbWidth);
    // -1 stands for boxes that were not offered and differs from the unticked and ticked values,
    // so a frame without these choices is not passed off as one where the user cleared them.
    const int16_t roundRect = shapes ? int16_t(chkRoundRect->Value()) : int16_t(-1);
    const int16_t shadow = shapes ? int16_t(chkShadow->Value()) : int16_t(-1);
    const View view = window ? window->ShownView() : View::None;
    // Every frame of the page or cover part shown, by its slot, none brought to the front.
    const auto eachOfPart = [&](bool cover) {
        // Dereferences `window`, so it may be called only after the null test below. If the lookup
        // fails the part is empty and the loop does not run.
        const framelookup::ShownPart part = g.Value(framelookup::ShownPart{}, [&] { return framelookup::ShownPartOf(*window, cover, iMaxPic); });
        int i = 0;
        // Slots count PICTURE elements alone, other siblings being skipped, and stop at iMaxPic.
        // With a firstIndex of 20 the third PICTURE is written as frame 22.
        for (pugi::xml_node p = part.element.child(xmlel::PICTURE); p && i < iMaxPic; p = p.next_sibling(xmlel::PICTURE), ++i)
            g.Step([&] { SetBorder(colour, width, int16_t(part.firstIndex + i), roundRect, shadow, false); });
    };
    // The album's writer writes the frames of the page shown as the one-frame writer would, and the
    // page's frames follow it: no pass over them here.
    if (!window) {
        g.Step([] { platform::Raise(platform::errObjectNotSet); });
    } else if (bAllBorders || chkAll->Value() == platform::vbChecked) {
        g.Step([&] { SetAllBorders(colour, width, roundRect, shadow); });
    } else if (chkAllPage->Value() == platform::vbChecked) {
        eachOfPart(view == View::CoverPart);
    } else {
        g.Step([&] { SetBorder(colour, width, window->PressedPictureFrame(), roundRect, shadow, true); });
    }
    // The colour is stored as a decimal number, white as 16777215, and the width as the text shown
    // in the list. Cancel leaves both settings untouched.
    g.Step([&] { platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("BorderColor"), QString::number(colour)); });
    g.Step([&] { platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("BorderWidth"), cmbWidth->Text()); });
    // Undoes Busy while the controls still exist, so it comes before Unload. Any early return
    // added between the two calls would have to do the same.
    NotBusy();
    g.Step([&] { Unload(); });
}

// Nothing needs taking back, since the dialog's handlers change only its own controls until OK.
void frmBorder::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmBorder:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

void frmBorder::Busy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmBorder:Busy"), inputs, true);
}

void frmBorder::NotBusy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmBorder:NotBusy"), inputs, false);
}

// The shape and scope boxes are not in this list, so Busy does not reach them.
std::array<platform::Control*, 4> frmBorder::Inputs() const { return {cmbWidth, cmdColor, cmdOK, cmdCancel}; }
