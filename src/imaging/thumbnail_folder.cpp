/*
 * Makes thumbnails of the pictures in one or more folders on a thread pool and keeps them in a
 * cache file between runs. Load lists and sorts the files, compares them with the cache and
 * prepares one task per file; a task decodes the cached thumbnail or calls MakeThumbnail, which
 * tries the EXIF preview before the picture itself. Results return as queued calls to arrived on
 * the thread of m_context, which stores and reports them, and the last one leads to finish, which
 * writes the cache. m_job marks the current run, and results of another job are dropped.
 */
#include "imaging/thumbnail_folder.h"

#include "imaging/picture_document.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/safe_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace modImageKit {

namespace {

// Has to change whenever writeCache changes its layout: readCache ignores a file with another
// version, but would misread a new layout under the old number.
constexpr quint32 kCacheVersion = 1;
constexpr char kCacheMagic[] = "VTHC";
// The APP1 block that holds the EXIF data is at most 64 kB and comes right after the start marker;
// a few other blocks may come before it.
constexpr qint64 kHeadBytes = 256 * 1024;
constexpr int kCacheQuality = 85;
// A preview lies in the EXIF block, 64 kB at most: one declaring more pixels than this is broken
// (cameras write 160 x 120, a few up to 1920 x 1080), and the picture itself is decoded instead.
constexpr int64_t kMaxPreviewPixels = 1920 * 1088;

// The byte order is that of the TIFF block: 2A 00 is 42 with le set, 00 2A is 42 without. Neither
// reader checks bounds; the caller must have done so.
quint32 u16(const uchar* p, bool le) { return le ? quint32(p[0] | p[1] << 8) : quint32(p[0] << 8 | p[1]); }
quint32 u32(const uchar* p, bool le) {
    return le ? quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24
              : quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// The TIFF structure inside an EXIF block.
ExifPreview readTiff(const uchar* t, qsizetype n) {
    // Returned as far as it is filled: a block with a valid orientation but no usable preview
    // still gives the orientation.
    ExifPreview out;
    if (n < 8) return out;
    bool le;
    if (t[0] == 'I' && t[1] == 'I') le = true;
    else if (t[0] == 'M' && t[1] == 'M') le = false;
    else return out;
    // The fixed TIFF number, read in the byte order just found, confirms that order.
    if (u16(t + 2, le) != 42) return out;
    // Each IFD: its entries and the offset of the next one; false when it does not fit.
    auto walk = [&](quint32 at, auto&& onEntry, quint32& next) {
        // The TIFF header takes the first 8 bytes, so no IFD can start before them. This also
        // turns away the offset 0 that means there is no next IFD.
        if (at < 8 || qsizetype(at) + 2 > n) return false;
        const quint32 count = u16(t + at, le);
        // Two bytes of count, 12 per entry and 4 for the next offset: two entries at offset 8 need
        // 38 bytes.
        if (qsizetype(at) + 2 + qsizetype(count) * 12 + 4 > n) return false;
        for (quint32 i = 0; i < count; ++i) {
            const uchar* e = t + at + 2 + i * 12;
            // Hands over tag, type and the 4-byte value field; the entry's own count in bytes 4 to
            // 7 is passed over.
            onEntry(u16(e, le), u16(e + 2, le), e + 8);
        }
        next = u32(t + at + 2 + count * 12, le);
        return true;
    };
    quint32 ifd1 = 0;
    if (!walk(u32(t + 4, le), [&](quint32 tag, quint32 type, const uchar* v) {
            // 0x0112 is the orientation and type 3 a 16-bit number, which sits in the first two
            // bytes of the value field in either byte order.
            if (tag == 0x0112 && type == 3) {
                const int o = int(u16(v, le));
                if (o >= 1 && o <= 8) out.Orientation = o;
            }
        }, ifd1))
        return out;
    quint32 offset = 0, length = 0, unused = 0;
    // The second IFD describes the preview: 0x0201 holds its offset, counted from the start of the
    // TIFF structure, and 0x0202 its length.
    if (!walk(ifd1, [&](quint32 tag, quint32, const uchar* v) {
            if (tag == 0x0201) offset = u32(v, le);
            if (tag == 0x0202) length = u32(v, le);
        }, unused))
        return out;
    // The sum is taken in 64 bits so that two large 32-bit values cannot wrap round. A length of
    // at least 4 also covers the two bytes compared next.
    if (offset == 0 || length < 4 || qint64(offset) + qint64(length) > qint64(n)) return out;
    if (t[offset] != 0xFF || t[offset + 1] != 0xD8) return out;
    out.Jpeg = QByteArray(reinterpret_cast<const char*>(t + offset), qsizetype(length));
    return out;
}

// Names that differ only in case are ordered by their exact characters, "A.jpg" before "a.jpg", so
// the order does not depend on how the folder was listed.
bool namesBefore(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

qint64 msOf(const QDateTime& d) { return d.toMSecsSinceEpoch(); }

// A picture of the folder as listed.
struct Listed {
    QString Name, Path;
    qint64 Size = 0, Modified = 0;
};

} // namespace

QString ThumbnailCachePath(const QString& sPath) {
    const bool ends = sPath.endsWith(u'\\') || sPath.endsWith(u'/');
    return sPath + (ends ? QString() : QStringLiteral("\\")) + QLatin1String(kThumbnailCacheName);
}

bool MatchesFileFilter(const QString& fileName, const QString& filter) {
    // Looks for the last three characters anywhere in the filter, which has to be in capitals:
    // "photo.jpg" is found as JPG in "*.JPG;*.BMP", while "photo.jpeg" is looked up as PEG.
    return filter.contains(fileName.right(3).toUpper(), Qt::CaseSensitive);
}

ExifPreview ReadExifPreview(const QByteArray& fileStart) {
    const auto* d = reinterpret_cast<const uchar*>(fileStart.constData());
    const qsizetype n = fileStart.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return {};
    qsizetype at = 2;
    // Walks the blocks: two bytes of marker, then a two-byte length that counts itself. A block at
    // 2 with length 16 has a body of 14 bytes, and the next one starts at 20.
    while (at + 4 <= n && d[at] == 0xFF) {
        const uchar marker = d[at + 1];
        if (marker == 0xDA || marker == 0xD9) break; // the picture data begins: no EXIF block after it
        const qsizetype len = qsizetype(d[at + 2] << 8 | d[at + 3]);
        if (len < 2) break;
        const uchar* body = d + at + 4;
        // The data may end inside a block, so the body is limited to the bytes that are there.
        const qsizetype bodyLen = std::min(len - 2, n - at - 4);
        // Other data can also come in an APP1 block; without the Exif mark the block is skipped
        // and the search goes on.
        if (marker == 0xE1 && bodyLen >= 6 && std::equal(body, body + 6, "Exif\0\0"))
            return readTiff(body + 6, bodyLen - 6);
        at += 2 + len;
    }
    return {};
}

QImage UprightByExif(const QImage& image, int orientation) {
    // Values 2 to 8: mirrored, turned half, flipped, transposed, turned right, transversed, turned left.
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.transformed(QTransform().rotate(180));
    case 4: return image.mirrored(false, true);
    // Turning right moves pixel (x, y) to (h - 1 - y, x), h being the stored height; mirroring
    // then gives (y, x), the transposed picture.
    case 5: return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.transformed(QTransform().rotate(-90)).mirrored(true, false);
    case 8: return image.transformed(QTransform().rotate(-90));
    default: return image;
    }
}

// Tries the small preview first, since it needs only the start of the file, and falls back to the
// picture itself. If the file cannot be opened or gives no image, Image stays null while FileName
// is set.
Thumbnail MakeThumbnail(const QString& nativePath, QSize box) {
    Thumbnail t;
    t.FileName = QFileInfo(nativePath).fileName();
    QByteArray head;
    {
        QFile f;
        if (!platform::Ignore([&] { platform::OpenNativeToRead(f, nativePath); })) return t;
        head = f.read(kHeadBytes);
    }
    if (head.startsWith("\xFF\xD8")) {
        const ExifPreview p = ReadExifPreview(head);
        if (!p.Jpeg.isEmpty()) {
            // Decoded at the decoder's own scale that covers the thumbnail, stored side up.
            const QSize stored = p.Orientation >= 5 ? box.transposed() : box;
            // Orientations 5 to 8 exchange the sides: for a box of 160 x 120 the stored preview is
            // decoded for 120 x 160 and then turned upright.
            const QImage preview = UprightByExif(
                platform::DecodePictureData(p.Jpeg, platform::DecodeRequest{stored, kMaxPreviewPixels}), p.Orientation);
            // The size the thumbnail will have. A 160 x 120 preview in a box of 200 x 200 would
            // have to grow to 200 x 150 and is passed over; in a box of 100 x 100 it shrinks to
            // 100 x 75 and is used.
            const QSize fit = preview.size().scaled(box, Qt::KeepAspectRatio);
            // A preview smaller than the thumbnail would be enlarged: decode the picture instead.
            if (!preview.isNull() && preview.width() >= fit.width() && preview.height() >= fit.height()) {
                t.Image = preview.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                t.Source = ThumbnailSource::ExifPreview;
                return t;
            }
        }
    }
    int64_t overBudget = 0;
    const QImage full = ReadPicture(nativePath, box, nullptr, nullptr, false, &overBudget);
    // Stands only if no image came back; otherwise Source becomes Decoded below.
    if (overBudget > 0) t.Source = ThumbnailSource::TooLarge;
    if (full.isNull()) return t;
    t.Image = full.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    t.Source = ThumbnailSource::Decoded;
    return t;
}

// Size and Modified are those of the picture file when the thumbnail was made, and the entry is
// used only while both still match. Jpeg holds the finished thumbnail.
struct ThumbnailFolder::CacheEntry {
    QString Name;
    qint64 Size = 0, Modified = 0;
    QByteArray Jpeg;
};

// The state of one Load. The tasks share ownership, so a job that was replaced lives on until its
// last task is gone. Cancelled and InViewLeft are atomic because pool threads use them. Reported
// counts all results that came in, cancelled ones too, and decides when the run is over; Done
// counts only those shown.
struct ThumbnailFolder::Job {
    std::atomic<bool> Cancelled{false};
    int Total = 0, Reported = 0, Done = 0;
    bool Changed = false;
    std::vector<std::optional<CacheEntry>> Entries; // by index
    std::atomic<int> InViewLeft{0};                 // cells in view not yet made
    std::vector<std::function<void()>> Rest;        // the others, started once those are made
};

namespace {

std::map<QString, ThumbnailFolder::CacheEntry> readCache(const QString& nativeCache, QSize size) {
    std::map<QString, ThumbnailFolder::CacheEntry> out;
    // Only a plain file is read: anything else planted at the name (a pipe) would hold the window.
    QFile f;
    if (!platform::Ignore([&] { platform::OpenNativeToRead(f, nativeCache); })) return out;
    QDataStream in(&f);
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4];
    if (in.readRawData(magic, 4) != 4 || !std::equal(magic, magic + 4, kCacheMagic)) return out;
    quint32 version = 0, w = 0, h = 0, count = 0;
    in >> version >> w >> h >> count;
    // A cache made for another thumbnail size counts as empty, so the pictures are made anew.
    if (in.status() != QDataStream::Ok || version != kCacheVersion || int(w) != size.width() || int(h) != size.height())
        return out;
    const qint64 fileSize = f.size();
    // Every length is checked against what is left, so a damaged file cannot ask for more memory.
    auto bytes = [&](QByteArray& b) {
        quint32 len = 0;
        in >> len;
        if (in.status() != QDataStream::Ok || qint64(len) > fileSize - f.pos()) return false;
        b.resize(qsizetype(len));
        return in.readRawData(b.data(), int(len)) == int(len);
    };
    for (quint32 i = 0; i < count; ++i) {
        ThumbnailFolder::CacheEntry e;
        QByteArray name;
        // Damage further on ends the reading, but the entries read up to there are kept.
        if (!bytes(name)) break;
        in >> e.Size >> e.Modified;
        if (in.status() != QDataStream::Ok || !bytes(e.Jpeg)) break;
        e.Name = QString::fromUtf8(name);
        out[e.Name] = std::move(e);
    }
    return out;
}

// Writes what readCache expects in the same order: mark, version, width, height and count, then
// for each entry the name, file size, time and JPEG data, with name and data preceded by their
// length. The two must be changed together.
bool writeCache(QIODevice& dev, QSize size, const std::vector<const ThumbnailFolder::CacheEntry*>& entries) {
    QDataStream out(&dev);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kCacheMagic, 4);
    out << kCacheVersion << quint32(size.width()) << quint32(size.height()) << quint32(entries.size());
    for (const auto* e : entries) {
        const QByteArray name = e->Name.toUtf8();
        out << quint32(name.size());
        out.writeRawData(name.constData(), int(name.size()));
        out << e->Size << e->Modified << quint32(e->Jpeg.size());
        out.writeRawData(e->Jpeg.constData(), int(e->Jpeg.size()));
    }
    return out.status() == QDataStream::Ok;
}

} // namespace

ThumbnailFolder::ThumbnailFolder() = default;

// The tasks use this object, so the pool has to be empty before the members go. The flag makes
// waiting tasks pass by without decoding.
ThumbnailFolder::~ThumbnailFolder() {
    if (m_job) m_job->Cancelled = true;
    m_pool.waitForDone();
}

void ThumbnailFolder::SetMaxThreads(int threads) {
    m_pool.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
}

bool ThumbnailFolder::Running() const { return m_job != nullptr; }

// Only sets flags. The remaining tasks still report, so Running stays true until the last report
// has led to finish.
void ThumbnailFolder::Cancel() {
    if (!m_job) return;
    m_job->Cancelled = true;
    m_run.Cancelled = true;
}

// Handles events while it waits, because the results come in as queued calls; plain blocking on
// the thread of m_context would never end. The callbacks can therefore run inside this call.
void ThumbnailFolder::WaitForFinished() {
    while (Running()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool ThumbnailFolder::Load(const QString& folder, const QString& filter, ThumbnailSort sort, QSize size,
                           std::optional<QString> cacheFile, const QStringList& further) {
    if (folder.isEmpty() || !platform::FolderExists(folder)) return false;
    const QString key = QDir::cleanPath(platform::NativePath(folder));
    QStringList furtherKeys;
    for (const QString& f : further) furtherKeys << QDir::cleanPath(platform::NativePath(f));
    // Without a value the cache lies in the folder itself; an empty name means that no cache is
    // read or written.
    const QString cache = cacheFile.value_or(ThumbnailCachePath(folder));
    const auto sameFile = [](const QString& a, const QString& b) {
        return a.isEmpty() == b.isEmpty() && QDir::cleanPath(platform::NativePath(a)) == QDir::cleanPath(platform::NativePath(b));
    };
    // Repeating the request that is still running leaves it alone. Once it has finished m_job is
    // empty, and the same request lists the folders afresh.
    if (m_job && key == m_key && furtherKeys == m_further && filter == m_filter && sort == m_sort && size == m_size &&
        sameFile(cache, m_cacheFile))
        return true;
    if (m_job) m_job->Cancelled = true; // its late arrivals are dropped, being of another job

    m_folder = folder;
    m_key = key;
    m_further = furtherKeys;
    m_cacheFile = cache;
    m_filter = filter;
    m_sort = sort;
    m_size = size;
    m_run = ThumbnailRun{};

    // Listed by the file layer: only plain files, each by the bytes of its name.
    std::vector<Listed> infos;
    // The first file of a name wins, whatever its case: "A.jpg" in the main folder hides "a.jpg"
    // in a further one. Cache entries are found by name alone, so names must not repeat.
    QSet<QString> taken;
    for (const QString& native : QStringList{key} + furtherKeys) {
        const QString prefix = native.endsWith(u'/') ? native : native + u'/';
        for (const platform::FolderEntry& e : platform::ListFolderEntries(native))
            if (e.Facts.Regular && e.Name.compare(QLatin1String(kThumbnailCacheName), Qt::CaseInsensitive) != 0 &&
                MatchesFileFilter(e.Name, filter) && !taken.contains(e.Name.toLower())) {
                taken.insert(e.Name.toLower());
                infos.push_back({e.Name, prefix + e.Name, e.Facts.Size, msOf(e.Facts.Modified)});
            }
    }
    std::sort(infos.begin(), infos.end(), [](const Listed& a, const Listed& b) { return namesBefore(a.Name, b.Name); });
    // Being stable, this second sort leaves files of equal date or size in the name order made
    // just before.
    std::stable_sort(infos.begin(), infos.end(), [sort](const Listed& a, const Listed& b) {
        switch (sort) {
        case ThumbnailSort::NameDescending: return namesBefore(b.Name, a.Name);
        case ThumbnailSort::DateAscending: return a.Modified < b.Modified;
        case ThumbnailSort::DateDescending: return b.Modified < a.Modified;
        case ThumbnailSort::SizeAscending: return a.Size < b.Size;
        default: return namesBefore(a.Name, b.Name);
        }
    });
    m_files.clear();
    m_paths.clear();
    for (const Listed& fi : infos) {
        m_files << fi.Name;
        m_paths << fi.Path;
    }
    // m_files, m_paths and m_images share one index; an image stays null until its result arrives.
    m_images.assign(size_t(infos.size()), QImage());

    auto job = std::make_shared<Job>();
    m_job = job;
    job->Total = int(infos.size());
    job->Entries.resize(size_t(job->Total));
    m_run.Total = job->Total;

    std::map<QString, CacheEntry> cached;
    if (!m_cacheFile.isEmpty()) cached = readCache(platform::NativePath(m_cacheFile), size);
    int first = 0, inView = 0;
    if (CellsInView && job->Total > 0) {
        // The answer is cut to the list: with 10 files, a first cell of 8 and a count of 5 become
        // cells 8 and 9.
        std::tie(first, inView) = CellsInView(job->Total);
        first = std::clamp(first, 0, job->Total - 1);
        inView = std::clamp(inView, 0, job->Total - first);
    }
    job->InViewLeft = inView;
    std::vector<std::function<void()>> inViewTasks;
    int kept = 0;
    for (int i = 0; i < job->Total; ++i) {
        const Listed fi = infos[size_t(i)];
        std::optional<CacheEntry> entry;
        // A file of the same name but another size or time gets no entry and is made anew. kept
        // counts the matches, to be compared with the number of entries read.
        if (auto it = cached.find(fi.Name); it != cached.end() && it->second.Size == fi.Size && it->second.Modified == fi.Modified) {
            entry = std::move(it->second);
            ++kept;
        }
        const bool seen = i >= first && i < first + inView;
        (seen ? inViewTasks : job->Rest).push_back([this, job, i, seen, fi, size, entry = std::move(entry)]() mutable {
            // Runs on a pool thread and works on its own copies. t stays empty when the job was
            // cancelled, and made is what the cache file will keep.
            std::optional<Thumbnail> t;
            std::optional<CacheEntry> made;
            if (job->Cancelled) {
                made = std::move(entry); // a cancelled run keeps what the cache held
            } else {
                Thumbnail th;
                if (entry) {
                    // An entry is a thumbnail within the box: one declaring more is made anew.
                    th.Image = platform::DecodePictureData(
                        entry->Jpeg, platform::DecodeRequest{QSize(), int64_t(size.width()) * size.height()});
                    th.Source = ThumbnailSource::Cache;
                    th.FileName = fi.Name;
                }
                if (th.Image.isNull()) {
                    th = MakeThumbnail(fi.Path, size);
                    // A picture that gave no image gets no entry, so the next run tries it again.
                    if (!th.Image.isNull()) made = CacheEntry{fi.Name, fi.Size, fi.Modified, EncodeJpeg(th.Image, kCacheQuality)};
                } else {
                    // The entry goes back as it was read, so its JPEG data is not compressed a
                    // second time.
                    made = std::move(entry);
                }
                th.Index = i;
                t = std::move(th);
            }
            // Reports for a cancelled task as well, because arrived waits for as many reports as
            // there are files.
            QMetaObject::invokeMethod(
                &m_context, [this, job, i, t = std::move(t), made = std::move(made)]() mutable { arrived(job, i, std::move(t), std::move(made)); },
                Qt::QueuedConnection);
            // The last cell in view hands the rest to the pool; its own arrival is queued before theirs.
            if (seen && --job->InViewLeft == 0) startRest(job);
        });
    }
    // Started only after the loop has filled Rest: a quick task could otherwise call startRest
    // while Load is still adding to it.
    for (auto& task : inViewTasks) m_pool.start(std::move(task));
    // With no cell in view there is no last one to start the others.
    if (inView == 0) startRest(job);
    // Entries of files that went or changed are dropped from the file.
    job->Changed = kept != int(cached.size());
    // Without files no task would report. The call is queued, so OnFinished comes after Load has
    // returned, as in any other run.
    if (job->Total == 0)
        QMetaObject::invokeMethod(&m_context, [this, job] { finish(job); }, Qt::QueuedConnection);
    return true;
}

// Called once per job, by the last cell in view or by Load. A task in Rest holds the job that
// holds Rest; emptying Rest ends that circle, so the job can be freed.
void ThumbnailFolder::startRest(const std::shared_ptr<Job>& job) {
    for (auto& task : std::exchange(job->Rest, {})) m_pool.start(std::move(task));
}

void ThumbnailFolder::arrived(const std::shared_ptr<Job>& job, int index, std::optional<Thumbnail> t,
                              std::optional<CacheEntry> entry) {
    if (job != m_job) return;
    ++job->Reported;
    // Stored for cancelled tasks too, so that a cache written after a cancel keeps their old
    // entries.
    job->Entries[size_t(index)] = std::move(entry);
    // After a cancel nothing more is shown or counted, also what was made before it but not yet
    // handed over; the cache still keeps it.
    if (t && !job->Cancelled) {
        ++job->Done;
        switch (t->Source) {
        case ThumbnailSource::Cache: ++m_run.FromCache; break;
        case ThumbnailSource::ExifPreview: ++m_run.FromPreview; break;
        case ThumbnailSource::Decoded: ++m_run.Decoded; break;
        case ThumbnailSource::Unreadable: ++m_run.Unreadable; break;
        case ThumbnailSource::TooLarge: m_run.TooLarge << m_paths.value(index); break;
        }
        // Only these two sources bring a new entry; a run served from the cache alone need not
        // write the file again.
        if (t->Source == ThumbnailSource::ExifPreview || t->Source == ThumbnailSource::Decoded) job->Changed = true;
        // Stored before the callbacks run, so they already find the image in place.
        m_images[size_t(index)] = t->Image;
        if (OnThumbnail) OnThumbnail(*t);
        if (OnProgress) OnProgress(job->Done, job->Total);
    }
    if (job->Reported == job->Total) finish(job);
}

void ThumbnailFolder::finish(const std::shared_ptr<Job>& job) {
    // A callback in arrived may have started another Load, and then this job must not write its
    // entries under the new settings.
    if (job != m_job) return;
    if (job->Changed && !m_cacheFile.isEmpty()) {
        // Points into job->Entries, which stays unchanged while the file is written.
        std::vector<const CacheEntry*> keep;
        for (const auto& e : job->Entries)
            if (e) keep.push_back(&*e);
        try {
            platform::WriteFileSafely(
                m_cacheFile, [&](QIODevice& dev) { return writeCache(dev, m_size, keep); }, platform::Durability::Redrawable);
            m_run.CacheWritten = true;
        } catch (...) {
            // A folder the user may only read (a card, a shared folder) shows its pictures without a cache.
        }
    }
    // Cleared before the callback, so that Running is already false there and the callback may
    // start the next Load.
    m_job.reset();
    if (OnFinished) OnFinished(m_run);
}

} // namespace modImageKit
