// A new album opens, changes, saves, undoes and reopens.
#include "new_album_fixture.h"

#include "catalogue/document_hooks.h"
#include "document/album_io.h"
#include "document/save_album.h"
#include "document/undo_stack.h"

namespace {

using namespace modGlobal;

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(NewAlbumTest, ANewAlbumOpensChangesSavesUndoesAndReopens) {
    InstallDocumentHooks();
    Create({"10A4", "WP"}, QStringLiteral("Trip"));
    const QString path = sAlbumsRoot + QStringLiteral("Trip\\Trip.aml");
    const QByteArray created = FileBytes(AlbumFile(QStringLiteral("Trip"), ".aml"));
    ASSERT_FALSE(created.isEmpty());

    // Open it as a user would, from another product's state.
    sPageType = QStringLiteral("KAL");
    sFormat.clear();
    ASSERT_TRUE(LoadAlbum(path));
    EXPECT_EQ(sPageType, QStringLiteral("10A4"));
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_EQ(sFormat, QStringLiteral("A4"));
    EXPECT_TRUE(bCoverDoc);
    const QByteArray opened = DocumentBytes(domAlbum);

    // An edit, saved.
    EmptyStack();
    PushStack();
    platform::SetAttr(Page(1), "PAPERCOLOR", QStringLiteral("FF0000"));
    DOMChanged();
    EXPECT_FALSE(bSaved);
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(FileBytes(AlbumFile(QStringLiteral("Trip"), ".aml")).contains("FF0000"));

    // Undone, the document is the one that was opened, byte for byte; redo brings the edit back.
    mnuUndo_Click();
    EXPECT_EQ(DocumentBytes(domAlbum), opened);
    mnuRedo_Click();
    EXPECT_EQ(platform::Attr(Page(1), "PAPERCOLOR"), QStringLiteral("FF0000"));
    mnuUndo_Click();
    ASSERT_TRUE(SaveAlbum(path));

    // Reopened, it is the album as it was before the edit.
    domAlbum.Clear();
    domCover.Clear();
    ASSERT_TRUE(LoadAlbum(path));
    EXPECT_EQ(DocumentBytes(domAlbum), opened);
    EXPECT_EQ(sPageType, QStringLiteral("10A4"));
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

} // namespace
