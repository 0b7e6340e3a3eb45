// The batch fill on the real main window: generated pictures in a temporary folder go into a small
// photo book's empty page frames, in page order, one undo step for the run; Stop keeps what was
// filled; a run cannot start inside another.
#include "editor/main_window_fixture.h"

#include "app/folders.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "app/startup_state.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "editor/batch_fill.h"
#include "editor/interaction/canvas_events.h"
#include "imaging/picture_document.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/ui/toolbar.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Paths as the folder trees give them: the stored form, separators as backslashes.
QString Stored(QString path) { return path.replace(u'/', u'\\'); }

using namespace modGlobal;
using namespace mainwindowtest;
using batchfill::Placement;

// --- the rules alone ---

TEST(BatchFillRules, CropOnlyAFrameThatSpansThePageOneWay) {
    // In these units a frame side spans the page when it is within one pixel, 15 units, of the
    // page's side, over or under. For the width that is 5985 to 6015, for the height 3985 to 4015.
    // One spanning side is enough for a crop, so 5984 by 4000 is still cropped while 5984 by 3984
    // is fitted. The last case, 6030 by 2000, shows that the limit holds on the far side too: a
    // frame two pixels too wide no longer spans.
    const double px = 15, py = 15, W = 6000, H = 4000; // a page of 400 x 266 pixels
    const struct {
        const char* what;
        bool selection;
        double w, h;
        Placement want;
    } cases[] = {
        {"no selection: whole, even over the whole page", false, W, H, Placement::Fit},
        {"no selection, small frame", false, 1000, 1000, Placement::Fit},
        {"whole page", true, W, H, Placement::Crop},
        {"full width, half height", true, W, H / 2, Placement::Crop},
        {"full height, half width", true, W / 2, H, Placement::Crop},
        {"one pixel short both ways still spans", true, W - px, H - py, Placement::Crop},
        {"one pixel over both ways still spans", true, W + px, H + py, Placement::Crop},
        {"width a twip past the pixel", true, W - px - 1, H, Placement::Crop},
        {"both a twip past the pixel", true, W - px - 1, H - py - 1, Placement::Fit},
        {"smaller both ways", true, 3000, 2000, Placement::Fit},
        {"wider than the page, lower", true, W + 2 * px, H / 2, Placement::Fit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The arguments go in pairs, width before height: the frame, the page, then the size of
        // one pixel. All six are plain numbers, so a swapped pair would still compile.
        EXPECT_EQ(batchfill::PlacementOf(c.selection, c.w, c.h, W, H, px, py), c.want);
    }
}

// The files are created but left empty, so the result rests on names and paths and not on what a
// picture holds.
TEST(BatchFillRules, UsedPicturesAreLeftOutByTheFileTheyName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        QFile f(dir.path() + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folder = dir.path();
    // The pane's list is deliberately not alphabetical. That lets the call with no used pictures
    // prove that the order given is the order returned.
    const QStringList pane{QStringLiteral("d.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    // Each entry is a page file's name, a bar, and the path the picture came from; the part after
    // the bar decides. The empty first entry and the one without a bar must be passed over without
    // matching anything. This local list hides the global of the same name, so the test leaves the
    // program's state alone.
    const QStringList arrPic{
        QString(),
        QStringLiteral("_1.jpg|") + canvasevents::JoinPath(folder, QStringLiteral("a.jpg")), // as the placement writes it
        QStringLiteral("_2.jpg|") + folder + QStringLiteral("/b.jpg"),                         // another separator
        QStringLiteral("_3.jpg|") + folder + QStringLiteral("//./c.jpg"),                      // the same file all the same
        QStringLiteral("_4.jpg|") + folder + QStringLiteral("/other/d.jpg"),                   // another file
        QStringLiteral("no bar"),
    };
    // a.jpg, b.jpg and c.jpg drop out although their paths are spelled in three ways. d.jpg stays
    // because the entry with that name lies in the subfolder "other": comparing bare file names
    // would wrongly drop it.
    EXPECT_EQ(batchfill::UnusedPictures(pane, folder, arrPic), QStringList{QStringLiteral("d.jpg")});
    EXPECT_EQ(batchfill::UnusedPictures(pane, folder, {}), pane) << "the pane's order";
    // The second path differs in case and also has a longer ending. Even a comparison that ignores
    // case must say no here, so matching on a common beginning is not enough.
    EXPECT_FALSE(batchfill::SamePicturePath(folder + QStringLiteral("/a.jpg"), folder + QStringLiteral("/A.jpg.x")));
}

// --- on the window ---

class BatchFillTest : public MainWindowTest {
protected:
    // A failed assertion here keeps the test body from running, so no test works without its two
    // temporary folders.
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(pictures.isValid());
        testsupport::Dialogs().Reset();
        // Sorting by name is the starting point, which lets the tests expect a, b, c, d whatever
        // order the files were written in.
        iSort = 1;
    }
    // These globals outlive the fixture. The data folder's path must be cleared because the folder
    // itself is deleted with the fixture's members, and the next test would otherwise start with a
    // path to nothing.
    void TearDown() override {
        sDataFolder.clear();
        bTheme = false;
        iSort = 1;
        testsupport::Dialogs().Reset();
        MainWindowTest::TearDown();
    }

    // A photo book with all its 48 pages: page 1 two empty frames, page 2 a frame without FILE (not empty)
    // and an empty one, page 3 an empty one; shown in the overview.
    frmVendaro& openBook() {
        // This function returns a reference, so its checks are EXPECT and not ASSERT, which needs
        // a void function. A book that fails to open therefore doesn't end the test here.
        frmVendaro& main = loadSized();
        const QByteArray frame = "<PICTURE FILE=\"\" LEFT=\"%1\" TOP=\"100\" WIDTH=\"900\" HEIGHT=\"700\"/>";
        // The template is copied first because replace() changes the array it is called on.
        // Without the copy the first call would use up the placeholder and every later frame would
        // get the first one's left edge.
        const auto at = [&](int left) { return QByteArray(frame).replace("%1", QByteArray::number(left)); };
        QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">";
        xml += "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + at(100) + at(1200) + "</PAGE>";
        xml += "<PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"><PICTURE LEFT=\"100\" TOP=\"100\" WIDTH=\"900\" HEIGHT=\"700\"/>" + at(1200) + "</PAGE>";
        xml += "<PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\">" + at(300) + "</PAGE>";
        // The remaining pages have no frames, so a run finds exactly four empty ones: two on page
        // 1, one on page 2 and one on page 3.
        for (int p = 4; p <= 48; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFFFF\"/>";
        xml += "</ALBUM>";
        EXPECT_TRUE(openDocument(QStringLiteral("Book"), xml));
        bTheme = false;
        sDataFolder = data.path() + u'/';
        // Errors raised while loading and opening are dropped, so a test that expects none judges
        // its own steps.
        errors.clear();
        return main;
    }
    // All the pictures have the same content and differ in name alone, which is what the tests
    // look at. An existing file of that name is overwritten. A failed assertion leaves this helper
    // but not the test that called it.
    void writePictures(std::initializer_list<const char*> names) {
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(qRgb(40, 120, 200));
        for (const char* name : names) {
            QFile f(pictures.path() + u'/' + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(modImageKit::EncodeJpeg(img, 80));
        }
    }
    // Both numbers count from 1, and k counts every PICTURE of the page, with or without FILE. For
    // page 2 and k = 2 the first frame lowers k to 1, the second to 0, and the second is returned.
    // A page or frame that doesn't exist gives an empty node.
    static pugi::xml_node frameAt(int page, int k) {
        pugi::xml_node p = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(page).constData());
        for (pugi::xml_node c : p.children("PICTURE"))
            if (--k == 0) return c;
        return {};
    }
    // The picture each empty frame of the book got, by its file name ("" for none).
    static QStringList sources() {
        QStringList list;
        // These are the four frames that openBook() leaves empty, in page order, so the list reads
        // as the order of filling. The first frame of page 2 is left out because it has no FILE.
        for (auto [page, k] : {std::pair{1, 1}, {1, 2}, {2, 2}, {3, 1}}) {
            const QString source = platform::Attr(frameAt(page, k), "SOURCE");
            // Without a backslash lastIndexOf() gives -1 and mid(0) returns the whole text, so an
            // unfilled frame yields an empty string.
            list.append(source.mid(source.lastIndexOf(u'\\') + 1));
        }
        return list;
    }
    // The timer steps use this count to act at a known point of a run, such as after the second
    // picture.
    static int filled() {
        int n = 0;
        for (const QString& s : sources()) n += !s.isEmpty();
        return n;
    }
    // Reads the album from disk and not from the document in memory, so it shows what the run
    // really saved.
    QString savedAlbum() const {
        return QString::fromUtf8(platform::ReadFileBytes(sAlbumsRoot + QStringLiteral("Book/Book.aml")));
    }
    // Runs `step` at each turn of the event loop that the run lets through.
    static std::unique_ptr<QTimer> duringTheRun(std::function<void()> step) {
        // With an interval of zero the timer fires whenever the run lets events through. The
        // caller must keep the returned pointer for as long as the step is wanted, since
        // destroying it ends the calls. Steps capture local variables by reference, so those are
        // declared before the timer and outlive it.
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(0);
        QObject::connect(timer.get(), &QTimer::timeout, std::move(step));
        timer->start();
        return timer;
    }

    // The first folder stands in for the program's data folder, the second holds the generated
    // pictures shown in the pane.
    QTemporaryDir data, pictures;
};

// Covers two runs with nothing to place: one before a folder was chosen, one after the folder on
// show was deleted. Each still adds its undo step, though the document's text stays the same.
TEST_F(BatchFillTest, NoFolderOrAGoneFolderGivesOneUndoStepOnly) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg"});
    const QString before = domAlbum.xml();
    const int16_t stack = iStack;
    main.mnuBatch1_Click();
    EXPECT_EQ(iStack, stack + 1);
    main.SetFolderView(pictures.path());
    // Makes sure the pane had listed the picture before the folder goes, so the second run starts
    // from a list whose file is missing.
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    ASSERT_TRUE(QDir(pictures.path()).removeRecursively());
    main.mnuBatch2_Click();
    EXPECT_EQ(iStack, stack + 2);
    EXPECT_EQ(domAlbum.xml(), before);
    // The form counts as hidden when it isn't loaded, so that is asked first.
    EXPECT_FALSE(frmProgressBatch::Instance().IsLoaded() && frmProgressBatch::Instance().Visible());
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BatchFillTest, UnusedPicturesFillEveryEmptyFrameInOrderAndASecondRunFindsNone) {
    frmVendaro& main = openBook();
    // Written out of order, so that the sorted result can't come from the order of creation. There
    // is one picture more than there are empty frames, which leaves e.jpg for the last part of the
    // test.
    writePictures({"e.jpg", "c.jpg", "a.jpg", "d.jpg", "b.jpg"});
    main.SetFolderView(pictures.path());
    ASSERT_EQ(main.IkThumb1->Count(), 5);
    writePictures({"0.jpg"}); // come after the pane was filled: not among its pictures
    const int16_t stack = iStack;

    main.mnuBatch1_Click();
    // By name 0.jpg would come first. Its absence shows that the run takes its pictures from the
    // pane and doesn't read the folder again.
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    EXPECT_FALSE(frameAt(2, 1).attribute("FILE")) << "a frame without FILE is not empty";
    EXPECT_FALSE(platform::Attr(frameAt(1, 1), "FILE").isEmpty());
    EXPECT_EQ(platform::Attr(frameAt(1, 1), "SOURCE"), Stored(canvasevents::JoinPath(pictures.path(), QStringLiteral("a.jpg"))));
    EXPECT_EQ(iStack, stack + 1) << "one undo step for the run";
    EXPECT_TRUE(savedAlbum().contains(QStringLiteral("a.jpg"))) << "saved at the end";
    EXPECT_TRUE(testsupport::Dialogs().shown.empty());
    EXPECT_FALSE(bBatchMode);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_FALSE(frmProgressBatch::Instance().Visible());

    // Again: no frame is empty, nothing changes.
    const QString filledOnce = domAlbum.xml();
    // e.jpg is still unused at this point, so it is the lack of an empty frame that leaves the
    // document unchanged.
    main.mnuBatch1_Click();
    EXPECT_EQ(domAlbum.xml(), filledOnce);

    // A new empty frame takes the one picture no page uses yet.
    pugi::xml_node extra = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", "3").append_child("PICTURE");
    // The FILE attribute has to be there with an empty value: without it the run would not treat
    // the frame as empty.
    for (auto [name, value] : {std::pair{"FILE", ""}, {"LEFT", "1200"}, {"TOP", "100"}, {"WIDTH", "900"}, {"HEIGHT", "700"}})
        platform::SetAttr(extra, name, QString::fromLatin1(value));
    main.mnuBatch1_Click();
    EXPECT_TRUE(platform::Attr(extra, "SOURCE").endsWith(QStringLiteral("\\e.jpg")));
    // The new frame is the second on page 3 and not among the four listed here, so this checks
    // that the earlier frames kept their pictures.
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BatchFillTest, TheSortSettingOrdersThePictures) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    // Modified: d oldest, then b, c, a.
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-10);
    // The times lie a minute apart: d.jpg at the start, b.jpg 60 seconds later, c.jpg at 120 and
    // a.jpg at 180. That is wide enough that a file system with coarse time stamps still tells
    // them apart.
    int age = 0;
    for (const char* name : {"d.jpg", "b.jpg", "c.jpg", "a.jpg"}) {
        QFile f(pictures.path() + u'/' + QLatin1String(name));
        // Opened for reading and writing because the time is set through an open file, and this
        // mode doesn't cut the picture to nothing as plain writing would.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t0.addSecs(60 * age++), QFileDevice::FileModificationTime));
    }
    main.SetFolderView(pictures.path());
    const QString before = domAlbum.xml();
    const struct {
        int sort;
        QStringList want;
    } cases[] = {
        {2, {"d.jpg", "b.jpg", "c.jpg", "a.jpg"}},
        {1, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}},
        {0, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}}, // the pane's own order, by name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        // Each round needs both resets. Loading the old text empties the frames, but the list of
        // pictures in use is kept apart from it. If that list stayed, the next run would take all
        // four pictures as used and fill nothing.
        ASSERT_TRUE(domAlbum.LoadXML(before));
        arrPic = QStringList{QString()};
        iSort = c.sort;
        main.mnuBatch1_Click();
        EXPECT_EQ(sources(), c.want);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(BatchFillTest, SelectedPicturesArePlacedAgainAndAnUnreadableOneIsPassedOver) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg", "c.jpg"});
    {
        // The inner block closes the file, and so writes it out, before the pane reads the folder.
        QFile broken(pictures.path() + QStringLiteral("/bad.jpg"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    main.SetFolderView(pictures.path());
    // The pane counts the broken file as well, so it is the run that has to find out that it can't
    // be read.
    ASSERT_EQ(main.IkThumb1->Count(), 4);
    main.mnuBatch1_Click();
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "c.jpg", ""})) << "the unreadable file gives its frame to the next";
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 1) << "its load message";

    // The last two frames emptied again; a selected picture that a page already uses goes in again.
    for (auto [page, k] : {std::pair{2, 2}, {3, 1}}) {
        // Both attributes are cleared: an empty FILE makes the frame free for the run, and SOURCE
        // is what sources() reads.
        platform::SetAttr(frameAt(page, k), "FILE", QString());
        platform::SetAttr(frameAt(page, k), "SOURCE", QString());
    }
    main.IkThumb1->Select(2); // b.jpg, already on page 1
    // Guards the position used above. The pane holds a, b, bad and c, counted from 1, and the
    // expected result below depends on b.jpg being the second.
    ASSERT_EQ(main.IkThumb1->FileNameOf(2), QStringLiteral("b.jpg"));
    main.mnuBatch2_Click();
    // One selected picture fills one frame. The first free one, on page 2, gets b.jpg a second
    // time, and the frame on page 3 stays empty instead of repeating it.
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "b.jpg", ""}));
}

// A JPEG whose data end early would print grey where they are missing: the run passes it over
// with its warning and fills the frame with the next picture.
TEST_F(BatchFillTest, APictureReadOnlyInPartIsPassedOverAndTheOthersFillTheFrames) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    {
        QFile f(pictures.path() + QStringLiteral("/b.jpg"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Half the file keeps the beginning of the JPEG, so it still looks like a picture when
        // opened and the gap shows up later, in the image data.
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    main.SetFolderView(pictures.path());
    ASSERT_EQ(main.IkThumb1->Count(), 4);
    main.mnuBatch1_Click();
    // Three whole pictures for four frames: c.jpg moves up into the frame b.jpg would have had,
    // and the last frame stays empty.
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "c.jpg", "d.jpg", ""}));
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << "its warning";
    EXPECT_TRUE(testsupport::Dialogs().shown[0].prompt.contains(QStringLiteral("b.jpg")));
    EXPECT_FALSE(frmPictureProcessor::Instance().IsLoaded() && frmPictureProcessor::Instance().Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BatchFillTest, StopKeepsTheFramesFilledSoFarAndOneUndoRestoresTheBook) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    main.SetFolderView(pictures.path());
    const QString before = domAlbum.xml();
    const int16_t stack = iStack;

    bool stopped = false;
    const auto timer = duringTheRun([&] {
        // The flag keeps Stop from being clicked again if further turns come while two frames are
        // filled.
        if (!stopped && filled() == 2) {
            stopped = true;
            frmProgressBatch::Instance().cmdCancel->Click();
        }
    });
    main.mnuBatch1_Click();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "", ""}));
    EXPECT_FALSE(bCancelBatch) << "the next run starts afresh";
    EXPECT_FALSE(bBatchMode);
    EXPECT_FALSE(frmProgressBatch::Instance().Visible());
    const QString saved = savedAlbum();
    EXPECT_TRUE(saved.contains(QStringLiteral("b.jpg")));
    // A stopped run saves too, with exactly the two pictures placed so far.
    EXPECT_FALSE(saved.contains(QStringLiteral("c.jpg")));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(errors.empty());

    main.mnuUndo_Click();
    EXPECT_EQ(domAlbum.xml(), before);
    // Reports each error raised by the undo as a failure of its own, with its number and place,
    // where a check for an empty list would only say that there was one.
    for (const auto& e : errors) ADD_FAILURE() << e.number << " " << e.location.toStdString();
}

TEST_F(BatchFillTest, WhileItRunsTheCommandsAreOffAndASecondRunIsRefused) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    main.SetFolderView(pictures.path());
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuBatch1"))->Enabled());
    ASSERT_TRUE(main.Toolbar1->Enabled());
    const int16_t stack = iStack;

    int seen = 0;
    QStringList labels;
    const auto timer = duringTheRun([&] {
        // The timer may also fire outside the run, and those turns must not count.
        if (!bBatchMode) return;
        const QString label = frmProgressBatch::Instance().lblProgress->Caption();
        // Several turns can pass under the same label, so a label is noted only when it changes.
        // The first one noted dates from before the first picture's label and is skipped in the
        // comparison after the run.
        if (labels.isEmpty() || labels.last() != label) labels.append(label);
        // The checks below are made once, on the first turn inside the run; later turns just
        // collect labels.
        if (seen++ > 0) return;
        frmProgressBatch& progress = frmProgressBatch::Instance();
        EXPECT_TRUE(progress.Visible());
        EXPECT_TRUE(progress.cmdCancel->Enabled());
        EXPECT_EQ(progress.PB1->Max(), 4);
        EXPECT_FALSE(main.Menu(QStringLiteral("mnuFile"))->Enabled());
        EXPECT_FALSE(main.Toolbar1->Enabled());
        // A start by the tool bar's buttons or the menu items, as F6 and F7 run them, does nothing.
        const QString during = domAlbum.xml();
        // The handlers are called directly, past the disabled tool bar and menu, so the refusal
        // has to come from the handlers themselves.
        main.Toolbar1_ButtonClick(6);
        main.Toolbar1_ButtonClick(7);
        main.mnuBatch1_Click();
        // The outer run has already taken its undo step by its first turn; the three refused
        // starts add none.
        EXPECT_EQ(iStack, stack + 1);
        EXPECT_EQ(domAlbum.xml(), during);
    });
    main.mnuBatch1_Click();
    // Without this the test could pass with no turn seen, and none of the checks inside the step
    // made.
    EXPECT_GT(seen, 0);
    // Seen between pictures: the last one's label is set after the last turn of the loop.
    EXPECT_EQ(labels.mid(1), (QStringList{"Picture 1/4", "Picture 2/4", "Picture 3/4"}));
    EXPECT_EQ(frmProgressBatch::Instance().lblProgress->Caption(), QStringLiteral("Picture 4/4"));
    EXPECT_EQ(filled(), 4);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuFile"))->Enabled());
    EXPECT_TRUE(main.Toolbar1->Enabled());
    EXPECT_TRUE(errors.empty());
}

// F6 and F7 are the menu items' shortcuts; the menu items and the sixth and seventh tool buttons
// start the two runs.
TEST_F(BatchFillTest, TheMenuItemsAndToolButtonsStartTheRuns) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg"});
    main.SetFolderView(pictures.path());
    platform::MenuItem* batch1 = main.Menu(QStringLiteral("mnuBatch1"));
    platform::MenuItem* batch2 = main.Menu(QStringLiteral("mnuBatch2"));
    ASSERT_TRUE(batch1 && batch2);
    // The shortcuts are compared as settings of the menu items; no key is pressed here.
    EXPECT_EQ(batch1->Action()->shortcut(), QKeySequence(QStringLiteral("F6")));
    EXPECT_EQ(batch2->Action()->shortcut(), QKeySequence(QStringLiteral("F7")));
    platform::ToolbarButton& tool6 = main.Toolbar1->Buttons()(6);
    platform::ToolbarButton& tool7 = main.Toolbar1->Buttons()(7);
    EXPECT_EQ(tool6.Caption(), QStringLiteral("Auto-Fill"));
    EXPECT_EQ(tool7.Caption(), QStringLiteral("Fill Selected"));

    batch1->Trigger();
    // Two pictures for four frames: the run ends when the pictures run out and doesn't start over
    // with a.jpg.
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "", ""}));
    main.IkThumb1->Select(1);
    batch2->Trigger();
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "a.jpg", ""}));
    // Selecting the second picture replaces the earlier selection. If a.jpg were still selected as
    // well, it would come first by name and take the last free frame.
    main.IkThumb1->Select(2);
    tool7.Action()->trigger();
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "a.jpg", "b.jpg"}));
    // Two frames emptied again: the sixth button takes only pictures no page uses, and page 1 has both.
    for (auto [page, k] : {std::pair{2, 2}, {3, 1}}) platform::SetAttr(frameAt(page, k), "FILE", QString());
    for (auto [page, k] : {std::pair{2, 2}, {3, 1}}) platform::SetAttr(frameAt(page, k), "SOURCE", QString());
    tool6.Action()->trigger();
    EXPECT_EQ(sources(), (QStringList{"a.jpg", "b.jpg", "", ""})) << "both pictures are on page 1";
    EXPECT_TRUE(errors.empty());
}

TEST_F(BatchFillTest, ClosingTheWindowDuringARunStopsItAndKeepsTheWindow) {
    frmVendaro& main = openBook();
    writePictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    main.SetFolderView(pictures.path());
    // -1 means that closing hasn't been tried yet. The step sets it to 0, the value for letting
    // the window close, so the 1 found after the run must come from the query handler.
    int cancel = -1;
    const auto timer = duringTheRun([&] {
        if (cancel != -1 || filled() != 1) return;
        cancel = 0;
        main.Form_QueryUnload(cancel, 0);
    });
    main.mnuBatch1_Click();
    EXPECT_EQ(cancel, 1);
    // Closing works like Stop here: the picture already placed stays, no further one is placed,
    // and the album is saved.
    EXPECT_EQ(filled(), 1);
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(savedAlbum().contains(QStringLiteral("a.jpg")));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace modGlobal;

// A large square picture: a frame over the whole page is filled by its cut, a smaller frame takes
// it whole and becomes square.
TEST_F(BatchFillTest, AFrameOverThePageTakesTheCutPictureASmallerOneTheWholeOne) {
    frmVendaro& main = openBook();
    {
        QImage img(4000, 4000, QImage::Format_RGB32);
        img.fill(qRgb(10, 160, 90));
        QFile f(pictures.path() + QStringLiteral("/big.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(modImageKit::EncodeJpeg(img, 60));
        ASSERT_TRUE(QFile::copy(f.fileName(), pictures.path() + QStringLiteral("/big2.jpg")));
    }
    main.SetFolderView(pictures.path());
    ASSERT_EQ(main.IkThumb1->Count(), 2);
    // A FILE that isn't empty takes both frames of page 1 out of the run, so big.jpg goes to the
    // frame on page 2 and big2.jpg to the one on page 3.
    for (auto [page, k] : {std::pair{1, 1}, {1, 2}}) platform::SetAttr(frameAt(page, k), "FILE", QStringLiteral("kept.jpg"));
    const QString W = QString::number(lPageWidth), H = QString::number(lPageHeight);
    // These nodes are read again after the run, which relies on the run changing the attributes of
    // the frames in place.
    pugi::xml_node whole = frameAt(2, 2), small = frameAt(3, 1);
    for (auto [name, value] : {std::pair{"LEFT", QStringLiteral("0")}, {"TOP", QStringLiteral("0")}, {"WIDTH", W}, {"HEIGHT", H}})
        platform::SetAttr(whole, name, value);

    main.mnuBatch1_Click();
    EXPECT_TRUE(platform::Attr(whole, "SOURCE").endsWith(QStringLiteral("\\big.jpg")));
    EXPECT_EQ(platform::Attr(whole, "WIDTH"), W) << "cut to the page, the frame as it was";
    EXPECT_EQ(platform::Attr(whole, "HEIGHT"), H);
    EXPECT_TRUE(platform::Attr(small, "SOURCE").endsWith(QStringLiteral("\\big2.jpg")));
    // The frame started at 900 by 700, a ratio of about 1.29, and the picture is square. A ratio
    // close to 1 therefore shows that the frame was reshaped; the margin leaves room for rounding.
    const double w = platform::CDbl(platform::Attr(small, "WIDTH")), h = platform::CDbl(platform::Attr(small, "HEIGHT"));
    EXPECT_NEAR(w / h, 1.0, 0.02) << "the whole picture, the frame reshaped to it";
    EXPECT_TRUE(errors.empty());
}

} // namespace
