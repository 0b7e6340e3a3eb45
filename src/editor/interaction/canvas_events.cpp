// The rules of the bare page and cover canvases' events: the background pop-up's items, the drag
// icon, and what a dropped file or thumbnail inserts. The handlers are the window's
// (editor/frm_vendaro_canvas_events.cpp).
#include "editor/interaction/canvas_events.h"

#include "app/edition.h"
#include "catalogue/album_spec.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QFileInfo>

#include <functional>

using namespace modGlobal;

namespace canvasevents {

PopupItems PagePopup(const PagePopupInput& in) {
    if (in.albumSpec.sPageType == QStringLiteral("11A7") && (in.page == 1 || in.page == 22)) return {};
    if (in.albumSpec.sPageType.contains(QStringLiteral("AG")) && !in.agendaEditable) return {};
    if (in.button != 2 || in.albumSpec.bTheme) return {};
    // The title page of the 13-page calendars keeps its printed layout.
    const bool calendarTitle =
        CalendarKindOf(in.albumSpec.sPageType).titlePage && in.albumSpec.iPages == 13 && in.currentPage == 1;
    PopupItems items;
    items.show = true;
    items.layoutSeparator = items.createStyle = items.saveStyle = !calendarTitle;
    items.pasteSeparator = items.paste = in.cutHeld;
    return items;
}

PopupItems CoverPopup(int button, bool cutHeld) {
    if (button != 2) return {};
    PopupItems items;
    items.show = true;
    items.layoutSeparator = items.createStyle = true;
    items.saveStyle = false;
    items.pasteSeparator = items.paste = cutHeld;
    return items;
}

std::optional<int> DragIcon(bool thumbnailSource, bool viewShown, int state) {
    if (!thumbnailSource || !viewShown) return std::nullopt;
    if (state == 0) return 1; // enter
    if (state == 1) return 2; // leave
    return std::nullopt;
}

QString JoinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder + name : folder + u'\\' + name;
}

// The folder too: a picture tree's folder whose name holds a backslash has no stored form. Without a
// name, the folder is named.
void RequireStoredName(const QString& folder, const QString& name) {
    if (name.contains(u'\\') || !platform::HasStoredForm(folder))
        platform::StoredPath(platform::ShownPath(name.isEmpty() ? folder : JoinPath(folder, QString())) + name);
}

namespace {

// Not a fault of the program: the error handler would only send it away when the service answers.
bool tellWhenRaised(const std::function<void()>& check) {
    const platform::ErrObject e = platform::Try(check);
    if (!e) return false;
    platform::MsgBox(e.Description, platform::vbExclamation, sBrandName);
    return true;
}

} // namespace

bool TellUnstorableName(const QString& folder, const QString& name) {
    return tellWhenRaised([&] { RequireStoredName(folder, name); });
}

bool TellUnstorableFile(const QString& nativePath) {
    return tellWhenRaised([&] { SplitDroppedFile(nativePath); });
}

DropAction DropDecision(const QString& name, bool fromCliparts, const QString& pictureFolder,
                        const QString& clipartFolder) {
    if (name.isEmpty()) return {};
    RequireStoredName(fromCliparts ? clipartFolder : pictureFolder, name);
    if (name.right(4).toLower() == QStringLiteral(".gif")) {
        if (fromCliparts) {
            if (clipartFolder.isEmpty()) return {};
            return {DropCommand::Clipart, JoinPath(clipartFolder, name)};
        }
        if (pictureFolder.isEmpty()) return {};
        return {DropCommand::Gif, JoinPath(pictureFolder, name)};
    }
    if (pictureFolder.isEmpty()) return {};
    return {DropCommand::Picture, JoinPath(pictureFolder, name)};
}

FolderAndName SplitDroppedFile(const QString& nativePath) {
    const QFileInfo info(nativePath);
    platform::StoredPath(info.absoluteFilePath());
    return {platform::StoredPath(info.absolutePath()), info.fileName()};
}

} // namespace canvasevents
