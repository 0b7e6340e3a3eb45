#pragma once
// The File menu's commands on the album as a whole (New, Open, Save, Save As, Close, the order
// commands) and the start-dialog command, with the question whether to save a changed album first.
// CloseAlbum brings the editor back to the state without an album.
//
// The album document of the open album is always sAlbumsRoot + sAlbumName + "\" + sAlbumName +
// ".aml": the album folder and the document inside it carry the album's name.

#include <QString>

#include <cstdint>

namespace modGlobal {

QString AlbumPath();

// The save question before New, Open, Close and Wizard: asked only for an open album with unsaved
// changes. False when the command is to stop: Cancel, or Yes and the save failed (the album then
// stays open and unsaved). Always false while an order of the album is being sent.
bool AskToSave();

void CloseAlbum();
void mnuNew_Click();
void mnuOpen_Click();
void mnuSave_Click();
void mnuSaveAs_Click();
void mnuClose_Click();
void mnuWizard_Click();
// 0: order by upload, otherwise on CD. Nothing while an order is being sent.
void mnuSubOrder_Click(int16_t index);

} // namespace modGlobal
