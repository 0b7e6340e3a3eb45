// Borders of picture and text frames: what every frame of the album and one frame get, what turned
// and elliptic frames keep, the fill of text frames, and the frames the main window builds again
// where they show as it follows the writers.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "dialogs/frame_border_writers.h"
#include "platform/xml.h"

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Gives the named attributes' values in the order asked, joined by a bar, so one comparison covers
// them all. An attribute that is absent shows as "-", one present but empty as nothing:
// BORDERCOLOR="" with BORDERWIDTH="0.0" gives "|0.0", while an element with neither gives "-|-".
QString Attrs(const pugi::xml_node& e, std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << (platform::HasAttr(e, n) ? platform::Attr(e, n) : QStringLiteral("-"));
    return out.join(u'|');
}

// Writes a small album to disk and opens it in the main window, so the border writers work on the
// loaded document and on real controls. The tests then read the result back from domAlbum.
class FrameBordersTest : public MainWindowTest {
protected:
    // Both pages get the same markup, so a test can compare the page being shown with one that is
    // not. Without cover markup the album has COVER="W" and no COVER element; with it, COVER="SP"
    // and the element after the pages, which keeps page n at child n - 1.
    frmVendaro& openAlbum(const QByteArray& page1, const QByteArray& cover = {}) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Borders");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  R"(<ALBUM PAGETYPE="24A4" COVER=")" + (cover.isEmpty() ? QByteArray("W") : QByteArray("SP")) +
                      R"(" VERSION="3.7v" BORDERCOLOR="" BORDERWIDTH="" ROUNDRECT="0" SHADOW="0"><PAGE NR="1">)" + page1 +
                      R"(</PAGE><PAGE NR="2">)" + page1 + "</PAGE>" + (cover.isEmpty() ? QByteArray() : "<COVER NR=\"0\">" + cover + "</COVER>") +
                      "</ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // Cleared after loading, so that later checks on errors and bSaved speak only of the
        // writers' calls.
        errors.clear();
        bSaved = true;
        return main;
    }
    // The page counts from 1 and k from 0: picture(2, 0) is the first picture of page 2.
    static pugi::xml_node picture(int page, int k) { return NthChildNamed(ChildAt(domAlbum.documentElement(), page - 1), "PICTURE", k); }
    static pugi::xml_node text(int page, int k) { return NthChildNamed(ChildAt(domAlbum.documentElement(), page - 1), "TEXT", k); }
    // The page number is set while tab1 is selected, so that it is already in place when the
    // switch to tab2 shows the page.
    void showPage(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = nr;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
    // In order: a plain, a turned and an elliptic frame. The last two have no border attributes at
    // all, so a writer has to add them; otherwise Attrs would show "-".
    static QByteArray Pictures() {
        return R"(<PICTURE LEFT="100" TOP="100" WIDTH="2000" HEIGHT="1500" BORDERCOLOR="" BORDERWIDTH="0.0" ROUNDRECT="0" SHADOW="0"/>)"
               R"(<PICTURE LEFT="2500" TOP="100" WIDTH="2000" HEIGHT="1500" ROTATION="30" ROUNDRECT="0" SHADOW="0"/>)"
               R"(<PICTURE LEFT="100" TOP="2000" WIDTH="2000" HEIGHT="1500" ELLIPSE="1" ROUNDRECT="0" SHADOW="0"/>)";
    }
    // The first text has neither border nor fill, the second has both, so the tests cover gaining
    // and losing them.
    static QByteArray Texts() {
        return R"(<TEXT LEFT="100" TOP="4000" WIDTH="3000" HEIGHT="800" COLOR="" BORDERWIDTH="0.0" BORDERCOLOR="" BACKGROUNDCOLOR="">A</TEXT>)"
               R"(<TEXT LEFT="100" TOP="5000" WIDTH="3000" HEIGHT="800" COLOR="" BORDERWIDTH="1.0" BORDERCOLOR="FF0000" BACKGROUNDCOLOR="00FF00">B</TEXT>)";
    }
};

TEST_F(FrameBordersTest, AllPictureFramesTakeTheBorderAndOnlyPlainOnesTheirCorners) {
    openAlbum(Pictures());
    const int32_t blue = RGB2VB(QStringLiteral("0000FF"));
    // The last two arguments are corners and shadow; -1 leaves the value as it is, so SHADOW stays
    // 0 here.
    SetAllBorders(blue, QStringLiteral("2.0 mm (thick)"), 1, -1);
    const auto names = {"BORDERCOLOR", "BORDERWIDTH", "ROUNDRECT", "SHADOW"};
    EXPECT_EQ(Attrs(domAlbum.documentElement(), names), QStringLiteral("0000FF|2.0|1|0"));
    for (int p : {1, 2}) {
        EXPECT_EQ(Attrs(picture(p, 0), names), QStringLiteral("0000FF|2.0|1|0")) << p;
        EXPECT_EQ(Attrs(picture(p, 1), names), QStringLiteral("0000FF|2.0|0|0")) << "turned keeps its corners";
        EXPECT_EQ(Attrs(picture(p, 2), names), QStringLiteral("0000FF|2.0|0|0")) << "elliptic keeps its corners";
    }
    EXPECT_FALSE(bSaved);

    SetAllBorders(blue, sNone, 0, 1);
    // With no border the album's own width becomes empty, whereas each frame below gets "0.0".
    EXPECT_EQ(Attrs(domAlbum.documentElement(), names), QStringLiteral("||0|1"));
    EXPECT_EQ(Attrs(picture(1, 0), names), QStringLiteral("|0.0|0|1"));
    // The shadow, like the corners, passes the turned frame by.
    EXPECT_EQ(Attrs(picture(1, 1), names), QStringLiteral("|0.0|0|0"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameBordersTest, TextFramesLoseTheirFillWithAllBordersGoneButKeepItAlone) {
    frmVendaro& main = openAlbum(Texts());
    showPage(main, 1);
    const auto names = {"BORDERWIDTH", "BORDERCOLOR", "BACKGROUNDCOLOR"};
    SetAllBordersTxt(0, QStringLiteral("0.5 mm (fine)"), QString::number(RGB2VB(QStringLiteral("FFFF00"))));
    // Colour 0 is black and is written as "000000", not taken for an absent colour. Page 2 is read
    // because it is not the one shown.
    EXPECT_EQ(Attrs(text(2, 0), names), QStringLiteral("0.5|000000|FFFF00"));
    // The page being edited has its text frames built again: a fill now holds the first text.
    const int first = ControlIndex(1, 1, iMaxTxt);
    ASSERT_TRUE(main.frmTxtPage.Exists(first));
    EXPECT_EQ(main.frmTxtPage(first).BackColor(), RGB2VB(QStringLiteral("FFFF00")));

    SetAllBordersTxt(0, sNone, QString::number(RGB2VB(QStringLiteral("FFFF00"))));
    // This text began with a red border and a green fill; all three values go, although a fill was
    // passed.
    EXPECT_EQ(Attrs(text(1, 1), names), QStringLiteral("0.0||"));
    EXPECT_FALSE(main.frmTxtPage.Exists(first)) << "no border, no fill: the text alone";

    SetBorderTxt(RGB2VB(QStringLiteral("FF0000")), sNone, QString::number(RGB2VB(QStringLiteral("00FFFF"))), int16_t(first));
    EXPECT_EQ(Attrs(text(1, 0), names), QStringLiteral("0.0||00FFFF")) << "one frame keeps the fill passed";
    // The same text on page 2 stays as the call before left it.
    EXPECT_EQ(Attrs(text(2, 0), names), QStringLiteral("0.0||"));
    // A fill without a border is enough for the frame control to exist again.
    ASSERT_TRUE(main.frmTxtPage.Exists(first));
    EXPECT_EQ(main.frmTxtPage(first).BackColor(), RGB2VB(QStringLiteral("00FFFF")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameBordersTest, OnePictureFrameIsBuiltAgainWithItsBorder) {
    frmVendaro& main = openAlbum(Pictures());
    showPage(main, 1);
    const int index = ControlIndex(1, 1, iMaxPic);
    SetBorder(RGB2VB(QStringLiteral("FF0000")), QStringLiteral("1.0 mm (medium)"), int16_t(index), 0, 0, true);
    // Built again, the frame comes to the front of the page's pictures: the last element and slot.
    const int front = ControlIndex(1, 3, iMaxPic);
    // Slots count from 1 and elements from 0, so slot 3 is picture(1, 2).
    EXPECT_EQ(Attrs(picture(1, 2), {"BORDERCOLOR", "BORDERWIDTH"}), QStringLiteral("FF0000|1.0"));
    EXPECT_EQ(Attrs(picture(2, 0), {"BORDERCOLOR", "BORDERWIDTH"}), QStringLiteral("|0.0"));
    ASSERT_TRUE(main.shpPicPage.Exists(front));
    EXPECT_EQ(main.pageSide.PictureAt(front).borderWidth, QStringLiteral("1.0"));
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());
}

// The pages follow under a cover tab too, so the overview shows the new borders when it comes back.
TEST_F(FrameBordersTest, AllFramesOnACoverTabWriteThePagesAndLeaveTheCoverAlone) {
    frmVendaro& main = openAlbum(Pictures(), R"(<PICTURE LEFT="100" TOP="100" WIDTH="2000" HEIGHT="1500" BORDERWIDTH="0.0" BORDERCOLOR=""/>)");
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    // Stops here if the cover is not showing, as the rest would then test the ordinary page view.
    ASSERT_EQ(main.ShownView(), View::CoverPart);
    const QString bitmap = platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("/2_.bmp"));
    // Removed first, so that finding it afterwards proves the call below wrote it.
    QFile::remove(bitmap);
    SetAllBorders(RGB2VB(QStringLiteral("00FF00")), QStringLiteral("0.5 mm (fine)"), -1, -1);
    EXPECT_EQ(Attrs(picture(2, 0), {"BORDERCOLOR", "BORDERWIDTH"}), QStringLiteral("00FF00|0.5"));
    EXPECT_EQ(Attrs(domAlbum.documentElement().child("COVER").child("PICTURE"), {"BORDERCOLOR", "BORDERWIDTH"}), QStringLiteral("|0.0"));
    EXPECT_TRUE(QFile::exists(bitmap)) << "the page's bitmap made again";

    // One frame of the one-piece cover, found by its slot.
    SetBorder(RGB2VB(QStringLiteral("0000FF")), QStringLiteral("2.0 mm (thick)"), 1, -1, -1, false);
    // The same cover picture that the call for all frames left at "|0.0".
    EXPECT_EQ(Attrs(domAlbum.documentElement().child("COVER").child("PICTURE"), {"BORDERCOLOR", "BORDERWIDTH"}), QStringLiteral("0000FF|2.0"));
    EXPECT_TRUE(errors.empty());
}

} // namespace
