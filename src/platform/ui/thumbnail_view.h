#pragma once
// The thumbnail pane of the picture browser: the pictures of one folder as a grid of thumbnails,
// each with its file name, scrolled by rows. The pane keeps its folder, file filter, sort order and
// cache file; a ThumbnailMaker that the window installs makes the thumbnails. Rebuild returns when
// all are made or the stop request was set, and shows them as they arrive meanwhile.
//
// Thumbnail numbers count from 1 in the pane's order; 0 is none. A plain click makes a thumbnail
// the current and only selected one, Ctrl+click adds or removes one, Shift+click selects the run
// from the current one; the current one is set before MouseDown fires, so a handler that starts a
// drag reads the file just pressed. Drag targets recognise the pane by its type.

#include "platform/ui/control.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Makes the thumbnails of a folder for a pane; the imaging layer provides one. Its callbacks run on
// the pane's thread.
class ThumbnailMaker {
public:
    virtual ~ThumbnailMaker() = default;
    // Lists the files of `folder` that pass `filter` in the sort order (1 by file name, 2 by date of
    // last change), with those of the `further` folders whose names no folder before holds, and
    // starts making their thumbnails to fit `box`, served from and kept in `cacheFile` (empty: no
    // cache). False when the folder does not exist.
    virtual bool Start(const QString& folder, const QStringList& further, const QString& cacheFile, const QString& filter,
                       int sort, QSize box) = 0;
    virtual QStringList Files() const = 0;
    virtual void Cancel() = 0;
    virtual bool Running() const = 0;

    std::function<void(int index, const QImage& image)> Arrived; // index from 0; a null image: unreadable
    std::function<void(int done, int total)> Progress;
    std::function<void()> Finished;
    // Set by the pane: for a listing of `count` files, the index of the first cell in view and the
    // number of cells in view, whose thumbnails are to be made before the others.
    std::function<std::pair<int, int>(int count)> InView;
};

class ThumbnailGrid;

class ThumbnailView : public Control {
public:
    ThumbnailView(Container* parent, QString name);
    ~ThumbnailView() override;

    void SetMaker(std::unique_ptr<ThumbnailMaker> maker);

    const QString& Folder() const { return m_folder; }
    void SetFolder(const QString& folder) { m_folder = folder; }
    // Folders listed after the folder, in this order; a name listed before hides the same name in them.
    const QStringList& FurtherFolders() const { return m_further; }
    void SetFurtherFolders(const QStringList& folders) { m_further = folders; }
    // The cache file of the folder shown; empty: none.
    const QString& CacheFile() const { return m_cacheFile; }
    void SetCacheFile(const QString& path) { m_cacheFile = path; }
    // Ends the use of the cache file: a build still running stops, and what it made is kept there.
    void CloseCache();
    const QString& Filter() const { return m_filter; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    // 1 by file name, 2 by date of last change; other values raise.
    int SortOrder() const { return m_sort; }
    void SetSortOrder(int order);

    // The grid: Columns x Rows cells fill the pane (0: as many cells of ThumbSize as fit).
    int Columns() const { return m_cols; }
    void SetColumns(int cols);
    int Rows() const { return m_rows; }
    void SetRows(int rows);
    // The size in pixels the thumbnails are made at (their longer side).
    int ThumbSize() const { return m_thumbSize; }
    void SetThumbSize(int size);
    bool ShowFileNames() const { return m_showNames; }
    void SetShowFileNames(bool show);

    // Lists no folder: the thumbnails, the selection, the folders and the cache file go, and a build
    // under way stops (what it made is kept in the cache). Filter, sort order and layout stay.
    void Clear();
    // Makes the thumbnails of the folder again, reading and updating the cache file. The selection
    // is cleared. Raises without a maker.
    void Rebuild();
    // Puts the thumbnails in the sort order; after a change of order since the last build, that
    // means building again (served from the cache).
    void Sort();
    // Draws the thumbnails in view again now, each asked for its ThumbInfo again.
    void Refresh() override;
    // The same at the next paint, with whatever else changes meanwhile.
    void Update();
    bool StopRequest() const { return m_stop; }
    void SetStopRequest(bool stop);
    bool Building() const { return m_building; }

    int Count() const { return int(m_files.size()); }
    // The file name (without folder) of thumbnail `number`; empty outside 1..Count.
    QString FileNameOf(int number) const;
    // The thumbnail image of `number`; null while it has not arrived or could not be read.
    QImage ThumbnailOf(int number) const;
    // The current thumbnail's file name: the one pressed last; empty when there is none.
    QString FileName() const;
    // Makes the thumbnail of that name current; a name the pane does not list is kept as given.
    void SetFileName(const QString& name);
    // Makes thumbnail `number` the current and only selected one and scrolls it into view; 0 (or
    // a number beyond the count) selects none.
    void Select(int number);
    bool Selected(int number) const;
    // The thumbnail that ItemFileName reads.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int number) { m_itemIndex = number; }
    QString ItemFileName() const { return FileNameOf(m_itemIndex); }

    // Scrolling: Position is the index (from 0) of the first thumbnail in view. Scroll shows row
    // StartValue + ScrollValue at the top.
    int Position() const;
    int StartValue() const { return m_startValue; }
    void SetStartValue(int v) { m_startValue = v; }
    int ScrollValue() const { return m_scrollValue; }
    void SetScrollValue(int v) { m_scrollValue = v; }
    void Scroll();
    int TopRow() const;
    // The cell grid as it is laid out now (after the pane's size and settings).
    int ShownColumns() const;
    int ShownRows() const;

    // The colour (platform value) the pane draws a thumbnail's name and frame in; a ThumbInfo
    // handler sets it for the thumbnail being drawn.
    int DrawColor() const { return m_drawColor; }
    void SetDrawColor(int color) { m_drawColor = color; }

    // The thumbnail at a point of the pane (twips), 0 for none.
    int NumberAt(double xTwips, double yTwips) const;

    // Each thumbnail made, with its number (1..Count).
    std::function<void(int Number)> ThumbProgress;
    // The pointer came to rest on another thumbnail (its file name and number) or on none ("", 0).
    std::function<void(const QString& FileName, int Number)> ThumbHover;
    // The pane is drawing a thumbnail: its folder, file name, number and the count.
    std::function<void(const QString& Folder, const QString& FileName, int Number, int Count)> ThumbInfo;

    void Disposing() override;

private:
    friend class ThumbnailGrid;
    ThumbnailGrid* grid() const;
    void pressed(int number, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void clearItems();
    // Draws again the cells whose selection changed and those of the current thumbnail before and now.
    void redrawChanged(const std::vector<bool>& wasSelected, int wasCurrent);

    std::unique_ptr<ThumbnailMaker> m_maker;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_folder, m_cacheFile, m_filter = QStringLiteral("JPEG;TIFF;JPG;TIF;GIF");
    QStringList m_further;
    int m_sort = 1, m_builtSort = 1;
    int m_cols = 0, m_rows = 0, m_thumbSize = 160;
    bool m_showNames = true;
    bool m_stop = false, m_building = false;
    std::function<void()> m_quitBuild;

    QStringList m_files;
    std::vector<QImage> m_images;
    std::vector<bool> m_selected;
    int m_current = 0;
    QString m_currentName;
    int m_itemIndex = 0;
    int m_startValue = 0, m_scrollValue = 1;
    int m_drawColor = 0;
};

} // namespace platform
