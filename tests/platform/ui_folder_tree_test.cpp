// Folder trees over a temporary folder tree: nodes in the stored form, lookups that report what they
// cannot find, one event per selection, and a refresh that sees folders made meanwhile.
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/folder_model.h"
#include "support/paint_counter.h"
#include "ui_test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <sys/inotify.h>
#include <sys/stat.h>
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
        auto* model = static_cast<FolderModel*>(form.FT->view()->model());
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
    auto* model = static_cast<FolderModel*>(t.view()->model());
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
    auto* model = static_cast<FolderModel*>(t.view()->model());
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
    auto* model = static_cast<platform::FolderModel*>(t.view()->model());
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
    model = static_cast<platform::FolderModel*>(t.view()->model()); // a refresh reads with a new model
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
    auto* model = static_cast<FolderModel*>(v->model());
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

namespace {

// Folders made in an opened folder come into the tree and removed ones go, within a second or two,
// also in a folder removed and made again under its name, with the selection and its event left
// alone.
TEST_F(FolderTreeTest, FollowsFoldersMadeAndRemovedInAnOpenedFolder) {
    FolderTree& t = *form.FT;
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/Old"));
    const QString trip = at(QStringLiteral("Pictures/Trip 2019"));
    t.SetSelectedNode(t.FindNode(trip, 0, true));
    ASSERT_EQ(childrenOf(QStringLiteral("Pictures"), 3), (QStringList{"Holiday;2019", "Old", "Trip 2019"}));
    ASSERT_EQ(childrenOf(QStringLiteral("Pictures/Holiday;2019"), 0), QStringList());
    auto* model = static_cast<FolderModel*>(t.view()->model());
    const auto names = [&](const QString& rel) {
        const QModelIndex parent = model->index(dir.path() + u'/' + rel);
        QStringList list;
        for (int r = 0; r < model->rowCount(parent); ++r) list << model->index(r, 0, parent).data().toString();
        return list;
    };
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/Trip 2020"));
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/.thumbnails")); // hidden: not listed
    QDir(dir.path() + QStringLiteral("/Pictures/Old")).removeRecursively();
    QDir(dir.path() + QStringLiteral("/Pictures/Holiday;2019")).removeRecursively();
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/Holiday;2019/Beach"));
    const QStringList expected{"Holiday;2019", "Trip 2019", "Trip 2020"};
    EXPECT_TRUE(uitest::waitFor([&] { return names(QStringLiteral("Pictures")) == expected; }, 4000))
        << names(QStringLiteral("Pictures")).join(u',').toStdString();
    EXPECT_TRUE(uitest::waitFor([&] { return names(QStringLiteral("Pictures/Holiday;2019")) == QStringList{"Beach"}; }, 4000));
    // And once more in the folder made again: its watch is its own.
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/Holiday;2019/Pool"));
    EXPECT_TRUE(uitest::waitFor([&] { return names(QStringLiteral("Pictures/Holiday;2019")) == QStringList{"Beach", "Pool"}; }, 4000));
    EXPECT_EQ(t.SelectedNode(), trip);
    EXPECT_EQ(model->filePath(t.view()->currentIndex()), dir.path() + QStringLiteral("/Pictures/Trip 2019"));
    EXPECT_EQ(form.selected.size(), 1u);
}

// A folder made and removed beside the listed ones 50 times a second, and a file beside them, as a
// busy temporary folder has: the tree takes them in at most once a second and draws itself that
// often at most, not at every change.
TEST_F(FolderTreeTest, FoldersComingAndGoingAllTheTimeRedrawTheTreeAtMostOnceASecond) {
    FolderTree& t = *form.FT;
    t.SetSelectedNode(t.FindNode(at(QStringLiteral("Pictures/Trip 2019")), 0, true));
    ASSERT_EQ(childrenOf(QStringLiteral("Pictures"), 2).size(), 2);
    uitest::waitFor([] { return false; }, 300);
    const QByteArray busy = QFile::encodeName(dir.path() + QStringLiteral("/Pictures/busy"));
    const QByteArray file = QFile::encodeName(dir.path() + QStringLiteral("/Pictures/download.part"));
    testsupport::PaintCounter counter(t.view()->viewport());
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop) {
            ::mkdir(busy.constData(), 0700);
            if (FILE* f = std::fopen(file.constData(), "a")) std::fclose(f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::rmdir(busy.constData());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    uitest::waitFor([] { return false; }, 3000);
    stop = true;
    churn.join();
    EXPECT_LE(counter.paints, 8) << "three seconds of changes";
    EXPECT_EQ(t.SelectedNode(), at(QStringLiteral("Pictures/Trip 2019")));
}

} // namespace

namespace {

// Hidden folders are not listed, but one the tree is asked for (a home inside one) is found, shown
// and kept when its folder changes, until it is gone.
TEST_F(FolderTreeTest, AHiddenFolderAskedForIsShownAndKept) {
    FolderTree& t = *form.FT;
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/.home/ann"));
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 2), (QStringList{"Holiday;2019", "Trip 2019"}));
    const QString ann = at(QStringLiteral("Pictures/.home/ann"));
    EXPECT_EQ(t.FindNode(ann, 0, true), ann);
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 3), (QStringList{".home", "Holiday;2019", "Trip 2019"}));
    QDir(dir.path()).mkpath(QStringLiteral("Pictures/New"));
    EXPECT_TRUE(uitest::waitFor([&] { return childrenOf(QStringLiteral("Pictures"), 4).size() == 4; }, 4000));
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 4), (QStringList{".home", "Holiday;2019", "New", "Trip 2019"}));
    QDir(dir.path() + QStringLiteral("/Pictures/.home")).removeRecursively();
    EXPECT_TRUE(uitest::waitFor([&] { return childrenOf(QStringLiteral("Pictures"), 3).size() == 3; }, 4000));
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 3), (QStringList{"Holiday;2019", "New", "Trip 2019"}));
}

} // namespace

namespace {

// A folder whose name is not UTF-8 (Latin-1 "caf\xe9") cannot be opened by the name the tree would
// show, and is not listed (the listing finds no folder by the name it decodes); its neighbours are.
TEST_F(FolderTreeTest, AFolderNamedInAnotherEncodingIsLeftOut) {
    const QByteArray raw = QFile::encodeName(dir.path()) + "/Pictures/caf\xe9";
    ASSERT_EQ(::mkdir(raw.constData(), 0700), 0);
    form.FT->FindNode(at(QStringLiteral("Pictures")));
    EXPECT_EQ(childrenOf(QStringLiteral("Pictures"), 2), (QStringList{"Holiday;2019", "Trip 2019"}));
    ::rmdir(raw.constData());
}

} // namespace
