#pragma once
// The rules of the page strip in the overview, apart from the window: which texts the page pop-up's
// copy entries carry, which of its entries show, what the drag cursor shows over a page button and
// what a drop on one does. The window's handlers (page_strip.cpp) read the album into an Album and
// apply the answers.

#include <QString>

#include <cstdint>

namespace pagestrip {

// The album as these rules read it.
struct Album {
    QString pageType, cover, format, versoFolder;
    int pages = 0;
    bool theme = false;
    // Whether an agenda page is one the user designs; only asked when the product is an agenda.
    bool (*agendaEditable)(int16_t page) = nullptr;
};
// The open album.
Album OpenAlbum();

// Pages with a printed design: "11A7" pages 1 and 22, and an agenda's pages outside its open list.
bool CannotDesign(const Album& a, int page);

// The copy entries' texts: one family per page, by product.
enum class CopyFamily { Page, Spread, Recto, Verso, Left, Right, Inside, Outside };
CopyFamily CopyFamilyFor(const Album& a, int page);
struct CopyCaptions {
    QString menu, one, x, ten, all; // mnuCopyPage, mnuCopyPage1, mnuCopyPageX, mnuCopyPage10, mnuCopyPageAll
};
// From the texts loaded at start-up.
CopyCaptions CaptionsOf(CopyFamily family);

// Which entries of the page pop-up show for the current page. The edit and copy-pages-dialog entries
// always do.
struct PopupEntries {
    bool background = true, sep1 = true, delPage = true, copy = true, changePages2 = true, sep2 = true,
         crtStyle = true, sveStyle = true, sep3 = true, startMonth = true;
};
PopupEntries PopupFor(const Album& a, int curPage, bool changePagesEnabled);

// What is dragged over a page button.
enum class Source { Thumbnail, Layout, Page, OtherButton, Other };
// What the drag cursor does: stays, shows may-drop or no-drop, or goes back to the control's outline.
enum class Icon { Unchanged, MayDrop, NoDrop, Cleared };
// s: the dragged button's index, t: the target page; state: enter, leave or over.
Icon DragOverAnswer(const Album& a, bool overview, Source source, int s, int t, int state);

// What a drop on page t does. Ignored: not a drop the strip takes (another view, not a button);
// Refused: the rules forbid it; Nothing: taken but nothing changes (a page on itself, another button).
enum class Drop { Ignored, Refused, Nothing, ApplyLayout, MovePage };
Drop DropAction(const Album& a, bool overview, Source source, int s, int t);
bool LayoutDropRefused(const Album& a, int t);
bool PageDropRefused(const Album& a, int s, int t);

} // namespace pagestrip
