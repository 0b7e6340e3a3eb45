#pragma once
// The thumbnails of one picture folder, in place of the imaging kit's thumbnail control: the model
// the picture browser's pane will show. Given a folder, a file filter, a sort order and a thumbnail
// size, a ThumbnailFolder lists the folder's matching pictures, serves what its cache file already
// holds, and makes the others on worker threads: from a JPEG's EXIF preview when it is at least the
// thumbnail's size, otherwise by a decode scaled inside the decoder; upright by the EXIF orientation.
// Each thumbnail is handed to the caller's thread as it arrives, with the progress; Cancel stops the
// work not yet started. The cells a pane has in view are made first, and the others only once those
// are made, so that the rest of the folder does not share the cores with them. The object must be
// used, and destroyed, on the thread that made it.
//
// The cache file "thumbnail.dat" lies in the folder. Its format, all numbers little-endian:
//
//   "VTHC"  u32 version (1)  u32 thumbnail width  u32 thumbnail height  u32 entry count
//   entry:  u32 name length, name (UTF-8)  i64 file size  i64 modification time (ms since 1970 UTC)
//           u32 JPEG length, JPEG bytes of the thumbnail
//
// An entry is used when name, size and modification time match the file and the thumbnail size is
// the one asked for; anything else is made anew. A file that cannot be read as such a cache counts
// as empty. The cache is written again only when something changed; a folder that cannot be written
// keeps no cache, and that is not reported: the thumbnails are shown all the same.

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace modImageKit {

inline constexpr char kThumbnailCacheName[] = "thumbnail.dat";

// The cache file of a folder in stored form: the folder, one backslash unless it already ends with
// one (or with "/"), "thumbnail.dat".
QString ThumbnailCachePath(const QString& sPath);

// Whether a file name passes a filter of upper-case extensions ("*;JPG;TIF;JPEG;TIFF;GIF"): its last
// three characters in upper case occur anywhere in the filter, compared case-sensitively. So .JPEG
// counts by "PEG" and .tiff by "IFF".
bool MatchesFileFilter(const QString& fileName, const QString& filter);

enum class ThumbnailSort { NameAscending, NameDescending, DateAscending, DateDescending, SizeAscending };

// A JPEG's EXIF preview (the thumbnail of IFD1) and the picture's orientation (IFD0, 1 to 8; 1 when
// absent), from the bytes at the start of the file. The preview is empty when there is none or it
// lies beyond the bytes given.
struct ExifPreview {
    QByteArray Jpeg;
    int Orientation = 1;
};
ExifPreview ReadExifPreview(const QByteArray& fileStart);

// An image turned upright by an EXIF orientation value.
QImage UprightByExif(const QImage& image, int orientation);

// How one thumbnail was obtained.
// TooLarge: left unread, reading it needs more than the decode budget.
enum class ThumbnailSource { Cache, ExifPreview, Decoded, Unreadable, TooLarge };

// One thumbnail: made for the file of that name, in the folder's sort order at Index.
struct Thumbnail {
    int Index = 0;
    QString FileName;
    QImage Image; // fits the thumbnail size; null when the file could not be read
    ThumbnailSource Source = ThumbnailSource::Unreadable;
};

// A picture file made into a thumbnail fitting `box`, outside any cache. Thread-safe.
Thumbnail MakeThumbnail(const QString& nativePath, QSize box);

struct ThumbnailRun {
    int Total = 0;
    int FromCache = 0, FromPreview = 0, Decoded = 0, Unreadable = 0;
    QStringList TooLarge; // native paths of the pictures left unread for the decode budget, in arrival order
    bool Cancelled = false;
    bool CacheWritten = false;
};

class ThumbnailFolder {
public:
    ThumbnailFolder();
    ~ThumbnailFolder(); // cancels and waits for the workers
    ThumbnailFolder(const ThumbnailFolder&) = delete;
    ThumbnailFolder& operator=(const ThumbnailFolder&) = delete;

    // Called on the caller's thread.
    std::function<void(const Thumbnail&)> OnThumbnail;
    std::function<void(int done, int total)> OnProgress;
    std::function<void(const ThumbnailRun&)> OnFinished;
    // Asked by Load once the folder is listed, with the number of files: the index of the first cell
    // in view and how many are in view. Unset: the thumbnails are made in the sort order.
    std::function<std::pair<int, int>(int count)> CellsInView;

    // Starts showing `folder` (stored form, with or without a trailing separator). A folder that does
    // not exist changes nothing and answers false. The same folder, filter, sort and size asked again
    // while its run goes on joins that run; asked again later, it is served from the cache. The cache
    // file is the folder's own (ThumbnailCachePath) unless another is given; an empty one: no cache.
    // The `further` folders add their pictures whose names (in any case) no folder before holds.
    bool Load(const QString& folder, const QString& filter, ThumbnailSort sort, QSize size,
              std::optional<QString> cacheFile = std::nullopt, const QStringList& further = {});
    // Stops the run: thumbnails not yet started are not made; what was made goes into the cache.
    void Cancel();
    bool Running() const;
    // Runs the caller's event loop until the run has finished (tests, benchmarks).
    void WaitForFinished();

    QString Folder() const { return m_folder; }
    QString CacheFile() const { return m_cacheFile; }
    // The matching files in sort order, and the thumbnails that have arrived so far, at their index.
    const QStringList& Files() const { return m_files; }
    const std::vector<QImage>& Images() const { return m_images; }
    const ThumbnailRun& LastRun() const { return m_run; }

    // The worker threads' pool; at most `threads` at once (0: one per core).
    void SetMaxThreads(int threads);

    struct CacheEntry; // one entry of the cache file

private:
    struct Job;
    void arrived(const std::shared_ptr<Job>& job, int index, std::optional<Thumbnail> t, std::optional<CacheEntry> entry);
    void finish(const std::shared_ptr<Job>& job);
    void startRest(const std::shared_ptr<Job>& job);

    QObject m_context; // lives on the caller's thread; deliveries are queued to it
    QThreadPool m_pool;
    std::shared_ptr<Job> m_job;
    QString m_folder, m_key, m_cacheFile, m_filter; // m_key: the folder on disk
    QStringList m_further;                          // the further folders on disk
    QStringList m_paths;                            // the files on disk, in sort order
    ThumbnailSort m_sort = ThumbnailSort::NameAscending;
    QSize m_size;
    QStringList m_files;
    std::vector<QImage> m_images;
    ThumbnailRun m_run;
};

} // namespace modImageKit
