#include "document/save_album.h"

#include "app/loaded_texts.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "app/main_window_link.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QStringList>

namespace modGlobal {

using namespace platform;

namespace {

const QString kSaveLocation = QStringLiteral("frmVendaro:SaveAlbum");

// A picture file of the album's own: a name of digits and an extension ("12.jpg"), as the
// backgrounds the user adds are named.
bool IsOwnPictureFile(const QString& name) {
    return name.size() > 4 && IsDigit(name.left(name.size() - 4));
}

// The number of distinct own picture files of a document: the own backgrounds of its root and of its
// children, and the files of the processed pictures (those with a source) of their frames.
int16_t CountPictureFiles(const pugi::xml_node& root) {
    QStringList files;
    const auto add = [&](const QString& file) {
        if (!files.contains(file)) files.append(file);
    };
    if (const QString bg = Attr(root, "BACKGROUND"); IsOwnPictureFile(bg)) add(bg);
    for (const pugi::xml_node& child : root.children()) {
        if (const QString bg = Attr(child, "BACKGROUND"); IsOwnPictureFile(bg)) add(bg);
        for (const pugi::xml_node& frame : child.children()) {
            const std::string_view kind = frame.name();
            if (kind != "PICTURE" && kind != "FIXED_PICTURE" && kind != "CLIPART") continue;
            const QString file = Attr(frame, "FILE");
            if (!file.isEmpty() && !Attr(frame, "SOURCE").isEmpty()) add(file);
        }
    }
    return CInt(static_cast<double>(files.size()));
}

// Pairs of an album child and a cover child that show the same own background.
int16_t CountSharedBackgrounds(const pugi::xml_node& album, const pugi::xml_node& cover) {
    int shared = 0;
    for (const pugi::xml_node& a : album.children()) {
        const QString bg = Attr(a, "BACKGROUND");
        if (!IsOwnPictureFile(bg)) continue;
        for (const pugi::xml_node& c : cover.children())
            if (Attr(c, "BACKGROUND") == bg) ++shared;
    }
    return CInt(static_cast<double>(shared));
}

QString FolderOf(const QString& path) {
    const auto cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

void CopyIfExists(const QString& from, const QString& to) {
    if (FileExists(from)) FileCopy(from, to);
}

} // namespace

bool SaveAlbum(const QString& path) {
    Guard g(kSaveLocation);
    const QString coverPath = path.left(path.size() - 3) + QStringLiteral("cml");

    g.Step([] {
        const pugi::xml_node root = Require(domAlbum.documentElement());
        // A missing VERSION stays missing.
        if (HasAttr(root, "VERSION") && Attr(root, "VERSION").left(1) < QStringLiteral("3"))
            SetAttr(root, "VERSION", QStringLiteral("3.7v"));
    });
    g.Step([] {
        const pugi::xml_node root = Require(domAlbum.documentElement());
        SetAttr(root, "PICCOUNT", CStr(CountPictureFiles(root)));
    });
    if (bCoverDoc) {
        g.Step([] {
            const pugi::xml_node album = Require(domAlbum.documentElement());
            const pugi::xml_node cover = Require(domCover.documentElement());
            const int count = CountPictureFiles(cover) - CountSharedBackgrounds(album, cover);
            SetAttr(cover, "PICCOUNT", CStr(count));
        });
    }
    g.Step([] { SetAttr(Require(domAlbum.documentElement()), "LANG", sLanguage); });

    // Backups of the files as they were; the cover document's also when the album has none any more.
    g.Step([&] { CopyIfExists(path, path + QStringLiteral(".bak")); });
    g.Step([&] { CopyIfExists(coverPath, coverPath + QStringLiteral(".bak")); });

    bool saved = g.Step([&] {
        if (!domAlbum.HasRoot()) Raise(errObjectNotSet);
        domAlbum.Save(path);
    });
    // A cover document that is not written is as much a failed save as the album document.
    if (saved && bCoverDoc) saved = g.Step([&] {
        if (!domCover.HasRoot()) Raise(errObjectNotSet);
        domCover.Save(coverPath);
    });
    if (!saved) {
        DOMChanged();
        return false;
    }
    DOMSaved();

    // Commit the page bitmaps drawn since the last save ("3_.bmp" becomes "3.bmp"); the drafts stay.
    const QString folder = FolderOf(path);
    QStringList drafts;
    g.Step([&] { drafts = ListFiles(folder); });
    for (const QString& file : drafts) {
        if (!file.endsWith(QStringLiteral("_.bmp"), Qt::CaseInsensitive)) continue;
        g.Step([&] { FileCopy(folder + file, folder + file.left(file.size() - 5) + QStringLiteral(".bmp")); });
    }
    return true;
}

void DOMChanged() {
    Guard g(QStringLiteral("frmVendaro:DOMChanged"));
    bSaved = false;
    g.Step([] {
        MainWindowLink* window = MainWindow();
        if (!window) return;
        const QString marker = u' ' + sChanged;
        const QString title = window->Caption();
        if (!title.endsWith(marker)) window->SetCaption(title + marker);
    });
}

void DOMSaved() {
    Guard g(QStringLiteral("frmVendaro:DOMSaved"));
    bSaved = true;
    g.Step([] {
        MainWindowLink* window = MainWindow();
        if (!window) return;
        const QString marker = u' ' + sChanged;
        const QString title = window->Caption();
        if (title.endsWith(marker)) window->SetCaption(title.left(title.size() - marker.size()));
    });
}

} // namespace modGlobal
