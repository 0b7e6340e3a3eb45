#pragma once
// The splash window, the About box, and the holder of the hidden work surfaces.
//
// Loaded while the main window starts (bStarting set), its load handler runs the program's start-up:
// language and edition, the early texts and the About texts, the splash itself, the update check
// and the upload-server probe, the album document and the remaining texts (the installed fonts are
// looked for when the text editor first lists them). A
// required update ends the start-up in the middle, before most texts are loaded. Every other load
// (the Help menu's About command, or a work surface used after the window was closed) only puts the
// logo in; the activate handler shows the texts composed at start-up. The About box (shown when the
// start-up is over) has an OK button and closes on it, on a click anywhere in it and on Escape.
//
// The work surfaces are hidden controls that other areas draw on, load pictures into or lay text
// out in; they exist while the window is loaded, visible or not. The file dialog of the album
// commands needs no control here: every dialog goes through the platform's dialog seam. The
// transfer control of the update check is the run's shared one (modGlobal::Inet1).

#include "platform/socket.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/toolbar.h"

#include <memory>

namespace platform {
class Inet;
}

class frmAbout : public platform::FormOf<frmAbout> {
public:
    frmAbout() : FormOf(QStringLiteral("frmAbout")) {}

    // What the user sees.
    platform::Image* imgLogo = nullptr;
    platform::Label* lblInfo = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::CommandButton* cmdOK = nullptr; // the About box's, hidden on the splash

    // Background buffers: the album-wide background (load buffer, page view and its mirror, the
    // thumbnails' pair) and the same for a single page's own background.
    platform::PictureBox* picLoadBG = nullptr;
    platform::ControlArray<platform::PictureBox> picBG;
    platform::ControlArray<platform::PictureBox> picThumbBG;
    platform::PictureBox* picLoadTmpBG = nullptr;
    platform::ControlArray<platform::PictureBox> picTmpBG;
    platform::ControlArray<platform::PictureBox> picThumbTmpBG;
    // White surface that pictures are faded against; surface on which texts are measured and turned.
    platform::PictureBox* picWhite = nullptr;
    platform::PictureBox* picText = nullptr;
    // Scratch bitmaps: the source and the target of rotations.
    platform::PictureBox* Picture1 = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    // Rotated texts are laid out in the first before they are drawn; the second holds a text at real
    // size, for measuring and for reading an edited text back.
    platform::RichTextBox* RotatedRTB = nullptr;
    platform::RichTextBox* RealSizeRTB = nullptr;
    // The picture that the commands rewriting a file without showing it work on is
    // modImageKit::WorkPicture() (imaging/image_kit.h).
    // Pattern tile, page bitmap being saved, cut buffer of a fixed picture.
    platform::Image* imgPattern = nullptr;
    platform::Image* imgPage = nullptr;
    platform::Image* fpicCut = nullptr;
    // Page buttons (normal, disabled, hover), in-frame adjustment icons (normal, hover), drag cursors.
    platform::ImageList* imlButtons_n = nullptr;
    platform::ImageList* imlButtons_d = nullptr;
    platform::ImageList* imlButtons_h = nullptr;
    platform::ImageList* iml_n = nullptr;
    platform::ImageList* iml_h = nullptr;
    platform::ImageList* imlDragIcons = nullptr;

    // The upload-server probe's socket; there while the window is loaded.
    std::unique_ptr<platform::Winsock> Winsock1;
    // The transfer control of the update check and the error reports.
    platform::Inet& Inet1();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;
    void Form_Unload(int& Cancel) override;
    void Winsock1_DataArrival(long bytesTotal);
    // The About box closes; the splash stays.
    void CloseAboutBox();

protected:
    void CreateControls() override;

private:
    // The update check and the probe; false when an update is required and the start-up must end.
    bool CheckForUpdate();

    // What the probe has read of the upload server's greeting.
    QString m_greeting;
};
