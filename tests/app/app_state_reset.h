/*
 * Two independent resets that empty global strings in place: one for the loaded texts, the
 * language and the partner key, the other for the edition's names. A test that touched both groups
 * needs both calls.
 */
#pragma once
// Puts the process-wide start-up state back to its empty beginning between tests.

#include "app/edition.h"
#include "app/error_handler.h"
#include "app/ui_texts.h"

inline void ResetLoadedTexts() {
    for (int i = 0; i < modGlobal::kEarlyTextCount; ++i)
        if (modGlobal::kEarlyTexts[i].variable) modGlobal::kEarlyTexts[i].variable->clear();
    for (int i = 0; i < modGlobal::kLateTextCount; ++i)
        if (modGlobal::kLateTexts[i].variable) modGlobal::kLateTexts[i].variable->clear();
    // Both loops need references; by value they would clear copies and leave the month names
    // standing.
    for (auto& row : modGlobal::arrMonth)
        for (auto& m : row) m.clear();
    for (auto& d : modGlobal::arrDay) d.clear();
    for (auto& d : modGlobal::arrDayShort) d.clear();
    modGlobal::sLanguage.clear();
    modGlobal::sPartner.clear();
}

inline void ResetEdition() {
    modGlobal::sBrandName.clear();
    modGlobal::sSupportMail.clear();
    modGlobal::sSiteURL.clear();
    modGlobal::sAlbumsFolderName.clear();
}
