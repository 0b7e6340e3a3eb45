// Picking an object up into the selection frame and putting it back: the layout-unit arithmetic,
// the element a slot names, when a text is laid out again, and on the real main window the pick-up,
// the commit into the album document as one undo step, and an untouched hold that changes nothing.
#include "../main_window_fixture.h"

#include "document/album_documents.h"

#include "catalogue/album_spec.h"
#include "document/file_commands.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/selection_rules.h"
#include "platform/strings.h"
#include "support/gif_files.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"
#include "platform/xml.h"

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using namespace selectionrules;

TEST(SelectionRules, LayoutUnitsDivideByTheScaleThenTheZoomAndRoundOnce) {
    const struct {
        double twips, fResz, zoom;
        std::optional<int32_t> units;
    } cases[] = {
        {1500, 0, 1.5, std::nullopt}, {1500, 0.5, 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUnits(c.twips, c.fResz, c.zoom), c.units) << c.twips << " " << c.fResz;
    // Halves go to the even neighbour: 1234.5 and 1235.5 layout units.
    EXPECT_EQ(ToUnits(1234.5 * 0.6, 0.6, 1), 1234);
    EXPECT_EQ(ToUnits(1235.5 * 0.6, 0.6, 1), 1236);
    EXPECT_FALSE(ToUnits(0, 0, 0, 10, 0.4, 0).has_value());
}

TEST(SelectionRules, BordersAndTurnedPicturesGiveTheStoredRectangle) {
    // A picture frame at 1500, 750, 3000 x 2250 with a 3-pixel border at 15 twips per pixel.
    const TwipsRect inside = InsideBorder({1500, 750, 3000, 2250}, 3, 15, 15);
    EXPECT_EQ(ToUnits(inside.left, inside.top, inside.width, inside.height, 0.4, 1.5), (UnitRect{2575, 1325, 4850, 3600}));
    EXPECT_EQ(ToUnits(1500, 750, 3000, 2250, 0.4, 1.5), (UnitRect{2500, 1250, 5000, 3750}));
    // A turned picture: the box at 1200, 900 holding the drawing at 60, 30 of 2400 x 1800, its
    // unturned frame 2000 x 1500 with a 2-pixel border.
    EXPECT_EQ(ToUnits(1200 + 60, 900 + 30, 2400, 1800, 0.4, 1.5), (UnitRect{2100, 1550, 4000, 3000}));
    const TwipsRect unturned = InsideBorder({0, 0, 2000, 1500}, 2, 15, 15);
    EXPECT_EQ(ToUnits(unturned.width, 0.4, 1.5), 3233);
    EXPECT_EQ(ToUnits(unturned.height, 0.4, 1.5), 2400);
}

TEST(SelectionRules, SlotsNameTheirPartAndRank) {
    EXPECT_EQ(PlaceOfSlot(33, 32).part, 2);
    EXPECT_EQ(PlaceOfSlot(33, 32).rank, 1);
    EXPECT_EQ(PlaceOfSlot(32, 32).part, 1);
    EXPECT_EQ(PlaceOfSlot(32, 32).rank, 32);
    EXPECT_EQ(PlaceOfSlot(0, 32).part, 0);
}

TEST(SelectionRules, ATextIsLaidOutAgainOnlyWhenItsLinesChangeLength) {
    const struct {
        const char* rotation;
        int32_t width, height;
        Relayout relayout;
    } cases[] = {
        {"0", 900, 200, Relayout::Upright}, {"0", 800, 300, Relayout::None},     {"180", 900, 200, Relayout::Turned},
        {"-180", 800, 300, Relayout::None}, {"90", 900, 200, Relayout::None},    {"90", 800, 300, Relayout::Turned},
        {"-270", 800, 300, Relayout::Turned}, {"45", 900, 300, Relayout::None}, {"", 900, 300, Relayout::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelayoutOf(QString::fromLatin1(c.rotation), 800, 200, c.width, c.height), c.relayout) << c.rotation;
}

class SelectionCommitTest : public MainWindowTest {
protected:
    // Page 1 holds a picture frame and a text; the page view shows page 1.
    frmVendaro& openPage() {
        frmVendaro& main = openPageView(
            QStringLiteral("Held"),
            "<PICTURE LEFT=\"1000\" TOP=\"800\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\"/>"
            "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"4000\" TOP=\"3000\" WIDTH=\"2400\" HEIGHT=\"600\">A few words that wrap</TEXT>");
        EmptyStack();
        bSaved = true;
        errors.clear();
        return main;
    }
    static pugi::xml_node element(const char* name) { return domAlbum.documentElement().first_child().child(name); }
    static int32_t attr(const pugi::xml_node& e, const char* name) { return platform::CLng(platform::Attr(e, name)); }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += e.location.toStdString() + " " + std::to_string(e.number) + "; ";
        return out;
    }
};


struct Kind {
    const char* what;
    const char* element;
    int rank; // among the part's elements of its name
    int32_t left, top, width, height;
    const char* rest; // its other attributes and its text
};
// One of every kind of object, each at a place a pixel of the screen does not divide evenly, all
// inside the margins the release keeps them in (nearer, the clamp would pull their outline in).
const Kind kKinds[] = {
    {"a picture", "PICTURE", 1, 397, 589, 1500, 1000, "FILE=\"Red.png\" SOURCE=\"Red.png\" BORDERWIDTH=\"0.0\"/>"},
    {"a turned picture", "PICTURE", 2, 2411, 1987, 1225, 1225, "WIDTH2=\"1000\" HEIGHT2=\"1000\" FILE=\"\" ROTATION=\"15\"/>"},
    {"clip-art", "CLIPART", 1, 613, 1703, 900, 900, "FILE=\"Mark.gif\"/>"},
    {"a text", "TEXT", 1, 2003, 589, 1500, 400, "COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" BORDERWIDTH=\"0.0\">Words</TEXT>"},
    {"an empty text", "TEXT", 2, 397, 3200, 1500, 300, "COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" BORDERWIDTH=\"0.0\"></TEXT>"},
};
// The cover keeps its objects further in from its edges.
constexpr int32_t kCoverShift = 1000;

QByteArray EveryKind(int32_t shift) {
    QByteArray xml;
    for (const Kind& k : kKinds)
        xml += "<" + QByteArray(k.element) + " LEFT=\"" + QByteArray::number(k.left + shift) + "\" TOP=\"" + QByteArray::number(k.top + shift) +
               "\" WIDTH=\"" + QByteArray::number(k.width) + "\" HEIGHT=\"" + QByteArray::number(k.height) + "\" " + k.rest;
    return xml;
}

class UntouchedObjectTest : public MainWindowTest {
protected:
    void TearDown() override {
        fZoom = fZoomCvr = 1;
        MainWindowTest::TearDown();
    }
    // A small card and a large spread album (its layout units finer than twips, its cover a spread
    // of its own) whose page 4, and the album's cover, hold one object of every kind.
    // `root` adds attributes to the album's root; `page4` replaces what page 4 holds.
    frmVendaro& openProduct(const QByteArray& pageType, const QByteArray& cover, const QByteArray& root = {},
                            const std::optional<QByteArray>& page4 = {}) {
        frmVendaro& main = loadSized();
        QByteArray xml = "<ALBUM PAGETYPE=\"" + pageType + "\" COVER=\"" + cover + "\" " + root + " VERSION=\"3.7v\">";
        for (int p = 1; p <= 4; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">" + (p == 4 ? page4.value_or(EveryKind(0)) : QByteArray()) + "</PAGE>";
        if (cover == "SP") xml += "<COVER NR=\"5\">" + EveryKind(kCoverShift) + "</COVER>";
        xml += "</ALBUM>";
        const QString name = QStringLiteral("Untouched"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        EXPECT_TRUE(red.save(platform::NativePath(folder + QStringLiteral("/Red.png")), "PNG"));
        writeFile(platform::NativePath(folder + QStringLiteral("/Mark.gif")), testsupport::PlainGif(30, 30, qRgb(0, 0, 255)));
        EXPECT_TRUE(openDocument(name, xml));
        errors.clear();
        return main;
    }
    static pugi::xml_node partOf(bool cover) {
        const pugi::xml_node root = domAlbum.documentElement();
        return cover ? root.child("COVER") : ChildAt(root, 3);
    }
    static pugi::xml_node elementOf(bool cover, const Kind& k) {
        pugi::xml_node e = partOf(cover).child(k.element);
        for (int r = 1; e && r < k.rank; ++r) e = e.next_sibling(k.element);
        return e;
    }
    // The control the user double-clicks: the one shown at the object's centre.
    static platform::Control& shownControl(frmVendaro& main, bool cover, const Kind& k) {
        const int part = cover ? 1 : 4;
        const QLatin1String name(k.element);
        if (name == QLatin1String("CLIPART")) return (cover ? main.gifClipartCvr : main.gifClipart)(ControlIndex(part, k.rank, iMaxPic));
        CanvasSide& s = main.SideOf(cover);
        if (name == QLatin1String("TEXT")) {
            const int i = ControlIndex(part, k.rank, iMaxTxt);
            return s.frmTxt.Exists(i) ? static_cast<platform::Control&>(s.frmTxt(i)) : s.txt(i);
        }
        const int i = ControlIndex(part, k.rank, iMaxPic);
        return s.frmPicRot.Exists(i) ? static_cast<platform::Control&>(s.frmPicRot(i)) : s.frmPic(i);
    }
    // A double click at the centre of what shows there: press, release, double click, release.
    static void doubleClick(platform::Control& c) {
        QWidget* top = c.widget();
        const QPoint centre = top->rect().center();
        QWidget* hit = top->childAt(centre);
        if (!hit) hit = top;
        const QPoint at = top->mapToGlobal(centre);
        dragtest::send(hit, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        dragtest::send(hit, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        dragtest::send(hit, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        dragtest::send(hit, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

// An object picked up and put back untouched keeps its stored place and size exactly, however often:
// put back by leaving its page or cover and coming back, on a card and a large spread album, on a
// page at every zoom step and on the cover.
TEST_F(UntouchedObjectTest, AnObjectNobodyMovedKeepsItsPlace) {
    const struct {
        const char* product;
        const char* pageType;
        const char* cover;
        bool onCover;
        int zoomSteps; // steps in with the zoom button
    } views[] = {
        {"a card's page", "CRD13", "N", false, 0},
        {"a card's page zoomed in once", "CRD13", "N", false, 1},
        {"a spread album's page", "25B4_2", "SP", false, 0},
        {"a spread album's page zoomed in once", "25B4_2", "SP", false, 1},
        {"a spread album's page zoomed in twice", "25B4_2", "SP", false, 2},
        {"a spread album's cover", "25B4_2", "SP", true, 0},
        {"a spread album's cover zoomed in", "25B4_2", "SP", true, 1},
    };
    for (const auto& v : views) {
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::string(k.what) + " on " + v.product);
            frmVendaro& main = openProduct(v.pageType, v.cover);
            const auto show = [&] {
                main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
                if (v.onCover) {
                    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
                } else {
                    main.optPage_DblClick(4);
                }
            };
            show();
            ASSERT_EQ(main.ShownView(), v.onCover ? View::CoverPart : View::Page);
            for (int z = 0; z < v.zoomSteps; ++z) main.cmdPage(7).Click();
            const float zoom = v.onCover ? fZoomCvr : fZoom;
            EXPECT_EQ(zoom, v.zoomSteps == 0 ? 1.0f : v.zoomSteps == 1 ? 1.5f : 2.25f);
            bSaved = true;
            for (int round = 1; round <= 3; ++round) {
                SCOPED_TRACE("round " + std::to_string(round));
                doubleClick(shownControl(main, v.onCover, k));
                ASSERT_FALSE(main.picDyn->Tag().isEmpty()) << "picked up";
                // Away and back: the page before and this one again, or the pages and the cover.
                if (v.onCover) {
                    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
                    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
                } else {
                    main.cmdPage(4).Click();
                    ASSERT_EQ(iCurPage, 3);
                    main.cmdPage(5).Click();
                    ASSERT_EQ(iCurPage, 4);
                }
                ASSERT_TRUE(main.picDyn->Tag().isEmpty()) << "put back";
                const pugi::xml_node e = elementOf(v.onCover, k);
                ASSERT_TRUE(e);
                const int32_t shift = v.onCover ? kCoverShift : 0;
                EXPECT_EQ(platform::Attr(e, "LEFT"), QString::number(k.left + shift));
                EXPECT_EQ(platform::Attr(e, "TOP"), QString::number(k.top + shift));
                EXPECT_EQ(platform::Attr(e, "WIDTH"), QString::number(k.width));
                EXPECT_EQ(platform::Attr(e, "HEIGHT"), QString::number(k.height));
            }
            EXPECT_TRUE(bSaved) << "nothing changed";
            EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
            errors.clear();
            bSaved = true;
            main.Unload();
            fZoom = fZoomCvr = 1;
        }
    }
}

// A text dragged away and dragged back by the same pixels lands where it was: an empty text's frame
// is stored inside its outline, as one with a border inside its border.
TEST_F(UntouchedObjectTest, ATextDraggedAwayAndBackLandsWhereItWas) {
    for (const Kind& k : {kKinds[3], kKinds[4]}) {
        SCOPED_TRACE(k.what);
        frmVendaro& main = openProduct("CRD13", "N");
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.optPage_DblClick(4);
        ASSERT_EQ(main.ShownView(), View::Page);
        const auto drag = [&](QPoint by) {
            platform::Control& c = shownControl(main, false, k);
            const QPoint from(4, 4);
            dragtest::press(c, Qt::LeftButton, from);
            dragtest::moveOver(c, c, from + by);
            dragtest::releaseOver(c, c, from + by);
        };
        const pugi::xml_node e = elementOf(false, k);
        drag({12, 8});
        EXPECT_GT(platform::Attr(e, "LEFT").toInt(), k.left + 40) << "moved right";
        EXPECT_GT(platform::Attr(e, "TOP").toInt(), k.top + 25) << "moved down";
        drag({-12, -8});
        EXPECT_EQ(platform::Attr(e, "LEFT"), QString::number(k.left));
        EXPECT_EQ(platform::Attr(e, "TOP"), QString::number(k.top));
        EXPECT_EQ(platform::Attr(e, "WIDTH"), QString::number(k.width));
        EXPECT_EQ(platform::Attr(e, "HEIGHT"), QString::number(k.height));
        EXPECT_TRUE(errors.empty());
        bSaved = true;
        main.Unload();
    }
}

// On a landscape card a picture and clip-art flush with the page's right edge stay there when
// clicked, and dragged far past the edge they stop on it: the page's width less their own.
TEST_F(UntouchedObjectTest, AnObjectAtTheRightEdgeOfALandscapeCardStaysOnIt) {
    const struct {
        const char* card;
        const char* root;
        int32_t pictureLeft, clipartLeft; // page width less 1500 and less 900
    } cards[] = {
        {"CRD13", "ORIENTATION=\"H\"", 4175, 4775},
        {"CRD1", "", 6386, 6986},
        {"CRD3", "ORIENTATION=\"H\"", 5281, 5881},
    };
    for (const auto& c : cards) {
        const Kind picture = {"a picture", "PICTURE", 1, c.pictureLeft, 589, 1500, 1000, kKinds[0].rest};
        const Kind clipart = {"clip-art", "CLIPART", 1, c.clipartLeft, 1703, 900, 900, kKinds[2].rest};
        for (const Kind& k : {picture, clipart}) {
            SCOPED_TRACE(std::string(k.what) + " on " + c.card);
            const QByteArray object = "<" + QByteArray(k.element) + " LEFT=\"" + QByteArray::number(k.left) + "\" TOP=\"" +
                                      QByteArray::number(k.top) + "\" WIDTH=\"" + QByteArray::number(k.width) + "\" HEIGHT=\"" +
                                      QByteArray::number(k.height) + "\" " + k.rest;
            frmVendaro& main = openProduct(c.card, "N", c.root, object);
            main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
            main.optPage_DblClick(4);
            ASSERT_EQ(main.ShownView(), View::Page);
            const pugi::xml_node e = elementOf(false, k);
            ASSERT_TRUE(e);
            const auto expectAt = [&](int32_t left) {
                EXPECT_EQ(platform::Attr(e, "LEFT"), QString::number(left));
                EXPECT_EQ(platform::Attr(e, "TOP"), QString::number(k.top));
                EXPECT_EQ(platform::Attr(e, "WIDTH"), QString::number(k.width));
                EXPECT_EQ(platform::Attr(e, "HEIGHT"), QString::number(k.height));
            };
            platform::Control& shown = shownControl(main, false, k);
            dragtest::dragTo(shown, shown);
            expectAt(k.left);
            // Back in from the edge, then dragged 300 pixels to the right.
            platform::SetAttr(e, "LEFT", QString::number(k.left - 1000));
            main.cmdPage(4).Click();
            main.cmdPage(5).Click();
            ASSERT_EQ(iCurPage, 4);
            platform::Control& moved = shownControl(main, false, k);
            const QPoint from(4, 4);
            dragtest::press(moved, Qt::LeftButton, from);
            dragtest::moveOver(moved, moved, from + QPoint(300, 0));
            dragtest::releaseOver(moved, moved, from + QPoint(300, 0));
            expectAt(k.left);
            EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
            errors.clear();
            bSaved = true;
            main.Unload();
        }
    }
}

TEST_F(SelectionCommitTest, APickedUpFrameMovedAndCommittedIsOneUndoStep) {
    frmVendaro& main = openPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    const double left = frame.Left(), top = frame.Top();
    main.frmPicPage_DblClick(1);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
    EXPECT_TRUE(bSelFrame);
    EXPECT_EQ(frame.Parent(), static_cast<platform::Container*>(main.picDyn));
    EXPECT_FALSE(frame.Enabled());
    EXPECT_EQ(main.picDyn->Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_DOUBLE_EQ(main.picDyn->Left(), left);
    EXPECT_EQ(main.lDynLeft, platform::RoundEven(left));

    // Moved 600 twips to the right and 300 down, then put back.
    main.picDyn->Move(left + 600, top + 300);
    main.TP_Update();
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_FALSE(bSelFrame);
    EXPECT_FALSE(main.picDyn->Visible());
    EXPECT_EQ(frame.Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_TRUE(frame.Enabled());
    const pugi::xml_node picture = element("PICTURE");
    const int32_t movedLeft = attr(picture, "LEFT");
    EXPECT_EQ(movedLeft, platform::RoundEven((left + 600) / fResz / fZoom));
    EXPECT_EQ(attr(picture, "WIDTH"), 2000) << "the size is kept";
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();

    main.mnuUndo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), 1000);
    main.mnuRedo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), movedLeft);
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, AnUntouchedHoldChangesNothing) {
    frmVendaro& main = openPage();
    const QString before = domAlbum.xml();
    main.frmPicPage_DblClick(1);
    main.TP_Update();
    EXPECT_TRUE(bSaved) << "the album is not marked changed";
    EXPECT_FALSE(main.Menu(QStringLiteral("mnuUndo"))->Enabled()) << "no undo step";
    EXPECT_EQ(domAlbum.xml(), before);
    // With nothing held the commit does nothing at all.
    main.TP_Update();
    EXPECT_EQ(main.BusyDepth(), 0);
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, PickingUpAnotherObjectPutsTheHeldOneBack) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left() + 450, main.picDyn->Top());
    const int t = 1;
    ASSERT_TRUE(main.txtPage.Exists(t));
    main.txtPage_DblClick(int16_t(t));
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PTE1"));
    EXPECT_NE(attr(element("PICTURE"), "LEFT"), 1000) << "the picture was committed first";
    EXPECT_EQ(main.txtPage(t).Parent(), static_cast<platform::Container*>(main.picDyn));
    // Double-clicking the held object ends the editing.
    main.txtPage_DblClick(int16_t(t));
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_EQ(main.txtPage(t).Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, AWiderTextIsStoredWithItsNewLineBreaksAndAHigherOneKeepsItsText) {
    frmVendaro& main = openPage();
    const QString text = platform::NodeText(element("TEXT"));
    main.txtPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left(), main.picDyn->Top(), main.picDyn->Width(), main.picDyn->Height() * 2);
    main.TP_Update();
    EXPECT_EQ(platform::NodeText(element("TEXT")), text) << "only the height changed";
    EXPECT_GT(attr(element("TEXT"), "HEIGHT"), 600);

    main.txtPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left(), main.picDyn->Top(), main.picDyn->Width() / 3, main.picDyn->Height());
    main.TP_Update();
    EXPECT_LT(attr(element("TEXT"), "WIDTH"), 2400);
    EXPECT_TRUE(platform::NodeText(element("TEXT")).contains(QStringLiteral("<SOFT_RETURN/>")))
        << platform::NodeText(element("TEXT")).toStdString();
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, AViewChangeCommitsTheHeldObject) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left() + 300, main.picDyn->Top());
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_NE(attr(element("PICTURE"), "LEFT"), 1000);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
}

// The whole road with the mouse: a double click picks the frame up, a drag moves it, a typed width
// sizes it, a double click puts it back; undo and redo step over the whole edit.
TEST_F(SelectionCommitTest, TheMouseAndTheCoordinateBoxesMoveAndSizeAFrameAsOneUndoStep) {
    frmVendaro& main = openPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    const auto doubleClick = [](platform::Control& c) {
        QWidget* w = c.widget();
        dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    };
    doubleClick(frame);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
    EXPECT_TRUE(main.picDragButton(4).Visible());
    EXPECT_TRUE(main.txtDyn(0).Visible());
    const double left = main.picDyn->Left();

    dragtest::press(*main.picDyn, Qt::LeftButton, QPoint(10, 10));
    dragtest::moveOver(*main.picDyn, *main.picDyn, QPoint(40, 20));
    dragtest::releaseOver(*main.picDyn, *main.picDyn, QPoint(40, 20));
    EXPECT_NEAR(main.picDyn->Left(), left + 30 * iTwipsPerPixelX, 1);
    main.txtDyn(0).SetText(QStringLiteral("50"));
    const double width = main.picDyn->Width();
    EXPECT_NEAR(width, 50.0 * fZoom * lViewWidth / iPageWidthMM, 1);
    EXPECT_NEAR(frame.Width(), width, iTwipsPerPixelX / 2.0) << "the held frame follows, to the pixel";

    doubleClick(*main.picDyn);
    ASSERT_TRUE(main.picDyn->Tag().isEmpty());
    const int32_t movedLeft = attr(element("PICTURE"), "LEFT"), sized = attr(element("PICTURE"), "WIDTH");
    EXPECT_NEAR(movedLeft, (left + 30 * iTwipsPerPixelX) / fResz / fZoom, 2);
    EXPECT_NEAR(sized, width / fResz / fZoom, 2);
    EXPECT_EQ(attr(element("PICTURE"), "HEIGHT"), 1500) << "a frame without a picture keeps its height";
    EXPECT_TRUE(errors.empty()) << reported();

    main.mnuUndo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), 1000);
    EXPECT_EQ(attr(element("PICTURE"), "WIDTH"), 2000);
    main.mnuRedo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), movedLeft);
    EXPECT_EQ(attr(element("PICTURE"), "WIDTH"), sized);
    EXPECT_TRUE(errors.empty()) << reported();
}

// An object held when the album closes: the close commands put it back before they ask to save, so
// that a moved frame is asked about and kept; a close that runs without them (the start dialog's
// opening of another album) ends the hold, leaving no tag that names a slot nothing fills (the
// next view change committed it: error 91, an object not set).
TEST_F(SelectionCommitTest, AnObjectHeldWhenTheAlbumClosesLeavesNoHoldBehind) {
    const QByteArray page1 = "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3000\" "
                             "HEIGHT=\"600\" BORDERWIDTH=\"0.0\"/>";
    const auto holdEmptyText = [&](frmVendaro& main) {
        EmptyStack();
        bSaved = true;
        errors.clear();
        EXPECT_TRUE(main.frmTxtPage.Exists(1)) << "the empty text frame";
        QWidget* w = main.frmTxtPage(1).widget();
        dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PTE1")) << "held";
    };
    const auto noHoldLeft = [&](frmVendaro& main) {
        EXPECT_TRUE(main.picDyn->Tag().isEmpty()) << "no hold is left";
        EXPECT_FALSE(bSelFrame);
        EXPECT_FALSE(main.picDyn->Visible());
        EXPECT_TRUE(errors.empty()) << reported();
    };
    const struct {
        const char* what;
        std::function<void(frmVendaro&)> close;
    } cases[] = {
        {"Options > Start Window...",
         [](frmVendaro& main) {
             testsupport::AnswerModal([](platform::Form& f) { f.Hide(); });
             main.Menu(QStringLiteral("mnuWizard"))->Click();
             testsupport::AnswerModal({});
         }},
        {"File > Close", [](frmVendaro& main) { main.Menu(QStringLiteral("mnuClose"))->Click(); }},
        {"the store's close, as the start dialog runs it", [](frmVendaro&) { CloseAlbum(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openPageView(QStringLiteral("Held"), page1);
        holdEmptyText(main);
        main.Menu(QStringLiteral("mnuSave"))->Click();
        c.close(main);
        EXPECT_TRUE(sAlbumName.isEmpty()) << "closed";
        noHoldLeft(main);
        // The album opened again: its frame is picked up and put back as ever.
        ASSERT_TRUE(open(QStringLiteral("Held"), sAlbumsRoot + QStringLiteral("Held/Held.aml")));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        holdEmptyText(main);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        noHoldLeft(main);
        bSaved = true;
        main.Unload();
    }
}

// A frame moved while held and File > Close: the question to save comes, as the move is a change;
// Cancel keeps the album open with the frame where the user left it, put back.
TEST_F(SelectionCommitTest, AFrameMovedWhileHeldIsAskedAboutWhenTheAlbumCloses) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left() + 600, main.picDyn->Top());
    testsupport::Dialogs().Reset();
    testsupport::Dialogs().msgBoxAnswers = {platform::vbCancel};
    main.Menu(QStringLiteral("mnuClose"))->Click();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1u) << "the question to save";
    EXPECT_EQ(sAlbumName, QStringLiteral("Held")) << "cancelled: the album stays";
    EXPECT_NE(attr(element("PICTURE"), "LEFT"), 1000) << "the move is in the album";
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_EQ(main.frmPicPage(1).Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_TRUE(errors.empty()) << reported();
    testsupport::Dialogs().Reset();
}

} // namespace
