/*
 * Checks that a progress bar keeps its value inside its range and passes both on to the Qt widget
 * behind it. The test runs in one sequence on one bar, so each step starts from the range and
 * value the step before left.
 */
#include "platform/ui/progress_bar.h"

#include "platform/errors.h"
#include "platform/ui/form.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

using namespace platform;

class BarForm : public FormOf<BarForm> {
public:
    BarForm() : FormOf(QStringLiteral("frmBar")) {}
    ProgressBar* PB1 = nullptr;

protected:
    void CreateControls() override { Create(PB1, QStringLiteral("PB1")); }
};

TEST(ProgressBar, RangeAndValueFollowThePlatformsRules) {
    BarForm& f = BarForm::Get();
    ProgressBar& bar = *f.PB1;
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Value(), 0);

    bar.SetMax(12);
    bar.SetValue(12);
    auto* widget = static_cast<QProgressBar*>(bar.widget());
    EXPECT_EQ(widget->maximum(), 12);
    EXPECT_EQ(widget->value(), 12);

    // Out of range, or a range that is no range: 380, and nothing changes.
    for (const auto& bad : std::initializer_list<std::function<void()>>{
             [&] { bar.SetValue(13); }, [&] { bar.SetValue(-1); }, [&] { bar.SetMax(0); }, [&] { bar.SetMin(12); }}) {
        // Try hands back the error the call raised. With the range at 0 to 12, SetMax(0) and
        // SetMin(12) would each leave it empty, which is refused like a value outside it.
        EXPECT_EQ(Try(bad).Number, 380);
    }
    EXPECT_EQ(bar.Max(), 12);
    EXPECT_EQ(bar.Value(), 12);

    // A smaller range pulls the value in.
    bar.SetMax(5);
    EXPECT_EQ(bar.Value(), 5);
    EXPECT_EQ(widget->value(), 5);
    f.Unload();
}

} // namespace
