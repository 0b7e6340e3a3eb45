#pragma once
// The picture pane follows the confirmed settings of the browser (app/settings_state.h): the file
// names under the thumbnails, their order, and the automatic or manual layout. The settings dialog
// writes them and announces it; this observer puts them on the pane and shows its folder again.

#include "document/document_changes.h"

namespace modGlobal {
class ThumbnailPane;
}

namespace browserpane {

class SettingsFollower : public modGlobal::DocumentObserver {
public:
    explicit SettingsFollower(modGlobal::ThumbnailPane& pane) : m_pane(pane) {}

    void BrowserSettingsChanged(platform::Guard& g) override;

private:
    modGlobal::ThumbnailPane& m_pane;
};

} // namespace browserpane
