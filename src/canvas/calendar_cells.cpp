/*
 * Turns the calendar elements of a page's XML into controls on one page side: picture cells, the
 * single movable text block and the fixed texts. Layout units times the scale give twips, and
 * controls are loaded on first use and reused later, so each build has to reset what an earlier
 * one may have left. BuildMovableText runs before BuildFixedTexts: its result tells whether the
 * page has a block, and the visibility of shpMovable then decides which surface of the block holds
 * the texts. ParkMovable takes the block back to canvas 0.
 */
#include "canvas/calendar_cells.h"

#include "app/colour.h"
#include "ui/control_routines.h"
#include "app/edition.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/text_markup.h"
#include "canvas/frame_shapes.h"
#include "canvas/picture_frames.h"
#include "canvas/build_pictures.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"
#include "platform/xml.h"

#include <QColor>
#include <QRectF>
#include <QRegion>

#include <algorithm>
#include <cmath>

using namespace modGlobal;

namespace {

// A control's place in twips, relative to the container it sits in.
struct Rect {
    int32_t left, top, width, height;
};

// Each value is rounded on its own, so edges can be a twip off: LEFT and WIDTH of 10.4 at scale 1
// give 10 and 10, a right edge at 20 although 20.8 would round to 21.
Rect Geometry(const pugi::xml_node& e, double scale) {
    const auto r = [&](const char* name) { return platform::RoundEven(AttrNumber(e, name) * scale); };
    return {r("LEFT"), r("TOP"), r("WIDTH"), r("HEIGHT")};
}

void BuildFixedPicture(CanvasSide& side, pugi::xml_node e, int index, int nr, double scale, platform::Guard& g) {
    g.Step([&] { if (!side.fpic.Exists(index)) side.fpic.Load(index); });
    // A control that could not be loaded ends the work on this cell; the reference taken next
    // needs an existing one.
    if (!side.fpic.Exists(index)) return;
    platform::Image& pic = side.fpic(index);
    g.Step([&] {
        pic.SetStretch(true);
        pic.SetContainer(&side.canvas(nr));
    });
    g.Step([&] {
        const Rect r = Geometry(e, scale);
        MoveControl(pic, r.left, r.top, r.width, r.height);
    });
    g.Step([&] { pic.SetVisible(true); });
    g.Step([&] { pic.ZOrder(0); });
    g.Step([&] {
        const QString fill = platform::Attr(e, "FILLCOLOR");
        const QString file = platform::Attr(e, "FILE");
        // Cleared first, because a reused control would otherwise go on showing its former picture
        // when the file cannot be loaded.
        pic.SetPicture(QImage());
        // A fill colour wins over a file name. The return leaves only this step.
        if (!fill.isEmpty()) {
            pic.SetPicture(calendar::Swatch(RGB2VB(fill)));
            pic.SetBorderStyle(0);
            return;
        }
        bool shown = false;
        // A name that leaves the album folder counts as missing; FILE stays as it is. No more pixels
        // than the cell shows at the largest zoom.
        const Rect r = Geometry(e, scale * picframes::kLargestZoom);
        // Twips become pixels, rounded up: 100 twips at 15 per pixel give 7. The minimum of 1
        // matters because LoadFramePicture takes an empty size as a request for the whole picture.
        const QSize cell(std::max(1, int(std::ceil(r.width / double(iTwipsPerPixelX)))),
                         std::max(1, int(std::ceil(r.height / double(iTwipsPerPixelY)))));
        if (const auto picture = modVendaroExtra::LoadFramePicture(file, cell)) {
            pic.SetPicture(*picture);
            shown = true;
        }
        // A cell without its picture shows its outline, as an empty one does.
        pic.SetBorderStyle(shown ? 0 : 1);
    });
}

void Corners(platform::PictureBox& frm, platform::PictureBox& inner, bool rounded) {
    // The block is one control shared by the pages, so a square one must drop the regions that a
    // rounded one left behind.
    if (!rounded) {
        frm.SetWindowRegion(std::nullopt);
        inner.SetWindowRegion(std::nullopt);
        return;
    }
    modGlobal::DrawRoundRectMovable(frm, inner);
}

void ApplyFont(platform::Label& label, const pugi::xml_node& e, double shownTwips) {
    QFont font = label.Font();
    // A value that does not convert leaves the label's setting as it is.
    const QString name = platform::Attr(e, "FONT");
    if (!name.isEmpty()) font.setFamily(name);
    const QString underline = platform::Attr(e, "UNDERLINE");
    if (!underline.isEmpty()) platform::Ignore([&] { font.setUnderline(platform::CBool(underline)); });
    const QString size = platform::Attr(e, "SIZE");
    // Drops a unit of two characters: "12pt" leaves "12".
    const QString points = size.left(size.size() - 2);
    if (platform::IsNumeric(points)) {
        const double s = calendar::FixedTextPointSize(platform::CDbl(points), shownTwips, AttrNumber(e, "WIDTH"));
        // FixedTextPointSize gives 0 while the page sizes are unknown; the label then keeps its
        // size, as a font needs a size above zero.
        if (s > 0) font.setPointSizeF(s);
    }
    const QString emph = platform::Attr(e, "EMPH");
    // Unlike the font name or underline, a missing EMPH is not skipped: it clears bold and italic.
    font.setBold(emph == QStringLiteral("BOLDITALIC") || emph == QStringLiteral("BOLD"));
    font.setItalic(emph == QStringLiteral("BOLDITALIC") || emph == QStringLiteral("ITALIC"));
    label.SetFont(font);
}

// Whether a text lies over one of the page's cells, as the wall calendars' day numbers lie over their
// day cells: such a text lets the mouse through, so that a press or a drop reaches the cell.
bool LiesOverCell(const pugi::xml_node& text, const pugi::xml_node& page) {
    const auto box = [](const pugi::xml_node& e) {
        return QRectF(AttrNumber(e, "LEFT"), AttrNumber(e, "TOP"), AttrNumber(e, "WIDTH"), AttrNumber(e, "HEIGHT"));
    };
    const QRectF t = box(text);
    // Both boxes are in layout units, so the answer does not change with the scale. A shared area
    // is needed: a text that merely touches a cell's edge does not count.
    for (pugi::xml_node cell : page.children(xmlel::FIXED_PICTURE))
        if (t.intersects(box(cell))) return true;
    return false;
}

void BuildFixedText(CanvasSide& side, pugi::xml_node e, int index, int nr, double scale, bool inBlock, bool overCell,
                    platform::Guard& g) {
    g.Step([&] { if (!side.ftxt.Exists(index)) side.ftxt.Load(index); });
    if (!side.ftxt.Exists(index)) return;
    platform::Label& label = side.ftxt(index);
    const Rect r = Geometry(e, scale);
    g.Step([&] {
        label.SetWordWrap(true);
        label.SetUseMnemonic(false);
        // Centred is the default, set anew for a reused label; HALIGN may replace it further down.
        label.SetAlignment(platform::vbCenter);
        platform::Container* holder = &side.canvas(nr);
        // With a border, shpMovable is visible and lies over the frame, so the text has to sit in
        // it. Without one it is hidden and would hide the text as well, so frmMovable holds it.
        if (inBlock) holder = side.shpMovable->Visible() ? static_cast<platform::Container*>(side.shpMovable)
                                                      : static_cast<platform::Container*>(side.frmMovable);
        label.SetContainer(holder);
    });
    g.Step([&] { MoveControl(label, r.left, r.top, r.width, r.height); });
    g.Step([&] { label.SetMouseThrough(overCell); });
    // Above the picture frames, which are windows: a frame moved over the month leaves it readable.
    g.Step([&] { label.SetStacksAsWindow(true); });
    g.Step([&] { label.ZOrder(0); });
    const QString caption = XMLToString(platform::NodeText(e));
    g.Step([&] { label.SetCaption(caption); });
    // A label without text is hidden, and its font and colour are left alone; a later build with
    // text shows it again.
    if (caption.isEmpty()) {
        g.Step([&] { label.SetVisible(false); });
        return;
    }
    g.Step([&] {
        label.SetVisible(true);
        label.SetBackStyle(platform::vbTransparent);
        label.SetBorderStyle(platform::vbBSNoBorder);
    });
    // The font size follows the width shown, so the text grows and shrinks with the cell.
    g.Step([&] { ApplyFont(label, e, r.width); });
    g.Step([&] {
        const QString h = platform::Attr(e, "HALIGN");
        if (h == QStringLiteral("LEFT")) label.SetAlignment(platform::vbLeftJustify);
        else if (h == QStringLiteral("RIGHT")) label.SetAlignment(platform::vbRightJustify);
    });
    g.Step([&] { label.SetForeColor(RGB2VB(platform::Attr(e, "COLOR"))); });
}

} // namespace

namespace calendar {

QImage Swatch(int32_t colour) {
    QImage plain(8, 8, QImage::Format_RGB32);
    // The low byte is red and the third is blue: 0xFF8040 gives red 0x40, green 0x80 and blue
    // 0xFF.
    plain.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    return plain;
}

int MovableBorderPixels(const QString& borderWidth, bool overview, int pageWidthPixels) {
    if (overview) return 1;
    // Apart from "0.5", only the first character counts: "2.0" gives 2 mm. On a page 300 mm wide
    // shown 600 pixels wide that makes 2 * 600 / 300 = 4 pixels.
    const double mm = borderWidth.left(3) == QStringLiteral("0.5") ? 0.5 : platform::CDbl(borderWidth.left(1));
    const int b = iPageWidthMM > 0 ? platform::RoundEven(mm * pageWidthPixels / iPageWidthMM) : 0;
    // A border that rounds to nothing, or a page of unknown width, still gets one pixel, so that
    // it stays visible.
    return b == 0 ? 1 : b;
}

double FixedTextPointSize(double points, double shownTwips, double width) {
    // Each of these is a divisor below, or part of one.
    if (width == 0 || iPageWidthMM == 0 || lPageWidth == 0) return 0;
    // The printed size is scaled by shown width over printed width: a cell shown at half its
    // printed width turns 12 points into 6.
    return points * shownTwips / (width * iPageWidthMM * 56.692913 / lPageWidth);
}

void ParkMovable(CanvasSide& side, int nr) {
    if (!side.frmMovable || !side.canvas.Exists(0)) return;
    // For a given page the block is taken only if it sits there now; a block that has moved on to
    // another page stays.
    if (nr > 0 && (!side.canvas.Exists(nr) || side.frmMovable->Parent() != &side.canvas(nr))) return;
    platform::Ignore([&] {
        // Hidden before the move, so that it does not appear on canvas 0.
        side.frmMovable->SetVisible(false);
        side.frmMovable->SetContainer(&side.canvas(0));
    });
}

void BuildFixedPictures(CanvasSide& side, pugi::xml_node page, int nr, double scale, const QString& location) {
    if (!page || nr < 1 || !side.canvas.Exists(nr)) return;
    platform::Guard g(location);
    int k = 0;
    for (pugi::xml_node e : page.children(xmlel::FIXED_PICTURE)) {
        // Beyond the page's cells an element would take the next page's indices: left out, reported.
        if (++k > kMaxFixedPic) {
            // Raised inside a step, so that the guard reports it at location; the cells built
            // before it remain.
            g.Step([&] { platform::Raise(platform::errSubscript, QStringLiteral("More than %1 fixed pictures on page %2").arg(kMaxFixedPic).arg(nr)); });
            return;
        }
        BuildFixedPicture(side, e, ControlIndex(nr, k, kMaxFixedPic), nr, scale, g);
    }
}

bool BuildMovableText(CanvasSide& side, pugi::xml_node page, int nr, double scale, bool overview, const QString& location) {
    if (!page || nr < 1 || !side.canvas.Exists(nr) || !side.frmMovable) return false;
    // Of several blocks the last one counts: there is one control.
    pugi::xml_node e;
    for (pugi::xml_node m : page.children(xmlel::MOVABLE_TEXT)) e = m;
    if (!e) {
        // Not moved here; a block not on any page stays out of sight.
        if (side.frmMovable->Parent() == &side.canvas(0)) platform::Ignore([&] { side.frmMovable->SetVisible(false); });
        return false;
    }
    platform::PictureBox& frm = *side.frmMovable;
    platform::PictureBox& inner = *side.shpMovable;
    platform::Guard g(location);
    const Rect r = Geometry(e, scale);
    g.Step([&] {
        frm.SetContainer(&side.canvas(nr));
        MoveControl(frm, r.left, r.top, r.width, r.height);
    });
    // A block without a border width has none (the open completes what older albums lack).
    const QString stored = platform::Attr(e, "BORDERWIDTH");
    const QString border = stored.isEmpty() ? QStringLiteral("0.0") : stored;
    const int fill = RGB2VB(platform::Attr(e, "FILLCOLOR"));
    if (border == QStringLiteral("0.0")) {
        g.Step([&] {
            // The hidden inner surface also tells BuildFixedText to put the texts straight into
            // the frame.
            inner.SetVisible(false);
            frm.SetBackColor(fill);
        });
    } else {
        g.Step([&] {
            int pagePixels = 0;
            // The border is measured on the page currently shown, which need not be page nr.
            // Without its widget the width stays 0 and the border becomes one pixel.
            if (side.canvas.Exists(side.shown) && side.canvas(side.shown).widget()) pagePixels = side.canvas(side.shown).widget()->width();
            const int b = calendar::MovableBorderPixels(border, overview, pagePixels);
            const int bx = b * iTwipsPerPixelX, by = b * iTwipsPerPixelY;
            // The frame grows outwards by the border and the inner surface keeps the element's
            // place. With a border of 2 pixels at 15 twips each, LEFT 300 and WIDTH 1500 in twips
            // give a frame at 270, 1560 wide, and an inner surface at 30 within it, 1500 wide.
            MoveControl(frm, r.left - bx, r.top - by, r.width + 2 * bx, r.height + 2 * by);
            MoveControl(inner, bx, by, r.width, r.height);
            inner.SetBackColor(fill);
            inner.SetVisible(true);
            inner.ZOrder(0);
            // The border is simply the frame's own colour, seen around the inner surface.
            frm.SetBackColor(RGB2VB(platform::Attr(e, "BORDERCOLOR")));
        });
    }
    g.Step([&] { Corners(frm, inner, !overview && platform::Attr(e, "ROUNDRECT") == QStringLiteral("1")); });
    g.Step([&] {
        frm.SetVisible(true);
        frm.ZOrder(0);
    });
    return true;
}

void BuildFixedTexts(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, int nr, double scale,
                     bool blockPlaced, const QString& location) {
    if (!page || nr < 1 || !side.canvas.Exists(nr)) return;
    // On the desk calendar the texts belong to the block; a page without one keeps them itself.
    const bool inBlock = blockPlaced && CalendarKindOf(albumSpec.sPageType).deskBlock;
    platform::Guard g(location);
    int k = 0;
    for (pugi::xml_node e : page.children(xmlel::FIXED_TEXT)) {
        if (++k > kMaxFixedTxt) {
            g.Step([&] { platform::Raise(platform::errSubscript, QStringLiteral("More than %1 fixed texts on page %2").arg(kMaxFixedTxt).arg(nr)); });
            return;
        }
        // Cell positions count from the page, texts in a block from the block, so the overlap is
        // tested only for texts on the page itself.
        const bool overCell = !inBlock && LiesOverCell(e, page);
        BuildFixedText(side, e, ControlIndex(nr, k, kMaxFixedTxt), nr, scale, inBlock, overCell, g);
    }
}

} // namespace calendar
