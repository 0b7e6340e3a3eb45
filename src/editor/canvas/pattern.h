#pragma once
// Pattern backgrounds: a tile from the data folder's "Patterns\" folder repeated over a canvas.

#include <QString>

namespace platform {
class DrawingSurface;
}

namespace modGlobal {

// Tiles the pattern sFile over the canvas from its top-left corner. With bFlag false a tile is the
// picture's own size times the zoom of the view shown (the cover view's while a cover tab is
// selected); with bFlag true it is scaled as the overview canvas is to the edited page's canvas.
// A missing pattern, or a name that would leave the Patterns folder, is reported
// ("modGlobal:DrawPattern") and nothing is drawn.
void DrawPattern(platform::DrawingSurface& canvas, const QString& sFile, bool bFlag);

// The pattern's file: "" when the name would leave the Patterns folder of the data folder.
QString PatternPath(const QString& sFile);

} // namespace modGlobal
