/*
 * Carries the computed guides and binding marks over to the controls lying on a canvas.
 * ApplyGuides and ApplyMarks follow the same path: hide the layer and stretch it over the canvas
 * (Cover), set up the controls inside it, then cut the layer to a region built from the same
 * geometry and show it (Finish). LoadHoleShapes has to run before ApplyMarks, which addresses hole
 * elements by index. Controls are mostly touched inside steps of the caller's Guard and fetched
 * through Need, so that a missing one ends its own step.
 */
#include "canvas/guides/guide_layers.h"

#include "ui/control_routines.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

#include <QPainterPath>
#include <QPolygon>

namespace guides {

namespace {

using platform::RoundEven;

// The dereference relies on Raise not returning.
template <class T>
T& Need(T* control) {
    if (!control) platform::Raise(platform::errObjectNotSet);
    return *control;
}

// The corner is a full diameter, whereas Qt takes radii: a corner of 30 gives radii of 15. The
// path becomes a polygon of whole pixels because QRegion takes no curves.
QRegion Rounded(const QRect& box, int corner) {
    QPainterPath path;
    path.addRoundedRect(QRectF(box), corner / 2.0, corner / 2.0);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

// Rings are the outer shape minus the inner one, so the canvas shows through their middle.
QRegion PieceRegion(const RegionPiece& p) {
    switch (p.shape) {
    case RegionPiece::Shape::Strip:
    case RegionPiece::Shape::Rect: return QRegion(p.box);
    case RegionPiece::Shape::RoundRing: return Rounded(p.box, p.corner).subtracted(Rounded(p.inner, p.corner));
    case RegionPiece::Shape::EllipseRing:
        return QRegion(p.box, QRegion::Ellipse).subtracted(QRegion(p.inner, QRegion::Ellipse));
    }
    return {};
}

// Right and bottom are exclusive, so their difference to left and top is the size: 7 to 11 covers
// the four columns 7 to 10. An empty or reversed box, as a tiny inset label can give, adds
// nothing.
QRegion BoxRegion(const PixelBox& b) {
    const QRect r(b.left, b.top, b.right - b.left, b.bottom - b.top);
    if (r.isEmpty()) return {};
    return QRegion(r, b.ellipse ? QRegion::Ellipse : QRegion::Rectangle);
}

// Covers the canvas' inner area with a layer, hidden while it moves.
void Cover(platform::Control& layer, platform::PictureBox& canvas, platform::Guard& g) {
    g.Step([&] { layer.SetVisible(false); });
    // The layer goes into the canvas before it is moved, because the bounds that follow are in the
    // canvas's own scale.
    g.Step([&] { layer.SetContainer(&canvas); });
    g.Step([&] {
        modGlobal::MoveControl(layer, RoundEven(canvas.ScaleLeft()), RoundEven(canvas.ScaleTop()),
                               RoundEven(canvas.ScaleWidth()), RoundEven(canvas.ScaleHeight()));
    });
}

// Hands the region to the layer and shows it on top of the canvas' controls.
void Finish(platform::Control& layer, QRegion region, platform::Guard& g) {
    // The region is set while the layer is still hidden; shown first, the uncut layer would cover
    // the whole canvas for a moment.
    g.Step([&] { layer.SetWindowRegion(std::move(region)); });
    g.Step([&] { layer.ZOrder(0); });
    g.Step([&] { layer.SetVisible(true); });
}

void PlaceMark(platform::Control& c, const Mark& m) {
    c.Move(m.left, m.top, m.width, m.height);
    c.SetVisible(true);
}

platform::Label& CaptionLabel(OverlaySet& set, Label which) {
    switch (which) {
    case Label::Front: return Need(set.lblFront);
    case Label::Back: return Need(set.lblBack);
    // The ridge label is also the answer for a value outside the enum.
    case Label::Ridge: break;
    }
    return Need(set.lblRidge);
}

// Where the canvas' outer top-left corner lies in the caption area, pixels: its holders place it
// in the page area, and its captions stand under it wherever that is.
QPoint CanvasOrigin(const platform::PictureBox& canvas, const platform::Container* area) {
    const QWidget* page = canvas.widget();
    const QWidget* client = area ? area->ClientWidget() : nullptr;
    // Without a widget on either side the origin is (0, 0), and the captions are measured from the
    // area's own corner.
    if (!page || !client) return {};
    // The route over global coordinates works however many holders lie between the canvas and the
    // caption area.
    return client->mapFromGlobal(page->mapToGlobal(QPoint()));
}

} // namespace

// The order of the pieces counts: a cut removes only what earlier pieces have added, and a later
// piece can fill it again.
QRegion RegionOf(const std::vector<RegionPiece>& pieces) {
    QRegion region;
    for (const RegionPiece& p : pieces)
        region = p.op == RegionPiece::Op::Add ? region.united(PieceRegion(p)) : region.subtracted(PieceRegion(p));
    return region;
}

// Works from the marks, not from the controls, so a hole element left visible by an earlier page
// adds nothing to the region.
QRegion RegionOf(const BindingMarks& marks, int tx, int ty) {
    QRegion region;
    for (const std::vector<Mark>* list : {&marks.holes, &marks.rivets})
        for (const Mark& m : *list) region = region.united(BoxRegion(RegionBox(m, tx, ty)));
    if (marks.label) region = region.united(BoxRegion(RegionBox(*marks.label, tx, ty)));
    return region;
}

// The layout's two flags act separately: overlayPlaced moves the layer and sets its lines,
// overlayShown adds the outlines and the region and makes it visible. The captions lie outside the
// layer and are handled whatever the flags say.
void ApplyGuides(OverlaySet& set, platform::PictureBox& canvas, const GuideLayout& layout,
                 const std::function<QString(const QString&)>& text, platform::Guard& g) {
    if (!layout.overlayPlaced) {
        g.Step([&] { Need(set.frmLines).SetVisible(false); });
    } else {
        g.Step([&] { Cover(Need(set.frmLines), canvas, g); });
        for (int i = 0; i < kLines; ++i)
            g.Step([&] {
                // Each line has its own step, and lines the layout does not show are still set, so
                // that none keeps its state from an earlier layout.
                platform::Line& line = Need(set.linLine)(i);
                const GuideLine& l = layout.lines[size_t(i)];
                line.SetPoints(l.x1, l.y1, l.x2, l.y2);
                line.SetVisible(l.visible);
            });
    }
    if (layout.overlayShown) {
        // The outlines take one pixel more than their box, so that their far edges lie on the far
        // edges of the region's one-pixel ring.
        const auto outline = [&](platform::Shape* shape, const std::optional<QRect>& box) {
            g.Step([&] {
                platform::Shape& s = Need(shape);
                // No box means the layout lacks this outline, and one left from an earlier layout
                // has to go.
                if (!box) {
                    s.SetVisible(false);
                    return;
                }
                s.SetContainer(set.frmLines);
                s.Move(box->x(), box->y(), box->width() + 1, box->height() + 1);
                s.ZOrder(0);
                s.SetVisible(true);
            });
        };
        // The rounded outline draws its corners as the region's ring cuts them.
        for (const RegionPiece& p : layout.region)
            if (layout.rounded && p.shape == RegionPiece::Shape::RoundRing)
                g.Step([&] { Need(set.shpRounded).SetCornerSize(p.corner); });
        outline(set.shpRounded, layout.rounded);
        outline(set.shpCircle, layout.circle);
        // Comes last, once lines and outlines are in place, since it is what makes the layer
        // visible.
        Finish(Need(set.frmLines), RegionOf(layout.region), g);
    }
    const QPoint origin = CanvasOrigin(canvas, set.captionArea);
    for (const Caption& c : layout.captions)
        g.Step([&] {
            platform::Label& label = CaptionLabel(set, c.label);
            // An empty key keeps the present text. The text is set before the label's width is
            // read for CaptionLeft below, and also when the label is about to be hidden.
            if (!c.key.isEmpty()) label.SetCaption(text(c.key));
            if (!c.shown) {
                label.SetVisible(false);
                return;
            }
            label.SetContainer(set.captionArea);
            // The offsets count from the canvas's corner: with the origin at y = 40 and a top of
            // 205.5, which rounds to 206, the label lies at 246.
            label.Move(origin.x() + CaptionLeft(c, label.Width()), origin.y() + RoundEven(c.top));
            label.ZOrder(0);
            label.SetVisible(true);
        });
}

void LoadHoleShapes(MarkSet& set, platform::Frame& fraHoles, const BindingFacts& facts, platform::Guard& g) {
    if (!facts.albumSpec.bHoles) return;
    const HoleSet holes = LoadHoles(facts);
    g.Step([&] {
        // The template gets its shape before any element is loaded; the loop below sets only the
        // container of the new ones, so their shape has to come from the template.
        Need(set.shpHole)(0).SetShapeType(holes.shape == HoleShape::Rectangle ? platform::vbShapeRectangle
                                                                              : platform::vbShapeOval);
    });
    // The indices may have gaps (a "KALP" calendar has no 11 to 14), so a loop over a plain count
    // would load the wrong elements.
    for (int index : holes.indices)
        g.Step([&] {
            platform::ControlArray<platform::Shape>& shpHole = Need(set.shpHole);
            shpHole.Load(index);
            shpHole(index).SetContainer(&fraHoles);
        });
}

void ApplyMarks(MarkSet& set, platform::PictureBox& canvas, platform::Frame& fraHoles, const BindingMarks& marks,
                bool cover, int tx, int ty, platform::Guard& g) {
    // Done ahead of the drawn test, so that old rivets disappear even when the marks say to keep
    // the view as it is. The indices 0 and 1 are the two CoverBindingMarks places.
    if (cover)
        for (int k = 0; k <= 1; ++k) g.Step([&] { Need(set.shpRevetten)(k).SetVisible(false); });
    if (!marks.drawn) return;
    g.Step([&] { fraHoles.SetVisible(false); });
    g.Step([&] { Need(set.imgBarcode).SetVisible(false); });
    // Touched for cover parts only, so a set used just for pages can do without this image.
    if (cover) g.Step([&] { Need(set.imgCvrNr).SetVisible(false); });
    Cover(fraHoles, canvas, g);
    // The frame was hidden above and stays so; only Finish shows it again.
    if (!marks.frameShown) return;
    // Holes not in the list are left alone here; the region set at the end has no opening for
    // them.
    for (const Mark& m : marks.holes) g.Step([&] { PlaceMark(Need(set.shpHole)(m.index), m); });
    for (const Mark& m : marks.rivets) g.Step([&] { PlaceMark(Need(set.shpRevetten)(m.index), m); });
    if (marks.label)
        g.Step([&] {
            platform::Image* label = marks.labelKind == CoverLabel::CoverNumber ? set.imgCvrNr : set.imgBarcode;
            PlaceMark(Need(label), *marks.label);
        });
    Finish(fraHoles, RegionOf(marks, tx, ty), g);
}

} // namespace guides
