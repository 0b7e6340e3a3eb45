#pragma once
// Deriving the album specification (document/album_spec.h) from the open album's product code,
// cover type, orientation, spine class and theme.
//
// GetAlbumInitialVars copies the album document's root attributes into the current specification.
// DeriveAlbumSpec is the pure rule: it computes the format, folders and page count
// (first stage), then page sizes, feature flags and layout type, and cover sizes (second stage),
// starting from the specification it is given, so a value that no rule of the product sets keeps
// what it held. SetAlbumSpecs sets the working resolution, assigns the derivation to the current
// specification, reports what it raised and shows the product's menu commands.

#include "document/album_spec.h"
#include "platform/errors.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace modGlobal {

struct AlbumSpecDerivation {
    AlbumSpec spec;
    std::vector<platform::ErrObject> faults; // what the rules raised, in order; the values they set stay
};

AlbumSpecDerivation DeriveAlbumSpec(const AlbumSpec& from);

// Wall art: the open album's product code names a wall-art material (wall_art.h).
bool IsWallArt();

void GetAlbumInitialVars();
void SetAlbumSpecs();

// The steps of the second stage on the current specification, in the order the derivation runs them.
void SetPageDimensions();
void SetProductFlagsAndMenus();
void SetCoverDimensions();

// Spine width of the open album in whole millimetres.
int16_t GetSpineWidth();

} // namespace modGlobal
