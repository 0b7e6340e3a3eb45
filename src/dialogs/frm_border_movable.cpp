/*
 * Edits the border of movable text blocks: width, colour and rounded corners, for the current
 * page's block or for every block of the album. Form_Load reads the current page's block into the
 * controls. cmdOK_Click first checks that there is a block to write, then takes one undo step and
 * sends each block through elementedits::Edit to WriteBlock. The document is not touched before
 * that.
 */
#include "dialogs/frm_border_movable.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "ui/edition_icon.h"
#include "dialogs/border_width_list.h"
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

constexpr const char* kBlock = "MOVABLE_TEXT";

// Sets all three attributes each time, so nothing of an earlier border is left over. Choosing no
// border writes an empty BORDERCOLOR and a BORDERWIDTH of "0.0", dropping the colour shown on the
// button; when the dialog next opens on that block, the empty colour leaves the button white.
// ROUNDRECT follows its box even without a border.
void WriteBlock(platform::Guard& g, pugi::xml_node block, int32_t colour, const QString& width, bool rounded) {
    const bool none = width == sNone;
    g.Step([&] { platform::SetAttr(block, "BORDERCOLOR", none ? QString() : VB2RGB(colour)); });
    g.Step([&] { platform::SetAttr(block, "BORDERWIDTH", none ? QStringLiteral("0.0") : borders::WidthOf(width)); });
    g.Step([&] { platform::SetAttr(block, "ROUNDRECT", rounded ? QStringLiteral("1") : QStringLiteral("0")); });
}

// Looks at the direct children of the album's root and stops at the first that holds a block, so
// it answers whether the album-wide loop in cmdOK_Click would find anything.
bool AlbumHasBlock() {
    for (pugi::xml_node page = domAlbum.documentElement().first_child(); page; page = page.next_sibling())
        if (page.child(kBlock)) return true;
    return false;
}

} // namespace

// iCurPage counts from 1, the index from 0: page 3 is looked up as 2. Gives the page's first block
// only, while the album-wide choice writes every block of a page. Null when the page has none.
pugi::xml_node frmBorderMovable::CurrentBlock() { return ChildAt(domAlbum.documentElement(), iCurPage - 1).child(kBlock); }

// A fixed layout that Form_Load does not resize: the buttons at 1920 with a height of 375 and a
// margin of 120 make the 2415 of client height. The two check boxes have no Click handler, as they
// do not exclude each other; OK simply reads them.
void frmBorderMovable::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(3615, 2415);
    Create(frmBrdr, QStringLiteral("frmBrdr"));
    frmBrdr->Move(120, 120, 3375, 1695);
    Create(cmbWidth, QStringLiteral("cmbWidth"), frmBrdr);
    cmbWidth->SetStyle(platform::vbComboDropdownList);
    cmbWidth->Move(120, 360, 2655, 315);
    Create(cmdColor, QStringLiteral("cmdColor"), frmBrdr);
    cmdColor->Move(2880, 360, 375, 315);
    cmdColor->SetBackColor(0xFFFFFF);
    cmdColor->Click = [this] { cmdColor_Click(); };
    Create(chkRoundRect, QStringLiteral("chkRoundRect"), frmBrdr);
    chkRoundRect->Move(120, 840, 3135, 255);
    Create(chkAll, QStringLiteral("chkAll"), frmBrdr);
    chkAll->Move(120, 1200, 3135, 375);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1920, 1575, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1920, 1920, 1575, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmBorderMovable::Form_Load() {
    platform::Guard g(QStringLiteral("frmBorderMovable:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sBorder_Me_Caption1); });
    g.Step([&] { frmBrdr->SetCaption(sBorder_frmBrdr_Caption); });
    g.Step([&] { cmbWidth->SetToolTipText(sBorder_cmbWidth_ToolTipText); });
    g.Step([&] { cmdColor->SetToolTipText(sBorder_cmdColor_ToolTipText); });
    g.Step([&] { chkRoundRect->SetCaption(sBorder_chkRoundRect_Caption); });
    g.Step([&] { chkAll->SetCaption(sColor_chkAll_Caption); });
    g.Step([&] { cmdOK->SetCaption(sBorder_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sBorder_cmdCancel_Caption); });
    g.Step([&] { borderwidths::Fill(*cmbWidth); });
    const pugi::xml_node block = g.Value(pugi::xml_node(), [] { return CurrentBlock(); });
    // The dialog stays usable with its default values, because chkAll can still apply them to
    // blocks on other pages.
    if (!block) return;
    g.Step([&] { borderwidths::Show(*cmbWidth, borders::EntryOf(platform::Attr(block, "BORDERWIDTH"), sNone, sThickness)); });
    g.Step([&] {
        const QString colour = platform::Attr(block, "BORDERCOLOR");
        if (!colour.isEmpty()) cmdColor->SetBackColor(RGB2VB(colour));
    });
    g.Step([&] {
        if (platform::Attr(block, "ROUNDRECT") == QLatin1String("1")) chkRoundRect->SetValue(platform::vbChecked);
    });
}

// Only the button changes colour here; cmdOK_Click reads it back from there.
void frmBorderMovable::cmdColor_Click() {
    platform::Guard g(QStringLiteral("frmBorderMovable:cmdColor_Click"));
    const int32_t shown = g.Value(0, [&] { return cmdColor->BackColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    if (chosen && *chosen != shown) g.Step([&] { cmdColor->SetBackColor(*chosen); });
}

void frmBorderMovable::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmBorderMovable:cmdOK_Click"));
    const bool all = g.Value(false, [&] { return chkAll->Value() == platform::vbChecked; });
    // Nothing to write: no undo step, no changed mark, nothing built again.
    if (!g.Value(false, [&] { return all ? AlbumHasBlock() : bool(CurrentBlock()); })) {
        g.Step([&] { Unload(); });
        return;
    }
    const int32_t colour = g.Value(0, [&] { return cmdColor->BackColor(); });
    const QString width = borderwidths::Chosen(*cmbWidth);
    const bool rounded = chkRoundRect->Value() == platform::vbChecked;
    Busy();
    // Every block written below belongs to the step taken here; each page follows its blocks (the
    // page shown built for editing with its marks and guides, the others with their bitmaps).
    const elementedits::ActionStep step(g);
    g.Step([&] { Hide(); });
    const auto write = [&](pugi::xml_node block) {
        // The inner `g` and `block` are the ones Edit passes in and hide the outer two; WriteBlock
        // must work with these.
        elementedits::Edit(g, block, [&](platform::Guard& g, pugi::xml_node block) { WriteBlock(g, block, colour, width, rounded); });
    };
    if (all) {
        // WriteBlock sets attributes and neither adds nor removes elements, which this walk along
        // the siblings relies on.
        for (pugi::xml_node page = domAlbum.documentElement().first_child(); page; page = page.next_sibling())
            for (pugi::xml_node block = page.child(kBlock); block; block = block.next_sibling(kBlock)) write(block);
    } else {
        // Looked up afresh; the test at the top has already found it not to be null.
        write(CurrentBlock());
    }
    // Pairs with Busy and runs before Unload, while the controls are still there. The early return
    // above comes before Busy and so needs no such call.
    NotBusy();
    g.Step([&] { Unload(); });
}

void frmBorderMovable::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmBorderMovable:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

void frmBorderMovable::Busy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmBorderMovable:Busy"), inputs, true);
}

void frmBorderMovable::NotBusy() {
    const auto inputs = Inputs();
    dialogbusy::Set(QStringLiteral("frmBorderMovable:NotBusy"), inputs, false);
}

// Covers every control the user can operate here, both check boxes included.
std::array<platform::Control*, 6> frmBorderMovable::Inputs() const { return {cmbWidth, cmdColor, chkRoundRect, chkAll, cmdOK, cmdCancel}; }
