// The layout strip's events: the pop-up's items per product, the drag icons over a layout button, a
// layout dropped on another one reordering the user's file, deleting and mirroring the pressed
// layout, and the strip's scroll bar.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "ui/frm_about.h"
#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "document/file_commands.h"
#include "editor/layout_moves.h"
#include "editor/layout_strip.h"
#include "layouts/layout_library.h"
#include "layouts/layout_miniature.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/allocation_cap.h"
#include "support/failing_writes.h"
#include "support/mouse_drag.h"
#include "support/peak_memory.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QFile>
#include <QImage>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>


namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class LayoutStripTest : public MainWindowTest {
protected:
    void TearDown() override {
        platform::SetPopupMenuHook({});
        platform::SetSafeFileFailureForTesting({});
        sPageType = pageType;
        sVersoFolder = verso;
        bTheme = false;
        MainWindowTest::TearDown();
    }
    QString pageType = sPageType, verso = sVersoFolder;

    // An album of 20A4 opened in the overview with the user's file holding these entries (the
    // placeholder T is the album's layout type), the strip built from it.
    frmVendaro& openWith(const QByteArray& entries) {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(open(QStringLiteral("Strip"), writeAlbum(QStringLiteral("Strip"), QStringLiteral("20A4"), QStringLiteral("W"), 4)));
        bTheme = false;
        QByteArray xml = "<STYLES>" + entries + "</STYLES>";
        xml.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
        writeFile(platform::NativePath(sStyles2File), xml);
        main.RebuildStyles();
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        testsupport::Dialogs().Reset();
        errors.clear();
        return main;
    }
    // Five layouts of the album's type (a to e) with two of other types and an untyped one between.
    frmVendaro& openMixed() {
        return openWith(R"(<STYLE TYPE="T" NAME="a"/><STYLE TYPE="Other" NAME="x"/><STYLE NAME="u"/>)"
                        R"(<STYLE TYPE="T" NAME="b"/><STYLE TYPE="Other" NAME="y"/><STYLE TYPE="T" NAME="c"/>)");
    }

    static QStringList Column(const platform::XmlDocument& doc) {
        QStringList names;
        for (const pugi::xml_node& e : doc.documentElement().children())
            if (e.type() == pugi::node_element) names << platform::Attr(e, "NAME");
        return names;
    }
    static QStringList UserFile() {
        platform::XmlDocument doc;
        return doc.Load(sStyles2File) ? Column(doc) : QStringList{};
    }
    static QStringList Strip() { return Column(domStyles); }
    // The strip is built again from the message loop, once the drop has been handled.
    static void settle() { QCoreApplication::processEvents(); }
    static QByteArray Bytes() {
        QFile f(platform::NativePath(sStyles2File));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QImage Icon(int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture().toImage(); }
    static int IconOf(const platform::Control& c) {
        const QImage shown = c.DragIcon().toImage();
        if (c.DragIcon().isNull()) return 0;
        for (int k = 1; k <= 3; ++k)
            if (shown == Icon(k)) return k;
        return -1;
    }
    // A right-button press on a layout button; the pop-up it shows is recorded.
    QString rightClick(frmVendaro& main, int index) {
        shown.clear();
        platform::SetPopupMenuHook([this](platform::MenuItem& m) { shown = m.Name(); });
        dragtest::press(main.optStyle(index), Qt::RightButton);
        dragtest::releaseOver(main.optStyle(index), main.optStyle(index), {}, Qt::RightButton);
        return shown;
    }

    QString shown; // the pop-up menu shown last
    QStringList errors, described;
    void SetUp() override {
        MainWindowTest::SetUp();
        // Three drag icons that can be told apart.
        QDir(dir.path()).mkpath(QStringLiteral("Icons/Drag"));
        const Qt::GlobalColor colours[] = {Qt::green, Qt::red, Qt::blue};
        for (int k = 1; k <= 3; ++k) {
            QImage icon(32, 32, QImage::Format_ARGB32);
            icon.fill(colours[k - 1]);
            ASSERT_TRUE(icon.save(dir.filePath(QStringLiteral("Icons/Drag/imlDragIcons%1.png").arg(k))));
        }
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
            described << err.Description;
        });
    }
};

TEST_F(LayoutStripTest, ThePopUpOffersTheApplyItemsOfTheProduct) {
    frmVendaro& main = openMixed();
    struct Case {
        const char* pageType;
        const char* verso;
        // standard, recto, left, right, verso items shown
        bool items[5];
        QString recto, back;
    };
    const QString R = sVendaro_mnuSetStandardRStyle_Caption, V = sVendaro_mnuSetStandardVStyle_Caption;
    const QString Out = sVendaro_mnuSetStandardOutStyle_Caption, In = sVendaro_mnuSetStandardInStyle_Caption;
    // In this order: the captions of one product must not stay for the next.
    const Case cases[] = {
        {"CRD7", "", {false, true, false, false, true}, Out, In},
        {"CRD1", "", {false, true, false, false, true}, R, V},
        {"CRD11", "", {false, true, false, false, true}, Out, In},
        {"KAL", "Versos\\KAL\\", {false, true, false, false, true}, R, V},
        // A verso folder comes before the product's own row.
        {"CRD8", "Versos\\KAL\\", {false, true, false, false, true}, R, V},
        {"CRD10", "", {true, false, false, false, false}, {}, {}},
        {"CRD4", "", {false, true, true, true, true}, R, V},
        {"CRD13", "", {false, true, false, false, true}, R, V},
        {"24A4", "", {true, false, false, false, false}, {}, {}},
        {"crd1", "", {true, false, false, false, false}, {}, {}},
    };
    const char* names[5] = {"mnuSetStandardStyle", "mnuSetStandardRStyle", "mnuSetStandardLeftStyle", "mnuSetStandardRightStyle",
                            "mnuSetStandardVStyle"};
    ASSERT_NE(R, Out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageType);
        sPageType = QString::fromLatin1(c.pageType);
        sVersoFolder = QString::fromLatin1(c.verso);
        EXPECT_EQ(rightClick(main, 2), QStringLiteral("mnuPopupStyle"));
        for (int k = 0; k < 5; ++k) EXPECT_EQ(main.Menu(QString::fromLatin1(names[k]))->Visible(), c.items[k]) << names[k];
        if (c.items[1]) {
            EXPECT_EQ(main.Menu(QStringLiteral("mnuSetStandardRStyle"))->Caption(), c.recto);
        }
        if (c.items[4]) {
            EXPECT_EQ(main.Menu(QStringLiteral("mnuSetStandardVStyle"))->Caption(), c.back);
        }
        EXPECT_EQ(main.iSelStyle, 2);
        EXPECT_TRUE(main.optStyle(2).Value());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LayoutStripTest, AThemedAlbumsPopUpHasNoDeleteSeparatorOrMirror) {
    frmVendaro& main = openMixed();
    platform::MenuItem* popup = main.Menu(QStringLiteral("mnuPopupStyle"));
    // The separator between the delete and mirror items.
    platform::MenuItem* separator = main.Menu(QStringLiteral("mnuPopupStyleSep1"));
    ASSERT_EQ(separator->ParentItem(), popup);
    const std::vector<platform::MenuItem*> own = {main.Menu(QStringLiteral("mnuDeleteStyle")), separator,
                                                  main.Menu(QStringLiteral("mnuMirStyleHor")), main.Menu(QStringLiteral("mnuMirStyleVer"))};
    for (bool themed : {true, false, true}) {
        bTheme = themed;
        rightClick(main, 1);
        for (platform::MenuItem* item : own) EXPECT_EQ(item->Visible(), !themed) << item->Name().toStdString() << themed;
    }
}

TEST_F(LayoutStripTest, OtherButtonsOnlySelectAndAPlainClickChangesNothing) {
    frmVendaro& main = openMixed();
    const QByteArray before = Bytes();
    bool popped = false;
    platform::SetPopupMenuHook([&](platform::MenuItem&) { popped = true; });
    main.optStyle_MouseDown(3, platform::vbMiddleButton, 0, 0, 0);
    EXPECT_EQ(main.iSelStyle, 3);
    EXPECT_TRUE(main.optStyle(3).Value());
    EXPECT_FALSE(main.optStyle(3).IsDragging());
    // A click: the drag it starts ends on the button itself.
    dragtest::press(main.optStyle(1));
    EXPECT_TRUE(main.optStyle(1).IsDragging());
    dragtest::releaseOver(main.optStyle(1), main.optStyle(1));
    EXPECT_FALSE(main.optStyle(1).IsDragging());
    EXPECT_EQ(main.iSelStyle, 1);
    EXPECT_TRUE(main.optStyle(1).Value());
    EXPECT_FALSE(main.optStyle(3).Value());
    EXPECT_FALSE(popped);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(LayoutStripTest, TheDragIconTellsWhetherADropIsTaken) {
    frmVendaro& main = openMixed();
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 3; ++b) ASSERT_NE(Icon(a), Icon(b));
    platform::OptionButton &one = main.optStyle(1), &three = main.optStyle(3);
    struct Case {
        const char* what;
        bool themed;
        platform::Control* source;
        int target, state, before, after; // icons: 0 none
    };
    platform::Control* page = &main.optPage(1);
    platform::Control* thumb = main.IkThumb1;
    const Case cases[] = {
        {"own button entered", false, &one, 1, platform::vbEnter, 0, 3},
        {"own button left", false, &one, 1, platform::vbLeave, 3, 2},
        {"other button entered", false, &one, 3, platform::vbEnter, 2, 1},
        {"moving over changes nothing", false, &one, 3, platform::vbOver, 2, 2},
        {"other button left", false, &three, 1, platform::vbLeave, 1, 2},
        {"themed: no accept icon", true, &one, 3, platform::vbEnter, 2, 2},
        {"themed: own button entered", true, &one, 1, platform::vbEnter, 2, 3},
        {"a page button", false, page, 2, platform::vbEnter, 1, 2},
        {"a page button moving", false, page, 2, platform::vbOver, 1, 2},
        {"a thumbnail", false, thumb, 2, platform::vbEnter, 1, 1},
        {"a thumbnail leaving", false, thumb, 2, platform::vbLeave, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bTheme = c.themed;
        c.source->SetDragIcon(c.before ? QPixmap::fromImage(Icon(c.before)) : QPixmap());
        main.optStyle_DragOver(int16_t(c.target), *c.source, 0, 0, c.state);
        EXPECT_EQ(IconOf(*c.source), c.after);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LayoutStripTest, ARealDragShowsTheIconsOnTheWay) {
    frmVendaro& main = openMixed();
    platform::OptionButton &one = main.optStyle(1), &two = main.optStyle(2);
    one.SetDragIcon(QPixmap());
    dragtest::press(one);
    dragtest::moveOver(one, one);
    EXPECT_EQ(IconOf(one), 3);
    dragtest::moveOver(one, two);
    EXPECT_EQ(IconOf(one), 1);
    dragtest::moveOver(one, one);
    EXPECT_EQ(IconOf(one), 3);
    dragtest::releaseOver(one, one);
    // The icon stays on the button after the drag.
    EXPECT_EQ(IconOf(one), 3);
}

TEST_F(LayoutStripTest, ALayoutDroppedOnAnotherTakesItsPlaceInTheUsersFile) {
    frmVendaro& main = openMixed();
    // The strip shows the album's type and the untyped entry: a, u, b, c.
    ASSERT_EQ(Strip(), (QStringList{"a", "u", "b", "c"}));
    ASSERT_EQ(main.optStyle.Count(), 5);
    // Layout 1 onto layout 3 (b): a goes after b; the entries of other types stay where they are.
    dragtest::dragTo(main.optStyle(1), main.optStyle(3));
    settle();
    EXPECT_EQ(UserFile(), (QStringList{"x", "u", "b", "a", "y", "c"}));
    EXPECT_EQ(Strip(), (QStringList{"u", "b", "a", "c"}));
    ASSERT_EQ(main.optStyle.Count(), 5);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(main.optStyle(i).Value()) << i;
        EXPECT_EQ(main.optStyle(i).Caption(), sStyle + u' ' + QString::number(i));
    }
    // Back: layout 4 (c) onto layout 1 (u) goes before it.
    dragtest::dragTo(main.optStyle(4), main.optStyle(1));
    settle();
    EXPECT_EQ(UserFile(), (QStringList{"x", "c", "u", "b", "a", "y"}));
    EXPECT_EQ(Strip(), (QStringList{"c", "u", "b", "a"}));
    // The rebuilt buttons take drags too.
    dragtest::dragTo(main.optStyle(2), main.optStyle(4));
    settle();
    EXPECT_EQ(Strip(), (QStringList{"c", "b", "a", "u"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LayoutStripTest, DropsThatChangeNothing) {
    frmVendaro& main = openMixed();
    const QByteArray before = Bytes();
    platform::OptionButton* first = &main.optStyle(1);
    struct Case {
        const char* what;
        std::function<void()> drop;
    };
    const Case cases[] = {
        {"on its own button", [&] { dragtest::dragTo(main.optStyle(2), main.optStyle(2)); }},
        {"in a themed album",
         [&] {
             bTheme = true;
             main.optStyle_DragDrop(3, main.optStyle(1), 0, 0);
             bTheme = false;
         }},
        {"a page button", [&] { main.optStyle_DragDrop(3, main.optPage(1), 0, 0); }},
        {"a thumbnail", [&] { main.optStyle_DragDrop(3, *main.IkThumb1, 0, 0); }},
        {"outside the overview",
         [&] {
             main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
             main.optStyle_DragDrop(3, main.optStyle(1), 0, 0);
             main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
         }},
        {"on the empty pane", [&] { dragtest::dragTo(main.optStyle(1), *main.vsbStyle); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.drop();
        EXPECT_EQ(Bytes(), before);
        // Not rebuilt either.
        EXPECT_EQ(&main.optStyle(1), first);
    }
}

TEST_F(LayoutStripTest, AFailedSaveIsReportedAndTheStripStays) {
    frmVendaro& main = openMixed();
    const QByteArray before = Bytes();
    platform::OptionButton* first = &main.optStyle(1);
    platform::SetSafeFileFailureForTesting(testsupport::FailingWrites::FilesEndingIn(QStringLiteral("Styles2.xml")));
    main.optStyle_DragDrop(3, main.optStyle(1), 0, 0);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(&main.optStyle(1), first);
    EXPECT_EQ(Strip(), (QStringList{"a", "u", "b", "c"}));
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_TRUE(testsupport::Dialogs().shown[0].prompt.contains(QStringLiteral("Styles2.xml")));

    // A file that no longer loads: reported, nothing rebuilt.
    platform::SetSafeFileFailureForTesting({});
    testsupport::Dialogs().Reset();
    writeFile(platform::NativePath(sStyles2File), "<STYLES><STYLE");
    main.optStyle_DragDrop(3, main.optStyle(1), 0, 0);
    EXPECT_EQ(&main.optStyle(1), first);
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 1);
}

TEST_F(LayoutStripTest, DeleteRemovesThePressedLayoutAfterAYes) {
    frmVendaro& main = openMixed();
    const QByteArray before = Bytes();
    // Layout 3 is b, the fourth entry of the file.
    rightClick(main, 3);
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    main.Menu(QStringLiteral("mnuDeleteStyle"))->Trigger();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("DelStyle")));
    EXPECT_EQ(testsupport::Dialogs().shown[0].title, sBrandName);
    EXPECT_EQ(testsupport::Dialogs().shown[0].style & 7, platform::vbYesNo);
    EXPECT_EQ(Bytes(), before);

    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    main.Menu(QStringLiteral("mnuDeleteStyle"))->Trigger();
    EXPECT_EQ(UserFile(), (QStringList{"a", "x", "u", "y", "c"}));
    EXPECT_EQ(Strip(), (QStringList{"a", "u", "c"}));
    EXPECT_EQ(main.optStyle.Count(), 4);
    EXPECT_FALSE(main.optStyle.Exists(4));
}

TEST_F(LayoutStripTest, MirroringTurnsThePressedLayoutInThePage) {
    frmVendaro& main = openWith(R"(<STYLE TYPE="T" NAME="a"><PICTURE LEFT="1" TOP="1" WIDTH="1" HEIGHT="1"/></STYLE>)"
                                R"(<STYLE TYPE="Other" NAME="x"><PICTURE LEFT="5" TOP="5" WIDTH="5" HEIGHT="5"/></STYLE>)"
                                R"(<STYLE TYPE="T" NAME="b"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" ROTATION="0"/>)"
                                R"(<PICTURE LEFT="1000" TOP="2000" WIDTH="500" HEIGHT="600" ROTATION="30" WIDTH2="400" HEIGHT2="300"/>)"
                                R"(<TEXT LEFT="50" TOP="60" WIDTH="70" HEIGHT="80">Hi</TEXT></STYLE>)");
    ASSERT_GT(lPageWidth, 2000);
    // Facing pages: left to right within the room beside the binding margin.
    ASSERT_TRUE(bFacingPages);
    const int32_t room = lPageWidth - lBindingMargin;
    ASSERT_GT(lPageHeight, 3000);
    const auto frames = [] {
        platform::XmlDocument doc;
        EXPECT_TRUE(doc.Load(sStyles2File));
        QStringList out;
        for (const pugi::xml_node& s : doc.documentElement().children())
            for (const pugi::xml_node& f : s.children())
                if (f.type() == pugi::node_element)
                    out << platform::Attr(s, "NAME") + u' ' + platform::Attr(f, "LEFT") + u',' + platform::Attr(f, "TOP") +
                               u',' + platform::Attr(f, "ROTATION");
        return out;
    };
    const QString W = QString::number(room - 400), W2 = QString::number(room - 1500), W3 = QString::number(room - 120);
    rightClick(main, 2);
    main.Menu(QStringLiteral("mnuMirStyleHor"))->Trigger();
    EXPECT_EQ(frames(), (QStringList{"a 1,1,", "x 5,5,", "b " + W + ",200,0", "b " + W2 + ",2000,330", "b " + W3 + ",60,"}));
    EXPECT_EQ(Strip(), (QStringList{"a", "b"}));

    const QString H = QString::number(lPageHeight - 600), H2 = QString::number(lPageHeight - 2600), H3 = QString::number(lPageHeight - 140);
    rightClick(main, 2);
    main.Menu(QStringLiteral("mnuMirStyleVer"))->Trigger();
    EXPECT_EQ(frames(), (QStringList{"a 1,1,", "x 5,5,", "b " + W + u',' + H + ",0", "b " + W2 + u',' + H2 + ",30",
                                     "b " + W3 + u',' + H3 + u','}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LayoutStripTest, LayoutsNotInTheUsersFileAreLeftAlone) {
    frmVendaro& main = openMixed();
    const QByteArray before = Bytes();
    // As for a theme's layouts, or installed ones the user's file could not take.
    arrStyleSource[0].file = StyleFile::Installed;
    rightClick(main, 1);
    main.Menu(QStringLiteral("mnuDeleteStyle"))->Trigger();
    main.Menu(QStringLiteral("mnuMirStyleHor"))->Trigger();
    main.optStyle_DragDrop(3, main.optStyle(1), 0, 0);
    main.optStyle_DragDrop(1, main.optStyle(3), 0, 0);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
}

// A number too large for a double in the user's layout file fails the miniature of each layout that
// holds it: told once for the file, naming it, however many buttons and builds of the strip meet it.
TEST_F(LayoutStripTest, ANumberTooLargeForADoubleIsToldOncePerFile) {
    const QByteArray broken = R"(<STYLE TYPE="T"><PICTURE LEFT="1e999" TOP="100" WIDTH="500" HEIGHT="500"/></STYLE>)";
    frmVendaro& main = loadSized();
    const QString path = writeAlbum(QStringLiteral("Strip"), QStringLiteral("20A4"), QStringLiteral("W"), 4);
    ASSERT_TRUE(open(QStringLiteral("Strip"), path));
    bTheme = false;
    QByteArray xml = "<STYLES>" + broken + R"(<STYLE TYPE="T"><TEXT LEFT="100" TOP="100" WIDTH="500" HEIGHT="500"/></STYLE>)" +
                     broken + broken + "</STYLES>";
    xml.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
    writeFile(platform::NativePath(sStyles2File), xml);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    for (int k = 0; k < 3; ++k) main.RebuildStyles();
    ASSERT_EQ(StyleButtonCount(), 4) << "the file is the strip's";
    CloseAlbum();
    ASSERT_TRUE(open(QStringLiteral("Strip"), path));
    EXPECT_EQ(errors, QStringList{QStringLiteral("6 modGlobal:CreateStyleThumbs")});
    EXPECT_EQ(described, QStringList{QStringLiteral("Overflow in '") + platform::ShownPath(sStyles2File) + u'\''});
    EXPECT_FALSE(main.optStyle(2).Picture().isNull()) << "the sound layout shows its miniature";
}

// A turned frame far beyond the page (a number that reaches the end of the integer range) is cut to
// the miniature before it is drawn: its outline, made a region over the whole range, took 19 GB and
// half a minute. The strip's reader fits such frames first, so the miniature is drawn here from the
// entry as a file holds it, in a child process with its address space bounded and a deadline: the
// fault (a refused allocation, which Qt's regions answer with a crash) fails this test alone. Only
// pixels are painted there, into an image, so no other thread of the program is needed. The
// miniature shows the plain page.
TEST_F(LayoutStripTest, ATurnedFrameFarBeyondThePageIsDrawnWithinBoundedMemory) {
    loadSized();
    ASSERT_TRUE(open(QStringLiteral("Strip"), writeAlbum(QStringLiteral("Strip"), QStringLiteral("20A4"), QStringLiteral("W"), 4)));
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_string(R"(<STYLE TYPE="T"><PICTURE LEFT="1000" TOP="1000" WIDTH="2000" HEIGHT="2000" )"
                                   R"(ROTATION="45" WIDTH2="1e300" HEIGHT2="-5999"/></STYLE>)"));
    const miniature::Sizes sizes{0.2f, 15, 15};
    const std::vector<miniature::Box> boxes = miniature::BoxesOf(layout.first_child(), modGlobal::currentAlbumSpec, sizes);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        testsupport::AllocationCap cap(512ll << 20);
        alarm(30);
        const QImage shown = layoutstrip::PaintMiniature(boxes, 100, 70, sizes.tx, sizes.ty).convertToFormat(QImage::Format_ARGB32);
        int page = 0, other = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                if (qAlpha(c) != 0) ((c & 0xFFFFFF) == 0xC0C0C0 ? page : other) += 1;
            }
        _exit(!cap.Set() ? 2 : other > 0 ? 3 : page == 0 ? 4 : 0);
    }
    int status = 0;
    const QDeadlineTimer deadline(60000);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the miniature was still being drawn after a minute";
        }
        QThread::msleep(20);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the drawing ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no cap, 3: the frame shows on the page, 4: no page drawn";
}

TEST_F(LayoutStripTest, TheScrollBarShowsTheLastRowAtItsEnd) {
    frmVendaro& main = openWith(R"(<STYLE TYPE="T" NAME="a"/><STYLE TYPE="T" NAME="b"/>)");
    EXPECT_FALSE(main.vsbStyle->Enabled());
    EXPECT_EQ(main.vsbStyle->Value(), 0);
    EXPECT_EQ(main.vsbStyle->Max(), 0);

    // Enough layouts for more rows than the pane holds.
    QByteArray many;
    for (int i = 0; i < 60; ++i) many += "<STYLE TYPE=\"T\" NAME=\"s" + QByteArray::number(i) + "\"/>";
    writeFile(platform::NativePath(sStyles2File), "<STYLES>" + many.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"") + "</STYLES>");
    main.RebuildStyles();
    ASSERT_TRUE(main.vsbStyle->Enabled());
    const int max = main.vsbStyle->Max();
    ASSERT_GT(max, 0);
    main.vsbStyle->SetValue(max);
    EXPECT_EQ(main.picSlideStyle->Top(), -max);
    // The bottom of the last button is the bottom of the pane.
    const platform::OptionButton& last = main.optStyle(60);
    EXPECT_NEAR(main.picSlideStyle->Top() + last.Top() + last.Height(), main.picStyles->ScaleHeight(), 1.0);
    // Scrolling by the thumb follows it; a new arrangement goes back to the top.
    main.vsbStyle->SetValue(max / 2);
    main.vsbStyle_Scroll();
    EXPECT_EQ(main.picSlideStyle->Top(), -(max / 2));
    main.ArrangeStyles();
    EXPECT_EQ(main.vsbStyle->Value(), 0);
    EXPECT_EQ(main.picSlideStyle->Top(), 0);
}

TEST_F(LayoutStripTest, ClosingTheAlbumTakesTheButtonsAndTheScrollRangeAway) {
    frmVendaro& main = openWith({});
    QByteArray many;
    for (int i = 0; i < 60; ++i) many += "<STYLE TYPE=\"T\" NAME=\"s" + QByteArray::number(i) + "\"/>";
    writeFile(platform::NativePath(sStyles2File), "<STYLES>" + many.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"") + "</STYLES>");
    main.RebuildStyles();
    ASSERT_TRUE(main.optStyle.Exists(60));
    ASSERT_TRUE(main.vsbStyle->Enabled());

    bSaved = true;
    main.Menu(QStringLiteral("mnuClose"))->Click();
    EXPECT_TRUE(sAlbumName.isEmpty());
    EXPECT_EQ(main.optStyle.Indices(), std::vector<int>{0}) << "only the template stays";
    EXPECT_FALSE(main.vsbStyle->Enabled());
    EXPECT_EQ(main.vsbStyle->Max(), 0);
    EXPECT_TRUE(main.vsbStyle->Visible());
    EXPECT_TRUE(errors.empty());

    // The next album builds its own strip.
    EXPECT_TRUE(open(QStringLiteral("Strip"), sAlbumsRoot + QStringLiteral("Strip/Strip.aml")));
    main.RebuildStyles();
    EXPECT_TRUE(main.optStyle.Exists(60));
    EXPECT_FALSE(main.optStyle.Exists(61));
}

} // namespace
