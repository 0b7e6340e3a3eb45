/*
 * Holds the text editor's calculations, apart from its window: font sizes as text, the layout and
 * scrolling of the editing box, the cleaning of typed text, and the conversion of a format to
 * document attributes and stored settings. The functions take all they need as arguments and
 * return results, with no state shared but constant tables. Sizes travel as text ending in "pt"
 * and use the system's decimal separator, which callers pass as decimalPoint. Alignments pass
 * through the Align enum, whose names for documents and settings come from one table.
 */
#include "dialogs/text_editor_rules.h"

#include "app/colour.h"
#include "platform/strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace texteditor {

namespace {

// Two characters long, and the size readers below cut exactly two from the end; a change here must
// be made there too.
const QString kPt = QStringLiteral("pt");
const QString kCrLf = QStringLiteral("\r\n");

// The size list in runs: from, to, step.
struct SizeRun {
    double from, to, step;
};
// The runs give 28, 21, 1 and 10 entries, 60 in all, in ascending order. The single 96 bridges the
// change of step between 90 and 102.
constexpr SizeRun kSizeRuns[] = {
    {8.25, 28.5, 0.75},
    {30, 90, 3},
    {96, 96, 1},
    {102, 210, 12},
};

// Fonts without bold and italic, then fonts without bold.
constexpr const char* kNoEmphasis[] = {"Monotype Corsiva", "Dymo"};
constexpr const char* kNoBold[] = {
    "Berlin Sans FB", "Blackadder ITC",     "BlackChancery", "BlacklightD",        "Boulder",
    "Bradley Hand ITC", "Croobie",          "Formal436 BT",  "Freehand591 BT",     "Lucida Handwriting",
    "Mistral",         "South Afirkas 2100", "Viner Hand ITC",
};

// The array's length is deduced, so names can be added to a table freely. Names must match
// exactly, including upper and lower case.
template <std::size_t N>
bool IsOneOf(const QString& s, const char* const (&names)[N]) {
    for (const char* name : names)
        if (s == QLatin1String(name)) return true;
    return false;
}

// The orders in which the readers of the alignment buttons test them.
using Order = std::array<Align, 4>;
// The order matters only when several buttons are down: with centre and right both down, this one
// yields right and the next one centre.
constexpr Order kLeftRightCenterJustify = {Align::Left, Align::Right, Align::Center, Align::Justify};
constexpr Order kLeftCenterRightJustify = {Align::Left, Align::Center, Align::Right, Align::Justify};

bool IsDown(const AlignButtons& b, Align a) {
    switch (a) {
    case Align::Left: return b.left;
    case Align::Center: return b.center;
    case Align::Right: return b.right;
    case Align::Justify: return b.justify;
    }
    return false;
}

// No button down gives no value, which the attribute builders turn into a missing entry instead of
// a default.
std::optional<Align> FirstDown(const AlignButtons& b, const Order& order) {
    for (Align a : order)
        if (IsDown(b, a)) return a;
    return std::nullopt;
}

// The names of the alignments in documents and in the stored default, by Align.
struct AlignName {
    Align align;
    const char* hAlign;
    const char* letter;
};
constexpr AlignName kAlignNames[] = {
    {Align::Left, "LEFT", "L"},
    {Align::Center, "CENTER", "C"},
    {Align::Right, "RIGHT", "R"},
    {Align::Justify, "JUSTIFY", "J"},
};

const AlignName& NameOf(Align a) {
    for (const AlignName& n : kAlignNames)
        if (n.align == a) return n;
    // Reached only by a value outside the enum; the reference returned has to point at something.
    return kAlignNames[0];
}

std::optional<QString> HAlignIn(const AlignButtons& b, const Order& order) {
    const std::optional<Align> a = FirstDown(b, order);
    if (!a) return std::nullopt;
    return QString::fromLatin1(NameOf(*a).hAlign);
}

// Replaces `find` until none is left. Each pass shortens the text, so the text's length bounds the
// passes.
void ReplaceUntilGone(QString& text, const QString& find, const QString& with) {
    // One pass is not enough, because a replacement can form a new match with what follows: four
    // line breaks, with three replaced by two, become three and need a second pass. The bound
    // holds only while `with` is shorter than `find`.
    for (qsizetype passes = text.size(); passes >= 0 && text.contains(find); --passes) text.replace(find, with);
}

void RemoveLeading(QString& text, const QString& head) {
    while (!head.isEmpty() && text.startsWith(head)) text.remove(0, head.size());
}

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// All values are text in the form SettingsOf writes: the size with its unit, flags as "0" or "1",
// the colour as a decimal number, the alignment as its letter.
constexpr std::pair<const char*, const char*> kSettingDefaults[] = {
    {"Font", "Times New Roman"}, {"FontSize", "12pt"},        {"FontBold", "0"},   {"FontItalic", "0"},
    {"FontUnderline", "0"},      {"FontColor", "16711680"},   {"FontAlign", "C"},
};

} // namespace

QString SizeText(double points, bool decimalPoint) {
    // The 'g' format drops trailing zeros, so 12.0 becomes "12", while 8.25 keeps its decimals as
    // "8.25" or "8,25".
    QString s = QString::number(points, 'g', 15);
    if (!decimalPoint) s.replace(u'.', u',');
    return s;
}

QStringList SizeList(bool decimalPoint) {
    QStringList list;
    for (const SizeRun& run : kSizeRuns) {
        // From the start each time, so that no step's error adds up.
        for (int i = 0; run.from + i * run.step <= run.to; ++i) list << SizeText(run.from + i * run.step, decimalPoint) + kPt;
    }
    return list;
}

QString ConvertFontSize(const QString& sSize, bool decimalPoint) {
    if (sSize.size() >= 2) {
        // Either separator is accepted here, whatever the system uses: "12,50pt" becomes "12.5pt"
        // on a system with a decimal point.
        QString head = sSize.left(sSize.size() - 2);
        head.replace(u',', u'.');
        // Digits with at most one separator, nothing else.
        static const QRegularExpression plain(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
        if (plain.match(head).hasMatch()) return SizeText(head.toDouble(), decimalPoint) + kPt;
    }
    // Text that is not a plain number keeps its wording and has only its separators exchanged.
    QString result = sSize;
    if (decimalPoint) result.replace(u',', u'.');
    else result.replace(u'.', u',');
    return result;
}

int SizeIndexFor(const QStringList& entries, double points, bool decimalPoint) {
    for (int k = 0; k < entries.size(); ++k)
        if (const std::optional<double> p = EntryPoints(entries[k], decimalPoint); p && *p > points) return k;
    return int(entries.size());
}

// With a decimal comma "8,25pt" reads as 8.25 and "8.25pt" as nothing. Stricter than
// ConvertFontSize, which takes both.
std::optional<double> EntryPoints(const QString& entry, bool decimalPoint) {
    if (entry.size() < 2) return std::nullopt;
    QString number = entry.left(entry.size() - 2);
    // Only the system's separator reads as one; the other is no part of a number.
    if (number.contains(decimalPoint ? u',' : u'.')) return std::nullopt;
    if (!decimalPoint) number.replace(u',', u'.');
    if (!platform::IsNumeric(number)) return std::nullopt;
    return platform::Val(number);
}

// The tables are tested from the stronger limit to the weaker; a font in neither may have both.
Emphasis EmphasisFor(const QString& fontName) {
    if (IsOneOf(fontName, kNoEmphasis)) return {false, false};
    if (IsOneOf(fontName, kNoBold)) return {false, true};
    return {true, true};
}

// Only pure white text gets a black box; any other colour, however light, is shown on white.
int32_t BoxBackground(int32_t colour) { return colour == kWhite ? kBlack : kWhite; }

// Undoes the zoom of a measured length; halves go to the even number, so 5 at zoom 2 gives 2. The
// zoom must not be zero.
int32_t AtZoomOne(double extentTwips, double zoom) { return platform::RoundEven(extentTwips / zoom); }

BoxSize PrintBoxSize(int32_t widthTwips, int32_t heightTwips, double widthMM, double heightMM, int32_t viewWidth,
                     int32_t viewHeight, int angle) {
    // Scales by the view's share of the paper: a box 500 wide in a view 1000 wide showing 200 mm
    // prints 100 mm wide, returned in twips. An empty view dimension leaves that side without a
    // value, and the other is still worked out.
    const auto printed = [](int32_t twips, double mm, int32_t view) -> std::optional<float> {
        if (view == 0) return std::nullopt;
        return float(double(twips) * mm * double(kTwipsPerMM) / double(view));
    };
    const std::optional<float> across = printed(widthTwips, widthMM, viewWidth);
    const std::optional<float> down = printed(heightTwips, heightMM, viewHeight);
    // A quarter turn exchanges width and height on paper; upright and 180 degrees do not. Only
    // these exact angles count.
    const bool quarterTurn = angle == 90 || angle == -90 || angle == 270 || angle == -270;
    if (quarterTurn) return {down, across};
    return {across, down};
}

namespace {

// Each of the bar's numbers rounded, halves to the even number.
ScrollBar BarOver(Rect place, float content, float window) {
    ScrollBar bar;
    bar.place = place;
    bar.value = 0;
    // The bar's range is the part of the content that does not fit: 6000 in a window of 5000 gives
    // 1000, with steps of 500 and 5000.
    bar.max = platform::RoundEven(double(content) - double(window));
    bar.smallChange = platform::RoundEven(double(window) / 10.0);
    bar.largeChange = platform::RoundEven(double(window));
    return bar;
}

constexpr float kDesignBoxWidth = 5655;
constexpr float kSideMargins = 330;     // the window's width beyond the box
constexpr float kButtonGap = 120;       // between the box and the buttons
constexpr float kBelowButtons = 540;    // the window's height beyond the buttons
constexpr float kAroundScrolled = 1050; // the window's height beyond a scrolled box
constexpr float kNarrowest = 5175;      // a scroll window with its bar no wider than this keeps the width

} // namespace

// Width is settled before height, because a horizontal bar adds its own height to the window and
// can by itself push it over the height limit. The scroll window is present in the result exactly
// when at least one bar is needed.
Arrangement ArrangeWindow(const ArrangeInput& in) {
    Arrangement a;
    a.buttonsTop = in.boxTop + in.boxHeight + kButtonGap;
    // A box up to the design width leaves the window's width alone; only a wider one stretches it.
    a.windowWidth = in.boxWidth > kDesignBoxWidth ? in.boxWidth + kSideMargins : in.windowWidth;
    a.windowHeight = a.buttonsTop + in.buttonHeight + kBelowButtons;

    // 800 pixels in twips. At 15 twips per pixel that is 12000: a box 12000 wide wants a window of
    // 12330, is cut to 12000, and gets a scroll window of 11670 with a bar running to 330.
    const float widest = 800.0f * float(in.twipsPerPixelX);
    if (a.windowWidth > widest) {
        a.windowWidth = widest;
        a.scrollWindow = Rect{in.boxLeft, in.boxTop, a.windowWidth - kSideMargins, in.boxHeight};
        const Rect& sw = *a.scrollWindow;
        a.hScroll = BarOver({sw.left, sw.top + sw.height, sw.width, in.hScrollHeight}, in.boxWidth, sw.width);
        // The bar sits directly below the scroll window, so the buttons move down by its height
        // and the window's height is worked out again.
        a.buttonsTop += in.hScrollHeight;
        a.windowHeight = a.buttonsTop + in.buttonHeight + kBelowButtons;
    }

    const float highest = 600.0f * float(in.twipsPerPixelY);
    if (a.windowHeight > highest) {
        a.windowHeight = highest;
        if (a.hScroll) {
            // Changed in place through the reference. The horizontal bar was put below the old
            // height, so it has to be built again for the shortened window.
            Rect& sw = *a.scrollWindow;
            sw.height = a.windowHeight - sw.top - kAroundScrolled - in.hScrollHeight;
            a.hScroll = BarOver({sw.left, sw.top + sw.height, sw.width, in.hScrollHeight}, in.boxWidth, sw.width);
            a.buttonsTop = sw.top + sw.height + kButtonGap + in.hScrollHeight;
        } else {
            a.scrollWindow = Rect{in.boxLeft, in.boxTop, in.boxWidth, a.windowHeight - in.boxTop - kAroundScrolled};
            const Rect& sw = *a.scrollWindow;
            a.buttonsTop = sw.top + sw.height + kButtonGap;
        }
        const Rect& sw = *a.scrollWindow;
        // Built last, once the scroll window's height is final in both branches; its range is what
        // the box exceeds that height by.
        a.vScroll = BarOver({sw.left + sw.width, sw.top, in.vScrollWidth, sw.height}, in.boxHeight, sw.height);
        // Set even when it makes the window narrower than before.
        if (sw.width + in.vScrollWidth > kNarrowest) a.windowWidth = sw.width + in.vScrollWidth + kSideMargins;
    }
    return a;
}

// Moves the view no further than needed. A range to be centred wins if it fits between the
// margins; otherwise the caret is brought inside them, and a visible caret changes nothing. With
// value 0, window 100, margin 10 and a caret from 150 to 160, the result is 70.
int32_t ScrollValueFor(const ScrollView& v) {
    double at = v.value;
    if (v.centred && v.centred->second - v.centred->first <= v.window - 2 * v.margin)
        at = (v.centred->first + v.centred->second - v.window) / 2;
    else if (v.caretFrom - v.margin < at)
        at = v.caretFrom - v.margin;
    else if (v.caretTo + v.margin > at + v.window)
        at = v.caretTo + v.margin - v.window;
    // A negative maximum counts as 0, since std::clamp requires its lower bound not to exceed the
    // upper one.
    return int32_t(std::lround(std::clamp(at, 0.0, double(std::max(0, v.max)))));
}

// Two pixels are taken off after the conversion: 600 twips at 15 per pixel are 40 pixels, of which
// 38 remain for text.
float AvailableHeight(float boxHeightTwips, int twipsPerPixelY) {
    return boxHeightTwips / float(twipsPerPixelY) - 2.0f;
}

// A text needing exactly the available height still fits.
bool Fits(float availableHeightPx, float neededHeightPx) { return !(availableHeightPx < neededHeightPx); }

// A shorter text is passed over only while the same text is selected; after a change of selection
// the lengths belong to different texts and say nothing.
bool PassesOverShorterText(int textLength, int lastTextLength, int16_t lastTextIndex, int16_t selectedText) {
    return textLength < lastTextLength && lastTextIndex == selectedText;
}

QString CleanText(const QString& text) {
    const QString blank = QStringLiteral(" ");
    // A control character the document cannot hold never reaches it; a vertical tab is a line break.
    QString t = platform::WithoutControlCharacters(text, kCrLf);
    // Tabs go before the blanks are treated, so that none is left between two blanks or beside a
    // line break to hide a match. "A  \r\n  B" with a tab at its end comes out as "A\r\nB".
    t.remove(u'\t');
    RemoveLeading(t, kCrLf);
    ReplaceUntilGone(t, kCrLf + kCrLf + kCrLf, kCrLf + kCrLf);
    RemoveLeading(t, blank);
    ReplaceUntilGone(t, kCrLf + blank, kCrLf);
    ReplaceUntilGone(t, blank + kCrLf, kCrLf);
    ReplaceUntilGone(t, blank + blank, blank);
    // One character is enough, as runs of blanks have already been reduced to one.
    if (t.endsWith(blank)) t.chop(1);
    return t;
}

std::optional<Align> AlignOf(const AlignButtons& down) { return FirstDown(down, kLeftRightCenterJustify); }

std::optional<QString> HAlignOf(const AlignButtons& down) { return HAlignIn(down, kLeftRightCenterJustify); }

// Uses the other test order than HAlignOf, so the two can differ when more than one button is
// down.
std::optional<QString> HAlignForAllOf(const AlignButtons& down) { return HAlignIn(down, kLeftCenterRightJustify); }

// The stored default takes the one-letter name, in the same test order as HAlignForAllOf.
std::optional<QString> FontAlignOf(const AlignButtons& down) {
    const std::optional<Align> a = FirstDown(down, kLeftCenterRightJustify);
    if (!a) return std::nullopt;
    return QString::fromLatin1(NameOf(*a).letter);
}

// The match is exact, so "c" or an empty setting gives no alignment and the caller has to choose
// one.
std::optional<Align> AlignOfFontAlign(const QString& letter) {
    for (const AlignName& n : kAlignNames)
        if (letter == QLatin1String(n.letter)) return n.align;
    return std::nullopt;
}

std::optional<Align> AlignOfHAlign(const QString& hAlign) {
    // Tested left, right, centre, justify; the names differ, so the order decides nothing.
    for (Align a : kLeftRightCenterJustify)
        if (hAlign == QLatin1String(NameOf(a).hAlign)) return a;
    return std::nullopt;
}

QString EmphOf(bool bold, bool italic) {
    if (bold && italic) return QStringLiteral("BOLDITALIC");
    if (bold) return QStringLiteral("BOLD");
    if (italic) return QStringLiteral("ITALIC");
    // No emphasis is an empty string, and the attribute builders still write it, which clears an
    // earlier EMPH.
    return QString();
}

Values AttributesOf(const Format& f) {
    Values v{{"FONT", f.font}, {"SIZE", f.size}, {"COLOR", modGlobal::VB2RGB(f.colour)}};
    // With no alignment button down HALIGN is left out, so the list says nothing about the
    // alignment.
    if (const auto h = HAlignOf(f.align)) v.emplace_back("HALIGN", *h);
    v.emplace_back("UNDERLINE", Flag(f.underline));
    v.emplace_back("EMPH", EmphOf(f.bold, f.italic));
    return v;
}

Values AttributesForAllOf(const Format& f) {
    // Differs from AttributesOf in the place of UNDERLINE, before HALIGN, and in the order in
    // which the buttons are tested.
    Values v{{"FONT", f.font}, {"SIZE", f.size}, {"COLOR", modGlobal::VB2RGB(f.colour)}, {"UNDERLINE", Flag(f.underline)}};
    if (const auto h = HAlignForAllOf(f.align)) v.emplace_back("HALIGN", *h);
    v.emplace_back("EMPH", EmphOf(f.bold, f.italic));
    return v;
}

// The colour is kept here as the plain number, not converted by VB2RGB as for the document.
Values SettingsOf(const Format& f) {
    Values v{
        {"Font", f.font},
        {"FontItalic", Flag(f.italic)},
        {"FontBold", Flag(f.bold)},
        {"FontUnderline", Flag(f.underline)},
        {"FontSize", f.size},
        {"FontColor", QString::number(f.colour)},
    };
    if (const auto letter = FontAlignOf(f.align)) v.emplace_back("FontAlign", *letter);
    return v;
}

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const std::pair<const char*, const char*>> SettingDefaults() { return kSettingDefaults; }

double ScaledFontSize(double boxWidthTwips, double editedSize, double frameWidth, double pageWidthMM,
                      int32_t pageWidth, double current) {
    // Without these sizes the printed width would be zero or undefined, and it is a divisor below;
    // the current size is kept instead.
    if (frameWidth == 0 || pageWidthMM == 0 || pageWidth == 0) return current;
    const double printedTwips = frameWidth * pageWidthMM * double(kTwipsPerMM) / double(pageWidth);
    // The size grows by the ratio of the box to the printed frame: a box of 6000 twips for a frame
    // printed 3000 wide turns an edited 12 into 24.
    return boxWidthTwips * editedSize / printedTwips;
}

} // namespace texteditor
