#pragma once
// Hands the catalogue's routines that the document store needs (loading, undo, Save As) to it.

namespace modGlobal {

// Called once at start-up, before an album is opened.
void InstallDocumentHooks();

} // namespace modGlobal
