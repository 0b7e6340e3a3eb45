#pragma once
// The text editor's entry points as the main window calls them. The editor itself is still to come:
// until then an entry only keeps what it was handed, and editing a text does nothing.

#include <cstdint>

namespace platform {
class Control;
}

class frmTextProcessor {
public:
    static frmTextProcessor& Instance() {
        static frmTextProcessor one;
        return one;
    }
    // What the last entry was handed: the text control (none for an empty text), the text's angle
    // for a picture entry, and the frame's size at zoom 1 in twips.
    struct HandOver {
        bool richText = false;
        const platform::Control* oTxt = nullptr;
        int16_t iAngle = 0;
        int32_t lWidthTwips = 0, lHeightTwips = 0;
    };
    HandOver last;

    // A level text in its text box.
    void ProcessText_RTB(const platform::Control& oTxt, int32_t lWidthTwips, int32_t lHeightTwips) {
        last = {true, &oTxt, 0, lWidthTwips, lHeightTwips};
    }
    // A turned text in its picture, or an empty text (oTxt none).
    void ProcessText_PB(const platform::Control* oTxt, int16_t iAngle, int32_t lWidthTwips, int32_t lHeightTwips) {
        last = {false, oTxt, iAngle, lWidthTwips, lHeightTwips};
    }
};
