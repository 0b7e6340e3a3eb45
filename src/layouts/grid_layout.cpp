#include "layouts/grid_layout.h"

#include "platform/strings.h"

#include <cmath>

namespace gridlayout {

namespace {

std::optional<double> Number(const QString& text) {
    if (!platform::IsNumeric(text)) return std::nullopt;
    const double v = platform::CDbl(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A count of rows or columns: 1 or more and whole. A fraction would size the frames by one count
// and lay them out by another.
std::optional<int> Count(const QString& text) {
    const std::optional<double> v = Number(text);
    if (!v || *v < 1 || *v != std::floor(*v) || *v > 1e6) return std::nullopt;
    return int(*v);
}

} // namespace

std::optional<Grid> ReadFields(const Fields& fields) {
    const std::optional<int> rows = Count(fields.rows), columns = Count(fields.columns);
    const std::optional<double> side = Number(fields.fromSide), between = Number(fields.betweenFrames);
    if (!rows || !columns || !side || !between || *side < 0 || *between < 0) return std::nullopt;
    return Grid{*rows, *columns, *side, *between};
}

std::optional<int> RaisedDistance(double fromSideMM, bool coverView, bool spreadCover, int bleedMM) {
    struct Row {
        bool cover, spread;
        int below, raised;
    };
    const Row rows[] = {
        {false, false, bleedMM, 2 * bleedMM},
        {false, true, 10, 10},
        {true, false, 2 * bleedMM, 4 * bleedMM},
        {true, true, 20, 20},
    };
    for (const Row& r : rows)
        if (r.cover == coverView && r.spread == spreadCover)
            return fromSideMM > 0 && fromSideMM < r.below ? std::optional<int>(r.raised) : std::nullopt;
    return std::nullopt;
}

std::optional<std::vector<Frame>> Frames(const Grid& grid, const Canvas& canvas, int maxFrames) {
    const double W = canvas.widthTwips, H = canvas.heightTwips;
    // Millimetres to twips of the canvas, across and down; no canvas gives 0 and the grid no room.
    const double perMMX = canvas.widthMM > 0 ? W / canvas.widthMM : 0;
    const double perMMY = canvas.heightMM > 0 ? H / canvas.heightMM : 0;
    const double sideX = grid.fromSideMM * perMMX, sideY = grid.fromSideMM * perMMY;
    const double gapX = grid.betweenMM * perMMX, gapY = grid.betweenMM * perMMY;
    const double margin = canvas.marginMM * perMMX;
    const double usedX = (grid.columns - 1) * gapX + 2 * sideX + margin;
    const double usedY = (grid.rows - 1) * gapY + 2 * sideY;
    // The margin is part of the room taken: without it a wide margin left frames of no width.
    if (usedY >= H || usedX >= W || double(grid.rows) * grid.columns > maxFrames) return std::nullopt;
    const double width = (W - usedX) / grid.columns, height = (H - usedY) / grid.rows;
    const double left = sideX + (canvas.marginLeft ? margin : 0);
    std::vector<Frame> frames;
    frames.reserve(size_t(grid.rows) * size_t(grid.columns));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            frames.push_back({left + c * (width + gapX), sideY + r * (height + gapY), width, height});
    return frames;
}

bool MarginOffered(bool coverView, const QString& cover, bool holes) { return holes && !(coverView && cover == u"BP"); }

bool MarginAtLeft(int pageOrPart) { return pageOrPart % 2 != 0; }

} // namespace gridlayout
