#pragma once
// The colour picker's rules without a window: its palettes, the geometry of its cells, where the
// pop-up, its tip and the magnifier go, what a close returns and records, and the colour dialog's
// custom colours. Colours are platform colour values (red + 256 green + 65536 blue); a value from
// 0x80000000 to 0x80FFFFFF names a system colour.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace colorpicker {

constexpr int kOuterWidth = 168; // the pop-up with its 1-pixel border
constexpr int kOuterHeight = 194;
constexpr int kCellSize = 18;
constexpr int kGridWidth = 8 * kCellSize;
constexpr int kGridTop = 35;
constexpr int kShownEntries = 56; // rows 0 to 6
constexpr int kEyedropperCell = 61;
constexpr int kSampleCell = 62;
constexpr int kInitialCell = 63;
constexpr int kMaxPalette = 4000;
constexpr int kMagnifierSize = 98; // outer; 96 x 96 inside its border
constexpr int kDialogCustomSlots = 16;

// Reasons a pick ends without a colour (LastErr is the code + 0x80040000).
enum ErrorCode : int { errNone = 0, errUserAbort = 1962, errLostFocus = 1963, errFailedInit = 1964 };

// Rows 0 to 5, in reading order.
extern const std::array<int32_t, 48> kDefaultColours;
// Row 6 while there is no custom and no personal colour: black, blue, magenta, red, green, yellow,
// cyan, white.
extern const std::array<int32_t, 8> kPureRow;

int32_t ConvertSysColor(int32_t sysColor);
void ReturnRGBvalues(int32_t lColor, uint8_t& r, uint8_t& G, uint8_t& B);
int32_t ReturnGrayScale(int32_t Color);

// The working palette: the defaults, then the custom colours, then the personal ones (at most
// kMaxPalette entries in all), padded and converted.
std::vector<int32_t> BuildPalette(const std::vector<int32_t>& custom, const std::vector<int32_t>& personal);
// 48 entries get the pure row; any other count is filled with white to the end of its row of 8, but
// at least to entry 55.
void PadPalette(std::vector<int32_t>& palette);

// Grid geometry, in client pixels (the pop-up less its border).
int GridLeft(int clientWidth);
QRect CellRect(int cell, int gridLeft, int gridTop = kGridTop);
// The cell under a client point: 0 to 55, 61 (only when allowed), 62, 63; -1 for none.
int HitTestCell(QPoint p, int gridLeft, int gridTop, bool allowEyedropper);
bool InTitleStrip(QPoint p, int clientWidth, int gridTop = kGridTop);

// The pop-up's top-left corner moved inside the work area: right edge, left edge, top, bottom, in
// that order (so a work area smaller than the pop-up keeps its left and bottom edges).
QPoint ClampPopup(QPoint topLeft, const QRect& workArea);

// The eyedropper tip's rectangle in screen pixels: its right side under cell 61, its top at the
// pop-up's bottom edge, never left of the work area.
QRect TipRect(const QRect& popupFrame, int gridLeft, QSize textSize, int workLeft);

// Below 2 gives 2; 5 and 7 give 6; above 8 gives 8; 2, 3, 4, 6 and 8 stay.
int32_t MagFactorRule(int32_t mFactor);
// How many screen pixels the magnifier shows across: 96 div the factor.
int MagnifierSide(int32_t magFactor);
// The magnifier's top-left corner for a pointer position, inside a screen of that size.
QPoint MagnifierPlacement(QPoint pointer, QSize screen);
// The square of screen pixels it enlarges.
QRect MagnifierSource(QPoint pointer, int side);

// How a pop-up is closed: by a cell, with the sample, or cancelled.
enum class CloseMode { Cell, Sample, LostFocus, UserAbort };
int CloseErrorCode(CloseMode mode);
// The colour a close chooses: a cell's colour (62 the sample, 63 the initial colour, 0 to 55 the
// palette's entry), the sample, or for a cancel the initial colour; always converted.
int32_t ClosedColour(CloseMode mode, int cell, int32_t initialColor, int32_t sampleColor,
                     const std::vector<int32_t>& palette);

// A chosen colour joins the personal palette when it is in neither list; a cancel records nothing.
bool RecordPersonal(std::vector<int32_t>& personal, const std::vector<int32_t>& palette, int32_t result, bool cancelled);

// The colour dialog's 16 custom colours: the first personal colours, then greys of 15 x (slot + 1);
// slot 15 is the colour the dialog starts with.
std::array<int32_t, kDialogCustomSlots> DialogCustomColours(const std::vector<int32_t>& personal, int32_t dialogColour);
// The colour the dialog starts with when opened by a release on `cell` (HitTestCell without the
// eyedropper): the sample, a swatch's colour, else the initial colour converted.
int32_t DialogInitialColour(int cell, int32_t initialColor, int32_t sampleColor, const std::vector<int32_t>& palette);

int32_t LastErrOf(int errCode);
QString ErrorDescription(int errCode);

} // namespace colorpicker
