// The main window's busy state: counted, so that only the outermost pair frees the window.
#include "editor/frm_vendaro.h"

#include "app/startup_fixture.h"
#include "app/win_version.h"
#include "document/busy.h"

#include <QTabBar>

namespace {

using namespace modGlobal;
using namespace startuptest;

// The window and the screen pointer outlive a single test, so each test has to hand both back in
// their resting state.
class FrmVendaroBusyTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        modGetVersion::SetKernelReleaseForTesting(QStringLiteral("6.1.0-18-amd64"));
        frmVendaro::Instance().SetCaption({});
    }
    void TearDown() override {
        frmVendaro::Instance().Unload();
        // The pointer belongs to the screen, not to the window. A test that stopped while busy
        // would otherwise leave the hourglass behind, and the next test's opening Free check would
        // fail.
        platform::SetScreenMousePointer(platform::vbDefault);
        modGetVersion::SetKernelReleaseForTesting({});
        StartupTest::TearDown();
    }
    // Everything the busy state switches, as one flag: true when all of it is usable.
    static bool Free(frmVendaro& w) {
        bool free = platform::ScreenMousePointer() == platform::vbDefault;
        for (const char* name : {"mnuFile", "mnuEdit", "mnuOptions", "mnuHelp", "mnuEditFigure"})
            free = free && w.Menu(QString::fromLatin1(name))->Enabled();
        free = free && w.FT1->Enabled() && w.FT2->Enabled() && w.Toolbar1->Enabled();
        free = free && w.TabStrip1->bar()->isEnabled() && w.TabStrip2->bar()->isEnabled();
        return free;
    }
    // Not the negation of Free: a window with only some parts switched fails both, so a half-done
    // lock or release is caught either way.
    static bool Locked(frmVendaro& w) {
        bool locked = platform::ScreenMousePointer() == platform::vbHourglass;
        for (const char* name : {"mnuFile", "mnuEdit", "mnuOptions", "mnuHelp", "mnuEditFigure"})
            locked = locked && !w.Menu(QString::fromLatin1(name))->Enabled();
        locked = locked && !w.FT1->Enabled() && !w.FT2->Enabled() && !w.Toolbar1->Enabled();
        locked = locked && !w.TabStrip1->bar()->isEnabled() && !w.TabStrip2->bar()->isEnabled();
        return locked;
    }
};

// Each step gives the depth and state expected after its call. B, B, N leaves depth 1, still
// locked; the next N reaches 0 and frees. The extra N must not go to -1, or the B after it would
// give 0 instead of 1.
TEST_F(FrmVendaroBusyTest, OnlyTheOutermostNotBusyFreesTheWindow) {
    frmVendaro& w = frmVendaro::Get();
    ASSERT_TRUE(Free(w));
    enum Op { B, N };
    const struct {
        Op op;
        int depth;
        bool locked;
    } steps[] = {
        {B, 1, true},  {B, 2, true},  {N, 1, true}, // an inner pair leaves the outer work locked
        {N, 0, false}, {N, 0, false},               // unpaired: stays at 0 and free
        {B, 1, true},  {N, 0, false},
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(i++);
        s.op == B ? w.Busy() : w.NotBusy();
        EXPECT_EQ(w.BusyDepth(), s.depth);
        EXPECT_EQ(w.IsBusy(), s.locked);
        // The counter alone proves little, so the menus, toolbar, tabs and pointer are checked
        // against it at every step.
        if (s.locked) EXPECT_TRUE(Locked(w));
        else EXPECT_TRUE(Free(w));
    }
    EXPECT_TRUE(errors.empty());
}

// The free functions must move the window's own counter: two Busy and one NotBusy leave depth 1.
TEST_F(FrmVendaroBusyTest, TheDocumentStoreReachesItThroughTheLink) {
    frmVendaro& w = frmVendaro::Get();
    modGlobal::Busy();
    modGlobal::Busy();
    modGlobal::NotBusy();
    EXPECT_EQ(w.BusyDepth(), 1);
    EXPECT_TRUE(Locked(w));
    modGlobal::NotBusy();
    EXPECT_TRUE(Free(w));
}

TEST_F(FrmVendaroBusyTest, LeavingRestoresWhatItSwitchedButNotTheButtonsOwnState) {
    frmVendaro& w = frmVendaro::Get();
    w.Menu(QStringLiteral("mnuEditFigure"))->SetEnabled(false);
    const bool save = w.Toolbar1->Buttons()(4).Enabled(); // off until an album is open
    const bool fileVisible = w.Menu(QStringLiteral("mnuFile"))->Visible();
    w.Busy();
    w.NotBusy();
    // Disabled before Busy, yet enabled now: leaving switches the menu on outright and does not
    // bring back its earlier state.
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuEditFigure"))->Enabled());
    EXPECT_EQ(w.Toolbar1->Buttons()(4).Enabled(), save);
    EXPECT_EQ(w.Menu(QStringLiteral("mnuFile"))->Visible(), fileVisible);
}

TEST_F(FrmVendaroBusyTest, UnloadingEndsTheCount) {
    frmVendaro& w = frmVendaro::Get();
    w.Busy();
    w.Unload();
    frmVendaro::Get();
    // Unloaded at depth 1, the window must start again from 0, or it would stay locked with no
    // NotBusy left to free it.
    EXPECT_EQ(w.BusyDepth(), 0);
    w.NotBusy();
    EXPECT_EQ(w.BusyDepth(), 0);
}

} // namespace
