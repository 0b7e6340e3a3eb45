// Folder trees over a temporary folder tree: nodes in the stored form, lookups that report what they
// cannot find, one event per selection, and a refresh that sees folders made meanwhile.
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using namespace platform;

namespace {

struct TreeForm : FormOf<TreeForm> {
    TreeForm() : FormOf("frmTree") {}
    FolderTree* FT = nullptr;
    std::vector<QString> selected;
    void CreateControls() override {
        Create(FT, "FT");
        FT->Move(0, 0, 3000, 4000);
        FT->OnAfterNodeSelect = [this](const QString& node) { selected.push_back(node); };
    }
};

QString storedOf(QString native) { return native.replace(u'/', u'\\'); }

class FolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Pictures/Trip 2019"));
        QDir(dir.path()).mkpath(QStringLiteral("Pictures/Holiday;2019"));
        form.Show();
        form.selected.clear(); // the window object outlives its loads
        form.FT->SetRootFolder(dir.path());
    }
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    QString at(const QString& rel) const { return storedOf(dir.path() + u'/' + rel); }
    // The names the tree lists under a folder, once its lazy reading has found as many as expected.
    QStringList childrenOf(const QString& rel, qsizetype expected) {
        auto* model = static_cast<QFileSystemModel*>(form.FT->view()->model());
        const QModelIndex parent = model->index(dir.path() + u'/' + rel);
        model->fetchMore(parent);
        uitest::waitFor([&] { return model->rowCount(parent) >= expected; });
        uitest::waitFor([] { return false; }, 50); // and a moment for any more
        QStringList names;
        for (int r = 0; r < model->rowCount(parent); ++r) names << model->index(r, 0, parent).data().toString();
        names.sort();
        return names;
    }
    QTemporaryDir dir;
    TreeForm& form = TreeForm::Get();
};

TEST_F(FolderTreeTest, FindsFoldersInEitherFormAndAnswersInTheStoredForm) {
    FolderTree& t = *form.FT;
    EXPECT_EQ(t.RootFolder(), storedOf(dir.path()));
    const QString trip = at(QStringLiteral("Pictures/Trip 2019"));
    EXPECT_EQ(t.FindNode(dir.path() + QStringLiteral("/Pictures/Trip 2019"), 0, true), trip);
    EXPECT_EQ(t.FindNode(trip, 0, true), trip);
    EXPECT_EQ(FolderTree::Path(t.FindNode(trip + u'\\', 0, true)), trip); // a trailing "\" names the same folder
    // A name holding ";" is a folder like any other.
    EXPECT_EQ(t.FindNode(at(QStringLiteral("Pictures/Holiday;2019")), 0, true), at(QStringLiteral("Pictures/Holiday;2019")));
    // Opened down to the node.
    auto* model = static_cast<QFileSystemModel*>(t.view()->model());
    EXPECT_TRUE(t.view()->isExpanded(model->index(dir.path() + QStringLiteral("/Pictures"))));
    EXPECT_TRUE(form.selected.empty()); // finding selects nothing
}

TEST_F(FolderTreeTest, LookupsThatFindNothingRaise) {
    FolderTree& t = *form.FT;
    QDir(dir.path()).mkpath(QStringLiteral("../outside-%1").arg(QFileInfo(dir.path()).fileName()));
    const QString outside = QFileInfo(dir.path()).absolutePath() + QStringLiteral("/outside-") + QFileInfo(dir.path()).fileName();
    const QString cases[] = {at(QStringLiteral("Pictures/Missing")), QString(), outside};
    for (const QString& path : cases) {
        try {
            t.FindNode(path, 0, true);
            ADD_FAILURE() << path.toStdString();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 35601) << path.toStdString();
        }
        EXPECT_THROW(t.SetSelectedNode(path.isEmpty() ? at(QStringLiteral("nowhere")) : path), RuntimeError);
    }
    QDir(outside).removeRecursively();
    EXPECT_THROW(t.SetRootFolder(at(QStringLiteral("Missing"))), RuntimeError);
    EXPECT_EQ(t.RootFolder(), storedOf(dir.path()));
    // Through a step, the miss reaches the error handler.
    uitest::ErrorRecorder rec;
    Step(QStringLiteral("frmTree:Find"), [&] { t.FindNode(at(QStringLiteral("Gone")), 0, true); });
    ASSERT_EQ(rec.errors.size(), 1u);
    EXPECT_EQ(rec.errors[0].number, 35601);
    EXPECT_TRUE(form.selected.empty());
}

TEST_F(FolderTreeTest, SelectingRaisesTheEventOnceEachTime) {
    FolderTree& t = *form.FT;
    const QString trip = at(QStringLiteral("Pictures/Trip 2019")), pictures = at(QStringLiteral("Pictures"));
    t.SetSelectedNode(t.FindNode(trip, 0, true));
    EXPECT_EQ(form.selected, std::vector<QString>{trip});
    EXPECT_EQ(t.SelectedNode(), trip);
    t.SetSelectedNode(trip); // again: the handler runs again, once
    t.SetSelectedNode(pictures);
    EXPECT_EQ(form.selected, (std::vector<QString>{trip, trip, pictures}));
    t.SetSelectedNode(QString());
    EXPECT_EQ(t.SelectedNode(), QString());
    EXPECT_EQ(form.selected.size(), 3u);
    // A click on a row selects it the same way, once the view has made it current.
    auto* model = static_cast<QFileSystemModel*>(t.view()->model());
    t.view()->setCurrentIndex(model->index(dir.path() + QStringLiteral("/Pictures/Holiday;2019")));
    EXPECT_EQ(form.selected.size(), 3u) << "not inside the selection change";
    QCoreApplication::processEvents();
    EXPECT_EQ(form.selected.back(), at(QStringLiteral("Pictures/Holiday;2019")));
    EXPECT_EQ(form.selected.size(), 4u);
}

// A folder whose own name holds a backslash is a folder of its own, not the folder "b" in a folder "a"
// that the stored form would read: its node holds that backslash as kNameBackslash, is found and
// selected as any other, stays selected through a refresh, and has no stored form.
TEST_F(FolderTreeTest, AFolderNamedWithABackslashHasANodeOfItsOwn) {
    FolderTree& t = *form.FT;
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/a\\b"));
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/a/b"));
    const QString odd = at(QStringLiteral("Pictures/a")) + QChar(kNameBackslash) + u'b';
    auto* model = static_cast<QFileSystemModel*>(t.view()->model());
    const QModelIndex row = model->index(dir.path() + QStringLiteral("/Pictures/a\\b"));
    ASSERT_TRUE(row.isValid());
    t.view()->setCurrentIndex(row); // as a click makes it current
    QCoreApplication::processEvents();
    EXPECT_EQ(form.selected, std::vector<QString>{odd});
    EXPECT_EQ(t.SelectedNode(), odd);
    EXPECT_FALSE(HasStoredForm(t.SelectedNode()));
    EXPECT_TRUE(FolderExists(t.SelectedNode()));
    EXPECT_EQ(t.FindNode(odd, 0, true), odd);
    t.SetSelectedNode(at(QStringLiteral("Pictures/a/b")));
    EXPECT_EQ(model->filePath(t.view()->currentIndex()), dir.path() + QStringLiteral("/Pictures/a/b")) << "the other folder";
    t.SetSelectedNode(odd);
    EXPECT_EQ(model->filePath(t.view()->currentIndex()), dir.path() + QStringLiteral("/Pictures/a\\b"));
    EXPECT_EQ(form.selected, (std::vector<QString>{odd, at(QStringLiteral("Pictures/a/b")), odd}));
    t.Refresh();
    EXPECT_EQ(t.SelectedNode(), odd);
    model = static_cast<QFileSystemModel*>(t.view()->model()); // a refresh reads with a new model
    EXPECT_EQ(model->filePath(t.view()->currentIndex()), dir.path() + QStringLiteral("/Pictures/a\\b"));
}

TEST_F(FolderTreeTest, RefreshSeesNewFoldersAndKeepsTheSelectionQuietly) {
    FolderTree& t = *form.FT;
    const QString trip = at(QStringLiteral("Pictures/Trip 2019"));
    t.SetSelectedNode(t.FindNode(trip, 0, true));
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 2), (QStringList{"Holiday;2019", "Trip 2019"}));
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/New"));
    QFile(dir.path() + QStringLiteral("/Pictures/photo.jpg")).open(QIODevice::WriteOnly); // files are not listed
    t.Refresh();
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 3), (QStringList{"Holiday;2019", "New", "Trip 2019"}));
    EXPECT_EQ(t.SelectedNode(), trip);
    EXPECT_EQ(form.selected.size(), 1u);
    // A selected folder that went away leaves no selection.
    QDir(dir.path() + QStringLiteral("/Pictures/Trip 2019")).removeRecursively();
    t.Refresh();
    EXPECT_EQ(t.SelectedNode(), QString());
}

TEST_F(FolderTreeTest, EmptyRootShowsTheWholeFileSystem) {
    FolderTree& t = *form.FT;
    t.SetRootFolder(QString());
    EXPECT_EQ(t.RootFolder(), QString());
    EXPECT_EQ(t.FindNode(dir.path(), 0, true), storedOf(dir.path()));
    EXPECT_EQ(t.FindNode(QDir::rootPath(), 0, true), storedOf(QDir::rootPath()));
    t.SetEnabled(false);
    EXPECT_FALSE(t.view()->isEnabled());
    t.SetVisible(false);
    EXPECT_FALSE(t.view()->isVisible());
}

} // namespace
namespace {

// The folders arrive in batches and re-sort; the selected one ends up in view all the same.
TEST_F(FolderTreeTest, TheSelectedFolderComesIntoViewInTheWholeFileSystem) {
    FolderTree& t = *form.FT;
    t.SetRootFolder(QString());
    t.SetSelectedNode(t.FindNode(dir.path() + QStringLiteral("/Pictures/Trip 2019"), 0, true));
    QTreeView* v = t.view();
    const auto inView = [v] {
        const QRect r = v->visualRect(v->currentIndex());
        return r.isValid() && r.top() >= 0 && r.bottom() <= v->viewport()->height();
    };
    EXPECT_TRUE(uitest::waitFor(inView, 3000));
    auto* model = static_cast<QFileSystemModel*>(v->model());
    EXPECT_EQ(model->filePath(v->currentIndex()), dir.path() + QStringLiteral("/Pictures/Trip 2019"));
    EXPECT_EQ(form.selected.size(), 1u);
}

} // namespace

// The tree draws folders from their kind: no file of a listed folder is opened to learn its type,
// also not one whose name tells nothing of it.
TEST_F(FolderTreeTest, DrawsFoldersWithoutOpeningAnyFile) {
    const QString pictures = dir.path() + QStringLiteral("/Pictures");
    for (const char* name : {"notes", "scan.xyz", "photo.jpg", "Trip 2019/readme"}) {
        QFile f(pictures + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 not what the name says\n");
    }
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(pictures).constData(), IN_OPEN), 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(pictures + QStringLiteral("/Trip 2019")).constData(), IN_OPEN), 0);

    form.FT->FindNode(at(QStringLiteral("Pictures\\Trip 2019")));
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 2), (QStringList{QStringLiteral("Holiday;2019"), QStringLiteral("Trip 2019")}));
    EXPECT_TRUE(childrenOf(QStringLiteral("Pictures/Trip 2019"), 0).isEmpty());
    form.FT->view()->grab(); // every row drawn, with its icon
    uitest::waitFor([] { return false; }, 200);

    QStringList opened;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && !(e->mask & IN_ISDIR)) opened << QString::fromLocal8Bit(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    close(watch);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u',').toStdString();
}
