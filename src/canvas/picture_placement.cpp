/*
 * Carries the results of the placement rules over to the controls of a canvas side and reads back
 * the rectangle the document is to store. Fitting comes first, since the border and the polygon
 * cut work from the sizes it leaves on the controls. The outline and shadow kept in the side's
 * pictureFacts have to follow a change of shape, because later pastes and shadow redraws decide by
 * them. Panorama halves are loaded, then placed, then shown. Layout units become twips through
 * fScale, or through fResz times the view's zoom.
 */
#include "canvas/picture_placement.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "ui/frm_about.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/canvas_side.h"
#include "canvas/frame_shapes.h"
#include "canvas/view_state.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "imaging/rotate_image.h"
#include "imaging/rotate_picture.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace placementflow {

using namespace modGlobal;
using placement::RectD;
using placement::RectTwips;

namespace {

RectD rectOf(const platform::Control& c) { return {c.LeftTwips(), c.TopTwips(), c.WidthTwips(), c.HeightTwips()}; }

void moveTo(platform::Control& c, const RectTwips& r) { modGlobal::MoveControl(c, r.left, r.top, r.width, r.height); }

void moveTo(platform::Control& c, const RectD& r) {
    moveTo(c, RectTwips{platform::RoundEven(r.left), platform::RoundEven(r.top), platform::RoundEven(r.width),
                        platform::RoundEven(r.height)});
}

} // namespace

// Gathers the album's globals into one value, so that the placement rules work from their
// arguments alone.
placement::AlbumFacts CurrentAlbumFacts() {
    placement::AlbumFacts a;
    a.albumSpec = currentAlbumSpec;
    a.iCoverWidthMM = iCoverWidthMM;
    a.iCoverHeightMM = iCoverHeightMM;
    a.lCoverWidth = lCoverWidth;
    a.lCoverHeight = lCoverHeight;
    a.iDPI = int16_t(iDPI);
    return a;
}

platform::Control& FitTarget(CanvasSide& side, int index, bool fixedPicture) {
    if (fixedPicture) return side.fpic(index);
    return side.pic(index);
}

std::optional<RectTwips> FitFrame(platform::Guard& g, CanvasSide& side, int i, platform::Control& picture,
                                  const placement::FitSizing& sizing, const placement::FitPathRule& rule, double zoom) {
    // The picture is sized first because the next step reads its rectangle back from the control
    // to lay the frame around it.
    g.Step([&] { moveTo(picture, sizing.picture); });
    std::optional<RectTwips> stored;
    g.Step([&] {
        if (rule.bMovesControls) {
            platform::PictureBox& frame = side.frmPic(i);
            platform::Shape& border = side.shpPic(i);
            placement::FrameInput fi;
            fi.bBatch = rule.path == placement::FitPath::PageBatch;
            fi.frame = rectOf(frame);
            fi.picture = rectOf(picture);
            // The border goes in twice: as the width text from the side's facts and as the line
            // width the control has now.
            fi.sBorderTag = side.PictureAt(i).borderWidth;
            fi.iBorderWidth = border.BorderWidth();
            fi.iTwipsPerPixelX = int32_t(platform::TwipsPerPixelX());
            fi.iTwipsPerPixelY = int32_t(platform::TwipsPerPixelY());
            const placement::FramePlacement fp = placement::PlaceFrame(fi);
            moveTo(frame, fp.frame);
            modGlobal::MoveControl(picture, fp.picture.left, fp.picture.top, 0, 0);
            // Without a border rectangle in the result the border control stays where it was.
            if (fp.border) moveTo(border, *fp.border);
        }
        // Read only after the moves above, so the stored rectangle describes the controls as they
        // now stand. If this step fails earlier, the result stays empty and the caller has no
        // rectangle to write. The frame-by-scale case divides out fScale alone, with zoom 1; the
        // other two take the view's zoom into account.
        switch (rule.stored) {
        case placement::StoredFrom::FrameByScale:
            stored = placement::StoredRect(rectOf(side.frmPic(i)), RectD{}, fScale, 1);
            break;
        case placement::StoredFrom::PictureByZoom:
            stored = placement::StoredRect(rectOf(picture), RectD{}, fResz, zoom);
            break;
        case placement::StoredFrom::FrameLessPicture:
            stored = placement::StoredRect(rectOf(side.frmPic(i)), rectOf(picture), fResz, zoom);
            break;
        }
    });
    return stored;
}

std::optional<RectTwips> CroppedFrameRect(CanvasSide& side, int i) {
    const RectD frame = rectOf(side.frmPic(i)), picture = rectOf(side.pic(i));
    // The batch lays the picture at 0, 0 in its frame: this is the frame's rectangle.
    return placement::StoredRect(RectD{frame.left, frame.top, picture.width, picture.height}, picture, fScale, 1);
}

void PasteThemedPicture(CanvasSide& side, platform::Form& form, int i, const QImage& picture) {
    platform::Image& pic = side.pic(i);
    pic.SetPicture(picture);
    platform::Image& ori = side.imgOri(i);
    ori.SetStretch(true);
    ori.SetPicture(picture);
    // The twin has to match the picture's place and size before the turn, which is given both
    // controls.
    ori.MoveTwips(pic.LeftTwips(), pic.TopTwips(), pic.WidthTwips(), pic.HeightTwips());
    const auto at = side.themedAngles.find(i);
    // No entry in themedAngles means an angle of 0: the picture then stays as pasted and the
    // rotation is skipped.
    const int16_t angle = at == side.themedAngles.end() ? int16_t(0) : at->second;
    if (angle != 0) {
        frmAbout& about = frmAbout::Get();
        modRotateImage::RotateImage(&form, pic, ori, *about.Picture1, *about.Picture2, angle);
    }
}

void PasteFixedPicture(platform::Guard& g, CanvasSide& side, int i, const QImage& picture) {
    // A null image leaves the old picture in place. The outline is removed in a step of its own,
    // so it goes even when setting the picture fails.
    if (!picture.isNull()) g.Step([&] { side.fpic(i).SetPicture(picture); });
    g.Step([&] { side.fpic(i).SetBorderStyle(0); });
}

// The frame's shape after a paste, by the placement's rule: an ellipse or a polygon cut takes the
// shadow's place, a rectangle keeps a shadowed frame's.
static void TakePastedShape(CanvasSide& side, int i, bool loaded, bool ellipse, bool cut, int32_t points, const QString& code) {
    CanvasSide::PictureFacts& f = side.pictureFacts[i];
    const QString shape = placement::PastedFrameTag(f.ShapeCode(), loaded, ellipse, cut, points, code);
    // The shadow and the outline are kept apart: the code "S" sets the flag and leaves the outline
    // beneath it untouched, while any other code clears the flag and becomes the new outline.
    f.shadow = shape == QStringLiteral("S");
    if (!f.shadow) f.outline = shape;
}

void ShowPastedPicture(platform::Guard& g, CanvasSide& side, int i, const QImage& picture, bool hasBorder, bool ellipse) {
    platform::PictureBox& frame = side.frmPic(i);
    platform::Image& pic = side.pic(i);
    platform::Shape& border = side.shpPic(i);
    g.Step([&] { pic.SetPicture(picture); });
    if (ellipse) {
        if (hasBorder)
            g.Step([&] {
                // The border is made oval before DrawEllipse runs, since that call takes the
                // border as well as the frame.
                const placement::EllipseBorder eb = placement::EllipseBorderOf(
                    rectOf(border), border.BorderWidth(), int32_t(platform::TwipsPerPixelX()), int32_t(platform::TwipsPerPixelY()));
                border.SetShapeType(platform::vbShapeOval);
                moveTo(border, eb.rect);
                border.SetBorderWidth(eb.iBorderWidth);
            });
        g.Step([&] { DrawEllipse(frame, border); });
    } else if (side.PictureAt(i).outline == QStringLiteral("E")) {
        // Lifts the elliptic cut of the earlier picture. The test reads the old outline, so it
        // must come before TakePastedShape replaces it below.
        g.Step([&] { frame.SetWindowRegion(std::nullopt); });
    }
    g.Step([&] {
        (void)side.frmPic(i);
        TakePastedShape(side, i, true, ellipse, false, 0, QString());
    });
}

bool RestoreBorder(platform::Guard& g, CanvasSide& side, int i, bool hasBorder) {
    platform::PictureBox& frame = side.frmPic(i);
    platform::Image& pic = side.pic(i);
    platform::Shape& border = side.shpPic(i);
    // Noted before the inner surface may be unloaded, so that the caller still learns that the
    // frame was rounded.
    const bool rounded = side.framePic.Exists(i);
    if (!hasBorder) {
        g.Step([&] { border.SetVisible(false); });
        if (rounded) {
            g.Step([&] {
                // The picture moves out to the frame before the inner surface that contained it is
                // unloaded.
                pic.SetContainer(&frame);
                modGlobal::MoveControl(pic, 0, 0, int32_t(frame.ScaleWidth()), int32_t(frame.ScaleHeight()));
            });
            g.Step([&] { UnloadObject(side.framePic, i); });
        }
    } else if (rounded) {
        g.Step([&] {
            platform::PictureBox& inner = side.framePic(i);
            // The inner surface takes over the picture's rectangle first. Once the picture is
            // reset to 0, 0 inside it, its former place in the frame could no longer be read.
            moveTo(inner, rectOf(pic));
            pic.SetContainer(&inner);
            modGlobal::MoveControl(pic, 0, 0, int32_t(inner.ScaleWidth()), int32_t(inner.ScaleHeight()));
        });
    }
    return rounded;
}

namespace {

// The unturned box a turned frame's holder stands for: the holder less the drawing's margin on each side.
RectTwips HeldBox(CanvasSide& side, int i) {
    // The drawing's offset in the holder is the margin, taken to be equal on opposite sides. A
    // holder at left 1000 and 3000 wide with its drawing at 200 gives a box at 1200 that is 3000 -
    // 2 * 200 = 2600 wide.
    const platform::Frame& holder = side.frmPicRot(i);
    const platform::PictureBox& turned = side.picRot(i);
    return {platform::RoundEven(holder.LeftTwips() + turned.LeftTwips()), platform::RoundEven(holder.TopTwips() + turned.TopTwips()),
            platform::RoundEven(holder.WidthTwips() - 2 * turned.LeftTwips()), platform::RoundEven(holder.HeightTwips() - 2 * turned.TopTwips())};
}

} // namespace

std::optional<QPoint> PastedTurnOrigin(CanvasSide& side, int i) {
    // The turned drawing's control exists only for a turned frame, so its absence is the answer
    // for the others.
    if (!side.picRot.Exists(i)) return std::nullopt;
    const RectTwips box = HeldBox(side, i);
    return placement::RotatedFrameOrigin(box.left, box.top, 0, 0, fResz, side.zoom);
}

void TurnPastedFrame(CanvasSide& side, int i) {
    platform::PictureBox& frame = side.frmPic(i);
    platform::Image& pic = side.pic(i);
    platform::Shape& border = side.shpPic(i);
    platform::Frame& holder = side.frmPicRot(i);
    platform::PictureBox& turned = side.picRot(i);
    // The element took the box's origin with the placement; the holder is laid from it.
    RectTwips box = HeldBox(side, i);
    // The origin goes to whole layout units and back, so the holder lands where the element's
    // stored position puts it and not a few twips beside it. With fResz 6 and zoom 1.5, an x of
    // 100 becomes 900 twips.
    if (const auto origin = PastedTurnOrigin(side, i)) {
        box.left = platform::RoundEven(origin->x() * fResz * side.zoom);
        box.top = platform::RoundEven(origin->y() * fResz * side.zoom);
    }
    moveTo(holder, box);
    // The drawing covers the whole holder before the turn, dropping the margin of the previous
    // one. HeldBox must therefore have been read by now.
    modGlobal::MoveControl(turned, 0, 0, platform::RoundEven(holder.WidthTwips()), platform::RoundEven(holder.HeightTwips()));
    // An index past the end of the file list counts as empty, and the frame is then turned without
    // a picture.
    const bool empty = i >= side.pictureFiles.size() || side.pictureFiles[i].isEmpty();
    modRotatePicture::RotatePicture(frame, border, holder, turned, empty ? nullptr : &pic, side.TurnAt(i));
}

void CutPolygon(platform::Guard& g, CanvasSide& side, int i, const placement::PlacementSession& s, bool loaded, bool ellipse) {
    platform::PictureBox& frame = side.frmPic(i);
    g.Step([&] {
        // The points are worked out from the frame's present size, so the frame must already be
        // fitted.
        const std::vector<QPoint> points = placement::PolygonRegionPoints(
            s, frame.WidthTwips(), frame.HeightTwips(), int32_t(platform::TwipsPerPixelX()), int32_t(platform::TwipsPerPixelY()));
        // With the winding rule, areas a self-crossing selection goes round twice in the same
        // direction stay visible; the odd-even rule would make them holes.
        frame.SetWindowRegion(QRegion(QPolygon(QList<QPoint>(points.begin(), points.end())), Qt::WindingFill));
        // In the same step as the cut, so the outline is not recorded when cutting fails.
        TakePastedShape(side, i, loaded, ellipse, true, s.lPointCount, placement::PolygonPoints(s.arrPointsX, s.arrPointsY, s.lPointCount));
    });
}

void LoadPanoramaFrame(CanvasSide& side, int i, int page) {
    // The frame is loaded first because it becomes the container of the border and the picture.
    // Only the picture is made visible here; the frame waits for ShowPanoramaFrame.
    side.frmPic.Load(i);
    side.frmPic(i).SetContainer(&side.canvas(page));
    side.shpPic.Load(i);
    side.shpPic(i).SetContainer(&side.frmPic(i));
    side.pic.Load(i);
    side.pic(i).SetContainer(&side.frmPic(i));
    side.pic(i).SetVisible(true);
}

void PlacePanoramaFrame(CanvasSide& side, int i, const RectTwips& r, double z) {
    // Scaled from the rectangle at zoom 1 each time, so rounding does not add up over repeated
    // zooming. At z 1.5, a left of 1000 and a width of 3000 become 1500 and 4500.
    moveTo(side.frmPic(i), RectTwips{platform::RoundEven(r.left * z), platform::RoundEven(r.top * z), platform::RoundEven(r.width * z),
                                     platform::RoundEven(r.height * z)});
    for (platform::Control* c : std::initializer_list<platform::Control*>{&side.shpPic(i), &side.pic(i)})
        modGlobal::MoveControl(*c, 0, 0, platform::RoundEven(side.frmPic(i).WidthTwips()), platform::RoundEven(side.frmPic(i).HeightTwips()));
    side.pictureFacts[i].borderWidth = QStringLiteral("0.0");
}

void ShowPanoramaFrame(CanvasSide& side, int i) {
    side.frmPic(i).SetVisible(true);
    side.frmPic(i).ZOrder(0);
}

bool KeepsItsShape(const CanvasSide& side, int index) {
    // An "R" outline counts only while the frame's control exists; a turned drawing is enough by
    // itself.
    return (side.frmPic.Exists(index) && side.PictureAt(index).outline == QStringLiteral("R")) || side.picRot.Exists(index);
}

void DropEmptyPicture(CanvasSide& side, int i) {
    // Index 0 is the page or cover background and has no picture control to drop. A control that
    // already holds an image is kept.
    if (i > 0 && side.pic.Exists(i) && side.pic(i).Picture().isNull()) UnloadObject(side.pic, i);
}

void RedrawFrameShadow(CanvasSide& side, int i) {
    if (i > 0 && side.frmPic.Exists(i) && side.PictureAt(i).shadow) modDropShadow::DrawFrameShadow(side, i);
}

void PrepareFramePicture(CanvasSide& side, int16_t index) {
    platform::Guard g(QStringLiteral("frmPictureProcessor:PrepareFramePicture"));
    // Checked before anything is loaded, so a wrong index leaves no picture control behind without
    // a frame to hold it.
    if (!side.frmPic.Exists(index)) platform::Raise(platform::errControlArrayElement, QStringLiteral("No picture frame %1").arg(index));
    // A picture control that is already there is reused and only laid out again.
    if (!side.pic.Exists(index)) g.Step([&] { side.pic.Load(index); });
    g.Step([&] {
        platform::Image& pic = side.pic(index);
        platform::PictureBox& frame = side.frmPic(index);
        pic.SetContainer(&frame);
        pic.SetStretch(true);
        pic.SetVisible(true);
        pic.Move(0, 0, frame.Width(), frame.Height()); // as a frame built with its picture
    });
}

} // namespace placementflow
