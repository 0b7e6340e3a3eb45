#pragma once
// Colours as the documents store them (text "RRGGBB", red first) and as windows and drawing use
// them (a 32-bit value: red + 256 x green + 65536 x blue).

#include <QString>
#include <QStringList>
#include <cstdint>

namespace modGlobal {

// "" gives 0 without a report; an invalid text is reported ("modGlobal:RGB2VB") and gives 0, unless
// it was told already (below).
// Only the first four and the last two characters count: green is the third and fourth, blue the
// last two, so short texts read overlapping parts ("FF80" is red FF, green 80, blue 80).
int32_t RGB2VB(const QString& sColor);
// Whether RGB2VB reads the text without a report ("" included).
bool IsColourText(const QString& sColor);
// An album's invalid colours are told once when it opens, naming its file; its pages are built many
// times and each build reads them again. These texts then give 0 without a report, until forgotten.
void MarkColoursReported(const QStringList& texts);
void ForgetReportedColours();
// Six upper-case hexadecimal digits, red first.
QString VB2RGB(int32_t lColor);

// Components by truncating division, not by shifting: a negative value keeps its own odd result.
uint8_t ExtractR(int32_t lColor);
uint8_t ExtractG(int32_t lColor);
uint8_t ExtractB(int32_t lColor);

} // namespace modGlobal
