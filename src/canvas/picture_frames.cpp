#include "canvas/picture_frames.h"

#include "app/colour.h"
#include "app/edition.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/frame_facts.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "canvas/frame_shapes.h"
#include "canvas/build_pictures.h"
#include "canvas/canvas_side.h"
#include "canvas/frame_shadow.h"
#include "imaging/fade_picture.h"
#include "imaging/rotate_picture.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <algorithm>
#include <cmath>

using namespace modGlobal;

namespace picframes {

void BuildSlots(const pugi::xml_node& part, int nr, const QString& location,
                const std::function<void(pugi::xml_node, int)>& build) {
    if (!part || iMaxPic < 1) return;
    int k = 0;
    for (pugi::xml_node picture : part.children(xmlel::PICTURE)) {
        if (++k > iMaxPic) {
            platform::Step(location, [&] {
                platform::Raise(platform::errSubscript, QStringLiteral("More than %1 pictures on part %2").arg(iMaxPic).arg(nr));
            });
            return;
        }
        build(picture, ControlIndex(nr, k, iMaxPic));
    }
}

std::vector<std::pair<QString, QSize>> SlotPictures(const pugi::xml_node& part, bool overview) {
    return SlotPictures(part, overview, fResz);
}

std::vector<std::pair<QString, QSize>> SlotPictures(const pugi::xml_node& part, bool overview, double fit) {
    std::vector<std::pair<QString, QSize>> frames;
    if (!part || iMaxPic < 1) return frames;
    int k = 0;
    for (pugi::xml_node picture : part.children(xmlel::PICTURE)) {
        if (++k > iMaxPic) break;
        const QString file = platform::Attr(picture, "FILE");
        if (!file.isEmpty()) frames.emplace_back(file, FrameDecodeSize(picture, overview, fit));
    }
    return frames;
}

namespace {
// The frame's size in pixels at scale, times factor.
QSize FramePixels(const pugi::xml_node& picture, double scale, double factor) {
    const auto side = [&](const char* name, double twipsPerPixel) {
        const double twips = platform::RoundHalfEven(AttrNumber(picture, name) * scale);
        return std::max(1, int(std::ceil(factor * twips / twipsPerPixel)));
    };
    return {side("WIDTH", iTwipsPerPixelX), side("HEIGHT", iTwipsPerPixelY)};
}
} // namespace

QSize OverviewDecodeSize(const pugi::xml_node& picture) { return FramePixels(picture, double(fScale), 2); }

QSize EditDecodeSize(const pugi::xml_node& picture, double fit) { return FramePixels(picture, fit * kLargestZoom, 1); }

QSize FrameDecodeSize(const pugi::xml_node& picture, bool overview) { return FrameDecodeSize(picture, overview, fResz); }

QSize FrameDecodeSize(const pugi::xml_node& picture, bool overview, double fit) {
    if (overview) return OverviewDecodeSize(picture);
    return IsRotated(picture) ? QSize() : EditDecodeSize(picture, fit);
}

int BorderPixels(const QString& borderWidth, double shownPixels, int widthMM) {
    if (widthMM <= 0) return 1;
    double mm = 0.5;
    if (borderWidth != QStringLiteral("0.5")) mm = borderWidth.isEmpty() || !borderWidth[0].isDigit() ? 0 : borderWidth[0].digitValue();
    const int n = platform::RoundEven(mm * shownPixels / widthMM);
    return n == 0 ? 1 : n;
}

QString ShapeCode(const pugi::xml_node& picture, bool pictureFound, bool pageView) {
    const FrameFacts facts = FrameFactsOf(picture);
    QString code = pictureFound ? facts.ClipCode() : QString();
    if (pageView && facts.roundRect) code = QStringLiteral("R");
    if (facts.shadow) code = QStringLiteral("S");
    return code;
}

bool IsRotated(const pugi::xml_node& picture) {
    const QString r = platform::Attr(picture, "ROTATION");
    return platform::HasAttr(picture, "ROTATION") && !r.isEmpty() && r != QStringLiteral("0");
}

QString BorderColour(const pugi::xml_node& picture, const QString& albumColour, bool cover) {
    if (platform::Attr(picture, "BORDERWIDTH") == QStringLiteral("0.0")) return {};
    const QString own = platform::Attr(picture, "BORDERCOLOR");
    if (!own.isEmpty()) return own;
    // A cover border without a colour of its own is black rather than invisible.
    return cover ? QStringLiteral("000000") : albumColour;
}

} // namespace picframes

namespace picframes {

using platform::RoundHalfEven;

void BuildPictureFrame(CanvasSide& side, pugi::xml_node e, int index, bool bOverview, bool bReuse, const QString& location) {
    if (iMaxPic < 1 || index < 1) return;
    const int p = SlotOfIndex(index, iMaxPic).position + 1;
    if (!side.canvas.Exists(p)) return;
    platform::PictureBox& parent = side.canvas(p);
    platform::Guard g(location);
    const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;

    // Container and border shape; a slot still loaded (a cover rebuilt on zoom) is used as it is.
    const auto load = [&](auto& array, platform::Container* into) {
        platform::Ignore([&] {
            if (!array.Exists(index)) array.Load(index);
        });
        if (array.Exists(index)) array(index).SetContainer(into);
    };
    load(side.frmPic, &parent);
    if (!side.frmPic.Exists(index)) return;
    platform::PictureBox& frm = side.frmPic(index);
    load(side.shpPic, &frm);
    if (!side.shpPic.Exists(index)) return;
    platform::Shape& shp = side.shpPic(index);
    // The frame's facts are read anew; the fade stays with a picture kept from before until it is
    // placed again below.
    CanvasSide::PictureFacts& slot = side.pictureFacts[index];
    slot.outline.clear();
    slot.shadow = false;
    frm.SetWindowRegion(std::nullopt);

    // Frame box, above the frames built before it.
    const double s = bOverview ? double(fScale) : double(side.Scale()) * side.zoom;
    g.Step([&] { frm.Move(RoundHalfEven(AttrNumber(e, "LEFT") * s), RoundHalfEven(AttrNumber(e, "TOP") * s), RoundHalfEven(AttrNumber(e, "WIDTH") * s), RoundHalfEven(AttrNumber(e, "HEIGHT") * s)); });
    g.Step([&] { shp.Move(0, 0, frm.Width(), frm.Height()); });
    g.Step([&] { frm.ZOrder(0); });

    // Border width and colour; a missing attribute reads as its default (the open completes them).
    const FrameFacts facts = FrameFactsAsBuilt(e);
    slot.borderWidth = facts.borderWidth;
    const QString c = picframes::BorderColour(e, platform::Attr(domAlbum.documentElement(), "BORDERCOLOR"), side.cover);
    const QString fill = platform::Attr(e, "FILLCOLOR");
    const QString file = platform::Attr(e, "FILE");

    // The picture. A name that leaves the album folder or a file that is gone shows the frame empty.
    bool placed = false;
    if (!file.isEmpty()) {
        if (bReuse && side.pic.Exists(index)) {
            placed = !side.pic(index).Picture().isNull();
        } else {
            // The strip's small frames need no more than twice their size, an editing view's no more
            // than their size at the largest zoom.
            if (const auto picture = modVendaroExtra::LoadFramePicture(file, picframes::FrameDecodeSize(e, bOverview, side.DecodeFit()))) {
                g.Step([&] { if (!side.pic.Exists(index)) side.pic.Load(index); });
                if (side.pic.Exists(index)) {
                    side.pic(index).SetPicture(*picture);
                    placed = true;
                }
            }
        }
        if (!placed && side.pic.Exists(index)) platform::Ignore([&] { side.pic.Unload(index); });
        if (!side.pic.Exists(index)) slot.fade.clear();
    }
    platform::Image* pic = placed ? &side.pic(index) : nullptr;
    QString clip; // the clip shape, only with a picture

    if (!pic) {
        // An empty frame: outlined unless a fill stands in for it.
        shp.SetBorderColor(c.isEmpty() ? 0 : RGB2VB(c));
        shp.SetBorderWidth(1);
        frm.SetBackColor(0xE0E0E0);
        if (!fill.isEmpty()) frm.SetBackColor(RGB2VB(fill));
        const bool outline = fill.isEmpty() || !c.isEmpty();
        shp.SetVisible(outline);
        if (outline) shp.ZOrder(0);
    } else {
        g.Step([&] {
            pic->SetContainer(&frm);
            pic->SetStretch(true);
            pic->SetVisible(true);
            pic->Move(0, 0, frm.Width(), frm.Height());
        });
        // The clip shapes need a picture; rounding and shadow come later and win.
        clip = facts.ClipCode();
        slot.outline = clip;
        if (clip.startsWith(u'P')) g.Step([&] { DrawPolygon(frm, clip); });
        // Border line of a picture frame.
        if (c.isEmpty()) shp.SetVisible(false);
        else {
            shp.SetBorderColor(RGB2VB(c));
            shp.SetBorderWidth(1);
            shp.SetVisible(true);
            shp.ZOrder(0);
            frm.SetBackColor(RGB2VB(c));
        }
    }

    // Border thickness: the frame grows by n pixels on every side.
    int n = 0;
    const bool bordered = facts.Bordered();
    if (bordered && !bOverview) {
        g.Step([&] {
            n = picframes::BorderPixels(facts.borderWidth, parent.Width(), side.widthMM);
            frm.Move(RoundHalfEven(frm.Left() - n * tx), RoundHalfEven(frm.Top() - n * ty), RoundHalfEven(frm.Width() + 2 * n * tx), RoundHalfEven(frm.Height() + 2 * n * ty));
            const double W = frm.Width(), H = frm.Height();
            if (pic) pic->Move(RoundHalfEven(n * tx), RoundHalfEven(n * ty), RoundHalfEven(W - 2 * n * tx), RoundHalfEven(H - 2 * n * ty));
            // The shape draws its line inside its bounds: over the grown box, the line is the ring
            // around the frame's own box.
            shp.Move(0, 0, W, H);
            shp.SetBorderWidth(n);
        });
    }

    // Ellipse outline.
    if (clip == QStringLiteral("E")) {
        g.Step([&] {
            if (bordered) {
                const int bw = shp.BorderWidth();
                shp.SetShapeType(platform::vbShapeOval);
                // The oval's line is a pixel wider, the extra pixel outside the box, so that it covers
                // the stepped edge of the elliptic window and still ends where the picture begins.
                if (!bOverview || side.cover) {
                    shp.Move(-tx, -ty, frm.Width() + 2 * tx, frm.Height() + 2 * ty);
                    shp.SetBorderWidth(bw + 1);
                } else {
                    shp.Move(0, 0, frm.Width(), frm.Height());
                }
            }
            DrawEllipse(frm, shp);
        });
    } else {
        shp.SetShapeType(platform::vbShapeRectangle);
    }

    // Rounded corners, a bordered frame showing its border as a ring around an inner surface.
    if (facts.roundRect && !bOverview) {
        slot.outline = QStringLiteral("R");
        g.Step([&] {
            if (bordered || (!pic && fill.isEmpty())) {
                shp.SetVisible(false);
                if (!side.framePic.Exists(index)) side.framePic.Load(index);
                platform::PictureBox& inner = side.framePic(index);
                inner.SetContainer(&frm);
                inner.SetBackColor(frm.BackColor());
                frm.SetBackColor(shp.BorderColor());
                const double W = frm.Width(), H = frm.Height(), bw = shp.BorderWidth();
                if (pic) {
                    inner.Move(pic->Left(), pic->Top(), pic->Width(), pic->Height());
                    pic->SetContainer(&inner);
                    pic->Move(0, 0, inner.Width(), inner.Height());
                } else if (!bordered) {
                    inner.Move(tx, ty, W - tx, H - ty);
                } else {
                    inner.Move(RoundHalfEven(bw * tx), RoundHalfEven(bw * ty), RoundHalfEven(W - 2 * bw * tx + tx), RoundHalfEven(H - 2 * bw * ty + ty));
                }
                inner.SetVisible(true);
                inner.ZOrder(0);
            }
            DrawRoundRect(side, side.ShownView(), int16_t(index));
        });
    }

    // Showing the frame: an unturned frame is shown; a turned one only through its holder.
    if (!picframes::IsRotated(e)) {
        frm.SetVisible(true);
    } else {
        // The turned set: the frame takes the turned box, holder and drawing lie over it, the picture is drawn turned.
        load(side.frmPicRot, &parent);
        if (!side.frmPicRot.Exists(index)) return;
        platform::Frame& holder = side.frmPicRot(index);
        load(side.picRot, &holder);
        if (!side.picRot.Exists(index)) return;
        platform::PictureBox& drawing = side.picRot(index);
        frm.SetVisible(false);
        const int bw = shp.BorderWidth();
        g.Step([&] {
            if (bOverview) frm.Move(frm.Left(), frm.Top(), RoundHalfEven(AttrNumber(e, "WIDTH2") * fScale), RoundHalfEven(AttrNumber(e, "HEIGHT2") * fScale));
            else {
                const double grow = bordered ? 1 : 0;
                frm.Move(frm.Left(), frm.Top(), RoundHalfEven(AttrNumber(e, "WIDTH2") * s + grow * 2 * bw * tx),
                         RoundHalfEven(AttrNumber(e, "HEIGHT2") * s + grow * 2 * bw * ty));
            }
        });
        g.Step([&] {
            const double W = frm.Width(), H = frm.Height();
            if (bordered && !bOverview)
                holder.Move(RoundHalfEven(frm.Left() + bw * tx), RoundHalfEven(frm.Top() + bw * ty), RoundHalfEven(W - 2 * bw * tx), RoundHalfEven(H - 2 * bw * ty));
            else holder.Move(frm.Left(), frm.Top(), W, H);
            drawing.Move(0, 0, W, H);
            // The turned drawing carries the border; the shape only lends it width and colour.
            shp.Move(0, 0, W, H);
        });
        slot.rotation = platform::Attr(e, "ROTATION");
        slot.fill = fill;
        // A rounded fill with a border lent the frame the border's colour for its ring; the turned
        // drawing is the fill, its border the holder's.
        if (!pic && !fill.isEmpty() && bordered && side.framePic.Exists(index)) frm.SetBackColor(RGB2VB(fill));
        g.Step([&] {
            if (pic) pic->Move(pic->Left(), pic->Top(), frm.Width(), frm.Height());
            modRotatePicture::RotatePicture(frm, shp, holder, drawing, pic, side.TurnAt(index));
            holder.ZOrder(0);
        });
    }

    // Fade. A picture taken over keeps no fade its frame no longer has.
    if (pic && !facts.Faded()) slot.fade.clear();
    if (pic && facts.Faded()) {
        slot.fade = facts.fade;
        g.Step([&] { DrawFadePicture(side, currentAlbumSpec, int16_t(index)); });
    }

    // Drop shadow; drawn only in the editing views, a turned frame's under its turned outline.
    if (facts.shadow) {
        // The redraws of a shadowed frame keep a polygon's outline, not an ellipse's or rounding's.
        if (!slot.outline.startsWith(u'P')) slot.outline.clear();
        slot.shadow = true;
        if (!bOverview) g.Step([&] { modDropShadow::DrawFrameShadow(side, index); });
    }
}

} // namespace picframes
