#pragma once
// The upload of an internet order and its registration at the print service. FTPAlbum cleans the
// album folder of unused pictures, makes the customer's and the order's folders on the upload server,
// sends the album and cover documents and every numbered picture (each with up to six tries) over a
// TLS session, registers the order with the web service and stores the order number in the album.
//
// The window shows the file being sent and the pictures in total, and Cancel (or the close box) asks
// the send in progress to stop. The transfer runs on a worker thread while this thread keeps handling
// events (platform::FtpClient), so the window is modal to the whole program while the order runs and
// bOrderRunning stops the commands that would close the album or start another order: one order at
// a time, on the album it started with. What the registration sends is taken at the start.
// Only the whole order is a success: a file that fails all its tries, a reply without an order
// number or a refused session stop the order and say so, and nothing is registered or stored after
// such a stop.

#include "platform/ftp_upload.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/web.h"

#include <memory>

namespace platform {
class Guard;
}

class frmProgressFTP : public platform::FormOf<frmProgressFTP> {
public:
    frmProgressFTP() : FormOf(QStringLiteral("frmProgressFTP")) {}

    platform::Label* lblProgress = nullptr;
    platform::Frame* frmProgress = nullptr;
    platform::ProgressBar* PB2 = nullptr; // the file being sent
    platform::Frame* frmTotalProgress = nullptr;
    platform::ProgressBar* PB1 = nullptr; // the pictures handled
    platform::CommandButton* cmdCancel = nullptr;
    platform::Inet Inet1; // the registration request

    // Places the order of the current album (sAlbumsRoot, sAlbumName, domAlbum, domCover); sMail as
    // the dialog passes it, in lower case.
    void FTPAlbum(const QString& sFirst, const QString& sLast, const QString& sMail);

    void Form_Load() override;
    // While the order runs, closing the window is Cancel: the run ends the window itself.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void cmdCancel_Click();
    // The progress of the send in progress, 0..100.
    void FileProgress(int percent);

    // How often a file is tried before the order stops.
    static constexpr int kTries = 6;

protected:
    void CreateControls() override;

private:
    // Sends one file with its tries; false once the tries are spent (or Cancel stopped them), with
    // the last failure in failure.
    bool SendWithTries(const QString& local, const QString& remote, bool picture, platform::FtpResult& failure);
    void Stop(platform::Guard& g);
    void CleanAlbumFolder(platform::Guard& g, const QString& folder);

    bool m_cancel = false;
    QString m_currentFile;
    std::unique_ptr<platform::FtpClient> m_ftp;
};
