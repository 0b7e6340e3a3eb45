#pragma once
// The document store announces what it changed; views observe and follow. An announcement runs
// within the announcer's error guard, so a view's failing step is reported as the announcer's and
// the other steps go on. Observers are told in the order they were added; each answers the
// announcements it follows (the others do nothing). Header-only, so that the test stand-in of the
// main window observes in every test program.

#include <QString>
#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace platform {
class Guard;
}

namespace modGlobal {

enum class PageCountChange { Added, Removed, Rebuilt };

// A page of the album document (its number, 1-based), or a part of the cover (the one-piece cover,
// which the album document holds after its pages, is cover part 1).
struct PartPlace {
    bool cover = false;
    int number = 0;
    bool operator==(const PartPlace&) const = default;
};

// An element of a page or cover part that an edit wrote: the element, its part, and its rank
// (1-based) among the part's children of its name, which is the slot the views show it in.
// drawnByCaller: the view the edit was made on shows it already (a frame dragged on the canvas);
// that view leaves it, the others follow.
struct ElementPlace {
    PartPlace part;
    pugi::xml_node element;
    int rank = 0;
    bool drawnByCaller = false;
};

// What of a page's or cover part's look an edit wrote: its background (picture, paper colour,
// gradient or pattern), or the borders of all its picture frames or of all its text frames; the
// format of all its texts (font, size, colour, alignment, emphasis); the colour of all its fixed
// (calendar) texts.
enum class PartLook { Background, PictureBorders, TextBorders, TextFormat, FixedTextColours };

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // A page or cover part has new content as a whole (its elements moved, came back with an undo,
    // were laid out or cleared): the views that show it build it again from the document, the part
    // edited for editing, a page elsewhere as on the overview with its bitmap.
    virtual void PartChanged(platform::Guard& g, const PartPlace& part) {}
    // The album document's root attributes were written (its defaults and the album's settings:
    // the start month, the printing mode, the last picture folder, the order, ...).
    virtual void AlbumAttributesChanged(platform::Guard& g) {}
    // An element of a page or cover part was written (its attributes or its content): the views that
    // show its part show it again, and nothing else of the part.
    virtual void ElementChanged(platform::Guard& g, const ElementPlace& place) {}
    // An element named `name` was taken out of a page or cover part; the part's later elements of
    // that name moved down a slot. The view it was removed on builds its slots again itself.
    virtual void ElementRemoved(platform::Guard& g, const PartPlace& part, const QString& name) {}
    // A page's or cover part's look was written: the views that show the part draw that look again,
    // with the binding marks and guides where they rebuild the page.
    virtual void PartLookChanged(platform::Guard& g, const PartPlace& part, PartLook look) {}
    // The frames of `kind` (PICTURE, CLIPART) of a page or cover part were put in another order
    // (document/stacking_rules.h): the elements of slots first to last changed places; the views
    // that show the part build those slots again and restack the part.
    virtual void FramesRestacked(platform::Guard& g, const PartPlace& part, const char* kind, int first, int last) {}
    // Another album document is in memory (loaded or newly created); its first page becomes the current one.
    virtual void DocumentReplaced(platform::Guard& g) {}
    // The album is closed: its documents are empty and its pages and layouts are to leave the views.
    virtual void DocumentClosed(platform::Guard& g) {}
    // After a close, with the album's state cleared: the views go back to the page overview.
    virtual void ViewsReset(platform::Guard& g) {}
    // The view settings were confirmed (the snap grid on or off, its size): the canvas shown draws
    // the look of its drawn layer and the grid again.
    virtual void ViewSettingsChanged(platform::Guard& g) {}
    // The picture browser's settings were confirmed (app/settings_state.h: the file names shown, the
    // sort order, the automatic or manual thumbnail layout): the pane shows its folder again with them.
    virtual void BrowserSettingsChanged(platform::Guard& g) {}

    // While pages are added or removed (busy): page n joined the album, its document element in
    // place; laidOut when it is a new page that takes the next layout of the album's set.
    virtual void PageAdded(platform::Guard& g, int page, bool laidOut) {}
    // Page n left the album.
    virtual void PageRemoved(platform::Guard& g, int page) {}
    // A booklet's pages were renumbered: every page is to be built again from the document.
    virtual void PagesRebuilt(platform::Guard& g) {}
    // After pages were added or removed, no longer busy, iPages the new count.
    virtual void PageCountChanged(platform::Guard& g, PageCountChange how) {}

    // Undo and redo. Before the exchange an edit still held by a view is to reach the document;
    // after it the views show what came back. What came back is announced between the two as an
    // edit announces it (PartChanged for each page or cover part that differs, the part the view
    // edits always), with the cover type, the page numbering and the pages added or removed.
    virtual void UndoRedoStarting(platform::Guard& g) {}
    virtual void UndoRedoFinished(platform::Guard& g) {}
    // The album has another cover type (changed, or come back with an undo), or another printing
    // mode (bRectoOnly: the pages' numbers). layoutTypeChanged: the layouts offered for the pages
    // may differ too.
    virtual void CoverTypeChanged(platform::Guard& g, bool layoutTypeChanged) {}
    virtual void PageNumberingChanged(platform::Guard& g) {}
    // Whether there is an edit to undo, or one to redo.
    virtual void UndoAvailable(platform::Guard& g, bool available) {}
    virtual void RedoAvailable(platform::Guard& g, bool available) {}

    // The documents differ from the album's files (unsaved), or match them again.
    virtual void UnsavedChanged(platform::Guard& g, bool unsaved) {}
    // The document store begins or ends a longer step; begin and end come in pairs.
    virtual void WorkChanged(platform::Guard& g, bool working) {}
    // The loaded album names the picture folder it was last edited with.
    virtual void LastPictureFolderLoaded(platform::Guard& g, const QString& folder) {}
    // After a close, with the views reset: no album is open, its commands have nothing to act on.
    virtual void NoAlbumOpen(platform::Guard& g) {}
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

inline void AnnouncePartChanged(platform::Guard& g, const PartPlace& part) {
    detail::Announce([&](DocumentObserver& o) { o.PartChanged(g, part); });
}
inline void AnnounceAlbumAttributesChanged(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.AlbumAttributesChanged(g); });
}
inline void AnnounceElementChanged(platform::Guard& g, const ElementPlace& place) {
    detail::Announce([&](DocumentObserver& o) { o.ElementChanged(g, place); });
}
inline void AnnounceElementRemoved(platform::Guard& g, const PartPlace& part, const QString& name) {
    detail::Announce([&](DocumentObserver& o) { o.ElementRemoved(g, part, name); });
}
inline void AnnouncePartLookChanged(platform::Guard& g, const PartPlace& part, PartLook look) {
    detail::Announce([&](DocumentObserver& o) { o.PartLookChanged(g, part, look); });
}
inline void AnnounceFramesRestacked(platform::Guard& g, const PartPlace& part, const char* kind, int first, int last) {
    detail::Announce([&](DocumentObserver& o) { o.FramesRestacked(g, part, kind, first, last); });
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
inline void AnnounceViewSettingsChanged(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.ViewSettingsChanged(g); });
}
inline void AnnounceBrowserSettingsChanged(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.BrowserSettingsChanged(g); });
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

inline void AnnounceUndoRedoStarting(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.UndoRedoStarting(g); });
}
inline void AnnounceUndoRedoFinished(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.UndoRedoFinished(g); });
}
inline void AnnounceCoverTypeChanged(platform::Guard& g, bool layoutTypeChanged) {
    detail::Announce([&](DocumentObserver& o) { o.CoverTypeChanged(g, layoutTypeChanged); });
}
inline void AnnouncePageNumberingChanged(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.PageNumberingChanged(g); });
}
inline void AnnounceUndoAvailable(platform::Guard& g, bool available) {
    detail::Announce([&](DocumentObserver& o) { o.UndoAvailable(g, available); });
}
inline void AnnounceRedoAvailable(platform::Guard& g, bool available) {
    detail::Announce([&](DocumentObserver& o) { o.RedoAvailable(g, available); });
}
inline void AnnounceUnsavedChanged(platform::Guard& g, bool unsaved) {
    detail::Announce([&](DocumentObserver& o) { o.UnsavedChanged(g, unsaved); });
}
inline void AnnounceWorkChanged(platform::Guard& g, bool working) {
    detail::Announce([&](DocumentObserver& o) { o.WorkChanged(g, working); });
}
inline void AnnounceLastPictureFolderLoaded(platform::Guard& g, const QString& folder) {
    detail::Announce([&](DocumentObserver& o) { o.LastPictureFolderLoaded(g, folder); });
}
inline void AnnounceNoAlbumOpen(platform::Guard& g) {
    detail::Announce([&](DocumentObserver& o) { o.NoAlbumOpen(g); });
}

} // namespace modGlobal
