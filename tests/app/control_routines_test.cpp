/*
 * Checks the helpers that move a control and unload a form or a control array element, using a
 * small real form. Both tests reach the form through Get() and end with it unloaded, so neither
 * leaves a moved control or a loaded element to the other. The rows of the move test build on each
 * other, while the unload test repeats its calls to show that a second one is harmless.
 */
#include "app/control_routines.h"

#include "platform/ui/form.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A plain control, as a control array needs: made from its container and name.
struct Box : platform::Control {
    Box(platform::Container* parent, QString name) : Control(parent, std::move(name), new QWidget) {}
};

// The array is created with element 0 already in place; further elements come from Load, as index
// 3 does below.
struct RoutinesForm : platform::FormOf<RoutinesForm> {
    RoutinesForm() : FormOf(QStringLiteral("frmRoutines")) {}
    Box* picBox = nullptr;
    platform::ControlArray<Box> optItem;

protected:
    void CreateControls() override {
        SetClientSizeTwips(6000, 4000);
        Create(picBox, QStringLiteral("picBox"));
        Create(optItem, QStringLiteral("optItem"));
    }
};

struct MoveCase {
    bool visible;
    int32_t left, top, width, height;
    double expectWidth, expectHeight;
};

// The order of the rows matters: the second expects 1500 x 750 because the first left that size
// behind. Only both sizes being 0 means "keep"; the last row's 0 x 300 is applied literally.
TEST(MoveControl, MovesKeepsSizeWhenBothAreZeroAndKeepsVisibility) {
    auto& f = RoutinesForm::Get();
    const MoveCase cases[] = {
        {true, 150, 300, 1500, 750, 1500, 750},
        {true, 600, 600, 0, 0, 1500, 750},  // both 0: the size stays
        {false, 45, 30, 900, 450, 900, 450},
        {true, 30, 30, 0, 300, 0, 300},     // width 0 with a height is applied as 0
    };
    f.picBox->MoveTwips(0, 0, 1500, 750);
    for (const auto& c : cases) {
        // Visibility is set before the move, so the check after it shows that moving neither
        // reveals a hidden control nor hides a visible one.
        f.picBox->SetVisible(c.visible);
        modGlobal::MoveControl(*f.picBox, c.left, c.top, c.width, c.height);
        EXPECT_EQ(f.picBox->Left(), c.left);
        EXPECT_EQ(f.picBox->Top(), c.top);
        EXPECT_EQ(f.picBox->Width(), c.expectWidth);
        EXPECT_EQ(f.picBox->Height(), c.expectHeight);
        EXPECT_EQ(f.picBox->Visible(), c.visible);
    }
    f.Unload();
}

TEST(UnloadObject, UnloadsAndIgnoresWhatCannotBeUnloaded) {
    auto& f = RoutinesForm::Get();
    f.optItem.Load(3);
    modGlobal::UnloadObject(f.optItem, 3);
    EXPECT_FALSE(f.optItem.Exists(3));
    modGlobal::UnloadObject(f.optItem, 3); // already gone
    modGlobal::UnloadObject(f.optItem, 0); // design-time element
    EXPECT_TRUE(f.optItem.Exists(0));
    modGlobal::UnloadObject(f);
    EXPECT_FALSE(f.IsLoaded());
    modGlobal::UnloadObject(f); // not loaded
    EXPECT_FALSE(f.IsLoaded());
}

} // namespace
