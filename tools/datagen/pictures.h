#pragma once
// The pictures of the data folder, drawn pixel by pixel so that every run writes the same bytes:
// plain background colours, seamless pattern tiles and clip-art with a transparent ground. The
// pictures with text draw it with a font file the build names, at fixed pixel sizes.

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace datagen {

// The plain backgrounds of one folder, "White.jpg" among them, at the page's aspect.
void WriteBackgrounds(const QString& folder, int32_t pageWidth, int32_t pageHeight);

// The pattern tiles, as PNG.
void WritePatterns(const QString& folder);

// Clip-art in category folders, as GIF with a transparent colour.
void WriteCliparts(const QString& folder);

// The printed versos of a calendar: "January.jpg" to "December.jpg", at the page's aspect.
void WriteMonthVersos(const QString& folder, int32_t pageWidth, int32_t pageHeight);

// The file an agenda page names as its printed page picture: "Agenda 2021_Page_007.gif".
QString AgendaPageFile(int16_t page);

// The printed diary pages of an agenda, one GIF per page number, at the page's aspect.
void WriteAgendaPages(const QString& folder, int32_t pageWidth, int32_t pageHeight,
                      const std::vector<int16_t>& pages);

// One line of text centred on `centre`, on the baseline y, in the build's page font (the same pixels on
// every machine with that font file). Needs a QGuiApplication.
void DrawCentredText(QPainter& painter, bool bold, int pixelSize, const QString& text, double centre, double y,
                     QColor colour);

} // namespace datagen
