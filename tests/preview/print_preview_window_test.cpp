// The print preview on the real main window: opened from File > Print Preview or its tool button on
// an open album, paged with its keys and by typing, switched through its views, closed with Enter
// and Escape; what it shows first, what the panel offers, and the one change it makes to the album.
#include "editor/main_window_fixture.h"

#include "app/edition.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "canvas/view_state.h"
#include "platform/settings.h"
#include "platform/ui/menu.h"
#include "platform/ui/twips.h"
#include "platform/ui/widget_dialogs.h"
#include "platform/xml.h"
#include "preview/frm_print_preview.h"
#include "support/recording_dialogs.h"
#include "support/window_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QKeySequence>
#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <functional>

namespace {

using namespace modGlobal;
using previewlayout::View;

constexpr double kMM = 56.692913; // twips per millimetre on screen

class PrintPreviewWindowTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmPrintPreview]"}, "");
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        if (frmPrintPreview::Instance().IsLoaded()) frmPrintPreview::Instance().Unload();
        platform::SetErrorHandler({});
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        MainWindowTest::TearDown();
    }

    // An album of `pages` pages of the product, page 1 holding `page1`, opened and shown on `tab`.
    frmVendaro& openBook(const char* pageType, const char* cover, int pages, const char* tab = "tab2",
                         const QByteArray& page1 = {}) {
        frmVendaro& main = loadSized();
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(pageType) + "\" COVER=\"" + QByteArray(cover) + "\" VERSION=\"3.7v\">";
        for (int p = 1; p <= pages; ++p)
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFFFF\">" + (p == 1 ? page1 : QByteArray()) + "</PAGE>";
        if (QByteArray(cover) == "SP") xml += "<COVER NR=\"1\" PAPERCOLOR=\"FFFFFF\"/>";
        xml += "</ALBUM>";
        const QString name = QStringLiteral("Preview");
        QDir().mkpath(platform::NativePath(sAlbumsRoot + name));
        if (QByteArray(cover) == "BP" || QByteArray(cover) == "WP")
            writeFile(platform::NativePath(sAlbumsRoot + name + u'/' + name + QStringLiteral(".cml")),
                      "<COVER><PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"/>"
                      "<PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"4\" PAPERCOLOR=\"FFFFFF\"/></COVER>");
        EXPECT_TRUE(openDocument(name, xml));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        return main;
    }

    // The preview opened by the menu item (or the tool button), `look` run on the open window, then
    // closed with its Close button unless `look` closed it.
    void preview(frmVendaro& main, const std::function<void(frmPrintPreview&)>& look, bool toolButton = false) {
        bool shown = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            auto* p = dynamic_cast<frmPrintPreview*>(&f);
            ASSERT_NE(p, nullptr) << f.Name().toStdString();
            shown = true;
            struct CloseAtEnd {
                frmPrintPreview& p;
                ~CloseAtEnd() {
                    if (p.IsLoaded() && p.cmdClose) p.cmdClose_Click();
                    if (p.IsLoaded()) p.Unload();
                }
            } close{*p};
            look(*p);
        });
        if (toolButton) main.Toolbar1_ButtonClick(16);
        else main.Menu(QStringLiteral("mnuPrintPreview"))->Click();
        testsupport::AnswerModal({});
        EXPECT_TRUE(shown);
        EXPECT_FALSE(frmPrintPreview::Instance().IsLoaded()) << "unloaded as it closes";
    }

    // A key as the user presses it: to the focused control of the window, or to the window.
    static void press(frmPrintPreview& f, int key, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != f.widget()) target = f.widget();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &down);
        if (!f.IsLoaded() || !f.widget()) return;
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &up);
    }
    // Digits typed into the page number box.
    static void type(frmPrintPreview& f, const QString& text) {
        for (QChar c : text) {
            QKeyEvent down(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(f.txtThisPage->Editor(), &down);
        }
    }
    // Waits (events handled) until a typed number has been taken; false after 10 s.
    static bool waitForTypedNumber(frmPrintPreview& f) {
        QElapsedTimer t;
        t.start();
        while (f.TypedNumberWaits() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !f.TypedNumberWaits();
    }
    static QRectF place(const platform::Control& c) { return {c.LeftTwips(), c.TopTwips(), c.WidthTwips(), c.HeightTwips()}; }
    static QString xmlOf(const pugi::xml_node& node) {
        std::ostringstream out;
        node.print(out, "", pugi::format_raw);
        return QString::fromStdString(out.str());
    }
    static QString albumText() { return domAlbum.xml(); }
    // The text file without the preview's section.
    void dropPreviewTexts() {
        QFile file(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const qsizetype from = text.indexOf("[frmPrintPreview]");
        ASSERT_GE(from, 0);
        const qsizetype to = text.indexOf("\n[", from + 1);
        text.remove(from, to < 0 ? text.size() - from : to + 1 - from);
        writeTextFile(text);
    }

    // A line put first in the preview's section of the text file (the first key of a name is read).
    void previewText(const QByteArray& line) {
        QFile file(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const qsizetype section = text.indexOf("[frmPrintPreview]");
        ASSERT_GE(section, 0);
        text.insert(text.indexOf('\n', section) + 1, line + "\r\n");
        writeTextFile(text);
    }

    QStringList errors;
};

// The item fills the window along its tighter axis and stands in its middle.
void ExpectFitted(const QRectF& box, const QSizeF& window) {
    EXPECT_TRUE(std::abs(box.width() - window.width()) <= 1 || std::abs(box.height() - window.height()) <= 1)
        << box.width() << " x " << box.height() << " on " << window.width() << " x " << window.height();
    EXPECT_LE(box.width(), window.width() + 1);
    EXPECT_LE(box.height(), window.height() + 1);
    EXPECT_NEAR(box.left(), (window.width() - box.width()) / 2, 1);
    EXPECT_NEAR(box.top(), (window.height() - box.height()) / 2, 1);
}

TEST_F(PrintPreviewWindowTest, PreviewCommandOpensTheCurrentPageFittedToTheScreen) {
    frmVendaro& main = openBook("24A4", "B", 4);
    EXPECT_EQ(main.Menu(QStringLiteral("mnuPrintPreview"))->Action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    main.NextPage();
    main.NextPage();
    ASSERT_EQ(iCurPage, 3);
    for (const bool toolButton : {false, true}) {
        preview(main, [&](frmPrintPreview& f) {
            EXPECT_EQ(f.iThisPage, 3);
            EXPECT_EQ(f.txtThisPage->Text(), QStringLiteral("3"));
            EXPECT_EQ(f.view, View::FitScreen);
            EXPECT_EQ(f.pageBox.Shown(), 3);
            EXPECT_TRUE(f.pageBox.frmPage->Visible());
            EXPECT_FALSE(f.pageBox2.frmPage->Visible());
            ExpectFitted(place(*f.pageBox.frmPage), QSizeF(f.ClientWidthTwips(), f.ClientHeightTwips()));
            EXPECT_EQ(f.BackColor(), 0) << "black around a white page";
        }, toolButton);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A picture the album names that its folder lacks (renamed there) leaves its frame empty, and the
// preview says in words which picture it cannot find: once a showing, however often its page shows.
TEST_F(PrintPreviewWindowTest, APictureMissingFromTheAlbumFolderIsNamedOnceAShowing) {
    frmVendaro& main = openBook("24A4", "B", 4, "tab2",
                                "<PICTURE FILE=\"_17.jpg\" LEFT=\"300\" TOP=\"400\" WIDTH=\"4000\" HEIGHT=\"3000\"/>");
    writeFile(platform::NativePath(sAlbumsRoot + QStringLiteral("Preview/_17-renamed.jpg")), QByteArray("not the picture the frame names"));
    const QString expected = GetFromINI(QStringLiteral("frmPrintPreview"), QStringLiteral("PictureMissing")) + QStringLiteral("\r\n\r\n") +
                             platform::ShownPath(sAlbumsRoot + QStringLiteral("Preview\\_17.jpg"));
    ASSERT_TRUE(expected.startsWith(QStringLiteral("These pictures"))) << "the text from the shipped file";
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        testsupport::Dialogs().Reset();
        preview(main, [&](frmPrintPreview& f) {
            EXPECT_EQ(f.pageBox.Shown(), 1);
            // The box comes once the window is active, over it.
            QElapsedTimer t;
            t.start();
            while (messages().isEmpty() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(messages(), QStringList{expected}) << "the preview names the picture it cannot find";
            f.cmdNext_Click();
            f.cmdPrevious_Click();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            EXPECT_EQ(f.pageBox.Shown(), 1);
        });
        EXPECT_EQ(messages(), QStringList{expected}) << "named once a showing";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The box that names a missing picture is a real one under a window manager: owned by the preview
// and above it. Owned by the main window it would lie under the full-screen preview, unseen, while
// it holds the program.
class PrintPreviewUnderWindowManager : public PrintPreviewWindowTest {
protected:
    void TearDown() override {
        // Skipped before the main window loaded: the preview's settings have no brand to go under.
        if (IsSkipped()) {
            platform::SetErrorHandler({});
            mainwindowtest::MainWindowTest::TearDown();
            return;
        }
        PrintPreviewWindowTest::TearDown();
    }
};

TEST_F(PrintPreviewUnderWindowManager, TheBoxNamingAMissingPictureLiesOverThePreview) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    namespace wm = testsupport::wm;
    frmVendaro& main = openBook("24A4", "B", 4, "tab2",
                                "<PICTURE FILE=\"_17.jpg\" LEFT=\"300\" TOP=\"400\" WIDTH=\"4000\" HEIGHT=\"3000\"/>");
    main.Show();
    wm::Settle(500);
    platform::InstallWidgetDialogs();
    struct Recorder {
        ~Recorder() { testsupport::InstallRecordingDialogs(); }
    } recorder;
    QString text;
    bool owned = false, above = false;
    QTimer watch;
    watch.setInterval(50);
    preview(main, [&](frmPrintPreview& f) {
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !text.isEmpty()) return;
            text = box->text();
            wm::Settle(500);
            owned = wm::TransientFor(box) == wm::WindowOf(f.widget());
            above = wm::Above(box, f.widget());
            box->button(QMessageBox::Ok)->click();
        });
        watch.start();
        QElapsedTimer t;
        t.start();
        while (text.isEmpty() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        watch.stop();
    });
    EXPECT_TRUE(text.endsWith(QStringLiteral("_17.jpg"))) << text.toStdString();
    EXPECT_TRUE(owned) << "the box naming a missing picture is owned by the preview";
    EXPECT_TRUE(above) << "the box naming a missing picture lies over the preview";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

class PrintPreviewWindowUnderWindowManager : public PrintPreviewWindowTest {};

// The preview has no title bar, but the window manager's window lists and switcher name it: by the
// program's title, not the name of the program's file.
TEST_F(PrintPreviewWindowUnderWindowManager, TheWindowManagerNamesThePreviewByTheProgramsTitle) {
    frmVendaro& main = openBook("24A4", "B", 4); // first: the fixture's tear-down needs the window's start
    VENDARO_NEEDS_WINDOW_MANAGER();
    main.Show();
    testsupport::wm::Settle(300);
    QString title;
    preview(main, [&](frmPrintPreview& f) {
        testsupport::wm::Settle(300);
        title = testsupport::wm::Title(f.widget());
    });
    EXPECT_EQ(title, QStringLiteral("Vendaro"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PrintPreviewWindowTest, NoCurrentPageOpensPageOne) {
    frmVendaro& main = openBook("24A4", "B", 4, "tab1");
    iCurPage = 0;
    preview(main, [&](frmPrintPreview& f) {
        EXPECT_EQ(f.iThisPage, 1);
        EXPECT_EQ(f.txtThisPage->Text(), QStringLiteral("1"));
        EXPECT_EQ(f.pageBox.Shown(), 1);
        EXPECT_EQ(f.view, View::FitScreen);
    });
}

// What the panel offers when the window opens, and keeps after the renderings.
TEST_F(PrintPreviewWindowTest, PanelFollowsTheProductAndTheSideShown) {
    const struct Case {
        const char* pageType;
        const char* cover;
        int pages;
        const char* tab;
        const char* label;
        bool viewEnabled;
        const char* viewCaption;
        bool paging;
    } cases[] = {
        {"24A4", "B", 4, "tab2", "Page:", true, "Two pages", true},          // a two-sided A4 book
        {"CV60X40_", "W", 1, "tab2", "Page:", false, "True size", true},     // wall art: the fit view only
        {"15B6_2", "SP", 4, "tab2", "Spread:", true, "True size", true},     // "_2" spreads: no two pages
        {"15B6_2", "SP", 4, "tab3", "Spread:", true, "True size", false},    // its cover
        {"24A4", "BP", 4, "tab4", "Cover part:", true, "True size", false},  // a cover part of the cover document
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.cover + " " + c.tab);
        frmVendaro& main = openBook(c.pageType, c.cover, c.pages, c.tab);
        const bool cover = QByteArray(c.tab) != "tab2";
        preview(main, [&](frmPrintPreview& f) {
            EXPECT_EQ(f.lblThisPage->Caption(), QString::fromLatin1(c.label));
            EXPECT_EQ(f.cmdChangeView->Caption(), QString::fromLatin1(c.viewCaption));
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(f.cmdChangeView->Enabled(), c.viewEnabled);
                EXPECT_TRUE(f.cmdClose->Enabled());
                for (platform::Control* k : std::initializer_list<platform::Control*>{f.cmdFirst, f.cmdPrevious, f.cmdNext, f.cmdLast, f.txtThisPage})
                    EXPECT_EQ(k->Enabled(), c.paging) << k->Name().toStdString();
                if (cover) { EXPECT_EQ(f.iThisPage, iCurCover) << "the part edited, whatever a step wrote"; }
                // A paging key renders again (on a cover tab the same cover part).
                press(f, Qt::Key_End);
            }
        });
    }
}

TEST_F(PrintPreviewWindowTest, OpeningOnPagesPutsPicturesBeforeTextsWithoutMarkingTheAlbum) {
    const QByteArray page1 = "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" "
                             "HEIGHT=\"200\">Hello <B>there</B></TEXT>"
                             "<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\"/>";
    frmVendaro& main = openBook("24A4", "BP", 4, "tab3", page1);
    bSaved = true;
    const QString before = albumText();
    preview(main, [](frmPrintPreview&) {});
    EXPECT_EQ(albumText(), before) << "a cover part shown leaves the pages alone";

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
    ASSERT_STREQ(ChildAt(page, 0).name(), "TEXT");
    const QString text = xmlOf(ChildAt(page, 0)), picture = xmlOf(ChildAt(page, 1));
    preview(main, [](frmPrintPreview&) {});
    EXPECT_EQ(xmlOf(ChildAt(page, 0)), picture) << "the picture first, as it was";
    EXPECT_EQ(xmlOf(ChildAt(page, 1)), text) << "then the text, as it was";
    EXPECT_TRUE(bSaved) << "not marked as changed";

    const QString first = albumText();
    preview(main, [](frmPrintPreview&) {});
    EXPECT_EQ(albumText(), first) << "a second opening leaves the pages as the first left them";
}

TEST_F(PrintPreviewWindowTest, KeysStepThroughThePagesExceptWhileBusy) {
    frmVendaro& main = openBook("24A4", "B", 4);
    main.NextPage();
    ASSERT_EQ(iCurPage, 2);
    const struct Case {
        int key;
        int page;
    } cases[] = {
        {Qt::Key_PageDown, 3}, {Qt::Key_Right, 3}, {Qt::Key_PageUp, 1}, {Qt::Key_Left, 1},
        {Qt::Key_Home, 1},     {Qt::Key_Up, 1},    {Qt::Key_End, 4},    {Qt::Key_Down, 4},
    };
    preview(main, [&](frmPrintPreview& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
            f.cmdFirst_Click();
            f.cmdNext_Click();
            ASSERT_EQ(f.iThisPage, 2);
            press(f, c.key);
            EXPECT_EQ(f.iThisPage, c.page);
            EXPECT_EQ(f.pageBox.Shown(), c.page);
            EXPECT_EQ(f.txtThisPage->Text(), QString::number(c.page));
        }
        f.cmdFirst_Click();
        f.Busy();
        press(f, Qt::Key_PageDown);
        EXPECT_EQ(f.iThisPage, 1) << "no key while a rendering runs";
        f.NotBusy();
        press(f, Qt::Key_PageDown);
        EXPECT_EQ(f.iThisPage, 2);
    });
}

TEST_F(PrintPreviewWindowTest, TypedNumberRendersWhenComplete) {
    frmVendaro& main = openBook("24A4", "B", 10);
    ASSERT_EQ(iCurPage, 1);
    const struct Case {
        const char* typed;
        int page; // what is shown afterwards
    } cases[] = {
        {"007", 7},   // leading zeros: page 7
        {"12", 7},    // beyond the page count
        {"40000", 7}, // beyond any page number: no error either
        {"0", 7},
        {"3a", 7},
        {"10", 10},   // two digits: page 10, never page 1 on the way
    };
    preview(main, [&](frmPrintPreview& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            f.txtThisPage->SetFocus();
            f.txtThisPage->SetText({});
            ASSERT_TRUE(waitForTypedNumber(f));
            const int before = f.iThisPage;
            type(f, QString::fromLatin1(c.typed));
            EXPECT_EQ(f.txtThisPage->Text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(f.iThisPage, before) << "nothing rendered while the number may go on";
            EXPECT_TRUE(f.TypedNumberWaits());
            ASSERT_TRUE(waitForTypedNumber(f));
            EXPECT_EQ(f.iThisPage, c.page);
            EXPECT_EQ(f.pageBox.Shown(), c.page);
            EXPECT_EQ(f.txtThisPage->Text(), QString::fromLatin1(c.typed)) << "kept as typed";
            EXPECT_TRUE(f.txtThisPage->Editor()->hasFocus()) << "the box keeps the keys after the rendering";
        }
        // Enter takes a typed number at once and leaves the window open.
        f.txtThisPage->SetFocus();
        f.txtThisPage->SetText({});
        ASSERT_TRUE(waitForTypedNumber(f));
        type(f, QStringLiteral("4"));
        press(f, Qt::Key_Return);
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_FALSE(f.TypedNumberWaits());
        EXPECT_EQ(f.iThisPage, 4);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The panel is as large as its texts need in the screen's font, keeps its arrangement, and stands
// beside the page (or cover part) where the window leaves room for it, also when it was left over it.
TEST_F(PrintPreviewWindowTest, PanelHoldsItsTextsWholeBesideThePage) {
    previewText("sFitScreen=Fit the page to the screen");
    const struct Case {
        const char* pageType;
        const char* cover;
        const char* tab;
        const char* storedLeft;
        const char* storedTop;
        const char* label;
    } cases[] = {
        {"24A4", "B", "tab2", "0", "0", "Page:"},              // where it first opens, over the page's top
        {"24A4", "B", "tab2", "6000", "4000", "Page:"},        // left over the middle of the page
        {"24A4", "BP", "tab4", "6000", "4000", "Cover part:"}, // a cover part
        {"15B6_2", "SP", "tab3", "6000", "4000", "Spread:"},   // a spread cover
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.tab + " " + c.storedLeft);
        frmVendaro& main = openBook(c.pageType, c.cover, 4, c.tab);
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_L"), QString::fromLatin1(c.storedLeft));
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_T"), QString::fromLatin1(c.storedTop));
        preview(main, [&](frmPrintPreview& f) {
            EXPECT_EQ(f.lblThisPage->Caption(), QString::fromLatin1(c.label));
            const QRectF panel = place(*f.picInterface);
            const QRectF page = place(*f.pageBox.frmPage);
            EXPECT_FALSE(panel.intersects(page)) << "panel " << panel.left() << "," << panel.top() << " " << panel.width() << " x "
                                                 << panel.height() << ", page " << page.left() << "," << page.top() << " "
                                                 << page.width() << " x " << page.height();
            EXPECT_TRUE(QRectF(0, 0, f.ClientWidthTwips(), f.ClientHeightTwips()).contains(panel));
            // Never smaller than its design, its arrangement kept: the buttons still fill it to its edges.
            EXPECT_GE(panel.width(), 2040);
            EXPECT_GE(panel.height(), 1170);
            EXPECT_NEAR(f.cmdLast->LeftTwips() + f.cmdLast->WidthTwips(), panel.width(), 1);
            EXPECT_NEAR(f.cmdClose->LeftTwips() + f.cmdClose->WidthTwips(), panel.width(), 1);
            EXPECT_NEAR(f.cmdClose->TopTwips() + f.cmdClose->HeightTwips(), panel.height(), 1);
            // Every text whole: the longest view name, Close, the label before the number box, three digits.
            const auto fits = [&](const platform::Control& k, const QString& text) {
                const QFontMetrics fm(k.Font());
                EXPECT_LE(fm.horizontalAdvance(text) * platform::TwipsPerPixelX(), k.WidthTwips()) << k.Name().toStdString();
                EXPECT_LE(fm.height() * platform::TwipsPerPixelY(), k.HeightTwips()) << k.Name().toStdString();
            };
            fits(*f.cmdChangeView, QStringLiteral("Fit the page to the screen"));
            fits(*f.cmdClose, QStringLiteral("Close"));
            fits(*f.txtThisPage, QStringLiteral("000"));
            const double labelEnd = f.lblThisPage->WidthTwips() / 2 +
                                    QFontMetrics(f.lblThisPage->Font()).horizontalAdvance(QString::fromLatin1(c.label)) * platform::TwipsPerPixelX() / 2;
            EXPECT_LE(labelEnd, f.txtThisPage->LeftTwips()) << "the label ends before the number box";
        });
    }
}

TEST_F(PrintPreviewWindowTest, EnterAndEscapeCloseAndStoreThePanelsPlace) {
    frmVendaro& main = openBook("24A4", "B", 4);
    // Places off the page, which fills the window's width between bands of 1724 twips above and below.
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_L"), QStringLiteral("0"));
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_T"), QStringLiteral("0"));
    const struct Case {
        int key;
        double left, top;
    } cases[] = {{Qt::Key_Return, 3000, 300}, {Qt::Key_Escape, 1500, 10500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        preview(main, [&](frmPrintPreview& f) {
            // Dragged by its label from where it stands to (left, top).
            QWidget* label = f.lblThisPage->widget();
            const QPointF from(10, 5);
            const QPointF to = from + QPointF(c.left - f.picInterface->LeftTwips(), c.top - f.picInterface->TopTwips()) / 15;
            QMouseEvent down(QEvent::MouseButtonPress, from, label->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &down);
            QMouseEvent move(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &move);
            QMouseEvent up(QEvent::MouseButtonRelease, to, label->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &up);
            ASSERT_EQ(f.picInterface->LeftTwips(), c.left);
            ASSERT_EQ(f.picInterface->TopTwips(), c.top);
            press(f, c.key);
            EXPECT_FALSE(f.IsLoaded()) << "closed by the key";
        });
        EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_L")), QString::number(c.left));
        EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_T")), QString::number(c.top));
        preview(main, [&](frmPrintPreview& f) {
            EXPECT_EQ(f.picInterface->LeftTwips(), c.left) << "shown where it was left";
            EXPECT_EQ(f.picInterface->TopTwips(), c.top);
        });
    }
}

// A stored place the panel cannot take on this screen (another screen's, a hand-edited one) is held
// to the window, so that the panel and its Close button can always be reached.
TEST_F(PrintPreviewWindowTest, StoredPanelPlaceIsHeldToTheScreen) {
    frmVendaro& main = openBook("24A4", "B", 4);
    const struct Case {
        const char* left;
        const char* top;
        bool reported;
    } cases[] = {{"-5000", "-300", false}, {"900000", "700000", false}, {"left", "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + ", " + c.top);
        errors.clear();
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_L"), QString::fromLatin1(c.left));
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmPrintPreview_T"), QString::fromLatin1(c.top));
        preview(main, [&](frmPrintPreview& f) {
            const QRectF panel = place(*f.picInterface);
            EXPECT_GE(panel.left(), 0);
            EXPECT_GE(panel.top(), 0);
            EXPECT_LE(panel.right(), f.ClientWidthTwips());
            EXPECT_LE(panel.bottom(), f.ClientHeightTwips());
        });
        EXPECT_EQ(errors.contains(QStringLiteral("13 frmPrintPreview:Form_Load")), c.reported) << errors.join(u'\n').toStdString();
    }
}

TEST_F(PrintPreviewWindowTest, ViewButtonCyclesFitTwoPagesTrueSize) {
    frmVendaro& main = openBook("24A4", "B", 4);
    main.NextPage();
    ASSERT_EQ(iCurPage, 2);
    preview(main, [&](frmPrintPreview& f) {
        const QSizeF window(f.ClientWidthTwips(), f.ClientHeightTwips());
        platform::PictureBox& first = *f.pageBox.frmPage;
        platform::PictureBox& second = *f.pageBox2.frmPage;
        EXPECT_EQ(f.cmdChangeView->Caption(), QStringLiteral("Two pages"));

        f.cmdChangeView->Press();
        EXPECT_EQ(f.view, View::TwoPages);
        EXPECT_EQ(f.cmdChangeView->Caption(), QStringLiteral("True size"));
        EXPECT_EQ(f.iThisPage, 2);
        EXPECT_EQ(f.pageBox.Shown(), 2);
        EXPECT_EQ(f.pageBox2.Shown(), 3);
        EXPECT_TRUE(first.Visible() && second.Visible());
        EXPECT_EQ(first.WidthTwips(), second.WidthTwips());
        EXPECT_EQ(first.HeightTwips(), second.HeightTwips());
        // Side by side, 1 mm apart, the pair with 1 mm to spare beside the gap across the window.
        EXPECT_NEAR(second.LeftTwips() - first.LeftTwips() - first.WidthTwips(), kMM, 1);
        EXPECT_NEAR(first.TopTwips(), second.TopTwips(), 0.5);
        EXPECT_NEAR(first.LeftTwips(), (window.width() - 2 * first.WidthTwips() - 2 * kMM) / 2, 1);

        f.cmdChangeView->Press();
        EXPECT_EQ(f.view, View::TrueSize);
        EXPECT_EQ(f.cmdChangeView->Caption(), QStringLiteral("Fit to screen"));
        EXPECT_EQ(f.pageBox.Shown(), 2) << "the same page";
        EXPECT_FALSE(second.Visible());
        EXPECT_NEAR(f.fZoomX, iPageWidthMM * kMM / lPageWidth, 1e-4);
        EXPECT_NEAR(f.fZoomY, iPageHeightMM * kMM / lPageHeight, 1e-4);
        EXPECT_NEAR(first.WidthTwips(), iPageWidthMM * kMM, 1);
        EXPECT_NEAR(first.HeightTwips(), iPageHeightMM * kMM, 1);
        // An A4 page is larger than the test's screen both ways: a viewport with two bars.
        ASSERT_GT(iPageWidthMM * kMM, window.width());
        ASSERT_GT(iPageHeightMM * kMM, window.height());
        EXPECT_TRUE(f.frmZoomWindow->Visible());
        EXPECT_EQ(first.Parent(), f.frmZoomWindow);
        EXPECT_TRUE(f.HScroll1->Visible() && f.VScroll1->Visible());
        EXPECT_EQ(f.HScroll1->Max(), std::lround(first.WidthTwips() - f.frmZoomWindow->WidthTwips()));
        EXPECT_EQ(f.VScroll1->Max(), std::lround(first.HeightTwips() - f.frmZoomWindow->HeightTwips()));
        f.HScroll1->SetValue(700);
        f.VScroll1->SetValue(400);
        EXPECT_EQ(first.LeftTwips(), -700);
        EXPECT_EQ(first.TopTwips(), -400);

        f.cmdChangeView->Press();
        EXPECT_EQ(f.view, View::FitScreen);
        EXPECT_EQ(f.cmdChangeView->Caption(), QStringLiteral("Two pages"));
        EXPECT_FALSE(f.frmZoomWindow->Visible() || f.HScroll1->Visible() || f.VScroll1->Visible());
        EXPECT_EQ(first.Parent(), static_cast<platform::Container*>(&f));
        EXPECT_TRUE(first.Visible());
        ExpectFitted(place(first), window);
        EXPECT_EQ(f.iThisPage, 2);

        // True size again, after the scrolling above: from the page's top-left corner.
        f.cmdChangeView->Press();
        f.cmdChangeView->Press();
        ASSERT_EQ(f.view, View::TrueSize);
        EXPECT_EQ(f.HScroll1->Value(), 0);
        EXPECT_EQ(f.VScroll1->Value(), 0);
        EXPECT_EQ(first.LeftTwips(), 0);
        EXPECT_EQ(first.TopTwips(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The outer cover of a large bound book at true size exceeds the viewport by more than 32767 twips:
// the bar still reaches the cover's far edge.
TEST_F(PrintPreviewWindowTest, WideCoverScrollsToItsFarEdge) {
    frmVendaro& main = openBook("24A3PRO", "BP", 4, "tab3");
    preview(main, [&](frmPrintPreview& f) {
        f.cmdChangeView->Press();
        ASSERT_EQ(f.view, View::TrueSize);
        platform::PictureBox& box = *f.pageBox.frmPage;
        EXPECT_NEAR(box.WidthTwips(), iCoverWidthMM * kMM, 1);
        ASSERT_TRUE(f.HScroll1->Visible());
        const double beyond = box.WidthTwips() - f.frmZoomWindow->WidthTwips();
        ASSERT_GT(beyond, 32767);
        EXPECT_EQ(f.HScroll1->Max(), std::lround(beyond));
        f.HScroll1->SetValue(f.HScroll1->Max());
        EXPECT_NEAR(box.LeftTwips() + box.WidthTwips(), f.frmZoomWindow->WidthTwips(), 1) << "the right edge at the viewport's";
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A cover part has two views, fit and true size; a spread cover shows the element after the last
// page.
TEST_F(PrintPreviewWindowTest, CoverPartAlternatesFitAndTrueSize) {
    const struct Case {
        const char* pageType;
        const char* cover;
        const char* tab;
        int part; // the part shown
    } cases[] = {{"24A4", "BP", "tab4", 2}, {"15B6_2", "SP", "tab3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cover) + " " + c.tab);
        frmVendaro& main = openBook(c.pageType, c.cover, 4, c.tab);
        preview(main, [&](frmPrintPreview& f) {
            EXPECT_EQ(f.pageBox.ShownCover(), c.part);
            EXPECT_EQ(f.pageBox.Shown(), 0);
            for (const View v : {View::TrueSize, View::FitScreen, View::TrueSize}) {
                f.cmdChangeView->Press();
                EXPECT_EQ(f.view, v);
                EXPECT_EQ(f.cmdChangeView->Caption(), v == View::TrueSize ? QStringLiteral("Fit to screen") : QStringLiteral("True size"));
                EXPECT_EQ(f.pageBox.ShownCover(), c.part);
                EXPECT_FALSE(f.pageBox2.frmPage->Visible());
                EXPECT_EQ(f.iThisPage, iCurCover);
            }
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Without the view names in the text file the button has no caption, but each press still shows the
// next view.
TEST_F(PrintPreviewWindowTest, ViewsCycleWithoutTheirNames) {
    dropPreviewTexts();
    frmVendaro& main = openBook("24A4", "B", 4);
    preview(main, [&](frmPrintPreview& f) {
        EXPECT_TRUE(f.cmdChangeView->Caption().isEmpty());
        for (const View v : {View::TwoPages, View::TrueSize, View::FitScreen, View::TwoPages}) {
            f.cmdChangeView->Press();
            EXPECT_EQ(f.view, v);
        }
    });
}

// While it shows, an edit of a page in one of its boxes renders that box again; the other box and a
// page it does not show are left as they are, and once it is closed it follows nothing.
TEST_F(PrintPreviewWindowTest, AnEditOfAPageShownRendersThatBoxAlone) {
    frmVendaro& main = openBook("24A4", "B", 4);
    main.NextPage();
    ASSERT_EQ(iCurPage, 2);
    const auto paper = [](int nr, const char* colour) {
        platform::Guard g(QStringLiteral("test:paper"));
        const pugi::xml_node page = ChildAt(domAlbum.documentElement(), nr - 1);
        return elementedits::EditLook(g, page, PartLook::Background,
                                      [&](platform::Guard&, pugi::xml_node e) { platform::SetAttr(e, "PAPERCOLOR", QString::fromLatin1(colour)); });
    };
    const auto middle = [](platform::PictureBox* canvas) {
        const QImage shown = canvas->widget()->grab().toImage();
        return QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).name();
    };
    preview(main, [&](frmPrintPreview& f) {
        f.cmdChangeView->Press();
        ASSERT_EQ(f.pageBox.Shown(), 2);
        ASSERT_EQ(f.pageBox2.Shown(), 3);
        platform::PictureBox* first = f.pageBox.PageCanvas();
        ASSERT_NE(first, nullptr);
        const QString firstColour = middle(first);
        EXPECT_EQ(firstColour, QStringLiteral("#ffffff"));

        ASSERT_TRUE(paper(3, "FF0000"));
        ASSERT_NE(f.pageBox2.PageCanvas(), nullptr);
        EXPECT_EQ(middle(f.pageBox2.PageCanvas()), QStringLiteral("#ff0000")) << "the box of page 3 follows";
        EXPECT_EQ(f.pageBox.PageCanvas(), first) << "the box of page 2 is not built again";
        EXPECT_EQ(middle(first), firstColour);

        ASSERT_TRUE(paper(1, "00FF00"));
        EXPECT_EQ(f.pageBox.Shown(), 2);
        EXPECT_EQ(f.pageBox2.Shown(), 3);
        EXPECT_EQ(middle(f.pageBox2.PageCanvas()), QStringLiteral("#ff0000"));
    });
    // Closed, it follows nothing: the edit reaches the editor alone.
    EXPECT_TRUE(paper(3, "0000FF"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace

// While it shows page 1, a frame taken off that page and an undo or redo of an edit of it render the
// box again with what the page now holds.
TEST_F(PrintPreviewWindowTest, ARemovedFrameAndAnUndoOfThePageShownRenderItsBoxAgain) {
    frmVendaro& main = openBook("24A4", "B", 4, "tab2",
                                "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10000\" HEIGHT=\"14000\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>");
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(platform::NativePath(sAlbumsRoot + QStringLiteral("Preview/Red.png")), "PNG"));
    ASSERT_EQ(iCurPage, 1);
    const auto middle = [](frmPrintPreview& f) {
        platform::PictureBox* canvas = f.pageBox.PageCanvas();
        if (!canvas) return QString();
        const QImage shown = canvas->widget()->grab().toImage();
        return QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).name();
    };
    const auto paper = [](const char* colour) {
        platform::Guard g(QStringLiteral("test:paper"));
        return elementedits::EditLook(g, ChildAt(domAlbum.documentElement(), 0), PartLook::Background,
                                      [&](platform::Guard&, pugi::xml_node e) { platform::SetAttr(e, "PAPERCOLOR", QString::fromLatin1(colour)); });
    };
    preview(main, [&](frmPrintPreview& f) {
        ASSERT_EQ(f.pageBox.Shown(), 1);
        EXPECT_EQ(middle(f), QStringLiteral("#ff0000")) << "the picture over the page";
        {
            platform::Guard g(QStringLiteral("test:remove"));
            ASSERT_TRUE(elementedits::Remove(g, ChildAt(domAlbum.documentElement(), 0).child("PICTURE")));
        }
        EXPECT_EQ(middle(f), QStringLiteral("#ffffff")) << "the frame gone";
        main.Menu(QStringLiteral("mnuUndo"))->Trigger();
        EXPECT_EQ(middle(f), QStringLiteral("#ff0000")) << "the frame back with the undo";
        main.Menu(QStringLiteral("mnuRedo"))->Trigger();
        EXPECT_EQ(middle(f), QStringLiteral("#ffffff")) << "gone again with the redo";
        ASSERT_TRUE(paper("00FF00"));
        EXPECT_EQ(middle(f), QStringLiteral("#00ff00"));
        main.Menu(QStringLiteral("mnuUndo"))->Trigger();
        EXPECT_EQ(middle(f), QStringLiteral("#ffffff")) << "the paper undone";
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}
