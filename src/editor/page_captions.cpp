/*
 * Works out what each page is called from its number and the album's product, and puts caption,
 * tooltip and a blank picture on the page buttons. Caption tests the product's traits in a fixed
 * order and the first match decides, down to the plain page number. SetOverviewCaptions walks the
 * album's PAGE elements and moves iCurPage along, so it ends on the last page whose number could
 * be read.
 */
#include "editor/page_captions.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "editor/frm_vendaro.h"
#include "canvas/vendaro_extra.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cstring>

using namespace modGlobal;

namespace {

// Raises errSubscript outside 1 to 12 instead of reading past the month names.
QString Month(int m) {
    if (m < 1 || m > 12) platform::Raise(platform::errSubscript, QStringLiteral("Month %1").arg(m));
    return arrMonth[2][m];
}

// The month of a calendar page m months after the start, in the next year from the 13th on.
QString MonthCaption(int m, int year) {
    // Start month 11 of 2024 and page 4 give m = 14, shown as month 2 of 2025. Month rejects an m
    // above 24.
    return m <= 12 ? Month(m) + u' ' + QString::number(year) : Month(m - 12) + u' ' + QString::number(year + 1);
}

QString Join(std::initializer_list<QString> parts) {
    QStringList l;
    for (const QString& p : parts) l << p;
    return l.join(u' ');
}

} // namespace

namespace captions {

// True for pages that get the third tooltip: 1 and 22 of type 11A7, and in types containing AG
// those that AgendaEditablePage refuses.
bool Undesignable(int n, const QString& pageType) {
    if (pageType == QStringLiteral("11A7") && (n == 1 || n == 22)) return true;
    return pageType.contains(QStringLiteral("AG")) && !AgendaEditablePage(int16_t(n));
}

QString Caption(int n, const AlbumSpec& album, bool pageWide) {
    const auto num = [](int v) { return QString::number(v); };
    const bool calendar = CalendarKindOf(album.sPageType).templates;
    const CardFold fold = CardFoldOf(album.sPageType);
    if (album.bRectoOnly) {
        if (calendar && album.iPages == 12) return MonthCaption(album.iStartMonth + n - 1, album.iStartYear);
        // With 13 pages the first is the front page, so the start month falls on page 2, hence n -
        // 2 where 12 pages use n - 1.
        if (calendar && album.iPages == 13)
            return n == 1 ? sFrontPage : MonthCaption(album.iStartMonth + n - 2, album.iStartYear);
        // Only right-hand sides are counted, so pages 1, 2 and 3 read 1, 3 and 5.
        return Join({sPage, num(2 * n - 1)});
    }
    // Two pages share a month: n = 5 and n = 6 both give month 3, marked 1 and 2.
    if (!album.sVersoFolder.isEmpty()) return n % 2 == 1 ? Join({Month((n + 1) / 2), QStringLiteral("1")}) : Join({Month(n / 2), QStringLiteral("2")});
    // The first two and last two pages are cover sides, so the inner count starts at n = 3, which
    // reads 1 and right.
    if (album.sCover == QStringLiteral("N")) {
        if (n == 1) return Join({sOutCover, sRight});
        if (n == 2) return Join({sInCover, sLeft});
        if (n == album.iPages - 1) return Join({sInCover, sRight});
        if (n == album.iPages) return Join({sOutCover, sLeft});
        return Join({sPage, num(n - 2), n % 2 == 1 ? sRight : sLeft});
    }
    if (fold == CardFold::FourPanels) {
        // Four pages make one card, and each case rounds to its number: n = 5, 6, 7 and 8 all give
        // 2.
        switch (n % 4) {
            case 1: return Join({sRectoPage, num((n + 3) / 4)});
            case 2: return Join({sInside, sLeft, num((n + 2) / 4)});
            case 3: return Join({sInside, sRight, num((n + 1) / 4)});
            default: return Join({sVersoPage, num(n / 4)});
        }
    }
    if (fold == CardFold::RectoVerso)
        return n % 2 == 1 ? Join({sRectoPage, num((n + 1) / 2)}) : Join({sVersoPage, num(n / 2)});
    if (fold == CardFold::OutsideInside || fold == CardFold::A3Sheet)
        return n % 2 == 1 ? Join({sOutside, num((n + 1) / 2)}) : Join({sInside, num(n / 2)});
    if (album.sCover == QStringLiteral("SP")) {
        const QString inCover = GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sInCover"));
        // Only the first and last page name the inner cover; the others fall through to the plain
        // number. A page that isn't wide gets the first letter and a dot instead of the whole
        // word.
        if ((n == 1 || n == album.iPages) && !album.sFormat.contains(QStringLiteral("_2")))
            return (pageWide ? sPage + u' ' : sPage.left(1) + QStringLiteral(". ")) + num(n) + QStringLiteral(" (") + inCover +
                   u')';
        if (album.sFormat.contains(QStringLiteral("_2"))) return QStringLiteral("Spread ") + num(n);
    }
    return Join({sPage, num(n)});
}

} // namespace captions

namespace modVendaroExtra {

void SetOverviewCaptions() {
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(QStringLiteral("modVendaroExtra:SetOverviewCaptions"));
    const AlbumSpec& album = currentAlbumSpec;
    // If the picture can't be loaded, an empty image stands in and the captions are still set.
    const QImage blank = g.Value(QImage(), [] { return platform::LoadPicture(platform::ProgramFile(QStringLiteral("dummy.bmp"))); });
    const pugi::xml_node root = domAlbum.documentElement();
    for (pugi::xml_node e : root.children()) {
        if (e.type() != pugi::node_element) continue;
        // Only pages move the current page: the spread cover's NR is its spine class.
        if (std::strcmp(e.name(), xmlel::PAGE) != 0) continue;
        int n = 0;
        // A page whose NR can't be read is skipped before iCurPage changes.
        if (!g.Step([&] { n = platform::CInt(platform::Attr(e, "NR")); })) continue;
        iCurPage = n;
        g.Step([&] {
            bool content = false;
            // Only child elements count as content, not text or comments.
            for (pugi::xml_node c : e.children()) content = content || c.type() == pugi::node_element;
            QString tip = content ? sVendaro_optPage_ToolTipText2 : sVendaro_optPage_ToolTipText1;
            // Comes last because it overrides both tips above, whether the page has content or
            // not.
            if (captions::Undesignable(n, sPageType))
                tip = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("optPage.ToolTipText3"));
            w.optPage(n).SetToolTipText(tip);
        });
        g.Step([&] { w.optPage(n).SetPicture(blank); });
        g.Step([&] {
            const platform::PictureBox& page = w.frmPage(n);
            w.optPage(n).SetCaption(captions::Caption(n, album, page.Width() > page.Height()));
        });
        g.Step([&] { w.optPage(n).SetVisible(true); });
    }
}

} // namespace modVendaroExtra
