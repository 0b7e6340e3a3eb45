// The border dialogs of picture frames, text frames and the desk calendar's block: their size by
// mode and view, where their starting values come from, what OK hands to the border writers for
// each scope, and, on the real main window, each entry point with what the page then shows.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "app/colour.h"
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "dialogs/color_picker.h"
#include "dialogs/decoration_rules.h"
#include "dialogs/frm_border.h"
#include "dialogs/frm_border_movable.h"
#include "dialogs/frm_border_txt.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/interaction/interaction_state.h"
#include "platform/settings.h"
#include "platform/ui/menu.h"
#include "platform/ui_test_util.h"
#include "platform/xml.h"
#include "support/color_picker_driver.h"
#include "support/modal_windows.h"
#include "support/recording_main_window.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace relayouttest;

const QString kNone = QStringLiteral("None");
const QString k05 = QStringLiteral("0.5 mm (line width)");
const QString k10 = QStringLiteral("1.0 mm (line width)");
const QString k20 = QStringLiteral("2.0 mm (line width)");

void UnloadBorderDialogs() {
    for (platform::Form* f : {static_cast<platform::Form*>(&frmBorder::Instance()), static_cast<platform::Form*>(&frmBorderTxt::Instance()),
                              static_cast<platform::Form*>(&frmBorderMovable::Instance())})
        if (f->IsLoaded()) f->Unload();
}

QString Setting(const char* key) { return platform::GetSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("(none)")); }

QStringList Entries(const platform::ComboBox& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i) out << list.List(i);
    return out;
}

TEST(BorderRulesTest, AStoredWidthIsShownAsItsEntryAndAnEntryStoresItsWidth) {
    EXPECT_EQ(borders::WidthEntries(kNone, QStringLiteral("line width")), (QStringList{kNone, k05, k10, k20}));
    const struct {
        const char* stored;
        QString entry;
    } shown[] = {{"", kNone}, {"0.0", kNone}, {"1.0", k10}, {"1.5", QStringLiteral("1.5 mm (line width)")}};
    for (const auto& c : shown) EXPECT_EQ(borders::EntryOf(QLatin1String(c.stored), kNone, QStringLiteral("line width")), c.entry) << c.stored;
    // A list text remembered in another language still names its width; one that names none selects nothing.
    const struct {
        QString remembered, entry;
    } remembered[] = {{kNone, kNone}, {k20, k20}, {QStringLiteral("2.0 mm (Strichstärke)"), k20}, {QStringLiteral("Keine"), QString()}, {QString(), QString()}};
    for (const auto& c : remembered) EXPECT_EQ(borders::EntryOfRemembered(c.remembered, kNone, QStringLiteral("line width")), c.entry) << c.remembered.toStdString();
    for (const auto& [entry, width] : std::initializer_list<std::pair<QString, const char*>>{
             {k05, "0.5"}, {k20, "2.0"}, {QStringLiteral("1.25 mm (line width)"), "1.25"}, {QStringLiteral("1.5"), "1.5"}})
        EXPECT_EQ(borders::WidthOf(entry), QLatin1String(width)) << entry.toStdString();
}

// What the document store announced: "page 2 PICTURE 1" (an element written), "page 1 picture
// borders" (a part's look), "page 2 PICTURE 1-3 restacked".
class Announcements : public DocumentObserver {
public:
    Announcements() { AddDocumentObserver(this); }
    ~Announcements() override { RemoveDocumentObserver(this); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    QStringList heard;
    void ElementChanged(platform::Guard&, const ElementPlace& p) override {
        heard << Part(p.part) + QStringLiteral(" %1 %2").arg(QString::fromUtf8(p.element.name())).arg(p.rank);
    }
    void PartLookChanged(platform::Guard&, const PartPlace& p, PartLook look) override {
        heard << Part(p) + (look == PartLook::PictureBorders ? QStringLiteral(" picture borders")
                            : look == PartLook::TextBorders  ? QStringLiteral(" text borders")
                                                             : QStringLiteral(" background"));
    }
    void FramesRestacked(platform::Guard&, const PartPlace& p, const char* kind, int first, int last) override {
        heard << Part(p) + QStringLiteral(" %1 %2-%3 restacked").arg(QLatin1String(kind)).arg(first).arg(last);
    }

private:
    static QString Part(const PartPlace& p) { return (p.cover ? QStringLiteral("cover ") : QStringLiteral("page ")) + QString::number(p.number); }
};

// The attributes of the elements named `kind` of a part, in document order: "BORDERCOLOR|BORDERWIDTH|
// ROUNDRECT|SHADOW" for pictures and the root, "BORDERCOLOR|BORDERWIDTH|BACKGROUNDCOLOR" for texts,
// "-" for one the element lacks.
QString Values(const pugi::xml_node& e, std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << (platform::HasAttr(e, n) ? platform::Attr(e, n) : QStringLiteral("-"));
    return out.join(u'|');
}
QStringList PicturesOf(const pugi::xml_node& part) {
    QStringList out;
    for (pugi::xml_node p : part.children("PICTURE")) out << Values(p, {"BORDERCOLOR", "BORDERWIDTH", "ROUNDRECT", "SHADOW"});
    return out;
}
QStringList TextsOf(const pugi::xml_node& part) {
    QStringList out;
    for (pugi::xml_node t : part.children("TEXT")) out << Values(t, {"BORDERCOLOR", "BORDERWIDTH", "BACKGROUNDCOLOR"});
    return out;
}
pugi::xml_node AlbumPart(int n) { return ChildAt(domAlbum.documentElement(), n - 1); }

// --- against a recording window ---

class BorderStepsTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        sNone = kNone;
        sThickness = QStringLiteral("line width");
        sBorder_Me_Caption1 = QStringLiteral("one");
        sBorder_Me_Caption2 = QStringLiteral("all");
        sBorderTxt_Me_Caption1 = QStringLiteral("one");
        sBorderTxt_Me_Caption2 = QStringLiteral("all");
        sBrandName = QStringLiteral("BorderTest"); // the start-up's edition resets it
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        SetMainWindow(&window);
        window.tabKey = QStringLiteral("tab2");
        iMaxPic = 9;
        iMaxTxt = 6;
        iCurPage = 2;
        bAllBorders = false;
        EmptyStack();
        UnloadBorderDialogs();
    }
    void TearDown() override {
        UnloadBorderDialogs();
        testsupport::PickersShown(); // forgets the pop-ups these tests opened
        SetMainWindow(nullptr);
        domAlbum.Clear();
        domCover.Clear();
        currentAlbumSpec = AlbumSpec{};
        iCurPage = 0;
        iMaxPic = 0;
        iMaxTxt = 0;
        bAllBorders = false;
        EmptyStack();
        bSaved = true;
        platform::SetScreenMousePointer(platform::vbDefault);
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        StartupTest::TearDown();
    }
    // Page 2 holds `page2`; the others are empty.
    static void album(const QByteArray& page2) {
        ASSERT_TRUE(domAlbum.LoadXML(QString::fromUtf8("<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"0000FF\" "
                                                       "ROUNDRECT=\"1\"><PAGE NR=\"1\"/><PAGE NR=\"2\">" + page2 +
                                                       "</PAGE><PAGE NR=\"3\"/></ALBUM>")));
    }
    testsupport::RecordingMainWindow window;
    Announcements announced;
};

TEST_F(BorderStepsTest, TheTextDialogGrowsForItsScopesOnlyWhenItEditsOneFrame) {
    const struct {
        bool all;
        const char* tab;
        double growth;
        bool chkAll, chkAllPage;
    } cases[] = {{false, "tab3", 615, false, true}, {false, "tab2", 990, true, true}, {true, "tab2", 0, false, false}, {true, "tab1", 0, false, false}};
    for (const auto& c : cases) {
        bAllBorders = c.all;
        window.tabKey = QLatin1String(c.tab);
        frmBorderTxt& d = frmBorderTxt::Get();
        const std::string what = std::string(c.tab) + (c.all ? " all" : " one");
        EXPECT_EQ(d.ClientHeightTwips(), 1935 + c.growth) << what;
        EXPECT_EQ(d.frmBrdr->Height(), 1215 + c.growth) << what;
        EXPECT_EQ(d.cmdOK->Top(), 1440 + c.growth) << what;
        EXPECT_EQ(d.cmdCancel->Top(), 1440 + c.growth) << what;
        EXPECT_EQ(d.chkAll->Visible(), c.chkAll) << what;
        EXPECT_EQ(d.chkAllPage->Visible(), c.chkAllPage) << what;
        EXPECT_EQ(d.Caption(), c.all ? QStringLiteral("all") : QStringLiteral("one")) << what;
        d.Unload();
    }
}

TEST_F(BorderStepsTest, ThePictureDialogLosesTheScopesInTheAllMode_TheAlbumScopeOnACover_TheShapesOnAnOddFrame) {
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral("<COVER><PART><PICTURE/><PICTURE ELLIPSE=\"1\"/></PART></COVER>")));
    album("<PICTURE/><PICTURE ROTATION=\"15\"/><PICTURE ROTATION=\"0\"/><PICTURE ELLIPSE=\"1\"/>");
    sCover = QStringLiteral("WP");
    const struct {
        bool all;
        const char* tab;
        int frame;
        double shorter;
        bool frame1, chkAll, shapes;
    } cases[] = {
        {false, "tab2", 10, 0, true, true, true},
        {false, "tab2", 11, 720, true, true, false},   // turned
        {false, "tab2", 12, 0, true, true, true},      // ROTATION "0" is upright
        {false, "tab2", 13, 720, true, true, false},   // elliptic
        {false, "tab3", 1, 495, true, false, true},
        {false, "tab3", 2, 495 + 720, true, false, false},
        {true, "tab2", 11, 1200, false, true, true},   // the shapes whatever frame was pressed
        {true, "tab1", 0, 1200, false, true, true},
    };
    for (const auto& c : cases) {
        bAllBorders = c.all;
        window.tabKey = QLatin1String(c.tab);
        window.pressedPictureFrame = int16_t(c.frame);
        frmBorder& d = frmBorder::Get();
        const std::string what = std::string(c.tab) + " frame " + std::to_string(c.frame) + (c.all ? " all" : "");
        EXPECT_EQ(d.ClientHeightTwips(), 3495 - c.shorter) << what;
        EXPECT_EQ(d.cmdOK->Top(), 3000 - c.shorter) << what;
        EXPECT_EQ(d.cmdCancel->Top(), d.cmdOK->Top()) << what;
        EXPECT_EQ(d.Frame1->Visible(), c.frame1) << what;
        EXPECT_EQ(d.chkAll->Visible(), c.chkAll) << what;
        EXPECT_EQ(d.chkRoundRect->Visible(), c.shapes) << what;
        EXPECT_EQ(d.chkShadow->Visible(), c.shapes) << what;
        d.Unload();
    }
}

TEST_F(BorderStepsTest, ThePictureDialogStartsFromTheFramePressedOrOnTheOverviewFromTheAlbum) {
    album("<PICTURE BORDERWIDTH=\"1.0\" BORDERCOLOR=\"FF0000\"/><PICTURE BORDERWIDTH=\"0.0\" ROUNDRECT=\"1\"/>"
          "<PICTURE BORDERWIDTH=\"\" ROUNDRECT=\"1\" SHADOW=\"1\"/><PICTURE BORDERWIDTH=\"1.5\" BORDERCOLOR=\"00FF00\"/>");
    const struct {
        const char* tab;
        int frame;
        int index; // in the list; -1 none
        int32_t colour;
        int roundRect, shadow;
    } cases[] = {
        {"tab2", 10, 2, 0x0000FF, 0, 0}, {"tab2", 11, 0, 0xFFFFFF, 1, 0}, {"tab2", 12, 0, 0xFFFFFF, 0, 1},
        {"tab2", 13, 4, 0x00FF00, 0, 0}, // a width the list lacks is kept as an entry of its own
        {"tab2", 15, -1, 0xFFFFFF, 0, 0}, // no such frame: the design values
        {"tab1", 0, 3, 0xFF0000, 1, 0},  // the album's defaults
    };
    for (const auto& c : cases) {
        window.tabKey = QLatin1String(c.tab);
        window.pressedPictureFrame = int16_t(c.frame);
        frmBorder& d = frmBorder::Get();
        const std::string what = std::string(c.tab) + " frame " + std::to_string(c.frame);
        EXPECT_EQ(d.cmbWidth->ListIndex(), c.index) << what;
        EXPECT_EQ(d.cmdColor->BackColor(), c.colour) << what;
        EXPECT_EQ(d.chkRoundRect->Value(), c.roundRect) << what;
        EXPECT_EQ(d.chkShadow->Value(), c.shadow) << what;
        d.Unload();
    }
    window.tabKey = QStringLiteral("tab2");
    window.pressedPictureFrame = 13;
    EXPECT_EQ(Entries(*frmBorder::Get().cmbWidth), (QStringList{kNone, k05, k10, k20, QStringLiteral("1.5 mm (line width)")}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BorderStepsTest, RoundedCornersAndShadowAndTheTwoScopesExcludeEachOther) {
    album("<PICTURE/>");
    window.pressedPictureFrame = 10;
    frmBorder& d = frmBorder::Get();
    d.chkRoundRect->SetValue(platform::vbChecked);
    d.chkShadow->SetValue(platform::vbChecked);
    EXPECT_EQ(d.chkRoundRect->Value(), platform::vbUnchecked);
    d.chkRoundRect->SetValue(platform::vbChecked);
    EXPECT_EQ(d.chkShadow->Value(), platform::vbUnchecked);
    d.chkAll->SetValue(platform::vbChecked);
    d.chkAllPage->SetValue(platform::vbChecked);
    EXPECT_EQ(d.chkAll->Value(), platform::vbUnchecked);
    d.chkAll->SetValue(platform::vbChecked);
    EXPECT_EQ(d.chkAllPage->Value(), platform::vbUnchecked);
}

// Each mode and scope as the document takes it and the store announces it, with the settings OK
// remembers; the dialog commands no view of the window.
TEST_F(BorderStepsTest, OKWritesEachScopeAsOneUndoStep) {
    const QString red = QStringLiteral("FF0000|1.0|0|1"), oval = QStringLiteral("FF0000|1.0|-|-"), bare = QStringLiteral("-|-|-|-");
    const QStringList pageOfThree{red, red, oval}, looks{"page 1 picture borders", "page 2 picture borders", "page 3 picture borders"};
    const struct {
        bool all;
        const char* tab;
        int frame;
        const char* scope; // "", "page", "album", "album page"
        QStringList page2, cover2;
        QString root;
        QStringList heard;
    } cases[] = {
        // The frame comes to the front of the page's pictures: its element the last of them.
        {false, "tab2", 10, "", {bare, bare, red}, {}, "0000FF|2.0|1|-", {"page 2 PICTURE 1", "page 2 PICTURE 1-3 restacked"}},
        {false, "tab2", 10, "page", pageOfThree, {}, "0000FF|2.0|1|-", {"page 2 PICTURE 1", "page 2 PICTURE 2", "page 2 PICTURE 3"}},
        // The pages' frames follow the album's writer as their look; the page shown among them.
        {false, "tab2", 10, "album", pageOfThree, {}, red, looks},
        // The album's scope ticked first and the page's after: only the page's remains.
        {false, "tab2", 10, "album page", pageOfThree, {}, "0000FF|2.0|1|-", {"page 2 PICTURE 1", "page 2 PICTURE 2", "page 2 PICTURE 3"}},
        {true, "tab2", 10, "", pageOfThree, {}, red, looks},
        {false, "tab3", 1, "page", {"FF0000|1.0|-|1", bare, bare}, {"|0.0|0|0", "|0.0|0|0"}, "0000FF|2.0|1|-", {"cover 2 PICTURE 1", "cover 2 PICTURE 2"}},
        // The album's defaults on the overview start the dialog.
        {true, "tab1", 0, "", {"0000FF|2.0|1|0", "0000FF|2.0|1|0", "0000FF|2.0|-|-"}, {}, "0000FF|2.0|1|0", looks},
    };
    for (const auto& c : cases) {
        album("<PICTURE BORDERWIDTH=\"1.0\" BORDERCOLOR=\"FF0000\" SHADOW=\"1\"/><CLIPART/><PICTURE/><PICTURE ELLIPSE=\"1\"/>");
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral("<COVER><PART/><PART><PICTURE/><PICTURE/></PART></COVER>")));
        sCover = QStringLiteral("WP");
        bAllBorders = c.all;
        window.tabKey = QLatin1String(c.tab);
        window.coverPart = 2;
        window.pressedPictureFrame = int16_t(c.frame);
        const std::string what = std::string(c.tab) + " " + c.scope + (c.all ? " all" : "");
        frmBorder& d = frmBorder::Get();
        const QString scope = QLatin1String(c.scope);
        if (scope.startsWith(QLatin1String("album"))) d.chkAll->SetValue(platform::vbChecked);
        if (scope.endsWith(QLatin1String("page"))) d.chkAllPage->SetValue(platform::vbChecked);
        window.calls.clear();
        announced.heard.clear();
        const int stack = iStack;
        bSaved = true;
        d.cmdOK_Click();
        EXPECT_EQ(PicturesOf(AlbumPart(2)), c.page2) << what;
        EXPECT_EQ(PicturesOf(ChildAt(domCover.documentElement(), 1)), c.cover2.isEmpty() ? (QStringList{bare, bare}) : c.cover2) << what;
        EXPECT_EQ(Values(domAlbum.documentElement(), {"BORDERCOLOR", "BORDERWIDTH", "ROUNDRECT", "SHADOW"}), c.root) << what;
        EXPECT_EQ(announced.heard, c.heard) << what;
        EXPECT_TRUE(window.calls.isEmpty()) << what << ": " << window.calls.join(u' ').toStdString();
        EXPECT_EQ(iStack, stack + 1) << what;
        EXPECT_FALSE(bSaved) << what;
        EXPECT_FALSE(d.IsLoaded()) << what;
    }
    EXPECT_EQ(Setting("BorderColor"), QStringLiteral("16711680"));
    EXPECT_EQ(Setting("BorderWidth"), k20);
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BorderStepsTest, AnOddFrameKeepsItsShapesAndNoWidthChosenIsNoBorder) {
    album("<PICTURE ELLIPSE=\"1\" BORDERWIDTH=\"2.0\"/><PICTURE BORDERWIDTH=\"1.5\" BORDERCOLOR=\"FFFFFF\"/>");
    window.pressedPictureFrame = 10;
    frmBorder::Get().cmdOK_Click();
    // The elliptic frame, brought to the front, keeps its corners and shadow unwritten.
    EXPECT_EQ(PicturesOf(AlbumPart(2)), (QStringList{"FFFFFF|1.5|-|-", "FFFFFF|2.0|-|-"}));
    // The kept width written back, with the shapes the boxes show.
    window.pressedPictureFrame = 10;
    frmBorder::Get().cmdOK_Click();
    EXPECT_EQ(PicturesOf(AlbumPart(2)), (QStringList{"FFFFFF|2.0|-|-", "FFFFFF|1.5|0|0"}));
    // Before any frame was pressed nothing is chosen: OK gives no border, never an empty width.
    window.pressedPictureFrame = 0;
    bAllBorders = true;
    frmBorder& d = frmBorder::Get();
    EXPECT_EQ(d.cmbWidth->ListIndex(), -1);
    d.cmdColor->SetBackColor(0x00FF00);
    d.cmdOK_Click();
    EXPECT_EQ(PicturesOf(AlbumPart(2)), (QStringList{"|0.0|-|-", "|0.0|0|0"}));
    EXPECT_EQ(Values(domAlbum.documentElement(), {"BORDERCOLOR", "BORDERWIDTH", "ROUNDRECT", "SHADOW"}), QStringLiteral("||0|0"));
    EXPECT_EQ(Setting("BorderWidth"), QString()) << "the list's text as shown";
    EXPECT_EQ(iStack, 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BorderStepsTest, CancelWritesNothingNotEvenTheSettings) {
    album("<PICTURE/><TEXT/>");
    window.pressedPictureFrame = 10;
    window.pressedTextFrame = 7;
    frmBorder& d = frmBorder::Get();
    d.cmbWidth->SetListIndex(2);
    d.cmdCancel_Click();
    frmBorderTxt& t = frmBorderTxt::Get();
    t.cmbWidth->SetListIndex(2);
    t.cmdCancel_Click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join(u' ').toStdString();
    EXPECT_EQ(iStack, 0);
    for (const char* key : {"BorderColor", "BorderWidth", "BorderTxtColor", "BorderTxtWidth"}) EXPECT_EQ(Setting(key), QStringLiteral("(none)")) << key;
}

TEST_F(BorderStepsTest, TheTextDialogStartsFromTheFramePressedOrOnTheOverviewFromTheLastBorder) {
    album("<PICTURE/><TEXT BORDERWIDTH=\"1.0\" BORDERCOLOR=\"FF0000\" BACKGROUNDCOLOR=\"00FF00\"/><TEXT BORDERWIDTH=\"0.0\" BACKGROUNDCOLOR=\"\"/>");
    const struct {
        const char* tab;
        int frame;
        int index;
        int32_t colour, fill;
        bool filled;
    } cases[] = {{"tab2", 7, 2, 0x0000FF, 0x00FF00, true}, {"tab2", 8, 0, 0xFFFFFF, 0xFFFFFF, false}, {"tab2", 9, -1, 0xFFFFFF, 0xFFFFFF, false},
                 {"tab1", 7, 0, 0, 0xFFFFFF, false}}; // nothing remembered: no border, black
    for (const auto& c : cases) {
        window.tabKey = QLatin1String(c.tab);
        window.pressedTextFrame = int16_t(c.frame);
        frmBorderTxt& d = frmBorderTxt::Get();
        const std::string what = std::string(c.tab) + " frame " + std::to_string(c.frame);
        EXPECT_EQ(d.cmbWidth->ListIndex(), c.index) << what;
        EXPECT_EQ(d.cmdColor->BackColor(), c.colour) << what;
        EXPECT_EQ(d.cmdBackgroundColor->BackColor(), c.fill) << what;
        EXPECT_EQ(d.optBackgroundColor[1]->Value(), c.filled) << what;
        EXPECT_EQ(d.optBackgroundColor[0]->Value(), !c.filled) << what;
        d.Unload();
    }
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("BorderTxtWidth"), k05);
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("BorderTxtColor"), QStringLiteral("255"));
    window.tabKey = QStringLiteral("tab1");
    frmBorderTxt& d = frmBorderTxt::Get();
    EXPECT_EQ(d.cmbWidth->Text(), k05);
    EXPECT_EQ(d.cmdColor->BackColor(), 0x0000FF);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BorderStepsTest, TheTextDialogsFillIsAColourOnlyWhileItsOptionIsSelected) {
    album("<TEXT/><TEXT/><PICTURE/><TEXT/>");
    window.pressedTextFrame = 8;
    frmBorderTxt& d = frmBorderTxt::Get();
    // The same colour from the picker changes nothing and leaves "none" selected; the picker's
    // cell 17 is pure red.
    d.cmdBackgroundColor->SetBackColor(0x0000FF);
    testsupport::AnswerPickerWithCell(17);
    d.cmdBackgroundColor_Click();
    EXPECT_TRUE(d.optBackgroundColor[0]->Value());
    EXPECT_FALSE(d.optBackgroundColor[1]->Value());
    testsupport::AnswerPickerThroughDialog(0x00FF00);
    d.cmdBackgroundColor_Click();
    EXPECT_EQ(d.cmdBackgroundColor->BackColor(), 0x00FF00);
    EXPECT_TRUE(d.optBackgroundColor[1]->Value());
    EXPECT_FALSE(d.optBackgroundColor[0]->Value());
    d.optBackgroundColor[0]->SetValue(true);
    EXPECT_FALSE(d.optBackgroundColor[1]->Value());
    d.cmbWidth->SetListIndex(3);
    d.chkAllPage->SetValue(platform::vbChecked);
    announced.heard.clear();
    d.cmdOK_Click();
    // Every text frame of page 2 by its slot, without a fill though the button shows one.
    EXPECT_EQ(TextsOf(AlbumPart(2)), (QStringList{"FFFFFF|2.0|", "FFFFFF|2.0|", "FFFFFF|2.0|"}));
    EXPECT_EQ(announced.heard, (QStringList{"page 2 TEXT 1", "page 2 TEXT 2", "page 2 TEXT 3"}));
    EXPECT_EQ(Setting("BorderTxtWidth"), k20);
    EXPECT_EQ(Setting("BorderTxtColor"), QStringLiteral("16777215"));
    EXPECT_EQ(iStack, 1);
}

// Without a border the album's writer clears the fill and the one-frame writer keeps the one passed:
// with the album's scope the texts of the page shown take the fill after the album's writer.
TEST_F(BorderStepsTest, TheTextDialogsScopes) {
    const QString none = QStringLiteral("|0.0|"), filled = QStringLiteral("|0.0|0000FF"), first = QStringLiteral("-|-|0000FF"), bare = QStringLiteral("-|-|-");
    const QStringList looks{"page 1 text borders", "page 2 text borders", "page 3 text borders"};
    const struct {
        bool all;
        const char* tab;
        int frame;
        const char* scope;
        QStringList page2;
        QString cover;
        QStringList heard;
    } cases[] = {
        {false, "tab2", 8, "", {first, none}, bare, {"page 2 TEXT 2"}},
        {false, "tab2", 7, "", {filled, bare}, bare, {"page 2 TEXT 1"}},
        {false, "tab2", 7, "album", {filled, filled}, bare, looks + QStringList{"page 2 TEXT 1", "page 2 TEXT 2"}},
        {true, "tab2", 7, "", {none, none}, bare, looks},
        {false, "tab3", 1, "page", {first, bare}, none, {"cover 1 TEXT 1"}},
    };
    for (const auto& c : cases) {
        album("<TEXT BACKGROUNDCOLOR=\"0000FF\"/><TEXT/>");
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral("<COVER><PART><TEXT/></PART></COVER>")));
        sCover = QStringLiteral("WP");
        bAllBorders = c.all;
        window.tabKey = QLatin1String(c.tab);
        window.pressedTextFrame = int16_t(c.frame);
        frmBorderTxt& d = frmBorderTxt::Get();
        if (QLatin1String(c.scope) == QLatin1String("album")) d.chkAll->SetValue(platform::vbChecked);
        if (QLatin1String(c.scope) == QLatin1String("page")) d.chkAllPage->SetValue(platform::vbChecked);
        window.calls.clear();
        announced.heard.clear();
        const int stack = iStack;
        d.cmdOK_Click();
        const std::string what = std::string(c.tab) + " " + c.scope + (c.all ? " all" : "");
        EXPECT_EQ(TextsOf(AlbumPart(2)), c.page2) << what;
        EXPECT_EQ(TextsOf(domCover.documentElement().first_child()).value(0), c.cover) << what;
        EXPECT_EQ(announced.heard, c.heard) << what;
        EXPECT_TRUE(window.calls.isEmpty()) << what << ": " << window.calls.join(u' ').toStdString();
        EXPECT_EQ(iStack, stack + 1) << what;
    }
    EXPECT_TRUE(errors.empty());
}

class BlockBorderTest : public BorderStepsTest {
protected:
    static void desk(const QByteArray& page1, const QByteArray& page2, const QByteArray& page3) {
        ASSERT_TRUE(domAlbum.LoadXML(QString::fromUtf8("<ALBUM PAGETYPE=\"KALBUR\"><PAGE NR=\"1\">" + page1 + "</PAGE><PAGE NR=\"2\">" + page2 +
                                                       "</PAGE><PAGE NR=\"3\">" + page3 + "</PAGE></ALBUM>")));
    }
    static QString block(int nr, int k = 0) {
        const pugi::xml_node b = NthChildNamed(ChildAt(domAlbum.documentElement(), nr - 1), "MOVABLE_TEXT", k);
        return platform::Attr(b, "BORDERWIDTH") + u'|' + platform::Attr(b, "BORDERCOLOR") + u'|' + platform::Attr(b, "ROUNDRECT");
    }
};

TEST_F(BlockBorderTest, TheBlockOfThePageShownStartsTheDialogAndAloneIsWritten) {
    const struct {
        const char* stored;
        int index;
        int32_t colour;
        int rounded;
    } cases[] = {{"BORDERWIDTH=\"1.0\" BORDERCOLOR=\"FF0000\" ROUNDRECT=\"1\"", 2, 0x0000FF, 1},
                 {"BORDERWIDTH=\"0.0\" BORDERCOLOR=\"FF0000\"", 0, 0x0000FF, 0},
                 {"", 0, 0xFFFFFF, 0},
                 {"BORDERWIDTH=\"1.5\"", 4, 0xFFFFFF, 0}};
    for (const auto& c : cases) {
        desk("<MOVABLE_TEXT/>", "<MOVABLE_TEXT " + QByteArray(c.stored) + "/>", "");
        frmBorderMovable& d = frmBorderMovable::Get();
        EXPECT_EQ(d.cmbWidth->ListIndex(), c.index) << c.stored;
        EXPECT_EQ(d.cmdColor->BackColor(), c.colour) << c.stored;
        EXPECT_EQ(d.chkRoundRect->Value(), c.rounded) << c.stored;
        EXPECT_EQ(d.chkAll->Value(), platform::vbUnchecked);
        d.Unload();
    }
    // The kept width is written again as it was, with the button's colour.
    frmBorderMovable& d = frmBorderMovable::Get();
    window.calls.clear();
    announced.heard.clear();
    bSaved = true;
    d.cmdOK_Click();
    EXPECT_EQ(block(2), QStringLiteral("1.5|FFFFFF|0"));
    EXPECT_EQ(block(1), QStringLiteral("||"));
    EXPECT_EQ(announced.heard, QStringList{"page 2 MOVABLE_TEXT 1"});
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join(u' ').toStdString();
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);
    // No border: the colour goes, whatever the button shows.
    frmBorderMovable& again = frmBorderMovable::Get();
    again.cmbWidth->SetListIndex(0);
    again.cmdColor->SetBackColor(0x00FF00);
    again.chkRoundRect->SetValue(platform::vbChecked);
    again.cmdOK_Click();
    EXPECT_EQ(block(2), QStringLiteral("0.0||1"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BlockBorderTest, AllPagesWritesEveryBlockOfEveryPage) {
    desk("<MOVABLE_TEXT/><MOVABLE_TEXT/>", "", "<MOVABLE_TEXT BORDERWIDTH=\"2.0\"/>");
    frmBorderMovable& d = frmBorderMovable::Get();
    EXPECT_EQ(d.cmbWidth->ListIndex(), -1) << "page 2 has no block";
    d.cmbWidth->SetListIndex(1);
    d.cmdColor->SetBackColor(0x0000FF);
    d.chkAll->SetValue(platform::vbChecked);
    window.calls.clear();
    announced.heard.clear();
    d.cmdOK_Click();
    for (const auto& [nr, k] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{3, 0}}) EXPECT_EQ(block(nr, k), QStringLiteral("0.5|FF0000|0")) << nr << " " << k;
    EXPECT_EQ(announced.heard, (QStringList{"page 1 MOVABLE_TEXT 1", "page 1 MOVABLE_TEXT 2", "page 3 MOVABLE_TEXT 1"}));
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join(u' ').toStdString();
    EXPECT_EQ(iStack, 1);
}

// A page without a block has nothing to write: no undo step, no changed mark, nothing built again.
TEST_F(BlockBorderTest, APageWithoutABlockChangesNothing) {
    desk("", "", "");
    bSaved = true;
    for (bool all : {false, true}) {
        frmBorderMovable& d = frmBorderMovable::Get();
        d.cmbWidth->SetListIndex(2);
        d.chkAll->SetValue(all ? platform::vbChecked : platform::vbUnchecked);
        d.cmdOK_Click();
        EXPECT_FALSE(d.IsLoaded());
    }
    EXPECT_EQ(iStack, 0);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join(u' ').toStdString();
    EXPECT_TRUE(errors.empty());
}

// --- on the main window ---

class BorderDialogsTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmBorder]", "[frmBorderTxt]", "[frmColor]"}, "sChanged=(changed)\r\nsNone=None\r\nsThickness=line width");
        UnloadBorderDialogs();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        UnloadBorderDialogs();
        platform::SetScreenMousePointer(platform::vbDefault);
        iSelPic = 0;
        iSelTxt = 0;
        bAllBorders = false;
        CoverRelayoutTest::TearDown();
    }
    // Opens the dialog from its menu item; `answer` works it as the user would and closes it.
    template <class Dialog>
    static void openFromMenu(frmVendaro& main, const char* item, std::function<void(Dialog&)> answer) {
        dialogtest::OpenFromMenu<Dialog>(main, item, answer);
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
    static pugi::xml_node pageNr(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    static QString border(const pugi::xml_node& e) { return platform::Attr(e, "BORDERWIDTH") + u'|' + platform::Attr(e, "BORDERCOLOR"); }
};

const QByteArray kTwoFrames = "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>"
                              "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"00FF00\"/>";

TEST_F(BorderDialogsTest, ThePictureFramesBorderCommandGivesThatFrameItsBorderOnScreenWithOneUndoStep) {
    frmVendaro& main = openAlbum(kTwoFrames);
    showPage(main);
    bSaved = true;
    iSelPic = 1; // as the press on the frame records it
    ASSERT_FALSE(main.shpPicPage(1).Visible());
    const int stack = iStack;
    openFromMenu<frmBorder>(main, "mnuChangeBorder", [](frmBorder& d) {
        EXPECT_EQ(d.Caption(), sBorder_Me_Caption1);
        EXPECT_TRUE(d.chkAll->Visible());
        EXPECT_EQ(d.cmbWidth->Text(), QStringLiteral("None"));
        d.cmbWidth->SetListIndex(2);
        d.cmdColor->SetBackColor(0xFF0000);
        d.cmdOK->Press();
    });
    // The frame is brought to the front: its element after the other one, its control second.
    EXPECT_EQ(border(NthChildNamed(pageNr(1), "PICTURE", 0)), QStringLiteral("2.0|00FF00"));
    EXPECT_EQ(border(NthChildNamed(pageNr(1), "PICTURE", 1)), QStringLiteral("1.0|0000FF"));
    ASSERT_TRUE(main.shpPicPage.Exists(2));
    EXPECT_TRUE(main.shpPicPage(2).Visible()) << "the frame shows a border";
    EXPECT_EQ(main.shpPicPage(2).BorderColor(), 0xFF0000);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
    main.mnuUndo_Click();
    EXPECT_EQ(border(NthChildNamed(pageNr(1), "PICTURE", 0)), QStringLiteral("0.0|"));
    EXPECT_FALSE(main.shpPicPage(1).Visible());
}

// On a page holding as many frames as a page may, the last frame's border is drawn in that frame's
// slot: the page around it is not built again, the canvas keeps a colour the page would not be
// built with.
TEST_F(BorderDialogsTest, TheLastFrameOfAFullPageGetsItsBorderWithoutThePageBuiltAgain) {
    QByteArray frames;
    for (int k = 0; k < 32; ++k)
        frames += "<PICTURE LEFT=\"" + QByteArray::number(100 + (k % 8) * 900) + "\" TOP=\"" + QByteArray::number(100 + (k / 8) * 900) +
                  "\" WIDTH=\"800\" HEIGHT=\"800\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>";
    frmVendaro& main = openAlbum(frames);
    showPage(main);
    ASSERT_EQ(iMaxPic, 32) << "the page is full";
    constexpr int kMarked = 0x123456;
    main.frmPage(1).SetBackColor(kMarked);
    iSelPic = 32; // as the press on the last frame records it
    openFromMenu<frmBorder>(main, "mnuChangeBorder", [](frmBorder& d) {
        d.cmbWidth->SetListIndex(2);
        d.cmdColor->SetBackColor(0xFF0000);
        d.cmdOK->Press();
    });
    EXPECT_EQ(border(NthChildNamed(pageNr(1), "PICTURE", 31)), QStringLiteral("1.0|0000FF"));
    ASSERT_TRUE(main.shpPicPage.Exists(32));
    EXPECT_TRUE(main.shpPicPage(32).Visible()) << "the frame shows a border";
    EXPECT_EQ(main.shpPicPage(32).BorderColor(), 0xFF0000);
    EXPECT_FALSE(main.shpPicPage(31).Visible()) << "its neighbour has none";
    EXPECT_EQ(main.frmPage(1).BackColor(), kMarked) << "the page was not built again";
    EXPECT_TRUE(errors.empty()) << reported();
}

// In the all-frames mode the page shown is built again as well, so that it shows what the album
// now holds.
TEST_F(BorderDialogsTest, BordersOfAllPictureFramesChangesEveryPageAndThePageShown) {
    frmVendaro& main = openWith("W", "<PAGE NR=\"1\">" + kTwoFrames + "</PAGE><PAGE NR=\"2\">" + kTwoFrames + "</PAGE>");
    showPage(main);
    bSaved = true;
    iSelPic = 2;
    const int stack = iStack;
    openFromMenu<frmBorder>(main, "mnuChangeBorders", [](frmBorder& d) {
        EXPECT_EQ(d.Caption(), sBorder_Me_Caption2);
        EXPECT_FALSE(d.Frame1->Visible());
        EXPECT_EQ(d.cmbWidth->Text(), QStringLiteral("2.0 mm (line width)")) << "the frame pressed last";
        d.cmbWidth->SetListIndex(1);
        d.cmdColor->SetBackColor(0x0000FF);
        d.cmdOK->Press();
    });
    for (int nr : {1, 2})
        for (int k : {0, 1}) EXPECT_EQ(border(NthChildNamed(pageNr(nr), "PICTURE", k)), QStringLiteral("0.5|FF0000")) << nr << " " << k;
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "BORDERWIDTH"), QStringLiteral("0.5"));
    for (int i : {1, 2}) {
        EXPECT_TRUE(main.shpPicPage(i).Visible()) << i;
        EXPECT_EQ(main.shpPicPage(i).BorderColor(), 0x0000FF) << "frame " << i << " of the page shown";
    }
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
}

const QByteArray kText = "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"4000\" WIDTH=\"4000\" HEIGHT=\"600\" "
                         "BORDERWIDTH=\"0.0\">Hello</TEXT>";

TEST_F(BorderDialogsTest, TheTextFramesBorderCommandGivesItABorderAndAFillOnScreen) {
    frmVendaro& main = openAlbum(kText + kText);
    showPage(main);
    bSaved = true;
    iSelTxt = 2;
    const int stack = iStack;
    openFromMenu<frmBorderTxt>(main, "mnuChangeBorderTxt", [](frmBorderTxt& d) {
        EXPECT_EQ(d.Caption(), sBorderTxt_Me_Caption1);
        EXPECT_TRUE(d.chkAll->Visible());
        EXPECT_TRUE(d.chkAllPage->Visible());
        d.cmbWidth->SetListIndex(3);
        d.cmdColor->SetBackColor(0x0000FF);
        d.cmdBackgroundColor->SetBackColor(0x00FFFF);
        d.optBackgroundColor[1]->SetValue(true);
        d.cmdOK->Press();
    });
    const pugi::xml_node second = NthChildNamed(pageNr(1), "TEXT", 1);
    EXPECT_EQ(border(second), QStringLiteral("2.0|FF0000"));
    EXPECT_EQ(platform::Attr(second, "BACKGROUNDCOLOR"), QStringLiteral("FFFF00"));
    EXPECT_EQ(border(NthChildNamed(pageNr(1), "TEXT", 0)), QStringLiteral("0.0|")) << "the other frame keeps its own";
    ASSERT_TRUE(main.shpTxtPage.Exists(2));
    EXPECT_TRUE(main.shpTxtPage(2).Visible());
    EXPECT_EQ(main.shpTxtPage(2).BorderColor(), 0x0000FF);
    EXPECT_EQ(main.frmTxtPage(2).BackColor(), 0x00FFFF);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(Setting("BorderTxtWidth"), QStringLiteral("2.0 mm (line width)"));
    EXPECT_TRUE(errors.empty()) << reported();
}

// The two colour buttons show the colours picked as they are, over the whole of the button within
// its bevel: the style's shading of a button must not lighten them.
TEST_F(BorderDialogsTest, TheTextBoxBordersColourButtonsShowTheColoursPicked) {
    frmVendaro& main = openAlbum(kText);
    showPage(main);
    iSelTxt = 1;
    struct Case {
        const char* what;
        int colour; // as the picker gives it, red in the low byte
        QColor shown;
    };
    const Case cases[] = {{"red", 0x0000FF, QColor(255, 0, 0)}, {"light yellow", 0xC0FFFF, QColor(255, 255, 192)},
                          {"dark blue", 0x400000, QColor(0, 0, 64)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFromMenu<frmBorderTxt>(main, "mnuChangeBorderTxt", [&](frmBorderTxt& d) {
            for (platform::CommandButton* button : {d.cmdColor, d.cmdBackgroundColor}) {
                SCOPED_TRACE(button->Name().toStdString());
                testsupport::AnswerPickerThroughDialog(c.colour);
                button->Press();
                ASSERT_EQ(button->BackColor(), c.colour);
                const QImage shown = button->widget()->grab().toImage();
                const int w = shown.width(), h = shown.height();
                for (const QPoint at : {QPoint(w / 2, h / 2), QPoint(3, 3), QPoint(w - 4, h - 4), QPoint(w / 2, 3), QPoint(w / 2, h - 4)})
                    EXPECT_EQ(shown.pixelColor(at).name(), c.shown.name()) << "at " << at.x() << "," << at.y();
            }
            d.cmdCancel->Press();
        });
    }
}

TEST_F(BorderDialogsTest, BordersOfAllTextBoxesChangesTheTextsOfEveryPage) {
    frmVendaro& main = openWith("W", "<PAGE NR=\"1\">" + kText + "</PAGE><PAGE NR=\"2\">" + kText + "</PAGE>");
    showPage(main);
    iSelTxt = 1;
    const int stack = iStack;
    openFromMenu<frmBorderTxt>(main, "mnuChangeBordersTxt", [](frmBorderTxt& d) {
        EXPECT_EQ(d.Caption(), sBorderTxt_Me_Caption2);
        EXPECT_FALSE(d.chkAll->Visible());
        EXPECT_FALSE(d.chkAllPage->Visible());
        d.cmbWidth->SetListIndex(2);
        d.cmdColor->SetBackColor(0x0000FF);
        d.cmdOK->Press();
    });
    for (int nr : {1, 2}) EXPECT_EQ(border(pageNr(nr).child("TEXT")), QStringLiteral("1.0|FF0000")) << nr;
    ASSERT_TRUE(main.shpTxtPage.Exists(1));
    EXPECT_TRUE(main.shpTxtPage(1).Visible());
    EXPECT_EQ(main.shpTxtPage(1).BorderColor(), 0x0000FF);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(errors.empty()) << reported();
}

// A width the list does not offer opens as an entry of its own, and OK writes it back unchanged
// (never an empty width beside the colour).
TEST_F(BorderDialogsTest, AStoredWidthTheListLacksIsKeptByOK) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"1.25\" "
                                 "BORDERCOLOR=\"00FF00\"/>" + kText);
    showPage(main);
    iSelPic = 1;
    openFromMenu<frmBorder>(main, "mnuChangeBorder", [](frmBorder& d) {
        EXPECT_EQ(d.cmbWidth->Text(), QStringLiteral("1.25 mm (line width)"));
        d.cmdOK->Press();
    });
    EXPECT_EQ(border(pageNr(1).child("PICTURE")), QStringLiteral("1.25|00FF00"));
    iSelTxt = 1;
    NthChildNamed(pageNr(1), "TEXT", 0).attribute("BORDERWIDTH").set_value("1.5");
    openFromMenu<frmBorderTxt>(main, "mnuChangeBorderTxt", [](frmBorderTxt& d) {
        EXPECT_EQ(d.cmbWidth->Text(), QStringLiteral("1.5 mm (line width)"));
        d.cmdOK->Press();
    });
    EXPECT_EQ(platform::Attr(pageNr(1).child("TEXT"), "BORDERWIDTH"), QStringLiteral("1.5"));
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(BorderDialogsTest, TheDeskCalendarBlocksPopupGivesTheBlockItsBorderOnScreen) {
    frmVendaro& main = loadSized();
    const QString name = QStringLiteral("Desk"), folder = sAlbumsRoot + name;
    QDir().mkpath(platform::NativePath(folder));
    QByteArray xml = "<ALBUM PAGETYPE=\"KALBUR\" COVER=\"W\" VERSION=\"3.7v\">";
    for (int nr = 1; nr <= 13; ++nr)
        xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\"><MOVABLE_TEXT LEFT=\"2000\" TOP=\"1500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
               "FILLCOLOR=\"FFFF00\" BORDERWIDTH=\"0.0\"/></PAGE>";
    writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml + "</ALBUM>");
    ASSERT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
    bTheme = false;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    iCurPage = 2;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    bSaved = true;
    errors.clear();
    ASSERT_FALSE(main.shpMovable->Visible());
    const int stack = iStack;
    openFromMenu<frmBorderMovable>(main, "mnuChangeBorderMovable", [](frmBorderMovable& d) {
        EXPECT_EQ(d.Caption(), sBorder_Me_Caption1);
        EXPECT_EQ(d.chkAll->Caption(), sColor_chkAll_Caption);
        EXPECT_EQ(d.cmbWidth->ListIndex(), 0);
        d.cmbWidth->SetListIndex(3);
        d.cmdColor->SetBackColor(0xFF0000);
        d.cmdOK->Press();
    });
    EXPECT_EQ(border(pageNr(2).child("MOVABLE_TEXT")), QStringLiteral("2.0|0000FF"));
    EXPECT_EQ(border(pageNr(1).child("MOVABLE_TEXT")), QStringLiteral("0.0|"));
    EXPECT_TRUE(main.shpMovable->Visible()) << "the block shows its border around its fill";
    EXPECT_EQ(main.frmMovable->BackColor(), 0xFF0000);
    EXPECT_EQ(main.shpMovable->BackColor(), 0x00FFFF);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
    main.mnuUndo_Click();
    EXPECT_EQ(border(pageNr(2).child("MOVABLE_TEXT")), QStringLiteral("0.0|"));

    // Escape closes the dialog as Cancel does: the block keeps its border.
    openFromMenu<frmBorderMovable>(main, "mnuChangeBorderMovable", [](frmBorderMovable& d) {
        d.cmbWidth->SetListIndex(3);
        uitest::key(d.widget()->focusWidget() ? d.widget()->focusWidget() : d.widget(), Qt::Key_Escape, "\x1b");
    });
    EXPECT_EQ(border(pageNr(2).child("MOVABLE_TEXT")), QStringLiteral("0.0|"));
}

} // namespace
