#include "canvas/build_pictures.h"

#include "app/settings_state.h"
#include "document/album_state.h"
#include "canvas/picture_reports.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/ui/surface.h"

#include <QHash>
#include <QSet>

#include <exception>

namespace modVendaroExtra {

namespace {

// A frame asks for a size, or for the whole picture (an empty size).
bool Whole(QSize s) { return !s.isValid() || s.isEmpty(); }
QSize Covering(QSize a, QSize b) { return Whole(a) || Whole(b) ? QSize() : a.expandedTo(b); }
bool Covers(QSize have, QSize want) {
    return Whole(have) || (!Whole(want) && have.width() >= want.width() && have.height() >= want.height());
}

struct Decoded {
    QSize request;   // what it was decoded for; empty when it is the whole picture
    QImage picture;  // null: the file cannot be decoded
    uint64_t lastUse = 0;
};

struct Planned {
    QSize request;      // covering every frame planned for the file
    bool ahead = false; // handed to the decodes ahead already
};

struct Build {
    int depth = 0;
    // Both by the file's path on disk, so that stored names differing in letter case share one decode.
    QHash<QString, Decoded> decoded;
    QHash<QString, Planned> planned;
    // A frame's file name -> its path on disk, empty when there is none: looked up once a build.
    QHash<QString, QString> onDisk;
    int64_t bytes = 0;
    uint64_t clock = 0;
};

Build& build() {
    static Build b;
    return b;
}

// The path on disk of a frame's file in the album folder; empty when there is none to load.
QString AlbumFile(const QString& file) {
    using namespace modGlobal;
    if (file.isEmpty() || sAlbumsRoot.isEmpty() || sAlbumName.isEmpty()) return {};
    const QString path = platform::ConfinedPath(sAlbumsRoot + sAlbumName + u'\\', file);
    if (path.isEmpty() || !platform::FileExists(path)) return {};
    return platform::NativePath(path);
}

QString AlbumFile(Build& b, const QString& file) {
    if (b.depth == 0) return AlbumFile(file);
    const auto known = b.onDisk.constFind(file);
    return known != b.onDisk.cend() ? *known : *b.onDisk.insert(file, AlbumFile(file));
}

// The picture as a decode asked for `want` would hand it out: the smallest that covers want with
// the proportions kept, never larger than what was decoded.
QImage HandedOut(const QImage& picture, QSize want) {
    if (Whole(want)) return picture;
    const QSize target = platform::DecodeTargetSize(picture.size(), want);
    return target == picture.size() ? picture : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QHash<QString, Decoded>::iterator Keep(Build& b, const QString& key, Decoded d) {
    if (const auto old = b.decoded.constFind(key); old != b.decoded.cend()) b.bytes -= old->picture.sizeInBytes();
    b.bytes += d.picture.sizeInBytes();
    d.lastUse = ++b.clock;
    b.decoded.insert(key, std::move(d));
    while (b.bytes > kBuildPictureBytes && b.decoded.size() > 1) {
        auto oldest = b.decoded.end();
        for (auto it = b.decoded.begin(); it != b.decoded.end(); ++it)
            if (it.key() != key && (oldest == b.decoded.end() || it->lastUse < oldest->lastUse)) oldest = it;
        b.bytes -= oldest->picture.sizeInBytes();
        b.decoded.erase(oldest);
    }
    return b.decoded.find(key);
}

} // namespace

PictureBuild::PictureBuild() { ++build().depth; }

PictureBuild::~PictureBuild() {
    Build& b = build();
    if (--b.depth > 0) return;
    b.decoded.clear();
    b.planned.clear();
    b.onDisk.clear();
    b.bytes = 0;
    platform::ForgetPrefetchedPictures();
}

void PlanFramePictures(const std::vector<std::pair<QString, QSize>>& frames) {
    Build& b = build();
    if (b.depth == 0) return;
    QSet<QString> files;
    for (const auto& [file, size] : frames) {
        const QString path = AlbumFile(b, file);
        if (path.isEmpty()) continue;
        const QSize want = Whole(size) ? QSize() : size;
        if (const auto p = b.planned.find(path); p != b.planned.end()) p->request = Covering(p->request, want);
        else b.planned.insert(path, Planned{want, false});
        files.insert(path);
    }
    // Decoded side by side: the files that no decode of this build covers yet. A whole picture (a
    // turned frame's) is left to its frame.
    std::vector<std::pair<QString, QSize>> ahead;
    for (const QString& path : files) {
        Planned& p = b.planned[path];
        if (p.ahead || Whole(p.request)) continue;
        const auto d = b.decoded.constFind(path);
        if (d != b.decoded.cend() && (d->picture.isNull() || Covers(d->request, p.request))) continue;
        p.ahead = true;
        ahead.emplace_back(path, p.request);
    }
    platform::PrefetchPictures(ahead);
}

std::optional<QImage> LoadFramePicture(const QString& file, QSize atLeast) {
    Build& b = build();
    const QString path = AlbumFile(b, file);
    if (path.isEmpty()) return std::nullopt;
    if (b.depth == 0) {
        try {
            return platform::LoadPicture(path, atLeast);
        } catch (const std::exception&) {
            ReportUnloadablePicture(file);
            return std::nullopt;
        }
    }
    const QString& key = path;
    const QSize want = Whole(atLeast) ? QSize() : atLeast;
    auto it = b.decoded.find(key);
    if (it == b.decoded.end() || (!it->picture.isNull() && !Covers(it->request, want))) {
        // One decode for this frame, the frames planned and the ones served already.
        QSize request = want;
        if (const auto p = b.planned.constFind(key); p != b.planned.cend()) request = Covering(request, p->request);
        if (it != b.decoded.end()) request = Covering(request, it->request);
        Decoded d{request, {}, 0};
        try {
            d.picture = platform::LoadPicture(path, request);
        } catch (const std::exception&) {
        }
        // A picture smaller than the request is the whole file: it covers every size.
        if (!Whole(request) && (d.picture.width() < request.width() || d.picture.height() < request.height()))
            d.request = QSize();
        it = Keep(b, key, std::move(d));
    } else {
        it->lastUse = ++b.clock;
    }
    if (it->picture.isNull()) {
        ReportUnloadablePicture(file);
        return std::nullopt;
    }
    return HandedOut(it->picture, want);
}

} // namespace modVendaroExtra
