#pragma once
// The document store announces what it changed; views observe and follow. An announcement runs
// within the announcer's error guard, so a view's failing step is reported as the announcer's and
// the other steps go on. Observers are told in the order they were added. Header-only, so that the
// test stand-in of the main window observes in every test program.

#include <algorithm>
#include <vector>

namespace platform {
class Guard;
}

namespace modGlobal {

enum class PageCountChange { Added, Removed, Rebuilt };

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // Page n (1-based) of the album document has new content.
    virtual void PageChanged(platform::Guard& g, int page) = 0;
    // Another album document is in memory (loaded or newly created); its first page becomes the current one.
    virtual void DocumentReplaced(platform::Guard& g) = 0;
    // The album is closed: its documents are empty and its pages and layouts are to leave the views.
    virtual void DocumentClosed(platform::Guard& g) = 0;
    // After a close, with the album's state cleared: the views go back to the page overview.
    virtual void ViewsReset(platform::Guard& g) = 0;

    // While pages are added or removed (busy): page n joined the album, its document element in
    // place; laidOut when it is a new page that takes the next layout of the album's set.
    virtual void PageAdded(platform::Guard& g, int page, bool laidOut) = 0;
    // Page n left the album.
    virtual void PageRemoved(platform::Guard& g, int page) = 0;
    // A booklet's pages were renumbered: every page is to be built again from the document.
    virtual void PagesRebuilt(platform::Guard& g) = 0;
    // After pages were added or removed, no longer busy, iPages the new count.
    virtual void PageCountChanged(platform::Guard& g, PageCountChange how) = 0;
};

namespace detail {
inline std::vector<DocumentObserver*> documentObservers;

// Told from a copy, so that an observer may come or go while the others are told.
template <typename Tell>
void Announce(Tell&& tell) {
    const std::vector<DocumentObserver*> observers = documentObservers;
    for (DocumentObserver* o : observers)
        if (std::find(documentObservers.begin(), documentObservers.end(), o) != documentObservers.end()) tell(*o);
}
} // namespace detail

inline void AddDocumentObserver(DocumentObserver* observer) {
    auto& all = detail::documentObservers;
    if (observer && std::find(all.begin(), all.end(), observer) == all.end()) all.push_back(observer);
}
inline void RemoveDocumentObserver(DocumentObserver* observer) { std::erase(detail::documentObservers, observer); }

inline void AnnouncePageChanged(platform::Guard& g, int page) {
    detail::Announce([&](DocumentObserver& o) { o.PageChanged(g, page); });
}
inline void AnnounceDocumentReplaced(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.DocumentReplaced(g); });
}
inline void AnnounceDocumentClosed(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.DocumentClosed(g); });
}
inline void AnnounceViewsReset(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.ViewsReset(g); });
}
inline void AnnouncePageAdded(platform::Guard& g, int page, bool laidOut) {
    detail::Announce([&](DocumentObserver& o) { o.PageAdded(g, page, laidOut); });
}
inline void AnnouncePageRemoved(platform::Guard& g, int page) {
    detail::Announce([&](DocumentObserver& o) { o.PageRemoved(g, page); });
}
inline void AnnouncePagesRebuilt(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.PagesRebuilt(g); });
}
inline void AnnouncePageCountChanged(platform::Guard& g, PageCountChange how) {
    detail::Announce([&](DocumentObserver& o) { o.PageCountChanged(g, how); });
}

} // namespace modGlobal
