#include "canvas/canvas_scaling.h"
#include "canvas/canvas_unload.h"
#include "canvas/vendaro_extra.h"

#include "app/colour.h"
#include "ui/control_routines.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/frame_facts.h"
#include "document/pages.h"
#include "canvas/pattern.h"
#include "canvas/view_state.h"
#include "canvas/canvas_layering.h"
#include "canvas/frame_shapes.h"
#include "canvas/canvas_side.h"
#include "canvas/cover_canvas.h"
#include "canvas/page_look.h"
#include "canvas/picture_frames.h"
#include "canvas/vendaro_extra.h"
#include "canvas/frame_shadow.h"
#include "imaging/rotate_picture.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <algorithm>
#include <cstring>
#include <cmath>

using namespace modGlobal;

namespace canvasscaling {

using platform::RoundEven;

namespace {

platform::Guard guardFor(const CanvasSide& side, const Scaling& s) {
    if (!s.location.isEmpty()) return platform::Guard(s.location);
    return platform::Guard(side.cover ? QStringLiteral("frmVendaro:ResizeCover") : QStringLiteral("frmVendaro:ResizePage"));
}

layering::SlotRange pictureRange(const Scaling& s) { return layering::SlotRangeOf(s.part, iMaxPic); }

// The loaded elements of `array` in `range`, visited from the lowest index up.
template <class T, class F>
void forEachInRange(platform::ControlArray<T>& array, const layering::SlotRange& range, F&& f) {
    for (int i : array.Indices())
        if (range.Holds(i)) f(array(i), i);
}

// A slot shows a picture when the list places one or the build found its file.
bool hasPicture(CanvasSide& side, int i) {
    const QStringList& list = side.pictureFiles;
    if (i >= 0 && i < list.size() && !list.at(i).isEmpty()) return true;
    auto& pictures = side.pic;
    return pictures.Exists(i) && !pictures(i).Picture().isNull();
}

// The element the shown page or cover part is built from.
pugi::xml_node partElement(const CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s) {
    if (!side.cover) return modGlobal::ChildAt(domAlbum.documentElement(), s.part - 1);
    // A spread cover is the COVER element after the pages.
    if (albumSpec.sCover == QStringLiteral("SP")) return domAlbum.documentElement().child("COVER");
    return modGlobal::ChildAt(domCover.documentElement(), s.part - 1);
}

// The k-th child named `name` of the shown part.
pugi::xml_node childOfSlot(const CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s, const char* name, int k) {
    int n = 0;
    for (pugi::xml_node e : partElement(side, albumSpec, s).children(name))
        if (++n == k) return e;
    return {};
}

// The frame, its picture and its border where the build puts them at scale s.scale.
void placeFromDocument(const CanvasSide& side, const Scaling& s, const pugi::xml_node& e, platform::PictureBox& frame, platform::Shape& border,
                       platform::Image* picture, double canvasPixels, bool ellipse) {
    const double k = s.scale, tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    const auto R = [](double v) { return RoundEven(v); };
    double L = R(AttrNumber(e, "LEFT") * k), T = R(AttrNumber(e, "TOP") * k), W = R(AttrNumber(e, "WIDTH") * k), H = R(AttrNumber(e, "HEIGHT") * k);
    const FrameFacts facts = FrameFactsAsBuilt(e);
    const bool bordered = facts.Bordered();
    if (!bordered) {
        MoveControl(frame, int32_t(L), int32_t(T), int32_t(W), int32_t(H));
        if (picture) MoveControl(*picture, 0, 0, int32_t(W), int32_t(H));
        MoveControl(border, 0, 0, int32_t(W), int32_t(H));
        return;
    }
    const int n = picframes::BorderPixels(facts.borderWidth, canvasPixels, side.widthMM);
    L = R(L - n * tx);
    T = R(T - n * ty);
    W = R(W + 2 * n * tx);
    H = R(H + 2 * n * ty);
    MoveControl(frame, int32_t(L), int32_t(T), int32_t(W), int32_t(H));
    if (picture) MoveControl(*picture, R(n * tx), R(n * ty), R(W - 2 * n * tx), R(H - 2 * n * ty));
    // The line lies inside the shape: over the grown box it is the ring, an oval's extra pixel outside.
    if (ellipse) {
        MoveControl(border, R(-tx), R(-ty), R(W + 2 * tx), R(H + 2 * ty));
        border.SetBorderWidth(n + 1);
    } else {
        MoveControl(border, 0, 0, int32_t(W), int32_t(H));
        border.SetBorderWidth(n);
    }
}

} // namespace

void SetZoomScrollBars(platform::HScrollBar& h, platform::VScrollBar& v, const platform::PictureBox& canvas,
                       const platform::PictureBox& viewport) {
    const auto clamp16 = [](double x) { return int(std::clamp(double(RoundEven(x)), 0.0, 32767.0)); };
    h.SetValue(0);
    h.SetMax(clamp16(canvas.Width() - viewport.Width()));
    h.SetSmallChange(std::max(1, clamp16(viewport.Width() / 10)));
    h.SetLargeChange(std::max(1, clamp16(viewport.Width())));
    v.SetValue(0);
    v.SetMax(clamp16(canvas.Height() - viewport.Height()));
    v.SetSmallChange(std::max(1, clamp16(viewport.Height() / 10)));
    v.SetLargeChange(std::max(1, clamp16(viewport.Height())));
}

void ScaleControl(platform::Control& control, double f) {
    MoveControl(control, RoundEven(control.Left() * f), RoundEven(control.Top() * f), RoundEven(control.Width() * f),
                RoundEven(control.Height() * f));
}

float CalendarFontSize(double points, double labelWidth, double cellWidth, int pageWidthMM, int32_t pageWidth) {
    return float(points * labelWidth / (cellWidth * (pageWidthMM * double(56.692913f)) / pageWidth));
}

int ScaledBorderWidth(int width, double f) {
    const int scaled = RoundEven(width * f);
    return scaled == 0 ? 1 : scaled;
}

void RemoveShadows(CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s) {
    platform::Guard g = guardFor(side, s);
    forEachInRange(side.frmPic, pictureRange(s), [&](platform::PictureBox& frame, int i) {
        if (side.PictureAt(i).shadow)
            g.Step([&] { modDropShadow::RemoveFrameShadow(side, albumSpec, i, s.shadowFactor); });
    });
}

void ScalePictureFrames(CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s, View shown) {
    platform::Guard g = guardFor(side, s);
    const double f = s.factor;
    auto& frames = side.frmPic;
    auto& pictures = side.pic;
    auto& borders = side.shpPic;
    auto& rounded = side.framePic;
    auto& turned = side.frmPicRot;
    const auto range = pictureRange(s);

    // A slot showing a picture is faded when its element says so; a listed picture without its
    // control is reported.
    const auto faded = [&](int i) {
        return hasPicture(side, i) && g.Value(false, [&] {
                   (void)pictures(i);
                   return FrameFactsAsBuilt(childOfSlot(side, albumSpec, s, "PICTURE", SlotOfIndex(i, iMaxPic).slot + 1)).Faded();
               });
    };

    forEachInRange(frames, range, [&](platform::PictureBox& frame, int i) {
        // The outline drawn, which a pasted cut changes before the next build: an ellipse pasted into
        // a polygon frame shows as one until then.
        const CanvasSide::PictureFacts facts = side.PictureAt(i);
        const QString polygon = side.PolygonCode(i);
        const pugi::xml_node e = s.scale > 0 && !turned.Exists(i) ? childOfSlot(side, albumSpec, s, "PICTURE", SlotOfIndex(i, iMaxPic).slot + 1) : pugi::xml_node();
        if (e) {
            g.Step([&] {
                const auto& canvases = side.canvas;
                placeFromDocument(side, s, e, frame, borders(i), hasPicture(side, i) ? &pictures(i) : nullptr,
                                  canvases(s.part).Width(), facts.outline == QStringLiteral("E"));
            });
        } else {
            g.Step([&] { ScaleControl(frame, f); });
            if (hasPicture(side, i)) g.Step([&] { ScaleControl(pictures(i), f); });
            g.Step([&] {
                platform::Shape& border = borders(i);
                ScaleControl(border, f);
                border.SetBorderWidth(ScaledBorderWidth(border.BorderWidth(), f));
            });
        }
        if (facts.outline == QStringLiteral("E")) g.Step([&] { DrawEllipse(frame, borders(i)); });
        else if (!polygon.isEmpty()) g.Step([&] { DrawPolygon(frame, polygon); });
        else if (facts.outline == QStringLiteral("R")) {
            const bool loaded = side.framePic.Exists(i);
            if (loaded) g.Step([&] { ScaleControl(rounded(i), f); });
            g.Step([&] { DrawRoundRect(side, shown, int16_t(i)); });
        }
        if (faded(i)) g.Step([&] { DrawFadePicture(side, albumSpec, int16_t(i)); });
        // A turned frame's shadow follows its turned outline, drawn once it is turned again below.
        if (facts.shadow && !turned.Exists(i)) g.Step([&] { modDropShadow::DrawFrameShadow(side, i); });
    });

    // A turned frame is scaled as the unturned one it shows and turned again.
    auto& turnedPictures = side.picRot;
    forEachInRange(turned, range, [&](platform::Frame& frame, int i) {
        g.Step([&] {
            platform::PictureBox& inner = turnedPictures(i);
            const double pl = inner.Left(), pt = inner.Top();
            MoveControl(frame, RoundEven((frame.Left() + pl) * f), RoundEven((frame.Top() + pt) * f),
                        RoundEven((frame.Width() - 2 * pl) * f), RoundEven((frame.Height() - 2 * pt) * f));
            MoveControl(inner, 0, 0, int32_t(frame.Width()), int32_t(frame.Height()));
        });
        g.Step([&] {
            modRotatePicture::RotatePicture(frames(i), borders(i), frame, turnedPictures(i),
                                            hasPicture(side, i) ? &pictures(i) : nullptr, side.TurnAt(i));
        });
        if (faded(i)) g.Step([&] { DrawFadePicture(side, albumSpec, int16_t(i)); });
        if (g.Value(false, [&] {
                (void)frames(i);
                return side.PictureAt(i).shadow;
            }))
            g.Step([&] { modDropShadow::DrawFrameShadow(side, i); });
    });
}

void ScaleClipart(CanvasSide& side, const Scaling& s) {
    platform::Guard g = guardFor(side, s);
    forEachInRange(side.gif, pictureRange(s),
                   [&](platform::PictureBox& clip, int) { g.Step([&] { ScaleControl(clip, s.factor); }); });
}

void ScaleTexts(CanvasSide& side, const Scaling& s, const TextRebuild& texts) {
    platform::Guard g = guardFor(side, s);
    // Built again from the document at the new scale: the print-size layout, the border's pixel
    // width and the ring follow the size, and nothing drifts.
    const auto part = static_cast<int16_t>(s.part);
    g.Step([&] { texts.unload(part); });
    g.Step([&] { texts.build(part); });
}

namespace {

// A desk calendar's block follows every page it stands on, the title page included.
void scaleMovableBlock(CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s, platform::Guard& g, const pugi::xml_node& page) {
    if (!CalendarKindOf(albumSpec.sPageType).deskBlock || !side.frmMovable || !side.shpMovable) return;
    if (!side.canvas.Exists(s.part) || side.frmMovable->Parent() != &side.canvas(s.part)) return;
    g.Step([&] { ScaleControl(*side.frmMovable, s.factor); });
    g.Step([&] { ScaleControl(*side.shpMovable, s.factor); });
    const pugi::xml_node movable = page.child("MOVABLE_TEXT");
    if (movable && platform::Attr(movable, "ROUNDRECT") == QStringLiteral("1"))
        g.Step([&] { DrawRoundRectMovable(*side.frmMovable, *side.shpMovable); });
}

} // namespace

namespace {

// The fixed pictures and texts of a calendar page, and each text's point size for its cell.
void scaleCells(CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s, platform::Guard& g, const pugi::xml_node& page) {
    // A cell whose fixed picture is missing is passed over; the cells after it still scale.
    const SlotRange pictures = SlotRangeOf(s.part, kMaxFixedPic), texts = SlotRangeOf(s.part, kMaxFixedTxt);
    for (int i = pictures.first; i <= pictures.last; ++i)
        if (side.fpic.Exists(i)) g.Step([&] { ScaleControl(side.fpic(i), s.factor); });
    for (int i = texts.first; i <= texts.last; ++i)
        if (side.ftxt.Exists(i)) g.Step([&] { ScaleControl(side.ftxt(i), s.factor); });

    // Each fixed text's point size follows its cell's shown width against its printed width.
    int k = 0;
    for (pugi::xml_node child = page.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), xmlel::FIXED_TEXT) != 0) continue;
        ++k;
        const QString size = platform::Attr(child, "SIZE");
        const double width = g.Value(0.0, [&] { return platform::CDbl(platform::Attr(child, "WIDTH")); });
        if (size.isEmpty() || width == 0 || albumSpec.iPageWidthMM == 0 || albumSpec.lPageWidth == 0) continue;
        g.Step([&] {
            platform::Label& label = side.ftxt(ControlIndex(s.part, k, kMaxFixedTxt));
            const double points = platform::CDbl(size.left(size.size() - 2));
            QFont font = label.Font();
            font.setPointSizeF(CalendarFontSize(points, label.Width(), width, albumSpec.iPageWidthMM, albumSpec.lPageWidth));
            label.SetFont(font);
        });
    }
}

} // namespace

void ScaleCalendarCells(CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s) {
    if (side.cover) return;
    if (!CalendarKindOf(albumSpec.sPageType).templates) return;
    platform::Guard g = guardFor(side, s);
    const pugi::xml_node page = modGlobal::ChildAt(domAlbum.documentElement(), s.part - 1);
    // The title page of a 13-page calendar has no cells.
    if (albumSpec.iPages == 12 || (albumSpec.iPages == 13 && s.part != 1)) scaleCells(side, albumSpec, s, g, page);
    scaleMovableBlock(side, albumSpec, s, g, page);
}

void DrawBackgroundAtSize(CanvasSide& side, const AlbumSpec& albumSpec, const Scaling& s) {
    platform::Guard g = guardFor(side, s);
    if (!side.canvas.Exists(s.part)) return;
    if (!side.cover) {
        const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), s.part);
        g.Step([&] { modVendaroExtra::DrawPageLook(side, side.canvas(s.part), page, false, true); });
        return;
    }
    // Every cover type: a spread cover is the album's element after the last page, the others are
    // the parts of the cover document.
    const pugi::xml_node cover = partElement(side, albumSpec, s);
    if (!cover) return;
    modVendaroExtra::DrawCoverLook(side, albumSpec, g, side.canvas(s.part), cover, s.part, s.zoom);
}

} // namespace canvasscaling

namespace canvasscaling {

TextRebuild TextRebuildOn(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec) {
    return {[&side](int16_t part) {
                canvasunload::UnloadTexts(side, part, side.cover ? QStringLiteral("frmVendaro:UnloadTxtCover")
                                                                 : QStringLiteral("frmVendaro:UnloadTxtPage"));
            },
            [&side, &albumSpec](int16_t part) {
                if (side.cover) modVendaroExtra::BuildCoverTexts(side, albumSpec, part);
                else modVendaroExtra::BuildPageTexts(side, part, false);
            }};
}

} // namespace canvasscaling
