// The batch fill of empty picture frames: the pictures of the browser go one by one through the
// placement without its editor, each into the next empty frame of the album's pages, while the
// progress window shows how far the run is and its Stop ends it before the next frame.
#include "editor/batch_fill.h"

#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "ui/edition_icon.h"
#include "ui/frm_progress.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/file_commands.h"
#include "document/pages.h"
#include "document/save_album.h"
#include "document/element_edits.h"
#include "editor/picture_editor_steps.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/canvas_events.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <vector>

using namespace modGlobal;

namespace batchfill {

// Crop is chosen only when there is a selection and the frame spans the page in at least one
// direction, give or take one pixel. At 15 twips per pixel on a page of 6000 x 4000 twips, a frame
// of 3000 x 2000 gets Fit and one of 6000 x 2000 gets Crop.
Placement PlacementOf(bool hasSelection, double frameWidth, double frameHeight, double pageWidth, double pageHeight,
                      double twipsPerPixelX, double twipsPerPixelY) {
    if (!hasSelection) return Placement::Fit;
    const bool narrower = std::abs(frameWidth - pageWidth) > twipsPerPixelX;
    const bool lower = std::abs(frameHeight - pageHeight) > twipsPerPixelY;
    return narrower && lower ? Placement::Fit : Placement::Crop;
}

bool SamePicturePath(const QString& a, const QString& b) { return platform::SameFilePath(a, b); }

QStringList UnusedPictures(const QStringList& paneFiles, const QString& folder, const QStringList& arrPic) {
    QStringList sources;
    for (const QString& entry : arrPic) {
        // The path is what follows the first bar; an entry without a bar names no source and is
        // passed over.
        const qsizetype bar = entry.indexOf(u'|');
        if (!entry.isEmpty() && bar >= 0) sources.append(entry.mid(bar + 1));
    }
    QStringList list;
    for (const QString& name : paneFiles) {
        // The pane gives bare names while the sources are full paths, so the folder is put in
        // front for the comparison. The answer keeps the bare names in the pane's order, as
        // RunBatch joins the folder to them again.
        const QString path = canvasevents::JoinPath(folder, name);
        bool used = false;
        for (const QString& source : sources)
            if ((used = SamePicturePath(source, path))) break;
        if (!used) list.append(name);
    }
    return list;
}

} // namespace batchfill

// --- the progress window ---

void frmProgressBatch::CreateControls() {
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(3015, 1755);

    // Positions share the twips of the client size: a margin of 120, a width of 2775 and another
    // 120 make 3015.
    Create(lblProgress, QStringLiteral("lblProgress"));
    lblProgress->Move(120, 120, 2775, 255);
    lblProgress->SetAlignment(platform::vbRightJustify);

    Create(frmTotalProgress, QStringLiteral("frmTotalProgress"));
    frmTotalProgress->Move(120, 420, 2775, 735);
    // PB1 lies inside frmTotalProgress, so that frame has to be made first and the bar's position
    // counts from its corner.
    Create(PB1, QStringLiteral("PB1"), frmTotalProgress);
    PB1->Move(120, 300, 2535, 255);

    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(1897, 1260, 1000, 375);
    cmdCancel->SetDefault(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmProgressBatch::Form_Load() {
    platform::Guard g(QStringLiteral("frmProgressBatch:Form_Load"));
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sProgressBatch_Me_Caption); });
    g.Step([&] { lblProgress->SetCaption(sProgressBatch_lblProgress_Caption); });
    g.Step([&] { frmTotalProgress->SetCaption(sProgressBatch_frmTotalProgress_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sProgressBatch_cmdCancel_Caption); });
}

// Only sets the flag. RunBatch tests it after letting events through, so a picture already being
// placed is finished first.
void frmProgressBatch::cmdCancel_Click() { bCancelBatch = true; }

// --- the run ---

namespace {

// The element is a handle into domAlbum and no copy, so it is good only as long as its node stays
// in the document.
struct EmptyFrame {
    pugi::xml_node element;
    int16_t nr = 0;    // its page
    int16_t index = 0; // its control index
};

// The PICTURE children of the album's pages whose FILE is there and empty, in page and document order.
std::vector<EmptyFrame> emptyFrames() {
    std::vector<EmptyFrame> frames;
    for (pugi::xml_node page : domAlbum.documentElement().children(xmlel::PAGE)) {
        const int32_t nr = NrOf(page);
        int k = 0;
        for (pugi::xml_node c : page.children(xmlel::PICTURE)) {
            // Filled frames are counted too, because the control index follows the place among all
            // PICTURE children. If iMaxPic were 20, the second picture of page 3 would have index
            // (3 - 1) * 20 + 2 = 42.
            ++k;
            const pugi::xml_attribute file = c.attribute("FILE");
            if (file && QString::fromUtf8(file.value()).isEmpty())
                frames.push_back({c, int16_t(nr), int16_t((nr - 1) * iMaxPic + k)});
        }
    }
    return frames;
}

// Whole layout units without fScale, as ProcessPicture is given them; loadFrameControls scales the
// same attributes for the window.
int32_t layoutUnits(const pugi::xml_node& e, const char* name) { return int32_t(platform::CLng(platform::Attr(e, name))); }

// The frame's controls at its layout size in the overview: the geometry the placement works on.
// The page's own build after the placement replaces them.
void loadFrameControls(frmVendaro& w, const EmptyFrame& f) {
    CanvasSide& side = w.pageSide;
    const int i = f.index;
    // A control left from the page's build is replaced by a new one, since loading an index that
    // exists would clash with it.
    if (side.frmPic.Exists(i)) UnloadObject(side.frmPic, i);
    side.frmPic.Load(i);
    platform::PictureBox& frame = side.frmPic(i);
    frame.SetContainer(&side.canvas(f.nr));
    // Halves go to the even neighbour: a LEFT of 101 at an fScale of 0.5 is 50.5 and becomes 50.
    const auto scaled = [&](const char* name) { return int32_t(platform::RoundHalfEven(platform::CDbl(platform::Attr(f.element, name)) * fScale)); };
    MoveControl(frame, scaled("LEFT"), scaled("TOP"), scaled("WIDTH"), scaled("HEIGHT"));
    frame.SetVisible(true);
    if (!side.shpPic.Exists(i)) side.shpPic.Load(i);
    // A border shape that already exists is kept and moved into the new frame.
    side.shpPic(i).SetContainer(&frame);
    (void)side.shpPic(i);
    side.pictureFacts[i].borderWidth = platform::Attr(f.element, "BORDERWIDTH");
    side.shpPic(i).Move(0, 0, frame.Width(), frame.Height());
    // Comes last, when the frame, its border shape and the border width are in place for it.
    placementflow::PrepareFramePicture(side, int16_t(i));
}

// The border shape lies inside the frame, so the frame goes last. Each is removed on its own, so a
// failure with one does not keep the others.
void unloadFrameControls(frmVendaro& w, int i) {
    CanvasSide& side = w.pageSide;
    platform::Ignore([&] { if (side.pic.Exists(i)) UnloadObject(side.pic, i); });
    platform::Ignore([&] { if (side.shpPic.Exists(i)) UnloadObject(side.shpPic, i); });
    platform::Ignore([&] { if (side.frmPic.Exists(i)) UnloadObject(side.frmPic, i); });
}

} // namespace

void frmVendaro::mnuBatch1_Click() { RunBatch(false); }
void frmVendaro::mnuBatch2_Click() { RunBatch(true); }

void frmVendaro::RunBatch(bool selectedOnly) {
    // The run lets events through between pictures: a second one waits for it to end.
    if (bBatchRunning) return;
    platform::Guard g(selectedOnly ? QStringLiteral("frmVendaro:mnuBatch2_Click") : QStringLiteral("frmVendaro:mnuBatch1_Click"));
    const elementedits::ActionStep step(g); // one undo step for the whole run, also when it finds nothing to do
    const QString folder = SelectedPictureFolder();
    if (!g.Value(false, [&] { return !folder.isEmpty() && platform::FolderExists(folder); })) return;
    if (canvasevents::TellUnstorableName(folder, QString())) return; // the album could not store its pictures' paths

    QStringList pictures;
    g.Step([&] { Busy(); });
    g.Step([&] {
        if (!IkThumb1) return;
        // Selected pictures are taken even when the album uses them already; only the run over the
        // whole pane leaves those out.
        if (selectedOnly) {
            for (int n = 1; n <= IkThumb1->Count(); ++n)
                if (IkThumb1->Selected(n)) {
                    // ItemFileName takes no index and answers for the current item, so the item is
                    // made current first.
                    IkThumb1->SetItemIndex(n);
                    pictures.append(IkThumb1->ItemFileName());
                }
        } else {
            QStringList pane;
            for (int n = 1; n <= IkThumb1->Count(); ++n) pane.append(IkThumb1->FileNameOf(n));
            pictures = batchfill::UnusedPictures(pane, folder, arrPic);
        }
    });
    g.Step([&] { NotBusy(); });
    const int16_t n = int16_t(std::min<qsizetype>(pictures.size(), INT16_MAX));
    if (n == 0) return;
    // Sort 1 is given no folder and sort 2 the folder of the pictures; with other values the order
    // they were collected in stays.
    if (iSort == 1) g.Step([&] { QuickSort(pictures, 0, n - 1, QString()); });
    else if (iSort == 2) g.Step([&] { QuickSort(pictures, 0, n - 1, folder); });

    std::vector<EmptyFrame> frames;
    g.Step([&] { frames = emptyFrames(); });
    if (frames.empty()) return;

    // Back to idle however the filling ends.
    const struct Running {
        bool& running;
        explicit Running(bool& r) : running(r) { running = bBatchMode = true; }
        // The stop flag is cleared as well, or the next run would end before its first picture.
        ~Running() { running = bBatchMode = bCancelBatch = false; }
    } running(bBatchRunning);
    g.Step([&] { Busy(); });
    frmProgressBatch& progress = frmProgressBatch::Instance();
    platform::Ignore([&] { progress.Load(); });
    // No more frames can be filled than there are pictures: 5 frames and 3 pictures give a bar up
    // to 3.
    const int16_t total = Min(int16_t(std::min<size_t>(frames.size(), INT16_MAX)), n);
    platform::Ignore([&] { progress.PB1->SetMax(total); });
    g.Step([&] { progress.Show(platform::vbModeless); });
    const QString prefix = g.Value(QString(), [] { return GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Batch")); });

    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    // Counts the pictures tried over the whole run and is not reset for a new frame.
    int16_t i = 0;
    for (const EmptyFrame& f : frames) {
        bool placed = false;
        // Tries pictures until one can be placed in this frame. With pictures A, B, C and two
        // frames, where B cannot be loaded, A goes into the first frame, B is passed over and C
        // goes into the second.
        while (!placed) {
            // A click on Stop arrives here, so this has to come before bCancelBatch is tested.
            g.Step([] { platform::DoEvents(); });
            // Counted up before use, so the picture at hand is pictures[i - 1]. Once the pictures
            // run out, i is n + 1, which ends the outer loop too.
            if (++i > n) break;
            g.Step([&] { progress.lblProgress->SetCaption(prefix + u' ' + QString::number(i) + u'/' + QString::number(progress.PB1->Max())); });
            platform::Ignore([&] { progress.PB1->SetValue(i - 1); });
            platform::Ignore([&] { progress.Refresh(); });
            if (bCancelBatch) break;
            bFixedPic = false;
            // Needed on each try, because a picture that failed has had the frame's controls
            // unloaded.
            g.Step([&] { loadFrameControls(*this, f); });
            const QString path = canvasevents::JoinPath(folder, pictures[i - 1]);
            // A picture counts as loaded only with a width and height above zero; an error on the
            // way counts as not loaded.
            const bool loaded = g.Value(false, [&] {
                return placementflow::ProcessPicture(path, f.index, layoutUnits(f.element, "WIDTH"), layoutUnits(f.element, "HEIGHT")) &&
                       editor.session.iPicWidth > 0 && editor.session.iPicHeight > 0;
            });
            if (!loaded) {
                unloadFrameControls(*this, f.index); // the frame takes the next picture
                continue;
            }
            // Set before the placement itself, so an error in Fit or Crop2Fit does not send the
            // next picture into the same frame.
            placed = true;
            g.Step([&] {
                placementflow::EditorPicture e = placementflow::EditorPictureOf(editor);
                const platform::PictureBox& frame = pageSide.frmPic(f.index);
                const platform::PictureBox& canvas = pageSide.canvas(f.nr);
                const batchfill::Placement how =
                    batchfill::PlacementOf(!editor.doc.Sel.IsNone(), frame.WidthTwips(), frame.HeightTwips(), canvas.WidthTwips(),
                                           canvas.HeightTwips(), iTwipsPerPixelX, iTwipsPerPixelY);
                if (how == batchfill::Placement::Fit) placementflow::Fit(e, true);
                else placementflow::Crop2Fit(e);
            });
        }
        if (i > n || bCancelBatch) break;
    }

    // The editor may never have been loaded, for instance when Stop came before the first picture.
    platform::Ignore([&] { if (editor.IsLoaded()) editor.Hide(); });
    platform::Ignore([&] { progress.Hide(); });
    // Batch mode ends before the save, while bBatchRunning stays set until the function returns
    // and still holds off a second run.
    bBatchMode = bCancelBatch = false;
    g.Step([] { SaveAlbum(AlbumPath()); }); // also after Stop: the frames filled so far are kept
    g.Step([&] { NotBusy(); });
}
