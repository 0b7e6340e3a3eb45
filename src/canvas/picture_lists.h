#pragma once
// The picture-file lists of the open album (arrPic for pages, arrPicCvr for cover parts): one entry
// per picture slot, "FILE|SOURCE" of the slot's PICTURE, refilled from a page or cover part.

#include <pugixml.hpp>

namespace modVendaroExtra {

// The slots of page NR, SlotRangeOf(NR, iMaxPic): the k-th PICTURE's "FILE|SOURCE" when both are
// set, else empty; the page's remaining slots emptied. bGrow enlarges the list to end at the last
// slot written; without it slots beyond the list are left alone.
void FillArrPic(const pugi::xml_node& page, bool bGrow);
// The same for a cover part (a PAGE of the cover document, or the spread cover's COVER as part 1);
// an entry is empty only when FILE and SOURCE both are.
void FillarrPicCvr(const pugi::xml_node& part, bool bGrow);

} // namespace modVendaroExtra
