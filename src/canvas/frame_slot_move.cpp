#include "canvas/frame_slot_move.h"

#include "ui/control_routines.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/canvas_side.h"
#include "canvas/frame_shapes.h"
#include "canvas/frame_shadow.h"
#include "canvas/shown_shadow.h"
#include "imaging/rotate_picture.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cmath>

using namespace modGlobal;

namespace {

using platform::ControlArray;

// Rectangles are read in single precision and handed on as whole numbers.
void MoveTo(platform::Control& c, double left, double top, double width, double height) {
    using platform::RoundEven;
    MoveControl(c, RoundEven(float(left)), RoundEven(float(top)), RoundEven(float(width)), RoundEven(float(height)));
}

QString& Entry(QStringList& list, int i) {
    if (i < 0 || i >= list.size()) platform::Raise(platform::errSubscript);
    return list[i];
}

// The canvas of the target's page or cover part when it is loaded, else where the source sits.
platform::Container* TargetParent(ControlArray<platform::PictureBox>& canvas, int iTo, const platform::Control& source) {
    const int q = SlotOfIndex(iTo, iMaxPic).position + 1;
    if (canvas.Exists(q)) return &canvas(q);
    return source.Parent();
}

// A surface's rendered look as another surface's picture: what a faded frame shows cannot be drawn
// again from the controls alone.
void TakeRendered(platform::PictureBox& target, const platform::PictureBox& source) {
    const QImage shown = source.Image();
    target.Cls();
    target.SetPicture(shown);
}

// The PICTURE at a slot in the document as it stands: the part at the slot's page position, the
// slot's rank among its PICTURE children.
pugi::xml_node ElementOfSlot(const AlbumSpec& albumSpec, int slot, bool cover) {
    if (slot < 1) return {};
    const ControlSlot at = SlotOfIndex(slot, iMaxPic);
    const int position = at.position;
    pugi::xml_node part;
    if (!cover) part = modGlobal::ChildAt(domAlbum.documentElement(), position);
    else if (albumSpec.sCover == QStringLiteral("SP")) part = modGlobal::ChildAt(domAlbum.documentElement(), albumSpec.iPages);
    else part = modGlobal::ChildAt(domCover.documentElement(), position);
    const int rank = at.slot + 1;
    int k = 0;
    for (pugi::xml_node e : part.children(xmlel::PICTURE))
        if (++k == rank) return e;
    return {};
}

// The in-frame angle of a themed page picture, kept by the side apart from the control.
int16_t InFrameAngle(const CanvasSide& side, int index) {
    const auto at = side.themedAngles.find(index);
    return at == side.themedAngles.end() ? int16_t(0) : at->second;
}
void SetInFrameAngle(CanvasSide& side, int index, int16_t angle) {
    if (angle == 0) side.themedAngles.erase(index);
    else side.themedAngles[index] = angle;
}

// Themed pages: only the picture and its unturned twin travel, and the source always goes.
void MoveThemed(CanvasSide& side, int iFrom, int iTo, platform::Guard& g) {
    auto& pics = side.pic;
    auto& twins = side.imgOri;
    if (!pics.Exists(iFrom)) return;
    platform::Image& src = pics(iFrom);
    if (!pics.Exists(iTo)) {
        g.Step([&] {
            pics.Load(iTo);
            pics(iTo).SetContainer(TargetParent(side.canvas, iTo, src));
        });
        g.Step([&] {
            twins.Load(iTo);
            twins(iTo).SetContainer(pics(iTo).Parent());
        });
    }
    g.Step([&] {
        platform::Image& pic = pics(iTo);
        MoveTo(pic, src.Left(), src.Top(), src.Width(), src.Height());
        side.pictureFacts[iTo].fade = side.PictureAt(iFrom).fade;
        SetInFrameAngle(side, iTo, InFrameAngle(side, iFrom));
        SetInFrameAngle(side, iFrom, 0);
        pic.SetVisible(src.Visible());
        pic.SetEnabled(src.Visible());
        pic.ZOrder(0);
    });
    g.Step([&] { Entry(side.pictureFiles, iTo) = Entry(side.pictureFiles, iFrom); });
    g.Step([&] {
        pics(iTo).SetStretch(src.Stretch());
        pics(iTo).SetPicture(src.Picture());
    });
    g.Step([&] {
        const platform::Image& from = twins(iFrom);
        platform::Image& ori = twins(iTo);
        // Without the source's stretch the twin would take its picture's own size.
        ori.SetStretch(from.Stretch());
        ori.SetPicture(from.Picture());
        MoveTo(ori, from.Left(), from.Top(), from.Width(), from.Height());
    });
    UnloadObject(pics, iFrom);
    UnloadObject(twins, iFrom);
    if (!pics.Exists(iFrom)) side.pictureFacts[iFrom].fade.clear();
}

void MoveFrame(CanvasSide& side, const AlbumSpec& albumSpec, View shown, int iFrom, int iTo, int iOffsetX, pugi::xml_node picElem,
               platform::Guard& g) {
    const bool cover = side.cover;
    auto& frms = side.frmPic;
    auto& pics = side.pic;
    auto& borders = side.shpPic;
    auto& surfaces = side.framePic;
    auto& holders = side.frmPicRot;
    auto& drawings = side.picRot;
    auto& canvases = side.canvas;
    QStringList& entries = side.pictureFiles;
    const auto entryEmpty = [&](int i) { return Entry(entries, i).isEmpty(); };

    // A turned frame's shadow lies on its turned set: drawn again once that is copied.
    const bool turned = modDropShadow::ShowsTurned(side, iFrom);
    bool shadow = false;
    if (frms.Exists(iFrom)) {
        platform::PictureBox& sf = frms(iFrom);
        shadow = side.PictureAt(iFrom).shadow;
        // Shadow strips off first, so that the target gets the frame's own size.
        if (shadow) g.Step([&] { modDropShadow::RemoveFrameShadow(side, albumSpec, iFrom, 1.0f); });
        // The target's container and border; a spare slot keeps those its caller gave it.
        if (!frms.Exists(iTo)) {
            g.Step([&] {
                frms.Load(iTo);
                frms(iTo).SetContainer(TargetParent(canvases, iTo, sf));
                borders.Load(iTo);
                borders(iTo).SetContainer(&frms(iTo));
            });
        }
        // Box, colour, tag and visibility; a hidden frame must not take the mouse either.
        g.Step([&] {
            platform::PictureBox& tf = frms(iTo);
            MoveTo(tf, sf.Left() + iOffsetX, sf.Top(), sf.Width(), sf.Height());
            tf.SetBackColor(sf.BackColor());
            const CanvasSide::PictureFacts from = side.PictureAt(iFrom);
            CanvasSide::PictureFacts& to = side.pictureFacts[iTo];
            to.outline = from.outline;
            to.shadow = from.shadow;
            tf.SetVisible(sf.Visible());
            tf.SetEnabled(sf.Visible());
        });
        // The border shape; on the cover its errors are ignored.
        const auto border = [&] {
            const platform::Shape& from = borders(iFrom);
            platform::Shape& to = borders(iTo);
            MoveTo(to, from.Left(), from.Top(), from.Width(), from.Height());
            to.SetBorderWidth(from.BorderWidth());
            to.SetBorderColor(from.BorderColor());
            side.pictureFacts[iTo].borderWidth = side.PictureAt(iFrom).borderWidth;
            to.SetShapeType(from.ShapeType());
            to.SetVisible(from.Visible());
        };
        if (cover) platform::Ignore(border);
        else g.Step(border);
        g.Step([&] { frms(iTo).ZOrder(0); });
        g.Step([&] { Entry(entries, iTo) = Entry(entries, iFrom); });
        // The outline drawn again: a region does not travel with its control.
        g.Step([&] {
            platform::PictureBox& tf = frms(iTo);
            const QString polygon = side.PolygonCode(iTo);
            if (side.PictureAt(iTo).outline == QStringLiteral("E")) DrawEllipse(tf, borders(iTo));
            else if (!polygon.isEmpty()) DrawPolygon(tf, polygon);
        });
        // The picture; a frame whose file is gone has an entry but no picture control: it stays empty.
        if (g.Cond([&] { return !entryEmpty(iFrom); }) && pics.Exists(iFrom)) {
            const platform::Image& from = pics(iFrom);
            g.Step([&] {
                if (!pics.Exists(iTo)) pics.Load(iTo);
                platform::Image& to = pics(iTo);
                to.SetContainer(&frms(iTo));
                MoveTo(to, from.Left(), from.Top(), from.Width(), from.Height());
                side.pictureFacts[iTo].fade = side.PictureAt(iFrom).fade;
                to.SetVisible(from.Visible());
                to.SetBorderStyle(from.BorderStyle());
                to.SetStretch(from.Stretch());
                to.SetPicture(from.Picture());
            });
            g.Step([&] {
                (void)pics(iTo);
                if (!side.PictureAt(iTo).fade.isEmpty()) TakeRendered(frms(iTo), sf);
            });
        }
        // Rounded frames: the inner surface travels when the frame has a border, or when it has
        // neither border nor picture and no fill colour of its own (what the build gave it one for).
        if (g.Cond([&] {
                (void)frms(iTo);
                return side.PictureAt(iTo).outline == QStringLiteral("R");
            })) {
            const bool carried = surfaces.Exists(iFrom) && g.Cond([&] {
                (void)borders(iTo);
                if (side.PictureAt(iTo).borderWidth != QStringLiteral("0.0")) return true;
                if (!entryEmpty(iTo)) return false;
                const pugi::xml_node e = picElem ? picElem : ElementOfSlot(albumSpec, iFrom, cover);
                if (!e) platform::Raise(platform::errObjectNotSet, QStringLiteral("No PICTURE element for slot %1").arg(iFrom));
                return platform::HasAttr(e, "FILLCOLOR") && platform::Attr(e, "FILLCOLOR").isEmpty();
            });
            if (carried) {
                const platform::PictureBox& from = surfaces(iFrom);
                g.Step([&] {
                    if (!surfaces.Exists(iTo)) surfaces.Load(iTo);
                    platform::PictureBox& inner = surfaces(iTo);
                    inner.SetBackColor(from.BackColor());
                    inner.SetContainer(&frms(iTo));
                    MoveTo(inner, from.Left(), from.Top(), from.Width(), from.Height());
                    if (pics.Exists(iTo)) {
                        platform::Image& pic = pics(iTo);
                        pic.SetContainer(&inner);
                        MoveTo(pic, 0, 0, inner.Width(), inner.Height());
                        if (!side.PictureAt(iTo).fade.isEmpty()) TakeRendered(inner, from);
                    }
                    inner.SetVisible(true);
                });
            }
            g.Step([&] { DrawRoundRect(side, shown, int16_t(iTo)); });
        }
        // Shadows back on both; the source gets its own before it may go.
        if (shadow && !turned) {
            g.Step([&] { modDropShadow::DrawDropShadow(sf); });
            g.Step([&] { modDropShadow::DrawDropShadow(frms(iTo)); });
        }
        if (bUnloadSource) {
            UnloadObject(pics, iFrom);
            UnloadObject(surfaces, iFrom);
            UnloadObject(borders, iFrom);
            UnloadObject(frms, iFrom);
            // The frame's facts went to the target; a turned set's go with it below.
            CanvasSide::PictureFacts& gone = side.pictureFacts[iFrom];
            gone.outline.clear();
            gone.shadow = false;
            gone.fade.clear();
            gone.borderWidth.clear();
        }
    }

    if (!holders.Exists(iFrom)) return;
    platform::Frame& sr = holders(iFrom);
    if (!drawings.Exists(iTo)) {
        g.Step([&] {
            holders.Load(iTo);
            holders(iTo).SetContainer(TargetParent(canvases, iTo, sr));
        });
        g.Step([&] {
            drawings.Load(iTo);
            drawings(iTo).SetContainer(&holders(iTo));
        });
        g.Step([&] { frms(iTo).SetVisible(false); });
    }
    // The turned set: the holder's rectangle less the drawing's inset is the unturned frame the rotation takes.
    double W = 0, H = 0;
    g.Step([&] {
        const platform::PictureBox& sp = drawings(iFrom);
        const double L = float(sr.Left()), T = float(sr.Top()), pL = float(sp.Left()), pT = float(sp.Top());
        W = float(sr.Width());
        H = float(sr.Height());
        MoveTo(holders(iTo), L + pL + iOffsetX, T + pT, W - 2 * pL, H - 2 * pT);
    });
    g.Step([&] { MoveTo(drawings(iTo), 0, 0, W, H); });
    // Angle, fill and visibility of the turned set.
    g.Step([&] {
        (void)drawings(iFrom);
        (void)drawings(iTo);
        CanvasSide::PictureFacts& to = side.pictureFacts[iTo];
        to.rotation = side.PictureAt(iFrom).rotation;
        to.fill = side.PictureAt(iFrom).fill;
        holders(iTo).SetVisible(true);
        holders(iTo).ZOrder(0);
    });
    if (g.Cond([&] { return entryEmpty(iTo); }) || !pics.Exists(iTo)) {
        g.Step([&] { modRotatePicture::RotatePicture(frms(iTo), borders(iTo), holders(iTo), drawings(iTo), nullptr, side.TurnAt(iTo)); });
    } else {
        g.Step([&] { modRotatePicture::RotatePicture(frms(iTo), borders(iTo), holders(iTo), drawings(iTo), &pics(iTo), side.TurnAt(iTo)); });
        g.Step([&] {
            (void)pics(iTo);
            if (!side.PictureAt(iTo).fade.isEmpty()) TakeRendered(drawings(iTo), drawings(iFrom));
        });
    }
    if (shadow) {
        g.Step([&] { modDropShadow::DrawFrameShadow(side, iFrom); });
        g.Step([&] { modDropShadow::DrawFrameShadow(side, iTo); });
    }
    if (bUnloadSource) {
        UnloadObject(drawings, iFrom);
        UnloadObject(holders, iFrom);
        side.pictureFacts.erase(iFrom);
    }
}

} // namespace

namespace modVendaroExtra {

void MovePictureSlot(CanvasSide& side, const AlbumSpec& albumSpec, View shown, int16_t iFrom, int16_t iTo, int16_t iOffsetX,
                     pugi::xml_node picElem) {
    if (iMaxPic < 1 || iFrom < 1 || iTo < 1) return;
    platform::Guard g(side.cover ? QStringLiteral("modVendaroExtra:picCvrCopy") : QStringLiteral("modVendaroExtra:picPageCopy"));
    if (!side.cover && albumSpec.bTheme) MoveThemed(side, iFrom, iTo, g);
    else MoveFrame(side, albumSpec, shown, iFrom, iTo, iOffsetX, picElem, g);
}

} // namespace modVendaroExtra
