#pragma once
// The look of pages and cover parts on the sides: a page that is not being edited rebuilt for the
// overview and flattened into its bitmap; the look drawn in place on the page being edited or the
// cover part shown. (The writers of the look are dialogs/look_writers.h; the sides follow what they
// announce.)

#include "app/main_window_link.h"
#include "document/album_spec.h"

#include <QString>

#include <cstdint>
#include <functional>

#include <pugixml.hpp>

class CanvasSide;
namespace platform {
class Control;
class Guard;
}

namespace modGlobal {

// What the look setters ask of the window that shows the sides: the tab it shows, the surface its
// page canvases lie on (a restack repaints while it shows), and its unload of a page's frame
// controls (its canvas stays), which knows its selection and held object.
struct SetterWindow {
    View shown = View::None;
    const platform::Control* surface = nullptr;
    std::function<void(int16_t page)> unloadPage;
};

// A page that is not being edited, after its look or frames changed: emptied, built again for the
// overview and flattened into its page bitmap on the page side. It is emptied first, as an undo in
// the page view leaves the other pages it rebuilt with their controls.
void RebuildOverviewPage(platform::Guard& g, CanvasSide& pages, const std::function<void(int16_t)>& unloadPage,
                         const pugi::xml_node& page);

// The look the element of part `part` holds drawn on its canvas, which keeps its controls (the page
// being edited, the cover part shown); the frames' drop shadows take it up. Failing steps go to g.
void ShowLookInPlace(platform::Guard& g, CanvasSide& side, const AlbumSpec& albumSpec, const pugi::xml_node& element, int part);

} // namespace modGlobal
