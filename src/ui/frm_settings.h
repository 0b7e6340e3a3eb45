#pragma once
// The settings dialog: albums folder, snapping grid, working resolution, JPEG quality and the look of
// the thumbnail pane. It is filled from the current settings and the live thumbnail pane every time
// it loads; OK stores the choices (section "Settings" under the brand name) and in the run's settings
// (app/settings_state.h), and announces them (ViewSettingsChanged, BrowserSettingsChanged), which the
// running editor's canvas and picture pane follow; Cancel and the close box discard them. Of the main
// window it only asks the pane's live layout (modGlobal::WindowThumbnails()); without one, the manual
// layout's numbers are not taken.

#include "platform/errors.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/lists.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/text_box.h"

#include <QString>

#include <functional>

class frmSettings : public platform::FormOf<frmSettings> {
public:
    frmSettings() : FormOf(QStringLiteral("frmSettings")) {}

    platform::TabStrip* TabStrip1 = nullptr;
    platform::Label* lblMyAlbums = nullptr;
    platform::TextBox* txtMyAlbums = nullptr;
    platform::CommandButton* cmdBrowse = nullptr;
    platform::CheckBox* chkSnap2Grid = nullptr;
    platform::Label* lblSnap2Grid = nullptr;
    platform::Label* txtSnap2Grid = nullptr; // click area over the check box and its caption
    platform::Label* lblGridSize = nullptr;
    platform::ComboBox* cmbGridSize = nullptr;
    platform::Label* lblDPI = nullptr;
    platform::ComboBox* cmbDPI = nullptr;
    platform::Label* lblJPG = nullptr;
    platform::ComboBox* cmbJPG = nullptr;
    platform::ComboBox* cmbSort = nullptr;
    platform::ComboBox* cmbThumbnails = nullptr;
    platform::Label* lblRows = nullptr;
    platform::TextBox* txtRows = nullptr;
    platform::Label* lblCols = nullptr;
    platform::TextBox* txtCols = nullptr;
    platform::Label* lblSize = nullptr;
    platform::TextBox* txtSize = nullptr;
    platform::CheckBox* chkShowFileNames = nullptr;
    platform::Label* lblShowFileNames = nullptr;
    platform::Label* txtShowFileNames = nullptr; // click area over the check box and its caption
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void TabStrip1_Click();
    void chkSnap2Grid_Click();
    void txtSnap2Grid_Click();
    void txtShowFileNames_Click();
    void cmbThumbnails_Click();
    void cmbThumbnails_Change();
    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Where OK's writes go: the settings store unless a test watches them.
    using SettingWriter = std::function<void(const QString& app, const QString& section, const QString& key,
                                             const QString& value)>;
    static void SetSettingWriter(SettingWriter writer);

protected:
    void CreateControls() override;

private:
    void showTab(const QString& key);
    void applyThumbnailEnableRule(const QString& location);
    void redrawShownCanvas(platform::Guard& g);
    void applyThumbnailLayout(platform::Guard& g);

    // The list texts as loaded, which OK compares the choices with.
    QString m_sSortFileName, m_sSortDate, m_sAuto, m_sManual;
    bool bLoading = false;
};
