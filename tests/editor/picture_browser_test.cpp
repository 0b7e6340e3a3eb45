// The thumbnail pane on the main window: the folder selected for the browser is shown with its
// cache, and the pane's settings from the window reach it.
#include "main_window_fixture.h"

#include "imaging/picture_document.h"
#include "imaging/thumbnail_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace mainwindowtest;

class PictureBrowserTest : public MainWindowTest {};

TEST_F(PictureBrowserTest, TheSelectedFolderFillsThePaneOnTheRealWindow) {
    frmVendaro& main = loadSized();
    QTemporaryDir pictures;
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(qRgb(200, 60, 30));
    for (const char* name : {"b.jpg", "a.jpg", "notes.txt"}) {
        QFile f(pictures.path() + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(modImageKit::EncodeJpeg(img, 80));
    }

    main.SetFolderView(pictures.path());
    EXPECT_EQ(main.SelectedPictureFolder(), pictures.path());
    EXPECT_EQ(main.IkThumb1->Folder(), pictures.path());
    EXPECT_EQ(main.IkThumb1->CacheFile(), modImageKit::ThumbnailCachePath(pictures.path()));
    ASSERT_EQ(main.IkThumb1->Count(), 2);
    EXPECT_EQ(main.IkThumb1->FileNameOf(1), QStringLiteral("a.jpg"));
    EXPECT_FALSE(main.IkThumb1->ThumbnailOf(2).isNull());
    EXPECT_FALSE(main.IsBusy());

    // The window's settings reach the pane; the sort order builds the folder again.
    main.SetThumbShowFileNames(false);
    EXPECT_FALSE(main.IkThumb1->ShowFileNames());
    main.SetThumbCols(4);
    EXPECT_EQ(main.IkThumb1->ShownColumns(), 4);
    main.SetThumbSort(2);
    main.IkThumb1->Sort();
    EXPECT_EQ(main.IkThumb1->SortOrder(), 2);
    EXPECT_EQ(main.IkThumb1->Count(), 2);

    // A folder that is not there leaves the pane as it was.
    main.CreatePicThumbs(pictures.path() + QStringLiteral("/gone"));
    EXPECT_EQ(main.IkThumb1->Folder(), pictures.path());
    EXPECT_TRUE(errors.empty());
}

} // namespace
