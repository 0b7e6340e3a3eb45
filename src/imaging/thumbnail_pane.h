#pragma once
// The thumbnail pane's side of the imaging work: the maker that fills a pane from a ThumbnailFolder,
// and GetThumbs, which points a pane at a picture folder with its cache file while the progress
// window is shown.

#include "imaging/thumbnail_folder.h"
#include "platform/ui/thumbnail_view.h"

#include <memory>
#include <set>

namespace modImageKit {

// Thumbnails of a folder for a pane, made by a ThumbnailFolder on its worker threads.
class FolderThumbnails : public platform::ThumbnailMaker {
public:
    FolderThumbnails();
    bool Start(const QString& folder, const QStringList& further, const QString& cacheFile, const QString& filter, int sort,
               QSize box) override;
    QStringList Files() const override { return m_folder.Files(); }
    void Cancel() override { m_folder.Cancel(); }
    bool Running() const override { return m_folder.Running(); }
    ThumbnailFolder& Folder() { return m_folder; }

private:
    // One message for the pictures of a run too large to be read that were not named before.
    void tellTooLarge(const QStringList& paths);

    ThumbnailFolder m_folder;
    std::set<QString> m_toldTooLarge; // path, size and time of change of each picture named
};

std::unique_ptr<platform::ThumbnailMaker> NewFolderThumbnails();

} // namespace modImageKit

namespace modGlobal {

// The files directly in sPath whose names pass the pane's filter (the last three characters in
// upper case, found in it); the folder's cache file does not count.
int CountPictureFiles(const QString& sPath, const QString& filter);

// Shows the pictures of folder sPath (with or without a trailing separator) in the pane, with the
// folder's cache file "thumbnail.dat"; nothing for a folder that does not exist. The progress
// window is shown while a folder with matching files is built, and its Cancel stops the build.
void GetThumbs(platform::ThumbnailView& ikThumb, const QString& sPath);

} // namespace modGlobal
