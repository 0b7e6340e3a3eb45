/*
 * Builds the controls that show one text element on a canvas, in one of three forms: a bare frame
 * for an empty text, a text box for an unturned one, a picture box for a turned one.
 * BuildTextFrame finds the canvas, converts the element's rectangle to twips and picks the form. A
 * text with content is placed and laid out first, and Decorate then reads its final place to put a
 * frame and border shape around it. The text control, frame and shape of an element share one
 * control index, and s.textFacts at that index keeps what later resize checks need.
 */
#include "canvas/text_frames.h"

#include "app/colour.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "canvas/canvas_side.h"
#include "canvas/handle_text.h"
#include "canvas/picture_frames.h"
#include "canvas/view_state.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/graphics.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/xml.h"

#include <QWidget>

#include <cmath>
#include <optional>

namespace textframes {

using platform::RoundEven;

namespace {

struct Placed {
    int32_t left, top, width, height;
};

// The element's rectangle in twips of the canvas: layout units at `twipsPerUnit`.
Placed PlacedRect(const pugi::xml_node& text, double twipsPerUnit) {
    // Each edge is rounded by itself, so the right edge is the rounded left plus the rounded
    // width, not the rounded sum of both.
    const auto at = [&](const char* name) { return int32_t(RoundEven(modGlobal::AttrNumber(text, name) * twipsPerUnit)); };
    return {at("LEFT"), at("TOP"), at("WIDTH"), at("HEIGHT")};
}

// A control without a widget counts as 0 pixels wide.
int PixelsOf(const platform::Control& c) { return c.widget() ? c.widget()->width() : 0; }

bool HasBorder(const pugi::xml_node& text) { return platform::Attr(text, "BORDERWIDTH") != QLatin1String("0.0"); }
bool HasBackground(const pugi::xml_node& text) { return !platform::Attr(text, "BACKGROUNDCOLOR").isEmpty(); }

// The frame grown by w pixels on every side, and the shape over all of it: the shape draws its
// line inside its bounds, so the line is the w-pixel ring around the text's own box.
void GrowForBorder(platform::PictureBox& frame, platform::Shape& shape, int w) {
    const int tx = modGlobal::iTwipsPerPixelX, ty = modGlobal::iTwipsPerPixelY;
    // With 15 twips per pixel and w 2, the frame moves 30 twips left and up and gains 60 in width
    // and height, so a frame 3000 wide at 600 becomes 3060 wide at 570.
    modGlobal::MoveControl(frame, RoundEven(frame.Left()) - int32_t(int16_t(w * tx)), RoundEven(frame.Top()) - int32_t(int16_t(w * ty)),
                           RoundEven(frame.Width()) + int32_t(int16_t(2 * w * tx)), RoundEven(frame.Height()) + int32_t(int16_t(2 * w * ty)));
    // Sized from the frame after its move, so this must stay second; otherwise the shape would
    // miss the added ring.
    modGlobal::MoveControl(shape, 0, 0, RoundEven(frame.Width()), RoundEven(frame.Height()));
    shape.SetBorderWidth(w);
}

// Needs the shape at i to be loaded and placed already. The border width is kept as the
// attribute's text, not as the pixels drawn.
void FinishShape(CanvasSide& s, int i, const pugi::xml_node& text) {
    platform::Shape& shape = s.shpTxt(i);
    shape.SetBorderColor(modGlobal::RGB2VB(platform::Attr(text, "BORDERCOLOR")));
    s.textFacts[i].borderWidth = platform::Attr(text, "BORDERWIDTH");
    shape.SetVisible(true);
    // Raised last, so that the outline lies over a text control sharing the frame.
    shape.ZOrder(0);
}

// Background and border of a text frame with text, around its laid-out text control T.
void Decorate(CanvasSide& s, platform::Guard& g, const pugi::xml_node& text, int i, platform::PictureBox& canvas,
              platform::Control& T, bool overview) {
    const bool border = HasBorder(text), background = HasBackground(text);
    // Without either decoration the text control stays directly on the canvas and no frame is
    // loaded at this index.
    if (!border && !background) return;
    // T's place on the canvas, before it may move into the frame.
    const Placed at{RoundEven(T.Left()), RoundEven(T.Top()), RoundEven(T.Width()), RoundEven(T.Height())};
    g.Step([&] { s.frmTxt.Load(i); });
    g.Step([&] { s.frmTxt(i).SetContainer(&canvas); });
    platform::PictureBox& frame = s.frmTxt(i);
    if (background) g.Step([&] { frame.SetBackColor(modGlobal::RGB2VB(platform::Attr(text, "BACKGROUNDCOLOR"))); });
    if (border) {
        g.Step([&] { s.shpTxt.Load(i); });
        g.Step([&] { s.shpTxt(i).SetContainer(&frame); });
    }
    if (background) {
        g.Step([&] { T.SetContainer(&frame); });
        g.Step([&] { T.SetEnabled(false); });
    }
    g.Step([&] { modGlobal::MoveControl(frame, at.left, at.top, at.width, at.height); });
    // The text control first fills the frame at its original size; the border step below enlarges
    // the frame afterwards.
    if (background) g.Step([&] { modGlobal::MoveControl(T, 0, 0, RoundEven(frame.ScaleWidth()), RoundEven(frame.ScaleHeight())); });
    if (border) g.Step([&] { modGlobal::MoveControl(s.shpTxt(i), 0, 0, RoundEven(frame.ScaleWidth()), RoundEven(frame.ScaleHeight())); });
    g.Step([&] { frame.SetVisible(true); });
    g.Step([&] { frame.ZOrder(0); });
    // Stays 0 in the overview, where the frame is not grown and the shape keeps to the text's own
    // rectangle.
    int w = 0;
    if (border && !overview) {
        g.Step([&] { w = picframes::BorderPixels(platform::Attr(text, "BORDERWIDTH"), PixelsOf(canvas), s.widthMM); });
        g.Step([&] { GrowForBorder(frame, s.shpTxt(i), w); });
        if (background)
            g.Step([&] {
                // Offsets the frame's move, so the text stays put on the canvas: a frame gone from
                // 600 to 570 holds its text at 30, which is 600 again.
                modGlobal::MoveControl(T, int32_t(int16_t(w * modGlobal::iTwipsPerPixelX)), int32_t(int16_t(w * modGlobal::iTwipsPerPixelY)), 0, 0);
            });
    }
    if (border) g.Step([&] { FinishShape(s, i, text); });
    if (border && !background) {
        // The resize checks read this flag to lift the region from the frame once a new size is
        // accepted.
        s.textFacts[i].ring = true;
        g.Step([&] {
            // Uses the frame's size after GrowForBorder; cut from the earlier size, the ring would
            // fall over the text.
            frame.SetWindowRegion(RingRegion(frame.Width(), frame.Height(), w, modGlobal::iTwipsPerPixelX, modGlobal::iTwipsPerPixelY));
        });
    }
}

// An empty text: an opaque frame in the window colour or its background colour, with an outline of
// at least one pixel that the user can click.
void BuildEmpty(CanvasSide& s, platform::Guard& g, const pugi::xml_node& text, int i, platform::PictureBox& canvas,
                const Placed& r, bool overview) {
    g.Step([&] { s.frmTxt.Load(i); });
    g.Step([&] { s.frmTxt(i).SetContainer(&canvas); });
    platform::PictureBox& frame = s.frmTxt(i);
    g.Step([&] { modGlobal::MoveControl(frame, r.left, r.top, r.width, r.height); });
    g.Step([&] { modHandleText::ReadShownText(s.textFacts[i], text, QString()); });
    g.Step([&] { frame.SetVisible(true); });
    g.Step([&] { frame.ZOrder(0); });
    if (HasBackground(text)) g.Step([&] { frame.SetBackColor(modGlobal::RGB2VB(platform::Attr(text, "BACKGROUNDCOLOR"))); });
    // Loaded without asking HasBorder, because an empty text has nothing but this outline and its
    // fill to show.
    g.Step([&] { s.shpTxt.Load(i); });
    g.Step([&] { s.shpTxt(i).SetContainer(&frame); });
    if (overview) {
        g.Step([&] { modGlobal::MoveControl(s.shpTxt(i), 0, 0, RoundEven(frame.ScaleWidth()), RoundEven(frame.ScaleHeight())); });
    } else {
        // Width and growth share one step, so a width that cannot be worked out leaves the frame
        // at its plain size.
        g.Step([&] {
            const int w = picframes::BorderPixels(platform::Attr(text, "BORDERWIDTH"), PixelsOf(canvas), s.widthMM);
            GrowForBorder(frame, s.shpTxt(i), w);
        });
    }
    g.Step([&] { FinishShape(s, i, text); });
}

} // namespace

// For 3060 by 1560 twips at 15 per pixel and w 2, the outline is 204 by 104 pixels and the hole
// runs from 2 to 201 and 2 to 101, which is the 200 by 100 of the text's box.
QRegion RingRegion(double frameWidthTwips, double frameHeightTwips, int w, double twipsPerPixelX, double twipsPerPixelY) {
    const int right = RoundEven(frameWidthTwips / twipsPerPixelX), bottom = RoundEven(frameHeightTwips / twipsPerPixelY);
    // QRect takes its second corner as inside the rectangle, hence the 1 taken off here and for
    // the hole.
    const QRegion outer(QRect(QPoint(0, 0), QPoint(right - 1, bottom - 1)));
    // The hole is measured from the rounded outline, so that no rounding of a half pixel eats a side.
    const int innerRight = right - w, innerBottom = bottom - w;
    // A border that meets itself leaves no hole: 10 pixels wide with w 5 gives an inner right of
    // 5, and the frame stays solid.
    if (innerRight <= w || innerBottom <= w) return outer;
    return outer.subtracted(QRegion(QRect(QPoint(w, w), QPoint(innerRight - 1, innerBottom - 1))));
}

// Slots start hidden, so a frame or border appears only when its builder shows it, after placing
// it.
void SetUpSlotTemplates(platform::RichTextBox& text, platform::PictureBox& turned, platform::PictureBox& frame,
                        platform::Shape& border) {
    text.SetVisible(false);
    text.SetBorderStyle(0);
    text.SetScrollBars(platform::vbSBNone);
    text.SetMultiLine(true);
    turned.SetVisible(false);
    turned.SetBorderStyle(0);
    turned.SetScaleMode(platform::vbPixels);
    turned.SetAutoRedraw(true);
    frame.SetVisible(false);
    frame.SetBorderStyle(0);
    frame.SetAutoRedraw(true);
    frame.SetBackColor(platform::OwnColor(platform::vbWindowBackground)); // on the page: not the desktop's
    frame.SetMousePointer(platform::vbSizeAll);
    border.SetVisible(false);
    border.SetShapeType(platform::vbShapeRectangle);
    border.SetBorderWidth(1);
}

void BuildTextFrame(CanvasSide& s, const pugi::xml_node& text, int index, bool overview, const QString& location) {
    platform::Guard g(location);
    if (index < 1 || modGlobal::iMaxTxt < 1) return;
    // Control indices run on from page to page, iMaxTxt to each: with 10, index 10 is on page 1
    // and index 11 on page 2. The guard above keeps the divisor from being 0. An SP cover has all
    // its texts on part 1.
    const int part = s.cover && modGlobal::sCover == QLatin1String("SP") ? 1 : int(int16_t((index - 1) / modGlobal::iMaxTxt + 1));
    if (!g.Value(false, [&] { return s.canvas.Exists(part); })) return;
    platform::PictureBox& canvas = s.canvas(part);
    // A side of its own sizes its texts for its own side, whichever tab the editor shows.
    std::optional<modGlobal::ScopedSideInHand> own;
    // Held until the function returns, so it also covers the text layout and decoration below.
    if (s.OwnView()) own.emplace(s.cover);
    // The side's zoom enters only the editing scale; the overview uses fScale alone.
    const double twipsPerUnit = overview ? double(modGlobal::fScale) : double(s.Scale()) * s.zoom;
    const Placed r = PlacedRect(text, twipsPerUnit);
    const bool empty = platform::NodeText(text).isEmpty();
    if (empty) {
        BuildEmpty(s, g, text, index, canvas, r, overview);
        return;
    }
    if (platform::Attr(text, "ROTATION") == QLatin1String("0")) {
        g.Step([&] { s.txt.Load(index); });
        platform::RichTextBox& box = s.txt(index);
        g.Step([&] { box.SetContainer(&canvas); });
        // The page shows through a text box without background.
        g.Step([&] { box.SetTransparent(true); });
        g.Step([&] { modGlobal::MoveControl(box, r.left, r.top, r.width, r.height); });
        g.Step([&] { modHandleText::HandleText(box, text, overview, s.zoom, s.textFacts[index]); });
        // Comes after HandleText because Decorate takes the frame's rectangle from the box as it
        // then stands, not from r.
        Decorate(s, g, text, index, canvas, box, overview);
        return;
    }
    // Any rotation not spelled exactly 0 arrives here and uses a txtRot slot instead of a txt one.
    g.Step([&] { s.txtRot.Load(index); });
    platform::PictureBox& box = s.txtRot(index);
    g.Step([&] { box.SetContainer(&canvas); });
    g.Step([&] { modGlobal::MoveControl(box, r.left, r.top, r.width, r.height); });
    g.Step([&] { modHandleText::HandleRotatedText(box, text, overview, s.zoom, s.textFacts[index]); });
    Decorate(s, g, text, index, canvas, box, overview);
}

} // namespace textframes
