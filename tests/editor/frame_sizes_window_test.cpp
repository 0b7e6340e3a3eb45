// Frame sizes no page holds, from an album and from a layout file, on the real main window: the
// views build within a bounded memory, the user is told once per album, and the album is saved with
// the fitted values.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/allocation_cap.h"
#include "support/mouse_drag.h"
#include "support/peak_memory.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::Dialogs;

// What the views of a small album may take beyond what the process held before; the unfitted frame
// took 1.2 GB in the page view alone.
constexpr int64_t kViewsBudget = 400ll << 20;
// The address space the test may map beyond what it has: an allocation past it is refused. Wide
// enough for what the program's threads reserve beside the views (each a malloc arena of 64 MB and
// its stack), so that only an unfitted frame's layers (3.4 GB after the overview) can reach it; the
// peak checks above catch less.
constexpr int64_t kHeadroom = 4ll << 30;

const QByteArray kHugeFrame =
    R"(<PICTURE LEFT="100" TOP="100" WIDTH="2147483647" HEIGHT="1e308" FILE="" SOURCE="" BORDERWIDTH="0.5" BORDERCOLOR="000000"/>)";

class FrameSizesWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Dialogs().Reset();
        ASSERT_TRUE(testsupport::ResetPeakMemory()) << "the kernel does not let the peak be reset";
        start = testsupport::ResidentBytes();
    }
    void TearDown() override {
        Dialogs().Reset();
        MainWindowTest::TearDown();
    }

    int64_t taken() const { return testsupport::PeakMemoryBytes() - start; }
    static void show(frmVendaro& main, const char* tab) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        QCoreApplication::processEvents(); // the views paint
    }
    // The messages that tell of fitted frames; with `frames`, only those that give that number.
    static int told(int frames = -1) {
        const QString text = GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sFramesFitted"));
        const QString fitted = text.section(QStringLiteral("%1"), 0, 0);
        int n = 0;
        for (const auto& d : Dialogs().shown)
            n += (frames < 0 ? d.prompt.startsWith(fitted) : d.prompt == QString(text).replace(QStringLiteral("%1"), QString::number(frames))) ? 1 : 0;
        return n;
    }
    // A photo book of four pages whose first page holds `frames` in the albums root.
    QString writeBook(const QString& name, const QByteArray& frames) {
        const QString folder = sAlbumsRoot + name, path = folder + u'/' + name + QStringLiteral(".aml");
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(path), "<ALBUM PAGETYPE=\"24A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\">" + frames +
                                                  "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>");
        return path;
    }
    // Every frame of the first page fits the page; its layer about the canvas's size (its border and
    // shadow may reach a little past).
    void expectFittedOnPage(frmVendaro& main, int frames) {
        const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
        int n = 0;
        for (pugi::xml_node f : page.children("PICTURE")) {
            ++n;
            EXPECT_EQ(platform::Attr(f, "LEFT"), u"0");
            EXPECT_EQ(platform::Attr(f, "TOP"), u"0");
            EXPECT_EQ(platform::Attr(f, "WIDTH"), QString::number(lPageWidth));
            EXPECT_EQ(platform::Attr(f, "HEIGHT"), QString::number(lPageHeight));
        }
        EXPECT_EQ(n, frames);
        const QSize canvas = main.frmPage(1).SurfaceWidget()->size();
        for (int k = 1; k <= frames; ++k) {
            ASSERT_TRUE(main.frmPicPage.Exists(k)) << "frame " << k;
            const QImage& layer = main.frmPicPage(k).Layer();
            EXPECT_FALSE(layer.isNull()) << "frame " << k;
            EXPECT_LE(layer.width(), 2 * canvas.width()) << "frame " << k;
            EXPECT_LE(layer.height(), 2 * canvas.height()) << "frame " << k;
        }
    }

    int64_t start = 0;
};

TEST_F(FrameSizesWindowTest, AnAlbumFrameNoPageHoldsIsFittedOnOpenToldOnceAndSavedFitted) {
    for (const int frames : {1, 4}) {
        SCOPED_TRACE(frames);
        Dialogs().Reset();
        errors.clear();
        frmVendaro& main = loadSized();
        QByteArray xml;
        for (int k = 0; k < frames; ++k) xml += kHugeFrame;
        const QString name = QStringLiteral("Huge%1").arg(frames), path = writeBook(name, xml);
        {
            testsupport::AllocationCap cap(kHeadroom);
            ASSERT_TRUE(cap.Set());
            ASSERT_TRUE(open(name, path));
            show(main, "tab2");
            EXPECT_LT(taken(), kViewsBudget) << "the page view";
            show(main, "tab1");
            show(main, "tab2");
            EXPECT_LT(taken(), kViewsBudget) << "after the overview";
            expectFittedOnPage(main, frames);
        }
        EXPECT_EQ(told(frames), 1) << "once for the album, not per frame";
        EXPECT_FALSE(bSaved) << "the documents are not the file";
        EXPECT_TRUE(errors.empty()) << "a hostile file is told in words once, with no error report of the program's fault";

        main.Menu(QStringLiteral("mnuSave"))->Trigger();
        EXPECT_TRUE(bSaved);
        platform::XmlDocument saved;
        ASSERT_TRUE(saved.Load(path));
        int n = 0;
        for (pugi::xml_node f : ChildAt(saved.documentElement(), 0).children("PICTURE")) {
            ++n;
            EXPECT_EQ(platform::Attr(f, "WIDTH"), QString::number(lPageWidth));
            EXPECT_EQ(platform::Attr(f, "HEIGHT"), QString::number(lPageHeight));
        }
        EXPECT_EQ(n, frames);

        // Opened again, the saved album needs nothing put right.
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
        {
            testsupport::AllocationCap cap(kHeadroom);
            ASSERT_TRUE(open(name, path));
            show(main, "tab2");
            EXPECT_LT(taken(), kViewsBudget) << "after a reopen";
            expectFittedOnPage(main, frames);
        }
        EXPECT_EQ(told(), 1);
        EXPECT_TRUE(bSaved);
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
    }
}

// Not-a-number, infinity, numbers no double holds and sizes past any page: each put right, the frame
// fitted; a frame with a large but possible size is left as it is, and so is a word, which the
// readers report.
TEST_F(FrameSizesWindowTest, WhatNoPageHoldsIsPutRightAndWhatOneMightIsLeft) {
    frmVendaro& main = loadSized();
    const QByteArray frames =
        R"(<PICTURE LEFT="nan" TOP="inf" WIDTH="-1e308" HEIGHT="1e400"/>)"
        R"(<TEXT LEFT="-2147483648" TOP="10" WIDTH="-Infinity" HEIGHT="300" ROTATION="0">x</TEXT>)"
        R"(<CLIPART LEFT="-500" TOP="200" WIDTH="9000" HEIGHT="3000" FILE="a.gif"/>)"
        R"(<FIXED_TEXT LEFT="10" TOP="20" WIDTH="wide" HEIGHT="30"/>)";
    const QString path = writeBook(QStringLiteral("Odd"), frames);
    errors.clear();
    ASSERT_TRUE(open(QStringLiteral("Odd"), path));
    EXPECT_EQ(told(), 1);
    EXPECT_TRUE(errors.empty()) << "a hostile file is told in words once, with no error report of the program's fault";
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
    const auto box = [](pugi::xml_node f) {
        return QStringList{platform::Attr(f, "LEFT"), platform::Attr(f, "TOP"), platform::Attr(f, "WIDTH"), platform::Attr(f, "HEIGHT")};
    };
    const QString w = QString::number(lPageWidth), h = QString::number(lPageHeight);
    EXPECT_EQ(box(page.child("PICTURE")), (QStringList{"0", "0", w, h}));
    // The width becomes the page's and the height of 300 stays; the text is moved inside the page.
    EXPECT_EQ(box(page.child("TEXT")), (QStringList{"0", "10", w, "300"}));
    EXPECT_EQ(box(page.child("CLIPART")), (QStringList{"-500", "200", "9000", "3000"})) << "within twice the page";
    EXPECT_EQ(box(page.child("FIXED_TEXT")), (QStringList{"10", "20", "wide", "30"}));
    EXPECT_LT(lPageWidth, 9000 * 2);
    show(main, "tab2");
}

// The bound is twice the page's longer side (7886 x 5620 units): a width just past it is put right,
// a width of just that is left. A frame put right is moved inside the page on both axes, also by an
// edge that was no fault of its own: a frame above the page comes down to its top.
TEST_F(FrameSizesWindowTest, PastTwiceThePageIsPutRightAndAFrameFittedLiesInsideThePage) {
    loadSized();
    const QByteArray frames =
        R"(<CLIPART LEFT="100" TOP="200" WIDTH="15773" HEIGHT="3000" FILE="a.gif"/>)"
        R"(<CLIPART LEFT="100" TOP="200" WIDTH="15772" HEIGHT="3000" FILE="b.gif"/>)"
        R"(<PICTURE LEFT="10" TOP="-300" WIDTH="inf" HEIGHT="500"/>)"
        R"(<PICTURE LEFT="-400" TOP="5500" WIDTH="1000" HEIGHT="nan"/>)";
    ASSERT_TRUE(open(QStringLiteral("Bound"), writeBook(QStringLiteral("Bound"), frames)));
    ASSERT_EQ(lPageWidth, 7886);
    ASSERT_EQ(lPageHeight, 5620);
    EXPECT_EQ(told(3), 1);
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
    const auto box = [&](const char* kind, int k) {
        const pugi::xml_node f = NthChildNamed(page, kind, k);
        return QStringList{platform::Attr(f, "LEFT"), platform::Attr(f, "TOP"), platform::Attr(f, "WIDTH"), platform::Attr(f, "HEIGHT")};
    };
    EXPECT_EQ(box("CLIPART", 0), (QStringList{"0", "200", "7886", "3000"})) << "just past twice the page";
    EXPECT_EQ(box("CLIPART", 1), (QStringList{"100", "200", "15772", "3000"})) << "twice the page";
    EXPECT_EQ(box("PICTURE", 0), (QStringList{"0", "0", "7886", "500"})) << "above the page";
    EXPECT_EQ(box("PICTURE", 1), (QStringList{"0", "0", "1000", "5620"})) << "left of the page";
}

// A layout entry whose frame no page holds, put on a page from the layout strip: the frame is fitted
// as the layout file is read, and the page view builds within the budget.
TEST_F(FrameSizesWindowTest, ALayoutFrameNoPageHoldsIsFittedWhenTheStripReadsIt) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Strip"), writeBook(QStringLiteral("Strip"), {})));
    QByteArray xml = "<STYLES><STYLE TYPE=\"T\">" + kHugeFrame + "</STYLE></STYLES>";
    xml.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
    writeFile(platform::NativePath(sStyles2File), xml);
    testsupport::AllocationCap cap(kHeadroom);
    ASSERT_TRUE(cap.Set());
    main.RebuildStyles();
    show(main, "tab1");
    Dialogs().Reset();
    dragtest::dragTo(main.optStyle(1), main.optPage(2));
    QCoreApplication::processEvents();
    EXPECT_LT(taken(), kViewsBudget) << "the overview";

    const pugi::xml_node frame = ChildAt(domAlbum.documentElement(), 1).child("PICTURE");
    ASSERT_TRUE(frame);
    EXPECT_EQ(platform::Attr(frame, "WIDTH"), QString::number(lPageWidth));
    EXPECT_EQ(platform::Attr(frame, "HEIGHT"), QString::number(lPageHeight));
    main.optPage(2).SetValue(true);
    show(main, "tab2");
    EXPECT_LT(taken(), kViewsBudget) << "the page view";
    EXPECT_EQ(told(), 0) << "a layout file is no album";
}

} // namespace
