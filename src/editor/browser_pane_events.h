#pragma once
// The rules behind the thumbnail pane's events on the main window (browser_pane_events.cpp).

#include "app/main_window_link.h"
#include "document/document_changes.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace browserpane {

// The colour (platform value) a thumbnail is drawn in when the album's pages use its picture.
inline constexpr int kUsedMark = 200 + 100 * 256 + 100 * 65536;

// What the thumbnail pop-up's panorama item depends on: the view shown, the page, the album's flags
// and cover.
struct PopupState {
    modGlobal::View view = modGlobal::View::None;
    int curPage = 0;
    int pages = 0;
    bool panorama = false;
    QString cover, format;
};
// Whether the panorama item is offered (with the background item, when the product has it).
bool PanoramaOffered(const PopupState& s);

// The large preview's size in twips: the picture's proportions, filling the client area's width or
// its height below `top`. Empty for a picture or area without size.
QSize PreviewSize(QSize client, int top, QSize picture, double twipsPerPixelX, double twipsPerPixelY);

// The drag icon of the pane's drag on entering (or starting) and leaving the pane; none: unchanged.
std::optional<int> PaneDragIcon(int state, bool overview, int thumbPos);

// A thumbnail's tip: name, pixel size and file size, its number of the count, its date.
QString TipText(const QString& name, QSize pixels, long long bytes, int number, int count, const QDateTime& changed);

// Whether two stored paths name one file as the file system finds them (separators, and letter case
// where the folder holds no entry of that exact case).
bool SameFile(const QString& a, const QString& b);

// The files that the album's pages use as their pictures, for the pane's mark of pictures in use: a
// count per file (two frames may show one picture), kept per page so that an edit changes only the
// page it wrote. It follows the document's announcements: a written, removed or restacked frame, a
// page cleared or given new content reads that page again (a source it named before is not looked
// up again); pages added or removed add or drop theirs; an exchange of the whole document (opened,
// closed, undo and redo, a booklet renumbered, another cover type) makes it again from every page,
// once, at the next lookup. A frame counts when its PICTURE names both FILE and SOURCE, the first
// iMaxPic of a page, as the page's slots hold them; files are the same as SameFile finds them.
class UsedPictures : public modGlobal::DocumentObserver {
public:
    // Whether a page of the open album uses the file at `path`.
    bool Has(const QString& path);
    // Files on disk may have come, gone or been renamed: the set is made again at the next lookup.
    void Forget();
    // Told when the set of files in use may have changed, to draw the marks again.
    std::function<void()> Changed;
    // Whether the set changed since the marks were last drawn from it; asking clears it.
    bool TakeChange() { return std::exchange(m_changed, false); }
    // A renewal of the marks is posted to the pane once, until it has run or the pane is gone.
    bool MayPostRenewal(QObject* pane) {
        if (!pane || m_posted == pane) return false;
        m_posted = pane;
        return true;
    }
    void RenewalRan() { m_posted = nullptr; }

    void ElementChanged(platform::Guard& g, const modGlobal::ElementPlace& place) override;
    void ElementRemoved(platform::Guard& g, const modGlobal::PartPlace& part, const QString& name) override;
    void FramesRestacked(platform::Guard& g, const modGlobal::PartPlace& part, const char* kind, int first, int last) override;
    void PartChanged(platform::Guard& g, const modGlobal::PartPlace& part) override;
    void PageAdded(platform::Guard& g, int page, bool laidOut) override;
    void PageRemoved(platform::Guard& g, int page) override;
    void PagesRebuilt(platform::Guard& g) override;
    void PageCountChanged(platform::Guard& g, modGlobal::PageCountChange how) override;
    void CoverTypeChanged(platform::Guard& g, bool layoutTypeChanged) override;
    void DocumentReplaced(platform::Guard& g) override;
    void DocumentClosed(platform::Guard& g) override;

private:
    void Make();
    void Invalidate();
    // The page's slots read again from its element.
    void ReadPage(int page);
    void ReadPage(int page, pugi::xml_node pageElement); // the page's element, already found
    void Count(const QString& file, int by);

    struct Slot {
        QString source; // as the element names it
        QString file;   // its identity (platform::FileIdentity)
    };
    std::vector<std::vector<Slot>> m_pages; // per page position, its slots that name a picture
    QHash<QString, int> m_counts;              // the slots that use each file
    bool m_made = false;
    bool m_changed = false;
    QPointer<QObject> m_posted;
};

} // namespace browserpane
