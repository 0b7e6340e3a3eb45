// The program at rest on its start dialog: the time it takes of the processor while the folders its
// picture tree lists change all the time, as a home under /tmp on a shared machine has them.
#include "main_window_fixture.h"

#include "platform/ui/folder_model.h"
#include "platform/ui/folder_tree.h"

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The processor time of all the program's threads while its event loop runs for `ms`.
double secondsWhileRunning(int ms) {
    const double from = processSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return processSeconds() - from;
}

// A process of its own makes a folder and removes it again, 50 times a second for `ms`.
pid_t churnFolder(const QByteArray& path, int ms) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const timespec pause{0, 10'000'000};
    for (int i = 0; i < ms / 20; ++i) {
        ::mkdir(path.constData(), 0700);
        nanosleep(&pause, nullptr);
        ::rmdir(path.constData());
        nanosleep(&pause, nullptr);
    }
    _exit(0);
}

class FrmVendaroIdleTest : public mainwindowtest::MainWindowTest {
protected:
    void TearDown() override {
        testsupport::AnswerModal({});
        qputenv("HOME", savedHome);
        MainWindowTest::TearDown();
    }
    QByteArray savedHome = qgetenv("HOME");
};

// The home's parent is listed in the tree beside the home; a folder made and removed there 50 times
// a second for three seconds costs the program under 1 % of a core (it lists the folder's names once
// a second), as three seconds at rest do.
TEST_F(FrmVendaroIdleTest, FoldersChangingBesideTheHomeCostTheStartDialogLittleTime) {
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    const QString userHome = shared.path() + QStringLiteral("/ann");
    ASSERT_TRUE(QDir().mkpath(userHome));
    qputenv("HOME", QFile::encodeName(userHome));

    bool listed = false;
    double quiet = -1, busy = -1;
    testsupport::AnswerModal([&](platform::Form& f) {
        if (f.Name() != QStringLiteral("frmWizard")) return f.Hide();
        QTreeView* tree = frmVendaro::Instance().FT1->view();
        auto* model = static_cast<platform::FolderModel*>(tree->model());
        listed = tree->isExpanded(model->index(shared.path()));
        secondsWhileRunning(1000); // what the start-up left to do
        quiet = secondsWhileRunning(2000) * 1.5;
        const pid_t churn = churnFolder(QFile::encodeName(shared.path() + QStringLiteral("/busy")), 3000);
        busy = secondsWhileRunning(3000);
        waitpid(churn, nullptr, 0);
        f.Hide();
    });
    load();
    EXPECT_TRUE(listed) << "the tree lists the folder beside the home";
    ASSERT_GE(busy, 0) << "the start dialog came up";
    EXPECT_LT(quiet, 0.03) << "under 1 % of a core; three seconds at rest took " << quiet << " s of processor time";
    EXPECT_LT(busy, 0.03) << "under 1 % of a core; three seconds of folders coming and going took " << busy << " s";
}

} // namespace
