#pragma once
// Pattern backgrounds: a tile from the data folder's "Patterns\" folder repeated over a canvas.

#include <QString>

#include <cstdint>

namespace platform {
class DrawingSurface;
}

namespace modGlobal {

// Tiles the pattern sFile over the canvas from its top-left corner, column by column. A tile keeps
// its printed size: its size at screen resolution times the ratio of the shown page (or, on a cover
// tab, cover part) to its millimetres, times 0.8; with `overviewBox` (the overview's page box, the
// page side's canvas template) the shown page is that box, without it the view at its zoom (the
// cover view's on a cover tab). A missing pattern, or a name that would leave the Patterns folder, is
// reported ("modGlobal:DrawPattern") and nothing is drawn.
void DrawPattern(platform::DrawingSurface& canvas, const QString& sFile, const platform::DrawingSurface* overviewBox);
// The same for a part shown shownWidth x shownHeight twips that is widthMM x heightMM millimetres:
// a canvas of a window of its own, which keeps its own view.
void DrawPattern(platform::DrawingSurface& canvas, const QString& sFile, double shownWidth, double shownHeight, int widthMM,
                 int heightMM);

// The tiling step in twips of a tile tileTwips long on a part of mm millimetres shown shownTwips
// long; never less than one pixel. Raises 11 for 0 mm.
int32_t PatternStep(double tileTwips, double shownTwips, int mm, int twipsPerPixel);

// The pattern's file: "" when the name would leave the Patterns folder of the data folder.
QString PatternPath(const QString& sFile);

} // namespace modGlobal
