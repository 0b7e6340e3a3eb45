#pragma once
// What the text editor window works out without a window: its size list and the reading of stored
// sizes, which emphasis a font allows, the box's background for a colour, the box's print size and the
// window arranged around it, the fit rule, the clean-up of the text on OK, and the attribute and
// settings values that OK writes. Pure functions: every input is an argument, nothing throws.
//
// The editor's alignment buttons form one group, so at most one is down; still each reader of them
// tests them in its own order, and the functions below keep those orders apart.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace texteditor {

// Twips per millimetre (1440 / 25.4) in single precision, as the print sizes use it.
inline constexpr float kTwipsPerMM = 56.692913f;

// --- sizes ---

// A size as the system writes it, without trailing zeros: "9", "9.75", or "9,75" when the system's
// decimal separator is not a point.
QString SizeText(double points, bool decimalPoint);
// The 60 entries of the size list, ascending: "8.25pt", "9pt", ... "210pt".
QStringList SizeList(bool decimalPoint);
// A stored size ("8pt", "8,25pt") written as the size list writes its entries: the same points
// without trailing zeros, the system's separator, "pt" ("8pt", "8.25pt"). A size is never moved onto
// a neighbouring entry: the text keeps the size it has. A text that is no number before its last two
// characters is only given the system's separator.
QString ConvertFontSize(const QString& sSize, bool decimalPoint);
// Where an entry of `points` goes among the entries of a list in ascending order: before the first
// larger one (entries that are no size are passed over).
int SizeIndexFor(const QStringList& entries, double points, bool decimalPoint);
// The points of a size list entry: its text without the last two characters, read with the system's
// separator. None for a text shorter than two characters or one that is no number.
std::optional<double> EntryPoints(const QString& entry, bool decimalPoint);

// --- emphasis and colour ---

// Which emphasis boxes a font leaves usable. A box that is not enabled is also cleared; an enabled
// one keeps its value.
struct Emphasis {
    bool boldEnabled = true;
    bool italicEnabled = true;

    bool operator==(const Emphasis&) const = default;
};
// By the font's exact name; fonts not named allow both.
Emphasis EmphasisFor(const QString& fontName);

inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr int32_t kBlack = 0;
// The text box's background under text of `colour`: black behind pure white text, else white.
int32_t BoxBackground(int32_t colour);

// --- print size and the window around the box ---

// A frame's extent on a view at zoom 1, in twips: the control's extent divided by the zoom, halves to
// the even number.
int32_t AtZoomOne(double extentTwips, double zoom);

// The box's size in twips at print size; a dimension is unset when the view's extent it is measured
// against is 0.
struct BoxSize {
    std::optional<float> width;
    std::optional<float> height;
};
// `widthTwips` x `heightTwips` is the frame on the view at zoom 1; the page or cover part is
// `widthMM` x `heightMM` and shown `viewWidth` x `viewHeight` twips at zoom 1. A frame turned a
// quarter (90, -90, 270, -270 degrees) is measured with its footprint turned back, so width and height
// trade places; any other angle (180 among them) keeps them.
BoxSize PrintBoxSize(int32_t widthTwips, int32_t heightTwips, double widthMM, double heightMM, int32_t viewWidth,
                     int32_t viewHeight, int angle);

struct Rect {
    float left = 0, top = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
};

// A scroll bar's place and range. The values are 32-bit: a box more than 32767 twips longer than the
// scroll window still scrolls over its whole length.
struct ScrollBar {
    Rect place;
    int32_t value = 0;
    int32_t max = 0;
    int32_t smallChange = 0;
    int32_t largeChange = 0;

    bool operator==(const ScrollBar&) const = default;
};

struct ArrangeInput {
    float boxLeft = 120, boxTop = 1200; // where the box stands in the window
    float boxWidth = 5655, boxHeight = 285;
    float buttonHeight = 375;           // OK and Cancel
    float hScrollHeight = 255, vScrollWidth = 255;
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    float windowWidth = 5895;           // the window's width before it is arranged
};

// The window arranged around the box: it grows with the box up to 800 x 600 screen pixels; beyond,
// the box moves into a scroll window at (0, 0) with a bar for each direction it overflows.
struct Arrangement {
    float windowWidth = 0, windowHeight = 0;
    float buttonsTop = 0;                 // OK and Cancel
    std::optional<Rect> scrollWindow;     // shown, holding the box, when a bar is
    std::optional<ScrollBar> hScroll, vScroll;
};
Arrangement ArrangeWindow(const ArrangeInput& in);

// Where a scroll window over the box stands along one direction (its value: the first twip of the box
// it shows) so that the caret shows with a margin on either side: where it is while the caret shows,
// else moved the least. A span to centre (the whole text, caret included, on opening) that fits the
// window with its margins is centred in it instead. Within 0..max, rounded to a twip.
struct ScrollView {
    int32_t value = 0, max = 0;
    double window = 0;
    double caretFrom = 0, caretTo = 0; // the caret's extent along the direction, box twips
    double margin = 0;
    std::optional<std::pair<double, double>> centred;
};
int32_t ScrollValueFor(const ScrollView& v);

// --- the fit rule ---

// The height the box offers its text, in pixels: its height in twips over twips per pixel, less 2.
float AvailableHeight(float boxHeightTwips, int twipsPerPixelY);
// The text fits unless it needs more than the box offers: a text ending exactly on the last line that
// fits is accepted.
bool Fits(float availableHeightPx, float neededHeightPx);
// A change that leaves the text shorter than the last accepted one, on the frame the last check ran
// for, is neither checked nor recorded.
bool PassesOverShorterText(int textLength, int lastTextLength, int16_t lastTextIndex, int16_t selectedText);

// --- the text and format that OK writes ---

// The typed text tidied: control characters go (a vertical tab becomes a line break), tabs go,
// leading line breaks and blanks go, at most one empty line between paragraphs, no blank at either
// end of a line, single blanks between words. Line breaks are CR LF.
QString CleanText(const QString& text);

enum class Align { Left, Center, Right, Justify };

// Which alignment button is down.
struct AlignButtons {
    bool left = false, center = false, right = false, justify = false;
};

// The first button down in the order OK writes the edited text's alignment, the fit check re-applies it
// and the texts on the screen take it: left, right, centre, justify.
std::optional<Align> AlignOf(const AlignButtons& down);
// The edited element's HALIGN ("LEFT", "RIGHT", "CENTER", "JUSTIFY" tested in that order); none
// keeps the stored value.
std::optional<QString> HAlignOf(const AlignButtons& down);
// HALIGN for every text of the album's pages, the buttons tested left, centre, right, justify.
std::optional<QString> HAlignForAllOf(const AlignButtons& down);
// The stored default's letter ("L", "C", "R", "J" tested in that order); none writes no default.
std::optional<QString> FontAlignOf(const AlignButtons& down);
// The button a stored default's letter presses: exact, case-sensitive; any other value presses none.
std::optional<Align> AlignOfFontAlign(const QString& letter);
// The button a frame's HALIGN presses: exact, case-sensitive; any other value presses none.
std::optional<Align> AlignOfHAlign(const QString& hAlign);

// EMPH: "BOLDITALIC", "BOLD", "ITALIC", or empty (the attribute is still written).
QString EmphOf(bool bold, bool italic);

// The format as the editor's controls show it.
struct Format {
    QString font;
    QString size;        // the size list's entry, "pt" included
    bool bold = false, italic = false, underline = false;
    int32_t colour = 0;  // red in the low byte
    AlignButtons align;
};

using Values = std::vector<std::pair<QString, QString>>;
// The edited element's attributes in the order they are written; HALIGN only when a button is down.
Values AttributesOf(const Format& f);
// The attributes every text of the album's pages gets, in their order; HALIGN only when a button is
// down.
Values AttributesForAllOf(const Format& f);
// The defaults the settings store keeps, keys in the order they are written; the colour is the
// decimal colour value ("255" for red), "FontAlign" only when a button is down.
Values SettingsOf(const Format& f);
// The keys of the stored defaults an empty frame opens with, and what each is when not stored.
std::span<const std::pair<const char*, const char*>> SettingDefaults();

// The on-screen size of a page's text box when every text takes the edited size: the edited size
// scaled by the box's width on the screen over the frame's printed width (`frameWidth` layout units of
// a page `pageWidthMM` wide and `pageWidth` units wide). `current` stays when any of the three is 0.
double ScaledFontSize(double boxWidthTwips, double editedSize, double frameWidth, double pageWidthMM,
                      int32_t pageWidth, double current);

} // namespace texteditor
