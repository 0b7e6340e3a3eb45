/*
 * Builds the selection frame's controls and keeps its coordinate boxes readable when the frame is
 * small. Layout computes the cells once, and Create puts the controls there and records each
 * rectangle. Later placing starts from recorded rectangles rather than current positions, so
 * repeated moves between frame and canvas add up no error. The boxes move as one group, shifted by
 * a single offset.
 */
#include "editor/interaction/selection_panel.h"

#include "editor/frm_vendaro.h"
#include "editor/interaction/selection_frame.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QLineF>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace selectionpanel {

std::array<Place, CellCount> Layout(double handle, double icon, double boxWidth, double boxHeight, double gap) {
    const double row = std::max(icon, boxHeight);
    // The columns stand two gaps apart. With handle 135, icon 240, gap 30 and box width 900, left
    // is 165 and right is 165 + 240 + 30 + 900 + 60 = 1395.
    const double left = handle + gap, right = left + icon + gap + boxWidth + 2 * gap;
    std::array<Place, CellCount> places;
    for (int c = 0; c < CellCount; ++c) {
        const bool first = c <= Ratio;
        // Relies on the order of Cell: Width to Ratio are rows 0 to 2 on the left, Left to Bottom
        // rows 0 to 3 on the right.
        const int r = first ? c : c - Left;
        const double x = first ? left : right, y = handle + gap + r * (row + gap);
        // Icon and box are each centred in the row, so the lower one does not sit at its top.
        places[c] = {QRectF(x, y + (row - icon) / 2, icon, icon), QRectF(x + icon + gap, y + (row - boxHeight) / 2, boxWidth, boxHeight)};
    }
    return places;
}

bool FitsInside(const QSizeF& size, const QRectF& bounds) {
    // The left margin is asked for again on the right: cells from 165 to 2000 need a width of
    // 2165.
    return bounds.right() + bounds.left() <= size.width() && bounds.bottom() + bounds.top() <= size.height();
}

QPointF OutsideOrigin(const QRectF& frame, const QSizeF& panel, const QSizeF& canvas, double gap) {
    double y = frame.bottom() + gap;
    // On a canvas 9000 high, a panel of 1400 under a frame from 7000 to 8000 with gap 30 would end
    // at 9430, so it goes to 7000 - 30 - 1400 = 5570.
    if (y + panel.height() > canvas.height()) y = frame.top() - gap - panel.height();
    // The limit to 0 comes last, so a panel larger than the canvas still shows its top-left
    // corner. With no room above or below, the panel overlaps the frame.
    y = std::max(0.0, std::min(y, canvas.height() - panel.height()));
    const double x = std::max(0.0, std::min(frame.left(), canvas.width() - panel.width()));
    return {x, y};
}

} // namespace selectionpanel

namespace {

constexpr int kIconPixels = 16;
constexpr int kHandleTwips = 135;
constexpr int kGreen = 0x00FF00;

// The icons, drawn on a 16-pixel square: a double arrow for a size, a box with its diagonal for the
// ratio, an edge with an arrow towards it for a distance.
using Lines = std::vector<QLineF>;
const Lines kSize = {{1, 4, 1, 11}, {14, 4, 14, 11}, {2, 8, 13, 8}, {2, 8, 5, 5}, {2, 8, 5, 11}, {13, 8, 10, 5}, {13, 8, 10, 11}};
const Lines kRatio = {{3, 4, 12, 4}, {12, 4, 12, 11}, {12, 11, 3, 11}, {3, 11, 3, 4}, {3, 11, 12, 4}};
const Lines kEdge = {{2, 2, 2, 13}, {13, 8, 3, 8}, {3, 8, 6, 5}, {3, 8, 6, 11}};

Lines Transformed(const Lines& lines, QPointF (*map)(QPointF)) {
    Lines out;
    for (const QLineF& l : lines) out.emplace_back(map(l.p1()), map(l.p2()));
    return out;
}
QPointF Same(QPointF p) { return p; }
QPointF Across(QPointF p) { return {p.y(), p.x()}; }
// Coordinates run from 0 to 15, so 15 less x flips the drawing within its square: an edge at x 2
// lands at 13.
QPointF Mirrored(QPointF p) { return {15 - p.x(), p.y()}; }
// Turns the left edge into the bottom one: (2, 2) goes to (2, 13) and (2, 13) to (13, 13).
QPointF Below(QPointF p) { return {p.y(), 15 - p.x()}; }

// A box that has the focus keeps it, and its caret, when it changes its container.
void MoveKeepingFocus(platform::Control& c, platform::Container* to, const QRectF& r) {
    auto* box = dynamic_cast<platform::TextBox*>(&c);
    const QWidget* editor = box ? box->Editor() : nullptr;
    // Focus and caret must be read before SetContainer, which may take both away.
    const bool focused = editor && editor->hasFocus();
    const int caret = focused ? box->SelStart() : 0;
    c.SetContainer(to);
    c.Move(r.x(), r.y(), r.width(), r.height());
    // A hidden editor is not given the focus back.
    if (focused && !editor->hasFocus() && editor->isVisible()) {
        box->SetFocus();
        box->SetSelStart(caret);
    }
}

void DrawIcon(platform::PictureBox& box, const Lines& lines) {
    box.SetBorderStyle(0);
    box.SetScaleMode(platform::vbPixels);
    box.SetAutoRedraw(true);
    box.SetBackColor(0xFFFFFF);
    for (const QLineF& l : lines) box.Line(l.x1(), l.y1(), l.x2(), l.y2(), 0x404040);
}

} // namespace

void SelectionFrame::Create(platform::Form& form, platform::Container* parent, const Wiring& wiring) {
    using namespace platform;
    using selectionpanel::Cell;
    // The frame comes first because the panel's controls and the handles are created inside it.
    form.Create(picDyn, QStringLiteral("picDyn"), parent);
    picDyn->SetBorderStyle(0); // its inner size is the held object's
    picDyn->Resize = wiring.resize;
    picDyn->SetMousePointer(vbSizeAll);
    form.Create(txtDyn, QStringLiteral("txtDyn"), picDyn);
    form.Create(lblDyn, QStringLiteral("lblDyn"), picDyn);
    // Element 0 exists already from Create; these are the other five.
    for (int i = 1; i <= 5; ++i) {
        form.CreateElement(txtDyn, i);
        form.CreateElement(lblDyn, i);
    }
    form.Create(txtRatio, QStringLiteral("txtRatio"), picDyn);
    form.Create(lblRatio, QStringLiteral("lblRatio"), picDyn);
    txtRatio->SetLocked(true);

    // Boxes wide enough for a negative value of four digits, as high as their editor wants.
    const QWidget* editor = txtDyn(0).Editor();
    const QFontMetrics metrics(editor ? editor->font() : DefaultUIFont());
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const int widthPx = metrics.horizontalAdvance(QStringLiteral("-0000.0")) + 16;
    const int heightPx = std::max(editor ? editor->sizeHint().height() : 0, metrics.height() + 8);
    const auto places = selectionpanel::Layout(kHandleTwips, kIconPixels * tx, widthPx * tx, heightPx * ty, 2 * tx);
    // Pairs each cell with its control index. The two differ after Height, because Ratio takes
    // cell 2 but has controls of its own: Left is cell 3 and box 2. The icons below follow the
    // control index.
    const std::pair<Cell, int> cells[] = {{Cell::Width, 0}, {Cell::Height, 1}, {Cell::Left, 2},
                                          {Cell::Right, 3}, {Cell::Top, 4},    {Cell::Bottom, 5}};
    const Lines icons[] = {kSize, Transformed(kSize, Across), Transformed(kEdge, Same),
                           Transformed(kEdge, Mirrored), Transformed(kEdge, Across), Transformed(kEdge, Below)};
    // Emptied first, so that a further Create does not keep entries for earlier controls.
    readOutPlaces.clear();
    const auto place = [this](Control& c, const QRectF& r) {
        c.Move(r.x(), r.y(), r.width(), r.height());
        readOutPlaces.emplace_back(&c, r);
    };
    for (const auto& [cell, i] : cells) {
        place(txtDyn(i), places[cell].box);
        place(lblDyn(i), places[cell].icon);
        DrawIcon(lblDyn(i), icons[i]);
    }
    place(*txtRatio, places[Cell::Ratio].box);
    place(*lblRatio, places[Cell::Ratio].icon);
    DrawIcon(*lblRatio, kRatio);
    for (TextBox* box : {&txtDyn(0), &txtDyn(1), txtRatio, &txtDyn(2), &txtDyn(3), &txtDyn(4), &txtDyn(5)}) {
        box->SetAlignment(vbRightJustify);
        box->SetVisible(false);
    }
    for (PictureBox* icon : {&lblDyn(0), &lblDyn(1), lblRatio, &lblDyn(2), &lblDyn(3), &lblDyn(4), &lblDyn(5)})
        icon->SetVisible(false);

    // The grab handles: green squares in a dark frame, each with the pointer of its direction.
    form.Create(picDragButton, QStringLiteral("picDragButton"), picDyn);
    for (int i = 1; i <= 7; ++i) form.CreateElement(picDragButton, i);
    // Handles i and i + 4 share a pointer, as opposite corners or sides do; a change of handle
    // order must change this list too.
    static constexpr int kPointers[] = {vbSizeNWSE, vbSizeNS, vbSizeNESW, vbSizeWE, vbSizeNWSE, vbSizeNS, vbSizeNESW, vbSizeWE};
    for (int i = 0; i <= 7; ++i) {
        PictureBox& handle = picDragButton(i);
        handle.SetBorderStyle(0);
        handle.Move(0, 0, kHandleTwips, kHandleTwips);
        handle.SetScaleMode(vbPixels);
        handle.SetAutoRedraw(true);
        handle.SetBackColor(kGreen);
        // At 15 twips per pixel the handle is 9 pixels wide, so an outline from 0 to 8 follows its
        // edge.
        handle.Line(0, 0, 8, 8, 0x806060, true); // RGB 96, 96, 128 as a colour value
        handle.SetMousePointer(kPointers[i]);
        handle.SetVisible(false);
    }
    // The frame waits hidden for the page view.
    picDyn->SetVisible(false);

    // The guide lines' template, disabled, so that the mouse goes through to what lies beneath.
    PictureBox& model = form.Create(HelpLines, QStringLiteral("HelpLines"));
    model.SetBorderStyle(0);
    model.SetEnabled(false);
    model.SetBackColor(0x0000FF);
    model.Move(0, 0, 3495, 15);
    model.SetVisible(false);
}

void frmVendaro::PlaceCoordinateBoxes() {
    platform::Guard g(QStringLiteral("frmVendaro:PlaceCoordinateBoxes"));
    QRectF bounds;
    // Only shown cells count towards the fit, though hidden ones are moved along below. With none
    // shown the bounds stay null and everything goes into the frame.
    for (const auto& [c, r] : m_readOutPlaces)
        if (c->Visible()) bounds |= r;
    platform::Container* canvas = picDyn->Parent();
    const QRectF frame(picDyn->Left(), picDyn->Top(), picDyn->Width(), picDyn->Height());
    const bool inside = bounds.isNull() || !canvas || selectionpanel::FitsInside(frame.size(), bounds);
    QPointF shift;
    if (!inside) {
        const QSizeF room(canvas->ScaleWidthUnits(), canvas->ScaleHeightUnits());
        // The offset takes the shown cells' corner to the chosen origin: from (165, 165) to (1000,
        // 8030) it is (835, 7865). The canvas is not null here, since a missing one counts as
        // inside.
        shift = selectionpanel::OutsideOrigin(frame, bounds.size(), room, 2 * platform::TwipsPerPixelX()) - bounds.topLeft();
    }
    for (const auto& [c, r] : m_readOutPlaces)
        g.Step([&, c = c, r = r] {
            MoveKeepingFocus(*c, inside ? picDyn : canvas, r.translated(shift));
            if (!inside && c->Visible()) c->ZOrder(0); // above the frame and the other objects
        });
}

void frmVendaro::CoordinateBoxesIntoFrame() {
    platform::Guard g(QStringLiteral("frmVendaro:CoordinateBoxesIntoFrame"));
    // Puts every box back at its recorded place without testing whether the frame has room for it.
    for (const auto& [c, r] : m_readOutPlaces) g.Step([&, c = c, r = r] { MoveKeepingFocus(*c, picDyn, r); });
}
