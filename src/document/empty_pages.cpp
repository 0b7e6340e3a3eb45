#include "document/empty_pages.h"

#include "app/main_window_link.h"
#include "app/ui_texts.h"
#include "document/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/page_copy.h"
#include "document/pages.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <array>
#include <vector>
#include <string_view>

namespace modGlobal {

namespace {

// The questions: the [modGlobal] keys of the lines of the text (a count stands between the two
// halves of the first line, where there is one) and of the title.
struct Question {
    const char* firstA;
    const char* firstB;   // nullptr: the first line has no count
    std::array<const char*, 2> lines;
    const char* title;
};
constexpr Question kCoverQuestion{"CheckEmptyCover", nullptr, {"CheckEmptySheets3", nullptr}, "CheckEmptyCoverTitle"};
constexpr Question kSpreadsQuestion{"CheckEmptySpreads1a", "CheckEmptySpreads1b", {"CheckEmptySpreads3", nullptr},
                                    "CheckEmptySpreadsTitle"};
constexpr Question kCardsQuestion{"CheckEmptyCards1a", "CheckEmptyCards1b", {"CheckEmptyCards2", "CheckEmptyCards3"},
                                  "CheckEmptyCardsTitle"};
constexpr Question kSheetsQuestion{"CheckEmptySheets1a", "CheckEmptySheets1b", {"CheckEmptySheets2", "CheckEmptySheets3"},
                                   "CheckEmptySheetsTitle"};

QString Text(const char* key) { return GetFromINI(QStringLiteral("modGlobal"), QString::fromLatin1(key)); }

// True when the user answers Yes.
bool Ask(const Question& q, int n) {
    QString prompt = Text(q.firstA);
    if (q.firstB) prompt += u' ' + QString::number(n) + u' ' + Text(q.firstB);
    for (const char* line : q.lines)
        if (line) prompt += platform::vbCrLf + Text(line);
    return platform::MsgBox(prompt, platform::vbYesNo, Text(q.title)) != platform::vbNo;
}

// The pages of a unit, from `first` on, are all empty; the test stops at the first filled page.
bool UnitEmpty(pugi::xml_node first, int size) {
    pugi::xml_node page = first;
    for (int k = 0; k < size; ++k, page = platform::NextElement(page))
        if (!CheckEmptyPage(page)) return false;
    return true;
}

// True when each of the `count` pages before and at position `last` (counted from 1) is empty,
// tested from the end backwards.
bool LastPagesEmpty(int last, int count) {
    platform::Guard g(QStringLiteral("modGlobal:CheckEmptyLast"));
    const pugi::xml_node root = domAlbum.documentElement();
    for (int pos = last; pos > last - count; --pos) {
        // A position before the first page is no page: nothing there to remove.
        if (pos < 1) return false;
        if (!CheckEmptyPage(ChildAt(root, pos - 1))) return false;
    }
    return true;
}

// How many trailing empty units of `unit` pages go before an order: while the product code does
// not contain "10" (a count from 11 to 99 goes down to 10 at most, one from 100 to 110 is kept, one
// above 110 goes down to 110). Only counted: the album changes once the order goes on.
int TrailingEmptyUnits(platform::Guard& g, int16_t unit) {
    QString shown = sPageType;
    QString stored = g.Value(QString(), [] { return platform::Attr(platform::Require(domAlbum.documentElement()), "PAGETYPE"); });
    const bool onePerSheet = CountsPagesPerSheet(bRectoOnly, sCover, sFormat);
    int units = 0;
    // Every unit counted is a unit fewer, so the page count bounds the loop.
    for (int last = iPages; last > 0 && !shown.contains(QLatin1String("10")); last -= unit) {
        if (!LastPagesEmpty(last, unit)) break;
        QString next;
        if (!g.Step([&] { next = RewritePageCount(stored, unit, false, onePerSheet); })) break;
        ++units;
        stored = shown = next;
    }
    return units;
}

} // namespace

bool CheckEmptyPage(const pugi::xml_node& oPage) {
    platform::Guard g(QStringLiteral("modGlobal:CheckEmptyPage"));
    if (!oPage) return false;
    if (bPagesAlwaysFilled) return false;
    for (const pugi::xml_node& child : oPage.children()) {
        // A picture kind with a file fills a page, and so does a TEXT with any content at all (its
        // markup counts, so a lone line break or blanks fill it).
        const bool filled =
            (IsPictureKind(child.name()) && !platform::Attr(child, "FILE").isEmpty()) ||
            (std::string_view(child.name()) == xmlel::TEXT && !platform::NodeText(child).isEmpty());
        if (filled) {
            g.Step([&] { iLastFilledPage = platform::CInt(platform::Attr(oPage, "NR")); });
            return false;
        }
    }
    return true;
}

bool CheckEmptyLast(int16_t nPages) { return LastPagesEmpty(iPages, nPages); }

bool CheckEmptySheets() {
    platform::Guard g(QStringLiteral("modGlobal:CheckEmptySheets"));
    if (sCover == QLatin1String("N")) return true;

    iLastFilledPage = 0;
    int n = 0;
    const pugi::xml_node root = domAlbum.documentElement();

    if (sCover == QLatin1String("SP")) {
        if (CheckEmptyPage(ChildAt(root, iPages)) && !Ask(kCoverQuestion, 0)) return false;
        for (const pugi::xml_node& child : root.children("PAGE"))
            if (CheckEmptyPage(child)) ++n;
        if (n > 0 && !Ask(kSpreadsQuestion, n)) return false;
        return true;
    }

    // Empty units in document order, by kind of album.
    g.Step([&] {
        for (const pugi::xml_node& child : root.children()) {
            if (std::string_view(child.name()) != "PAGE") continue;
            const int nr = NrOf(child);
            if (bFourPanelCard) {
                if (nr % 4 == 1 && UnitEmpty(child, 4)) ++n;
            } else if (bRectoOnly) {
                if (UnitEmpty(child, 1)) ++n;
            } else if (nr % 2 == 1 && UnitEmpty(child, 2)) {
                ++n;
            }
        }
    });

    // Trailing empty sheets go without a question, down to a count of 10 (or 110 above it), but only
    // once the order goes on: a No to any question below leaves the album as it was. Empty pages
    // carry nothing to bring back, so no undo step is taken for them.
    const int16_t unit = bRectoOnly ? 1 : 2;
    int trailing = 0;
    if (ShownViewOfWindow() == View::Overview && bChangePages) trailing = TrailingEmptyUnits(g, unit);
    n -= trailing;
    const int pagesLeft = iPages - trailing * unit;
    // The pages whose copies complete a card set, copied once the order goes on, in this order.
    std::vector<int> copies;

    if (bCard) {
        if (n == 19) {
            const int p = iLastFilledPage;
            if (p % 2 == 1) copies = {p, p + 1};
            else copies = {p - 1, p};
            if (iCardCopyPages == 4) {
                switch (p % 4) {
                case 0: copies.insert(copies.end(), {p - 1, p}); break;
                case 1: copies.insert(copies.end(), {p + 2, p + 3}); break;
                case 2: copies.insert(copies.end(), {p + 1, p + 2}); break;
                case 3: copies.insert(copies.end(), {p, p + 1}); break;
                }
            }
            n = 0;
        } else if (n >= 1 && !Ask(kCardsQuestion, n)) {
            return false;
        }
    } else if (sCover.contains(QLatin1String("CRD"))) {
        if (n == pagesLeft - 1) {
            copies = {iLastFilledPage};
            n = 0;
        } else if (n >= 1 && !Ask(kCardsQuestion, n)) {
            return false;
        }
    }
    if (!bCard && !sCover.contains(QLatin1String("CRD")) && n > 0 &&
        !Ask(kSheetsQuestion, n))
        return false;

    if (sCover == QLatin1String("BP") || sCover == QLatin1String("WP")) {
        int empty = 0;
        for (const pugi::xml_node& part : domCover.documentElement().children())
            if (CheckEmptyPage(part)) ++empty;
        if (empty == (sCover == QLatin1String("BP") ? 2 : 4) && !Ask(kCoverQuestion, 0)) return false;
    }

    // The order goes on: the trailing sheets go, then the card copies are made.
    for (int k = 0; k < trailing; ++k) {
        const int16_t before = iPages;
        DeletePages(unit, false);
        if (iPages >= before) break;   // nothing was removed: do not go round again
    }
    for (const int p : copies) CopyPageToAll(p);
    return true;
}

} // namespace modGlobal
