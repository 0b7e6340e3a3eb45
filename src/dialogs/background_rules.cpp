/*
 * Works out the background dialog's decisions from arguments alone, keeping no state between
 * calls. One group places and sizes the window and reads the look a page already has; another
 * judges file names and picture sizes; the last turns the choice made into pages and picture names
 * to write. LayoutFor and ScopeShown share one test for wall calendars, and CardPairs builds on
 * PartnerOf.
 */
#include "dialogs/background_rules.h"

#include <algorithm>
#include <cmath>

namespace backgroundrules {

namespace {

bool WallCalendar(const QString& pageType) { return pageType == QLatin1String("KALP") || pageType == QLatin1String("KALA3P"); }

// Halves to the even number.
double RoundEven(double v) { return std::nearbyint(v); }

} // namespace

Layout LayoutFor(const QString& pageType, int pages, int currentPage, bool allPages) {
    Layout l;
    l.scopeTop = 5880;
    // Page 1 of a 13-page calendar keeps the wide window unless all pages are meant; ScopeShown
    // drops the scope box for that same page.
    l.narrow = WallCalendar(pageType) && (pages == 12 || (pages == 13 && currentPage > 1) || allPages);
    // The wide window keeps the sizes Layout is declared with; below, fields not set keep theirs
    // too, such as okLeft.
    if (!l.narrow) return l;
    l.width = 4425;
    l.pictureOptionWidth = 4095;
    l.okWidth = l.cancelWidth = 1935;
    l.cancelLeft = 2280;
    if (allPages) {
        l.height = 6075;
        l.scopeTop.reset();
        l.okTop = l.cancelTop = 5160;
    } else {
        l.height = 6555;
        l.scopeTop = 5160;
        l.okTop = l.cancelTop = 5640;
    }
    return l;
}

bool ScopeShown(bool allPages, bool pageView, const QString& pageType, int pages, int currentPage) {
    if (allPages || !pageView) return false;
    return !(WallCalendar(pageType) && pages == 13 && currentPage == 1);
}

QString ScopeCaptionKey(bool versoFolder, int currentPage) {
    if (!versoFolder) return QStringLiteral("chkAll.Caption");
    return currentPage % 2 != 0 ? QStringLiteral("chkAllRectos.Caption") : QStringLiteral("chkAllVersos.Caption");
}

Grid BackgroundGrid(int pageWidthMM, int pageHeightMM) {
    if (pageWidthMM == pageHeightMM) return {2, 2};
    if (pageWidthMM > pageHeightMM) return {2, 3};
    return {3, 2};
}

QString TransparencyCaption(const QString& text, int position) {
    return text + QStringLiteral(" (") + QString::number(position * 10) + QStringLiteral("%)");
}

Position WindowPosition(std::optional<double> storedLeft, std::optional<double> storedTop, double width, double height,
                        const QRectF& area) {
    constexpr double kDesignWidth = 8655, kDesignHeight = 6975;
    Position p{storedLeft.value_or(area.left() + (area.width() - kDesignWidth) / 2),
               storedTop.value_or(area.top() + (area.height() - kDesignHeight) / 2)};
    // A position stored on another screen layout still shows the whole window.
    p.left = std::max(area.left(), std::min(p.left, area.right() - width));
    // The outer max wins, so a window taller than the work area lines up with its top. With an
    // area from 0 to 9000 and a height of 6975, a stored top of 5000 becomes 2025.
    p.top = std::max(area.top(), std::min(p.top, area.bottom() - height));
    return p;
}

Preselection PreselectionOf(const Look& look) {
    Preselection p;
    if (!look.background.isEmpty()) {
        p.any = true;
        p.mode = Mode::Picture;
        p.background = look.background;
        // An empty value or "0" leaves the position unset and does not count as faulty.
        if (!look.transparency.isEmpty() && look.transparency != QLatin1String("0")) {
            bool ok = false;
            const double stored = look.transparency.trimmed().toDouble(&ok);
            // Halves go to the even step: "45" gives 4.5 and so position 4, "55" gives 5.5 and so
            // 6. Text that is no number becomes -1 and ends up faulty.
            const double position = ok ? RoundEven(RoundEven(stored) / 10.0) : -1;
            if (ok && position >= 0 && position <= 10) p.transparency = int(position);
            else p.transparencyFaulty = true;
        }
        return p;
    }
    if (!look.paperColour.isEmpty()) {
        p.any = true;
        p.mode = Mode::PaperColour;
        p.paperColour = look.paperColour;
        return p;
    }
    // A gradient short of one of its three parts is passed over and the pattern gets its turn.
    if (!look.gradient1.isEmpty() && !look.gradient2.isEmpty() && !look.gradient.isEmpty()) {
        p.any = true;
        p.mode = Mode::Gradient;
        p.gradient1 = look.gradient1;
        p.gradient2 = look.gradient2;
        // Another direction still selects the gradient but leaves horizontal unset.
        if (look.gradient == QLatin1String("H")) p.horizontal = true;
        else if (look.gradient == QLatin1String("V")) p.horizontal = false;
        return p;
    }
    if (!look.pattern.isEmpty()) {
        p.any = true;
        p.mode = Mode::Pattern;
        p.pattern = look.pattern;
    }
    return p;
}

bool IsOwnBackground(const QString& fileName) {
    // The length test comes first, so that fileName[0] exists; "0.jpg" is the shortest name
    // accepted.
    if (fileName.size() <= 4 || fileName[0] != u'0') return false;
    if (fileName.right(4).toLower() != QLatin1String(".jpg")) return false;
    const QString stem = fileName.left(fileName.size() - 4);
    return std::all_of(stem.begin(), stem.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<Move> OwnBackgroundMove(const QString& format, const QString& cover) {
    if (format == QLatin1String("A4") && (cover.contains(u'B') || cover == QLatin1String("H") || cover == QLatin1String("P")))
        return Move{QStringLiteral("Backgrounds\\A4"), QStringLiteral("Backgrounds\\A4B\\")};
    if (format == QLatin1String("A5") && (cover.contains(u'W') || cover == QLatin1String("H")))
        return Move{QStringLiteral("Backgrounds\\A5H"), QStringLiteral("Backgrounds\\A5W\\")};
    return std::nullopt;
}

bool LargeEnough(int widthPx, int heightPx, int pageWidthMM, int pageHeightMM, int dpi) {
    if (widthPx <= 0 || heightPx <= 0) return false;
    // Compares pixels x 2.54 with centimetres x dpi: 210 mm at 100 dpi needs 2100, which 827
    // pixels reach (2100.58) and 826 do not (2098.04).
    return widthPx * 2.54 >= pageWidthMM / 10.0 * dpi && heightPx * 2.54 >= pageHeightMM / 10.0 * dpi;
}

// 210 mm at 100 dpi come to 826.77, so the result is 826 + 1 = 827.
int32_t NeededPixels(int pageMM, int dpi) { return int32_t(std::floor(pageMM / 10.0 * dpi / 2.54)) + 1; }

QString TooSmallMessage(const std::function<QString(const char*)>& text, int pageWidthMM, int pageHeightMM, int dpi,
                        int widthPx, int heightPx, bool decimalPoint) {
    const auto cm = [&](int mm) {
        QString s = QString::number(mm / 10.0, 'f', 1);
        // QString::number writes a point whatever the system's locale, so 297 mm is "29.7" until
        // the comma replaces it.
        if (!decimalPoint) s.replace(u'.', u',');
        return s;
    };
    const QString wcm = cm(pageWidthMM), hcm = cm(pageHeightMM), d = QString::number(dpi);
    const QString wpx = QString::number(NeededPixels(pageWidthMM, dpi)), hpx = QString::number(NeededPixels(pageHeightMM, dpi));
    const QString sp = QStringLiteral(" ");
    const QString line1 = text("Res1a") + sp + d + sp + text("Res1b");
    const QString line2 = text("Res2aBG") + sp + wcm + sp + text("Res2b") + sp + hcm + sp + text("Res2c") + sp + text("Res3a") + sp + d +
                          sp + text("Res3b") + sp + wpx + u'x' + hpx + sp + text("Res3c") + QStringLiteral(" (") + wcm + u'x' + d +
                          QStringLiteral("/2,54 = ") + wpx + sp + text("Res3d") + sp + hcm + u'x' + d + QStringLiteral("/2,54 = ") + hpx +
                          QStringLiteral("; 1 inch = 2,54 cm), ") + text("Res3e") + sp + QString::number(widthPx) + u'x' +
                          QString::number(heightPx) + sp + text("Res3f");
    return line1 + QStringLiteral("\r\n") + line2 + QStringLiteral("\r\n") + text("Res4");
}

Write WriteFor(bool allPages, bool versoFolder, bool scopeChecked, bool coverShown, int currentPage, int currentCover) {
    // The all-pages mode overrides the scope box, which ScopeShown hides there, and passes page 0.
    if (allPages) return {versoFolder ? Scope::AllRectos : Scope::All, 0};
    if (scopeChecked) {
        if (!versoFolder) return {Scope::All, currentPage};
        // The page the dialog stands on picks the side: page 5 writes the rectos, page 6 the
        // versos.
        return {currentPage % 2 != 0 ? Scope::AllRectos : Scope::AllVersos, currentPage};
    }
    return {Scope::One, coverShown ? currentCover : currentPage};
}

QString PartnerOf(const QString& name) {
    QString partner = name;
    // The match is case-sensitive: "12.jpg" gives "12_.jpg", while "12.JPG" stays as it is and so
    // has no partner.
    partner.replace(QLatin1String(".jpg"), QLatin1String("_.jpg"));
    return partner == name ? QString() : partner;
}

std::vector<std::pair<int, QString>> CardPairs(const QString& name, const std::function<bool(const QString&)>& inLibrary,
                                               int currentPage) {
    if (name.endsWith(QLatin1String("_.jpg"))) {
        // A partner was chosen itself: "12_.jpg" goes on page 2 and "12.jpg" on page 1, without
        // asking the library.
        QString front = name;
        front.remove(u'_');
        return {{1, front}, {2, name}};
    }
    const QString partner = PartnerOf(name);
    if (!partner.isEmpty() && inLibrary(partner)) return {{1, name}, {2, partner}};
    return {{currentPage, name}};
}

OwnPictureDialog OwnPictureDialogFor(const QString& picturesName, const QString& browserFolder, const QString& picturesFolder) {
    // The formats the picture editor opens and writes back, and GIF, which the browser lists.
    static const QString patterns = QStringLiteral("*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.tif;*.tiff;*.bmp;*.gif");
    // The pattern list appears twice: in the visible description and, after the bar, as the filter
    // itself.
    return {picturesName + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns,
            browserFolder.isEmpty() ? picturesFolder : browserFolder};
}

} // namespace backgroundrules
