// Sliders: values outside the range raise 380, Change after every change of value (by code, a
// step, a narrowed range, the end of a drag), Scroll while the thumb is dragged.
#include "platform/errors.h"
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QSlider>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct SliderForm : FormOf<SliderForm> {
    SliderForm() : FormOf("frmSlider") {}
    Slider* sld = nullptr;
    std::vector<QString> log;
    void CreateControls() override {
        Create(sld, "sld");
        sld->Move(0, 0, 2655, 315);
        sld->SetMin(-50);
        sld->SetMax(50);
        sld->Change = [this] { log.push_back(QStringLiteral("Change %1").arg(sld->Value())); };
        sld->Scroll = [this] { log.push_back(QStringLiteral("Scroll %1").arg(sld->Value())); };
    }
};

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        form.log.clear(); // the window object outlives its unload: a test before may have logged
    }
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    SliderForm& form = SliderForm::Get();
};

TEST_F(SliderTest, ChangeFollowsEveryNewValueAndScrollTheDrag) {
    Slider& s = *form.sld;
    auto* q = static_cast<QSlider*>(s.widget());
    s.SetValue(10);
    s.SetValue(10); // unchanged: no event
    q->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    s.SetMax(5); // the value comes into the new range
    EXPECT_EQ(form.log, (std::vector<QString>{"Change 10", "Change 11", "Change 5"}));

    form.log.clear();
    q->setSliderDown(true);
    q->setValue(-3);
    q->setValue(-4);
    q->setSliderDown(false);
    EXPECT_EQ(form.log, (std::vector<QString>{"Scroll -3", "Scroll -4", "Change -4"}));
    EXPECT_EQ(s.Value(), -4);
}

TEST_F(SliderTest, ValuesOutsideTheRangeRaise380) {
    Slider& s = *form.sld;
    for (const auto& [v, ok] : {std::pair{-50, true}, {50, true}, {51, false}, {-51, false}}) {
        const int before = s.Value();
        const int err = Try([&, v = v] { s.SetValue(v); }).Number;
        EXPECT_EQ(err, ok ? 0 : 380) << v;
        EXPECT_EQ(s.Value(), ok ? v : before);
    }
}

} // namespace
