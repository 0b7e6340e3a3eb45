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
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "editor/canvas/view_state.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/clipart_frames.h"
#include "editor/canvas/frame_clamps.h"
#include "editor/canvas/picture_frames.h"
#include "editor/canvas/picture_lists.h"
#include "editor/canvas/picture_placement.h"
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

#include <gif_lib.h>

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
    g.Step([] { PushStack(); });
    g.Step([&] {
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
    });
    // The new element is the last of its kind: the clip-art of the part is built again from the
    // document, each above the one before.
    g.Step([&] { page ? modVendaroExtra::ReOrderPageXML() : modVendaroExtra::ReOrderCoverXML(); });
    const int16_t part = int16_t(page ? iCurPage : iCurCover);
    g.Step([&] { page ? w.UnloadClpPage(part) : w.UnloadClpCover(part); });
    g.Step([&] { page ? modVendaroExtra::CreateClpPage(part, false) : modVendaroExtra::CreateClpCover(part); });
    g.Step([&] { page ? modVendaroExtra::ReOrderPage() : modVendaroExtra::ReOrderCover(); });
    g.Step([] { DOMChanged(); });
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

bool WriteGif(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    if (w > 65535 || h > 65535) return false;
    const size_t n = size_t(w) * size_t(h);
    std::vector<GifByteType> r(n), gr(n), b(n), out(n);
    std::vector<bool> clear(n);
    bool transparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            if (qAlpha(line[x]) < 128) {
                clear[i] = transparent = true;
                continue; // black in the palette input: costs one colour at most
            }
            r[i] = GifByteType(qRed(line[x]));
            gr[i] = GifByteType(qGreen(line[x]));
            b[i] = GifByteType(qBlue(line[x]));
        }
    }
    // The last index stays free for the transparent colour.
    std::vector<GifColorType> palette(256, GifColorType{0, 0, 0});
    int colours = transparent ? 255 : 256;
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colours, r.data(), gr.data(), b.data(), out.data(), palette.data()) == GIF_ERROR)
        return false;
    // The quantiser keeps five bits a channel: each colour becomes the exact mean of its pixels, so
    // that flat areas keep their colour.
    std::vector<std::array<uint64_t, 4>> sums(256, {0, 0, 0, 0});
    for (size_t i = 0; i < n; ++i) {
        if (clear[i]) continue;
        auto& s = sums[out[i]];
        s[0] += r[i];
        s[1] += gr[i];
        s[2] += b[i];
        ++s[3];
    }
    for (int c = 0; c < 256; ++c) {
        const auto& s = sums[c];
        if (!s[3]) continue;
        palette[c] = {GifByteType((s[0] + s[3] / 2) / s[3]), GifByteType((s[1] + s[3] / 2) / s[3]), GifByteType((s[2] + s[3] / 2) / s[3])};
    }
    constexpr GifByteType kClear = 255;
    if (transparent)
        for (size_t i = 0; i < n; ++i)
            if (clear[i]) out[i] = kClear;

    platform::SafeFile target(path);
    if (platform::Try([&] { target.Open(); })) return false;
    const auto put = [](GifFileType* gif, const GifByteType* data, int length) {
        return int(static_cast<QIODevice*>(gif->UserData)->write(reinterpret_cast<const char*>(data), length));
    };
    int error = 0;
    GifFileType* file = EGifOpen(&target.Device(), put, &error);
    if (!file) return false;
    EGifSetGifVersion(file, true);
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    bool ok = map && EGifPutScreenDesc(file, w, h, 8, 0, map) == GIF_OK;
    if (ok && transparent) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = kClear;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(file, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(file, out.data() + size_t(y) * w, w) == GIF_OK;
    if (EGifCloseFile(file, &error) != GIF_OK) ok = false;
    if (map) GifFreeMapObject(map);
    // A failed write leaves no file: the target discards its temporary file.
    return ok && !platform::Try([&] { target.Commit(); });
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
    g.Step([] { PushStack(); });
    // A placement that follows goes into this frame, never into a calendar cell.
    bFixedPic = false;
    pugi::xml_node picture;
    g.Step([&] {
        const frameclamps::Rect wanted = objectinsertion::NewFrameRect(canvas->WidthTwips(), canvas->HeightTwips(), fLeft, fTop, fWidth, fHeight);
        // Where the frame rules put a picture on this page or part.
        const frameclamps::Rect r = frameclamps::ClampFrame(
            wanted, frameclamps::FrameKind::Picture,
            page ? frameclamps::CurrentPageMeasures(*canvas) : frameclamps::CurrentCoverMeasures(*canvas));
        const int b = objectinsertion::BorderPixels(borderWidth, canvas->WidthTwips() / iTwipsPerPixelX, page ? iPageWidthMM : iCoverWidthMM);
        const objectinsertion::LayoutRect l = objectinsertion::PictureGeometry(r, b, iTwipsPerPixelX, iTwipsPerPixelY, units);
        picture = container.append_child(xmlel::PICTURE);
        const auto put = [&](const char* name, const QString& v) { platform::SetAttr(picture, name, v); };
        put("LEFT", QString::number(l.left));
        put("TOP", QString::number(l.top));
        put("WIDTH", QString::number(l.width));
        put("HEIGHT", QString::number(l.height));
        for (const char* name : {"FILE", "SOURCE", "DPI", "JPG"}) put(name, QString());
        put("BORDERCOLOR", borderColour);
        put("BORDERWIDTH", borderWidth);
        for (const char* name : {"ROTATION", "WIDTH2", "HEIGHT2", "TRANSLATION_X", "TRANSLATION_Y", "ELLIPSE", "ROUNDRECT",
                                 "FILLCOLOR", "SHADOW", "TRANSPARENCY"})
            put(name, QString());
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
    g.Step([] { DOMChanged(); });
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
            if (!objectinsertion::WriteGif(picture, target)) platform::Raise(platform::errPathFileAccess, target);
        }
        return ClipSource{name, target};
    });
}

} // namespace modVendaroExtra
