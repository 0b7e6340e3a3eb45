/*
 * Checks four shared helpers for forms and controls: moving a control, unloading a form or array
 * element, sorting a list by a clicked column and putting pictures on a toolbar. Two small forms
 * supply real controls; Get loads a form, which runs its CreateControls, and Unload at the end of
 * a test lets the next Get start afresh. The move and sort tables are sequences: each row starts
 * from what the row before it left behind, so reordering rows changes the expected values.
 */
#include "ui/control_routines.h"

#include "platform/ui/form.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A plain control, as a control array needs: made from its container and name.
struct Box : platform::Control {
    Box(platform::Container* parent, QString name) : Control(parent, std::move(name), new QWidget) {}
};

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

TEST(MoveControl, MovesKeepsSizeWhenBothAreZeroAndKeepsVisibility) {
    auto& f = RoutinesForm::Get();
    const MoveCase cases[] = {
        {true, 150, 300, 1500, 750, 1500, 750},
        {true, 600, 600, 0, 0, 1500, 750},  // both 0: the size stays
        {false, 45, 30, 900, 450, 900, 450},
        {true, 30, 30, 0, 300, 0, 300},     // width 0 with a height is applied as 0
    };
    // Gives the size that the cases build on. The second case passes 0 x 0 and expects 1500 x 750,
    // which is what the first case set again.
    f.picBox->MoveTwips(0, 0, 1500, 750);
    for (const auto& c : cases) {
        // Visibility is set before the move, so the last check shows that moving a hidden control
        // does not bring it into view.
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
    // Element 0 comes with the array when the form creates it; element 3 is added at run time, and
    // only such an element can be unloaded.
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

#include "platform/ui/list_view.h"
#include "platform/ui/toolbar.h"

#include <QAction>

namespace {

struct ListForm : platform::FormOf<ListForm> {
    ListForm() : FormOf(QStringLiteral("frmList")) {}
    platform::ListView* LV1 = nullptr;
    platform::Toolbar* Toolbar1 = nullptr;
    platform::ControlArray<platform::ImageList> iml32;

protected:
    void CreateControls() override {
        Create(LV1, QStringLiteral("LV1"));
        LV1->ColumnHeaders().Add(QStringLiteral("Name"));
        LV1->ColumnHeaders().Add(QStringLiteral("Date"));
        // Names and dates are inserted in neither order, and the dates run against the names:
        // ascending names give abc, ascending dates give cba. A result therefore tells which
        // column and direction was used.
        for (const char* row : {"b|2", "a|3", "c|1"}) {
            const QStringList parts = QString::fromLatin1(row).split(u'|');
            LV1->ListItems().Add(parts[0]).SetSubItems(1, parts[1]);
        }
        Create(Toolbar1, QStringLiteral("Toolbar1"));
        Create(iml32, QStringLiteral("iml32"));
    }
};

// Joins the first-column texts in displayed order; list items count from 1.
QString order(platform::ListView& lv) {
    QString s;
    for (int i = 1; i <= lv.ListItems().Count(); ++i) s += lv.ListItems()(i).Text();
    return s;
}

TEST(ColumnSort, SameColumnReversesNewColumnKeepsTheOrder) {
    auto& f = ListForm::Get();
    auto& lv = *f.LV1;
    // The direction outlasts a click. Click 1 turns ascending into descending, click 2 turns it
    // back, click 3 keeps ascending for the dates, click 4 reverses them, and click 5 carries
    // descending over to the names.
    const struct {
        int column;
        const char* expected;
    } clicks[] = {
        {1, "cba"}, // the run's first click on the first column already reverses
        {1, "abc"},
        {2, "cba"}, // another column keeps the order (ascending) and sorts by it: dates 1, 2, 3
        {2, "abc"},
        {1, "cba"}, // back to the first column: still descending
    };
    for (const auto& c : clicks) {
        modGlobal::ColumnSort(lv, lv.ColumnHeaders()(c.column));
        EXPECT_TRUE(lv.Sorted());
        // SortKey counts columns from 0 while the headers count from 1, so column 2 has key 1.
        EXPECT_EQ(lv.SortKey(), c.column - 1);
        EXPECT_EQ(order(lv), QString::fromLatin1(c.expected)) << c.column;
    }
    f.Unload();
}

TEST(SetFlatToolbar, SetsThePicturesAndSkipsMissingLists) {
    auto& f = ListForm::Get();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    f.iml32(0).ListImages().Add(QStringLiteral("new"), picture);
    // The last argument is the 1-based picture index, matching the single picture added to list 0.
    auto& button = f.Toolbar1->Buttons().Add(QStringLiteral("toolNew"), QStringLiteral("New"), platform::tbrDefault, 1);
    modGlobal::SetFlatToolbar(*f.Toolbar1, f.iml32); // elements 1 and 2 are missing: skipped
    EXPECT_FALSE(button.Action()->icon().isNull());
    f.Unload();
}

} // namespace
