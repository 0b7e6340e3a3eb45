#include "document/save_album.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QStringList>

namespace modGlobal {

using namespace platform;

namespace {

QString FolderOf(const QString& path) {
    const auto cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

void CopyIfExists(const QString& from, const QString& to) {
    if (FileExists(from)) FileCopy(from, to);
}

} // namespace

bool SaveAlbum(const QString& path) {
    Guard g(QStringLiteral("frmVendaro:SaveAlbum"));
    MainWindowLink* window = MainWindow();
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
    g.Step([&] { CopyIfExists(path, path + QStringLiteral(".bak")); });
    g.Step([&] { CopyIfExists(coverPath, coverPath + QStringLiteral(".bak")); });

    // A failed write has been shown to the user; it is also reported, and the album stays changed. A
    // cover document that is not written fails the save as much as the album document.
    bool saved = g.Step([&] {
        if (!SaveDocumentFile(domAlbum, path)) Raise(errPathFileAccess);
    });
    if (saved && bCoverDoc) saved = g.Step([&] {
        if (!SaveDocumentFile(domCover, coverPath)) Raise(errPathFileAccess);
    });
    if (saved)
        DOMSaved();
    else
        DOMChanged();

    // Commit the page bitmaps drawn so far ("3_.bmp" becomes "3.bmp"); the drafts stay. Not after a
    // failed save: the committed bitmaps would show changes that the file on disk does not hold.
    const QString folder = FolderOf(path);
    if (saved && g.Cond([&] { return FileExists(path); })) {
        QStringList drafts;
        g.Step([&] { drafts = ListFiles(folder); });
        for (const QString& file : drafts) {
            if (!file.endsWith(QStringLiteral("_.bmp"), Qt::CaseInsensitive)) continue;
            g.Step([&] { FileCopy(folder + file, folder + file.left(file.size() - 5) + QStringLiteral(".bmp")); });
        }
    }
    // The page being edited is drawn anew from the document when it is next shown.
    if (window && window->ShownView() == View::Page) {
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
    g.Step([] {
        MainWindowLink* window = MainWindow();
        if (!window) return;
        const QString marker = u' ' + sChanged;
        const QString title = window->Caption();
        if (!title.endsWith(marker)) window->SetCaption(title + marker);
    });
    bSaved = false;
}

void DOMSaved() {
    Guard g(QStringLiteral("frmVendaro:DOMSaved"));
    g.Step([] {
        MainWindowLink* window = MainWindow();
        if (!window) return;
        const QString marker = u' ' + sChanged;
        const QString title = window->Caption();
        if (title.endsWith(marker)) window->SetCaption(title.left(title.size() - marker.size()));
    });
    bSaved = true;
}

} // namespace modGlobal
