#include "document/file_commands.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "document/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/catalogue_hooks.h"
#include "document/document_changes.h"
#include "document/empty_pages.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "document/xml_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace modGlobal {

using namespace platform;

namespace {

QString Text(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); }

// The characters a name may not hold, as the messages list them.
const QString kForbiddenList = QStringLiteral("\\ / : * ? \" < > |");
const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

// The files of the old album folder that the documents name, copied into the new one. False (and
// the user told) when one of them could not be copied: the new album would name a missing file.
bool CopyAlbumFiles(Guard& g, const QString& from, const QString& to) {
    QStringList files;
    g.Step([&] { files = ListFiles(from); });
    for (const QString& file : files) {
        if (!FigInDOM(file.toLower())) continue;
        // (A name that links out of the old folder is not the album's file: it is refused, not copied.)
        const ErrObject err = Try([&] { FileCopy(from + file, to + file, Durability::Synced, SourceLinks::InFolder); });
        if (err) {
            g.Step([&] { MsgBox(Text("SaveAsCopy") + vbCrLf + ShownPath(from + file), vbCritical, sBrandName); });
            return false;
        }
    }
    return true;
}

// A closing mark ("?") follows the album's name without a blank; words keep theirs.
QString SaveQuestion() {
    const QString close = Text("SaveChanges2");
    const bool mark = !close.isEmpty() && close.front().isPunct();
    return Text("SaveChanges1") + u' ' + sAlbumName + (mark ? QString() : QStringLiteral(" ")) + close;
}

} // namespace

QString AlbumPath() { return sAlbumsRoot + sAlbumName + u'\\' + sAlbumName + QStringLiteral(".aml"); }

bool AskToSave() {
    if (bOrderRunning) return false;
    if (sAlbumName.isEmpty() || bSaved) return true;
    const int answer = MsgBox(SaveQuestion(), vbYesNoCancel, sBrandName);
    if (answer == vbCancel) return false;
    if (answer == vbYes) return SaveAlbum(AlbumPath());
    return true;
}

void CloseAlbum() {
    Guard g(QStringLiteral("frmVendaro:CloseAlbum"));
    g.Step([] { Busy(); });
    g.Step([] { ResetStack(); });
    g.Step([] {
        domCover.Clear();
        domAlbum.Clear();
    });
    AnnounceDocumentClosed(g);
    iCurPage = 0;
    iPages = 0;
    iSpineClass = 0;
    sAlbumName.clear();
    sOrientation.clear();
    sPageType.clear();
    sOrderNr.clear(); // per-album state goes with the album
    arrOpenedFromBackup.clear();
    AnnounceViewsReset(g);
    g.Step([] { EmptyStack(); }); // what showing the overview does
    AnnounceNoAlbumOpen(g);
    g.Step([] { NotBusy(); });
}

bool mnuNew_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuNew_Click"));
    if (!g.Value(true, [] { return AskToSave(); })) return false;
    g.Step([] { CloseAlbum(); });
    return true;
}

void mnuOpen_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuOpen_Click"));
    if (!g.Value(true, [] { return AskToSave(); })) return;
    g.Step([] { CloseAlbum(); });
    g.Step([] { OpenAlbum(); });
}

void mnuClose_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuClose_Click"));
    if (!g.Value(true, [] { return AskToSave(); })) return;
    g.Step([] { CloseAlbum(); });
}

bool mnuWizard_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuWizard_Click"));
    if (!g.Value(true, [] { return AskToSave(); })) return false;
    g.Step([] { CloseAlbum(); });
    return true;
}

void mnuSave_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuSave_Click"));
    g.Step([] { SaveAlbum(AlbumPath()); });
}

void mnuSaveAs_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuSaveAs_Click"));
    const QString prompt = vbCrLf + Text("SaveAs1") + vbCrLf + kForbiddenList + vbCrLf + vbCrLf + Text("SaveAs2");
    QString name;
    for (;;) {
        name = g.Value(QString(), [&] { return InputBox(prompt, sBrandName, sAlbumName); });
        if (name.isEmpty() || name == sAlbumName) return;
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return kForbidden.contains(c); })) {
            g.Step([] { MsgBox(Text("SaveAs1") + vbCrLf + kForbiddenList, vbCritical, sBrandName); });
            continue;
        }
        while (name.endsWith(u' ')) name.chop(1);
        if (g.Value(false, [&] { return CallCreateAlbumFolder(name); })) break;
    }

    g.Step([] { Busy(); });
    const QString oldName = sAlbumName;
    const QString oldFolder = sAlbumsRoot + oldName + u'\\';
    const QString newFolder = sAlbumsRoot + name + u'\\';
    if (CopyAlbumFiles(g, oldFolder, newFolder)) {
        sAlbumName = name;
        if (g.Value(false, [] { return SaveAlbum(AlbumPath()); }))
            g.Step([] { CallUpdateCaption(AlbumPath()); });
        else
            sAlbumName = oldName; // not saved under the new name: the album stays the old one, unsaved
    }
    g.Step([] { NotBusy(); });
}

OrderStart mnuSubOrder_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuSubOrder_Click"));
    if (bOrderRunning) return OrderStart::Refused; // one order at a time
    const bool ordered = g.Value(false, [] {
        return !Attr(Require(domAlbum.documentElement()), "ORDER").isEmpty() && sPageType == u"SAMPLE";
    });
    if (ordered) {
        g.Step([] { MsgBox(Text("SampleOrdered"), vbInformation, sBrandName); });
        return OrderStart::Refused;
    }
    if (!g.Value(false, [] { return CheckEmptySheets(); })) return OrderStart::NotReady;
    // An album that cannot be saved is not ordered: the order would send what is on disk.
    if (!bSaved && !g.Value(false, [] { return SaveAlbum(AlbumPath()); })) return OrderStart::NotReady;
    return OrderStart::Ready;
}

} // namespace modGlobal
