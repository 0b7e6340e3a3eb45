// The text editor over the real main window while the user goes on working there: an undo in the
// main window leaves the editor's frame to OK, and a frame the undo takes away is told.
#include "main_window_fixture.h"

#include "dialogs/frm_text_processor.h"
#include "document/album_documents.h"
#include "document/text_markup.h"
#include "platform/ui/menu.h"
#include "platform/ui/rich_text_box.h"
#include "platform/xml.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"
#include "support/window_manager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextEdit>

namespace {

using namespace modGlobal;

const QString kGone = QStringLiteral("The text box this text was opened for is no longer there. Cancel, and open Edit Text on a text box again.");

class TextEditorWindowTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmTextProcessor]"}, "");
    }
    void TearDown() override {
        if (frmTextProcessor::Instance().IsLoaded()) frmTextProcessor::Instance().Unload();
        MainWindowTest::TearDown();
    }

    // Page 1 of a photo book with a picture frame and a text frame, in the page view.
    frmVendaro& book() {
        frmVendaro& main = openPageView(QStringLiteral("Typed"),
                                        "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                                        "<TEXT FONT=\"Arial\" SIZE=\"12pt\" COLOR=\"000000\" HALIGN=\"LEFT\" UNDERLINE=\"0\" "
                                        "EMPH=\"\" ROTATION=\"0\" LEFT=\"4000\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
                                        "BORDERWIDTH=\"0.0\">Hello</TEXT>");
        errors.clear();
        return main;
    }
    static pugi::xml_node page1() { return ChildAt(domAlbum.documentElement(), 0); }
    static QString text(int slot) {
        const pugi::xml_node e = NthChildNamed(page1(), "TEXT", slot - 1);
        return e ? GetSoftReturnTags(XMLToString(platform::NodeText(e))) : QStringLiteral("<none>");
    }
    // The picture frame picked up with a double click, dragged 30 pixels to the right, put back.
    static void movePicture(frmVendaro& main) {
        const auto doubleClick = [](platform::Control& c) {
            QWidget* w = c.widget();
            dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
        };
        doubleClick(main.frmPicPage(1));
        dragtest::press(*main.picDyn, Qt::LeftButton, QPoint(10, 10));
        dragtest::moveOver(*main.picDyn, *main.picDyn, QPoint(40, 10));
        dragtest::releaseOver(*main.picDyn, *main.picDyn, QPoint(40, 10));
        doubleClick(*main.picDyn);
    }
    // Edit Text... on the page's text frame in `slot`.
    static frmTextProcessor& editText(frmVendaro& main, int slot) {
        iSelTxt = slot;
        main.Menu(QStringLiteral("mnuEditText"))->Click();
        return frmTextProcessor::Instance();
    }
    static void type(frmTextProcessor& editor, const QString& keys) {
        for (QChar c : keys) {
            const int code = c == u' ' ? Qt::Key_Space : Qt::Key_A;
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c)), release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(editor.txtText->Editor(), &press);
            QCoreApplication::sendEvent(editor.txtText->Editor(), &release);
        }
    }
    static QStringList messages() {
        QStringList out;
        for (const auto& d : testsupport::Dialogs().shown)
            if (d.kind == QLatin1String("MsgBox")) out << d.prompt;
        return out;
    }
};

// A picture moved, Edit Text on a text frame, " there" typed, Undo in the main window (the move goes
// back), OK: the frame holds the typed text, on the page shown too.
TEST_F(TextEditorWindowTest, OkAfterAnUndoInTheMainWindowWritesTheTypedText) {
    frmVendaro& main = book();
    movePicture(main);
    const pugi::xml_node picture = page1().child("PICTURE");
    ASSERT_NE(platform::Attr(picture, "LEFT"), QStringLiteral("500")) << "the picture moved";
    frmTextProcessor& editor = editText(main, 1);
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    type(editor, QStringLiteral(" there"));
    ASSERT_EQ(editor.txtText->Text(), QStringLiteral("Hello there"));

    main.Menu(QStringLiteral("mnuUndo"))->Click();
    ASSERT_EQ(platform::Attr(page1().child("PICTURE"), "LEFT"), QStringLiteral("500")) << "the undo took the move back";
    testsupport::Dialogs().Reset();
    editor.cmdOK->Click();

    EXPECT_EQ(text(1), QStringLiteral("Hello there"));
    EXPECT_EQ(platform::Attr(page1().child("PICTURE"), "LEFT"), QStringLiteral("500"));
    EXPECT_FALSE(editor.IsLoaded());
    ASSERT_TRUE(main.txtPage.Exists(1));
    EXPECT_EQ(main.txtPage(1).Text(), QStringLiteral("Hello there")) << "the page view follows";
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());

    main.Menu(QStringLiteral("mnuUndo"))->Click();
    EXPECT_EQ(text(1), QStringLiteral("Hello")) << "OK was one undo step";
}

// A text frame added with the page's text button, Edit Text on it, typed, Undo (the frame goes):
// OK says so and writes nothing; the editor stays to be cancelled.
TEST_F(TextEditorWindowTest, OkOnAFrameTheUndoTookAwaySaysSoAndWritesNothing) {
    frmVendaro& main = book();
    main.cmdPage(0).Click();
    ASSERT_EQ(text(2), QString()) << "a new empty text frame";
    frmTextProcessor& editor = editText(main, 2);
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    type(editor, QStringLiteral("Hi"));

    main.Menu(QStringLiteral("mnuUndo"))->Click();
    ASSERT_EQ(text(2), QStringLiteral("<none>")) << "the undo took the frame away";
    const QString before = domAlbum.xml();
    testsupport::Dialogs().Reset();
    editor.cmdOK->Click();

    EXPECT_EQ(messages(), QStringList{kGone});
    EXPECT_EQ(domAlbum.xml(), before) << "nothing written";
    EXPECT_EQ(text(1), QStringLiteral("Hello"));
    EXPECT_TRUE(editor.IsLoaded());
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
    editor.cmdCancel->Click();
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_EQ(domAlbum.xml(), before);
}

namespace wm = testsupport::wm;

// A text strip across a whole spread opens in a box far wider than the editor's window, which
// scrolls. Edit Text from the text's pop-up menu: the text and its caret are in sight at once, and
// the caret stays in sight while the user types, whether the text is set left, centred or right. What
// the screen shows of the scroll window is read: the text's ink, and the caret as what changes when
// the box gains and loses the focus.
class TextEditorScrollUnderWindowManager : public TextEditorWindowTest {
protected:
    void TearDown() override {
        QApplication::setCursorFlashTime(flash);
        platform::SetPopupMenuHook({});
        TextEditorWindowTest::TearDown();
    }
    // What the screen shows of the editor's scroll window.
    static QImage shown(const frmTextProcessor& editor) {
        wm::Settle(150);
        QWidget* w = editor.frmScrollWindow->widget();
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static int ink(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
        return n;
    }
    // The pixels that the caret changes: the box with the focus against the box without it.
    static int caretPixels(frmTextProcessor& editor) {
        const QImage focused = shown(editor);
        editor.cmdCancel->SetFocus();
        const QImage unfocused = shown(editor);
        editor.txtText->SetFocus();
        EXPECT_EQ(shown(editor), focused) << "the caret shows again";
        int n = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) n += focused.pixel(x, y) != unfocused.pixel(x, y);
        return n;
    }
    int flash = QApplication::cursorFlashTime();
};

TEST_F(TextEditorScrollUnderWindowManager, TheTextAndItsCaretAreInSightAtOpenAndWhileTyping) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    QApplication::setCursorFlashTime(0); // a steady caret
    for (const char* align : {"LEFT", "CENTER", "RIGHT"}) {
        SCOPED_TRACE(align);
        frmVendaro& main = loadSized();
        // A spread 566 mm wide; the strip 20064 of its 20858 units, 544 mm printed.
        QByteArray xml = "<ALBUM PAGETYPE=\"25B4_2\" COVER=\"SP\" VERSION=\"3.7v\"><PAGE NR=\"1\">"
                         "<TEXT FONT=\"Arial\" SIZE=\"12pt\" COLOR=\"000000\" HALIGN=\"" +
                         QByteArray(align) +
                         "\" UNDERLINE=\"0\" EMPH=\"\" ROTATION=\"0\" LEFT=\"397\" TOP=\"500\" WIDTH=\"20064\" HEIGHT=\"600\" "
                         "BORDERWIDTH=\"0.0\">Strip</TEXT></PAGE>";
        for (int p = 2; p <= 4; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        xml += "<COVER NR=\"5\"/></ALBUM>";
        ASSERT_TRUE(openDocument(QStringLiteral("Strip"), xml));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        main.Show();
        wm::Settle(300);
        errors.clear();
        ASSERT_TRUE(main.txtPage.Exists(1));
        QStringList popups;
        platform::SetPopupMenuHook([&](platform::MenuItem& menu) {
            popups << menu.Name();
            if (menu.Name() == u"mnuPopupText") main.Menu(QStringLiteral("mnuEditText"))->Click();
        });
        dragtest::press(main.txtPage(1), Qt::RightButton);
        dragtest::releaseOver(main.txtPage(1), main.txtPage(1), {}, Qt::RightButton);
        platform::SetPopupMenuHook({});
        ASSERT_EQ(popups, QStringList{QStringLiteral("mnuPopupText")});
        wm::Settle(300);
        frmTextProcessor& editor = frmTextProcessor::Instance();
        ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
        ASSERT_TRUE(editor.HScroll1->Visible()) << "the box is wider than its window";
        ASSERT_TRUE(editor.txtText->Editor()->hasFocus());

        // The whole text in sight: as much ink as the whole box shows.
        const int whole = ink(editor.txtText->Editor()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        ASSERT_GT(whole, 20) << "the text's letters";
        EXPECT_EQ(ink(shown(editor)), whole) << "at open: the text in sight";
        EXPECT_GT(caretPixels(editor), 3) << "at open: the caret in sight";

        // Typed on at the end, far beyond the width of the window.
        for (int k = 0; k < 30; ++k) type(editor, QStringLiteral(" more"));
        ASSERT_EQ(editor.txtText->Text().size(), 5 + 30 * 5);
        EXPECT_GT(ink(shown(editor)), whole) << "typed: text in sight";
        EXPECT_GT(caretPixels(editor), 3) << "typed: the caret in sight";
        // Back to the start of the line.
        QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
        QCoreApplication::sendEvent(editor.txtText->Editor(), &home);
        ASSERT_EQ(editor.txtText->SelStart(), 0);
        EXPECT_GT(caretPixels(editor), 3) << "Home: the caret in sight";
        EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
        editor.Unload();
        bSaved = true;
        main.Unload();
    }
}

} // namespace
