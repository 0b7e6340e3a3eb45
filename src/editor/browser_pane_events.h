#pragma once
// The rules behind the thumbnail pane's events on the main window (browser_pane_events.cpp).

#include "app/main_window_link.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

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

// The files that the page slots name as their sources, for the pane's mark of pictures in use. The
// set is made from the slots once and again only after they changed, so a thumbnail's mark is one
// lookup however many pictures the pages use; files are the same as SameFile finds them.
class UsedPictures {
public:
    // Whether a page slot of `pictures` (from element 1; "file|source", or a bare source) names the
    // file at `path`.
    bool Has(const QStringList& pictures, const QString& path);
    // Files on disk may have come, gone or been renamed: the set is made again at the next lookup.
    void Forget() { m_made = false; }
    // Whether the marks were last drawn from these slots.
    bool DrawnFrom(const QStringList& pictures) const { return m_made && m_from == pictures; }
    // A renewal of the marks is posted to the pane once, until it has run or the pane is gone.
    bool MayPostRenewal(QObject* pane) {
        if (!pane || m_posted == pane) return false;
        m_posted = pane;
        return true;
    }
    void RenewalRan() { m_posted = nullptr; }

private:
    QStringList m_from; // the slots the set was made from; shares their data while they are unchanged
    QSet<QString> m_files;
    bool m_made = false;
    QPointer<QObject> m_posted;
};

} // namespace browserpane
