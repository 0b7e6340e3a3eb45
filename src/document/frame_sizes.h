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

enum class Texts {
    Wrong,    // a value that is no number is put right too (albums)
    LeftAlone // only numbers are; a reader reports the others (layout files)
};

// A frame element whose LEFT, TOP, WIDTH, HEIGHT, WIDTH2, HEIGHT2, TRANSLATION_X or TRANSLATION_Y lies
// beyond twice the page's longer side either way (or is no number, or too large for one) gets a
// position of 0 and a size of the page's for that value, and its box is then fitted to the page as a
// turned text's is: scaled down with its proportions kept, then moved inside. Missing and empty
// attributes stay as they are. True when something was written; a frame within bounds is untouched.
bool FitFrame(pugi::xml_node frame, Extent page, Texts texts);

// The same for every frame (picture and text kinds) directly in a page or cover part; the number of
// frames put right.
int FitFramesOf(pugi::xml_node part, Extent page, Texts texts);

} // namespace framesizes
