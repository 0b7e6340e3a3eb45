// Setting the look of pages: the seven attributes in their order, the scopes and the pages they pass
// over, the page being edited updated in place, the others rebuilt, and the album marked changed.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/folders.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "dialogs/look_writers.h"
#include "canvas/page_look.h"
#include "canvas/view_state.h"
#include "platform/xml.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Joins the seven look attributes into one string in a fixed order, with "-" for an attribute that
// is absent and nothing for one that is present but empty. One comparison thus covers the whole
// look: "||FFEE00||||" says that the paper colour is set and also that the other six are there and
// empty, so a setter that left the old background behind would fail.
QString LookOf(const pugi::xml_node& e) {
    QStringList parts;
    for (const char* n : {"BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"})
        parts << (platform::HasAttr(e, n) ? platform::Attr(e, n) : QStringLiteral("-"));
    return parts.join(u'|');
}

// Each test writes an album file, opens it through the main window and calls the setters directly,
// then reads the result back from domAlbum and from the canvas pixels. openAlbum has to run first,
// because page() and the setters work on the document it loads.
class PageDecorationTest : public MainWindowTest {
protected:
    // An album of `pages` pages, each with the picture background "old.jpg", and the root likewise.
    frmVendaro& openAlbum(const QString& pageType, const QString& cover, int pages) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Looks");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // Every attribute is present from the start, so an element nobody touched reads exactly as
        // Old() and never shows "-". The non-empty BACKGROUND and TRANSPARENCY make it visible
        // whether a setter for another kind clears them.
        const QByteArray look = R"( BACKGROUND="old.jpg" TRANSPARENCY="20" PAPERCOLOR="" GRADIENT1="" GRADIENT2="" GRADIENT="" PATTERN="")";
        QByteArray xml = "<ALBUM PAGETYPE=\"" + pageType.toUtf8() + "\" COVER=\"" + cover.toUtf8() + "\" VERSION=\"3.7v\"" + look + ">";
        for (int p = 1; p <= pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"" + look + "/>";
        // The one-piece cover is an element of its own behind the pages, with the same starting
        // look, so a test can tell a write to the cover from a write to page 1.
        if (cover == QLatin1String("SP")) xml += "<COVER NR=\"0\"" + look + "/>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // Whatever opening reported is dropped and the album is marked saved, so later checks on
        // errors and bSaved see the effect of the setters alone.
        errors.clear();
        bSaved = true;
        return main;
    }
    // Looks the page up by its NR value, not by its position. Without a match pugixml returns an
    // empty node, for which LookOf gives seven dashes.
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    // Goes by way of tab1 so that choosing tab2 is a real change of tab even when tab2 was already
    // showing. iCurPage has to be set in between, since the page tab opens on the current page.
    void showPage(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = nr;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
    static QString Old() { return QStringLiteral("old.jpg|20|||||"); }
    // A picture in a folder of a data folder made for the test, which becomes the program's.
    static bool PutPicture(const QTemporaryDir& data, const QString& folder, const char* name, const QImage& picture) {
        // The trailing backslash is needed because folder names are appended to sDataFolder as
        // they are. The global is changed even when creating the folder or saving fails; the
        // caller asserts the result.
        sDataFolder = data.path() + u'\\';
        return QDir(data.path()).mkpath(folder) && picture.save(data.filePath(folder + u'/' + QLatin1String(name)));
    }
    static QImage Filled(QColor colour) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }
};

// Each scope is run on a 22-page album and all pages, the root and the cover are compared, so a
// page written by mistake fails as clearly as one left out. The "all" scopes pass over pages 1 and
// 22 here, while the recto scope does write page 1 and the verso scope page 22. The verso scope is
// the one in the table that leaves the root as it was.
TEST_F(PageDecorationTest, ScopesWriteTheirPagesAndTheRootAsTheySay) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool root;
        std::vector<int> written;
    };
    // Expected looks in the order of LookOf: the paper colour is the third field, and a gradient
    // fills the fourth to sixth with its two colours and its direction.
    const QString paper = QStringLiteral("||FFEE00||||");
    const QString gradient = QStringLiteral("|||112233|445566|V|");
    const std::vector<Case> cases = {
        {"all paper", [] { SetAllPaperColors(QStringLiteral("FFEE00"), 0); }, true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"recto paper", [] { SetAllRectoPaperColors(QStringLiteral("FFEE00"), 0); }, true, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}},
        {"verso paper", [] { SetAllVersoPaperColors(QStringLiteral("FFEE00"), 0); }, false, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {"all gradient", [] { SetAllGradients(QStringLiteral("112233"), QStringLiteral("445566"), QStringLiteral("V"), 0); }, true,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh album for each case, so that pages written by one scope cannot pass for the work
        // of the next.
        openAlbum(QStringLiteral("11A7"), QStringLiteral("SP"), 22);
        c.set();
        // The expected look follows from the case's name, so a new gradient case needs the word
        // "gradient" in it; otherwise it is compared with the paper look.
        const QString written = std::string_view(c.name).find("gradient") != std::string_view::npos ? gradient : paper;
        EXPECT_EQ(LookOf(domAlbum.documentElement()), c.root ? written : Old());
        for (int p = 1; p <= 22; ++p) {
            const bool in = std::find(c.written.begin(), c.written.end(), p) != c.written.end();
            EXPECT_EQ(LookOf(page(p)), in ? written : Old()) << p;
        }
        // The one-piece cover after the last page is never a scope's.
        EXPECT_EQ(LookOf(domAlbum.documentElement().child("COVER")), Old());
        EXPECT_FALSE(bSaved);
        EXPECT_TRUE(errors.empty());
    }
}

// Five calls that must write nothing: paper on the first and last page of this album, an empty
// paper colour, a gradient lacking its second colour, and a gradient for all pages lacking its
// direction. Page 1 is refused here although the recto scope may write it, so the rule for a
// single page is stricter than that of the scope.
TEST_F(PageDecorationTest, OnePageRefusesWhatTheAlbumForbidsAndAnEmptyColourChangesNothing) {
    openAlbum(QStringLiteral("11A7"), QStringLiteral("SP"), 22);
    SetPaperColor(QStringLiteral("FFEE00"), 1);
    SetPaperColor(QStringLiteral("FFEE00"), 22);
    SetPaperColor(QString(), 3);
    SetGradient(QStringLiteral("112233"), QString(), QStringLiteral("H"), 3);
    SetAllGradients(QStringLiteral("112233"), QStringLiteral("445566"), QString(), 0);
    for (int p : {1, 3, 22}) EXPECT_EQ(LookOf(page(p)), Old()) << p;
    EXPECT_EQ(LookOf(domAlbum.documentElement()), Old());
    EXPECT_TRUE(bSaved) << "nothing written, nothing marked";

    // On the overview the page is rebuilt and its bitmap written; an odd direction is kept as given.
    SetGradient(QStringLiteral("112233"), QStringLiteral("445566"), QStringLiteral("h"), 3);
    EXPECT_EQ(LookOf(page(3)), QStringLiteral("|||112233|445566|h|"));
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(QFile::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("/3_.bmp"))));
    EXPECT_TRUE(errors.empty());
}

// The setters get the number of the page open on tab2 and must change its canvas without replacing
// it. The colours are read from a grab of the widget, so the test sees what is painted and not
// just what was stored.
TEST_F(PageDecorationTest, ThePageBeingEditedTakesTheLookInPlace) {
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 24);
    showPage(main, 4);
    platform::PictureBox& canvas = main.frmPage(4);
    const QWidget* before = canvas.widget();
    SetAllPaperColors(QStringLiteral("00FF00"), 4);
    // The same widget pointer before and after shows that the canvas was updated and not built
    // anew.
    EXPECT_EQ(canvas.widget(), before);
    EXPECT_EQ(canvas.BackColor(), RGB2VB(QStringLiteral("00FF00")));
    // With the old picture gone the paper colour comes from the canvas's back colour; a picture
    // left behind would cover it.
    EXPECT_TRUE(canvas.Picture().isNull());
    QImage shown = canvas.widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).rgb(), qRgb(0, 255, 0));

    SetGradient(QStringLiteral("FF0000"), QStringLiteral("0000FF"), QStringLiteral("H"), 4);
    EXPECT_EQ(LookOf(page(4)), QStringLiteral("|||FF0000|0000FF|H|"));
    shown = canvas.widget()->grab().toImage();
    // Sampled one pixel in from each edge, where a horizontal gradient is close to its end colours
    // but need not equal them, hence limits of 240 and 15 instead of exact values.
    const QColor left(shown.pixel(1, shown.height() / 2)), right(shown.pixel(shown.width() - 2, shown.height() / 2));
    EXPECT_GT(left.red(), 240);
    EXPECT_LT(left.blue(), 15);
    EXPECT_GT(right.blue(), 240);
    EXPECT_LT(right.red(), 15);
    EXPECT_TRUE(errors.empty());
}

// With the cover tab showing, page number 1 means the COVER element and its canvas frmCvr(1). The
// PAGE element with NR 1 must stay as it was, which would fail if the setter went by the number
// alone.
TEST_F(PageDecorationTest, AOnePieceCoverTakesItsLookOnItsTab) {
    frmVendaro& main = openAlbum(QStringLiteral("20B6_2"), QStringLiteral("SP"), 20);
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_EQ(main.ShownView(), View::CoverPart);
    SetPaperColor(QStringLiteral("123456"), 1);
    EXPECT_EQ(LookOf(domAlbum.documentElement().child("COVER")), QStringLiteral("||123456||||"));
    EXPECT_EQ(LookOf(page(1)), Old());
    EXPECT_EQ(main.frmCvr(1).BackColor(), RGB2VB(QStringLiteral("123456")));
    EXPECT_TRUE(errors.empty());
}

// The tile has one colour throughout, so the pixel in the middle of the page is the same wherever
// the tiling starts. The recto scope writes page 5 and the root, and leaves page 6 alone.
TEST_F(PageDecorationTest, PatternsShowOnThePageBeingEditedAfterTheWalkAndPassOverACalendarsTitle) {
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Patterns")));
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(QColor(200, 30, 30));
    ASSERT_TRUE(tile.save(data.filePath(QStringLiteral("Patterns/red.png"))));
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 24);
    sDataFolder = data.path() + u'\\';
    showPage(main, 5);
    SetAllRectoPatterns(QStringLiteral("red.png"), 5);
    EXPECT_EQ(LookOf(page(5)), QStringLiteral("||||||red.png"));
    EXPECT_EQ(LookOf(page(6)), Old());
    EXPECT_EQ(LookOf(domAlbum.documentElement()), QStringLiteral("||||||red.png"));
    const QImage shown = main.frmPage(5).widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).rgb(), qRgb(200, 30, 30));
    // A verso scope writes no page being edited here, and leaves this page's look as it is.
    SetAllVersoPatterns(QString(), 5);
    // Page 5 is odd, so neither verso call may repaint it, even though its number is passed as the
    // page being edited. The middle pixel is compared with the grab taken while the pattern was
    // showing.
    SetAllVersoPaperColors(QStringLiteral("00FF00"), 5);
    EXPECT_EQ(main.frmPage(5).widget()->grab().toImage().pixel(shown.width() / 2, shown.height() / 2), shown.pixel(shown.width() / 2, shown.height() / 2));
    EXPECT_TRUE(errors.empty());

    // A 13-page wall calendar: the title page keeps its look under all-page patterns, not under colours.
    openAlbum(QStringLiteral("KALP"), QString(), 13);
    sDataFolder = data.path() + u'\\';
    // The title page rule is tested on a calendar of 13 pages, so the count is confirmed before
    // the looks are judged.
    ASSERT_EQ(iPages, 13);
    SetAllPatterns(QStringLiteral("red.png"), 0);
    EXPECT_EQ(LookOf(page(1)), Old());
    EXPECT_EQ(LookOf(page(2)), QStringLiteral("||||||red.png"));
    SetAllPaperColors(QStringLiteral("00FF00"), 0);
    EXPECT_EQ(LookOf(page(1)), QStringLiteral("||00FF00||||"));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace modGlobal;

// Adds nothing to its base; it gives the picture tests a suite name of their own while they share
// the album and picture helpers.
class PictureBackgroundTest : public PageDecorationTest {};

TEST_F(PictureBackgroundTest, AnOwnNumberedPictureIsCopiedIntoTheAlbumAndShownOnThePage) {
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 24);
    QTemporaryDir data;
    ASSERT_TRUE(PutPicture(data, QStringLiteral("Backgrounds/A4W"), "07.jpg", Filled(Qt::red)));
    // Relative to the data folder and written with backslashes at the end and between its parts;
    // GetBGPath(2) joins the two into the folder that holds 07.jpg.
    sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
    showPage(main, 2);

    SetBackground(QStringLiteral("07.jpg"), 2, 0, GetBGPath(2));
    EXPECT_EQ(LookOf(page(2)), QStringLiteral("07.jpg|0|||||"));
    EXPECT_TRUE(QFile::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("/07.jpg"))));
    const QImage shown = main.frmPage(2).widget()->grab().toImage();
    // The picture was saved as a JPEG, which does not keep colours exactly, so the middle pixel is
    // held to limits and not to pure red.
    const QColor mid(shown.pixel(shown.width() / 2, shown.height() / 2));
    EXPECT_GT(mid.red(), 200);
    EXPECT_LT(mid.green(), 60);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());

    // A file that is not in its folder sets nothing and is reported.
    bSaved = true;
    // The missing file has to be noticed before anything is written: page 3 keeps its look, the
    // album stays marked saved and exactly one error is recorded.
    SetAllBackgrounds(QStringLiteral("absent.jpg"), 2, 50);
    EXPECT_EQ(LookOf(page(3)), Old());
    EXPECT_TRUE(bSaved);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:SetAllBackgrounds"));
}

// Page 2 takes the picture with its fade of 30, while page 3 and the root keep theirs. The name
// has letters in it, so unlike 07.jpg the file is not copied into the album folder.
TEST_F(PictureBackgroundTest, TheVersoPagesTakeTheirPictureFromTheVersoFolderAndLeaveTheRoot) {
    openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 24);
    QTemporaryDir data;
    ASSERT_TRUE(PutPicture(data, QStringLiteral("Versos/KAL"), "back.jpg", Filled(Qt::blue)));
    sVersoFolder = QStringLiteral("Versos\\KAL\\");
    SetAllVersoBackgrounds(QStringLiteral("back.jpg"), 0, 30);
    EXPECT_EQ(LookOf(domAlbum.documentElement()), Old());
    EXPECT_EQ(LookOf(page(2)), QStringLiteral("back.jpg|30|||||"));
    EXPECT_EQ(LookOf(page(3)), Old());
    EXPECT_FALSE(QFile::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("/back.jpg")))) << "library pictures stay where they are";
    // This folder is a global that outlasts the test, and while it is set even pages take their
    // backgrounds from it.
    sVersoFolder.clear();
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace modGlobal;

// A separate suite name on the same helpers, for the mirroring of left pages.
class MirroredBackgroundTest : public PageDecorationTest {};

// Left pages show a library picture mirrored, never the user's own numbered one.
TEST_F(MirroredBackgroundTest, OwnPicturesAreNeverMirrored) {
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 24);
    QTemporaryDir data;
    // Red on the left 20 columns and blue on the right 20, so the side a colour appears on tells
    // whether the picture was mirrored.
    QImage halves = Filled(Qt::blue);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 30; ++y) halves.setPixelColor(x, y, Qt::red);
    for (const char* name : {"07.jpg", "Sky.jpg"}) ASSERT_TRUE(PutPicture(data, QStringLiteral("Backgrounds/A4W"), name, halves));
    sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
    showPage(main, 2);
    // Reads one eighth in from the left edge, well away from the middle where scaling and JPEG
    // blur the two halves. Blue there means mirrored, red means as drawn.
    const auto leftColour = [&] {
        const QImage shown = main.frmPage(2).widget()->grab().toImage();
        return QColor(shown.pixel(shown.width() / 8, shown.height() / 2));
    };
    // Both files hold the same pixels and go to the same even page, so the name alone decides the
    // outcome.
    SetBackground(QStringLiteral("Sky.jpg"), 2, 0, GetBGPath(2));
    EXPECT_GT(leftColour().blue(), 200) << "a library picture on a left page is mirrored";
    SetBackground(QStringLiteral("07.jpg"), 2, 0, GetBGPath(2));
    EXPECT_GT(leftColour().red(), 200) << "the user's own picture is not";
    EXPECT_TRUE(errors.empty());
}

} // namespace
