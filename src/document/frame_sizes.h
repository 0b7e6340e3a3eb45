#pragma once
// Frame geometry as a file gives it, put right where no page could hold it: a size or position far
// beyond the page (WIDTH 2147483647, HEIGHT 1e308) or one that is no number at all. Each view scales
// these values into controls, so an absurd one would ask for gigabytes; the album is checked once
// when it opens and each layout file entry as it is read, and what is saved back is the fitted value.

#include <cstdint>

namespace pugi {
class xml_node;
}

namespace framesizes {

// The page or cover part a frame stands on, in layout units (0 when the product does not say).
struct Extent {
    int32_t width = 0;
    int32_t height = 0;
};

// A number too large for a double: put right (albums), or left for its reader to report (layout files).
enum class Overflow { PutRight, LeftToReader };

// A frame element whose LEFT, TOP, WIDTH, HEIGHT, WIDTH2, HEIGHT2, TRANSLATION_X or TRANSLATION_Y lies
// beyond twice the page's longer side either way (or reads as not-a-number or infinity, or is too
// large for a double) gets a position of 0 and a size of the page's for that value, and its box is
// then fitted to the page as a turned text's is: scaled down with its proportions kept, then moved
// inside. Missing and empty attributes, and other texts that are no number (which every reader
// reports), stay as they are. True when something was written; a frame within bounds is untouched.
bool FitFrame(pugi::xml_node frame, Extent page, Overflow overflow);

// The same for every frame (picture and text kinds) directly in a page or cover part; the number of
// frames put right.
int FitFramesOf(pugi::xml_node part, Extent page, Overflow overflow);

} // namespace framesizes
