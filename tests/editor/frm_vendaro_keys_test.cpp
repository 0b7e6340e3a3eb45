// The window's own keys: the page keys turn pages while nothing is zoomed, the arrows nudge a held
// object unless the focus is in a text box.
#include "editor/frm_vendaro.h"

#include "app/startup_fixture.h"
#include "app/win_version.h"
#include "canvas/view_state.h"

namespace {

using namespace frmVendaroKeys;

// CommandFor gets the three window states as plain arguments, so the choice of command is checked
// here without a window. Mixed rows show which state counts for which key: Home with an object
// held and a text box focused still gives FirstPage, while Right with the same two flags gives
// None.
TEST(FrmVendaroKeys, KeyTable) {
    const struct {
        int key;
        bool zoomed, held, textFocus;
        Command command;
    } cases[] = {
        {platform::vbKeyPageUp, false, false, false, Command::PreviousPage},
        {platform::vbKeyPageDown, false, false, false, Command::NextPage},
        {platform::vbKeyEnd, false, false, false, Command::LastPage},
        {platform::vbKeyHome, false, false, false, Command::FirstPage},
        {platform::vbKeyPageDown, true, false, false, Command::ScrollPageDown}, // zoomed: scrolls, no page turn
        {platform::vbKeyPageUp, true, false, false, Command::ScrollPageUp},
        {platform::vbKeyHome, true, true, false, Command::ScrollTop},
        {platform::vbKeyEnd, true, false, true, Command::ScrollBottom},
        {platform::vbKeyHome, false, true, true, Command::FirstPage},     // no focus test for page keys
        {platform::vbKeyLeft, false, true, false, Command::NudgeLeft},
        {platform::vbKeyUp, true, true, false, Command::NudgeUp},         // the zoom does not matter
        {platform::vbKeyRight, false, true, false, Command::NudgeRight},
        {platform::vbKeyDown, false, true, false, Command::NudgeDown},
        {platform::vbKeyRight, false, false, false, Command::None},       // nothing held
        {platform::vbKeyRight, false, true, true, Command::None},         // caret moves in the box
        {platform::vbKeyDown, false, false, true, Command::None},
        {platform::vbKeyReturn, false, true, false, Command::None},
        {platform::vbKeyEscape, false, false, false, Command::None},
        {0, false, false, false, Command::None},
    };
    for (const auto& c : cases) {
        // The table sits in one loop, so a failure needs the row's inputs beside it; the two
        // command values alone would not tell which row it was.
        SCOPED_TRACE(testing::Message() << c.key << " zoomed " << c.zoomed << " held " << c.held << " focus " << c.textFocus);
        EXPECT_EQ(CommandFor(c.key, c.zoomed, c.held, c.textFocus), c.command);
    }
}

// Shares the window and the global zoom with the other tests of the process, so what a test
// changes has to be put back.
class FrmVendaroKeysTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // A fixed kernel release keeps the test independent of the machine it runs on; TearDown
        // takes the setting off again.
        modGetVersion::SetKernelReleaseForTesting(QStringLiteral("6.1.0-18-amd64"));
        frmVendaro::Instance().SetCaption({});
    }
    void TearDown() override {
        frmVendaro::Instance().Unload();
        // The test leaves its last zoom, 1.5, in this global, and later tests would start zoomed
        // without the reset.
        modGlobal::fZoom = 1.0f;
        modGetVersion::SetKernelReleaseForTesting({});
        StartupTest::TearDown();
    }
};

TEST_F(FrmVendaroKeysTest, TheWindowSeesKeysFirstAndPassesThemOn) {
    frmVendaro& w = frmVendaro::Get();
    EXPECT_TRUE(w.KeyPreview);
    for (float zoom : {1.0f, 1.5f}) {
        modGlobal::fZoom = zoom;
        for (int key : {int(platform::vbKeyPageDown), int(platform::vbKeyHome), int(platform::vbKeyLeft), int(platform::vbKeyA)}) {
            // The handler receives the key code in a variable it can change. A copy is handed
            // over, so that an unchanged value afterwards shows that the key goes on to the
            // focused control.
            int code = key;
            w.Form_KeyDown(code, platform::vbShiftMask | platform::vbCtrlMask);
            EXPECT_EQ(code, key);
        }
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
