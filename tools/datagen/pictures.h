#pragma once
// The pictures of the data folder, drawn pixel by pixel so that every run writes the same bytes:
// plain background colours, seamless pattern tiles and clip-art with a transparent ground.

#include <QString>
#include <cstdint>

namespace datagen {

// The plain backgrounds of one folder, "White.jpg" among them, at the page's aspect.
void WriteBackgrounds(const QString& folder, int32_t pageWidth, int32_t pageHeight);

// The pattern tiles, as PNG.
void WritePatterns(const QString& folder);

// Clip-art in category folders, as GIF with a transparent colour.
void WriteCliparts(const QString& folder);

} // namespace datagen
