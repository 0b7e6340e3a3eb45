#pragma once
// Undo and redo on whole-document copies.
//
// Every editing command calls PushStack before it changes a document; the copy is of the document
// that the view shown edits (the cover document on the cover tabs of "WP" and "BP" albums, else the
// album document). Undo and redo swap the live document with the copy in the stack's slot (nothing
// is copied) and announce, as an edit does, each page or cover part that differs between the two
// copies, compared node by node (PartChanged), and the part the view edits in any case.
// The stack belongs to the view: it is emptied on every change of view, page or cover part, when an
// album is loaded or created, and reset when it is closed, so all its copies are of one document.
//
// Slot 0 of arrStack never holds a copy. Slots 1..iStack are the states before the last iStack edits,
// oldest first; slots above iStack are the states redo returns to, nearest first.
//
// A change of the cover type or the binding may replace the cover document as well: its step holds a
// copy of both documents (arrCoverStack beside arrStack, null for the steps of one document), and
// undo and redo exchange both.
//
// After an exchange of domAlbum the product values (SetAlbumSpecs) are derived again from the restored root
// (through the catalogue's hooks), so the product globals always describe the document shown.

#include "platform/xml.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace modGlobal {

inline constexpr int kUndoLimit = 25;

inline std::vector<std::unique_ptr<platform::XmlDocument>> arrStack(1);
inline std::vector<std::unique_ptr<platform::XmlDocument>> arrCoverStack(1); // as long as arrStack
inline int16_t iStack = 0;

// A copy of the document the shown view edits, on top of the stack; the redo states are dropped.
void PushStack();
// A copy of the album document and of the cover document together, as one step (from the overview).
void PushStackWithCover();
// The stack emptied and Undo and Redo disabled.
void EmptyStack();
// arrStack back to its single empty slot (closing the album; the overview shown next empties it).
void ResetStack();
void mnuUndo_Click();
void mnuRedo_Click();

// The highest slot of arrStack.
inline int StackUpperBound() { return static_cast<int>(arrStack.size()) - 1; }

} // namespace modGlobal
