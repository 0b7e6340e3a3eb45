#pragma once
// The colour chooser of the whole program: a small pop-up at the pointer with 56 swatches, a sample
// of any pixel of the screen (the eyedropper, with its magnifier) and the platform's colour dialog
// behind a right click. One instance serves every caller (`oColorPicker()`); it keeps the palettes
// and settings between calls. `ShowPicker` runs its own loop and returns when the pop-up has closed.
//
// Colours are platform colour values (red + 256 green + 65536 blue); 0x80000000..0x80FFFFFF name a
// system colour, which is shown and returned as its current red, green and blue.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCursor;
class QWidget;

class clsColorPicker {
public:
    clsColorPicker();
    ~clsColorPicker();
    clsColorPicker(const clsColorPicker&) = delete;
    clsColorPicker& operator=(const clsColorPicker&) = delete;

    // The pop-up with its top-left corner at (PopupX, PopupY) in screen pixels, -1 taking the
    // pointer's coordinate, kept inside the work area. Returns the colour chosen; InitialColor
    // (converted) when the user cancelled. With CancelError set, a cancel or a failure raises the
    // error LastErr instead.
    int32_t ShowPicker(QWidget* CallingHwnd, int32_t PopupX = -1, int32_t PopupY = -1);

    int32_t InitialColor() const;
    void SetInitialColor(int32_t initColor);
    // A copy; {-1} while none was set.
    std::vector<int32_t> CustomPalette() const;
    void SetCustomPalette(const std::vector<int32_t>& paletteArray);
    // The colours chosen in this run (and any the caller gives); ShowPicker appends to it.
    std::vector<int32_t> PersonalPalette() const;
    void SetPersonalPalette(const std::vector<int32_t>& paletteArray);
    bool CancelError() const;
    void SetCancelError(bool bRaiseError);
    // 0, or the reason of the last call's cancel or failure plus 0x80040000.
    int32_t LastErr() const;
    QString LastErrDescription() const;
    // The eyedropper's pointer; the platform's hand while none is set.
    std::optional<QCursor> ScreenCursor() const;
    void SetScreenCursor(const QCursor& oCursor);
    void ClearScreenCursor();
    // How many pixels the magnifier shows per screen pixel: 2, 3, 4, 6 or 8.
    int32_t MagFactor() const;
    void SetMagFactor(int32_t mFactor);

    static int32_t ConvertSysColor(int32_t sysColor);
    static int32_t ReturnGrayScale(int32_t Color);
    static void ReturnRGBvalues(int32_t lColor, uint8_t& r, uint8_t& G, uint8_t& B);
    bool InIDE() const { return false; }

    struct State;

private:
    std::unique_ptr<State> d;
};

// The one picker, made on first use and kept until the program ends.
clsColorPicker& oColorPicker();

namespace modGlobal {

// What every colour command does: the picker at the pointer, offering the colour in use; the colour
// chosen, or none when the user cancelled (so a cancel is never taken for a colour).
std::optional<int32_t> PickColour(QWidget* caller, int32_t inUse);

} // namespace modGlobal
