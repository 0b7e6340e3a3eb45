#pragma once
// Filling the album's empty picture frames in one run, one browser picture each, without the
// picture editor: the rules of the run, and its small progress window with Stop.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

#include <QString>
#include <QStringList>

namespace modGlobal {
// Set by the progress window's Stop; read before each frame, cleared at the end of every run.
inline bool bCancelBatch = false;
} // namespace modGlobal

namespace batchfill {

// How a batch picture goes into its frame.
enum class Placement { Fit, Crop };

// With no selection the picture has the frame's proportion (or too few pixels to be cut): placed
// whole. A frame smaller than its page both ways by more than a screen pixel takes the whole picture
// and is reshaped to it; one that spans the page's width or height is filled by the cut picture.
// All sizes in twips.
Placement PlacementOf(bool hasSelection, double frameWidth, double frameHeight, double pageWidth, double pageHeight,
                      double twipsPerPixelX, double twipsPerPixelY);

// Whether two picture paths name the same file as the file system resolves them (separators in
// either form, doubled separators, dots and links).
bool SamePicturePath(const QString& a, const QString& b);

// The picture list of the unused-pictures run: the pane's files in its order, less those whose
// path (folder joined with the name) is the source of an entry of the page picture list.
QStringList UnusedPictures(const QStringList& paneFiles, const QString& folder, const QStringList& arrPic);

} // namespace batchfill

class frmProgressBatch : public platform::FormOf<frmProgressBatch> {
public:
    frmProgressBatch() : FormOf(QStringLiteral("frmProgressBatch")) {}

    platform::Label* lblProgress = nullptr;
    platform::Frame* frmTotalProgress = nullptr;
    platform::ProgressBar* PB1 = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void cmdCancel_Click();

protected:
    void CreateControls() override;
};
