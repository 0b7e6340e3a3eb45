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
#include "app/main_window_link.h"
#include "canvas/canvas_layering.h"
#include "canvas/canvas_side.h"
#include "canvas/canvas_unload.h"
#include "canvas/clipart_frames.h"
#include "canvas/frame_clamps.h"
#include "canvas/guides/binding_marks.h"
#include "canvas/picture_frames.h"
#include "canvas/picture_lists.h"
#include "canvas/picture_placement.h"
#include "imaging/picture_document.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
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
void PlaceClipart(CanvasSide& pages, CanvasSide& covers, const QString& location, float x, float y, double share,
                  const std::function<std::optional<ClipSource>()>& source) {
    platform::Guard g(location);
    const std::optional<pugi::xml_node> target = modVendaroExtra::InsertionTarget(g, xmlel::CLIPART);
    if (!target) return;
    pugi::xml_node container = *target;
    const bool page = ShownViewOfWindow() == View::Page;
    CanvasSide& side = page ? pages : covers;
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
    g.Step([&] { canvas = &side.canvas(side.shown); });
    const double units = double(fResz) * side.zoom; // twips per layout unit
    if (!canvas || units <= 0) return;
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    elementedits::Append(g, container, [&](pugi::xml_node container) {
        const frameclamps::Rect r = frameclamps::ClampFrame(
            objectinsertion::ClipartRect(canvas->WidthTwips(), canvas->HeightTwips(), x, y, pw, ph, share),
            frameclamps::FrameKind::Picture,
            page ? frameclamps::CurrentPageMeasures(units) : frameclamps::CurrentCoverMeasures(units));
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
    g.Step([&] { layering::ReOrderXML(side, side.shown); });
    const int16_t part = int16_t(side.shown);
    g.Step([&] {
        canvasunload::UnloadClipart(side, part, page ? QStringLiteral("frmVendaro:UnloadClpPage") : QStringLiteral("frmVendaro:UnloadClpCover"));
    });
    g.Step([&] { clipart::RebuildClipart(side, part, false); });
    g.Step([&] { page ? modVendaroExtra::ReOrderPage() : modVendaroExtra::ReOrderCover(); });
}

// The frame kept off the holes and rivets that the shown page or cover part carries, and off the
// binding margin along them (a cover part has one only as a "WP" cover).
frameclamps::Rect clearOfBinding(const platform::PictureBox& canvas, bool page, const frameclamps::Rect& r) {
    const double W = canvas.ScaleWidth(), H = canvas.ScaleHeight();
    const guides::BindingFacts facts{currentAlbumSpec, iCoverWidthMM, iCoverHeightMM};
    const guides::BindingMarks marks = page ? guides::PageBindingMarks(facts, W, H, iCurPage) : guides::CoverBindingMarks(facts, W, H, iCurCover);
    std::vector<frameclamps::Rect> holes;
    for (const std::vector<guides::Mark>* set : {&marks.holes, &marks.rivets})
        for (const guides::Mark& m : *set) holes.push_back({double(m.left), double(m.top), m.width, m.height});
    const double widthMM = page ? iPageWidthMM : iCoverWidthMM, heightMM = page ? iPageHeightMM : iCoverHeightMM;
    const bool margin = page || sCover == QStringLiteral("WP");
    const double across = margin && widthMM > 0 ? W * iBindingMarginMM / widthMM : 0;
    const double down = margin && heightMM > 0 ? H * iBindingMarginMM / heightMM : 0;
    return objectinsertion::ClearOfHoles(r, holes, W, H, across, down);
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

frameclamps::Rect ClearOfHoles(frameclamps::Rect r, const std::vector<frameclamps::Rect>& holes, double W, double H,
                               double marginAcross, double marginDown) {
    if (holes.empty()) return r;
    // The band of all the holes, and the edge it lies along: the nearest one.
    double left = W, top = H, right = 0, bottom = 0;
    for (const frameclamps::Rect& h : holes) {
        left = std::min(left, h.left);
        top = std::min(top, h.top);
        right = std::max(right, h.left + h.width);
        bottom = std::max(bottom, h.top + h.height);
    }
    const double toLeft = left, toRight = W - right, toTop = top, toBottom = H - bottom;
    const double nearest = std::min({toLeft, toRight, toTop, toBottom});
    const auto fitInto = [](double room, double& side, double& other) {
        if (side <= room || side <= 0) return;
        other *= std::max(room, 0.0) / side;
        side = std::max(room, 0.0);
    };
    if (nearest == toLeft || nearest == toRight) {
        const double clear = std::min(W, std::max(nearest == toLeft ? right : W - left, marginAcross));
        if (nearest == toLeft ? r.left >= clear : r.left + r.width <= W - clear) return r;
        fitInto(W - clear, r.width, r.height);
        r.left = nearest == toLeft ? clear : W - clear - r.width;
    } else {
        const double clear = std::min(H, std::max(nearest == toTop ? bottom : H - top, marginDown));
        if (nearest == toTop ? r.top >= clear : r.top + r.height <= H - clear) return r;
        fitInto(H - clear, r.height, r.width);
        r.top = nearest == toTop ? clear : H - clear - r.height;
    }
    return r;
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

namespace objectinsertion {

using namespace modVendaroExtra;

void InsertPicture(CanvasSide& pages, CanvasSide& covers, const QString& sFile, float& fLeft, float& fTop, float& fWidth,
                   float& fHeight) {
    platform::Guard g(QStringLiteral("modVendaroExtra:cmdPicture"));
    // The new frame and the picture placed in it are one undo step.
    const elementedits::OneStep step;
    const std::optional<pugi::xml_node> target = InsertionTarget(g, xmlel::PICTURE);
    if (!target) return;
    pugi::xml_node container = *target;
    const bool page = ShownViewOfWindow() == View::Page;
    CanvasSide& side = page ? pages : covers;
    const platform::PictureBox* canvas = nullptr;
    g.Step([&] { canvas = &side.canvas(side.shown); });
    const double units = double(fResz) * side.zoom; // twips per layout unit
    if (!canvas || units <= 0) return;
    const std::pair<QString, QString> border = g.Value(std::pair<QString, QString>(), [&] { return DefaultBorder(page); });
    const QString& borderColour = border.first;
    const QString& borderWidth = border.second;
    // A placement that follows goes into this frame, never into a calendar cell.
    bFixedPic = false;
    pugi::xml_node picture;
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    elementedits::Append(g, container, [&](pugi::xml_node container) {
        const frameclamps::Rect wanted = NewFrameRect(canvas->WidthTwips(), canvas->HeightTwips(), fLeft, fTop, fWidth, fHeight);
        // Where the frame rules put a picture on this page or part; a frame of the default size (a
        // drop) is not punched by the binding either.
        frameclamps::Rect r = frameclamps::ClampFrame(
            wanted, frameclamps::FrameKind::Picture,
            page ? frameclamps::CurrentPageMeasures(units) : frameclamps::CurrentCoverMeasures(units));
        if (fWidth < 0 || fHeight < 0) r = clearOfBinding(*canvas, page, r);
        const int b = BorderPixels(borderWidth, canvas->WidthTwips() / iTwipsPerPixelX, side.widthMM);
        const LayoutRect l = PictureGeometry(r, b, iTwipsPerPixelX, iTwipsPerPixelY, units);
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
    g.Step([&] { layering::ReOrderXML(side, side.shown); });
    const int part = side.shown;
    int slot = 0;
    for (pugi::xml_node c = container.child(xmlel::PICTURE); c; c = c.next_sibling(xmlel::PICTURE)) ++slot;
    const int k = g.Value(0, [&] { return int(ControlIndex(part, slot, iMaxPic)); });
    if (k > 0) {
        g.Step([&] { page ? FillArrPic(container, true) : FillarrPicCvr(container, true); });
        g.Step([&] {
            picframes::BuildPictureFrame(side, picture, k, false, false,
                                         page ? QStringLiteral("modVendaroExtra:CreatePic") : QStringLiteral("modVendaroExtra:CreatePicCvr"));
        });
    }
    // The picture goes in through the placement, without showing the editor: resampled to the
    // working resolution, stored in the album folder, the frame taking its proportions.
    if (!sFile.isEmpty() && k > 0)
        g.Step([&] {
            placementflow::PrepareFramePicture(side, int16_t(k));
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

void InsertClipart(CanvasSide& pages, CanvasSide& covers, const QString& clipartFolder, const QString& sFile, float x, float y) {
    const double share = IsFramesFolder(clipartFolder) ? 0.5 : 0.25;
    PlaceClipart(pages, covers, QStringLiteral("modVendaroExtra:cmdClipart"), x, y, share, [&]() -> std::optional<ClipSource> {
        // FILE names library clip-art by its place in the library; a file elsewhere has no such name,
        // nor has one at the library's top whose name starts with "_", which reads as an album copy.
        const QString name = LibraryName(sFile, DataFolderFor(QStringLiteral("Cliparts\\")));
        if (name.isEmpty() || name.startsWith(u'_') || clipart::ClipartPath(name).isEmpty())
            platform::Raise(platform::errBadFileName, sFile);
        if (!platform::FileExists(sFile)) platform::Raise(platform::errFileNotFound, sFile);
        return ClipSource{name, sFile};
    });
}

void InsertGif(CanvasSide& pages, CanvasSide& covers, const QString& sFile, float x, float y) {
    PlaceClipart(pages, covers, QStringLiteral("modVendaroExtra:cmdGif"), x, y, 0.25, [&]() -> std::optional<ClipSource> {
        if (sAlbumsRoot.isEmpty() || sAlbumName.isEmpty()) platform::Raise(platform::errPathNotFound);
        const QString folder = sAlbumsRoot + sAlbumName + u'\\';
        const QString name = FreeGifName(folder);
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

} // namespace objectinsertion
