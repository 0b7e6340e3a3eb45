// A browser thumbnail dropped on a picture frame: a GIF becomes clip-art at the drop point, any other
// picture goes to the picture editor for that frame, after the user was asked when the picture is
// already used in the album.
#include "app/edition.h"
#include "ui/control_routines.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/frame_facts.h"
#include "document/pages.h"
#include "document/xml_access.h"
#include "canvas/picture_placement.h"
#include "editor/frm_vendaro.h"
#include "editor/picture_editor_steps.h"
#include "editor/interaction/canvas_events.h"
#include "editor/interaction/empty_frame_picture.h"
#include "editor/pages/object_insertion.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "imaging/placement/placement_session.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"

using namespace modGlobal;

namespace {

bool fromBrowser(const frmVendaro& w, const platform::Control& source) {
    const auto* thumb = dynamic_cast<const platform::ThumbnailView*>(&source);
    return thumb && w.IkThumb1 && thumb->Name() == w.IkThumb1->Name();
}

// The first page that already uses the picture, 0 for none (pictures of the cover do not count).
int pageUsing(const QString& path) {
    for (int slot = 1; slot < arrPic.size(); ++slot) {
        const QString& entry = arrPic[slot];
        const int bar = int(entry.indexOf(u'|'));
        if ((bar < 0 ? entry : entry.mid(bar + 1)) == path) return (slot - 1) / iMaxPic + 1;
    }
    return 0;
}

// A GIF dropped on a frame becomes clip-art at (x, y): library clip-art by its library name, the
// user's own GIF copied into the album folder.
void dropGifAsClipart(platform::Guard& g, const frmVendaro& w, const QString& folder, const QString& name, float x, float y) {
    if (folder.isEmpty() || name.isEmpty()) return;
    const QString file = canvasevents::JoinPath(folder, name);
    if (w.bDraggedClipart) g.Step([&] { modVendaroExtra::cmdClipart(file, x, y); });
    else g.Step([&] { modVendaroExtra::cmdGif(file, x, y); });
}

// A picture already on a page is placed again only when the user says so; false when the user
// declines.
bool placedAgainIfUsed(platform::Guard& g, const QString& path) {
    const int used = g.Value(0, [&] { return pageUsing(path); });
    if (used <= 0) return true;
    const QString text = SpreadWording(QStringLiteral("frmVendaro"), QStringLiteral("Double1")) + u' ' + QString::number(used) + u'.' +
                         platform::vbCrLf + GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Continue"));
    return platform::MsgBox(text, platform::vbYesNo, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Double2"))) == platform::vbYes;
}


enum class Target { PageFrame, CoverFrame, ThemedPicture, PageTurned, CoverTurned };

void dropOnFrame(frmVendaro& w, Target target, int16_t index, platform::Control& source, float X, float Y, const QString& location) {
    platform::Guard g(location);
    const bool cover = target == Target::CoverFrame || target == Target::CoverTurned;
    const bool turned = target == Target::PageTurned || target == Target::CoverTurned;
    const View shown = w.ShownView();
    const bool viewShown = cover ? shown == View::CoverPart : shown == View::Page;
    const bool thumb = g.Value(false, [&] { return fromBrowser(w, source); });
    // The file the drag carries, from the folder of the tab it started on.
    const QString name = thumb ? w.sDraggedName : QString();
    const QString folder = w.sDraggedFolder;
    if (thumb && canvasevents::TellUnstorableName(folder, name)) return;
    CanvasSide& side = w.SideOf(cover);
    platform::Control& dropped = target == Target::ThemedPicture ? static_cast<platform::Control&>(w.picPage(index))
                                 : turned                        ? static_cast<platform::Control&>(side.frmPicRot(index))
                                                                 : side.frmPic(index);
    if (thumb && viewShown && name.right(4).toLower() == QStringLiteral(".gif")) {
        dropGifAsClipart(g, w, folder, name, float(dropped.LeftTwips() + X), float(dropped.TopTwips() + Y));
        return;
    }
    // Only a thumbnail, in the frame's own view.
    if (!thumb || !viewShown) return;
    const QString path = canvasevents::JoinPath(folder, name);
    if (!cover && !placedAgainIfUsed(g, path)) return;
    bFixedPic = false;
    if (target != Target::ThemedPicture) {
        // The shadow goes while the editor works; the editor draws it again.
        if ((void)side.frmPic(index), side.PictureAt(index).shadow) g.Step([&] { modDropShadow::RemoveFrameShadow(side, currentAlbumSpec, index, 1); });
        const bool empty = index >= side.pictureFiles.size() || side.pictureFiles[index].isEmpty();
        if (empty) g.Step([&] { framedrops::GiveEmptyFrameItsPicture(side, index); });
    }
    // A turned frame's target is its unturned picture as shown, in twips; any other frame's its size
    // in layout units, from its element.
    if (turned) {
        g.Step([&] {
            const platform::Image& pic = side.pic(index);
            placementflow::ProcessPicture2(path, index, platform::RoundEven(pic.WidthTwips()), platform::RoundEven(pic.HeightTwips()));
        });
        w.bTipChanged = true;
        return;
    }
    // A frame without a readable size is reported and the editor stays closed.
    int32_t width = 0, height = 0;
    const bool sized = g.Step([&] {
        width = int32_t(platform::CLng(GetXML(index, QStringLiteral("PICTURE"), QStringLiteral("WIDTH"))));
        height = int32_t(platform::CLng(GetXML(index, QStringLiteral("PICTURE"), QStringLiteral("HEIGHT"))));
    });
    if (sized)
        g.Step([&] {
            if (target == Target::ThemedPicture) placementflow::ProcessImage(path, index, width, height);
            else placementflow::ProcessPicture(path, index, width, height);
        });
    w.bTipChanged = true;
}

void dragOverFrame(frmVendaro& w, bool cover, platform::Control& source, int state) {
    const View shown = w.ShownView();
    if (!fromBrowser(w, source) || (cover ? shown != View::CoverPart : shown != View::Page)) return;
    if (state != platform::vbEnter && state != platform::vbLeave) return;
    platform::Ignore([&] { source.SetDragIcon(frmAbout::Get().imlDragIcons->ListImages()(state == platform::vbEnter ? 1 : 2).Picture()); });
}

} // namespace

void frmVendaro::WirePictureFrame(platform::PictureBox& frame, int index, bool cover) {
    const auto i = int16_t(index);
    WireHeldObject(frame, cover, "PI", index, cover ? &frmVendaro::frmPicCvr_DblClick : &frmVendaro::frmPicPage_DblClick);
    WireFrameMouse(frame, index, cover, false);
    frame.DragDrop = [this, i, cover](platform::Control& src, double x, double y) {
        cover ? frmPicCvr_DragDrop(i, src, float(x), float(y)) : frmPicPage_DragDrop(i, src, float(x), float(y));
    };
    frame.DragOver = [this, i, cover](platform::Control& src, double x, double y, int state) {
        cover ? frmPicCvr_DragOver(i, src, float(x), float(y), state) : frmPicPage_DragOver(i, src, float(x), float(y), state);
    };
}

// A turned frame's holder and the drawing inside it take the drops of the frame's unturned picture.
void frmVendaro::WireTurnedFrameDrops(platform::Control& c, int index, bool cover, bool drawing) {
    const auto i = int16_t(index);
    c.DragDrop = [this, i, cover, drawing, &c](platform::Control& src, double x, double y) {
        // A drop on the drawing is placed in its holder's twips.
        const float fx = float(drawing ? c.LeftTwips() + x * platform::TwipsPerPixelX() : x);
        const float fy = float(drawing ? c.TopTwips() + y * platform::TwipsPerPixelY() : y);
        cover ? frmPicCvrRot_DragDrop(i, src, fx, fy) : frmPicPageRot_DragDrop(i, src, fx, fy);
    };
    c.DragOver = [this, i, cover](platform::Control& src, double x, double y, int state) {
        cover ? frmPicCvrRot_DragOver(i, src, float(x), float(y), state) : frmPicPageRot_DragOver(i, src, float(x), float(y), state);
    };
}

void frmVendaro::frmPicPageRot_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) {
    dropOnFrame(*this, Target::PageTurned, Index, Source, X, Y, QStringLiteral("frmVendaro:frmPicPageRot_DragDrop"));
}

void frmVendaro::frmPicCvrRot_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) {
    dropOnFrame(*this, Target::CoverTurned, Index, Source, X, Y, QStringLiteral("frmVendaro:frmPicCvrRot_DragDrop"));
}

void frmVendaro::frmPicPageRot_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:frmPicPageRot_DragOver"));
    g.Step([&] { dragOverFrame(*this, false, Source, State); });
}

void frmVendaro::frmPicCvrRot_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:frmPicCvrRot_DragOver"));
    g.Step([&] { dragOverFrame(*this, true, Source, State); });
}

// The picture lies inside its frame (in a themed album on the page itself): a drop on it is the
// frame's, or in a themed album the picture's own.
void frmVendaro::WireFramePicture(platform::Image& picture, int index, bool cover) {
    const auto i = int16_t(index);
    WireHeldObject(picture, cover, "PI", index, cover ? &frmVendaro::frmPicCvr_DblClick : &frmVendaro::frmPicPage_DblClick);
    WireFrameInnerMouse(picture, index, cover, false);
    if (!cover) {
        // A page's picture is bare in a themed album, and then its mouse is its own; with no frame
        // around it, there is nothing to pick up.
        picture.DblClick = [held = picture.DblClick] {
            if (!bTheme && held) held();
        };
        picture.MouseDown = [this, i, held = picture.MouseDown](int b, int s, double x, double y) {
            if (!bTheme) return held ? held(b, s, x, y) : void();
            picPage_MouseDown(i, b, s, float(x), float(y));
        };
        picture.MouseMove = [this, i, held = picture.MouseMove](int b, int s, double x, double y) {
            if (!bTheme) return held ? held(b, s, x, y) : void();
            picPage_MouseMove(i, b, s, float(x), float(y));
        };
        picture.MouseUp = [this, i, held = picture.MouseUp](int b, int s, double x, double y) {
            if (!bTheme) return held ? held(b, s, x, y) : void();
            picPage_MouseUp(i, b, s, float(x), float(y));
        };
    }
    picture.DragDrop = [this, i, cover, &picture](platform::Control& src, double x, double y) {
        if (!cover && bTheme) return picPage_DragDrop(i, src, float(x), float(y));
        const float fx = float(x + picture.LeftTwips()), fy = float(y + picture.TopTwips());
        cover ? frmPicCvr_DragDrop(i, src, fx, fy) : frmPicPage_DragDrop(i, src, fx, fy);
    };
    picture.DragOver = [this, i, cover](platform::Control& src, double x, double y, int state) {
        cover ? frmPicCvr_DragOver(i, src, float(x), float(y), state) : frmPicPage_DragOver(i, src, float(x), float(y), state);
    };
}

void frmVendaro::frmPicPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) {
    dropOnFrame(*this, Target::PageFrame, Index, Source, X, Y, QStringLiteral("frmVendaro:frmPicPage_DragDrop"));
}

void frmVendaro::frmPicCvr_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) {
    dropOnFrame(*this, Target::CoverFrame, Index, Source, X, Y, QStringLiteral("frmVendaro:frmPicCvr_DragDrop"));
}

void frmVendaro::picPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) {
    dropOnFrame(*this, Target::ThemedPicture, Index, Source, X, Y, QStringLiteral("frmVendaro:picPage_DragDrop"));
}

void frmVendaro::frmPicPage_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    dragOverFrame(*this, false, Source, State);
}

void frmVendaro::frmPicCvr_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    dragOverFrame(*this, true, Source, State);
}
