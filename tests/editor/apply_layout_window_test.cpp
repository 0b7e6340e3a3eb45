// Layouts put on pages from the main window: a layout button dragged onto a page button of the
// overview, and the layout pop-up's commands that lay out a share of the unchanged pages.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/undo_stack.h"
#include "layouts/layout_library.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <QFile>
#include <QImage>

#include <functional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class ApplyLayoutWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        testsupport::Dialogs().Reset();
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        platform::SetPopupMenuHook({});
        platform::SetErrorHandler({});
        testsupport::Dialogs().Reset();
        bTheme = false;
        MainWindowTest::TearDown();
    }

    // A four-page book in the overview (a text on every page, page 2's text emptied), whose user
    // file holds a one-text layout and a layout of two picture frames, the strip built from it.
    frmVendaro& openBook() {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(open(QStringLiteral("Apply"), writeAlbum(QStringLiteral("Apply"), QStringLiteral("20A4"), QStringLiteral("W"), 4)));
        QByteArray xml = "<STYLES><STYLE TYPE=\"T\"><TEXT LEFT=\"100\" TOP=\"100\" WIDTH=\"900\" HEIGHT=\"300\"/></STYLE>"
                         "<STYLE TYPE=\"T\"><PICTURE LEFT=\"300\" TOP=\"400\" WIDTH=\"2000\" HEIGHT=\"3000\"/>"
                         "<PICTURE LEFT=\"2900\" TOP=\"400\" WIDTH=\"2000\" HEIGHT=\"3000\"/></STYLE></STYLES>";
        xml.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
        writeFile(platform::NativePath(sStyles2File), xml);
        main.RebuildStyles();
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        platform::SetNodeText(page(2).child("TEXT"), QString());
        testsupport::Dialogs().Reset();
        errors.clear();
        return main;
    }
    static pugi::xml_node page(int p) { return ChildAt(domAlbum.documentElement(), p - 1); }
    static QStringList kinds(int p) {
        QStringList out;
        for (pugi::xml_node f : page(p).children()) out << QString::fromUtf8(f.name());
        return out;
    }
    static QImage bitmap(int p) {
        return QImage(platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + PageBitmapFile(p)));
    }
    QStringList errors;
};

TEST_F(ApplyLayoutWindowTest, ALayoutButtonDraggedOntoAPageWithContentReplacesItAfterAYes) {
    frmVendaro& main = openBook();
    const QImage before = main.frmPage(3).Picture();
    ASSERT_FALSE(before.isNull());
    const int stack = iStack;

    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    dragtest::dragTo(main.optStyle(2), main.optPage(3));

    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << "the page held a text";
    EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Warning")) +
                                                          platform::vbCrLf +
                                                          GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Continue")));
    EXPECT_EQ(kinds(3), (QStringList{"PICTURE", "PICTURE"}));
    EXPECT_EQ(platform::Attr(page(3).first_child(), "FILE"), QString());
    EXPECT_EQ(iStack, stack + 1) << "one undo step";
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(main.IsBusy());

    // What the overview shows of page 3 now: the two empty frames where the text was.
    const QImage after = main.frmPage(3).Picture();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    const auto at = [&](int left, int top) {
        return after.pixelColor(left * after.width() / lPageWidth, top * after.height() / lPageHeight);
    };
    EXPECT_NE(at(1300, 1900), QColor(Qt::white)) << "inside the first frame";
    EXPECT_NE(at(3900, 1900), QColor(Qt::white)) << "inside the second frame";
    EXPECT_EQ(at(2650, 1900), QColor(Qt::white)) << "between the frames";
    EXPECT_EQ(bitmap(3).convertToFormat(QImage::Format_RGB32), after.convertToFormat(QImage::Format_RGB32))
        << "the page bitmap is written again";

    // Undo gives the text back.
    main.Menu(QStringLiteral("mnuUndo"))->Trigger();
    EXPECT_EQ(kinds(3), QStringList{"TEXT"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutWindowTest, ALayoutDraggedOntoAnEmptyPageTakesItWithoutAQuestion) {
    frmVendaro& main = openBook();
    dragtest::dragTo(main.optStyle(1), main.optPage(2));
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(kinds(2), QStringList{"TEXT"});
    EXPECT_EQ(platform::Attr(page(2).first_child(), "HALIGN"), QStringLiteral("CENTER"));
    EXPECT_EQ(platform::Attr(page(2).first_child(), "WIDTH"), QStringLiteral("900"));
    // A No on a page with content keeps it.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    dragtest::dragTo(main.optStyle(2), main.optPage(4));
    EXPECT_EQ(kinds(4), QStringList{"TEXT"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutWindowTest, APrintedPageTakesNoDroppedLayoutAndNothingIsMarked) {
    frmVendaro& main = openBook();
    // As on the title page of a 13-page wall calendar.
    bCalendarTitlePage = true;
    iPages = 13;
    const int stack = iStack;
    dragtest::dragTo(main.optStyle(2), main.optPage(1));
    iPages = 4;
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(kinds(1), QStringList{"TEXT"});
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutWindowTest, ThePopUpLaysOutTheUnchangedPagesOfItsShare) {
    frmVendaro& main = openBook();
    platform::SetPopupMenuHook([](platform::MenuItem&) {});
    const int stack = iStack;
    // Page 2's text is empty: the only unchanged page.
    dragtest::press(main.optStyle(2), Qt::RightButton);
    dragtest::releaseOver(main.optStyle(2), main.optStyle(2), {}, Qt::RightButton);
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuSetStandardStyle"))->Visible());
    main.Menu(QStringLiteral("mnuSetStandardStyle"))->Trigger();
    EXPECT_EQ(kinds(1), QStringList{"TEXT"});
    EXPECT_EQ(kinds(2), (QStringList{"PICTURE", "PICTURE"}));
    EXPECT_EQ(kinds(3), QStringList{"TEXT"});
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(main.IsBusy());

    // Again: the page laid out is still unchanged and takes the layout anew, as one more step.
    main.Menu(QStringLiteral("mnuSetStandardStyle"))->Trigger();
    EXPECT_EQ(kinds(2), (QStringList{"PICTURE", "PICTURE"}));
    EXPECT_EQ(kinds(4), QStringList{"TEXT"});
    EXPECT_EQ(iStack, stack + 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// A layout dropped on a page and a page cleared, then undone and redone: the overview's tile and the
// page bitmap show the page as the document holds it each time, as opened before the command and as
// the command left it after the redo.
TEST_F(ApplyLayoutWindowTest, UndoAndRedoOfALayoutDropAndOfAClearShowThePageAsTheDocumentHoldsIt) {
    const struct {
        const char* what;
        std::function<void(frmVendaro&)> run;
        QStringList kinds;
    } cases[] = {
        {"layout dropped", [](frmVendaro& main) { dragtest::dragTo(main.optStyle(2), main.optPage(3)); }, {"PICTURE", "PICTURE"}},
        {"page cleared",
         [](frmVendaro& main) {
             platform::SetPopupMenuHook([](platform::MenuItem&) {});
             dragtest::press(main.optPage(3), Qt::RightButton);
             dragtest::releaseOver(main.optPage(3), main.optPage(3), {}, Qt::RightButton);
             main.Menu(QStringLiteral("mnuDelPage"))->Trigger();
         },
         {}},
    };
    const auto shown = [](frmVendaro& main) { return main.frmPage(3).Picture().convertToFormat(QImage::Format_RGB32); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openBook();
        const QImage opened = shown(main);
        ASSERT_FALSE(opened.isNull());
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
        c.run(main);
        ASSERT_EQ(kinds(3), c.kinds);
        const QImage done = shown(main);
        EXPECT_NE(done, opened);
        EXPECT_EQ(bitmap(3).convertToFormat(QImage::Format_RGB32), done);
        main.Menu(QStringLiteral("mnuUndo"))->Trigger();
        ASSERT_EQ(kinds(3), QStringList{"TEXT"});
        EXPECT_EQ(shown(main), opened) << "undone";
        EXPECT_EQ(bitmap(3).convertToFormat(QImage::Format_RGB32), opened) << "undone";
        main.Menu(QStringLiteral("mnuRedo"))->Trigger();
        ASSERT_EQ(kinds(3), c.kinds);
        EXPECT_EQ(shown(main), done) << "redone";
        EXPECT_EQ(bitmap(3).convertToFormat(QImage::Format_RGB32), done) << "redone";
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
        errors.clear();
        platform::SetPopupMenuHook({});
        bSaved = true;
        main.Unload();
    }
}

} // namespace
