// The thumbnail pop-up's commands on the browser's picture files: a numbered copy, editing, a new
// name, deleting, turning and mirroring, and the picture as a background or a panorama.
#include "editor/browser_file_commands.h"

#include "app/edition.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/undo_stack.h"
#include "canvas/picture_placement.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/canvas_events.h"
#include "editor/picture_editor_steps.h"
#include "editor/pages/page_management.h"
#include "imaging/image_kit.h"
#include "imaging/placement/placement_session.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

namespace {

using browserfiles::PicturePath;
using browserfiles::Turn;

QString vendaroText(const char* key) { return modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(key)); }

void critical(const QString& text) { platform::MsgBox(text, platform::vbCritical | platform::vbOKOnly, modGlobal::sBrandName); }

// The characters as the user reads them, spaced out. CheckNewName tests its own unspaced list of
// the same nine, so a change to one list has to be made in the other too, or the message and the
// test disagree.
QString forbiddenList() { return QStringLiteral("\\ / : * ? \" < > |"); }

void refreshViews(platform::Guard& g, frmVendaro& w) {
    g.Step([&] { w.RefreshPage(); });
    g.Step([&] { w.RefreshCover(); });
}

void apply(Turn turn, modImageKit::PictureDocument& doc) {
    switch (turn) {
    case Turn::Rotate1: modImageKit::Rotate1(doc); break;
    case Turn::Rotate2: modImageKit::Rotate2(doc); break;
    case Turn::Mirror1: modImageKit::Mirror1(doc); break;
    case Turn::Mirror2: modImageKit::Mirror2(doc); break;
    }
}

// A JPEG is turned as it is shown, without decoding where its size allows; anything else (and a
// JPEG whose edge blocks would be lost) is decoded upright, changed and written back in its own
// format at quality 95, a JPEG with its EXIF block renewed.
void turnFile(const QString& path, Turn turn) {
    platform::Guard g(QStringLiteral("frmVendaro:TurnFile"));
    oResolution.ReadImageInfo(path);
    const bool jpeg = oResolution.ImageType() == 2;
    // Read before anything is written, because the bytes serve twice: as the input of the lossless
    // turn and, if that gives nothing, as the source of the EXIF block for the newly encoded file.
    // For other formats it stays empty and unused.
    const QByteArray original = jpeg ? platform::ReadFileBytes(path) : QByteArray();
    // Both JPEG routes save through here. The callback compares the count written with the full
    // size, so a short write counts as a failure and brings the message.
    const auto write = [&](const QByteArray& bytes) {
        if (!platform::Ignore([&] { platform::WriteFileSafely(path, [&](QIODevice& d) { return d.write(bytes) == bytes.size(); }); }))
            critical(QStringLiteral("Error saving JPEG file '") + platform::ShownPath(path) + QStringLiteral("'."));
    };
    if (jpeg) {
        // An empty result means that the transform would not be exact or that the data could not
        // be read as a JPEG. The file is still untouched then, and the decoding route below takes
        // over.
        const QByteArray turned = browserfiles::TurnJpegLossless(original, turn);
        if (!turned.isEmpty()) {
            write(turned);
            // Leaves even when the write failed, as the message has been shown by then.
            // Re-encoding stands in for a turn that cannot be done losslessly, not for a failed
            // save.
            return;
        }
    }
    modImageKit::PictureDocument& work = modImageKit::WorkPicture();
    g.Step([&] { modImageKit::LoadFile(path, work); });
    if (!work.HasPicture()) return; // the loading message was shown
    g.Step([&] { apply(turn, work); });
    // The encoded pixels already stand upright and turned, while the old EXIF block may still ask
    // for a turn. WithExifOf puts that block back behind the JPEG's start marker and RenewExif
    // sets its orientation to 1; with the old value kept, a viewer that honours it would turn the
    // picture a second time. If encoding fails, nothing is written and the file stays as it was.
    if (jpeg) {
        const QByteArray encoded = modImageKit::EncodeJpeg(work.Image, 95);
        if (encoded.isEmpty()) critical(QStringLiteral("Error saving JPEG file '") + platform::ShownPath(path) + QStringLiteral("'."));
        else write(browserfiles::WithExifOf(encoded, original));
    } else {
        g.Step([&] { modImageKit::SaveBack(work.FileName, 95, work); });
    }
    // work refers to a picture that outlives this call, so its pixels are let go here instead of
    // staying in memory until the next load.
    work.Image = QImage();
}

} // namespace

void frmVendaro::WireBrowserFileCommands() {
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuCopyFigure", &frmVendaro::mnuCopyFigure_Click},
        {"mnuRenmFig", &frmVendaro::mnuRenmFig_Click},             {"mnuDelFig", &frmVendaro::mnuDelFig_Click},
        {"mnuRotate1", &frmVendaro::mnuRotate1_Click},             {"mnuRotate2", &frmVendaro::mnuRotate2_Click},
        {"mnuMirror1", &frmVendaro::mnuMirror1_Click},             {"mnuMirror2", &frmVendaro::mnuMirror2_Click},
        {"mnuAddBackground", &frmVendaro::mnuAddBackground_Click}, {"mnuAddPanoramPic", &frmVendaro::mnuAddPanoramPic_Click},
    };
    // The member pointer is copied into the handler, since the table is a local array and is gone
    // by the time a menu item is clicked.
    for (const auto& [name, command] : commands) WireMenu(QString::fromLatin1(name), [this, command = command] { (this->*command)(); });
}

void frmVendaro::mnuCopyFigure_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuCopyFigure_Click"));
    const QString folder = SelectedPictureFolder(), name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    // For "a(3).jpg" the old number is dropped and "a(0).jpg", "a(1).jpg" and so on are tried
    // until one is free, so copying a copy does not pile up brackets. The extension counts from
    // the first dot: "my.trip.jpg" becomes "my(0).trip.jpg".
    const QString copy = browserfiles::CopyName(name, [&](const QString& n) { return platform::FileExists(PicturePath(folder, n)); });
    if (copy.isEmpty()) return; // every number taken: nothing to copy to
    const QString from = PicturePath(folder, name), to = PicturePath(folder, copy);
    if (!platform::Ignore([&] { platform::FileCopy(from, to); })) {
        critical(QStringLiteral("Error copying file '") + platform::ShownPath(from) + QStringLiteral("' to '") + platform::ShownPath(to) + QStringLiteral("'."));
        return;
    }
    g.Step([&] { CreatePicThumbs(folder); });
    refreshViews(g, *this);
}

void frmVendaro::mnuRenmFig_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuRenmFig_Click"));
    const QString folder = SelectedPictureFolder(), name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    const QString prompt = platform::vbCrLf + vendaroText("Rename1") + platform::vbCrLf + forbiddenList() + platform::vbCrLf +
                           platform::vbCrLf + vendaroText("Rename2");
    const auto exists = [&](const QString& n) { return platform::FileExists(PicturePath(folder, n)); };
    // Asked again until the answer is a free, valid name, empty or the old name.
    for (;;) {
        const QString answer = platform::InputBox(prompt, modGlobal::sBrandName, name);
        // Within this switch, continue goes back to the question, while the break of Accepted
        // leaves just the switch and so reaches the renaming below.
        switch (browserfiles::CheckNewName(name, answer, exists)) {
        case browserfiles::NewName::Unchanged: refreshViews(g, *this); return;
        case browserfiles::NewName::BadCharacter: critical(vendaroText("Rename1") + platform::vbCrLf + forbiddenList()); continue;
        case browserfiles::NewName::Taken: critical(vendaroText("FileExists")); continue;
        case browserfiles::NewName::Accepted: break;
        }
        const QString from = PicturePath(folder, name), to = PicturePath(folder, answer);
        // The name was free when checked, but the renaming can still fail. That ends the command
        // with a message instead of asking again, and the thumbnails are not rebuilt.
        if (!platform::Ignore([&] { platform::Name(from, to); })) {
            critical(QStringLiteral("Error renaming file '") + platform::ShownPath(from) + QStringLiteral("' to '") + platform::ShownPath(to) + QStringLiteral("'."));
            return;
        }
        g.Step([&] { CreatePicThumbs(folder); });
        refreshViews(g, *this);
        return;
    }
}

// Deleted for good, not into a waste bin: the user asked for it and answered the question.
void frmVendaro::mnuDelFig_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuDelFig_Click"));
    const QString folder = SelectedPictureFolder(), name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    // An answer other than Yes leaves before the path is built, so the file is not touched.
    if (platform::MsgBox(vendaroText("mnuDelFig"), platform::vbYesNo, modGlobal::sBrandName) != platform::vbYes) return;
    const QString path = PicturePath(folder, name);
    if (!platform::Ignore([&] { platform::Kill(path); })) {
        critical(QStringLiteral("Error deleting file '") + platform::ShownPath(path) + QStringLiteral("'."));
        return;
    }
    g.Step([&] { CreatePicThumbs(folder); });
    refreshViews(g, *this);
}

// The turns act on the selected thumbnails; with a single one selected, on the current file (the
// one the pop-up was opened on). The mirrors act on the current file only.
void frmVendaro::TurnBrowserFiles(int turnCode, bool selection) {
    platform::Guard g(selection ? QStringLiteral("frmVendaro:mnuRotate_Click") : QStringLiteral("frmVendaro:mnuMirror_Click"));
    const Turn turn = Turn(turnCode);
    const QString folder = SelectedPictureFolder();
    if (folder.isEmpty() || !g.Value(false, [&] { return platform::FolderExists(folder); })) return;
    // Read before the loop below moves the thumbnail control's item index.
    const QString current = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    QStringList files;
    if (selection) {
        // Thumbnails count from 1. The names are gathered in full before the first file is turned,
        // so the rewriting of files cannot disturb the walk through the selection.
        const int count = g.Value(0, [&] { return IkThumb1->Count(); });
        for (int i = 1; i <= count; ++i)
            if (g.Value(false, [&] { return IkThumb1->Selected(i); })) {
                // ItemFileName takes no index of its own and answers for the item set here, so the
                // two steps must keep this order.
                g.Step([&] { IkThumb1->SetItemIndex(i); });
                files << g.Value(QString(), [&] { return IkThumb1->ItemFileName(); });
            }
        if (files.size() == 1 && !current.isEmpty()) files = {current};
    } else {
        if (current.isEmpty()) return;
        files = {current};
    }
    g.Step([&] { Busy(); });
    for (const QString& file : files)
        if (!file.isEmpty()) g.Step([&] { turnFile(PicturePath(folder, file), turn); });
    // Rebuilt once after the last file, not per file, and before the page and cover are refreshed.
    // An empty selection also comes through here, with no file turned.
    g.Step([&] { CreatePicThumbs(folder); });
    refreshViews(g, *this);
    g.Step([&] { NotBusy(); });
}

// Rotate1 is the clockwise quarter turn and Rotate2 the anticlockwise one. The code travels as an
// int and is cast back to Turn in TurnBrowserFiles, so pass nothing but values of that enum.
void frmVendaro::mnuRotate1_Click() { TurnBrowserFiles(int(Turn::Rotate1), true); }
void frmVendaro::mnuRotate2_Click() { TurnBrowserFiles(int(Turn::Rotate2), true); }
// Mirror1 swaps left and right, Mirror2 top and bottom, both judged on the picture as it is shown
// and not as its pixels are stored.
void frmVendaro::mnuMirror1_Click() { TurnBrowserFiles(int(Turn::Mirror1), false); }
void frmVendaro::mnuMirror2_Click() { TurnBrowserFiles(int(Turn::Mirror2), false); }

// False (with the message) when the picture has too few pixels for wCm x hCm at the working resolution.
static bool enoughPixels(const QString& path, bool panorama, double wCm, double hCm) {
    oResolution.ReadImageInfo(path);
    const int32_t w = oResolution.Width(), h = oResolution.Height();
    // A page of 21 x 29.7 cm at 300 dpi needs 2481 x 3508 pixels: 21 x 300 / 2.54 is 2480.3, and a
    // width of 2480 just misses it. Both directions must suffice.
    if (browserfiles::LargeEnough(wCm, hCm, modGlobal::iDPI, w, h)) return true;
    platform::MsgBox(browserfiles::ResolutionMessage(panorama, wCm, hCm, modGlobal::iDPI, w, h), platform::vbInformation | platform::vbOKOnly,
                     modGlobal::GetFromINI(QStringLiteral("frmBackground"), QStringLiteral("ResTitle")));
    return false;
}

void frmVendaro::mnuAddBackground_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuAddBackground_Click"));
    const QString folder = SelectedPictureFolder(), name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    if (canvasevents::TellUnstorableName(folder, name)) return; // the album would store its path
    const QString path = PicturePath(folder, name);
    // The page size is held in millimetres and the test takes centimetres, hence the division by
    // 10.
    if (!enoughPixels(path, false, modGlobal::iPageWidthMM / 10.0, modGlobal::iPageHeightMM / 10.0)) return;
    // The flags are changed after the last check, so a refused picture leaves them as they were.
    // They must be set before ProcessPicture starts.
    modGlobal::bFixedPic = false;
    modGlobal::bAllBackgrounds = false;
    g.Step([&] { placementflow::ProcessPicture(path, 0, 0, 0); });
}

void frmVendaro::mnuAddPanoramPic_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuAddPanoramPic_Click"));
    if (ShownView() == View::CoverPart) return;
    const int16_t p = int16_t(modGlobal::iCurPage);
    // Outside "SP" albums spreads start at even pages, so the first and last pages have no
    // partner: with 20 pages the spreads run from 2-3 to 18-19. In "SP" albums they start at 1-2,
    // and both end pages may be used.
    if (modGlobal::sCover != QStringLiteral("SP") && (p == 1 || p == modGlobal::iPages)) return;
    const QString folder = SelectedPictureFolder(), name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    if (canvasevents::TellUnstorableName(folder, name)) return; // the album would store its path
    const QString path = PicturePath(folder, name);
    // Twice the page width, cut to whole millimetres and then turned into centimetres: a page of
    // 210 mm gives 420 and so 42.0 cm.
    const double spreadCm = int16_t(modGlobal::iPageWidthMM * 2) / 10.0;
    // Tested before the pages are cleared below, so that a picture with too few pixels costs the
    // user no page content.
    if (!enoughPixels(path, true, spreadCm, modGlobal::iPageHeightMM / 10.0)) return;
    modGlobal::bFixedPic = false;
    // Page 5 belongs to the spread 4-5, so left is 4; in an "SP" album it opens the spread 5-6 and
    // left is 5.
    const int16_t left = browserfiles::SpreadLeftPage(p, modGlobal::sCover);
    // Each page is cleared as its own command, after its own question; a No keeps the panorama off.
    for (const int16_t page : {left, int16_t(left + 1)})
        if (DeletePage(false, page)) return;
    g.Step([&] {
        // The first picture slot of each of the two pages. Slots are numbered from 1 through the
        // album, iMaxPic to a page: with left 4 and an iMaxPic of 10 they are 31 and 41.
        placementflow::ProcessPanoramicPicture(path, int16_t((left - 1) * modGlobal::iMaxPic + 1), int16_t(left * modGlobal::iMaxPic + 1));
    });
}

