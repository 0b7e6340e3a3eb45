/*
 * Checks that InstallDocumentHooks fills the table returned by Catalogue(), and that a loaded
 * album document then reaches the product values through the Call functions.
 */
#include "catalogue/document_hooks.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/catalogue_hooks.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

TEST(DocumentHooks, TheDocumentStoreReachesTheCatalogueOnceInstalled) {
    const CatalogueHooks before = Catalogue();
    // With an empty table, CallCreateAlbumFolder has to return false rather than call through an
    // entry that is not set.
    Catalogue() = {};
    EXPECT_FALSE(CallCreateAlbumFolder(QStringLiteral("x")));
    InstallDocumentHooks();
    ASSERT_TRUE(Catalogue().GetAlbumInitialVars && Catalogue().SetAlbumSpecs && Catalogue().AlbumSpecsOpened &&
                Catalogue().UpdateCaption && Catalogue().CreateAlbumFolder);
    // The album's product reaches the derived product values through the hooks.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM PAGETYPE="20A4" COVER="WP"><PAGE NR="1"/></ALBUM>)")));
    CallGetAlbumInitialVars();
    CallSetAlbumSpecs();
    EXPECT_EQ(sPageType, QStringLiteral("20A4"));
    EXPECT_TRUE(bCoverDoc);
    domAlbum.Clear();
    sPageType.clear();
    sCover.clear();
    bCoverDoc = false;
    Catalogue() = before;
}

} // namespace
