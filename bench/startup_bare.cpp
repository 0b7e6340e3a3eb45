// The anchor of startup_bench: a bare Qt program that shows what the editor shows at start-up, a
// main window with menus, a folder tree on the file system and tabs, as large as the editor's first
// window (800 x 537 on the bench's X server, which has no window manager), and then a modal dialog
// ("Bare - Start"). It ends once that dialog is up.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (const char* menu : {"&File", "&Edit", "&View", "&Insert", "&Page", "&Order", "&Options", "&Help"}) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int i = 1; i <= 10; ++i) m->addAction(QStringLiteral("Command %1").arg(i));
    }
    auto* split = new QSplitter;
    auto* tree = new QTreeView;
    auto* model = new QFileSystemModel(tree);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setRootPath(QString());
    tree->setModel(model);
    tree->setHeaderHidden(true);
    for (int c = 1; c < model->columnCount(); ++c) tree->hideColumn(c);
    for (QModelIndex i = model->index(QDir::homePath()); i.isValid(); i = i.parent()) tree->expand(i);
    split->addWidget(tree);
    auto* tabs = new QTabWidget;
    for (const char* tab : {"Pictures", "Backgrounds", "Cliparts", "Overview"})
        tabs->addTab(new QLabel(QString::fromLatin1(tab)), QString::fromLatin1(tab));
    split->addWidget(tabs);
    window.setCentralWidget(split);
    window.resize(800, 537);
    window.show();

    QDialog start(&window);
    start.setWindowTitle(QStringLiteral("Bare - Start"));
    auto* layout = new QVBoxLayout(&start);
    layout->addWidget(new QLabel(QStringLiteral("What would you like to make?")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QTimer::singleShot(0, &start, [&] { start.accept(); }); // runs once the dialog's loop has shown it
    start.exec();
    return 0;
}
