// Window regions: the part of a control that shows, kept on the control and set as its widget's mask.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

struct RegionForm : FormOf<RegionForm> {
    RegionForm() : FormOf("frmRegion") {}
    PictureBox* picClip = nullptr;
    void CreateControls() override {
        Create(picClip, "picClip");
        picClip->SetBorderStyle(0);
        picClip->Move(0, 0, 15 * 40, 15 * 30);
    }
};

TEST(WindowRegion, MasksTheControlAndIsGivenBack) {
    PictureBox& pic = *RegionForm::Get().picClip;
    EXPECT_FALSE(pic.WindowRegion().has_value());
    const QRegion triangle(QPolygon({QPoint(0, 0), QPoint(40, 0), QPoint(0, 30)}), Qt::WindingFill);
    pic.SetWindowRegion(triangle);
    EXPECT_EQ(pic.widget()->mask(), triangle);
    EXPECT_EQ(*pic.WindowRegion(), triangle);
    // An empty region shows nothing (Qt alone would take it for no mask at all).
    pic.SetWindowRegion(QRegion());
    EXPECT_FALSE(pic.widget()->mask().isEmpty());
    EXPECT_FALSE(pic.widget()->mask().intersects(pic.widget()->rect()));
    pic.SetWindowRegion(std::nullopt);
    EXPECT_TRUE(pic.widget()->mask().isEmpty());
    UnloadAllForms();
    uitest::flushEvents();
}

} // namespace
