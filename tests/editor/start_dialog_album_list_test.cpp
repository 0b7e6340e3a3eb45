// The start dialog's album list as the Options menu opens it over the main window: album names of
// any length and letters show whole wherever the list has room for them, and a name cut short is
// cut at the list's right edge, not before empty room.
#include "main_window_fixture.h"

#include "library/frm_wizard.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace {

using namespace modGlobal;

struct ShownList {
    QStringList names, cells; // names and the other cells as the list draws them, row by row
    int columnsWidth = 0, room = 0;
    bool scrollBar = false;
};

class StartDialogAlbumListTest : public mainwindowtest::MainWindowTest {
protected:
    // Writes the albums (the ordered ones with an order number), opens the start dialog from the
    // Options menu and reads its list while it is on screen.
    ShownList open(const std::vector<std::pair<QString, QByteArray>>& albums) {
        frmVendaro& main = load();
        for (const auto& [name, order] : albums) {
            const QString path = writeAlbum(name, QStringLiteral("24A4"), QStringLiteral("W"), 1);
            if (!order.isEmpty()) {
                QByteArray xml = readFile(path);
                xml.replace("<ALBUM ", "<ALBUM ORDER=\"" + order + "\" ");
                writeFile(platform::NativePath(path), xml);
            }
        }
        ShownList shown;
        bool seen = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &frmWizard::Instance()) {
                seen = true;
                shown = read(*frmWizard::Instance().LV1->tree());
            }
            f.Hide();
        });
        platform::MenuItem* item = main.Menu(QStringLiteral("mnuWizard"));
        EXPECT_NE(item, nullptr) << "mnuWizard";
        if (item) item->Click();
        testsupport::AnswerModal({});
        EXPECT_TRUE(seen) << "the start dialog was not shown";
        return shown;
    }

    static QByteArray readFile(const QString& path) {
        QFile f(platform::NativePath(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Each cell as the item view draws it: elided into its column less the style's text margins.
    static ShownList read(QTreeWidget& tree) {
        // The list lays its rows out, then shows or hides its scroll bar, after the dialog is shown.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        ShownList shown;
        const QFontMetrics fm(tree.font());
        const int margin = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
        for (int row = 0; row < tree.topLevelItemCount(); ++row) {
            for (int col = 0; col < tree.columnCount(); ++col) {
                const QString text = tree.topLevelItem(row)->text(col);
                const QString drawn = fm.elidedText(text, tree.textElideMode(), tree.columnWidth(col) - margin);
                (col == 0 ? shown.names : shown.cells) << drawn;
            }
        }
        for (int col = 0; col < tree.columnCount(); ++col) shown.columnsWidth += tree.columnWidth(col);
        shown.room = tree.viewport()->width();
        shown.scrollBar = tree.verticalScrollBar()->isVisible();
        return shown;
    }
};

TEST_F(StartDialogAlbumListTest, NamesShowWholeWhereTheListHasRoomAndAreCutOnlyAtItsRightEdge) {
    // All wider than the name column's own width; the list's spare room takes the first two even
    // beside a scroll bar, the next two only without one, the last two never.
    const struct {
        const char* name;
        bool whole, wholeBesideScrollBar;
    } names[] = {
        {"Sommer ürlaub 2026", true, true},
        {"Grüße aus Köln 2025", true, true},
        {"ÄÖÜ äöü ß 12.08.2026", true, false},
        {"Fußball-WM (Übersicht)", true, false},
        {"Müßiggang im März 2026", false, false},
        {"Hochzeitsreise nach Südtirol, an den Gardasee und zurück über Österreich", false, false},
    };
    const struct {
        const char* what;
        int fillers; // short names more, to make the list scroll
        bool scrollBar;
    } lists[] = {{"a short list", 0, false}, {"a list with a scroll bar", 8, true}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.what);
        std::vector<std::pair<QString, QByteArray>> albums;
        for (const auto& n : names) albums.push_back({QString::fromUtf8(n.name), albums.empty() ? "A-20261228-77" : ""});
        for (int i = 1; i <= l.fillers; ++i) albums.push_back({QStringLiteral("Album %1").arg(i), {}});
        const ShownList shown = open(albums);
        ASSERT_EQ(shown.names.size(), int(albums.size()));
        EXPECT_EQ(shown.scrollBar, l.scrollBar);
        // The columns fill the list: no empty room beside a name that is cut.
        EXPECT_EQ(shown.columnsWidth, shown.room);
        const std::string all = shown.names.join(u" | ").toStdString();
        for (const auto& n : names) {
            const bool whole = l.scrollBar ? n.wholeBesideScrollBar : n.whole;
            EXPECT_EQ(shown.names.contains(QString::fromUtf8(n.name)), whole) << n.name << " in: " << all;
        }
        // Dates and order numbers stay whole.
        EXPECT_TRUE(shown.cells.contains(QStringLiteral("A-20261228-77")));
        for (const QString& cell : shown.cells) EXPECT_FALSE(cell.contains(QChar(0x2026))) << cell.toStdString();
        for (const auto& album : albums) QDir(platform::NativePath(sAlbumsRoot + album.first)).removeRecursively();
        frmWizard::Instance().Unload();
    }
}

} // namespace
