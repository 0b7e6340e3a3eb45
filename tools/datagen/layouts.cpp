/*
 * Turns product specs into page layouts made of picture and text frames, all in whole page units.
 * LayoutTypes merges the products that share a style type into one page with the strictest
 * margins, SafeArea cuts those margins off, and LayoutsFor fills the area it is given with
 * arrangements chosen by the area's shape. Place and Split do the geometry: an arrangement is a
 * list of rows or columns, and Split divides a length so that the cells and gaps add up exactly.
 */
#include "layouts.h"

#include <algorithm>
#include <stdexcept>

namespace datagen {

namespace {

// Computes value * num / den, rounded to nearest, in 64 bits so that the product does not
// overflow. Meant for values from zero up, as adding den / 2 rounds the wrong way below zero.
int32_t Scaled(int64_t value, int64_t num, int64_t den) { return static_cast<int32_t>((value * num + den / 2) / den); }

// A run of `count` cells with integer weights across `length` units, `gap` between cells.
std::vector<std::pair<int32_t, int32_t>> Split(int32_t start, int32_t length, int32_t gap,
                                               const std::vector<int>& weights) {
    // The weights must add up to more than zero, and the length must exceed the gaps.
    int total = 0;
    for (int w : weights) total += w;
    const int32_t usable = length - gap * static_cast<int32_t>(weights.size() - 1);
    std::vector<std::pair<int32_t, int32_t>> cells;
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Rounds the running edges, not the widths, so that errors cannot pile up. A length of 100
        // with a gap of 4 and three even weights leaves 92 usable: the edges 0, 31, 61, 92 give
        // widths of 31, 30 and 31, which with two gaps make 100 again. Three widths rounded singly
        // would make 101.
        const int32_t a = start + Scaled(usable, sum, total) + gap * static_cast<int32_t>(i);
        sum += weights[i];
        const int32_t b = start + Scaled(usable, sum, total) + gap * static_cast<int32_t>(i);
        cells.emplace_back(a, b - a);
    }
    return cells;
}

std::vector<int> Even(int n) { return std::vector<int>(static_cast<size_t>(n), 1); }

// An arrangement: rows of pictures (each row splits its width evenly), or columns of pictures
// (each column splits its height evenly), with weights for the rows or columns.
struct Arrangement {
    Arrangement(bool c, std::vector<int> n, std::vector<int> w = {})
        : columns(c), counts(std::move(n)), weights(std::move(w)) {}
    bool columns;
    // Pictures in each row or column, in order: {1, 2} with weights {3, 2} is one picture over
    // two, the upper row taking three fifths of the height.
    std::vector<int> counts;
    std::vector<int> weights; // empty: even
};

std::vector<Box> Place(const Arrangement& a, const Box& area, int32_t gap) {
    // Weights, when given, need one entry per count, because the loops below index counts by the
    // cells made from the weights.
    const std::vector<int> weights = a.weights.empty() ? Even(static_cast<int>(a.counts.size())) : a.weights;
    std::vector<Box> boxes;
    if (!a.columns) {
        const auto rows = Split(area.top, area.height, gap, weights);
        for (size_t r = 0; r < rows.size(); ++r)
            for (const auto& [x, w] : Split(area.left, area.width, gap, Even(a.counts[r])))
                boxes.push_back({x, rows[r].first, w, rows[r].second});
    } else {
        const auto cols = Split(area.left, area.width, gap, weights);
        for (size_t c = 0; c < cols.size(); ++c)
            for (const auto& [y, h] : Split(area.top, area.height, gap, Even(a.counts[c])))
                boxes.push_back({cols[c].first, y, cols[c].second, h});
    }
    return boxes;
}

enum class Shape { Portrait, Square, Landscape, Panoramic };

Shape ShapeOf(const Box& area) {
    // Measured on the usable area, not the page, so wide margins can move a type to another shape.
    // The limits 1.2 and 2.0 themselves belong to the lower shape.
    const double aspect = double(area.width) / double(area.height);
    if (aspect < 0.85) return Shape::Portrait;
    if (aspect <= 1.2) return Shape::Square;
    if (aspect <= 2.0) return Shape::Landscape;
    return Shape::Panoramic;
}

// One to six pictures, with a second arrangement for some counts.
std::vector<Arrangement> ArrangementsFor(Shape shape) {
    switch (shape) {
    case Shape::Portrait:
        return {{false, {1}},
                {false, {1, 1}},
                {false, {1, 1}, {2, 1}},
                {false, {1, 2}, {3, 2}},
                {false, {2, 2}},
                {false, {1, 3}, {2, 1}},
                {false, {1, 2, 2}, {4, 3, 3}},
                {false, {2, 2, 2}}};
    case Shape::Square:
        return {{false, {1}},
                {true, {1, 1}},
                {false, {1, 1}},
                {true, {1, 2}, {3, 2}},
                {false, {2, 2}},
                {true, {1, 3}, {2, 1}},
                {true, {2, 1, 2}, {1, 2, 1}},
                {false, {3, 3}}};
    case Shape::Landscape:
        return {{false, {1}},
                {true, {1, 1}},
                {true, {1, 1}, {2, 1}},
                {true, {1, 2}, {3, 2}},
                {false, {2, 2}},
                {true, {1, 3}, {2, 1}},
                {false, {2, 3}},
                {false, {3, 3}}};
    case Shape::Panoramic:
        // Keeps to columns up to five pictures, since rows would be thin strips here. In {1, 2, 1}
        // with weights {1, 2, 1} the middle column is twice as wide and holds two pictures, one
        // above the other.
        return {{false, {1}},
                {true, {1, 1}},
                {true, {1, 1, 1}},
                {true, {1, 1, 1, 1}},
                {true, {1, 2, 1}, {1, 2, 1}},
                {true, {2, 1, 2}, {1, 2, 1}},
                {false, {3, 3}}};
    }
    return {};
}

} // namespace

std::vector<LayoutType> LayoutTypes(const std::vector<ProductSpec>& specs) {
    std::vector<LayoutType> types;
    for (const ProductSpec& s : specs) {
        // The first product of a type sets its page and its place in the order; later ones must
        // have the same page, because one set of frames serves them all.
        auto it = std::find_if(types.begin(), types.end(), [&](const LayoutType& t) { return t.type == s.styleType; });
        if (it == types.end()) {
            LayoutType t;
            t.type = s.styleType;
            t.product = s.code;
            t.width = s.width;
            t.height = s.height;
            types.push_back(t);
            // push_back may have moved the elements, so the iterator is taken anew.
            it = types.end() - 1;
        } else if (it->width != s.width || it->height != s.height) {
            throw std::runtime_error(QStringLiteral("layout type %1: %2 and %3 have different pages")
                                         .arg(s.styleType, it->product, s.code)
                                         .toStdString());
        }
        // Bleed in units, rounded up so that frames never reach into it.
        const auto bleedX = static_cast<int32_t>((int64_t(s.bleedMM) * s.width + s.widthMM - 1) / s.widthMM);
        // Adding heightMM - 1 makes the integer division round up: 3 mm on 1000 units for 210 mm
        // is 14.3 and gives 15. The sizes in millimetres must be above zero.
        const auto bleedY = static_cast<int32_t>((int64_t(s.bleedMM) * s.height + s.heightMM - 1) / s.heightMM);
        // The largest value wins, so that frames clear of the bleed in the strictest product are
        // clear in the others too.
        it->bleedX = std::max(it->bleedX, bleedX);
        it->bleedY = std::max(it->bleedY, bleedY);
        if (!s.facingPages) continue;
        // Applying a layout moves it right by the margin on right-hand pages, so its frames must
        // leave the margin free at their right; a photo cover moves left-hand pages left instead.
        if (s.spreadCover)
            it->clearLeft = std::max(it->clearLeft, s.bindingMargin);
        else
            it->clearRight = std::max(it->clearRight, s.bindingMargin);
    }
    return types;
}

Box SafeArea(const LayoutType& t) {
    // 4% of the short side, the same on all four edges. A page of 1000 x 700 with a bleed of 10
    // gets a border of 28, so its area starts at (38, 38) and measures 924 x 624 before the
    // binding margins are taken off.
    const int32_t border = Scaled(std::min(t.width, t.height), 4, 100);
    const int32_t left = t.bleedX + border + t.clearLeft;
    const int32_t right = t.width - t.bleedX - border - t.clearRight;
    const int32_t top = t.bleedY + border;
    const int32_t bottom = t.height - t.bleedY - border;
    return {left, top, right - left, bottom - top};
}

std::vector<Layout> LayoutsFor(const Box& area, int32_t pageShortSide) {
    const int32_t gap = std::max<int32_t>(1, Scaled(pageShortSide, 25, 1000));
    // The caption band: a line or two of text under the pictures.
    const int32_t band = std::max<int32_t>(Scaled(area.height, 12, 100), Scaled(pageShortSide, 6, 100));
    // For a short side of 700 and an area 624 high, the gap is 18 and the band 75, which leaves
    // 531 for the pictures. The 6% limit takes over once the area is less than half as high as the
    // page's short side.
    const Box above{area.left, area.top, area.width, area.height - band - gap};
    const Box caption{area.left, area.bottom() - band, area.width, band};

    std::vector<Layout> layouts;
    // The shape is taken from the whole area even for layouts with a caption, so each arrangement
    // comes as a pair: plain first, then the same one squeezed above the text.
    for (const Arrangement& a : ArrangementsFor(ShapeOf(area))) {
        for (bool withCaption : {false, true}) {
            Layout l;
            for (const Box& b : Place(a, withCaption ? above : area, gap)) l.push_back({false, b});
            // The text frame comes after the pictures, and callers get the frames in this order.
            if (withCaption) l.push_back({true, caption});
            layouts.push_back(std::move(l));
        }
    }
    return layouts;
}

} // namespace datagen
