#pragma once
// What the editor views show: the zoom of the page and cover views and the cover part being edited.
// The main window sets them; the painters of the views read them.

#include <cstdint>
#include <optional>

namespace modGlobal {

// Zoom factors of the page view and of the cover view: 1, 1.5 or 2.25, compared for equality.
inline float fZoom = 1.0f;
inline float fZoomCvr = 1.0f;

// The cover part shown on the cover tabs (element of the cover canvases).
inline int iCurCover = 0;

// Control index of the themed picture that the in-frame adjustment icons act on.
inline int16_t iInterfacePic = 0;

// Twips per layout unit at which the page or cover part being edited fits the editor area, and the
// size it is shown at (twips, at zoom 1).
inline float fResz = 0.0f;
inline int32_t lViewWidth = 0;
inline int32_t lViewHeight = 0;

// The cover part being edited: its size in layout units and in millimetres (the outer or the inner
// cover's).
inline int32_t lCoverWidth = 0;
inline int32_t lCoverHeight = 0;
inline int16_t iCoverWidthMM = 0;
inline int16_t iCoverHeightMM = 0;

// While a held object is put back: the side it came from (true for the cover parts). The routines
// that otherwise follow the view shown (a text's layout sizes, a fade, a shadow's depth) follow it,
// so a commit that a view change causes still redraws the object for its own side.
inline std::optional<bool> sideInHand;
class ScopedSideInHand {
public:
    explicit ScopedSideInHand(bool cover) : m_previous(sideInHand) { sideInHand = cover; }
    ~ScopedSideInHand() { sideInHand = m_previous; }
    ScopedSideInHand(const ScopedSideInHand&) = delete;
    ScopedSideInHand& operator=(const ScopedSideInHand&) = delete;

private:
    std::optional<bool> m_previous;
};

} // namespace modGlobal
