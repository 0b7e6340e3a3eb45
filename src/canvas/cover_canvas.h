#pragma once
// A cover part on the canvas of a cover side: its look and its frames. The editor's
// modVendaroExtra::CreateCover and DrawCoverLook (vendaro_extra.h) are these on its cover side.

#include "document/album_spec.h"
#include "canvas/vendaro_extra.h"

#include <pugixml.hpp>

class CanvasSide;
namespace platform {
class Guard;
class PictureBox;
} // namespace platform

namespace modVendaroExtra {

// The look of cover part `part` on `canvas`, a canvas of the side, at `zoom`: background picture
// (mirrored on the even parts of a four-part cover), paper colour, gradient or pattern; a part
// without one keeps the canvas as it is.
void DrawCoverLook(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, platform::Guard& g, platform::PictureBox& canvas,
                   const pugi::xml_node& cover, int part, float zoom);
// One cover part on the side's canvas NR (1 for the COVER element of a spread cover), at the side's
// editing scale; what it leaves out as `options` say (the calendar cells are the pages' alone).
void CreateCover(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node cover,
                 const PageBuildOptions& options = {});

} // namespace modVendaroExtra
