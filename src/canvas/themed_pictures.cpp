#include "canvas/themed_pictures.h"

#include "app/colour.h"
#include "ui/control_routines.h"
#include "app/edition.h"
#include "ui/frm_about.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/rotated_offsets.h"
#include "document/save_album.h"
#include "document/element_edits.h"
#include "canvas/view_state.h"
#include "canvas/clipart_frames.h"
#include "canvas/build_pictures.h"
#include "canvas/canvas_side.h"
#include "canvas/vendaro_extra.h"
#include "imaging/rotate_image.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cmath>

using namespace modGlobal;

namespace {

// Back colour of a page whose edit-mode foreground is a still picture.
const QString kUnderForeground = QStringLiteral("D6D3CE");

void Place(platform::Control& c, const pugi::xml_node& e, double scale) {
    const auto r = [&](const char* name) { return platform::RoundEven(AttrNumber(e, name) * scale); };
    MoveControl(c, r("LEFT"), r("TOP"), r("WIDTH"), r("HEIGHT"));
}

template <class Array>
void LoadOnto(Array& array, int index, platform::PictureBox& page) {
    // A slot still loaded (the page rebuilt at another zoom) is taken as it is.
    if (!array.Exists(index)) array.Load(index);
    array(index).SetContainer(&page);
}

// The picture a themed slot shows: the placeholder for an empty one, the album's file when it is
// there; nothing (and no message) for a file that is gone or whose name would leave the folder.
void LoadThemedPicture(platform::Image& pic, const QString& file, platform::Guard& g) {
    pic.SetPicture(QImage());
    if (file.isEmpty()) {
        g.Step([&] { pic.LoadPictureFile(platform::ProgramFile(QStringLiteral("empty.jpg"))); });
        return;
    }
    if (const auto picture = modVendaroExtra::LoadFramePicture(file)) pic.SetPicture(*picture);
}

void BuildOne(CanvasSide& w, pugi::xml_node e, int index, int nr, double scale, bool overview, platform::Guard& g) {
    platform::PictureBox& page = w.canvas(nr);
    g.Step([&] { LoadOnto(w.pic, index, page); });
    g.Step([&] { LoadOnto(w.imgOri, index, page); });
    if (!w.pic.Exists(index) || !w.imgOri.Exists(index)) return;
    platform::Image& pic = w.pic(index);
    platform::Image& ori = w.imgOri(index);
    g.Step([&] {
        pic.SetStretch(true);
        Place(pic, e, scale);
        // Only the editing view hands the mouse to the picture for its in-frame adjustment, and
        // keeps it from the page canvas, which would hide the icons the picture shows.
        pic.SetEnabled(!overview);
        pic.SetKeepsMouse(!overview);
        pic.ZOrder(0);
        pic.SetVisible(true);
        ori.SetVisible(false);
    });
    LoadThemedPicture(pic, platform::Attr(e, "FILE"), g);
    g.Step([&] {
        ori.SetStretch(true);
        ori.SetPicture(pic.Picture());
        ori.MoveTwips(pic.LeftTwips(), pic.TopTwips(), pic.WidthTwips(), pic.HeightTwips());
    });
    // A slot taken over from an earlier build keeps no angle and no fade of its own.
    theme::SetInFrameAngle(w, index, 0);
    w.pictureFacts[index].fade.clear();
    const QString rotation = platform::Attr(e, "ROTATION");
    if (!platform::HasAttr(e, "ROTATION") || rotation.isEmpty() || rotation == QStringLiteral("0")) return;
    g.Step([&] {
        theme::SetInFrameAngle(w, index, platform::CInt(rotation));
        frmAbout& about = frmAbout::Get();
        modRotateImage::RotateImage(pic.ParentForm(), pic, ori, *about.Picture1, *about.Picture2, theme::InFrameAngle(w, index));
    });
}

void ShowIcons(CanvasSide& w, int nr, platform::Guard& g) {
    for (int i = 1; i <= 12; ++i)
        g.Step([&] {
            LoadOnto(w.imgInterface, i, w.canvas(nr));
            w.imgInterface(i).SetVisible(false);
        });
    g.Step([&] { theme::LoadInterfaceIcons(w); });
}

void Foreground(CanvasSide& w, const modGlobal::AlbumSpec& albumSpec, const pugi::xml_node& page, int nr, bool overview,
                platform::Guard& g) {
    platform::PictureBox& canvas = w.canvas(nr);
    const QString name = platform::Attr(page, "FOREGROUND");
    if (name.isEmpty()) {
        // A foreground taken off the page must not stay from an earlier build.
        if (w.gifFG.Exists(nr)) g.Step([&] { w.gifFG(nr).SetVisible(false); });
        return;
    }
    const auto place = [&] {
        if (!w.gifFG.Exists(nr)) w.gifFG.Load(nr);
        platform::ucAniGIF& fg = w.gifFG(nr);
        fg.SetContainer(&canvas);
        MoveControl(fg, 0, 0, platform::RoundEven(canvas.ScaleWidth()), platform::RoundEven(canvas.ScaleHeight()));
        return &fg;
    };
    const int mirrored = theme::MirrorForeground(albumSpec, nr) ? 1 : 0;
    if (overview || name.endsWith(QStringLiteral("gif"))) {
        g.Step([&] {
            platform::ucAniGIF* fg = place();
            const QString file = theme::ForegroundFile(overview ? theme::ThumbnailForegroundName(name) : name, overview);
            if (file.isEmpty()) platform::Raise(platform::errFileNotFound, name);
            fg->SetVisible(true);
            fg->ZOrder(0);
            clipart::LoadGifFile(*fg, file, mirrored, overview);
        });
        return;
    }
    // A still foreground replaces the page's look: stretched over the view, never mirrored.
    if (w.gifFG.Exists(nr)) g.Step([&] { w.gifFG(nr).SetVisible(false); });
    g.Step([&] {
        frmAbout& about = frmAbout::Get();
        const QString file = theme::ForegroundFile(name, false);
        if (file.isEmpty()) platform::Raise(platform::errFileNotFound, name);
        about.picLoadTmpBG->SetPicture(QImage());
        about.picLoadTmpBG->SetPicture(platform::LoadPicture(file));
        // The side's own view: the editor's for its page view, the box's for a preview.
        const QSize size(int(std::lround(platform::RoundHalfEven(w.ViewWidth()) / platform::TwipsPerPixelX())),
                         int(std::lround(platform::RoundHalfEven(w.ViewHeight()) / platform::TwipsPerPixelY())));
        platform::PictureBox& surface = about.picTmpBG(0);
        surface.Cls();
        surface.SetPicture(about.picLoadTmpBG->Picture().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        canvas.SetBackColor(RGB2VB(kUnderForeground));
        canvas.SetPicture(surface.Image());
    });
}

} // namespace

namespace theme {

QString VariantFolder() {
    const int cut = sTheme.indexOf(u'_');
    const QString folder = cut < 0 ? sTheme : sTheme.left(cut);
    const QString variant = cut < 0 ? QString() : sTheme.mid(cut + 1);
    if (folder.isEmpty()) return {};
    return platform::ConfinedPath(platform::ProgramFile(QStringLiteral("Foregrounds")), folder + u'\\' + variant);
}

QString ForegroundFile(const QString& name, bool thumbnail) {
    const QString folder = VariantFolder();
    if (folder.isEmpty()) return {};
    return platform::ConfinedPath(thumbnail ? folder + u'T' : folder, name);
}

QString ThumbnailForegroundName(const QString& name) {
    QString n = name;
    return n.replace(QStringLiteral("jpg"), QStringLiteral("gif"));
}

bool MirrorForeground(int nr) { return MirrorForeground(modGlobal::currentAlbumSpec, nr); }

bool MirrorForeground(const modGlobal::AlbumSpec& albumSpec, int nr) {
    return nr % 2 == 0 && CardFoldOf(albumSpec.sPageType) == CardFold::None && albumSpec.sVersoFolder.isEmpty() && !albumSpec.bRectoOnly;
}

int32_t TwipsToUnits(double twips) {
    const float units = float(twips) / fResz / fZoom;
    return platform::RoundEven(units);
}

int16_t InFrameAngle(const CanvasSide& side, int index) {
    const auto& angles = side.themedAngles;
    const auto at = angles.find(index);
    return at == angles.end() ? int16_t(0) : at->second;
}

void SetInFrameAngle(CanvasSide& side, int index, int16_t angle) {
    auto& angles = side.themedAngles;
    if (angle == 0) angles.erase(index);
    else angles[index] = angle;
}

int16_t StoredRotation(int angle) {
    int r = angle % 360;
    if (r < 0) r += 360;
    return int16_t(r);
}

void BuildThemedPictures(CanvasSide& w, pugi::xml_node page, int nr, bool overview, const QString& location) {
    if (!page || iMaxPic < 1 || nr < 1 || !w.canvas.Exists(nr)) return;
    platform::Guard g(location);
    const double scale = overview ? double(fScale) : double(w.Scale()) * w.zoom;
    int k = 0;
    for (pugi::xml_node e : page.children(xmlel::PICTURE)) {
        // Beyond the page's slots a picture would take the next page's indices: left out, reported.
        if (++k > iMaxPic) {
            g.Step([&] {
                platform::Raise(platform::errSubscript, QStringLiteral("More than %1 pictures on page %2").arg(iMaxPic).arg(nr));
            });
            return;
        }
        BuildOne(w, e, ControlIndex(nr, k, iMaxPic), nr, scale, overview, g);
    }
}

void ShowForeground(CanvasSide& w, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, int nr, bool overview,
                    const QString& location) {
    if (!page || nr < 1 || !w.canvas.Exists(nr)) return;
    platform::Guard g(location);
    Foreground(w, albumSpec, page, nr, overview, g);
}

void BuildThemeExtras(CanvasSide& w, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, int nr, bool overview,
                      const QString& location) {
    if (!page || nr < 1 || !w.canvas.Exists(nr)) return;
    platform::Guard g(location);
    ShowIcons(w, nr, g);
    Foreground(w, albumSpec, page, nr, overview, g);
}

void LoadInterfaceIcons(CanvasSide& side) {
    frmAbout& about = frmAbout::Get();
    for (int i = 1; i <= 12; ++i) side.imgInterface(i).SetPicture(about.iml_n->ListImages()(i).Picture().toImage());
}

void WriteBack(CanvasSide& w, int index, const QString& location) {
    platform::Guard g(location);
    // Only a picture shown on the page can be written back.
    if (iMaxPic < 1 || index < 1 || !w.pic.Exists(index) || !w.imgOri.Exists(index)) return;
    const platform::Image& pic = w.pic(index);
    const platform::Image& ori = w.imgOri(index);
    const int32_t left = theme::TwipsToUnits(pic.LeftTwips()), top = theme::TwipsToUnits(pic.TopTwips());
    const int32_t width = theme::TwipsToUnits(pic.WidthTwips()), height = theme::TwipsToUnits(pic.HeightTwips());
    const int32_t width2 = theme::TwipsToUnits(ori.WidthTwips()), height2 = theme::TwipsToUnits(ori.HeightTwips());
    const ControlSlot at = SlotOfIndex(index, iMaxPic);
    pugi::xml_node e;
    g.Step([&] { e = modGlobal::ChildAt(domAlbum.documentElement(), at.position).child(xmlel::PICTURE); });
    for (int k = 0; e && k < at.slot; ++k) e = e.next_sibling(xmlel::PICTURE);
    if (!e) {
        // A slot beyond the page's pictures: nothing to write, yet one step and a change.
        elementedits::NothingWritten(g);
        return;
    }
    elementedits::Values values{{"LEFT", QString::number(left)},
                                {"TOP", QString::number(top)},
                                {"WIDTH", QString::number(width)},
                                {"HEIGHT", QString::number(height)},
                                {"ROTATION", QString::number(theme::StoredRotation(theme::InFrameAngle(w, index)))}};
    const bool inner = width2 != 0 && height2 != 0;
    if (inner) values.insert(values.end(), {{"WIDTH2", QString::number(width2)}, {"HEIGHT2", QString::number(height2)}});
    // The page shows the picture where it was dragged already; the other views follow.
    const elementedits::DrawnByCaller drawn;
    elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        elementedits::WriteValues(g, e, values);
        if (inner) g.Step([&] { SetTranslations(e); });
    });
}

} // namespace theme
