/*
 * Gives one album page the frames of a theme or library layout. SetStyleOnPage builds the new
 * content in a scratch document and swaps it into the album only when each building step
 * succeeded, so a failure there leaves the page alone. Theme layouts are mirrored on left-hand
 * pages, while library layouts are moved by the binding margin and may get a calendar month first.
 * The work reads the current album specification, the album and style documents and the calendar
 * settings, all shared state, and ends by emptying the page's picture slots unless the album is
 * new.
 */
#include "layouts/apply_layout.h"

#include "app/edition.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/pages.h"
#include "layouts/calendar_month.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace modGlobal {

using namespace platform;

// An empty arrOpenPages closes no page; a filled one closes each page it does not list. Page 1 of
// a 13-page calendar with a title page is closed as well.
bool TakesNoLayout(const AlbumSpec& a, int page) {
    const std::vector<int16_t>& open = a.arrOpenPages;
    if (!open.empty() && std::find(open.begin(), open.end(), page) == open.end()) return true;
    return a.bCalendarTitlePage && a.iPages == 13 && page == 1;
}

// With a binding margin of 500, a leftmost LEFT of 300 sets the flag for cover "SP" but not for
// the others, which need a negative LEFT.
bool BindingFlagOf(const AlbumSpec& a, int32_t leftmost) {
    if (!a.bFacingPages) return false;
    return leftmost < (a.sCover == u"SP" ? a.lBindingMargin : 0);
}

namespace {

// The binding rule for a library layout's LEFT values, first matching row.
enum class Cover { Spread, Other };
enum class Side { Odd, Even, RightHand, LeftHand }; // right-hand: odd or recto-only; left-hand: even and two-sided
enum class When { Always, Flag, NoFlag, Facing, FacingAndFlag };
struct ShiftRow {
    Cover cover;
    Side side;
    When when;
    int sign; // of the binding margin
};
// No two rows can match the same page, so their order does not decide anything at present; a new
// row that overlaps another would make it count. The rows with shift 0 give the same result as no
// match.
constexpr ShiftRow kShiftRows[] = {
    // cover         page              condition              shift
    {Cover::Spread, Side::Odd,       When::Always,          0},
    {Cover::Spread, Side::Even,      When::Flag,            0},
    {Cover::Spread, Side::Even,      When::NoFlag,         -1},
    {Cover::Other,  Side::RightHand, When::Facing,         +1},
    {Cover::Other,  Side::LeftHand,  When::FacingAndFlag,  +1},
};

bool OnSide(const AlbumSpec& a, int page, Side side) {
    const bool odd = page % 2 != 0;
    switch (side) {
    case Side::Odd: return odd;
    case Side::Even: return !odd;
    case Side::RightHand: return odd || a.bRectoOnly;
    case Side::LeftHand: return !odd && !a.bRectoOnly;
    }
    return false;
}

bool Holds(const AlbumSpec& a, When when, bool flag) {
    switch (when) {
    case When::Always: return true;
    case When::Flag: return flag;
    case When::NoFlag: return !flag;
    case When::Facing: return a.bFacingPages;
    case When::FacingAndFlag: return a.bFacingPages && flag;
    }
    return false;
}

} // namespace

// With a margin of 500, cover "SP" and page 4, the shift is 0 with the flag and -500 without it.
// With another cover and facing pages, page 3 moves by +500, while page 4 does so only with the
// flag, unless the album is recto-only. The "SP" rows do not look at bFacingPages.
int32_t BindingShift(const AlbumSpec& a, int page, bool bindingFlag) {
    const Cover cover = a.sCover == u"SP" ? Cover::Spread : Cover::Other;
    for (const ShiftRow& r : kShiftRows)
        if (r.cover == cover && OnSide(a, page, r.side) && Holds(a, r.when, bindingFlag)) return r.sign * a.lBindingMargin;
    return 0;
}

bool MirrorsThemeLayout(const AlbumSpec& a, int page) {
    return page % 2 == 0 && !a.bRectoOnly && !a.sPageType.contains(QLatin1String("CRD"));
}

// The gap on the right becomes the gap on the left: on a page 10000 wide, a frame at 1000 with
// width 3000 goes to 6000. The sum is done in 64 bits and clamped, since extreme values would
// overflow 32.
int32_t MirroredLeft(int32_t pageWidth, int32_t left, int32_t width) {
    return int32_t(std::clamp<int64_t>(int64_t(pageWidth) - left - width, INT32_MIN, INT32_MAX));
}

double MirroredPictureRotation(double r) { return -r; }

// Only exact quarter turns change sign; a text at 15 or 180 degrees keeps its angle. The result is
// not normalised, so 90 becomes -90.
double MirroredTextRotation(double r) {
    return r == 90 || r == -90 || r == 270 || r == -270 ? -r : r;
}

// Brings an angle into 0 up to but not including 360: -90 gives 270 and 725 gives 5. Infinity and
// NaN give 0. A tiny negative such as -1e-20 becomes 360 by rounding in the addition, hence the
// last test.
double NormalisedRotation(double r) {
    if (!std::isfinite(r)) return 0;
    double n = std::fmod(r, 360.0);
    if (n < 0) n += 360.0;
    if (n >= 360.0 || n == 0) n = 0; // no -0, and a rounding up to 360
    return n;
}

namespace {

const QString kLocation = QStringLiteral("modGlobal:SetStyleOnPage");

QString NumberText(double v) {
    // Whole numbers are written without a decimal point or exponent; below 1e15 the cast to long
    // long is exact. Other values get 12 significant digits, so 0.1 + 0.2 is written as 0.3.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 12);
}

// What every new frame of one application takes from the album and the settings.
struct FrameDefaults {
    QString borderColor, borderWidth; // of the ALBUM root
    QString fontSize, font;           // settings, read at each application
};

// A settings store that cannot be read gives the defaults (reported); the layout goes on.
FrameDefaults ReadDefaults(Guard& g) {
    FrameDefaults d;
    const pugi::xml_node root = domAlbum.documentElement();
    d.borderColor = Attr(root, "BORDERCOLOR");
    d.borderWidth = Attr(root, "BORDERWIDTH");
    const auto setting = [&](const char* key, const QString& fallback) {
        // Each setting has its own guarded read, so a failure of one does not cost the other.
        return g.Value(fallback, [&] {
            return GetSetting(sBrandName, QStringLiteral("Settings"), QString::fromLatin1(key), fallback);
        });
    };
    d.fontSize = setting("FontSize", QStringLiteral("12pt"));
    d.font = setting("Font", QStringLiteral("Times New Roman"));
    return d;
}

// How the frames of one layout are placed on this page.
struct Placement {
    bool theme = false;
    bool mirror = false;     // theme layouts on left-hand pages
    int32_t shift = 0;       // library layouts: the binding margin's move
    int32_t pageWidth = 0;
};

// Only the attributes are copied; text or child nodes of the frame stay behind. The copy hangs in
// the page at once, so a step failing later leaves it there half set, which is harmless only
// because pages are built in the scratch document.
pugi::xml_node CopyAttributes(pugi::xml_node page, const pugi::xml_node& frame) {
    pugi::xml_node copy = page.append_child(frame.name());
    for (const pugi::xml_attribute& a : frame.attributes()) copy.append_copy(a);
    return copy;
}

// LEFT mirrored or moved, in whole layout units of 32 bits (wall art reaches about 74 000).
void PlaceLeft(pugi::xml_node copy, const Placement& p) {
    // A frame is either mirrored or shifted, never both. The shift is added as a double, so the
    // sum cannot overflow 32 bits before it is written.
    if (p.theme && p.mirror)
        SetAttr(copy, "LEFT", NumberText(MirroredLeft(p.pageWidth, CLng(Attr(copy, "LEFT")), CLng(Attr(copy, "WIDTH")))));
    else if (!p.theme && p.shift != 0)
        SetAttr(copy, "LEFT", NumberText(double(CLng(Attr(copy, "LEFT"))) + p.shift));
}

void TurnPicture(pugi::xml_node copy, const Placement& p) {
    const QString text = Attr(copy, "ROTATION");
    if (!HasAttr(copy, "ROTATION") || text.isEmpty()) return;
    double r = CDbl(text);
    if (r == 0) return;
    const bool mirrored = p.theme && p.mirror;
    if (mirrored) r = MirroredPictureRotation(r);
    const double n = NormalisedRotation(r);
    // A mirrored angle must be written even when n equals r, because r was already negated: -30
    // becomes 30, which needs no normalising, yet the attribute still says -30. An unmirrored
    // angle already in range keeps its original spelling.
    if (mirrored || n != r) SetAttr(copy, "ROTATION", NumberText(n));
}

void AppendPicture(pugi::xml_node page, const pugi::xml_node& frame, const Placement& p, const FrameDefaults& d) {
    pugi::xml_node copy = CopyAttributes(page, frame);
    PlaceLeft(copy, p);
    for (const char* name : {"FILE", "SOURCE", "DPI", "JPG"}) SetAttr(copy, name, QString());
    // A themed frame keeps the look its layout gives it; in a library layout the given value
    // replaces whatever the frame carried.
    const auto look = [&](const char* name, const QString& unthemed) {
        SetAttr(copy, name, p.theme ? Attr(frame, name) : unthemed);
    };
    look("BORDERCOLOR", d.borderColor);
    look("BORDERWIDTH", d.borderWidth);
    look("ELLIPSE", QStringLiteral("0"));
    look("ROUNDRECT", QStringLiteral("0"));
    look("FILLCOLOR", QString());
    look("SHADOW", QStringLiteral("0"));
    look("TRANSPARENCY", QString());
    TurnPicture(copy, p);
}

void AppendText(pugi::xml_node page, const pugi::xml_node& frame, const Placement& p, const FrameDefaults& d) {
    pugi::xml_node copy = CopyAttributes(page, frame);
    PlaceLeft(copy, p);
    SetAttr(copy, "SIZE", d.fontSize);
    SetAttr(copy, "FONT", d.font);
    for (const char* name : {"COLOR", "EMPH", "UNDERLINE"}) SetAttr(copy, name, QString());
    SetAttr(copy, "HALIGN", QStringLiteral("CENTER"));
    const QString rotation = Attr(frame, "ROTATION");
    // An unmirrored rotation needs no branch, as it came over with the copied attributes.
    if (rotation.isEmpty()) SetAttr(copy, "ROTATION", QStringLiteral("0"));
    else if (p.theme && p.mirror) SetAttr(copy, "ROTATION", NumberText(MirroredTextRotation(CDbl(rotation))));
    SetAttr(copy, "BORDERWIDTH", p.theme ? Attr(frame, "BORDERWIDTH") : QStringLiteral("0.0"));
    SetAttr(copy, "BORDERCOLOR", p.theme ? Attr(frame, "BORDERCOLOR") : QString());
    SetAttr(copy, "BACKGROUNDCOLOR", p.theme ? Attr(frame, "BACKGROUNDCOLOR") : QString());
}

// The layout's picture and text frames in its order. Pictures beyond the product's slots per page
// are left out: their slots would be the next page's.
void AppendFrames(Guard& g, bool& ok, pugi::xml_node page, const pugi::xml_node& layout, const Placement& p,
                  const FrameDefaults& d) {
    const int maxPictures = FrameMaximaFor(currentAlbumSpec).pictures;
    int pictures = 0;
    for (pugi::xml_node frame : layout.children()) {
        if (frame.type() != pugi::node_element) continue;
        const std::string_view kind = frame.name();
        if (kind == "PICTURE") {
            // Surplus pictures are skipped one by one rather than ending the loop, so texts that
            // follow them are still placed.
            if (++pictures > maxPictures) continue;
            // Step stands before && ok so that it runs even after an earlier failure; the other
            // way round, the remaining frames would be skipped and their errors not reported.
            ok = g.Step([&] { AppendPicture(page, frame, p, d); }) && ok;
        } else if (kind == "TEXT") {
            ok = g.Step([&] { AppendText(page, frame, p, d); }) && ok;
        }
    }
}

int32_t LeftmostOf(const pugi::xml_node& layout) {
    // A layout without any LEFT keeps INT32_MAX, which is below no margin and so leaves the
    // binding flag off.
    int32_t leftmost = INT32_MAX;
    for (pugi::xml_node frame : layout.children())
        if (frame.type() == pugi::node_element && HasAttr(frame, "LEFT"))
            leftmost = std::min(leftmost, CLng(Attr(frame, "LEFT")));
    return leftmost;
}

CalendarNames LoadedCalendarNames() {
    CalendarNames n;
    for (int m = 1; m <= 12; ++m) n.months[m] = arrMonth[2][m];
    for (int d = 1; d <= 7; ++d) {
        n.days[d] = arrDay[d];
        n.shortDays[d] = arrDayShort[d];
    }
    return n;
}

// The month's cells from the calendar template, the first FIXED_STYLE of the library, in its order.
void AppendCalendarCells(Guard& g, bool& ok, pugi::xml_node page, int pageNr) {
    pugi::xml_node templ;
    ok = g.Step([&] { templ = Require(domStyles.documentElement().child("FIXED_STYLE")); }) && ok;
    // A missing template has already cleared ok, so the page will not change. A page that shows no
    // month returns below without touching ok, and the layout's own frames still go in.
    if (!templ) return;
    const std::optional<MonthYear> shown = MonthShownOnPage(iPages, pageNr, iStartMonth, iStartYear);
    if (!shown) return;
    // The desk calendar is the one without a title page.
    const CalendarGrid grid = bCalendarTitlePage ? CalendarGrid::Wall : CalendarGrid::Desk;
    const CalendarNames names = LoadedCalendarNames();
    int n = 0;
    for (pugi::xml_node cell : templ.children()) {
        if (cell.type() != pugi::node_element) continue;
        const std::string_view kind = cell.name();
        if (kind != "FIXED_PICTURE" && kind != "FIXED_TEXT" && kind != "MOVABLE_TEXT") continue;
        // Only FIXED_TEXT cells are numbered, from 1: text, picture, text gives 1, 0, 2. Counting
        // happens outside the step, so a failing cell does not move the numbers of those after it.
        const int k = kind == "FIXED_TEXT" ? ++n : 0;
        ok = g.Step([&] {
            pugi::xml_node copy = CopyAttributes(page, cell);
            if (kind == "FIXED_PICTURE") {
                for (const char* name : {"FILE", "SOURCE", "DPI", "JPG"}) SetAttr(copy, name, QString());
            } else if (kind == "MOVABLE_TEXT") {
                SetAttr(copy, "BORDERWIDTH", QStringLiteral("1.0"));
                SetAttr(copy, "BORDERCOLOR", QStringLiteral("000000"));
                SetAttr(copy, "FILLCOLOR", QStringLiteral("FFFFFF"));
                SetAttr(copy, "ROUNDRECT", QStringLiteral("0"));
            } else if (const std::optional<CellText> t = CalendarCellText(grid, k, *shown, names)) {
                if (!t->text.isEmpty()) SetNodeText(copy, t->text);
                if (t->otherMonth) SetAttr(copy, "COLOR", QStringLiteral("BFBFBF"));
            }
        }) && ok;
    }
}

pugi::xml_node PageElement(int16_t page) {
    if (page < 1) Raise(errObjectNotSet);
    // Pages count from 1 and children from 0, so page 1 is child 0.
    return Require(ChildAt(Require(domAlbum.documentElement()), page - 1));
}

// The page takes the built copy's children; its own attributes stay.
void SwapIn(pugi::xml_node page, const pugi::xml_node& built) {
    // The search starts afresh after each removal, since a removed node cannot be stepped on from.
    // Nodes that are not elements stay in the page.
    while (pugi::xml_node child = page.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; }))
        page.remove_child(child);
    // The children are copied because pugixml does not move nodes between documents.
    for (pugi::xml_node child : built.children()) page.append_copy(child);
}

} // namespace

// A style element of another name than the one expected (LAYOUT for themes, STYLE otherwise) adds
// no frames but is no failure: the page then loses its old frames and keeps only calendar cells,
// if it gets them.
void SetStyleOnPage(const pugi::xml_node& style, int16_t page, bool newAlbum) {
    Guard g(kLocation);
    const AlbumSpec& album = currentAlbumSpec;
    if (TakesNoLayout(album, page)) return;
    if (!g.Step([&] { Require(style); })) return;
    pugi::xml_node pageNode;
    if (!g.Step([&] { pageNode = PageElement(page); })) return;

    XmlDocument scratch;
    pugi::xml_node built;
    bool ok = g.Step([&] { built = Require(scratch.ResetWithRoot("PAGE")); });
    const FrameDefaults defaults = ReadDefaults(g);
    Placement placement;
    placement.theme = album.bTheme;
    placement.pageWidth = album.lPageWidth;
    const std::string_view kind = style.name();
    QString foreground;
    if (ok && album.bTheme) {
        foreground = Attr(style, "FOREGROUND");
        placement.mirror = MirrorsThemeLayout(album, page);
        if (kind == "LAYOUT") AppendFrames(g, ok, built, style, placement, defaults);
    } else if (ok) {
        bool flag = false;
        if (album.bFacingPages) ok = g.Step([&] { flag = BindingFlagOf(album, LeftmostOf(style)); }) && ok;
        placement.shift = BindingShift(album, page, flag);
        // All pages of a 12-page calendar show a month, and all but page 1 of a 13-page one. The
        // cells are appended before the layout's frames and so precede them in the page.
        if (album.bCalendarTemplates && (album.iPages == 12 || (album.iPages == 13 && page != 1)))
            AppendCalendarCells(g, ok, built, page);
        if (kind == "STYLE") AppendFrames(g, ok, built, style, placement, defaults);
    }
    // A step that failed was reported; the page keeps what it had.
    if (!ok) return;
    if (!g.Step([&] {
            SwapIn(pageNode, built);
            if (album.bTheme) SetAttr(pageNode, "FOREGROUND", foreground);
        }))
        return;

    // A new album is built whole once its pages are laid out; in an open one every picture slot of
    // the page is empty (the caller's edit announces the page).
    if (newAlbum) return;
    const SlotRange range = SlotRangeOf(page, iMaxPic);
    // Slot 0 is never touched, and a range reaching past the end of arrPic stops there.
    for (int32_t i = std::max(1, range.first); i <= range.last && i < arrPic.size(); ++i) arrPic[i] = QString();
}

} // namespace modGlobal
