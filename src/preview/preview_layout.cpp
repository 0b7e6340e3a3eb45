/*
 * Computes scales, rectangles, page numbers and scroll ranges for the preview from album facts and
 * a window size, keeping no state between calls. FitScale and CentredBox yield the fitted box, the
 * kind of box PlaceTrueSize starts from. For two pages, PairClassOf picks a product class,
 * ArrangementOf turns it into an extent and a shape, and ArrangeTwoPages scales the boxes and asks
 * PairPages what each one shows. SamePair restates the pairing of PairPages as a parity test, so
 * the two have to change together. FitScale and ArrangeTwoPages answer an unusable size with a
 * scale of 0.
 */
#include "preview/preview_layout.h"

#include "catalogue/wall_art.h"
#include "platform/strings.h"

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

namespace previewlayout {

using platform::RoundEven;

namespace {

// Gaps and margins of the two-page arrangement, in twips.
constexpr double kOneMM = kTwipsPerMM;
constexpr double kTwoMM = 2.0 * kOneMM;
constexpr double kTenMM = 10.0 * kOneMM;

constexpr std::array<const char*, 3> kGroupOfFourCards = {"CRD4", "CRD5", "CRD6"};

// Ratios are compared as single-precision values: two shapes equal to float precision fit alike.
bool WiderThan(double windowRatio, double itemRatio) {
    return static_cast<float>(windowRatio) > static_cast<float>(itemRatio);
}

bool ContainsAny(const QString& text, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return text.contains(QLatin1String(p)); });
}

// The product classes of the two-page view, tested in this order; the first that holds applies.
struct PairClassRule {
    PairClass pairClass;
    bool (*holds)(const modGlobal::AlbumSpec&);
};
// CRD4, CRD5 and CRD6 also contain CRD, so GroupOfFour has to stand before OtherCards or it would
// not be reached. A card with an SP cover counts as a card, since Spread comes last.
constexpr PairClassRule kPairClassRules[] = {
    {PairClass::StackedCalendar, [](const modGlobal::AlbumSpec& a) { return a.sPageType == QLatin1String("KAL"); }},
    {PairClass::GroupOfFour, [](const modGlobal::AlbumSpec& a) { return IsGroupOfFour(a.sPageType); }},
    {PairClass::OtherCards, [](const modGlobal::AlbumSpec& a) { return a.sPageType.contains(QLatin1String("CRD")); }},
    {PairClass::Spread, [](const modGlobal::AlbumSpec& a) { return a.sCover == QLatin1String("SP"); }},
};

// The arrangement's extent in layout units, the shape it is fitted by, and where the boxes stand.
struct Arrangement {
    double width = 0, height = 0, ratio = 0;
    bool stacked = false; // second box below the first, else beside it
    double gap = 0;       // between the boxes, twips
    double centring = 0;  // what the centring takes off beside (or above) the two boxes, twips
};

Arrangement ArrangementOf(PairClass pairClass, const modGlobal::AlbumSpec& a) {
    const double w = a.lPageWidth, h = a.lPageHeight;
    switch (pairClass) {
    case PairClass::StackedCalendar: return {w, 2 * h + kTwoMM, w / (2 * h + kTwoMM), true, kOneMM, kTwoMM};
    case PairClass::GroupOfFour: {
        // Each card counts with 10 mm to spare: 150 by 100 mm gives across 160 and down 110, a
        // shape of 320 / 110. The extents add the same millimetres in layout units; a page without
        // a millimetre size gets extent 0, which ArrangeTwoPages turns down.
        const int across = a.iPageWidthMM + 10, down = a.iPageHeightMM + 10;
        const double aw = a.iPageWidthMM > 0 ? 2.0 * a.lPageWidth + 20.0 * a.lPageWidth / a.iPageWidthMM : 0;
        const double ah = a.iPageHeightMM > 0 ? h + 10.0 * a.lPageHeight / a.iPageHeightMM : 0;
        return {aw, ah, down != 0 ? 2.0 * across / down : 0, false, kTenMM, kTenMM};
    }
    case PairClass::Spread: return {2 * w, h, h != 0 ? 2 * w / h : 0, false, 0, 0};
    case PairClass::OtherCards:
    case PairClass::Others: break;
    }
    return {2 * w + kTwoMM, h, h != 0 ? (2 * w + kTwoMM) / h : 0, false, kOneMM, kTwoMM};
}

// The pages of the two boxes for page n; 0 leaves a box hidden, and so does a partner beyond the pages.
std::pair<int, int> PairPages(PairClass pairClass, int n, int pages) {
    std::pair<int, int> p;
    switch (pairClass) {
    // In a set of four the first page stands alone in the second box, the middle two share the
    // window and the fourth stands alone in the first box: 6 and 7 both give {6, 7}, 8 gives {8,
    // 0}.
    case PairClass::GroupOfFour:
        switch (n % 4) {
        case 1: p = {0, n}; break;
        case 2: p = {n, n + 1}; break;
        case 3: p = {n - 1, n}; break;
        default: p = {n, 0}; break;
        }
        break;
    case PairClass::Others:
        // Between the first and last page the even page comes first, so 4 and 5 both give {4, 5}.
        // An album of one page is settled by the first test.
        if (n == 1) p = {0, n};
        else if (n == pages) p = {n, 0};
        else p = n % 2 == 0 ? std::pair{n, n + 1} : std::pair{n - 1, n};
        break;
    // Here the odd page comes first: 3 and 4 both give {3, 4}.
    case PairClass::StackedCalendar:
    case PairClass::OtherCards:
    case PairClass::Spread: p = n % 2 != 0 ? std::pair{n, n + 1} : std::pair{n - 1, n}; break;
    }
    // An odd last page can bring in a partner past the end: {5, 6} in an album of 5 becomes {5,
    // 0}.
    const auto inAlbum = [&](int page) { return page >= 1 && page <= pages ? page : 0; };
    return {inAlbum(p.first), inAlbum(p.second)};
}

} // namespace

View NextView(View shown, bool cover, bool twoPagesOffered) {
    switch (shown) {
    case View::FitScreen: return !cover && twoPagesOffered ? View::TwoPages : View::TrueSize;
    case View::TwoPages: return View::TrueSize;
    case View::TrueSize: break;
    }
    return View::FitScreen;
}

bool TwoPageViewOffered(const modGlobal::AlbumSpec& a) {
    const QString& type = a.sPageType;
    const bool spread = a.sCover == QLatin1String("SP");
    // This test and the next decide before bRectoOnly is looked at, so such spreads, calendars and
    // card types are offered even when it is set.
    if (spread && !a.sFormat.contains(QLatin1String("_2"))) return true;
    if (type == QLatin1String("KAL") || type.contains(QLatin1String("CRD"))) return true;
    // A spread that gets here has "_2" in its format; LUX in its type does not count for it,
    // though A7, A5 or A4 still does.
    const bool twoSidedFormat = ContainsAny(type, {"A7", "A5", "A4"}) ||
                                (type.contains(QLatin1String("A3")) && !type.contains(QLatin1String("KALA3P"))) ||
                                (type.contains(QLatin1String("LUX")) && !spread);
    return twoSidedFormat && !type.startsWith(QLatin1String("PS")) && a.sCover != QLatin1String("CRD") && !a.bRectoOnly;
}

bool ChangeViewEnabled(const modGlobal::AlbumSpec& a) { return modGlobal::FindWallArtMaterial(a.sPageType) == nullptr; }

bool IsGroupOfFour(const QString& pageType) {
    return std::any_of(kGroupOfFourCards.begin(), kGroupOfFourCards.end(),
                       [&](const char* code) { return pageType == QLatin1String(code); });
}

float FitScale(const modGlobal::AlbumSpec& a, QSizeF window, QSizeF units, bool cover) {
    const double W = window.width(), H = window.height(), w = units.width(), h = units.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return 0;
    if (!cover && IsGroupOfFour(a.sPageType)) {
        if (a.iPageWidthMM <= 0 || a.iPageHeightMM <= 0) return 0;
        // The card and 10 mm beside it, in the card's own units per millimetre.
        const double shape = double(a.iPageWidthMM + 10) / (a.iPageHeightMM + 10);
        // The 10 mm are converted by the card's own proportion: a card 100 mm and 1000 units wide
        // needs 1100 units, so a window 11000 twips wide gives 10 twips per unit.
        if (!WiderThan(W / H, shape)) return static_cast<float>(W / (w * 10 / a.iPageWidthMM + w));
        return static_cast<float>(H / (h * 10 / a.iPageHeightMM + h));
    }
    return static_cast<float>(WiderThan(W / H, w / h) ? H / h : W / w);
}

QRectF CentredBox(QSizeF window, QSizeF units, float scale) {
    const double width = scale * units.width(), height = scale * units.height();
    return {(window.width() - width) / 2, (window.height() - height) / 2, width, height};
}

std::optional<int> FirstPage(int thisPage) {
    if (thisPage == 1) return std::nullopt;
    return 1;
}

std::optional<int> LastPage(int thisPage, int pages) {
    if (thisPage == pages) return std::nullopt;
    return pages;
}

std::optional<int> PreviousPage(const modGlobal::AlbumSpec& a, int thisPage, bool twoPages) {
    if (thisPage == 1) return std::nullopt;
    // Pages 2 and 3 of a set share the window, so going back from 3 skips 2 and lands on 1; the
    // other steps are single, such as 5 to 4 and 4 to 3.
    if (twoPages && IsGroupOfFour(a.sPageType)) return thisPage % 4 == 3 ? thisPage - 2 : thisPage - 1;
    if (twoPages) {
        // Two back from page 2 would be page 0.
        if (thisPage == 2) return std::nullopt;
        return thisPage - 2;
    }
    return thisPage - 1;
}

std::optional<int> NextPage(const modGlobal::AlbumSpec& a, int thisPage, bool twoPages) {
    if (thisPage == a.iPages) return std::nullopt;
    // From 2 the step passes over 3, already on screen, to 4; from 1, 3 and 4 it is a single page.
    if (twoPages && IsGroupOfFour(a.sPageType)) return thisPage % 4 == 2 ? thisPage + 2 : thisPage + 1;
    if (twoPages) {
        if (thisPage == a.iPages - 1) return std::nullopt;
        return thisPage + 2;
    }
    return thisPage + 1;
}

std::optional<int> TypedPage(const QString& text, int pages) {
    if (text.isEmpty()) return std::nullopt;
    // Counted up to just past the 16-bit range, so that any run of digits stays in range of int.
    int n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // The cap is the first value refused below: 99999 stops at 32768, and a further digit
        // makes at most 327689 before it is cut back again.
        n = std::min(n * 10 + (c.unicode() - u'0'), 32768);
    }
    if (n > 32767 || n < 1 || n > pages) return std::nullopt;
    return n;
}

TrueSizePlacement PlaceTrueSize(QSizeF window, QRectF fitBox, QSize mm, QSizeF units, double barWidth,
                                double barHeight) {
    TrueSizePlacement t;
    if (units.width() <= 0 || units.height() <= 0) return t;
    // Each axis has its own zoom, so the box measures the item's millimetres even where its units
    // have another proportion: 210 mm is about 11905.5 twips whatever the unit count.
    t.zoomX = static_cast<float>(mm.width() * double(kTwipsPerMM) / units.width());
    t.zoomY = static_cast<float>(mm.height() * double(kTwipsPerMM) / units.height());
    const double W = window.width(), H = window.height();
    const double wt = t.zoomX * units.width(), ht = t.zoomY * units.height();
    const bool across = static_cast<float>(wt) > W, down = static_cast<float>(ht) > H;

    if (!across && !down) {
        t.box = {wt, ht};
        t.boxPlace = {(W - wt) / 2, (H - ht) / 2, wt, ht};
        return t;
    }
    t.viewport = true;
    t.box = {double(RoundEven(wt)), double(RoundEven(ht))};
    t.boxPlace = {QPointF(0, 0), t.box};
    // With both bars shown the viewport gives up their thickness, so the bars end at the fit box's
    // right and bottom edges. With one, it spans the fit box along the overflowing axis and keeps
    // the item's extent, centred, along the other.
    if (across && down) t.viewportPlace = fitBox.adjusted(0, 0, -barWidth, -barHeight);
    else if (across) t.viewportPlace = {fitBox.left(), (H - ht) / 2, fitBox.width(), ht};
    else t.viewportPlace = {(W - wt) / 2, fitBox.top(), wt, fitBox.height()};

    const QRectF& vp = t.viewportPlace;
    if (across) {
        // The range is the part of the box that does not fit: 11906 twips in a viewport of 8000
        // give max 3906, smallChange 800 and largeChange 8000.
        t.across = {true, QRectF(vp.left(), vp.bottom(), vp.width(), barHeight), RoundEven(t.box.width() - vp.width()),
                    RoundEven(vp.width() / 10), RoundEven(vp.width())};
    }
    if (down) {
        t.down = {true, QRectF(vp.right(), vp.top(), barWidth, vp.height()), RoundEven(t.box.height() - vp.height()),
                  RoundEven(vp.height() / 10), RoundEven(vp.height())};
    }
    return t;
}

PairClass PairClassOf(const modGlobal::AlbumSpec& a) {
    for (const PairClassRule& rule : kPairClassRules)
        if (rule.holds(a)) return rule.pairClass;
    return PairClass::Others;
}

// True for the partner page, not for thisPage itself. In Others 4 and 5 pair up, the larger being
// odd; in the remaining classes 3 and 4 do. GroupOfFour gives false even for 2 and 3.
bool SamePair(PairClass pairClass, int thisPage, int n) {
    if (pairClass == PairClass::GroupOfFour || std::abs(thisPage - n) != 1) return false;
    const bool largerEven = std::max(thisPage, n) % 2 == 0;
    return pairClass == PairClass::Others ? !largerEven : largerEven;
}

TwoPages ArrangeTwoPages(const modGlobal::AlbumSpec& a, QSizeF window, int n) {
    TwoPages t;
    const PairClass pairClass = PairClassOf(a);
    const Arrangement arr = ArrangementOf(pairClass, a);
    const double W = window.width(), H = window.height();
    // The default result has both page numbers 0, so both boxes stay hidden. Testing H also keeps
    // W / H below from dividing by 0.
    if (arr.width <= 0 || arr.height <= 0 || H <= 0) return t;
    t.zoom = static_cast<float>(WiderThan(W / H, arr.ratio) ? H / arr.height : W / arr.width);

    const double w = t.zoom * double(a.lPageWidth), h = t.zoom * double(a.lPageHeight);
    if (arr.stacked) {
        t.first = {(W - w) / 2, (H - 2 * h - arr.centring) / 2, w, h};
        // The gap is added in twips after scaling, so the zoom does not change it.
        t.second = t.first.translated(0, h + arr.gap);
    } else {
        t.first = {(W - 2 * w - arr.centring) / 2, (H - h) / 2, w, h};
        t.second = t.first.translated(w + arr.gap, 0);
    }
    std::tie(t.firstPage, t.secondPage) = PairPages(pairClass, n, a.iPages);
    return t;
}

QPointF ClampPanel(QPointF stored, QSizeF panel, QSizeF window) {
    // The inner max keeps the upper bound from falling below 0 when the panel is larger than the
    // window, which std::clamp does not allow. NaN and infinite values become 0. A panel 3000 wide
    // on a window of 10000 moves from 9000 to 7000.
    const auto onWindow = [](double v, double room) { return std::isfinite(v) ? std::clamp(v, 0.0, std::max(0.0, room)) : 0.0; };
    return {onWindow(stored.x(), window.width() - panel.width()), onWindow(stored.y(), window.height() - panel.height())};
}

QSizeF PanelGrowth(std::initializer_list<TextRoom> rooms) {
    // Starting at 1 keeps the panel from shrinking; each axis takes the largest ratio among the
    // texts, so 300 needed in 200 given makes 1.5.
    QSizeF growth(1, 1);
    for (const TextRoom& r : rooms) {
        if (r.given.width() > 0) growth.setWidth(std::max(growth.width(), r.needed.width() / r.given.width()));
        if (r.given.height() > 0) growth.setHeight(std::max(growth.height(), r.needed.height() / r.given.height()));
    }
    return growth;
}

QPointF PanelBesidePage(QRectF panel, QRectF page, QSizeF window) {
    if (!panel.intersects(page)) return panel.topLeft();
    const double w = panel.width(), h = panel.height();
    const auto across = [&](double y) { return std::clamp(y, 0.0, std::max(0.0, window.height() - h)); };
    const auto down = [&](double x) { return std::clamp(x, 0.0, std::max(0.0, window.width() - w)); };
    const QPointF candidates[] = {{page.left() - w, across(panel.top())}, {page.right(), across(panel.top())},
                                  {down(panel.left()), page.top() - h}, {down(panel.left()), page.bottom()}};
    const QRectF onWindow(0, 0, window.width(), window.height());
    std::optional<QPointF> best;
    double bestDistance = 0;
    for (const QPointF& c : candidates) {
        const QRectF at(c, panel.size());
        // QRectF does not count touching edges as an intersection, so a panel flush against the
        // page passes.
        if (!onWindow.contains(at) || at.intersects(page)) continue;
        const double distance = std::abs(c.x() - panel.left()) + std::abs(c.y() - panel.top());
        // The strict comparison lets the earlier candidate win a tie, in the order left, right,
        // above, below.
        if (!best || distance < bestDistance) best = c, bestDistance = distance;
    }
    return best.value_or(panel.topLeft());
}

} // namespace previewlayout
