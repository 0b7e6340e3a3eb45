// The thumbnail pane: its build through a maker, the selection by mouse, scrolling, the events of
// drawing and hovering, and a window closed while it builds.
#include "platform/ui/controls.h"
#include "platform/ui/thumbnail_view.h"

#include "support/paint_counter.h"
#include "ui_test_util.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Hands out one coloured picture per listed name, each a queued event apart, as the real maker's
// workers do.
class FakeMaker : public ThumbnailMaker {
public:
    explicit FakeMaker(QStringList names) : m_names(std::move(names)) {}
    // The arguments are recorded before the folder is judged, so a test can read them even from a
    // refused start. A refusal leaves the list and the running state as they were: a fresh maker
    // still lists no files.
    bool Start(const QString& folder, const QStringList&, const QString& cacheFile, const QString& filter, int sort, QSize box) override {
        ++starts;
        lastFolder = folder;
        lastCache = cacheFile;
        lastFilter = filter;
        lastSort = sort;
        lastBox = box;
        if (folder == QStringLiteral("missing")) return false;
        // Order 2 reverses the names and every other order keeps them: p001, p002, p003 becomes
        // p003, p002, p001, enough to show that the order reached the maker.
        m_files = sort == 2 ? QStringList(m_names.rbegin(), m_names.rend()) : m_names;
        m_next = 0;
        m_running = true;
        // With no names no step is queued, so Running() is already false when Start returns and
        // Finished is not called.
        if (m_files.isEmpty()) m_running = false;
        else QTimer::singleShot(0, &m_context, [this] { step(); });
        return true;
    }
    QStringList Files() const override { return m_files; }
    // Only leaves a mark. The step already queued finds it, ends the run and calls Finished, so a
    // cancelled run still finishes through the event loop and not inside this call.
    void Cancel() override { m_cancelled = true; }
    bool Running() const override { return m_running; }

    int starts = 0;
    QString lastFolder, lastCache, lastFilter;
    int lastSort = 0;
    QSize lastBox;

private:
    // One picture a call, then the next call is queued. A run of n names takes n + 1 steps, the
    // last of which finds nothing left and finishes. The running state is cleared before Finished,
    // so a handler that asks sees the maker at rest.
    void step() {
        if (m_cancelled || m_next >= m_files.size()) {
            m_running = false;
            m_cancelled = false;
            if (Finished) Finished();
            return;
        }
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor::fromHsv((m_next * 40) % 360, 200, 200));
        // The index is taken and m_next moved on before the callbacks run. Arrived gets the index
        // from 0, Progress the number done from 1: the first picture reports 0 and then 1 of n.
        const int i = m_next++;
        if (Arrived) Arrived(i, img);
        if (Progress) Progress(i + 1, int(m_files.size()));
        // Queued after the callbacks, so a Cancel made in one of them stops the run before another
        // picture is made.
        QTimer::singleShot(0, &m_context, [this] { step(); });
    }
    QObject m_context; // a timer left when the maker is gone does not fire
    QStringList m_names, m_files;
    int m_next = 0;
    bool m_running = false, m_cancelled = false;
};

// Sizes are in twips, 15 to a pixel at 96 dpi, so the pane is 300 by 200 pixels there and fills
// the client area that SetUp gives the form.
struct PaneForm : FormOf<PaneForm> {
    PaneForm() : FormOf("frmPane") {}
    ThumbnailView* pane = nullptr;
    void CreateControls() override {
        Create(pane, "pane");
        pane->Move(0, 0, 15 * 300, 15 * 200);
    }
};

// Names count from 1, as the pane's numbers do, and are padded to three digits: names(3) gives
// p001.jpg to p003.jpg, so thumbnail n is pn.jpg while the order is unchanged.
QStringList names(int n) {
    QStringList list;
    for (int i = 1; i <= n; ++i) list << QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    return list;
}

class ThumbnailViewTest : public ::testing::Test {
protected:
    // The form is shown before any test runs because cellCentre and the drawing tests divide the
    // viewport's real size into cells. The pane is fetched anew each time, since TearDown unloads
    // the form that owned the last one.
    void SetUp() override {
        PaneForm::Get().SetClientSizeTwips(15 * 300, 15 * 200);
        PaneForm::Get().Show();
        pane = PaneForm::Get().pane;
        pane->SetColumns(3);
        pane->SetRows(2);
    }
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    // The pane takes ownership of the maker, so the reference is taken before the move and holds
    // only while the pane keeps this maker. Folder and cache file are set before Rebuild, which
    // hands them to Start; filter, size and order must be set before calling build for the same
    // reason.
    FakeMaker& build(int n, const QString& folder = QStringLiteral("C:\\Pictures")) {
        auto maker = std::make_unique<FakeMaker>(names(n));
        FakeMaker& m = *maker;
        pane->SetMaker(std::move(maker));
        pane->SetFolder(folder);
        pane->SetCacheFile(folder + QStringLiteral("\\thumbnail.dat"));
        pane->Rebuild();
        return m;
    }
    QWidget* viewport() const { return static_cast<QAbstractScrollArea*>(pane->widget())->viewport(); }
    // The centre of cell `number` while the top row is 0, in viewport pixels.
    QPoint cellCentre(int number) const {
        // Numbers start at 1, hence the - 1: with 3 columns, number 5 gives column 4 % 3 = 1 and
        // row 4 / 3 = 1, the middle of the second row.
        const int cols = pane->ShownColumns(), rows = pane->ShownRows();
        const int w = viewport()->width() / cols, h = viewport()->height() / rows;
        return QPoint(((number - 1) % cols) * w + w / 2, ((number - 1) / cols) * h + h / 2);
    }
    void press(int number, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
        uitest::mouse(viewport(), QEvent::MouseButtonPress, cellCentre(number), button, mods);
        uitest::mouse(viewport(), QEvent::MouseButtonRelease, cellCentre(number), button, mods);
    }
    uitest::ErrorRecorder errors;
    ThumbnailView* pane = nullptr;
};

TEST_F(ThumbnailViewTest, RebuildReturnsWithEveryThumbnailAndReportsEachOne) {
    std::vector<int> progress;
    pane->ThumbProgress = [&](int n) { progress.push_back(n); };
    pane->SetFilter(QStringLiteral("*;JPG"));
    pane->SetThumbSize(120);
    FakeMaker& m = build(5);
    EXPECT_EQ(m.lastFolder, QStringLiteral("C:\\Pictures"));
    EXPECT_EQ(m.lastCache, QStringLiteral("C:\\Pictures\\thumbnail.dat"));
    EXPECT_EQ(m.lastFilter, QStringLiteral("*;JPG"));
    EXPECT_EQ(m.lastBox, QSize(120, 120));
    EXPECT_FALSE(pane->Building());
    ASSERT_EQ(pane->Count(), 5);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(pane->ThumbnailOf(n).isNull()) << n;
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(pane->FileNameOf(1), QStringLiteral("p001.jpg"));
    EXPECT_TRUE(pane->FileNameOf(0).isEmpty());
    EXPECT_TRUE(pane->FileNameOf(6).isEmpty());
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ThumbnailViewTest, StopRequestEndsTheBuildAndAMissingFolderLeavesThePaneEmpty) {
    // The stop is asked for from inside the build, after the second picture. Start has listed all
    // 20 files by then, so the count stays while the last picture never arrives.
    pane->ThumbProgress = [&](int n) {
        if (n == 2) pane->SetStopRequest(true);
    };
    build(20);
    EXPECT_FALSE(pane->Building());
    EXPECT_TRUE(pane->StopRequest());
    EXPECT_EQ(pane->Count(), 20) << "the files are listed all the same";
    EXPECT_TRUE(pane->ThumbnailOf(20).isNull());

    pane->ThumbProgress = nullptr;
    build(3, QStringLiteral("missing"));
    EXPECT_EQ(pane->Count(), 0);
    EXPECT_FALSE(pane->StopRequest()) << "each build starts without a stop request";

    pane->SetMaker(nullptr);
    EXPECT_THROW(pane->Rebuild(), RuntimeError) << "no maker";
}

TEST_F(ThumbnailViewTest, PressesSetTheCurrentThumbnailBeforeMouseDownAndKeepASelection) {
    build(6);
    QString atMouseDown;
    // Reads the current name at the moment of the event, which tells a name set before MouseDown
    // from one set after it.
    pane->MouseDown = [&](int, int, double, double) { atMouseDown = pane->FileName(); };
    const auto selected = [&] {
        std::vector<int> s;
        for (int n = 1; n <= pane->Count(); ++n)
            if (pane->Selected(n)) s.push_back(n);
        return s;
    };

    press(2);
    EXPECT_EQ(atMouseDown, QStringLiteral("p002.jpg"));
    EXPECT_EQ(pane->FileName(), QStringLiteral("p002.jpg"));
    EXPECT_EQ(selected(), (std::vector<int>{2}));

    // Each step starts from the selection the one before it left, so their order matters. Ctrl on
    // 2 takes it out of the selection but still makes it current, and the Shift press that follows
    // extends from there: 2 to 6.
    const struct {
        int number;
        Qt::KeyboardModifiers mods;
        Qt::MouseButton button;
        std::vector<int> selected;
        const char* current;
    } steps[] = {
        {4, Qt::ControlModifier, Qt::LeftButton, {2, 4}, "p004.jpg"},
        {2, Qt::ControlModifier, Qt::LeftButton, {4}, "p002.jpg"},
        {6, Qt::ShiftModifier, Qt::LeftButton, {2, 3, 4, 5, 6}, "p006.jpg"},
        {3, {}, Qt::RightButton, {2, 3, 4, 5, 6}, "p003.jpg"}, // a right press on a selected one keeps the selection
        {1, {}, Qt::RightButton, {1}, "p001.jpg"},
        {5, {}, Qt::LeftButton, {5}, "p005.jpg"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.number);
        press(s.number, s.mods, s.button);
        EXPECT_EQ(selected(), s.selected);
        EXPECT_EQ(pane->FileName(), QString::fromLatin1(s.current));
    }

    pane->SetItemIndex(3);
    EXPECT_EQ(pane->ItemFileName(), QStringLiteral("p003.jpg"));
    pane->Select(0);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(pane->FileName().isEmpty());
    pane->SetFileName(QStringLiteral("elsewhere.jpg"));
    EXPECT_EQ(pane->FileName(), QStringLiteral("elsewhere.jpg")) << "a name the pane does not list is kept";
    EXPECT_TRUE(errors.errors.empty());
}

// A press, a selection and a current name set draw again only the cells whose look they change: those
// selected or no longer selected, and the current one before and after.
TEST_F(ThumbnailViewTest, AChangeOfSelectionRedrawsTheCellsItChangesAlone) {
    // A name set without a press makes 1 current but not selected, so the first step must redraw 1
    // as well as 2. The flush gets the paints of the build and of this name out of the way before
    // counting starts.
    build(6); // 3 columns, 2 rows: all in view
    pane->SetFileName(QStringLiteral("p001.jpg"));
    uitest::flushEvents();
    const int w = viewport()->width() / 3, h = viewport()->height() / 2;
    const auto cells = [&](std::initializer_list<int> numbers) {
        QRegion r;
        for (int n : numbers) r += QRect(((n - 1) % 3) * w, ((n - 1) / 3) * h, w, h);
        return r;
    };
    // The steps build on each other. Shift on 6 extends from 4, so 2 loses its selection, 5 and 6
    // gain theirs and 4 is no longer current; 1 and 3 look as before and must not be painted.
    const struct {
        const char* what;
        std::function<void()> change;
        QRegion redrawn;
    } steps[] = {
        {"a press on 2", [&] { press(2); }, cells({1, 2})},
        {"Ctrl on 4", [&] { press(4, Qt::ControlModifier); }, cells({2, 4})},
        {"Shift on 6", [&] { press(6, Qt::ShiftModifier); }, cells({2, 4, 5, 6})},
        {"Select 3", [&] { pane->Select(3); }, cells({3, 4, 5, 6})},
        {"the current name", [&] { pane->SetFileName(QStringLiteral("p005.jpg")); }, cells({3, 5})},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        testsupport::PaintCounter counter(viewport());
        s.change();
        // Updates are painted from the event loop, so the regions are complete only after this.
        // They are joined because one change may arrive as several paints.
        uitest::flushEvents();
        QRegion painted;
        for (const QRegion& r : counter.regions) painted += r;
        EXPECT_EQ(painted, s.redrawn) << painted.boundingRect().width() << "x" << painted.boundingRect().height();
    }
}

TEST_F(ThumbnailViewTest, ScrollingByRowsSelectBringsIntoViewAndPointsMapToNumbers) {
    build(20); // 3 columns, 2 rows in view: 7 rows
    EXPECT_EQ(pane->ShownColumns(), 3);
    EXPECT_EQ(pane->ShownRows(), 2);
    EXPECT_EQ(pane->Position(), 0);
    // Counting rows from 0, thumbnail 14 is in row 13 / 3 = 4. With two rows in view it comes in
    // at the bottom, so the top row is 3 and 3 * 3 = 9 thumbnails lie above it.
    pane->Select(14); // row 4
    EXPECT_EQ(pane->TopRow(), 3);
    EXPECT_EQ(pane->Position(), 9);
    pane->SetStartValue(0);
    // The scroll value counts rows, not thumbnails: 9 / 3 = 3 brings back the top row that Select
    // chose.
    pane->SetScrollValue(9 / 3);
    pane->Scroll();
    EXPECT_EQ(pane->TopRow(), 3);
    pane->SetScrollValue(1);
    pane->Scroll();
    EXPECT_EQ(pane->TopRow(), 1);

    const QPoint c = cellCentre(2);
    // NumberAt takes twips measured from the pane's own corner, while cellCentre gives viewport
    // pixels, so the point is mapped first and then scaled.
    const QPoint inPane = viewport()->mapTo(pane->widget(), c);
    EXPECT_EQ(pane->NumberAt(inPane.x() * TwipsPerPixelX(), inPane.y() * TwipsPerPixelY()), 2 + 3) << "one row down";
    pane->Select(20); // rows 6 and 7 in view: 16 to 18, 19 and 20
    // The top row is now 5, so the sixth cell in view would be number 5 * 3 + 6 = 21, one more
    // than there are.
    const QPoint third = viewport()->mapTo(pane->widget(), cellCentre(6));
    EXPECT_EQ(pane->NumberAt(third.x() * TwipsPerPixelX(), third.y() * TwipsPerPixelY()), 0) << "past the last thumbnail";
}

TEST_F(ThumbnailViewTest, DrawingAThumbnailAsksForItsColourAndHoverNamesTheThumbnail) {
    build(4);
    std::vector<int> drawn;
    pane->ThumbInfo = [&](const QString& folder, const QString& file, int n, int count) {
        EXPECT_EQ(folder, QStringLiteral("C:\\Pictures"));
        EXPECT_EQ(file, pane->FileNameOf(n));
        EXPECT_EQ(count, 4);
        drawn.push_back(n);
        // The colour is set from within the event and holds for the thumbnail being drawn: red is
        // the low byte, 0xC8 = 200. Thumbnail 2 is checked below to show that it does not spread.
        if (n == 3) pane->SetDrawColor(0x6464C8); // red 200, green 100, blue 100
    };
    QImage shot(viewport()->size(), QImage::Format_RGB32);
    // render() draws at once, without the event loop, so the handler has run for each thumbnail
    // when it returns.
    viewport()->render(&shot);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));
    // The marked thumbnail's frame shows the colour; the others have none.
    const auto hasColour = [&](int number) {
        const int cols = pane->ShownColumns(), w = viewport()->width() / cols, h = viewport()->height() / pane->ShownRows();
        const QRect cell(((number - 1) % cols) * w, ((number - 1) / cols) * h, w, h);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (shot.pixelColor(x, y) == QColor(200, 100, 100)) return true;
        return false;
    };
    EXPECT_TRUE(hasColour(3));
    EXPECT_FALSE(hasColour(2));

    std::vector<std::pair<QString, int>> hovers;
    pane->ThumbHover = [&](const QString& file, int n) { hovers.emplace_back(file, n); };
    uitest::mouse(viewport(), QEvent::MouseMove, cellCentre(2));
    uitest::mouse(viewport(), QEvent::MouseMove, cellCentre(2) + QPoint(1, 1));
    // Only four thumbnails exist, so the sixth cell is blank: leaving a thumbnail reports an empty
    // name and 0. The move before it stayed within thumbnail 2 and reports nothing.
    uitest::mouse(viewport(), QEvent::MouseMove, cellCentre(6)); // no thumbnail there
    ASSERT_EQ(hovers.size(), 2u) << "once per thumbnail rested on";
    EXPECT_EQ(hovers[0], std::make_pair(QStringLiteral("p002.jpg"), 2));
    EXPECT_EQ(hovers[1], std::make_pair(QString(), 0));
}

TEST_F(ThumbnailViewTest, SortBuildsAgainOnlyAfterAChangeOfOrder) {
    // Sorting starts the same maker again, so its count of starts tells whether a build took
    // place: 1 from build, still 1 after a Sort in the same order, 2 after the change.
    FakeMaker& m = build(3);
    pane->Sort();
    EXPECT_EQ(m.starts, 1);
    pane->SetSortOrder(2);
    pane->Sort();
    EXPECT_EQ(m.starts, 2);
    EXPECT_EQ(m.lastSort, 2);
    EXPECT_EQ(pane->FileNameOf(1), QStringLiteral("p003.jpg"));
    EXPECT_THROW(pane->SetSortOrder(3), RuntimeError);
}

TEST_F(ThumbnailViewTest, AWindowUnloadedWhileItBuildsEndsTheBuild) {
    auto maker = std::make_unique<FakeMaker>(names(50));
    pane->SetMaker(std::move(maker));
    pane->ThumbProgress = [&](int n) {
        // The form goes while Rebuild is still on the stack, called from its own progress event.
        if (n == 3) PaneForm::Get().Unload();
    };
    // Nothing is read from the pane after this, since its form has been unloaded; getting past the
    // call is the whole test.
    pane->Rebuild(); // must return
    SUCCEED();
}

} // namespace
