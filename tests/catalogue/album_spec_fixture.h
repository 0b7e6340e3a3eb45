/*
 * Gives tests of the album's product values a known starting point. The derived values are globals
 * that outlive a test, and some rules deliberately keep the old ones, so ResetAlbumSpec runs both
 * before and after each test. The fixture also removes the stored DPI setting at both ends and
 * collects reported errors in the order they arrive.
 */
#pragma once
// A fixture for the values derived from the open album's product: every value back to its start-up
// state (the catalogue itself never resets them), a brand for the settings store, and a record of
// what the error handler gets.

#include "app/edition.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "app/main_window_link.h"
#include "platform/errors.h"
#include "platform/settings.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

// A new global that SetAlbumSpecs or GetAlbumInitialVars fills must be added here too, or its
// value will leak from one test into the next.
inline void ResetAlbumSpec() {
    using namespace modGlobal;
    sPageType.clear();
    sCover.clear();
    iSpineClass = 0;
    bTheme = false;
    sTheme.clear();
    sOrientation.clear();
    sFormat.clear();
    sBGFolder.clear();
    sVersoFolder.clear();
    iPages = 0;
    bRectoOnly = false;
    iBleed = 0;
    iPageWidthMM = iPageHeightMM = 0;
    lPageWidth = lPageHeight = 0;
    iBindingMarginMM = 0;
    lBindingMargin = 0;
    bCoverDoc = false;
    iOuterCoverWidthMM = iOuterCoverHeightMM = iInnerCoverWidthMM = iInnerCoverHeightMM = 0;
    lOuterCoverWidth = lOuterCoverHeight = lInnerCoverWidth = lInnerCoverHeight = 0;
    bFacingPages = bHoles = bChangePages = bAddBackground = bPanorama = false;
    sStyleType.clear();
    // Not zero like the other numbers: 200 is also the resolution a book gets when no setting is
    // stored.
    iDPI = 200;
}

struct SpecError {
    int number;
    QString location;
};

class AlbumSpecTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAlbumSpec();
        modGlobal::SetMainWindow(nullptr);
        modGlobal::sBrandName = QStringLiteral("Catalogue Test");
        // The brand is part of the setting's key, so it is assigned first. Deleting here also
        // removes a value left by a run that ended before TearDown.
        platform::DeleteSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("DPI"));
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors.push_back({err.Number, location});
        });
    }
    // The setting must go before the brand is cleared, as its key needs the brand.
    void TearDown() override {
        platform::SetErrorHandler({});
        platform::DeleteSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("DPI"));
        modGlobal::sBrandName.clear();
        ResetAlbumSpec();
    }

    // Takes text so that tests can store values that are no number, such as "abc".
    static void SetDpiSetting(const QString& value) {
        platform::SaveSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("DPI"), value);
    }

    std::vector<SpecError> errors;
};
