// The main window's texts as the real windows show them: the save question's words, the messages of a
// spread album in its own word (spread, as its menus), and the Open Album dialog's columns whole.
#include "browser_photo.h"
#include "main_window_fixture.h"
#include "support/mouse_drag.h"

#include "document/album_documents.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/ui/widget_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

using namespace modGlobal;

// Runs look on the first modal window of type W that opens within ms, from whichever loop runs;
// after ms it closes the modal windows, so that no test waits on one.
template <class W>
void OnModal(const std::function<bool(W&)>& look, int ms = 15000) {
    auto* timer = new QTimer;
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, look, ms] {
        W* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if ((w && w->isVisible() && look(*w)) || elapsed->elapsed() > ms) {
            timer->stop();
            timer->deleteLater();
            if (elapsed->elapsed() > ms)
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
    timer->start(50);
}

class MessageTextsTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetDialogProvider(std::make_shared<platform::WidgetDialogs>()); // the real windows
    }
    void TearDown() override {
        testsupport::InstallRecordingDialogs();
        sDataFolder.clear();
        MainWindowTest::TearDown();
    }

    // The text of the message box that act shows, answered with `answer`; empty when none showed.
    static QString boxText(const std::function<void()>& act, QMessageBox::StandardButton answer) {
        QString text;
        OnModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            if (QAbstractButton* b = box.button(answer)) b->click();
            else box.close();
            return true;
        });
        act();
        return text;
    }

    // An album of the product's pages, page 1 with an empty picture frame, page 2 with a picture
    // from the browser's Photos folder and a text; shown in the page view of page 1.
    frmVendaro& openWithPhotoOnPage2(const char* pageType, const char* cover, int pages) {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(browserphoto::ShowSeaPhoto(main, data));
        const QByteArray source = platform::StoredPath(data.path() + QStringLiteral("/Photos/Sea.jpg")).toUtf8();
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(pageType) + "\" COVER=\"" + cover + "\" VERSION=\"3.7v\">";
        for (int p = 1; p <= pages; ++p) {
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
            if (p == 1) xml += "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>";
            if (p == 2)
                xml += "<PICTURE FILE=\"_1.jpg\" SOURCE=\"" + source +
                       "\" LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                       "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">Beach</TEXT>";
            xml += "</PAGE>";
        }
        if (QByteArray(cover) == "SP") xml += "<COVER NR=\"1\"/>";
        EXPECT_TRUE(openDocument(QStringLiteral("Walk"), xml + "</ALBUM>"));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        return main;
    }

    QTemporaryDir data;
};

// "Do you want to save the changes to Walk Holiday 2026?": the question mark follows the name.
TEST_F(MessageTextsTest, TheSaveQuestionEndsWithItsMarkRightAfterTheAlbumsName) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(openDocument(QStringLiteral("Walk Holiday 2026"), "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\"/></ALBUM>"));
    bSaved = false;
    const QString text = boxText([&] { main.Menu(QStringLiteral("mnuClose"))->Click(); }, QMessageBox::Cancel);
    EXPECT_EQ(text, QStringLiteral("Do you want to save the changes to Walk Holiday 2026?"));
    EXPECT_EQ(sAlbumName, QStringLiteral("Walk Holiday 2026")) << "Cancel keeps the album open";
}

// A spread album's messages name a spread where a photo book's name a page: the question before a
// spread is cleared from the strip's pop-up menu, and the one about a picture already used on
// another spread when it is dropped on a frame.
TEST_F(MessageTextsTest, ASpreadAlbumsMessagesSaySpreadWhereAPhotoBooksSayPage) {
    const struct {
        const char* what;
        const char* pageType;
        const char* cover;
        int pages;
        const char* clearItem; // the pop-up item's caption
        const char* cleared;
        const char* used;
    } cases[] = {
        {"spread album", "15C5_2", "SP", 15, "C&lear Spread",
         "Spread 2 holds pictures or texts, which will be removed.\r\nDo you want to continue?",
         "This picture is already used in the album, on spread 2.\r\nDo you want to continue?"},
        {"photo book", "20A4", "B", 20, "C&lear Page",
         "Page 2 holds pictures or texts, which will be removed.\r\nDo you want to continue?",
         "This picture is already used in the album, on page 2.\r\nDo you want to continue?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openWithPhotoOnPage2(c.pageType, c.cover, c.pages);
        ASSERT_TRUE(main.frmPicPage.Exists(1));
        const QString used = boxText([&] { dragtest::dragTo(*main.IkThumb1, main.frmPicPage(1)); }, QMessageBox::No);
        EXPECT_EQ(used, QString::fromLatin1(c.used));

        platform::SetPopupMenuHook([](platform::MenuItem&) {});
        dragtest::press(main.optPage(2), Qt::RightButton);
        dragtest::releaseOver(main.optPage(2), main.optPage(2), {}, Qt::RightButton);
        platform::SetPopupMenuHook({});
        EXPECT_EQ(main.Menu(QStringLiteral("mnuDelPage"))->Caption(), QString::fromLatin1(c.clearItem));
        const QString cleared = boxText([&] { main.Menu(QStringLiteral("mnuDelPage"))->Trigger(); }, QMessageBox::No);
        EXPECT_EQ(cleared, QString::fromLatin1(c.cleared));
        EXPECT_TRUE(ChildAt(domAlbum.documentElement(), 1).child("TEXT")) << "No keeps what the page holds";
        bSaved = true;
        main.Menu(QStringLiteral("mnuClose"))->Click();
    }
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// File > Open: the album folder's file shows its size, type and date whole in the Open Album dialog,
// each column as wide as its texts.
TEST_F(MessageTextsTest, TheOpenAlbumDialogShowsEachColumnWhole) {
    frmVendaro& main = loadSized();
    const QString folder = platform::NativePath(sAlbumsRoot + QStringLiteral("Walk Holiday 2026"));
    QDir().mkpath(folder);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog")); // the columns as Qt first lays them out
    writeFile(folder + QStringLiteral("/Walk Holiday 2026.aml"),
              "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\">" + QByteArray(23000, ' ') + "</ALBUM>");
    struct Column {
        QString header, text;
        int width = 0, needed = 0;
    };
    std::vector<Column> columns;
    QString title;
    OnModal<QFileDialog>([&](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (!view || !model) {
            ADD_FAILURE() << "the dialog has no detail view";
            dialog.reject();
            return true;
        }
        if (dialog.directory().absolutePath() != QDir(folder).absolutePath()) {
            // Once the albums root shows its folder, the user types the folder's name and Enter.
            if (model->rowCount(view->rootIndex()) < 1) return false;
            startuptest::RunEventsFor(300);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                ADD_FAILURE() << "the dialog has no name box";
                dialog.reject();
                return true;
            }
            name->setFocus();
            name->setText(QStringLiteral("Walk Holiday 2026/"));
            startuptest::RunEventsFor(500); // the name box's completion has looked into the folder
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(name, &key);
            }
            return false;
        }
        const QModelIndex root = view->rootIndex();
        if (model->rowCount(root) != 1 || model->index(0, 1, root).data().toString().isEmpty()) return false;
        startuptest::RunEventsFor(300); // the view lays out what arrived
        title = dialog.windowTitle();
        for (int c = 0; c < 4; ++c) {
            const QModelIndex cell = model->index(0, c, root);
            columns.push_back({model->headerData(c, Qt::Horizontal).toString(), cell.data().toString(), view->header()->sectionSize(c),
                               std::max(view->sizeHintForIndex(cell).width(), view->header()->sectionSizeHint(c))});
        }
        dialog.reject();
        return true;
    });
    main.Menu(QStringLiteral("mnuOpen"))->Click();
    EXPECT_EQ(title, QStringLiteral("Open Album"));
    ASSERT_EQ(columns.size(), 4u) << "the album's file was listed";
    EXPECT_EQ(columns[0].text, QStringLiteral("Walk Holiday 2026.aml"));
    EXPECT_TRUE(columns[1].text.endsWith(QStringLiteral("KiB"))) << columns[1].text.toStdString();
    for (const Column& c : columns) {
        EXPECT_GE(c.width, c.needed) << c.header.toStdString() << " \"" << c.text.toStdString() << "\" is shown whole";
    }
}

} // namespace
