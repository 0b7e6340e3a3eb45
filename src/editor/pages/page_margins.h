#pragma once
// Whether an object of a page reaches into the binding margin, asked before a command moves a page's
// objects to the other binding side (copying a page onto one of the other parity, switching the
// printing mode). They read the open album and its product values and change nothing.
//
// Page n is the root's child at position n: the pages stand first, in order. Whenever an error stands
// in the way of an answer (no such page, a LEFT or WIDTH that is not a number) it is reported and the
// answer is true, so that the caller leaves the page where it is.

#include <cstdint>

namespace modVendaroExtra {

// On the page's binding side: the left edge of odd pages (LEFT below lBindingMargin), the right edge
// of even pages (LEFT + WIDTH beyond lPageWidth - lBindingMargin). Always false for albums printed on
// one side and for those with printed versos, which have no binding side to keep clear.
bool InMargin(int16_t iPage);
// Some object begins inside the left margin strip, whatever the page's parity and the printing mode.
bool InRectoMargin(int16_t iPage);

} // namespace modVendaroExtra
