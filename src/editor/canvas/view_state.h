#pragma once
// What the editor views show: the zoom of the page and cover views and the cover part being edited.
// The main window sets them; the painters of the views read them.

namespace modGlobal {

// Zoom factors of the page view and of the cover view: 1, 1.5 or 2.25, compared for equality.
inline float fZoom = 1.0f;
inline float fZoomCvr = 1.0f;

// The cover part shown on the cover tabs (element of the cover canvases).
inline int iCurCover = 0;

} // namespace modGlobal
