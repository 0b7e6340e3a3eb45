#pragma once
// Clip-art frames of pages and cover parts: each CLIPART element becomes one element of gifClipart
// (page) or gifClipartCvr (cover) at index ControlIndex(n, k, iMaxPic), k counting the CLIPART children
// alone. The page and cover builds and the rebuilds of one page or part share one step. The control
// holds nothing of its own: rectangle, file and slot all follow from the element.

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

class CanvasSide;
namespace platform {
class ucAniGIF;
}

namespace clipart {

// The clip-art of one page or cover part on the side at `scale` twips per layout unit; errors are
// reported at `location`. Called by the page and cover builds with their own location; `still`
// holds the first frame (the overview's clip-art).
void BuildPartClipart(CanvasSide& side, pugi::xml_node part, int nr, double scale, const QString& location, bool still = false);
// The clip-art of part `part` of the side rebuilt from its element after its controls were unloaded:
// `overview` at thumbnail scale, else at the side's zoom (modVendaroExtra::CreateClpPage and
// CreateClpCover on the editor's sides).
void RebuildClipart(CanvasSide& side, int16_t part, bool overview);
// One clip-art element in slot `index` of part nr on the side, at the side's editing scale: the
// paste of a cut clip-art.
void BuildClipart(CanvasSide& side, pugi::xml_node clip, int index, int nr, const QString& location);

// Where a FILE value lives: "_" names a copy in the album folder, anything else the data folder's
// clip-art library. Empty when the name would leave its folder (or there is no folder).
QString ClipartPath(const QString& file);

// Loads a GIF into its animated control, stretched over it, its transparent pixels cut away so that
// the page shows through; it plays while shown. An empty path shows an empty frame; a file that
// gives no frame shows one too and raises 481. mirrored: bit 0 mirrors left to right, bit 1 top to bottom. `still` holds the
// first frame, for the overview's thumbnails.
void LoadGifFile(platform::ucAniGIF& control, const QString& path, int mirrored = 0, bool still = false);

} // namespace clipart
