/*
 * Brings the thumbnail pane in line with the confirmed browser settings, refilling it from the
 * shown folder and then taking either the automatic or the manual layout.
 */
#include "editor/browser_settings_follower.h"

#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "platform/errors.h"

namespace browserpane {

// The thumbnails are made again with the names and the order before the layout is applied; the
// manual layout's refresh comes last.
void SettingsFollower::BrowserSettingsChanged(platform::Guard& g) {
    using namespace modGlobal;
    g.Step([&] { m_pane.SetThumbShowFileNames(bShowFileNames); });
    // Any other sort value leaves the pane's present order.
    if (iSort == 1 || iSort == 2) g.Step([&] { m_pane.SetThumbSort(int16_t(iSort)); });
    g.Step([&] { m_pane.CreatePicThumbs(m_pane.ShownBrowserFolder()); });
    if (bAuto) {
        g.Step([&] { m_pane.ArrangeThumbs(); });
        // The confirmed rows, columns and size are not applied in automatic layout.
        return;
    }
    struct Number {
        int confirmed;
        int16_t (ThumbnailPane::*live)() const;
        void (ThumbnailPane::*set)(int16_t);
    };
    const Number numbers[] = {
        {iThumbRows, &ThumbnailPane::ThumbRows, &ThumbnailPane::SetThumbRows},
        {iThumbCols, &ThumbnailPane::ThumbCols, &ThumbnailPane::SetThumbCols},
        {iThumbSize, &ThumbnailPane::ThumbSize, &ThumbnailPane::SetThumbSize},
    };
    for (const Number& n : numbers)
        g.Step([&] {
            // With 3 rows live, a confirmed 4 is set, while 3 or 0 leaves the pane alone.
            if (n.confirmed > 0 && n.confirmed != (m_pane.*n.live)()) (m_pane.*n.set)(int16_t(n.confirmed));
        });
    g.Step([&] { m_pane.mnuRefresh_Click(); });
}

} // namespace browserpane
