// What the overview shows of each page, read from the screen's pixels of the page strip: pages added
// by Edit > Add or Remove Pages with the shipped layouts, and the texts of an album saved and opened
// again with File > Open.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "dialogs/frm_pages.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

using namespace modGlobal;

constexpr QRgb kPaper = qRgb(0xFF, 0xFF, 0x80); // PAPERCOLOR "FFFF80"

class OverviewThumbnailsTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmPages]"}, "sCoverChanged=The cover changed.");
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::Dialogs().Reset();
        sDataFolder.clear();
        sStylesFile.clear();
        sStyles2File.clear();
        MainWindowTest::TearDown();
    }
    // The shipped layouts, in the user's files of the test's folder (the editor moves them).
    void useShippedLayouts() {
        sDataFolder = QStringLiteral(DATA_FOLDER_DIR "/");
        sStylesFile = dir.filePath(QStringLiteral("Styles.xml"));
        sStyles2File = dir.filePath(QStringLiteral("Styles2.xml"));
        for (const QString& f : {sStylesFile, sStyles2File}) {
            QFile::remove(f);
            ASSERT_TRUE(QFile::copy(sDataFolder + QStringLiteral("Styles.xml"), f));
        }
    }
    // An album of `pages` pages on the paper colour, each holding `content`, written into the albums
    // root; its path.
    QString writeBook(const QString& name, int pages, const QByteArray& content) {
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(pages) + "A4\" COVER=\"B\" VERSION=\"3.7v\" PAPERCOLOR=\"FFFF80\">";
        for (int p = 1; p <= pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFF80\">" + content + "</PAGE>";
        xml += "</ALBUM>";
        const QString path = folder + u'/' + name + QStringLiteral(".aml");
        writeFile(platform::NativePath(path), xml);
        return path;
    }
    // File > Open through its file dialog, as the user opens an album.
    void openFromMenu(frmVendaro& main, const QString& path) {
        testsupport::Dialogs().textAnswers.push_back(path);
        main.Menu(QStringLiteral("mnuOpen"))->Click();
    }
    // The page strip as the screen shows it, and page p's rectangle in it.
    static QImage strip(frmVendaro& main) { return main.picSlidePage->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QRect shownRect(frmVendaro& main, int p) {
        return QRect(main.frmPage(p).widget()->mapTo(main.picSlidePage->widget(), QPoint(0, 0)), main.frmPage(p).widget()->size());
    }
    // A point of page p in the strip, from layout units.
    static QPoint at(frmVendaro& main, int p, double left, double top) {
        const QRect r = shownRect(main, p);
        return r.topLeft() + QPoint(int(left * r.width() / lPageWidth), int(top * r.height() / lPageHeight));
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
};

// "Add 5 sheets" on a 40-page A4 book: ten new pages, each laid out with a layout of the library and
// shown with it in the overview at once, on the paper colour, as an opened page would be drawn.
TEST_F(OverviewThumbnailsTest, PagesAddedFromTheDialogShowTheirLayoutsInTheOverviewAtOnce) {
    frmVendaro& main = loadSized();
    useShippedLayouts();
    ASSERT_TRUE(open(QStringLiteral("Forty"), writeBook(QStringLiteral("Forty"), 40, {})));
    ASSERT_GT(iStyleCount, 0) << "the library's layouts for the format";
    errors.clear();
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            EXPECT_EQ(pages->optChangePages(0).Caption(), QStringLiteral("Add 5 sheets"));
            pages->optChangePages(0).SetValue(true);
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(iPages, 50);
    const QImage shown = strip(main);
    for (int p = 41; p <= 50; ++p) {
        SCOPED_TRACE(p);
        const pugi::xml_node page = ChildAt(domAlbum.documentElement(), p - 1);
        ASSERT_TRUE(page.child("PICTURE") || page.child("TEXT")) << "the page took a layout";
        const QRect r = shownRect(main, p);
        // The strip shows the page there, not the face of its button: the paper inside the corner,
        // and the layout's frames somewhere on it.
        EXPECT_EQ(shown.pixel(at(main, p, 120, 120)), kPaper);
        int frames = 0;
        for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
            for (int x = r.left() + 2; x < r.right() - 2; ++x) frames += shown.pixel(x, y) != kPaper;
        EXPECT_GT(frames, r.width() * r.height() / 20) << "the layout's frames";
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// Pages added from the dialog join the overview beside the pages it shows, which keep their canvases
// and the pictures drawn on them: the overview follows the addition without being built again whole.
TEST_F(OverviewThumbnailsTest, PagesAddedFromTheDialogLeaveThePagesShownAsTheyAre) {
    frmVendaro& main = loadSized();
    const QString path = writeBook(QStringLiteral("Twenty"), 20,
                                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" FONT=\"Arial\" SIZE=\"60pt\" EMPH=\"BOLD\" "
                                   "LEFT=\"1000\" TOP=\"1000\" WIDTH=\"6000\" HEIGHT=\"2500\">Words</TEXT>");
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 20);
    std::vector<const QWidget*> canvases;
    std::vector<qint64> drawn;
    for (int p = 1; p <= 20; ++p) {
        canvases.push_back(main.frmPage(p).widget());
        drawn.push_back(main.frmPage(p).Picture().cacheKey());
    }
    ASSERT_FALSE(main.frmPage(1).Picture().isNull()) << "the overview draws its pages";
    errors.clear();
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            pages->optChangePages(0).SetValue(true);
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(iPages, 30);
    for (int p = 1; p <= 20; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(main.frmPage(p).widget(), canvases[p - 1]);
        EXPECT_EQ(main.frmPage(p).Picture().cacheKey(), drawn[p - 1]) << "not drawn again";
    }
    const QImage shown = strip(main);
    for (int p = 21; p <= 30; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(main.frmPage.Exists(p));
        EXPECT_EQ(shown.pixel(at(main, p, 120, 120)), kPaper) << "the new page on the album's paper";
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// A black text on each page shows in the overview, and again from the page bitmaps saved with the
// album once it is opened again; its page view shows it too.
TEST_F(OverviewThumbnailsTest, AnAlbumSavedAndOpenedAgainShowsItsTextsInTheOverview) {
    frmVendaro& main = loadSized();
    const QString path = writeBook(QStringLiteral("Words"), 24,
                                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" FONT=\"Arial\" SIZE=\"60pt\" EMPH=\"BOLD\" "
                                   "LEFT=\"1000\" TOP=\"1000\" WIDTH=\"6000\" HEIGHT=\"2500\">Words</TEXT>"
                                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"90\" FONT=\"Arial\" SIZE=\"40pt\" EMPH=\"BOLD\" "
                                   "LEFT=\"200\" TOP=\"3600\" WIDTH=\"1500\" HEIGHT=\"1900\">Up</TEXT>");
    const auto ink = [&main](const QImage& shown, int p, QRectF units) {
        int n = 0;
        const QPoint from = at(main, p, units.left(), units.top()), to = at(main, p, units.right(), units.bottom());
        for (int y = from.y(); y < to.y(); ++y)
            for (int x = from.x(); x < to.x(); ++x) n += qGray(shown.pixel(x, y)) < 80;
        return n;
    };
    const QRectF upright(1000, 1000, 6000, 2500), turned(200, 3600, 1500, 1900);
    const auto expectTexts = [&](const char* when) {
        const QImage shown = strip(main);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_GT(ink(shown, p, upright), 20) << when << ", page " << p;
            EXPECT_GT(ink(shown, p, turned), 0) << when << ", page " << p << ", the turned text";
            EXPECT_EQ(ink(shown, p, QRectF(7300, 300, 400, 400)), 0) << when << ", page " << p << ", beside the texts";
            EXPECT_EQ(shown.pixel(at(main, p, 7500, 500)), kPaper) << when << ", page " << p;
        }
    };
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 24);
    expectTexts("opened");
    main.Menu(QStringLiteral("mnuSave"))->Click();
    ASSERT_TRUE(bSaved);
    ASSERT_TRUE(QFile::exists(platform::NativePath(sAlbumsRoot + QStringLiteral("Words/1.bmp"))));
    main.Menu(QStringLiteral("mnuClose"))->Click();
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 24);
    ASSERT_TRUE(main.frmPage(1).Picture().width() > 0) << "shown from its saved bitmap";
    expectTexts("opened again");
    // The page view lays the same text out.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_TRUE(main.txtPage.Exists(ControlIndex(1, 1, iMaxTxt)));
    EXPECT_TRUE(main.txtPage(ControlIndex(1, 1, iMaxTxt)).Visible());
    EXPECT_TRUE(errors.empty()) << reported();
}

} // namespace
