#pragma once
// Fitting the page or cover part being edited to the editor area: the display scale, the shown size,
// and where the page area, the page canvas holder and the row of page buttons go.
//
// The arithmetic is a pure function of what the window reads (the tab strip's client area, the sizes
// of the buttons, their pictures and the Autosnap box), so that it can be checked without a window;
// FitView reads those values from the window's controls, calls it and applies the result in order.

#include "app/main_window_link.h"
#include "document/album_spec.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class CheckBox;
class CommandButton;
class PictureBox;
template <class T> class ControlArray;
} // namespace platform

namespace viewfit {

constexpr int kButtons = 9; // cmdPage(0) to cmdPage(8), each with its picture picButtons(i)

struct FitInput {
    // The page or cover part: layout units when a tab is opened, the shown size in twips in a re-layout.
    int32_t width = 0, height = 0;
    // TabStrip1's client area, twips.
    float clientLeft = 0, clientTop = 0, clientWidth = 0, clientHeight = 0;
    int16_t twipsPerPixelX = 15, twipsPerPixelY = 15;
    // Sizes in pixels, as they are (the fit moves these controls without sizing them).
    std::array<QSize, kButtons> button{};
    std::array<QSize, kButtons> picture{};
    int autoSnapHeight = 0;
    // Pixels of the page area's height that its border takes, both edges.
    int pagesFrame = 0;
    // Pixels of the page area's width that its border takes, and of the canvas holder's width and
    // height that its border takes, both edges: the canvas sits inside both.
    int pagesFrameX = 0;
    QSize sheetFrame{0, 0};
    // A theme album on the page tab, where cmdPage(0) takes the place of the hidden cmdPage(2).
    bool themedPageTab = false;
};

struct FitResult {
    float fResz = 0;                  // caller's units to twips
    int32_t viewWidth = 0, viewHeight = 0; // twips
    // picPages on the main window, twips.
    int32_t pagesLeft = 0, pagesTop = 0, pagesWidth = 0, pagesHeight = 0;
    // Inside picPages, pixels.
    std::array<QPoint, kButtons> button{};
    std::array<QPoint, kButtons> picture{};
    QPoint autoSnap;
    QSize slidePage; // picSlidePage at (0, 0), the shown size within its border
};

// Nothing when width or height is below 1: the view keeps everything it has.
std::optional<FitResult> Fit(const FitInput& in);

// The controls of the window around the editing view that the fit reads and places.
struct FitControls {
    std::function<QRect()> clientArea;  // the tab strip's client area, twips
    std::function<modGlobal::View()> shownView;
    platform::ControlArray<platform::CommandButton>* buttons = nullptr;  // cmdPage(0..8)
    platform::ControlArray<platform::PictureBox>* pictures = nullptr;    // picButtons(0..8)
    platform::CheckBox* autoSnap = nullptr;
    platform::PictureBox* pages = nullptr;  // the page area, picPages
    platform::PictureBox* sheet = nullptr;  // the shown canvas's holder, picSlidePage
};

// The display scale at which width x height fit the editor area (fResz, lViewWidth, lViewHeight),
// and the page area, the canvas holder and the page buttons placed for it; errors reported at
// location.
void FitView(const FitControls& c, const modGlobal::AlbumSpec& albumSpec, int32_t width, int32_t height, const QString& location);

} // namespace viewfit
