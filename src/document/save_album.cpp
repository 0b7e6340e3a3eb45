#include "document/save_album.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/ui_texts.h"
#include "document/album_io.h"
#include "document/album_pair.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/document_changes.h"
#include "document/xml_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace modGlobal {

using namespace platform;

namespace {

QString Text(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); }

bool OpenedFromBackup(const QString& file) {
    return std::any_of(arrOpenedFromBackup.cbegin(), arrOpenedFromBackup.cend(), [&](const QString& f) { return SameFilePath(f, file); });
}

// Keeps the document's file as its backup; not a damaged file whose whole backup the album was
// opened from: that backup is the user's document.
void BackUp(const QString& file) {
    if (FileExists(file) && !OpenedFromBackup(file)) KeepCopy(file, file + QStringLiteral(".bak"));
}

// A link standing at a file's name, which a save never writes through, named with where it points:
// the text before the name, the name, where it points, what to do.
QString LinkMessage(const char* opening, const QString& file) {
    QString message = Text(opening) + vbCrLf + ShownPath(file);
    if (const QString to = LinkTarget(file); !to.isEmpty()) message += vbCrLf + vbCrLf + Text("SaveBackupLink2") + vbCrLf + to;
    return message + vbCrLf + vbCrLf + Text("SaveBackupLink3");
}

// The cause of a failure the system answered (a full disk, a folder without write rights, a folder
// gone), in words, with what the user can do; "" for a fault of the program's own.
QString CauseOf(const ErrObject& err, const QString& path) {
    const QString folder = FolderOf(path);
    QString cause;
    switch (platform::CauseOf(err)) {
    case SystemCause::None: return {};
    case SystemCause::DiskFull: cause = Text("SaveDiskFull"); break;
    case SystemCause::NoWriteRights: cause = Text("SaveNoRights") + vbCrLf + ShownPath(folder); break;
    case SystemCause::FolderMissing:
        // A missing name below a folder that is still there is no folder gone.
        if (!FolderExists(folder)) {
            cause = Text("SaveFolderGone") + vbCrLf + ShownPath(folder);
            break;
        }
        [[fallthrough]];
    case SystemCause::Other: cause = Text("SaveSystemError") + vbCrLf + SystemErrorText(err.SystemError); break;
    }
    return vbCrLf + vbCrLf + cause + vbCrLf + vbCrLf + Text("SaveKept");
}

// Why no backup could be made: a link out of the folder at a document's name (whose file a backup
// never takes in), or a link or a folder at a backup's name, is named; otherwise the album, with the
// cause the system gave.
QString BackupFailedMessage(const QString& path, const QString& coverPath, const ErrObject& err) {
    for (const QString& document : {path, coverPath})
        if (IsLinkOutOfFolder(document)) return LinkMessage("SaveLink1", document);
    for (const QString& backup : {path + QStringLiteral(".bak"), coverPath + QStringLiteral(".bak")}) {
        if (IsLinkOutOfFolder(backup)) return LinkMessage("SaveBackupLink1", backup);
        if (FolderExists(backup)) return Text("SaveBackupFolder1") + vbCrLf + ShownPath(backup) + vbCrLf + vbCrLf + Text("SaveBackupFolder2");
    }
    return Text("SaveBackup") + vbCrLf + ShownPath(path) + CauseOf(err, path);
}

// Why a document could not be written: a link out of the folder or a folder at its own name (an
// album opened from its backup in place of a link to a device) is named as at a backup's; otherwise
// the general message, with the cause the system gave.
QString WriteFailedMessage(const QString& failed, const ErrObject& err) {
    if (IsLinkOutOfFolder(failed)) return LinkMessage("SaveLink1", failed);
    if (FolderExists(failed)) return Text("SaveFolder1") + vbCrLf + ShownPath(failed) + vbCrLf + vbCrLf + Text("SaveBackupFolder2");
    return DOMSaveErrorMessage(failed) + CauseOf(err, failed);
}

// Runs a step of the save and hands back its error: one the system answered is the user's machine's
// and is told in words only; any other is the program's own fault and is reported as well.
template <class F>
ErrObject Attempt(const Guard& g, F&& step) {
    const ErrObject err = Try(std::forward<F>(step));
    if (err && !err.SystemError) ReportError(err, g.location());
    return err;
}

// Writes the document into its temporary file whole, on disk.
void Prepare(SafeFile& file, const XmlDocument& doc) {
    Require(doc.documentElement());
    file.Open();
    errno = 0;
    if (!doc.WriteTo(file.Device())) file.FailedWrite();
    file.Finish();
}

// Writes domAlbum to path and, for an album with a cover document, domCover to coverPath as one
// pair: both temporary files are whole before either is renamed, the pair is renamed under a note
// that lets an open finish a save cut between the renames (album_pair.h), and a failed rename of the
// cover puts the album file back as it was (from its backup; none when there was no album file).
// The folder is synced after the renames. failed names the document whose file could not be
// written; raises on failure.
void WriteAlbumFiles(const QString& path, const QString& coverPath, bool hadAlbum, QString& failed) {
    failed = path;
    SafeFile album(path);
    Prepare(album, domAlbum);
    std::optional<SafeFile> cover;
    if (bCoverDoc) {
        failed = coverPath;
        Prepare(cover.emplace(coverPath), domCover);
    }
    failed = path;
    if (cover) BeginPairCommit(path, album, *cover);
    if (const ErrObject err = Try([&] { album.Commit(); })) {
        if (cover) EndPairCommit(path); // nothing was renamed
        Raise(err);
    }
    if (cover) {
        failed = coverPath;
        if (const ErrObject err = Try([&] { cover->Commit(); })) {
            // Should putting the album back fail, the note stays: the open finds the pair mixed.
            if (hadAlbum) KeepCopy(path + QStringLiteral(".bak"), path);
            else Kill(path);
            SyncFolder(FolderOf(path));
            EndPairCommit(path);
            Raise(err);
        }
    }
    failed = path;
    SyncFolder(FolderOf(path));
    if (cover) EndPairCommit(path);
    failed.clear();
}

} // namespace

bool SaveAlbum(const QString& path) {
    Guard g(QStringLiteral("frmVendaro:SaveAlbum"));
    const View shown = ShownViewOfWindow();
    g.Step([] { Busy(); });
    const QString coverPath = CoverPathOf(path);

    g.Step([] {
        const pugi::xml_node root = Require(domAlbum.documentElement());
        // A missing VERSION stays missing; an empty one sorts before "3".
        if (HasAttr(root, "VERSION") && Attr(root, "VERSION").left(1) < QStringLiteral("3"))
            SetAttr(root, "VERSION", QStringLiteral("3.7v"));
    });
    g.Step([] { SetAttr(Require(domAlbum.documentElement()), "PICCOUNT", CStr(CntFigsInDom(domAlbum))); });
    if (bCoverDoc) {
        g.Step([] {
            const int count = CntFigsInDom(domCover) - CntDblFigsInDoms(domAlbum, domCover);
            SetAttr(Require(domCover.documentElement()), "PICCOUNT", CStr(count));
        });
    }
    g.Step([] { SetAttr(Require(domAlbum.documentElement()), "LANG", sLanguage); });

    // Backups of the files as they were; the cover document's also when the album has none any more.
    // An old file whose backup could not be made is not replaced: the user is told, nothing is written.
    // A damaged file that the album was opened in place of leaves its backup as it is.
    const bool hadAlbum = g.Value(true, [&] { return FileExists(path); });
    const ErrObject backupError = Attempt(g, [&] {
        BackUp(path);
        BackUp(coverPath);
    });
    const bool backedUp = !backupError;
    if (!backedUp) g.Step([&] { MsgBox(BackupFailedMessage(path, coverPath, backupError), vbCritical, sBrandName); });

    // A failed write is shown to the user with its cause, and the album stays changed. A cover
    // document that is not written fails the save as much as the album document.
    QString failed;
    const ErrObject writeError = backedUp ? Attempt(g, [&] { WriteAlbumFiles(path, coverPath, hadAlbum, failed); }) : ErrObject{};
    const bool saved = backedUp && !writeError;
    if (backedUp && !saved) g.Step([&] { MsgBox(WriteFailedMessage(failed, writeError), vbCritical, sBrandName); });
    if (saved) {
        // The files written are whole again: the next save backs them up. A cover document no longer
        // written stays as it was, and so does its backup.
        arrOpenedFromBackup.removeIf([&](const QString& f) { return SameFilePath(f, path) || (bCoverDoc && SameFilePath(f, coverPath)); });
        DOMSaved();
    } else {
        DOMChanged();
    }

    // Commit the page bitmaps drawn so far ("3_.bmp" becomes "3.bmp"); the drafts stay. Not after a
    // failed save: the committed bitmaps would show changes that the file on disk does not hold. A
    // draft that is a link out of the folder is refused (reported), never copied in.
    const QString folder = FolderOf(path);
    if (saved && g.Cond([&] { return FileExists(path); })) {
        QStringList drafts;
        g.Step([&] { drafts = ListFiles(folder); });
        for (const QString& file : drafts) {
            if (!file.endsWith(QStringLiteral("_.bmp"), Qt::CaseInsensitive)) continue;
            g.Step([&] {
                FileCopy(folder + file, folder + file.left(file.size() - 5) + QStringLiteral(".bmp"), Durability::Redrawable,
                         SourceLinks::InFolder);
            });
        }
    }
    // The page being edited is drawn anew from the document when it is next shown.
    if (shown == View::Page) {
        Ignore([&] {
            const QString bitmap = folder + CStr(iCurPage) + QStringLiteral(".bmp");
            if (FileExists(bitmap)) Kill(bitmap);
        });
    }
    g.Step([] { NotBusy(); });
    return saved;
}

void DOMChanged() {
    Guard g(QStringLiteral("frmVendaro:DOMChanged"));
    AnnounceUnsavedChanged(g, true);
    bSaved = false;
}

void DOMSaved() {
    Guard g(QStringLiteral("frmVendaro:DOMSaved"));
    AnnounceUnsavedChanged(g, false);
    bSaved = true;
}

} // namespace modGlobal
