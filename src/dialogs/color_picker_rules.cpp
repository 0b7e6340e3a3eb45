/*
 * Computes the picker's colours, geometry and results from the arguments alone, apart from asking
 * the platform for system colours. BuildPalette produces the converted list whose indices are the
 * cell numbers that CellRect lays out and HitTestCell finds again. When the pop-up closes,
 * ClosedColour turns the mode and cell into a colour, and RecordPersonal compares that result with
 * the same palette. Both sides must be converted first, because the comparison is by plain number.
 */
#include "dialogs/color_picker_rules.h"

#include "platform/ui/control.h"

#include <algorithm>

namespace colorpicker {

namespace {
// Written red first, as people read colours; stored as platform values.
constexpr int32_t Rgb(uint32_t rrggbb) {
    // Swaps red and blue and leaves green in place: 0xFF8000 becomes 0x0080FF.
    return int32_t(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}
constexpr int32_t kWhite = 0xFFFFFF;
} // namespace

// Order matters: index = row * 8 + column, so each source line is one row of the grid.
const std::array<int32_t, 48> kDefaultColours = {
    Rgb(0xFFFFFF), Rgb(0xFFC0C0), Rgb(0xFFE0C0), Rgb(0xFFFFC0), Rgb(0xC0FFC0), Rgb(0xC0FFFF), Rgb(0xC0C0FF), Rgb(0xFFC0FF),
    Rgb(0xE0E0E0), Rgb(0xFF8080), Rgb(0xFFC080), Rgb(0xFFFF80), Rgb(0x80FF80), Rgb(0x80FFFF), Rgb(0x8080FF), Rgb(0xFF80FF),
    Rgb(0xC0C0C0), Rgb(0xFF0000), Rgb(0xFF8000), Rgb(0xFFFF00), Rgb(0x00FF00), Rgb(0x00FFFF), Rgb(0x0000FF), Rgb(0xFF00FF),
    Rgb(0x808080), Rgb(0xC00000), Rgb(0xC04000), Rgb(0xC0C000), Rgb(0x00C000), Rgb(0x00C0C0), Rgb(0x0000C0), Rgb(0xC000C0),
    Rgb(0x404040), Rgb(0x800000), Rgb(0x804000), Rgb(0x808000), Rgb(0x008000), Rgb(0x008080), Rgb(0x000080), Rgb(0x800080),
    Rgb(0x000000), Rgb(0x400000), Rgb(0x804040), Rgb(0x404000), Rgb(0x004000), Rgb(0x004040), Rgb(0x000040), Rgb(0x400040),
};

const std::array<int32_t, 8> kPureRow = {
    Rgb(0x000000), Rgb(0x0000FF), Rgb(0xFF00FF), Rgb(0xFF0000), Rgb(0x00FF00), Rgb(0xFFFF00), Rgb(0x00FFFF), Rgb(0xFFFFFF),
};

int32_t ConvertSysColor(int32_t sysColor) {
    const uint32_t v = uint32_t(sysColor);
    // This range goes first because its low byte is an index, not a red value: 0x8000000F asks the
    // platform for entry 15.
    if (v >= 0x80000000u && v <= 0x80FFFFFFu) return platform::SystemColor(int(v & 0xFF));
    if ((v & 0xFF000000u) == 0) return sysColor;
    // Any other high byte is dropped, so -1 comes out as white, 0xFFFFFF.
    return int32_t(v & 0xFFFFFFu);
}

void ReturnRGBvalues(int32_t lColor, uint8_t& r, uint8_t& G, uint8_t& B) {
    const int32_t c = ConvertSysColor(lColor);
    r = uint8_t(c & 0xFF);
    G = uint8_t((c >> 8) & 0xFF);
    B = uint8_t((c >> 16) & 0xFF);
}

// Plain average, rounded down: red 255, green 128, blue 0 give 383 / 3 = 127, stored as 0x7F7F7F.
int32_t ReturnGrayScale(int32_t Color) {
    uint8_t r = 0, g = 0, b = 0;
    ReturnRGBvalues(Color, r, g, b);
    const int32_t grey = (int(r) + g + b) / 3;
    return grey | (grey << 8) | (grey << 16);
}

void PadPalette(std::vector<int32_t>& palette) {
    // Exactly the default count means no extra colour was added, so the row of pure colours fills
    // the space instead of white.
    if (palette.size() == kDefaultColours.size()) {
        palette.insert(palette.end(), kPureRow.begin(), kPureRow.end());
        return;
    }
    const int highest = int(palette.size()) - 1;
    // Rounds up to a whole row of eight, but never below the shown entries: 57 colours have
    // highest index 56, so last is 63 and the size 64. The resize therefore never cuts a colour
    // off.
    const int last = std::max(highest / 8 * 8 + 7, kShownEntries - 1);
    palette.resize(size_t(last + 1), kWhite);
}

std::vector<int32_t> BuildPalette(const std::vector<int32_t>& custom, const std::vector<int32_t>& personal) {
    std::vector<int32_t> palette(kDefaultColours.begin(), kDefaultColours.end());
    for (const auto* list : {&custom, &personal})
        for (int32_t c : *list) {
            // Leaves only the inner loop; the personal list then stops at its first entry for the
            // same reason. Custom colours thus take the room first.
            if (palette.size() >= size_t(kMaxPalette)) break;
            palette.push_back(c);
        }
    PadPalette(palette);
    // Runs after merging so that system colours from either list are resolved too.
    for (int32_t& c : palette) c = ConvertSysColor(c);
    return palette;
}

int GridLeft(int clientWidth) { return (clientWidth - kGridWidth) / 2; }

QRect CellRect(int cell, int gridLeft, int gridTop) {
    return QRect(gridLeft + (cell % 8) * kCellSize, gridTop + (cell / 8) * kCellSize, kCellSize, kCellSize);
}

int HitTestCell(QPoint p, int gridLeft, int gridTop, bool allowEyedropper) {
    // The explicit -1 is needed because integer division truncates towards zero: a point just left
    // of the grid would otherwise land in column 0. The row has the same guard.
    const int column = p.x() < gridLeft ? -1 : (p.x() - gridLeft) / kCellSize;
    const int row = p.y() < gridTop ? -1 : (p.y() - gridTop) / kCellSize;
    if (column >= 0 && column <= 7 && row >= 0 && row <= 6) return row * 8 + column;
    // Below the seven swatch rows only the last three columns respond.
    if (row == 7) {
        if (column == 5) return allowEyedropper ? kEyedropperCell : -1;
        if (column == 6) return kSampleCell;
        if (column == 7) return kInitialCell;
    }
    return -1;
}

bool InTitleStrip(QPoint p, int clientWidth, int gridTop) {
    return p.x() > 0 && p.x() < clientWidth && p.y() > 2 && p.y() < gridTop;
}

QPoint ClampPopup(QPoint topLeft, const QRect& workArea) {
    int x = topLeft.x(), y = topLeft.y();
    const int right = workArea.x() + workArea.width(), bottom = workArea.y() + workArea.height();
    // Right edge first, left edge second, so the left edge wins if the work area is too narrow.
    // Vertically the order is reversed and the bottom edge wins.
    if (x + kOuterWidth > right) x = right - kOuterWidth;
    if (x < workArea.x()) x = workArea.x();
    if (y < workArea.y()) y = workArea.y();
    if (y + kOuterHeight > bottom) y = bottom - kOuterHeight;
    return {x, y};
}

QRect TipRect(const QRect& popupFrame, int gridLeft, QSize textSize, int workLeft) {
    const QRect cell = CellRect(kEyedropperCell, gridLeft);
    const int insetRight = cell.x() + cell.width() - 2;
    // The + 1 puts the tip's last pixel column on insetRight; a tip too wide for that moves right
    // to start at workLeft.
    const int x = std::max(popupFrame.x() + insetRight - textSize.width() + 1, workLeft);
    return QRect(x, popupFrame.y() + popupFrame.height(), textSize.width(), textSize.height() + 4);
}

int32_t MagFactorRule(int32_t m) {
    if (m < 2) return 2;
    // 96 divides evenly by 2, 3, 4, 6 and 8 but not by 5 or 7, so MagnifierSide stays exact.
    if (m == 5 || m == 7) return 6;
    if (m > 8) return 8;
    return m;
}

int MagnifierSide(int32_t magFactor) { return 96 / MagFactorRule(magFactor); }

QPoint MagnifierPlacement(QPoint pointer, QSize screen) {
    // Centres on the pointer until an edge interferes: pointer x 20 gives 0, not -29.
    int x = std::max(pointer.x() - 49, 0), y = std::max(pointer.y() - 49, 0);
    if (y + 97 > screen.height()) y = screen.height() - kMagnifierSize;
    if (x + 97 > screen.width()) x = screen.width() - kMagnifierSize;
    return {x, y};
}

QRect MagnifierSource(QPoint pointer, int side) {
    // Not clipped to the screen: with side 24, a pointer at x 5 gives a left edge of -7.
    return QRect(pointer.x() - side / 2, pointer.y() - side / 2, side, side);
}

int CloseErrorCode(CloseMode mode) {
    switch (mode) {
    case CloseMode::LostFocus: return errLostFocus;
    case CloseMode::UserAbort: return errUserAbort;
    default: return errNone;
    }
}

int32_t ClosedColour(CloseMode mode, int cell, int32_t initialColor, int32_t sampleColor,
                     const std::vector<int32_t>& palette) {
    // Starting from the initial colour makes it the result for a cancel and for a cell without a
    // colour.
    int32_t chosen = initialColor;
    if (mode == CloseMode::Sample) chosen = sampleColor;
    else if (mode == CloseMode::Cell) {
        if (cell == kSampleCell) chosen = sampleColor;
        else if (cell >= 0 && cell < kShownEntries && size_t(cell) < palette.size()) chosen = palette[size_t(cell)];
    }
    return ConvertSysColor(chosen);
}

bool RecordPersonal(std::vector<int32_t>& personal, const std::vector<int32_t>& palette, int32_t result, bool cancelled) {
    if (cancelled) return false;
    if (std::find(personal.begin(), personal.end(), result) != personal.end()) return false;
    // A colour already on offer is not stored again; true means the list grew.
    if (std::find(palette.begin(), palette.end(), result) != palette.end()) return false;
    personal.push_back(result);
    return true;
}

std::array<int32_t, kDialogCustomSlots> DialogCustomColours(const std::vector<int32_t>& personal, int32_t dialogColour) {
    std::array<int32_t, kDialogCustomSlots> customSlots{};
    const size_t n = std::min(personal.size(), customSlots.size());
    for (size_t k = 0; k < customSlots.size(); ++k) {
        // Unused slots get a grey ramp: 0x0F0F0F, 0x1E1E1E and so on.
        const int32_t grey = 15 * int32_t(k + 1);
        customSlots[k] = k < n ? personal[k] : grey | (grey << 8) | (grey << 16);
    }
    // Written last, so the dialog's colour replaces whatever the loop put in the final slot.
    customSlots[kDialogCustomSlots - 1] = dialogColour;
    return customSlots;
}

int32_t DialogInitialColour(int cell, int32_t initialColor, int32_t sampleColor, const std::vector<int32_t>& palette) {
    if (cell == kSampleCell) return sampleColor;
    if (cell >= 0 && cell < kShownEntries && size_t(cell) < palette.size()) return palette[size_t(cell)];
    return ConvertSysColor(initialColor);
}

// Added as unsigned because 0x80040000 does not fit a signed 32-bit value; error results are
// therefore negative, and 0 stays 0.
int32_t LastErrOf(int errCode) { return errCode == 0 ? 0 : int32_t(uint32_t(errCode) + 0x80040000u); }

QString ErrorDescription(int errCode) {
    struct Entry {
        int code;
        const char* text;
    };
    static const Entry kTexts[] = {
        {errNone, ""},
        {errUserAbort, "User Aborted Function"},
        {errLostFocus, "Function Lost Focus"},
        {errFailedInit, "Failed to Initialize"},
    };
    for (const Entry& e : kTexts)
        if (e.code == errCode) return QString::fromLatin1(e.text);
    // An unlisted code keeps its number in the text: 7 gives "Unknown {7}".
    return QStringLiteral("Unknown {%1}").arg(errCode);
}

} // namespace colorpicker
