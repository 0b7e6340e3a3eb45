#include "catalogue/new_album.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "catalogue/caption.h"
#include "catalogue/empty_frames.h"
#include "app/main_window_link.h"
#include "catalogue/new_cover.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "document/save_album.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QGuiApplication>
#include <QScreen>

#include <initializer_list>
#include <optional>

namespace modGlobal {

using namespace platform;
using newalbum::MmToUnits;

namespace {

const char* const kLocation = "modGlobal:CreateAlbum";

bool IsWallCalendar() { return sPageType == u"KALP" || sPageType == u"KALA3P"; }
bool IsMonthCalendar() { return sPageType == u"KALBUR" || IsWallCalendar(); }
bool IsOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

QString ScreenResolution() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) Raise(errObjectNotSet);
    const qreal ratio = screen->devicePixelRatio();
    return CStr(CLng(screen->size().width() * ratio)) + u'x' + CStr(CLng(screen->size().height() * ratio));
}

// A folder whose path has no stored form (a backslash in a name) is not kept.
QString SelectedPictureFolder() {
    const ThumbnailPane* window = WindowThumbnails();
    const QString folder = window ? window->SelectedPictureFolder() : QString();
    return platform::HasStoredForm(folder) ? folder : QString();
}

// Attributes of the root ALBUM, in the order they are written, and when each one is.
struct RootAttribute {
    const char* name;
    QString (*value)();
    bool (*when)();
};
bool Always() { return true; }
bool NoTheme() { return !bTheme; }

const RootAttribute kRootAttributes[] = {
    {"BACKGROUND", [] { return IsWallCalendar() ? QStringLiteral("White.jpg") : QString(); }, NoTheme},
    {"PAPERCOLOR", [] { return IsWallCalendar() ? QString() : QStringLiteral("FFFFFF"); }, NoTheme},
    {"BORDERCOLOR", [] { return QString(); }, NoTheme},
    {"BORDERWIDTH", [] { return QString(); }, NoTheme},
    {"PAGETYPE", [] { return sPageType; }, Always},
    {"ORDER", [] { return QString(); }, Always},
    {"VERSION", [] { return QStringLiteral("3.7v"); }, Always},
    {"PICCOUNT", [] { return QString(); }, Always}, // the first save counts the pictures
    {"LASTMAP", SelectedPictureFolder, Always},
    {"LANG", [] { return sLanguage; }, Always},
    {"PARTNER", [] { return sPartner; }, Always},
    {"RES", ScreenResolution, Always},
    {"WIN", [] { return CStr(iWinVersion); }, Always},
    {"THEME", [] { return sTheme; }, [] { return bTheme; }},
    {"ORIENTATION", [] { return sOrientation; }, [] { return !sOrientation.isEmpty(); }},
    {"MONTH", [] { return CStr(iStartMonth); }, IsMonthCalendar},
    {"YEAR", [] { return CStr(iStartYear); }, IsMonthCalendar},
    {"COVER", [] { return sCover; },
     [] {
         return sPageType == u"SAMPLE" || bChangePages || sPageType.contains(u"A7") || sPageType.contains(u"AG") ||
                sFormat == u"B6" || sFormat == u"B6_2";
     }},
};

// The English month name of the verso page 2k ("January" for page 2).
QString MonthBackground(int page) {
    const int month = page / 2;
    if (month < 1 || month > 12) Raise(errSubscript);
    return arrMonth[1][month] + QStringLiteral(".jpg");
}

// The look of a page: BACKGROUND and PAPERCOLOR, or nothing written at all (themed pages take their
// look from the theme's layouts). The first rule that applies decides.
struct PageLook {
    bool written;
    QString (*background)(int page);
    const char* paperColor;
};
QString NoBackground(int) { return QString(); }
QString WhiteBackground(int) { return QStringLiteral("White.jpg"); }
QString AgendaBackground(int page) {
    return QStringLiteral("Agenda 2021_Page_") + QString::number(page).rightJustified(3, u'0') + QStringLiteral(".gif");
}

struct PageLookRule {
    bool (*applies)(int page);
    PageLook look;
};
const PageLook kOpenPage = {true, NoBackground, "FFFFFF"};

const PageLookRule kPageLookRules[] = {
    {[](int p) { return bTheme && sPageType == u"KAL" && p % 2 == 0; }, {true, MonthBackground, ""}},
    {[](int) { return bTheme; }, {false, nullptr, nullptr}},
    {[](int p) { return !sVersoFolder.isEmpty() && p % 2 == 1; }, kOpenPage},
    {[](int) { return sVersoFolder == u"Versos\\KAL\\"; }, {true, MonthBackground, ""}},
    {[](int) { return !sVersoFolder.isEmpty(); }, kOpenPage},
    {[](int p) { return sPageType.contains(u"AGA") && AgendaEditablePage(static_cast<int16_t>(p)); }, kOpenPage},
    {[](int) { return sPageType.contains(u"AGA"); }, {true, AgendaBackground, ""}},
    {[](int p) { return IsWallCalendar() && p == 1; }, kOpenPage},
    {[](int) { return IsWallCalendar(); }, {true, WhiteBackground, ""}},
    {[](int) { return true; }, kOpenPage},
};

// Which layout of the library a page takes (counted from 0 among the library's entries), or none;
// n is the number of layouts in the rotation. The first rule whose product matches decides.
using Pick = std::optional<int> (*)(int page, int n);
struct LayoutRule {
    bool (*applies)();
    Pick pick;
};
std::optional<int> EveryPage(int i, int n) { return (i - 1) % n; }
std::optional<int> OddPagesByTwo(int i, int n) {
    if (i % 2 == 0) return std::nullopt;
    return ((i - 1) / 2) % n;
}

const LayoutRule kThemedLayoutRules[] = {
    {[] { return sPageType == u"KAL"; }, OddPagesByTwo},
    {[] { return IsOneOf(sPageType, {"CRD1", "CRD2", "CRD3", "CRD12", "CRD13"}); },
     [](int i, int n) -> std::optional<int> {
         if (i % 2 == 0) return std::nullopt;
         return (i - 1) % n;
     }},
    {[] { return IsOneOf(sPageType, {"CRD4", "CRD5", "CRD6"}); },
     [](int i, int n) -> std::optional<int> {
         if (i % 4 == 1) return (i - 1) % n;
         if (i % 4 == 3) return (i - 2) % n;
         return std::nullopt;
     }},
    {[] { return IsOneOf(sPageType, {"CRD7", "CRD8", "CRD9", "CRD11"}); }, EveryPage},
    {[] { return bRectoOnly; }, EveryPage},
    // Pages 1 and 2 share the first layout; the layouts then follow each other in a cycle.
    {[] { return true; }, [](int i, int n) -> std::optional<int> { return i == 1 ? 0 : (i - 2) % n; }},
};

const LayoutRule kLayoutRules[] = {
    {[] { return !sVersoFolder.isEmpty(); }, OddPagesByTwo},
    // Page 1 of the wall calendars holds the full-page picture.
    {IsWallCalendar, [](int i, int n) -> std::optional<int> {
         if (i == 1) return std::nullopt;
         return (i - 2) % n;
     }},
    {[] { return true; }, EveryPage},
};

template <std::size_t N>
std::optional<int> LayoutOf(const LayoutRule (&rules)[N], int page, int n) {
    for (const LayoutRule& r : rules)
        if (r.applies()) return r.pick(page, n);
    return std::nullopt;
}

void AppendPage(Guard& g, pugi::xml_node root, int i) {
    pugi::xml_node page;
    if (!g.Step([&] {
            page = Require(root).append_child("PAGE");
            SetAttr(page, "NR", CStr(i));
        }))
        return;

    for (const PageLookRule& rule : kPageLookRules) {
        if (!g.Cond([&] { return rule.applies(i); })) continue;
        if (rule.look.written) {
            g.Step([&] { SetAttr(page, "BACKGROUND", rule.look.background(i)); });
            g.Step([&] { SetAttr(page, "PAPERCOLOR", QString::fromLatin1(rule.look.paperColor)); });
        }
        break;
    }

    // Page 1 of a wall calendar without theme: one empty picture frame over the whole page.
    if (!bTheme && IsWallCalendar() && i == 1) {
        pugi::xml_node pic;
        if (g.Step([&] { pic = page.append_child("PICTURE"); })) {
            g.Step([&] { SetAttr(pic, "LEFT", QStringLiteral("0")); });
            g.Step([&] { SetAttr(pic, "TOP", QStringLiteral("0")); });
            g.Step([&] { SetAttr(pic, "WIDTH", CStr(lPageWidth)); });
            g.Step([&] { SetAttr(pic, "HEIGHT", CStr(lPageHeight)); });
            newalbum::AppendEmptyPictureAttributes(pic, kLocation);
        }
    }

    const int n = iStyleCount;
    if (n <= 0) return;
    const std::optional<int> k = bTheme ? LayoutOf(kThemedLayoutRules, i, n) : LayoutOf(kLayoutRules, i, n);
    if (!k) return;
    g.Step([&] {
        pugi::xml_node layout = FirstElement(Require(domStyles.documentElement()));
        for (int j = 0; j < *k && layout; ++j) layout = NextElement(layout);
        SetStyleOnPage(Require(layout), static_cast<int16_t>(i), true);
    });
}

// The "SP" cover: the album's last child, with one picture frame on the front cover, the right-hand
// half of the spread, from (20 - bleed) mm right of the spine to 20 mm before the outer edge, with
// 20 mm above and below.
void AppendSpreadCover(Guard& g, pugi::xml_node root) {
    pugi::xml_node cover;
    if (!g.Step([&] {
            cover = Require(root).append_child("COVER");
            SetAttr(cover, "NR", CStr(iSpineClass));
        }))
        return;
    g.Step([&] { SetAttr(cover, "BACKGROUND", QString()); });
    g.Step([&] { SetAttr(cover, "PAPERCOLOR", QStringLiteral("FFFFFF")); });
    g.Step([&] { SetAttr(cover, "BORDERCOLOR", QString()); });
    g.Step([&] { SetAttr(cover, "BORDERWIDTH", QString()); });

    pugi::xml_node pic;
    if (!g.Step([&] { pic = cover.append_child("PICTURE"); })) return;
    const int32_t W = lOuterCoverWidth, H = lOuterCoverHeight;
    const int16_t Wmm = iOuterCoverWidthMM, Hmm = iOuterCoverHeightMM;
    const double B = iBleed;
    // Written in this order (LEFT, WIDTH, TOP, HEIGHT), as the editor has always written this frame.
    g.Step([&] { SetAttr(pic, "LEFT", CStr(CLng(W / 2.0 + MmToUnits(GetSpineWidth() / 2.0 + 20 - B, W, Wmm)))); });
    g.Step([&] { SetAttr(pic, "WIDTH", CStr(CLng(W / 2.0 - MmToUnits(GetSpineWidth() / 2.0 + 40 - B, W, Wmm)))); });
    g.Step([&] { SetAttr(pic, "TOP", CStr(CLng(MmToUnits(20, H, Hmm)))); });
    g.Step([&] { SetAttr(pic, "HEIGHT", CStr(CLng(H - 2.0 * CLng(Attr(pic, "TOP"))))); });
    newalbum::AppendEmptyPictureAttributes(pic, kLocation);
}

} // namespace

void CreateAlbum(QString name) {
    if (name.isEmpty()) return;
    Guard g(QString::fromLatin1(kLocation));

    g.Step([] { SetAlbumSpecs(); });
    g.Step([] { GetStyles(); });

    pugi::xml_node root;
    g.Step([&] { root = domAlbum.ResetWithRoot("ALBUM"); });
    sOrderNr.clear();
    for (const RootAttribute& a : kRootAttributes)
        if (g.Cond([&] { return a.when(); })) g.Step([&] { SetAttr(root, a.name, a.value()); });

    for (int i = 1; i <= iPages; ++i) AppendPage(g, root, i);

    if (sCover == u"SP") AppendSpreadCover(g, root);
    if (bCoverDoc) g.Step([] { CreateCML(); });

    sAlbumName = name;
    const QString path = sAlbumsRoot + name + u'\\' + name + QStringLiteral(".aml");
    g.Step([&] { SaveAlbum(path); });
    g.Step([&] { UpdateCaption(path); });

    // Open it in the editor, on page 1 with an empty undo stack.
    ShowAlbumOnFirstPage(g);
    FollowUpDialogs* window = WindowDialogs();

    if (IsOneOf(sPageType, {"SAMPLE", "15B6", "15B6_2"}))
        g.Step([] { SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("VB"), QStringLiteral("1")); });

    // The first dialogs: none for themes and wall art, the quick-start guide for the mini book, else a
    // standard layout and then a background for all pages.
    if (bTheme || IsWallArt()) return;
    if (sPageType == u"11A7") {
        if (window) Ignore([&] { window->ShowQuickstart(); });
        return;
    }
    if (window) Ignore([&] { window->ShowStyleStandard(); });
    bAllBackgrounds = true;
    if (window) Ignore([&] { window->ShowBackground(); });
}

} // namespace modGlobal
