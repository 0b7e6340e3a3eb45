#pragma once
// Standard layouts: one layout applied in one command to every page of a share (all pages, the
// fronts, backs, or one page of every folded card) that has no content yet, as one undo step. The
// layout is the library entry of a layout button (modGlobal::StyleOfButton), so the command applies
// the layout whose button was chosen. The album is marked changed even when no page qualified.

#include "layouts/standard_pages.h"

#include <cstdint>

namespace modGlobal {

void SetStandardStyle(int16_t iStyle);      // every page; a calendar with versos its fronts
void SetStandardRStyle(int16_t iStyle);     // the fronts: odd pages, or the first of every folded card
void SetStandardLeftStyle(int16_t iStyle);  // the second page of every four pages
void SetStandardRightStyle(int16_t iStyle); // the third page of every four pages
void SetStandardVStyle(int16_t iStyle);     // the backs: even pages, or the fourth of every folded card

} // namespace modGlobal
