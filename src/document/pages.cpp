/*
 * Grows and shrinks the open album near its end and repairs page numbers that cannot be right.
 * Adding and deleting share one order: the PAGE elements of domAlbum are edited, the count in
 * PAGETYPE is rewritten and read back into sPageType, and only then does iPages change. Booklets
 * (cover "N") keep their last two pages last, so these are renumbered and the views rebuilt as a
 * whole; other albums announce page by page and keep the slots of arrPic in step. With bViewOnly
 * the document already holds the wanted pages and only the state and the views follow.
 */
#include "document/pages.h"

#include "document/busy.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "document/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/save_album.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QFile>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace modGlobal {

namespace {

// How the leading count of the product code is read and changed, in the order the rows are tried:
// the first row of the album's kind whose digit test passes gives the count's length and the pages
// per unit of the count.
struct CountRule {
    bool onePerSheet;
    int digitsNeeded;   // leading characters that must be digits; 0: no test
    int length;
    int pagesPerUnit;
};
// The longest count of a kind must be tried first, or "120X" would be read as 12. The last row of
// each kind has no digit test and catches what is left.
constexpr std::array<CountRule, 5> kCountRules{{
    {true, 3, 3, 1},
    {true, 0, 2, 1},
    {false, 3, 3, 2},
    {false, 2, 2, 2},
    {false, 0, 1, 4},
}};

// The look of a new page in an album without theme: the root's defaults, attribute by attribute.
constexpr std::array<const char*, 7> kPageLook{
    "BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"};

// Takes a wide value so that a sum can be formed whole and tested before it is narrowed.
int16_t Checked16(long long v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        platform::Raise(platform::errOverflow);
    return static_cast<int16_t>(v);
}

// A committed bitmap under a number that now names another page would be shown for it.
void DeletePageBitmap(int nr) {
    const QString path = PageBitmapPath(nr);
    if (!platform::FileExists(path)) return;
    const QString native = platform::NativePath(path);
    // Windows does not delete a read-only file, so the write permission is added first.
    QFile::setPermissions(native, QFile::permissions(native) | QFile::WriteOwner | QFile::WriteUser);
    platform::Kill(path);
}

// arrPic with exactly the slots of `pages` pages (slot 0 kept unused), entries kept.
void ResizeArrPic(int pages) {
    // One more than the last slot index, because the unused slot 0 takes an entry too.
    const qsizetype size = qsizetype(SlotRangeOf(pages, iMaxPic).last) + 1;
    if (arrPic.size() > size) arrPic.resize(size);
    while (arrPic.size() < size) arrPic.append(QString());
}

bool OnePerSheet() { return CountsPagesPerSheet(bRectoOnly, sCover, sFormat); }

} // namespace

QString StripPicture() {
    QString folder = platform::AppPath();
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/')) folder += u'\\';
    return folder + QStringLiteral("dummy.bmp");
}

QString StripCaption(int page) {
    if (bRectoOnly) return sPage + u' ' + QString::number(2 * page - 1);
    if (sCover == QLatin1String("SP") && sFormat.contains(QLatin1String("_2")))
        return QStringLiteral("Spread ") + QString::number(page);
    return sPage + u' ' + QString::number(page);
}

// Any other cover code, the empty one included, is Other: its pages are appended at the end of the
// root.
PageKind PageKindOf(const QString& cover) {
    if (cover == QLatin1String("N")) return PageKind::Booklet;
    if (cover == QLatin1String("SP")) return PageKind::SpreadCover;
    return PageKind::Other;
}

bool CountsPagesPerSheet(bool rectoOnly, const QString& cover, const QString& format) {
    return rectoOnly || (cover == QLatin1String("SP") && format.contains(QLatin1String("_2")));
}

QString RewritePageCount(const QString& pageType, int16_t nPages, bool add, bool onePerSheet) {
    // With two pages per sheet, adding 4 pages to "24X" fails the three-digit row, passes the
    // two-digit one and gives 24 + 4 / 2, so "26X". "8X" falls through to the last row and gives 8
    // + 4 / 4, so "9X".
    for (const CountRule& r : kCountRules) {
        if (r.onePerSheet != onePerSheet) continue;
        if (r.digitsNeeded > 0 && !IsDigit(pageType.left(r.digitsNeeded))) continue;
        bool ok = false;
        const int count = pageType.left(r.length).toInt(&ok);
        // toInt alone would take a sign, as in "-5", so the characters are tested as well. An
        // empty code ends here too.
        if (!ok || !IsDigit(pageType.left(r.length))) platform::Raise(platform::errTypeMismatch);
        // Whole units only: a remainder is dropped, so 3 pages at two per unit change the count by
        // 1.
        const int d = nPages / r.pagesPerUnit;
        const int16_t changed = Checked16(add ? count + d : count - d);
        // The number is written without padding and may change its length: "99X" raised by one
        // becomes "100X", which the three-digit row reads next time.
        return QString::number(changed) + pageType.mid(r.length);
    }
    // Reached only if a kind loses its row without a digit test; with the present table the loop
    // returns or raises before.
    platform::Raise(platform::errInvalidCall);
}

QString PageBitmapPath(int nr) {
    // Nothing is put between the root and the album name, so sAlbumsRoot has to end with its
    // separator.
    return sAlbumsRoot + sAlbumName + u'\\' + QString::number(nr) + QStringLiteral(".bmp");
}

// Two passes: the valid numbers of all pages are marked first, so that a stray page never takes a
// number that a later page holds. With NR 1, "x", 3 and -7 the second page gets 2, the fourth gets
// 4, and "x" and "-7" are returned.
QStringList RenumberStrayPages(pugi::xml_node albumRoot) {
    std::vector<pugi::xml_node> pages;
    for (pugi::xml_node page : albumRoot.children(xmlel::PAGE)) pages.push_back(page);
    const auto count = qsizetype(pages.size());
    std::vector<bool> taken(size_t(count) + 1, false);
    std::vector<pugi::xml_node> stray;
    for (const pugi::xml_node& page : pages) {
        const QString nr = platform::Attr(page, "NR");
        const double v = platform::IsNumeric(nr) ? platform::CDbl(nr) : 0.0;
        // Text that is no number counts as 0 and so as stray. The range is tested before the cast
        // to an index. Two pages with the same valid number both keep it, which only leaves more
        // numbers free.
        if (std::isfinite(v) && v == std::floor(v) && v >= 1 && v <= double(count)) taken[size_t(v)] = true;
        else stray.push_back(page);
    }
    QStringList stored;
    size_t free = 1;
    for (pugi::xml_node page : stray) {
        while (taken[free]) ++free; // as many numbers are free as pages are stray
        taken[free] = true;
        // The old text has to be read before the next line overwrites it.
        stored << platform::Attr(page, "NR");
        platform::SetAttr(page, "NR", QString::number(free));
    }
    return stored;
}

bool RenumberOpenedPages() {
    const QStringList stray = RenumberStrayPages(domAlbum.documentElement());
    if (stray.isEmpty()) return false;
    // A hostile file may give any number of pages any text: a few are shown, each cut short.
    constexpr qsizetype kShownPages = 8, kShownLength = 24;
    QStringList shown;
    for (const QString& nr : stray.mid(0, kShownPages))
        shown << (nr.isEmpty() ? QStringLiteral("\"\"") : nr.size() > kShownLength ? nr.left(kShownLength) + QChar(0x2026) : nr);
    if (stray.size() > kShownPages) shown << QString(QChar(0x2026));
    const auto text = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); };
    platform::MsgBox(text("PageNumbersWrong1") + platform::vbCrLf + shown.join(QStringLiteral(", ")) + platform::vbCrLf + platform::vbCrLf +
                         text("PageNumbersWrong2").replace(QStringLiteral("%1"), QString::number(stray.size())),
                     platform::vbExclamation, sBrandName);
    return true;
}

void AddPages(int16_t nPages, bool bViewOnly) {
    platform::Guard g(QStringLiteral("modGlobal:AddPages"));
    const PageKind kind = PageKindOf(sCover);
    const int pages = iPages;   // the count before the call, fixed for the loop
    pugi::xml_node root = domAlbum.documentElement();

    g.Step([&] { Busy(); });
    for (int i = 1; i <= nPages; ++i) {
        if (!bViewOnly) {
            if (kind == PageKind::Booklet) {
                // The last two pages move up by one, each losing its bitmap under the old number.
                for (int index : {pages + i - 2, pages + i - 3}) {
                    // With 20 pages and i = 1 the indexes are 19 and 18: page 20 becomes 21, then
                    // 19 becomes 20. Going from the last page down, no two pages hold the same
                    // number in between.
                    g.Step([&] {
                        pugi::xml_node page = platform::Require(ChildAt(root, index));
                        const int nr = NrOf(page);
                        DeletePageBitmap(nr);
                        platform::SetAttr(page, "NR", QString::number(Checked16(nr + 1)));
                    });
                }
            }
            g.Step([&] {
                platform::Require(root);
                // In a booklet the new page takes the number just freed before the last two: 19
                // when 20 pages grow by one. Elsewhere it follows the last page.
                const int nr = kind == PageKind::Booklet ? pages + i - 2 : pages + i;
                pugi::xml_node page;
                switch (kind) {
                case PageKind::Booklet:
                    page = root.insert_child_before("PAGE", platform::Require(ChildAt(root, pages + i - 3)));
                    break;
                case PageKind::SpreadCover:
                    // Index pages + i - 1 is the element behind the last page, so the new page
                    // stays in front of the spread cover.
                    page = root.insert_child_before("PAGE", platform::Require(ChildAt(root, pages + i - 1)));
                    break;
                case PageKind::Other:
                    page = root.append_child("PAGE");
                    break;
                }
                platform::SetAttr(page, "NR", QString::number(Checked16(nr)));
                // A page of a themed album gets its NR and no look of its own.
                if (!bTheme)
                    for (const char* name : kPageLook) platform::SetAttr(page, name, platform::Attr(root, name));
            });
        }
        // A booklet's pages have shifted, so neither slots nor single announcements are handled
        // here; the rebuild after the loop covers them.
        if (kind == PageKind::Booklet) continue;

        const int p = pages + i;
        g.Step([&] {
            const SlotRange range = SlotRangeOf(p, iMaxPic);
            // The result is not used: the call is there to raise when the slot index leaves the
            // 16-bit range.
            Checked16(range.last);
            if (arrPic.size() < qsizetype(range.last) + 1) ResizeArrPic(p);
            // ResizeArrPic keeps existing entries, so old file names could otherwise show up on
            // the new page.
            for (int s = range.first; s <= range.last; ++s) arrPic[s].clear();
        });
        AnnouncePageAdded(g, p, !bViewOnly);
    }
    if (!bViewOnly)
        g.Step([&] {
            pugi::xml_node r = platform::Require(root);
            // Skipped for bViewOnly, since the restored document already carries its own count and
            // a second change would falsify it.
            platform::SetAttr(r, "PAGETYPE", RewritePageCount(platform::Attr(r, "PAGETYPE"), nPages, true, OnePerSheet()));
        });
    g.Step([&] { sPageType = platform::Attr(platform::Require(root), "PAGETYPE"); });
    g.Step([&] { DOMChanged(); });
    // Until here iPages holds the old count, also while the new pages are being announced.
    g.Step([&] { iPages = Checked16(pages + nPages); });

    if (kind == PageKind::Booklet) {
        AnnouncePagesRebuilt(g);   // the rebuild pairs its own busy state; this one is ended here
        g.Step([&] { NotBusy(); });
        AnnouncePageCountChanged(g, PageCountChange::Rebuilt);
        return;
    }
    g.Step([&] { ResizeArrPic(iPages); });
    g.Step([&] { NotBusy(); });
    AnnouncePageCountChanged(g, PageCountChange::Added);
}

void DeletePages(int16_t nPages, bool bViewOnly) {
    platform::Guard g(QStringLiteral("modGlobal:DeletePages"));
    const PageKind kind = PageKindOf(sCover);
    const int pages = iPages;
    pugi::xml_node root = domAlbum.documentElement();

    g.Step([&] { Busy(); });
    if (!bViewOnly) {
        pugi::xml_node child = root.first_child();
        while (child) {
            // Fetched first, because a removed node can no longer be asked for its sibling.
            pugi::xml_node next = child.next_sibling();
            g.Step([&] {
                if (child.type() != pugi::node_element) return;
                const int nr = NrOf(child);
                if (kind == PageKind::Booklet) {
                    // With 24 pages and 4 to delete, pages 19 to 22 go, and 23 and 24 become 19
                    // and 20.
                    if (nr > pages - nPages - 2 && nr <= pages - 2) {
                        DeletePageBitmap(nr);
                        root.remove_child(child);
                    } else if (nr > pages - 2) {
                        DeletePageBitmap(nr);
                        platform::SetAttr(child, "NR", QString::number(Checked16(nr - nPages)));
                    }
                } else if (std::string_view(child.name()) == "PAGE" && nr > pages - nPages) {
                    // The name test keeps other elements, such as a spread cover, whatever their
                    // number. The pages left keep their numbers.
                    root.remove_child(child);
                }
            });
            child = next;
        }
        g.Step([&] {
            pugi::xml_node r = platform::Require(root);
            platform::SetAttr(r, "PAGETYPE", RewritePageCount(platform::Attr(r, "PAGETYPE"), nPages, false, OnePerSheet()));
        });
    }
    g.Step([&] { sPageType = platform::Attr(platform::Require(root), "PAGETYPE"); });

    // Announced from the last page down, while iPages and the slots of arrPic still cover the
    // removed pages.
    if (kind != PageKind::Booklet)
        for (int j = 0; j < nPages; ++j) AnnouncePageRemoved(g, pages - j);
    g.Step([&] { DOMChanged(); });
    g.Step([&] { iPages = Checked16(pages - nPages); });
    // The current page may have been among those removed; it then becomes the last one left.
    g.Step([&] { if (iPages < iCurPage) iCurPage = iPages; });

    if (kind == PageKind::Booklet) {
        AnnouncePagesRebuilt(g);   // pairs its own busy state
        g.Step([&] { NotBusy(); });
        AnnouncePageCountChanged(g, PageCountChange::Rebuilt);
        return;
    }
    g.Step([&] { ResizeArrPic(iPages); });
    g.Step([&] { NotBusy(); });
    AnnouncePageCountChanged(g, PageCountChange::Removed);
}

} // namespace modGlobal
