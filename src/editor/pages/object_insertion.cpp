#include "editor/pages/object_insertion.h"

#include "app/edition.h"
#include "app/folders.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "editor/canvas/view_state.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/clipart_frames.h"
#include "editor/canvas/frame_clamps.h"
#include "editor/canvas/picture_frames.h"
#include "editor/canvas/picture_lists.h"
#include "editor/canvas/picture_placement.h"
#include "imaging/picture_document.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "editor/frm_vendaro.h"
#include "editor/canvas/vendaro_extra.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"
#include "platform/xml.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace modGlobal;

namespace {

// Where the new clip-art goes: FILE as the clip-art builder reads it, and the file to size it by.
struct ClipSource {
    QString fileAttr, path;
};

QString Stored(QString path) { return path.replace(u'/', u'\\'); }

// The shared placement: slot rule, undo snapshot, the CLIPART element centred on (x, y) with the
// picture's proportions at `share` of the container's height, the clip-art built again and the
// change mark. `source` runs once the slot is known to be free and before the undo step, so that a
// refused drop, an unreadable file or a failed copy leaves no file and no step behind.
void PlaceClipart(const QString& location, float x, float y, double share, const std::function<std::optional<ClipSource>()>& source) {
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(location);
    const std::optional<pugi::xml_node> target = modVendaroExtra::InsertionTarget(g, xmlel::CLIPART);
    if (!target) return;
    pugi::xml_node container = *target;
    const bool page = w.ShownView() == View::Page;
    std::optional<ClipSource> clip;
    g.Step([&] { clip = source(); });
    if (!clip) return;
    // Proportions from the file's header; a file that gives no size adds nothing.
    double pw = 0, ph = 0;
    g.Step([&] {
        clsResolution header;
        header.ReadImageInfo(clip->path);
        pw = header.Width();
        ph = header.Height();
        if (pw <= 0 || ph <= 0) platform::Raise(platform::errInvalidPicture, clip->path);
    });
    if (pw <= 0 || ph <= 0) return;
    const platform::PictureBox* canvas = nullptr;
    g.Step([&] { canvas = page ? &w.frmPage(iCurPage) : &w.frmCvr(iCurCover); });
    const double units = double(fResz) * (page ? fZoom : fZoomCvr); // twips per layout unit
    if (!canvas || units <= 0) return;
    elementedits::Append(g, container, [&](pugi::xml_node container) {
        const frameclamps::Rect r = frameclamps::ClampFrame(
            objectinsertion::ClipartRect(canvas->WidthTwips(), canvas->HeightTwips(), x, y, pw, ph, share),
            frameclamps::FrameKind::Picture,
            page ? frameclamps::CurrentPageMeasures(*canvas) : frameclamps::CurrentCoverMeasures(*canvas));
        pugi::xml_node e = container.append_child(xmlel::CLIPART);
        const auto put = [&](const char* name, double v) { platform::SetAttr(e, name, QString::number(platform::RoundHalfEven(v / units), 'f', 0)); };
        put("LEFT", r.left);
        put("TOP", r.top);
        put("WIDTH", r.width);
        put("HEIGHT", r.height);
        platform::SetAttr(e, "FILE", clip->fileAttr);
        return e;
    });
    // The new element is the last of its kind: the clip-art of the part is built again from the
    // document, each above the one before.
    g.Step([&] { page ? modVendaroExtra::ReOrderPageXML() : modVendaroExtra::ReOrderCoverXML(); });
    const int16_t part = int16_t(page ? iCurPage : iCurCover);
    g.Step([&] { page ? w.UnloadClpPage(part) : w.UnloadClpCover(part); });
    g.Step([&] { page ? modVendaroExtra::CreateClpPage(part, false) : modVendaroExtra::CreateClpCover(part); });
    g.Step([&] { page ? modVendaroExtra::ReOrderPage() : modVendaroExtra::ReOrderCover(); });
}

// The default border of new frames: the album's, or the cover document's; a spread cover has none.
std::pair<QString, QString> DefaultBorder(bool page) {
    if (!page && sCover == QStringLiteral("SP")) return {};
    const pugi::xml_node root = page ? domAlbum.documentElement() : domCover.documentElement();
    return {platform::Attr(root, "BORDERCOLOR"), platform::Attr(root, "BORDERWIDTH")};
}

} // namespace

namespace objectinsertion {

QString LibraryName(const QString& path, const QString& root) {
    const QString p = Stored(path), r = Stored(root);
    if (r.isEmpty() || p.size() <= r.size() || !p.startsWith(r, Qt::CaseInsensitive)) return {};
    QString name = p.mid(r.size());
    if (!r.endsWith(u'\\')) {
        if (!name.startsWith(u'\\')) return {}; // "Cliparts2\x.gif" is not inside "Cliparts"
        name.remove(0, 1);
    }
    return name;
}

bool IsFramesFolder(const QString& folder) {
    QString f = Stored(folder);
    while (f.endsWith(u'\\')) f.chop(1);
    return f.section(u'\\', -1) == QStringLiteral("Frames");
}

frameclamps::Rect NewFrameRect(double W, double H, double left, double top, double width, double height) {
    if (left >= 0 && top >= 0 && width >= 0 && height >= 0) return {left, top, width, height};
    if (left >= 0 && top >= 0 && width < 0 && height < 0) return {left - W / 4, top - H / 4, W / 2, H / 2};
    return {W / 4, H / 4, W / 2, H / 2};
}

int BorderPixels(const QString& borderWidth, double widthPixels, double productWidthMM) {
    if (borderWidth.isEmpty() || borderWidth == QStringLiteral("0.0")) return 0;
    const double mm = borderWidth == QStringLiteral("0.5") ? 0.5 : platform::Val(borderWidth.left(1));
    if (productWidthMM <= 0) return 1;
    const int32_t b = platform::RoundEven(mm * widthPixels / productWidthMM);
    return b > 0 ? int(b) : 1;
}

LayoutRect PictureGeometry(const frameclamps::Rect& frame, int b, double tx, double ty, double units) {
    if (units <= 0) return {};
    const auto lu = [&](double twips) { return platform::RoundEven(twips / units); };
    return {lu(frame.left + b * tx), lu(frame.top + b * ty), lu(frame.width - 2 * b * tx), lu(frame.height - 2 * b * ty)};
}

frameclamps::Rect ClipartRect(double W, double H, double x, double y, double pw, double ph, double share) {
    const double height = H * share, width = ph > 0 ? height * pw / ph : 0;
    if (x < 0 || y < 0) return {W / 2 - width / 2, H / 2 - height / 2, width, height};
    return {x - width / 2, y - height / 2, width, height};
}

QString FreeGifName(const QString& albumFolder) {
    constexpr int kMaxTries = 10000;
    for (int n = 1; n <= kMaxTries; ++n) {
        const QString name = QStringLiteral("_%1.gif").arg(n);
        if (!platform::FileExists(albumFolder + name)) return name;
    }
    return {};
}

} // namespace objectinsertion

namespace modVendaroExtra {

void cmdPicture(const QString& sFile, float& fLeft, float& fTop, float& fWidth, float& fHeight) {
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(QStringLiteral("modVendaroExtra:cmdPicture"));
    const std::optional<pugi::xml_node> target = InsertionTarget(g, xmlel::PICTURE);
    if (!target) return;
    pugi::xml_node container = *target;
    const bool page = w.ShownView() == View::Page;
    const platform::PictureBox* canvas = nullptr;
    g.Step([&] { canvas = page ? &w.frmPage(iCurPage) : &w.frmCvr(iCurCover); });
    const double units = double(fResz) * (page ? fZoom : fZoomCvr); // twips per layout unit
    if (!canvas || units <= 0) return;
    const std::pair<QString, QString> border = g.Value(std::pair<QString, QString>(), [&] { return DefaultBorder(page); });
    const QString& borderColour = border.first;
    const QString& borderWidth = border.second;
    // A placement that follows goes into this frame, never into a calendar cell.
    bFixedPic = false;
    pugi::xml_node picture;
    elementedits::Append(g, container, [&](pugi::xml_node container) {
        const frameclamps::Rect wanted = objectinsertion::NewFrameRect(canvas->WidthTwips(), canvas->HeightTwips(), fLeft, fTop, fWidth, fHeight);
        // Where the frame rules put a picture on this page or part.
        const frameclamps::Rect r = frameclamps::ClampFrame(
            wanted, frameclamps::FrameKind::Picture,
            page ? frameclamps::CurrentPageMeasures(*canvas) : frameclamps::CurrentCoverMeasures(*canvas));
        const int b = objectinsertion::BorderPixels(borderWidth, canvas->WidthTwips() / iTwipsPerPixelX, page ? iPageWidthMM : iCoverWidthMM);
        const objectinsertion::LayoutRect l = objectinsertion::PictureGeometry(r, b, iTwipsPerPixelX, iTwipsPerPixelY, units);
        picture = container.append_child(xmlel::PICTURE);
        // Every attribute in its stored order, empty; then the place and the border.
        for (const char* name : PictureAttributeNames({PictureGroup::Place, PictureGroup::Source, PictureGroup::Border,
                                                       PictureGroup::Turn, PictureGroup::Look}))
            platform::SetAttr(picture, name, QString());
        const auto put = [&](const char* name, const QString& v) { platform::SetAttr(picture, name, v); };
        put("LEFT", QString::number(l.left));
        put("TOP", QString::number(l.top));
        put("WIDTH", QString::number(l.width));
        put("HEIGHT", QString::number(l.height));
        put("BORDERCOLOR", borderColour);
        put("BORDERWIDTH", borderWidth);
        return picture;
    });
    if (!picture) return;
    // The element is regrouped as the part's last PICTURE, and its frame built from it in that slot,
    // above the other frames.
    g.Step([&] { page ? ReOrderPageXML() : ReOrderCoverXML(); });
    const int part = page ? iCurPage : iCurCover;
    int slot = 0;
    for (pugi::xml_node c = container.child(xmlel::PICTURE); c; c = c.next_sibling(xmlel::PICTURE)) ++slot;
    const int k = g.Value(0, [&] { return int(ControlIndex(part, slot, iMaxPic)); });
    if (k > 0) {
        g.Step([&] { page ? FillArrPic(container, true) : FillarrPicCvr(container, true); });
        g.Step([&] { page ? CreatePic(picture, k, false, false) : CreatePicCvr(picture, k, false); });
    }
    // The picture goes in through the placement, without showing the editor: resampled to the
    // working resolution, stored in the album folder, the frame taking its proportions.
    if (!sFile.isEmpty() && k > 0)
        g.Step([&] {
            placementflow::PrepareFramePicture(w.SideOf(!page), int16_t(k));
            const struct Flags {
                Flags() { bBatchMode = true; }
                ~Flags() { bQuietFit = bBatchMode = false; }
            } flags;
            if (!placementflow::ProcessPicture(sFile, int16_t(k), int32_t(platform::CLng(platform::Attr(picture, "WIDTH"))),
                                               int32_t(platform::CLng(platform::Attr(picture, "HEIGHT")))))
                return;
            bQuietFit = true;
            placementflow::EditorPicture e{frmPictureProcessor::Instance().session, frmPictureProcessor::Instance().doc};
            placementflow::Fit(e, false);
        });
    g.Step([&] { page ? ReOrderPage() : ReOrderCover(); });
}

void cmdClipart(const QString& sFile, float x, float y) {
    const QString folder = frmVendaro::Instance().ClipartFolder();
    const double share = objectinsertion::IsFramesFolder(folder) ? 0.5 : 0.25;
    PlaceClipart(QStringLiteral("modVendaroExtra:cmdClipart"), x, y, share, [&]() -> std::optional<ClipSource> {
        // FILE names library clip-art by its place in the library; a file elsewhere has no such name,
        // nor has one at the library's top whose name starts with "_", which reads as an album copy.
        const QString name = objectinsertion::LibraryName(sFile, sDataFolder + QStringLiteral("Cliparts\\"));
        if (name.isEmpty() || name.startsWith(u'_') || clipart::ClipartPath(name).isEmpty())
            platform::Raise(platform::errBadFileName, sFile);
        if (!platform::FileExists(sFile)) platform::Raise(platform::errFileNotFound, sFile);
        return ClipSource{name, sFile};
    });
}

void cmdGif(const QString& sFile, float x, float y) {
    PlaceClipart(QStringLiteral("modVendaroExtra:cmdGif"), x, y, 0.25, [&]() -> std::optional<ClipSource> {
        if (sAlbumsRoot.isEmpty() || sAlbumName.isEmpty()) platform::Raise(platform::errPathNotFound);
        const QString folder = sAlbumsRoot + sAlbumName + u'\\';
        const QString name = objectinsertion::FreeGifName(folder);
        if (name.isEmpty()) platform::Raise(platform::errFileExists, folder);
        const QString target = folder + name;
        clsResolution header;
        header.ReadImageInfo(sFile);
        if (header.Width() <= 0 || header.Height() <= 0) platform::Raise(platform::errInvalidPicture, sFile);
        if (header.ImageType() == 1) {
            platform::FileCopy(sFile, target);
        } else {
            // Anything else is drawn into a GIF of its own, transparency kept.
            const QImage picture = platform::LoadPicture(sFile);
            if (picture.isNull()) platform::Raise(platform::errInvalidPicture, sFile);
            if (!modImageKit::WriteGif(picture, target)) platform::Raise(platform::errPathFileAccess, target);
        }
        return ClipSource{name, target};
    });
}

} // namespace modVendaroExtra
