#pragma once
// The picture editor window: the picture shown in a display with the proposed selection, the
// column of effect buttons, brightness and contrast, zoom, the shape choice, OK and Cancel.
// The placement state lives in `session` and the picture in `doc`; the display holds its own copy
// of both, handed over around every operation. What OK does beyond the cut (fitting, storing,
// pasting) runs through the hooks below, which the placement flows install.

#include "imaging/picture_document.h"
#include "imaging/placement/placement_session.h"
#include "platform/errors.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "platform/ui/label.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/picture_display.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_box.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>

class clsToolTip;

class frmPictureProcessor : public platform::FormOf<frmPictureProcessor> {
public:
    frmPictureProcessor();
    ~frmPictureProcessor() override;

    // The effect buttons by number: 1 reload, 2 red eye, 3 and 4 the turns, 5 and 6 the mirrors,
    // 7 grey, 8 sepia, 9 negative, 10 to 14 the filters. Hover numbers add 15 picInfo, 16 imgRect
    // and 17 imgEllipse.
    static constexpr int kButtons = 14;
    platform::CommandButton* cmdReload = nullptr;
    platform::CommandButton* cmdRedEye = nullptr;
    platform::CommandButton* cmdRotate1 = nullptr;
    platform::CommandButton* cmdRotate2 = nullptr;
    platform::CommandButton* cmdMirror1 = nullptr;
    platform::CommandButton* cmdMirror2 = nullptr;
    platform::CommandButton* cmdGray = nullptr;
    platform::CommandButton* cmdSepia = nullptr;
    platform::CommandButton* cmdInverse = nullptr;
    platform::CommandButton* cmdBlur = nullptr;
    platform::CommandButton* cmdMotionBlur = nullptr;
    platform::CommandButton* cmdWaves = nullptr;
    platform::CommandButton* cmdRipple = nullptr;
    platform::CommandButton* cmdCanvas = nullptr;
    // The icon box lying on each button (index 1 to 14), which takes no mouse input.
    std::array<platform::PictureBox*, kButtons + 1> picIcon{};
    platform::CommandButton* Button(int k) const { return m_buttons.at(k); }

    platform::Label* lblTransforms = nullptr;
    platform::Label* lblColors = nullptr;
    platform::Label* lblFilters = nullptr;
    platform::Label* lblBrightness = nullptr;
    platform::Label* lblContrast = nullptr;
    platform::TextBox* txtBrightness = nullptr;
    platform::TextBox* txtContrast = nullptr;
    platform::Slider* sldBrightness = nullptr;
    platform::Slider* sldContrast = nullptr;
    platform::ControlArray<platform::OptionButton> optSelection;
    platform::Image* imgRect = nullptr;
    platform::Image* imgEllipse = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::PictureDisplay* IkDisp1 = nullptr;
    platform::ComboBox* cmbZoom = nullptr;
    platform::PictureBox* picZoom = nullptr;
    platform::PictureBox* picInfo = nullptr;
    platform::ProgressBar* ProgressBar1 = nullptr;

    // Kept over loads: the window's members, not its controls'.
    placement::PlacementSession session;
    modImageKit::PictureDocument doc;

    // The window's own state; cleared at every load.
    int16_t iBrightness = 0, iContrast = 0; // slider values applied to the picture
    int16_t iZoom = 0;                      // 1 fitted, 2 .. 32 zoomed
    bool bReloading = false;
    bool bRedEyeMode = false;
    bool bSliderSync = false;
    bool bHover = false;
    int16_t iHoverButton = 0;
    // A target's picture is read at the size its placement and the view need (a decoder scale of the
    // file): fToWhole is the file's pixels per working pixel (1 once read whole), scaledCut the cut
    // made on the scaled picture, for the whole read that a zoom, an effect or a finer cut asks for.
    double fToWhole = 1;
    modImageKit::Selection scaledCut;
    bool bScaledCutEllipse = false;
    std::unique_ptr<clsToolTip> oToolTip;

    // The OK steps after the cut, by mode; none installed leaves OK doing nothing in that mode. Each
    // answers whether it finished: one that failed (the picture could not be stored) leaves the
    // window open with the user's edits.
    std::function<bool()> OnPlace;      // fit and place into the frame, the panorama's two frames
    std::function<bool()> OnSaveFile;   // write the edited browser file back
    std::function<bool()> OnBackground; // store the picture as a new background
    // After OK has closed the window (the main window repaints its views, shows the background
    // dialog after a new background).
    std::function<void(placement::OkMode)> OnConfirmed;
    // After Cancel has unloaded the window: the main window drops a frame's empty picture and
    // repaints its views.
    std::function<void()> OnCancelled;

    // Loads a picture file into the document and the display for the target already in `session`,
    // writes the caption with the size and proposes the selection (none in edit mode). Hidden, the
    // window is loaded and filled but not shown (pictures placed without the editor). False when the
    // file could not be read (its message shown): the picture cannot be placed. Shown, it stays above
    // owner, the window it places into (null: no owner).
    bool ShowPicture(const QString& file, platform::Form* owner, bool show = true);

    void Busy();
    void PartlyBusy();
    void NotBusy();

    // The selection.
    void ShowRectangle();
    // True: there is a selection, but it cannot be used.
    bool CheckSelection();
    void Deselect();
    void DrawSelection();

    // OK's state: caption and tool tip follow from the mode.
    void SetOkMode(placement::OkMode mode);
    // The mode OK has without a usable selection.
    placement::OkMode TargetMode() const;
    // "Edit Picture (1200x800 pixels)".
    void WriteCaption();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    // Handlers, public so that they can be driven as the user would.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmbZoom_Click();
    // The zoom list's entries rewritten to the zoom each level shows of the picture in the display.
    void ShowZoomLevels();
    void cmdReload_Click();
    void cmdRedEye_Click();
    void EffectClick(int k);
    void SliderChange(bool brightness);
    void IkDisp1_MouseUp();
    void IkDisp1_MouseUpImage();
    void optSelection_Click(int Index);

    // The unadjusted picture brightness and contrast are applied from, and the slider values it
    // already carries: moving a slider back to them gives that picture back exactly.
    QImage sliderBase;
    int16_t iBaseBrightness = 0, iBaseContrast = 0;

protected:
    void CreateControls() override;

private:
    void createEffectButtons();
    void createTools();
    void wireHover();
    // The picture of the document to the display and the slider base, after any operation other
    // than a slider's.
    void showDocument(platform::PictureDisplay::KeepView keep);
    // Sliders and boxes to 0 without applying anything.
    void resetSliders();
    void endRedEyeMode();
    void setInfoText(const QString& text);
    void setIcon(int k, const QImage& picture);
    void setShapeChoice(platform::Guard& g, bool on);
    void setAdjusters(platform::Guard& g, bool on);
    void textChanged(bool brightness);
    // The picture read whole from its file in place of the scaled one, the cut made so far made
    // again on it and the selection carried over; nothing when it is whole already.
    void readWhole();
    // True when the selection, cut from the scaled picture, still gives the target the working
    // resolution the whole picture would.
    bool scaledCutIsEnough(const platform::PictureSelection& sel) const;

    std::array<platform::CommandButton*, kButtons + 1> m_buttons{};

    // Hidden picture stores.
    std::array<QImage, kButtons + 1> iml_n, iml_h, iml_d;
    std::array<QImage, 3> iml_o;
    std::array<QImage, 8> imgSelection;
    QImage imgZoom1, imgZoom2, imgInfo1, imgInfo2;
};

// The info text of the lines "lblInfo.Caption" + each suffix, read from the UI text file now.
QString InfoText(std::initializer_list<const char*> suffixes);
