#pragma once
// The document store's longer steps, announced so that the main window shows its busy state
// (hourglass, menus and tool buttons off) meanwhile. Each announcement has a guard of its own: the
// callers take these as steps that do not fail.

#include "document/document_changes.h"
#include "platform/errors.h"

namespace modGlobal {

inline void Busy() {
    platform::Guard g(QStringLiteral("modGlobal:Busy"));
    AnnounceWorkChanged(g, true);
}
inline void NotBusy() {
    platform::Guard g(QStringLiteral("modGlobal:NotBusy"));
    AnnounceWorkChanged(g, false);
}

} // namespace modGlobal
