// Pattern tiles: taken from the data folder's Patterns folder only, repeated from the top-left corner
// at the zoom of the view shown (or the overview's scale), and a missing tile reported.
#include "canvas/pattern.h"

#include "app/folders.h"
#include "document/album_state.h"
#include "document/album_spec.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/recording_main_window.h"
#include "platform/ui/surface.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;

struct TestCanvas : platform::DrawingSurface {
    TestCanvas(int w, int h) { widget.resize(w, h); }
    QWidget* SurfaceWidget() const override { return &widget; }
    mutable QWidget widget;
};

// A 4 x 4 tile of two 2-pixel columns: red, then green.
QImage stripes() {
    QImage img(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.setPixelColor(x, y, x < 2 ? QColor(Qt::red) : QColor(Qt::green));
    return img;
}

class PatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Patterns")));
        ASSERT_TRUE(stripes().save(dir.filePath(QStringLiteral("Patterns/stripes.png"))));
        ASSERT_TRUE(stripes().save(dir.filePath(QStringLiteral("outside.png"))));
        sDataFolder = dir.path() + u'\\';
        fZoom = fZoomCvr = 1.0f;
        iCurPage = 1;
        // 100 mm shown 7087 twips: the 4-pixel tile steps 60 twips, 4 pixels, at zoom 1.
        iPageWidthMM = iPageHeightMM = iCoverWidthMM = iCoverHeightMM = 100;
        lViewWidth = lViewHeight = 7087;
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& location, long) {
            errors.push_back({e.Number, location});
        });
    }
    void TearDown() override {
        platform::SetErrorHandler({});
        sDataFolder.clear();
        fZoom = fZoomCvr = 1.0f;
        iCurPage = 0;
        iPageWidthMM = iPageHeightMM = iCoverWidthMM = iCoverHeightMM = 0;
        lViewWidth = lViewHeight = 0;
    }
    struct Reported {
        int number;
        QString location;
    };
    QTemporaryDir dir;
    testsupport::ScopedMainWindow main;
    std::vector<Reported> errors;
};

TEST(PatternSteps, ATileKeepsItsPrintedSize) {
    // A 100-pixel tile (1500 twips) on a 301 x 214 mm page shown 9030 x 6420 twips.
    EXPECT_EQ(PatternStep(1500, 9030, 301, 15), 635);
    EXPECT_EQ(PatternStep(1500, 6420, 214, 15), 635);
    EXPECT_EQ(PatternStep(1500, 2 * 9030, 301, 15), 1270);        // zoom 2
    EXPECT_EQ(PatternStep(1500, 96 * 15, 301, 15), 101);          // the overview's 96-pixel page box
    EXPECT_EQ(PatternStep(15, 100, 301, 15), 15) << "never less than a pixel";
    EXPECT_THROW(PatternStep(1500, 9030, 0, 15), platform::RuntimeError);
}

TEST_F(PatternTest, TilesFollowTheZoomOfTheViewShown) {
    const struct {
        const char* tab;
        float zoom, zoomCvr;
        bool thumbnail;
        int period; // pixels of one red + green repeat
    } cases[] = {
        {"tab2", 1.0f, 2.0f, false, 4},
        {"tab2", 2.0f, 1.0f, false, 8},
        {"tab4", 1.0f, 2.0f, false, 8}, // a cover part: the cover's zoom
        {"tab1", 2.0f, 2.0f, true, 4},  // the overview: its page box of 472 pixels, no zoom
    };
    for (const auto& c : cases) {
        TestCanvas canvas(40, 30), overview(472, 472);
        main.window.tabKey = QString::fromLatin1(c.tab);
        fZoom = c.zoom;
        fZoomCvr = c.zoomCvr;
        DrawPattern(canvas, QStringLiteral("stripes.png"), c.thumbnail ? &overview : nullptr);
        const QImage img = canvas.Image();
        // Sample inside each half of a repeat (the scaled tile blends only at its edges).
        for (int start = 0; start + c.period <= 40; start += c.period) {
            const int red = start + c.period / 4, green = start + (3 * c.period) / 4;
            EXPECT_EQ(img.pixelColor(red, 3).rgb(), QColor(Qt::red).rgb()) << c.tab << " x " << red;
            EXPECT_EQ(img.pixelColor(green, 3).rgb(), QColor(Qt::green).rgb()) << c.tab << " x " << green;
        }
        EXPECT_EQ(img.pixelColor(0, 29).rgb(), QColor(Qt::red).rgb()) << "rows repeat too";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PatternTest, MissingOrEscapingNamesAreReportedAndDrawNothing) {
    for (const char* name : {"absent.png", "..\\outside.png", "../outside.png", "", "/etc/passwd"}) {
        errors.clear();
        TestCanvas canvas(20, 20);
        DrawPattern(canvas, QString::fromLatin1(name), nullptr);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0].number, platform::errFileNotFound) << name;
        EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:DrawPattern"));
        EXPECT_EQ(canvas.Layer().pixelColor(5, 5).alpha(), 0) << name;
    }
}

TEST_F(PatternTest, WithoutADataFolderTheProgramFolderServes) {
    sDataFolder.clear();
    platform::SetAppPath(dir.path());
    EXPECT_EQ(PatternPath(QStringLiteral("stripes.png")), dir.path() + QStringLiteral("\\Patterns\\stripes.png"));
    TestCanvas canvas(8, 8);
    DrawPattern(canvas, QStringLiteral("stripes.png"), nullptr);
    EXPECT_EQ(canvas.Image().pixelColor(3, 1).rgb(), QColor(Qt::green).rgb());
    platform::SetAppPath({});
    EXPECT_TRUE(errors.empty());
}

} // namespace
