/*
 * Decides what a text frame's pop-up and editor are given, and edits TEXT elements directly for a
 * quarter turn or a duplicate. The functions share no state; the two that edit work on the node
 * they are handed, so an undo copy has to be taken by the caller beforehand.
 */
#include "editor/interaction/text_frame_rules.h"

#include "platform/strings.h"
#include "platform/xml.h"

namespace textframerules {

std::array<std::pair<const char*, bool>, 3> TextMenu(bool hasText, bool cutBufferEmpty) {
    return {{{"mnuDeleteText", hasText}, {"mnuPopupTextSep4", cutBufferEmpty}, {"mnuCutText", cutBufferEmpty}}};
}

int16_t AngleOf(const pugi::xml_node& text) {
    const QString rotation = platform::Attr(text, "ROTATION");
    return rotation.isEmpty() ? int16_t(0) : platform::CInt(rotation);
}

Measured MeasuredFor(bool textEmpty, int16_t angle) {
    // Emptiness is tested first, so an empty text is measured by its frame even when it has an
    // angle.
    if (textEmpty) return Measured::Frame;
    return angle == 0 ? Measured::Text : Measured::Turned;
}

// 750 twips at zoom 0.5 give 1500; zoom must not be 0.
int32_t AtZoomOne(double twips, float zoom) { return platform::RoundEven(twips / double(zoom)); }

void TurnQuarter(pugi::xml_node text, int step) {
    const QString rotation = platform::Attr(text, "ROTATION");
    // The remainder keeps the dividend's sign, so the angles run 0, -90, -180, -270, 0.
    const int n = rotation.isEmpty() ? step : (int(platform::CInt(rotation)) + step) % 360;
    // All numbers are read before the first attribute is written, so a value that raises leaves
    // the element unchanged.
    const int32_t left = platform::CLng(platform::Attr(text, "LEFT")), top = platform::CLng(platform::Attr(text, "TOP"));
    const int32_t w = platform::CLng(platform::Attr(text, "WIDTH")), h = platform::CLng(platform::Attr(text, "HEIGHT"));
    // The box of the new angle from the box of the angle before.
    int32_t newLeft = left, newTop = top;
    // The same angle can be reached from either side, and the shift depends on which. Turning 400
    // by 100 at (1000, 2000) by -90 gives (900, 2100), and +90 from there leads back exactly.
    const bool down = step < 0;
    switch (n) {
    case 0: newLeft = left + w; newTop = down ? top + h : top - w; break;
    case 90: case -270: newLeft = down ? left + w : left - h; newTop = top - w; break;
    case 180: case -180: newLeft = left - h; newTop = down ? top - w : top + h; break;
    case 270: case -90: newLeft = down ? left - h : left + w; newTop = top + h; break;
    default: break;
    }
    platform::SetAttr(text, "LEFT", QString::number(newLeft));
    platform::SetAttr(text, "TOP", QString::number(newTop));
    // Held aside because the next line overwrites it.
    const QString width = platform::Attr(text, "WIDTH");
    platform::SetAttr(text, "WIDTH", platform::Attr(text, "HEIGHT"));
    platform::SetAttr(text, "HEIGHT", width);
    platform::SetAttr(text, "ROTATION", QString::number(n));
}

pugi::xml_node AppendDuplicate(pugi::xml_node container, const pugi::xml_node& source) {
    pugi::xml_node copy = container.append_copy(source);
    // Only the copy is shifted: a LEFT of 120.5 becomes 170.5, fractions kept.
    for (const char* name : {"LEFT", "TOP"})
        platform::SetAttr(copy, name, QString::number(platform::Val(platform::Attr(copy, name)) + 50, 'g', 15));
    return copy;
}

} // namespace textframerules
