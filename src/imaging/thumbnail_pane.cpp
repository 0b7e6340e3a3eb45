/*
 * Connects a pane's thumbnail interface to a ThumbnailFolder, and drives a pane through the
 * building of one picture folder. The constructor hooks the folder's callbacks to the maker's own,
 * which are tested at each call because they may be unset. Start only passes the request on;
 * results come back through those hooks, and the end of a run first names the pictures too large
 * to read. GetThumbs gives a pane its folder and cache, then rebuilds and sorts it.
 */
#include "imaging/thumbnail_pane.h"

#include "app/folders.h"
#include "app/edition.h"
#include "ui/frm_progress2.h"
#include "app/ui_texts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/strings.h"

#include <QDateTime>
#include <QFileInfo>

namespace modImageKit {

FolderThumbnails::FolderThumbnails() {
    m_folder.OnThumbnail = [this](const Thumbnail& t) {
        if (Arrived) Arrived(t.Index, t.Image);
    };
    m_folder.OnProgress = [this](int done, int total) {
        if (Progress) Progress(done, total);
    };
    m_folder.OnFinished = [this](const ThumbnailRun& run) {
        tellTooLarge(run.TooLarge);
        if (Finished) Finished();
    };
    // With InView unset the answer is (0, 0), a range of no cells.
    m_folder.CellsInView = [this](int count) { return InView ? InView(count) : std::pair<int, int>(0, 0); };
}

bool FolderThumbnails::Start(const QString& folder, const QStringList& further, const QString& cacheFile, const QString& filter,
                             int sort, QSize box) {
    // Only sort 2 means by date; any other number sorts by name. The cache file is passed even
    // when empty, which Load takes as no cache, so its default path is never used from here.
    return m_folder.Load(folder, filter, sort == 2 ? ThumbnailSort::DateAscending : ThumbnailSort::NameAscending, box, cacheFile,
                         further);
}

void FolderThumbnails::tellTooLarge(const QStringList& paths) {
    // A picture is named once while it stays as it is: a new sort, a revisit or a refill of the pane
    // tries it again, but says nothing new.
    QStringList fresh;
    for (const QString& path : paths) {
        const QFileInfo fi(path);
        // The key follows the file: a picture saved again with another size or time is named
        // again, an unchanged one is skipped.
        const QString version = path + u'|' + QString::number(fi.size()) + u'|' +
                                QString::number(fi.lastModified().toMSecsSinceEpoch());
        if (m_toldTooLarge.insert(version).second) fresh << platform::ShownPath(path);
    }
    if (fresh.isEmpty()) return;
    constexpr int kNamed = 10;
    // With 13 fresh pictures unnamed is 3, so ten paths and the dots are shown; with exactly ten
    // it is 0 and the list stays whole.
    const qsizetype unnamed = fresh.size() - kNamed;
    if (unnamed > 0) {
        fresh = fresh.mid(0, kNamed);
        fresh << QStringLiteral("...");
    }
    // Rounded up to whole units of 1 << 20: a total of 1,572,864 shows as 2, not 1.
    const QString megabytes = QString::number((platform::DecodeBudget().Total() + (1 << 20) - 1) >> 20);
    const QString millions = QString::number(platform::kMaxPicturePixels / 1'000'000);
    platform::MsgBox(modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("PicturesTooLarge")).arg(megabytes, millions) +
                         platform::vbCrLf + fresh.join(platform::vbCrLf),
                     platform::vbExclamation | platform::vbOKOnly, modGlobal::sBrandName);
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
    g.Step([&] { ikThumb.SetCacheFile(modGlobal::ThumbnailCacheOf(sPath)); });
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
    // The window is a shared instance and the hook refers to ikThumb, so it is removed before
    // returning; a later stop could otherwise reach a pane that is gone.
    progress.StopRequested = nullptr;
    platform::Ignore([&] {
        if (progress.IsLoaded()) progress.Hide();
    });
}

} // namespace modGlobal
