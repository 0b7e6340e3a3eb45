#pragma once
// The File menu's commands on the album as a whole (New, Open, Save, Save As, Close, the order
// commands) and the start-dialog command, with the question whether to save a changed album first.
// CloseAlbum brings the editor back to the state without an album. The windows that follow a command
// (the wizard, the start dialog, the order) are the main window's to open: a command says whether
// one is next.
//
// The album document of the open album is always sAlbumsRoot + sAlbumName + "\" + sAlbumName +
// ".aml": the album folder and the document inside it carry the album's name.

#include <QString>

namespace modGlobal {

QString AlbumPath();

// The save question before New, Open, Close and Wizard: asked only for an open album with unsaved
// changes. False when the command is to stop: Cancel, or Yes and the save failed (the album then
// stays open and unsaved). Always false while an order of the album is being sent.
bool AskToSave();

void CloseAlbum();
// New and Wizard close the album after the save question; true when they did (or none was open), and
// the window the user asked for is to follow: the new-album wizard, or the start dialog.
[[nodiscard]] bool mnuNew_Click();
void mnuOpen_Click();
void mnuSave_Click();
void mnuSaveAs_Click();
void mnuClose_Click();
[[nodiscard]] bool mnuWizard_Click();

// What the order command leaves to the window. Refused: an order is being sent, or the sample album
// was ordered already (the user told); nothing follows. NotReady: the album stays as it is (the user
// went back at an empty sheet, or the save failed). Ready: saved, the order window is next. After
// NotReady and Ready, the order window shown or not, the page and the cover are repainted.
enum class OrderStart { Refused, NotReady, Ready };
[[nodiscard]] OrderStart mnuSubOrder_Click();

} // namespace modGlobal
