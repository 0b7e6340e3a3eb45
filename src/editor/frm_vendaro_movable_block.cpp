// The desk calendar's text block: dragging it over its page with the left button, its pop-up with the
// right one, and its fill colour. The page builder places the block (canvas/calendar_cells.cpp); this
// file only moves it and writes its position back, by movableblock's rules (interaction/movable_block.*).
#include "editor/interaction/movable_block.h"

#include "app/colour.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "dialogs/frm_border_movable.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/object_drag.h"
#include "editor/pages/calendar_cells.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

#include <cmath>
#include <limits>

using namespace modGlobal;

namespace {

// The block of the page shown: the first MOVABLE_TEXT of the PAGE numbered iCurPage.
pugi::xml_node CurrentBlock() {
    const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), iCurPage);
    return page ? page.child(xmlel::MOVABLE_TEXT) : pugi::xml_node();
}

// The block as its drag sees it: it shares the frames' drag flag, follows the pointer one axis at a
// time strictly inside its page (no guide lines, nothing to clamp afterwards), and stores the corner of
// its inner area, only after its own press.
objectdrag::Kind BlockKind(frmVendaro& w) {
    objectdrag::Kind k;
    k.moved = w.frmMovable;
    k.guideLines = false;
    // The page's size in twips whatever units its container counts in (pixels in the page area and
    // in the zoom viewport).
    k.step = [&w](platform::Control& block, const objectdrag::Pointer& p) {
        const platform::PictureBox& page = w.frmPage(iCurPage);
        if (const auto left = movableblock::Step(float(block.Left()), float(block.Width()), p.x - p.grabX,
                                                 float(page.WidthTwips())))
            block.SetLeft(*left);
        if (const auto top = movableblock::Step(float(block.Top()), float(block.Height()), p.y - p.grabY,
                                                float(page.HeightTwips())))
            block.SetTop(*top);
    };
    // A right click's release, which the pop-up does not always take, must not mark the album changed.
    k.onlyAfterItsPress = true;
    // A click writes the block's place where the document says otherwise than the screen.
    k.stillWritesNothing = false;
    k.element = CurrentBlock;
    k.writes = [&w](platform::Guard&, const platform::Control& block, const QRectF&) -> releasedplace::Writes {
        // A bordered block is placed by its inner area, which sits inset by the border in the outer frame.
        const bool bordered = w.shpMovable->Visible();
        const float innerX = bordered ? float(w.shpMovable->Left()) : 0.0f;
        const float innerY = bordered ? float(w.shpMovable->Top()) : 0.0f;
        const auto left = movableblock::StoredPosition(float(block.Left()), innerX, fResz, fZoom);
        const auto top = movableblock::StoredPosition(float(block.Top()), innerY, fResz, fZoom);
        if (!left || !top) return {};
        return {{"LEFT", *left}, {"TOP", *top}};
    };
    return k;
}

} // namespace

void frmVendaro::WireMovableBlock() {
    // The tip is the window's own text, so it follows the program's language.
    frmMovable->SetToolTipText(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("frmMovable.ToolTipText")));
    frmMovable->SetMousePointer(platform::vbSizeAll);
    shpMovable->SetMousePointer(platform::vbSizeAll);
    frmMovable->MouseDown = [this](int b, int s, double x, double y) { frmMovable_MouseDown(b, s, x, y); };
    frmMovable->MouseMove = [this](int b, int s, double x, double y) { frmMovable_MouseMove(b, s, x, y); };
    frmMovable->MouseUp = [this](int b, int s, double x, double y) { frmMovable_MouseUp(b, s, x, y); };
    shpMovable->MouseDown = [this](int b, int s, double x, double y) { shpMovable_MouseDown(b, s, x, y); };
    shpMovable->MouseMove = [this](int b, int s, double x, double y) { shpMovable_MouseMove(b, s, x, y); };
    shpMovable->MouseUp = [this](int b, int s, double x, double y) { shpMovable_MouseUp(b, s, x, y); };
    WireMenu(QStringLiteral("mnuChangeFillColor"), [this] { mnuChangeFillColor_Click(); });
    WireMenu(QStringLiteral("mnuChangeBorderMovable"), [this] { mnuChangeBorderMovable_Click(); });
}

void frmVendaro::mnuChangeBorderMovable_Click() {
    platform::Ignore([&] { frmBorderMovable::Instance().Show(platform::vbModal, this); });
}

void frmVendaro::frmMovable_MouseDown(int Button, int Shift, double X, double Y) {
    platform::Guard g(QStringLiteral("frmVendaro:frmMovable_MouseDown"));
    // A page without a block has nothing to move, snapshot or mark as changed.
    if (!CurrentBlock()) return;
    if (objectdrag::Press(*this, g, BlockKind(*this), Button, Shift, float(X), float(Y))) return;
    if (Button == platform::vbRightButton) {
        Menu(QStringLiteral("mnuChangeFillColor"))->SetVisible(true);
        Menu(QStringLiteral("mnuChangeBorderMovable"))->SetVisible(true);
        platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupfText")));
    }
}

void frmVendaro::frmMovable_MouseMove(int Button, int Shift, double X, double Y) {
    platform::Guard g(QStringLiteral("frmVendaro:frmMovable_MouseMove"));
    objectdrag::Move(*this, g, BlockKind(*this), Button, Shift, float(X), float(Y));
}

// A click that leaves the block where it was changes nothing.
void frmVendaro::frmMovable_MouseUp(int Button, int Shift, double X, double Y) {
    platform::Guard g(QStringLiteral("frmVendaro:frmMovable_MouseUp"));
    objectdrag::Release(*this, g, BlockKind(*this), Button, Shift, float(X), float(Y));
}

void frmVendaro::shpMovable_MouseDown(int Button, int Shift, double X, double Y) { frmMovable_MouseDown(Button, Shift, X, Y); }
void frmVendaro::shpMovable_MouseMove(int Button, int Shift, double X, double Y) { frmMovable_MouseMove(Button, Shift, X, Y); }
void frmVendaro::shpMovable_MouseUp(int Button, int Shift, double X, double Y) { frmMovable_MouseUp(Button, Shift, X, Y); }

void frmVendaro::mnuChangeFillColor_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeFillColor_Click"));
    // The block is only shown, and the page only rebuilt for editing, in the page view.
    if (!g.Value(false, [&] { return ShownView() == View::Page; })) return;
    pugi::xml_node e = CurrentBlock();
    if (!e) return;
    const int32_t inner = g.Value(0, [&] { return shpMovable->Visible() ? shpMovable->BackColor() : frmMovable->BackColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), inner); });
    if (!chosen) return;
    const int32_t colour = *chosen;
    // The colour the block has already changes nothing.
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    if (!elementedits::SetFillColour(g, e, colour)) return;
    g.Step([&] { Busy(); });
    g.Step([&] { UnloadPage(int16_t(iCurPage)); });
    g.Step([&] { modVendaroExtra::CreatePage(modVendaroExtra::ChildWithNr(domAlbum.documentElement(), iCurPage), false); });
    // The guides and binding marks were laid over the page before it was unloaded.
    g.Step([&] { DrawHolesAndLines(iCurPage); });
    g.Step([&] { NotBusy(); });
}

// The fixed texts: a press records the text for the text colour dialog; on the desk calendar, where
// they stand inside the block, a left drag on one moves the whole block as its own background does.
void frmVendaro::WireFixedText(platform::Label& label, int index) {
    const auto i = int16_t(index);
    label.MouseDown = [this, i](int b, int s, double x, double y) { ftxtPage_MouseDown(i, b, s, float(x), float(y)); };
    label.MouseMove = [this, i](int b, int s, double x, double y) { ftxtPage_MouseMove(i, b, s, float(x), float(y)); };
    label.MouseUp = [this, i](int b, int s, double x, double y) { ftxtPage_MouseUp(i, b, s, float(x), float(y)); };
}

void frmVendaro::ftxtPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(QStringLiteral("frmVendaro:ftxtPage_MouseDown"));
    calendar::iSelFixedTxt = Index;
    g.Step([&] { picSlidePage->SetFocus(); });
    const bool desk = CalendarKindOf(sPageType).deskBlock;
    if (Button == platform::vbLeftButton) {
        if (desk) g.Step([&] { frmMovable_MouseDown(Button, Shift, X, Y); });
    } else if (Button == platform::vbRightButton) {
        // The block's own items only where there is a block.
        g.Step([&] { Menu(QStringLiteral("mnuChangeFillColor"))->SetVisible(desk); });
        g.Step([&] { Menu(QStringLiteral("mnuChangeBorderMovable"))->SetVisible(desk); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupfText"))); });
    }
}

void frmVendaro::ftxtPage_MouseMove(int16_t, int Button, int Shift, float X, float Y) {
    // The label moves with the block, so its coordinates measure the step since the block last moved.
    platform::Guard g(QStringLiteral("frmVendaro:ftxtPage_MouseMove"));
    g.Step([&] { frmMovable_MouseMove(Button, Shift, X, Y); });
}

void frmVendaro::ftxtPage_MouseUp(int16_t, int Button, int Shift, float X, float Y) {
    platform::Guard g(QStringLiteral("frmVendaro:ftxtPage_MouseUp"));
    g.Step([&] { frmMovable_MouseUp(Button, Shift, X, Y); });
}
