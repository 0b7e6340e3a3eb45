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

} // namespace modGlobal
