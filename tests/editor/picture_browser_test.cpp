// The picture browser on the main window: the folder selected in the picture tree is shown with its
// cache, the pane's settings from the window reach it, the tabs switch trees and filters, a chosen
// folder is kept, and a refill keeps the current picture.
#include "main_window_fixture.h"

#include "imaging/picture_document.h"
#include "imaging/thumbnail_folder.h"
#include "app/folders.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include "support/byte_names.h"
#include "support/gif_files.h"
#include "support/pipe_watch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include "platform/ui/folder_model.h"
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdlib>
#include <functional>

namespace {

using namespace mainwindowtest;

QString stored(QString path) { return path.replace(u'/', u'\\'); }

// Events run until done answers true or ms have passed; then a moment more for what they queued.
bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (QElapsedTimer more; !more.isValid() || more.elapsed() < 100;) {
        if (!more.isValid()) more.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

// A click of the left button at pos of the tree's rows, as the mouse gives it.
void clickTree(QTreeView* v, QPoint pos) {
    QWidget* at = v->viewport();
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(pos), QPointF(at->mapToGlobal(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(at, &e);
    }
}

// A click on the middle of a folder's row, scrolled into view first as the user would.
void clickRow(QTreeView* v, const QModelIndex& row) {
    v->scrollTo(row);
    clickTree(v, v->visualRect(row).center());
}

class PictureBrowserTest : public MainWindowTest {
protected:
    static void picture(const QString& path) {
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(qRgb(20, 160, 30));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(modImageKit::EncodeJpeg(img, 80));
    }
    static void select(platform::TabStrip& strip, const QString& key) {
        if (!strip.SelectedItem() || strip.SelectedItem()->Key() != key) strip.SetSelectedItem(strip.Tabs()(key));
    }
    static QString lastMap() {
        return platform::GetSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QStringLiteral("LastMap"), QString());
    }
    static bool batchEnabled(frmVendaro& main) {
        return main.Menu(QStringLiteral("mnuBatch1"))->Enabled() && main.Menu(QStringLiteral("mnuBatch2"))->Enabled() &&
               main.Toolbar1->Buttons()(6).Enabled() && main.Toolbar1->Buttons()(7).Enabled();
    }
};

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
    EXPECT_EQ(main.SelectedPictureFolder(), stored(pictures.path()));
    EXPECT_EQ(main.FT1->SelectedNode(), stored(pictures.path()));
    EXPECT_EQ(main.IkThumb1->Folder(), stored(pictures.path()));
    EXPECT_EQ(main.IkThumb1->CacheFile(), modImageKit::ThumbnailCachePath(stored(pictures.path())));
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
    EXPECT_EQ(main.IkThumb1->Folder(), stored(pictures.path()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureBrowserTest, TheTreeStartsInTheDocumentsFolderAndAChosenFolderIsKept) {
    frmVendaro& main = loadSized();
    const QString documents = stored(platform::DocumentsFolder());
    EXPECT_EQ(main.FT1->SelectedNode(), documents);
    EXPECT_TRUE(main.FT1->Visible());
    EXPECT_FALSE(main.FT2->Visible());

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Trip"));
    picture(dir.path() + QStringLiteral("/Trip/a.jpg"));
    const QString trip = stored(dir.path() + QStringLiteral("/Trip"));
    // Chosen in the tree, as a click does: listed and kept; no album, nothing else.
    main.FT1->SetSelectedNode(main.FT1->FindNode(trip, 0, true));
    EXPECT_EQ(main.IkThumb1->Folder(), trip);
    EXPECT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(main.IkThumb1->Filter(), QStringLiteral("JPEG;TIFF;JPG;TIF;GIF")) << "until a tab is chosen";
    EXPECT_EQ(lastMap(), trip);
    EXPECT_FALSE(modGlobal::domAlbum.HasRoot());

    // With an album open: a LASTMAP that names another folder takes the new one and marks the album
    // changed; the same folder, or an album without the attribute, changes nothing.
    const QString withTrip = QStringLiteral("<ALBUM LASTMAP=\"%1\"/>").arg(trip);
    const struct {
        QString album;
        bool keepsAttribute;
        bool changed;
    } cases[] = {{QStringLiteral("<ALBUM LASTMAP=\"elsewhere\"/>"), true, true},
                 {QStringLiteral("<ALBUM LASTMAP=\"\"/>"), true, true},
                 {withTrip, true, false},
                 {QStringLiteral("<ALBUM/>"), false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.album.toStdString());
        main.SetFolderView(documents);
        ASSERT_TRUE(modGlobal::domAlbum.LoadXML(c.album));
        modGlobal::bSaved = true;
        main.SetFolderView(trip);
        const pugi::xml_node root = modGlobal::domAlbum.documentElement();
        if (c.keepsAttribute) EXPECT_EQ(platform::Attr(root, "LASTMAP"), trip);
        else EXPECT_FALSE(platform::HasAttr(root, "LASTMAP"));
        EXPECT_EQ(modGlobal::bSaved, !c.changed);
        EXPECT_EQ(lastMap(), trip);
    }
    modGlobal::domAlbum.Clear();

    // A folder that has gone is passed over; the pane keeps what it shows.
    main.SetFolderView(trip + QStringLiteral("\\gone"));
    EXPECT_EQ(main.FT1->SelectedNode(), trip);
    EXPECT_TRUE(errors.empty());
}

// The picture tree's folder names are the user's: ";" stays in the name on disk and in what is kept.
TEST_F(PictureBrowserTest, AFolderNameWithASemicolonIsListedAsItIs) {
    frmVendaro& main = loadSized();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Holiday;2019"));
    picture(dir.path() + QStringLiteral("/Holiday;2019/sea.jpg"));
    const QString holiday = stored(dir.path() + QStringLiteral("/Holiday;2019"));
    main.SetFolderView(holiday);
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/Holiday;2019")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/Holiday,2019")));
    EXPECT_EQ(main.FolderView(), holiday);
    EXPECT_EQ(main.IkThumb1->Folder(), holiday);
    EXPECT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(lastMap(), holiday);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureBrowserTest, TheClipartTabShowsTheLibraryWithItsFilterAndNoBatch) {
    frmVendaro& main = loadSized();
    const QString library = platform::NativePath(modGlobal::sDataFolder) + QStringLiteral("Cliparts");
    QDir().mkpath(library + QStringLiteral("/Shapes"));
    QFile gif(library + QStringLiteral("/Shapes/Star.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(testsupport::PlainGif(10, 10, qRgb(0, 0, 255)));
    gif.close();
    picture(library + QStringLiteral("/Shapes/photo.jpg"));
    QTemporaryDir dir;
    picture(dir.path() + QStringLiteral("/a.jpg"));
    main.SetFolderView(dir.path());
    select(*main.TabStrip1, QStringLiteral("tab1"));
    ASSERT_EQ(main.ShownView(), modGlobal::View::Overview);

    select(*main.TabStrip2, QStringLiteral("tab2"));
    EXPECT_FALSE(main.FT1->Visible());
    EXPECT_TRUE(main.FT2->Visible());
    EXPECT_EQ(main.FT2->RootFolder(), stored(library));
    EXPECT_EQ(main.IkThumb1->Filter(), QStringLiteral("*;GIF"));
    EXPECT_FALSE(batchEnabled(main));
    main.FT2->SetSelectedNode(main.FT2->FindNode(library + QStringLiteral("/Shapes"), 0, true));
    EXPECT_EQ(main.ClipartFolder(), stored(library + QStringLiteral("/Shapes")));
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(main.IkThumb1->FileNameOf(1), QStringLiteral("Star.gif"));
    EXPECT_EQ(lastMap(), stored(dir.path())) << "clip-art folders are not kept";
    // A picture folder chosen meanwhile is selected in its tree and not kept; the pane stays on the
    // clip-art.
    QDir(dir.path()).mkpath(QStringLiteral("Other"));
    main.SetFolderView(dir.path() + QStringLiteral("/Other"));
    EXPECT_EQ(main.FolderView(), stored(dir.path() + QStringLiteral("/Other")));
    EXPECT_EQ(main.IkThumb1->Folder(), stored(library + QStringLiteral("/Shapes")));
    EXPECT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(lastMap(), stored(dir.path()));
    main.SetFolderView(dir.path());

    // Back on the pictures tab in the overview: the picture folder and the batch commands.
    select(*main.TabStrip2, QStringLiteral("tab1"));
    EXPECT_TRUE(main.FT1->Visible());
    EXPECT_FALSE(main.FT2->Visible());
    EXPECT_EQ(main.IkThumb1->Filter(), QStringLiteral("*;JPG;TIF;JPEG;TIFF;GIF"));
    EXPECT_EQ(main.IkThumb1->Folder(), stored(dir.path()));
    EXPECT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_TRUE(batchEnabled(main));
    EXPECT_TRUE(errors.empty());
}

// The clip-art tab lists the clip-art tree's folder and nothing else: before a clip-art folder is
// chosen, when an album opens with its last picture folder, and when the album loses pages.
TEST_F(PictureBrowserTest, TheClipartTabListsOnlyItsOwnFolder) {
    frmVendaro& main = loadSized();
    const QString library = platform::NativePath(modGlobal::sDataFolder) + QStringLiteral("Cliparts");
    QDir().mkpath(library + QStringLiteral("/Shapes"));
    writeFile(library + QStringLiteral("/Shapes/Star.gif"), testsupport::PlainGif(10, 10, qRgb(0, 0, 255)));
    QTemporaryDir dir;
    for (const char* folder : {"Photos", "Trip"}) {
        QDir(dir.path()).mkpath(QLatin1String(folder));
        picture(dir.path() + u'/' + QLatin1String(folder) + QStringLiteral("/a.jpg"));
        writeFile(dir.path() + u'/' + QLatin1String(folder) + QStringLiteral("/b.gif"), testsupport::PlainGif(8, 8, qRgb(0, 255, 0)));
    }
    const QString photos = stored(dir.path() + QStringLiteral("/Photos")), trip = stored(dir.path() + QStringLiteral("/Trip"));
    const QString shapes = stored(library + QStringLiteral("/Shapes"));
    main.SetFolderView(photos);
    ASSERT_EQ(main.IkThumb1->Count(), 2);

    select(*main.TabStrip2, QStringLiteral("tab2"));
    EXPECT_EQ(main.ClipartFolder(), QString());
    EXPECT_EQ(main.IkThumb1->Count(), 0) << "no clip-art folder chosen: no photos either";
    EXPECT_EQ(main.IkThumb1->Folder(), QString());
    EXPECT_EQ(main.ShownBrowserFolder(), QString());
    main.SetClipartFolder(shapes);
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(main.ShownBrowserFolder(), shapes);

    // An album whose last picture folder is another one, opened as the start dialog does.
    const QByteArray album = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" LASTMAP=\"" + trip.toUtf8() +
                             "\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/><PAGE NR=\"5\"/><PAGE NR=\"6\"/></ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Trip"), album));
    EXPECT_EQ(main.FolderView(), trip);
    const auto listsShapes = [&] {
        EXPECT_EQ(main.IkThumb1->Folder(), shapes);
        EXPECT_EQ(main.IkThumb1->Filter(), QStringLiteral("*;GIF"));
        ASSERT_EQ(main.IkThumb1->Count(), 1);
        EXPECT_EQ(main.IkThumb1->FileNameOf(1), QStringLiteral("Star.gif"));
    };
    listsShapes();

    // Pages removed: the pane of the shown tab is filled again from its own folder.
    const int pages = modGlobal::iPages;
    modGlobal::DeletePages(2, false);
    ASSERT_EQ(modGlobal::iPages, pages - 2);
    listsShapes();

    // The pictures tab lists the album's folder.
    select(*main.TabStrip2, QStringLiteral("tab1"));
    EXPECT_EQ(main.IkThumb1->Folder(), trip);
    EXPECT_EQ(main.IkThumb1->Count(), 2);
    EXPECT_EQ(main.ShownBrowserFolder(), trip);
    EXPECT_TRUE(errors.empty());
}

// The current picture is found again by its exact name, although its number moved and an earlier
// file's name holds its name.
TEST_F(PictureBrowserTest, ARefillKeepsTheExactCurrentPicture) {
    frmVendaro& main = loadSized();
    QTemporaryDir dir;
    for (const char* name : {"0a.jpg", "a.jpg", "b.jpg"}) picture(dir.path() + u'/' + QLatin1String(name));
    main.SetFolderView(dir.path());
    ASSERT_EQ(main.IkThumb1->Count(), 3);
    main.IkThumb1->Select(2);
    ASSERT_EQ(main.IkThumb1->FileName(), QStringLiteral("a.jpg"));
    picture(dir.path() + QStringLiteral("/00.jpg"));
    main.CreatePicThumbs(main.FolderView());
    ASSERT_EQ(main.IkThumb1->Count(), 4);
    EXPECT_EQ(main.IkThumb1->FileName(), QStringLiteral("a.jpg"));
    EXPECT_TRUE(main.IkThumb1->Selected(3));
    for (int n : {1, 2, 4}) EXPECT_FALSE(main.IkThumb1->Selected(n)) << n;
    // Gone from the folder: nothing is selected.
    QFile::remove(dir.path() + QStringLiteral("/a.jpg"));
    main.CreatePicThumbs(main.FolderView());
    for (int n = 1; n <= main.IkThumb1->Count(); ++n) EXPECT_FALSE(main.IkThumb1->Selected(n)) << n;
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

// A pipe in the folder, named as its thumbnail cache or as a picture, is no file to read: the folder
// selected in the tree is shown at once with its pictures, the pipes neither read nor listed.
TEST_F(PictureBrowserTest, APipeInTheFolderIsNeitherReadNorListed) {
    frmVendaro& main = loadSized();
    QTemporaryDir dir;
    picture(dir.path() + QStringLiteral("/a.jpg"));
    const QString cache = dir.path() + u'/' + QLatin1String(modImageKit::kThumbnailCacheName);
    const QString pipe = dir.path() + QStringLiteral("/pipe.jpg");
    ASSERT_TRUE(testsupport::MakePipe(cache));
    ASSERT_TRUE(testsupport::MakePipe(pipe));
    {
        const testsupport::PipeWatch cacheWatch(cache), pictureWatch(pipe);
        main.FT1->SetSelectedNode(main.FT1->FindNode(stored(dir.path()), 0, true));
        EXPECT_FALSE(cacheWatch.Blocked()) << "the cache pipe was waited on";
        EXPECT_FALSE(pictureWatch.Blocked()) << "the picture pipe was waited on";
    }
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(main.IkThumb1->FileNameOf(1), QStringLiteral("a.jpg"));
    EXPECT_FALSE(main.IkThumb1->ThumbnailOf(1).isNull());
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

// A picture whose name is not UTF-8 (Latin-1 "caf\xe9.jpg") is listed, drawn and captioned readably,
// and its name opens it; its thumbnail is kept in the folder's cache under that name.
TEST_F(PictureBrowserTest, APictureNamedInBytesThatAreNotUtf8IsListedAndDrawn) {
    frmVendaro& main = loadSized();
    QTemporaryDir dir;
    QImage img(90, 60, QImage::Format_RGB32);
    img.fill(qRgb(30, 40, 210));
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xe9.jpg";
    const QByteArray jpeg = modImageKit::EncodeJpeg(img, 90);
    const testsupport::ByteNamedFile photo(bytes, jpeg);
    ASSERT_TRUE(photo.Written());
    picture(dir.path() + QStringLiteral("/b.jpg"));
    for (int round = 1; round <= 2; ++round) { // the second from the cache
        SCOPED_TRACE(round);
        main.FT1->SetSelectedNode(main.FT1->FindNode(stored(dir.path()), 0, true));
        if (round == 2) main.CreatePicThumbs(main.FolderView());
        ASSERT_EQ(main.IkThumb1->Count(), 2);
        EXPECT_EQ(main.IkThumb1->FileNameOf(1), QStringLiteral("b.jpg"));
        const QString name = main.IkThumb1->FileNameOf(2);
        EXPECT_EQ(platform::ShownPath(name), QStringLiteral("caf\uFFFD.jpg"));
        EXPECT_EQ(platform::ReadFileBytes(stored(dir.path()) + u'\\' + name), jpeg) << "the name opens the file";
        const QImage thumb = main.IkThumb1->ThumbnailOf(2);
        ASSERT_FALSE(thumb.isNull());
        const QColor centre = thumb.pixelColor(thumb.width() / 2, thumb.height() / 2);
        EXPECT_LT(std::abs(centre.blue() - 210) + std::abs(centre.red() - 30), 24) << centre.name().toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

// Outside the overview the pictures tab leaves the batch commands as they are; the clip-art tab
// always disables them.
TEST_F(PictureBrowserTest, ThePicturesTabEnablesTheBatchOnlyInTheOverview) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Trip"), writeAlbum(QStringLiteral("Trip"), QStringLiteral("20A4"), QStringLiteral("N"), 3)));
    modGlobal::iCurPage = 1;
    select(*main.TabStrip1, QStringLiteral("tab2"));
    ASSERT_EQ(main.ShownView(), modGlobal::View::Page);
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        for (const char* name : {"mnuBatch1", "mnuBatch2"}) main.SetMenuEnabled(QString::fromLatin1(name), before);
        for (int b : {6, 7}) main.SetToolButtonEnabled(b, before);
        select(*main.TabStrip2, QStringLiteral("tab1"));
        EXPECT_EQ(batchEnabled(main), before);
        select(*main.TabStrip2, QStringLiteral("tab2"));
        EXPECT_FALSE(batchEnabled(main));
        select(*main.TabStrip2, QStringLiteral("tab1"));
        EXPECT_FALSE(batchEnabled(main));
    }
    EXPECT_TRUE(errors.empty());
}

// The user's clicks in the picture tree rule it: a collapse of the start folder's parent stays while
// folders keep arriving (an album folder made, another program's folders), and the folder clicked is
// the one shown and kept, not the start folder again.
TEST_F(PictureBrowserTest, AFolderTheUserClicksStaysShownWhileFoldersArrive) {
    const QString documents = QDir::cleanPath(platform::DocumentsFolder());
    const QString home = QFileInfo(documents).path();
    const QString sibling = home + QStringLiteral("-sibling"); // listed right after the home folder
    ASSERT_TRUE(QDir().mkpath(sibling));
    const auto removeSibling = qScopeGuard([&] { QDir(sibling).removeRecursively(); });
    picture(sibling + QStringLiteral("/sea.jpg"));

    frmVendaro& main = loadSized();
    QTreeView* v = main.FT1->view();
    auto* model = static_cast<platform::FolderModel*>(v->model());
    ASSERT_EQ(main.FT1->SelectedNode(), stored(documents));
    const auto rowOf = [&](const QString& path) { return v->visualRect(model->index(path)); };
    ASSERT_TRUE(waitFor([&] { return rowOf(documents).isValid() && rowOf(sibling).isValid(); }));

    // The arrow of the home folder's row closes it, scrolled into view first as the user would.
    v->scrollTo(model->index(home));
    const QRect homeRow = rowOf(home);
    clickTree(v, QPoint(homeRow.left() - v->indentation() / 2, homeRow.center().y()));
    ASSERT_FALSE(v->isExpanded(model->index(home)));
    const auto foldersArrive = [&](const QString& name) {
        ASSERT_TRUE(QDir(home).mkpath(name));
        waitFor([&] { return model->index(home + u'/' + name).isValid() && model->rowCount(model->index(home)) >= 3; }, 1500);
    };
    foldersArrive(QStringLiteral("Albums 2"));
    EXPECT_FALSE(v->isExpanded(model->index(home))) << "a collapse by the user ends the start folder's reveal";

    ASSERT_TRUE(rowOf(sibling).isValid());
    clickRow(v, model->index(sibling));
    waitFor([&] { return main.IkThumb1->Folder() == stored(sibling); });
    foldersArrive(QStringLiteral("Albums 3"));
    EXPECT_EQ(main.FT1->SelectedNode(), stored(sibling)) << "the folder the user clicks is the folder selected";
    EXPECT_EQ(model->filePath(v->currentIndex()), sibling);
    EXPECT_EQ(main.IkThumb1->Folder(), stored(sibling)) << "and the folder shown";
    EXPECT_EQ(main.IkThumb1->Count(), 1);
    EXPECT_EQ(lastMap(), stored(sibling));
    EXPECT_FALSE(v->isExpanded(model->index(home)));
    EXPECT_TRUE(errors.empty());
}

// A folder's own name may hold a backslash: clicked in the tree, it is the folder shown. Neither the
// settings nor an album can store its path, which the user is told in words; the last folder kept
// stays as it was, and the next folder chosen is kept again.
TEST_F(PictureBrowserTest, AFolderNamedWithABackslashIsBrowsedAndTheUserToldItIsNotKept) {
    const QString documents = QDir::cleanPath(platform::DocumentsFolder());
    const QString odd = documents + QStringLiteral("/a\\b");
    const QString plain = documents + QStringLiteral("/Plain");
    ASSERT_TRUE(QDir().mkpath(odd) && QDir().mkpath(plain));
    picture(odd + QStringLiteral("/red.jpg"));
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Trip"), writeAlbum(QStringLiteral("Trip"), QStringLiteral("20A4"), QStringLiteral("N"), 1)));
    main.SetFolderView(stored(documents));
    modGlobal::bSaved = true;
    const QString lastAlbumFolder = platform::Attr(modGlobal::domAlbum.documentElement(), "LASTMAP");
    ASSERT_EQ(lastMap(), stored(documents));

    QTreeView* v = main.FT1->view();
    auto* model = static_cast<platform::FolderModel*>(v->model());
    v->expand(model->index(documents));
    ASSERT_TRUE(waitFor([&] { return v->visualRect(model->index(odd)).isValid() && v->visualRect(model->index(plain)).isValid(); }));
    testsupport::Dialogs().Reset();
    clickRow(v, model->index(odd));
    waitFor([&] { return main.IkThumb1->Count() == 1; });

    EXPECT_EQ(main.FT1->SelectedNode(), stored(documents) + QStringLiteral("\\a") + QChar(platform::kNameBackslash) + u'b')
        << "the node carries the name's own backslash";
    ASSERT_EQ(main.IkThumb1->Count(), 1) << "the folder clicked is the folder shown";
    EXPECT_EQ(main.IkThumb1->FileNameOf(1), QStringLiteral("red.jpg"));
    EXPECT_FALSE(main.IkThumb1->ThumbnailOf(1).isNull());
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << "the user is told";
    const auto& box = testsupport::Dialogs().shown[0];
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("'") + odd + u'\'')) << "naming the folder as the user reads it: "
                                                                          << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("backslash"))) << box.prompt.toStdString();
    EXPECT_EQ(box.style & 0x70, platform::vbExclamation);
    EXPECT_EQ(lastMap(), stored(documents)) << "the settings cannot store the folder";
    EXPECT_EQ(platform::Attr(modGlobal::domAlbum.documentElement(), "LASTMAP"), lastAlbumFolder) << "nor the album";
    EXPECT_TRUE(modGlobal::bSaved);

    // Back on a folder of a stored form: kept as before, nothing told.
    testsupport::Dialogs().Reset();
    clickRow(v, model->index(plain));
    waitFor([&] { return main.IkThumb1->Folder() == stored(plain); });
    EXPECT_EQ(main.FT1->SelectedNode(), stored(plain));
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(lastMap(), stored(plain));
    EXPECT_TRUE(errors.empty());
}

} // namespace

