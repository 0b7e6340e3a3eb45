#pragma once
// Standard layouts: one layout applied in one command to a share of the album's pages (all, the
// odd or even ones, or one face of every folded card), each page only while it holds nothing the
// user made. The whole command is one undo step and marks the album changed, even when no page
// qualified.

#include "document/album_spec.h"

#include <cstdint>
#include <vector>

namespace modGlobal {

enum class StandardShare { Standard, Recto, Left, Right, Verso };
// The pages a share visits, in ascending order (the unchanged ones among them take the layout).
std::vector<int> StandardPages(StandardShare share, const AlbumSpec& album);

// iStyle: the layout's number, the child at that position of domStyles' root (from 1).
void SetStandardStyle(int16_t iStyle);
void SetStandardRStyle(int16_t iStyle);
void SetStandardLeftStyle(int16_t iStyle);
void SetStandardRightStyle(int16_t iStyle);
void SetStandardVStyle(int16_t iStyle);

} // namespace modGlobal
