#include "imaging/thumbnail_pane.h"

#include "app/ui/frm_progress2.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace modImageKit {

FolderThumbnails::FolderThumbnails() {
    m_folder.OnThumbnail = [this](const Thumbnail& t) {
        if (Arrived) Arrived(t.Index, t.Image);
    };
    m_folder.OnProgress = [this](int done, int total) {
        if (Progress) Progress(done, total);
    };
    m_folder.OnFinished = [this](const ThumbnailRun&) {
        if (Finished) Finished();
    };
    m_folder.CellsInView = [this](int count) { return InView ? InView(count) : std::pair<int, int>(0, 0); };
}

bool FolderThumbnails::Start(const QString& folder, const QString& cacheFile, const QString& filter, int sort, QSize box) {
    return m_folder.Load(folder, filter, sort == 2 ? ThumbnailSort::DateAscending : ThumbnailSort::NameAscending, box, cacheFile);
}

std::unique_ptr<platform::ThumbnailMaker> NewFolderThumbnails() { return std::make_unique<FolderThumbnails>(); }

} // namespace modImageKit

namespace modGlobal {

int CountPictureFiles(const QString& sPath, const QString& filter) {
    int count = 0;
    for (const QString& name : platform::ListFiles(sPath))
        if (name.compare(QLatin1String(modImageKit::kThumbnailCacheName), Qt::CaseInsensitive) != 0 &&
            modImageKit::MatchesFileFilter(name, filter))
            ++count;
    return count;
}

void GetThumbs(platform::ThumbnailView& ikThumb, const QString& sPath) {
    platform::Guard g(QStringLiteral("modGlobal:GetThumbs"));
    if (!g.Value(false, [&] { return !sPath.isEmpty() && platform::FolderExists(sPath); })) return;
    if (!ikThumb.CacheFile().isEmpty()) platform::Ignore([&] { ikThumb.CloseCache(); });
    g.Step([&] { ikThumb.SetFolder(sPath); });
    g.Step([&] { ikThumb.SetCacheFile(modImageKit::ThumbnailCachePath(sPath)); });
    // Counted in full: a folder of more pictures than a 16-bit count holds still shows its bar.
    const int count = g.Value(0, [&] { return CountPictureFiles(sPath, ikThumb.Filter()); });

    frmProgress2& progress = frmProgress2::Instance();
    if (count > 0)
        platform::Ignore([&] {
            progress.Load();
            progress.PB1->SetMax(count);
            progress.Show(platform::vbModeless);
        });
    progress.StopRequested = [&ikThumb] { ikThumb.SetStopRequest(true); };
    platform::Ignore([&] { ikThumb.Rebuild(); });
    platform::Ignore([&] { ikThumb.Sort(); });
    progress.StopRequested = nullptr;
    platform::Ignore([&] {
        if (progress.IsLoaded()) progress.Hide();
    });
}

} // namespace modGlobal
