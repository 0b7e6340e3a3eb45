#pragma once
// Page layouts of one layout type: picture frames (one to six) with and without a caption band,
// arranged for the shape of the page inside its safe area.

#include "products.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace datagen {

struct Box {
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t right() const { return left + width; }
    int32_t bottom() const { return top + height; }
};

struct Frame {
    bool text = false;
    Box box;
};
using Layout = std::vector<Frame>;

// What the products of one layout type share: the page, and the strips that their frames must keep
// clear of in layout coordinates (bleed on every side, the binding margin on the bound side).
struct LayoutType {
    QString type;
    QString product; // the first product code of the type
    int32_t width = 0, height = 0;
    int32_t bleedX = 0, bleedY = 0;
    int32_t clearLeft = 0, clearRight = 0; // binding margin kept free on that side
};

// The layout types of the products, in the order of their first product. Throws when two products of
// one type disagree about the page size.
std::vector<LayoutType> LayoutTypes(const std::vector<ProductSpec>& specs);

// The area frames may use: inside the bleed, the binding strips and a border of white.
Box SafeArea(const LayoutType& t);

// The layouts for a page area (the safe area, or the photo part of a calendar page).
std::vector<Layout> LayoutsFor(const Box& area, int32_t pageShortSide);

} // namespace datagen
