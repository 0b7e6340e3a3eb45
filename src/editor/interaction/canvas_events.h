#pragma once
// The rules behind the events of the bare page and cover canvases: which background pop-up items a
// right click shows, which drag icon a browser thumbnail gets over a canvas, and which insertion
// command a dropped picture runs with which path. The handlers (editor/frm_vendaro_canvas_events.cpp)
// read the window and the album state and apply these; the rules themselves touch nothing.

#include "document/album_spec.h"

#include <QString>

#include <optional>

namespace canvasevents {

// What a right click on a canvas shows: nothing at all, or the background menu with these of its
// items (the first three are always there).
struct PopupItems {
    bool show = false;
    bool layoutSeparator = false, createStyle = false, saveStyle = false;
    bool pasteSeparator = false, paste = false;
    bool operator==(const PopupItems&) const = default;
};

struct PagePopupInput {
    modGlobal::AlbumSpec albumSpec; // its page type, page count and theme
    int page = 0;       // the canvas's page
    int currentPage = 0; // iCurPage: the 13-page calendar test reads it, not the canvas
    bool agendaEditable = false; // of the canvas's page
    int button = 0;
    bool cutHeld = false;
};
PopupItems PagePopup(const PagePopupInput& in);
// Cover parts: the right button only, in themed albums too; saving a layout is never offered.
PopupItems CoverPopup(int button, bool cutHeld);

// The drag icon (1 may drop, 2 may not) a drag over a canvas puts on the source, or none when the
// source keeps its icon: only browser thumbnails, only while the canvas's view is shown, only on
// entering and leaving.
std::optional<int> DragIcon(bool thumbnailSource, bool viewShown, int state);

// A folder and a name as one path: a backslash between them unless the folder ends with one (or with "/").
QString JoinPath(const QString& folder, const QString& name);
// A file name of the browser or of a drop, in the stored folder: a name holding a "\" of its own, or
// a folder whose name holds one (platform::HasStoredForm), has no stored form and raises 52 naming
// the file (without a name, the folder) as the platform writes it (platform::StoredPath).
void RequireStoredName(const QString& folder, const QString& name);
// The user is told in a message box, naming the file as the platform writes it, when a file they
// chose has a name of no stored form: they can rename it. True when so (the file is not used).
bool TellUnstorableName(const QString& folder, const QString& name);
bool TellUnstorableFile(const QString& nativePath);

enum class DropCommand { None, Picture, Clipart, Gif };
struct DropAction {
    DropCommand command = DropCommand::None;
    QString path;
    bool operator==(const DropAction&) const = default;
};
// A dropped name (no folder), whether it comes from the browser's clip-art tab, and the folders of
// the picture and clip-art trees: a GIF from the clip-art tab is library clip-art, any other GIF the
// user's own, anything else a picture frame; an empty name or folder runs nothing. A name the stored
// form cannot hold raises 52 (RequireStoredName).
DropAction DropDecision(const QString& name, bool fromCliparts, const QString& pictureFolder,
                        const QString& clipartFolder);

// A dropped file of another program as folder (stored form, "\" separators) and bare name; a path
// the stored form cannot hold raises 52.
struct FolderAndName {
    QString folder, name;
};
FolderAndName SplitDroppedFile(const QString& nativePath);

} // namespace canvasevents
