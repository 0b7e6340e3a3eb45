// Manual drag and drop with real mouse events: what the controls under the pointer are told, the
// drop, the pointer's picture, and files from other programs.
#include "platform/ui/controls.h"

#include "support/mouse_drag.h"
#include "ui_test_util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace platform;

// The picture box fills the form and contains the other four controls, so it is what lies beneath
// them when one does not take the pointer.
class DragForm : public FormOf<DragForm> {
public:
    DragForm() : FormOf(QStringLiteral("frmDrag")) {}
    PictureBox* pic = nullptr;
    OptionButton* opt = nullptr;
    PictureBox* one = nullptr;
    PictureBox* two = nullptr;
    CommandButton* off = nullptr;

protected:
    void CreateControls() override {
        SetClientSizeTwips(9000, 6000);
        Create(pic, QStringLiteral("pic"));
        pic->MoveTwips(0, 0, 9000, 6000);
        Create(opt, QStringLiteral("opt"), pic);
        opt->SetStyle(1);
        opt->MoveTwips(150, 150, 1500, 1500);
        Create(one, QStringLiteral("one"), pic);
        one->MoveTwips(3000, 150, 1500, 1500);
        Create(two, QStringLiteral("two"), pic);
        two->MoveTwips(6000, 150, 1500, 1500);
        // Only this target measures in pixels, which lets the tests tell coordinates converted to
        // the target's units from raw ones.
        two->SetScaleMode(vbPixels);
        one->SetBorderStyle(0);
        two->SetBorderStyle(0);
        Create(off, QStringLiteral("off"), pic);
        off->MoveTwips(3000, 3000, 1500, 1500);
        off->SetEnabled(false);
    }
};

// One record per handler call, kept in order of arrival. State 0 is enter, 1 leave and 2 over; the
// test of DragEnded adds -2 for the end of a drag.
struct Seen {
    QString target;
    QString source;
    int state; // -1 for a drop
    double x, y;
};

class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = &DragForm::Get();
        f->Show();
        // The list's type is spelled out because the controls are of different classes and no
        // common type could be deduced from the pointers.
        for (Control* c : std::initializer_list<Control*>{f->pic, f->opt, f->one, f->two, f->off}) {
            c->DragOver = [this, c](Control& src, double x, double y, int state) { seen.push_back({c->Name(), src.Name(), state, x, y}); };
            c->DragDrop = [this, c](Control& src, double x, double y) { seen.push_back({c->Name(), src.Name(), -1, x, y}); };
        }
        // The drag starts from the source's own MouseDown, so in these tests a simulated left
        // press is enough to begin one.
        f->opt->MouseDown = [this](int button, int, double, double) {
            if (button == vbLeftButton) f->opt->Drag(vbBeginDrag);
        };
        f->opt->MouseMove = [this](int, int, double, double) { ++sourceMoves; };
        f->opt->MouseUp = [this](int, int, double, double) { ++sourceUps; };
    }
    // Events are flushed after the unload so that work still queued for this form does not run
    // into the next test.
    void TearDown() override {
        f->Unload();
        uitest::flushEvents();
    }
    // Joins target and state, so a drop on the second box reads "two:-1" and a whole drag compares
    // as one list.
    std::vector<QString> states() const {
        std::vector<QString> out;
        for (const Seen& s : seen) out.push_back(s.target + u':' + QString::number(s.state));
        return out;
    }
    DragForm* f = nullptr;
    std::vector<Seen> seen;
    int sourceMoves = 0, sourceUps = 0;
};

// The first move onto a control gives only enter, the second gives over. Crossing to the next
// control tells the old one leave before the new one enter, and the release gives a drop with no
// leave before it.
TEST_F(DragTest, TargetsAreToldOfEnterOverLeaveAndTheDropComesWhereTheButtonIsReleased) {
    dragtest::press(*f->opt);
    ASSERT_TRUE(f->opt->IsDragging());
    dragtest::moveOver(*f->opt, *f->one, QPoint(10, 10));
    dragtest::moveOver(*f->opt, *f->one, QPoint(20, 30));
    dragtest::moveOver(*f->opt, *f->two, QPoint(4, 6));
    dragtest::releaseOver(*f->opt, *f->two, QPoint(5, 7));
    EXPECT_EQ(states(), (std::vector<QString>{"one:0", "one:2", "one:1", "two:0", "two:-1"}));
    for (const Seen& s : seen) EXPECT_EQ(s.source, QStringLiteral("opt"));
    // Coordinates in each target's own units: twips for one, pixels for two.
    EXPECT_DOUBLE_EQ(seen[1].x, 20 * TwipsPerPixelX());
    EXPECT_DOUBLE_EQ(seen[1].y, 30 * TwipsPerPixelY());
    EXPECT_DOUBLE_EQ(seen[4].x, 5);
    EXPECT_DOUBLE_EQ(seen[4].y, 7);
    // The source's own handlers saw only the press; the drag is over and the pointer is back.
    EXPECT_EQ(sourceMoves, 0);
    EXPECT_EQ(sourceUps, 0);
    EXPECT_FALSE(f->opt->IsDragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The button took the press but its release went to the drag, so it has to be let up
    // separately or it would stay drawn as pressed.
    if (auto* b = qobject_cast<QAbstractButton*>(f->opt->widget())) { EXPECT_FALSE(b->isDown()); }

    // Afterwards the mouse reaches the controls again.
    uitest::mouse(f->opt->widget(), QEvent::MouseMove, QPoint(3, 3));
    EXPECT_EQ(sourceMoves, 1);
}

// Press and release without leaving the source still count as a full drag: the source is entered
// and then dropped on.
TEST_F(DragTest, AClickIsADropOnTheSourceItselfAndADisabledControlPassesThePointerOn) {
    dragtest::dragTo(*f->opt, *f->opt);
    EXPECT_EQ(states(), (std::vector<QString>{"opt:0", "opt:-1"}));

    seen.clear();
    dragtest::dragTo(*f->opt, *f->off, QPoint(10, 10));
    EXPECT_EQ(states(), (std::vector<QString>{"pic:0", "pic:-1"})) << "the disabled button's container takes it";
    // The disabled button starts 3000 twips, or 200 pixels, into its container. A point 10 pixels
    // inside it is therefore pixel 210 of the container, reported in the container's twips.
    EXPECT_DOUBLE_EQ(seen[1].x, (200 + 10) * TwipsPerPixelX());
}

TEST_F(DragTest, TheIconATargetSetsIsWhatThePointerShowsAndItStays) {
    QPixmap yes(32, 32);
    yes.fill(Qt::green);
    // Replaces the recording handler from SetUp, so this target adds nothing to the list here.
    f->one->DragOver = [&](Control& src, double, double, int state) {
        if (state == vbEnter) src.SetDragIcon(yes);
        if (state == vbLeave) src.SetDragIcon(QPixmap());
    };
    dragtest::press(*f->opt);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QApplication::overrideCursor()->pixmap().isNull() == false) << "the control's outline";
    // Copies of a pixmap share their cache key, so comparing keys tells whether the pointer shows
    // this very picture and not merely a similar one.
    EXPECT_NE(QApplication::overrideCursor()->pixmap().cacheKey(), yes.cacheKey());
    dragtest::moveOver(*f->opt, *f->one);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().cacheKey(), yes.cacheKey());
    EXPECT_EQ(f->opt->DragIcon().cacheKey(), yes.cacheKey());
    // A drop sends no leave, so the branch that clears the icon does not run and the source keeps
    // it after the drag.
    dragtest::releaseOver(*f->opt, *f->one);
    EXPECT_EQ(f->opt->DragIcon().cacheKey(), yes.cacheKey()) << "the icon stays on the source";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragTest, ACancelledDragDropsNothingAndAnUnloadedSourceEndsItsDrag) {
    dragtest::press(*f->opt);
    dragtest::moveOver(*f->opt, *f->one);
    f->opt->Drag(vbCancelDrag);
    EXPECT_FALSE(f->opt->IsDragging());
    dragtest::releaseOver(*f->opt, *f->one);
    // Cancelling sends the target neither a leave nor a drop, and the later release adds nothing.
    EXPECT_EQ(states(), (std::vector<QString>{"one:0"}));
    EXPECT_EQ(sourceUps, 1) << "the release is the source's again";

    // The window goes while its control is dragged: nothing is left behind.
    dragtest::press(*f->opt);
    ASSERT_TRUE(f->opt->IsDragging());
    f->Unload();
    uitest::flushEvents();
    // The override cursor belongs to the whole application, so one left set would outlive the
    // window that started the drag.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Fetched again after the unload, because TearDown unloads through this pointer.
    f = &DragForm::Get();
}

// The source hears once that its drag is over: after the drop, or without one however it ends.
TEST_F(DragTest, TheSourceIsToldOnceThatItsDragEndedAfterTheDropOrWithoutOne) {
    // Told while its window unloads too, when the form's members may be gone: the handler keeps to itself.
    f->opt->DragEnded = [this] { seen.push_back({QStringLiteral("end"), QStringLiteral("opt"), -2, 0, 0}); };
    // Named differently so that an end reported to the wrong control would show up in the lists
    // below.
    f->one->DragEnded = [this] { seen.push_back({QStringLiteral("end one"), QStringLiteral("one"), -2, 0, 0}); };
    // Each way of ending starts from the same point, with the drag already over the second box,
    // hence the leading "two:0" in every row. Only the real drop adds "two:-1", and it comes
    // before the end; the other rows send the target no leave.
    const struct {
        const char* how;
        std::function<void()> end;
        std::vector<QString> told;
    } cases[] = {
        {"dropped", [&] { dragtest::releaseOver(*f->opt, *f->two); }, {"two:0", "two:-1", "end:-2"}},
        {"released over no window", [&] { dragtest::send(f->opt->widget(), QEvent::MouseButtonRelease, QPoint(-9000, -9000),
                                                         Qt::LeftButton, Qt::NoButton); },
         {"two:0", "end:-2"}},
        {"cancelled", [&] { f->opt->Drag(vbCancelDrag); }, {"two:0", "end:-2"}},
        {"another drag begun", [&] { f->one->Drag(vbBeginDrag); }, {"two:0", "end:-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        seen.clear();
        dragtest::press(*f->opt);
        dragtest::moveOver(*f->opt, *f->two);
        c.end();
        EXPECT_EQ(states(), c.told);
        EXPECT_FALSE(f->opt->IsDragging());
        // Ends the drag that the last case leaves running on the other control. It comes after the
        // check, so that control's own end is not part of the expected list.
        f->one->Drag(vbCancelDrag);
    }

    // Begun again from the control already dragged: the same drag goes on, and ends once.
    seen.clear();
    dragtest::press(*f->opt);
    // A second begin from the same control must not end and restart the drag, which would put an
    // extra "end:-2" in the list.
    f->opt->Drag(vbBeginDrag);
    EXPECT_TRUE(f->opt->IsDragging());
    dragtest::moveOver(*f->opt, *f->two);
    dragtest::releaseOver(*f->opt, *f->two);
    EXPECT_EQ(states(), (std::vector<QString>{"two:0", "two:-1", "end:-2"}));

    // The window goes while its control is dragged.
    seen.clear();
    // There is no move before the unload, so no target has been entered and the end is the only
    // record. The handler writes to the fixture's list, which outlives the form's controls.
    dragtest::press(*f->opt);
    f->Unload();
    uitest::flushEvents();
    EXPECT_EQ(states(), (std::vector<QString>{"end:-2"}));
    f = &DragForm::Get();
}

TEST_F(DragTest, FilesFromAnotherProgramReachTheHandlerOfTheControlThatTakesThem) {
    QStringList got;
    double gx = 0, gy = 0;
    // Setting a file handler is also what makes the widget accept drops; the neighbouring box has
    // none and stays closed to them.
    f->two->SetFileDrop([&](const QStringList& files, double x, double y) {
        got = files;
        gx = x;
        gy = y;
    });
    EXPECT_TRUE(f->two->widget()->acceptDrops());
    EXPECT_FALSE(f->one->widget()->acceptDrops());

    QMimeData data;
    // One local file and one web address, so the handler's list shows that the address is filtered
    // out while the drop itself still succeeds.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.jpg")), QUrl(QStringLiteral("https://example.org/x.jpg"))});
    QDragEnterEvent enter(QPoint(8, 9), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f->two->widget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(8, 9), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f->two->widget(), &drop);
    EXPECT_EQ(got, QStringList{QStringLiteral("/tmp/a b.jpg")}) << "only local files";
    // The numbers arrive unchanged because this box measures in pixels; in a control using twips
    // they would be scaled.
    EXPECT_DOUBLE_EQ(gx, 8);
    EXPECT_DOUBLE_EQ(gy, 9);

    // Text alone is refused.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent refused(QPoint(8, 9), Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f->two->widget(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

} // namespace
