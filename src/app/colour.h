#pragma once
// Colours as the documents store them (text "RRGGBB", red first) and as windows and drawing use
// them (a 32-bit value: red + 256 x green + 65536 x blue).

#include <QString>
#include <cstdint>

namespace modGlobal {

// "" gives 0 without a report; an invalid text is reported ("modGlobal:RGB2VB") and gives 0.
// Only the first four and the last two characters count: green is the third and fourth, blue the
// last two, so short texts read overlapping parts ("FF80" is red FF, green 80, blue 80).
int32_t RGB2VB(const QString& sColor);
// Six upper-case hexadecimal digits, red first.
QString VB2RGB(int32_t lColor);

// Components by truncating division, not by shifting: a negative value keeps its own odd result.
uint8_t ExtractR(int32_t lColor);
uint8_t ExtractG(int32_t lColor);
uint8_t ExtractB(int32_t lColor);

} // namespace modGlobal
