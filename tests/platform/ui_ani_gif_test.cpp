// The animated picture control: its properties, playback, loops, stretch and mirror, the deferred
// second pass, play when shown and pause when hidden or out of sight.
#include "platform/ui/controls.h"

#include "support/animated_gifs.h"
#include "ui_test_util.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace giffixtures;

struct AniForm : FormOf<AniForm> {
    AniForm() : FormOf("frmAni") {}
    ucAniGIF* gif = nullptr;
    ControlArray<ucAniGIF> gifs;
    void CreateControls() override {
        Create(gif, "gif");
        gif->SetBorderStyle(0);
        gif->Move(0, 0, 15 * 40, 15 * 40);
        Create(gifs, "gifs");
        gifs(0).SetBorderStyle(0);
        gifs(0).SetVisible(false);
    }
};

class AniGif : public ::testing::Test {
protected:
    void SetUp() override {
        AniForm::Get().SetClientSizeTwips(15 * 200, 15 * 200);
        AniForm::Get().Show();
        c = AniForm::Get().gif;
        c->SetDelayAnimation(0);
    }
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    QRgb shownAt(int x, int y) const { return c->Picture().pixel(x, y); }
    ucAniGIF* c = nullptr;
};

TEST_F(AniGif, PropertyLetsHoldTheirRanges) {
    EXPECT_EQ(c->MinFrameDelay(), 50);
    EXPECT_EQ(c->Stretch(), 1);
    EXPECT_EQ(c->LoopsRemaining(), -1);
    EXPECT_EQ(c->FrameCount(), 0);
    c->SetMinFrameDelay(5);
    EXPECT_EQ(c->MinFrameDelay(), 10);
    c->SetMinFrameDelay(40000);
    EXPECT_EQ(c->MinFrameDelay(), 32700);
    c->SetLoops(-3);
    EXPECT_EQ(c->Loops(), 3);
    c->SetStretch(5);
    c->SetMirrored(4);
    c->SetDelayAnimation(4);
    EXPECT_EQ(c->Stretch(), 1);
    EXPECT_EQ(c->Mirrored(), 0);
    EXPECT_EQ(c->DelayAnimation(), 0);
    // A load resets Loops and takes the GIF's own count.
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(Disposals()));
    EXPECT_EQ(c->Loops(), 0);
    EXPECT_EQ(c->FrameCount(), 4);
    EXPECT_EQ(c->ActualWidth(), 4 * 15);
}

TEST_F(AniGif, LoopCountTwoShowsEachFrameTwiceThenStopsOnTheFirstWithOneEvent) {
    c->SetStretch(2);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(2)));
    EXPECT_EQ(c->Loops(), 2);
    EXPECT_EQ(c->Action(), 1);
    int ended = 0;
    c->LoopsEnded = [&] { ++ended; };
    std::vector<int> shown{c->CurFrame()};
    std::vector<int> remaining{c->LoopsRemaining()};
    for (int i = 0; i < 6; ++i) {
        c->OnAnimationTimer();
        shown.push_back(c->CurFrame());
        remaining.push_back(c->LoopsRemaining());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(remaining, (std::vector<int>{2, 2, 2, 1, 1, 1, 2}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(c->Action(), 0);
    EXPECT_FALSE(c->TimerRunning());
    EXPECT_EQ(shownAt(0, 0), 0xFFFF0000u);
}

TEST_F(AniGif, ActionCommands) {
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    c->SetAction(2);
    EXPECT_EQ(c->Action(), 2);
    c->SetAction(3);
    c->SetAction(3);
    EXPECT_EQ(c->CurFrame(), 3);
    c->SetAction(3);
    EXPECT_EQ(c->CurFrame(), 1) << "step past the last shows the first";
    EXPECT_EQ(c->Action(), 2);
    c->SetAction(0);
    c->SetAction(2);
    EXPECT_EQ(c->Action(), 0) << "pause while stopped";
    c->SetAction(3);
    c->SetAction(4);
    EXPECT_EQ(c->CurFrame(), 1);
    EXPECT_EQ(c->Action(), 1);
    EXPECT_TRUE(c->TimerRunning());
    // One frame never plays.
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(OnePixel()));
    c->SetAction(1);
    EXPECT_EQ(c->Action(), 0);
    EXPECT_FALSE(c->TimerRunning());
}

TEST_F(AniGif, EachFrameStaysItsDelayOrMinFrameDelayWhicheverIsLonger) {
    Gif g;
    g.frames = {Filled(0, 0, 1, 1, 1), Filled(0, 0, 1, 1, 2), Filled(0, 0, 1, 1, 3)};
    g.frames[0].delay = 0;
    g.frames[1].delay = 7;
    g.frames[2].delay = 2;
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(Write(g)));
    std::vector<int> intervals{c->TimerInterval()};
    for (int i = 0; i < 2; ++i) {
        c->OnAnimationTimer();
        intervals.push_back(c->TimerInterval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{50, 70, 50}));
    // Two controls keep their own timers.
    ucAniGIF& other = AniForm::Get().gifs(0);
    other.SetVisible(true);
    other.SetDelayAnimation(0);
    other.SetMinFrameDelay(10);
    ASSERT_TRUE(other.LoadAnimatedGIF_Array(Write(g)));
    EXPECT_EQ(other.TimerInterval(), 10);
    EXPECT_EQ(c->TimerInterval(), 50);
}

// A Stretch or Mirrored change gives back the state it found: paused stays paused on its frame,
// playing plays on.
TEST_F(AniGif, StretchAndMirrorChangesKeepThePlaybackState) {
    c->SetStretch(2);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    c->SetAction(3);
    c->SetAction(3);
    ASSERT_EQ(c->CurFrame(), 3);
    c->SetStretch(1);
    EXPECT_EQ(c->CurFrame(), 3);
    EXPECT_EQ(c->Action(), 2);
    c->SetMirrored(1);
    EXPECT_EQ(c->CurFrame(), 3);
    EXPECT_EQ(c->Action(), 2);
    EXPECT_EQ(shownAt(0, 0), 0xFF0000FFu);
    c->SetAction(1);
    c->SetStretch(3);
    c->SetMirrored(2);
    EXPECT_EQ(c->Action(), 1);
    EXPECT_TRUE(c->TimerRunning());
}

TEST_F(AniGif, PlaysWhenShownPausesWhenHidden) {
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    c->OnAnimationTimer();
    ASSERT_EQ(c->CurFrame(), 2);
    c->SetVisible(false);
    EXPECT_EQ(c->Action(), 2);
    EXPECT_FALSE(c->TimerRunning());
    c->SetVisible(true);
    EXPECT_EQ(c->Action(), 1);
    EXPECT_EQ(c->CurFrame(), 2) << "plays on from the same frame";
    // Hiding the form hides the control: it pauses too.
    AniForm::Get().Hide();
    EXPECT_EQ(c->Action(), 2);
    AniForm::Get().Show();
    EXPECT_EQ(c->Action(), 1);
    // Ended loops play again from frame 1 when shown.
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(1)));
    for (int i = 0; i < 3; ++i) c->OnAnimationTimer();
    ASSERT_EQ(c->Action(), 0);
    c->SetVisible(false);
    c->SetVisible(true);
    EXPECT_EQ(c->Action(), 1);
    EXPECT_EQ(c->CurFrame(), 1);
}

TEST_F(AniGif, AHeldControlShowsItsFirstFrameUntilReleased) {
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    c->OnAnimationTimer();
    c->SetHoldFirstFrame(true);
    EXPECT_EQ(c->CurFrame(), 1);
    EXPECT_EQ(shownAt(0, 0), 0xFFFF0000u);
    c->SetAction(1);
    c->SetVisible(false);
    c->SetVisible(true);
    EXPECT_FALSE(c->TimerRunning());
    c->SetHoldFirstFrame(false);
    EXPECT_EQ(c->Action(), 1);
    EXPECT_TRUE(c->TimerRunning());
}

TEST_F(AniGif, RealTimerAdvancesAndAControlOutOfSightWaitsForItsPaint) {
    c->SetMinFrameDelay(10);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    const bool advanced = uitest::waitFor([&] { return c->CurFrame() == 2; });
    ASSERT_TRUE(advanced) << c->Action() << " " << c->widget()->isVisible() << " " << c->widget()->visibleRegion().isEmpty();
    // Moved out of the form's client area: a tick parks the animation instead of painting.
    c->Move(15 * 1000, 0);
    ASSERT_TRUE(uitest::waitFor([&] { return !c->TimerRunning(); }));
    const int parked = c->CurFrame();
    uitest::waitFor([] { return false; }, 60);
    EXPECT_EQ(c->CurFrame(), parked);
    EXPECT_EQ(c->Action(), 1);
    c->Move(0, 0);
    EXPECT_TRUE(uitest::waitFor([&] { return c->CurFrame() != parked; }));
}

TEST_F(AniGif, DeferredSecondPassAndItsStart) {
    c->SetDelayAnimation(2);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    EXPECT_TRUE(c->BuildPending());
    EXPECT_EQ(c->FrameCount(), 3) << "counts every frame already";
    EXPECT_EQ(c->Action(), 1);
    c->OnBuildTimer();
    EXPECT_FALSE(c->BuildPending());
    EXPECT_EQ(c->Action(), 0) << "bit 2 keeps it from starting";
    c->SetAction(1);
    EXPECT_EQ(c->Action(), 1);
    c->SetDelayAnimation(1);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    ASSERT_TRUE(uitest::waitFor([&] { return !c->BuildPending(); }));
    EXPECT_EQ(c->Action(), 1);
    // A pause before the second pass builds the frames, so a later play has them.
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    c->SetAction(2);
    EXPECT_FALSE(c->BuildPending());
    c->SetAction(3);
    EXPECT_EQ(shownAt(0, 0), 0xFF00FF00u);
}

TEST_F(AniGif, StretchSizesTheControl) {
    struct Case {
        int stretch, w, h, gif;
        int rw, rh;
    };
    const Case cases[] = {{1, 200, 100, 100, 100, 100}, {3, 200, 100, 50, 50, 50}, {1, 200, 100, 50, 100, 100},
                          {2, 300, 100, 100, 300, 100}, {0, 200, 100, 50, 50, 50},  {4, 10, 10, 50, 50, 50}};
    for (const Case& k : cases) {
        Gif g;
        g.width = g.height = k.gif;
        g.frames = {Filled(0, 0, k.gif, k.gif, 1)};
        c->SetStretch(2);
        c->Move(0, 0, 15 * k.w, 15 * k.h);
        c->SetStretch(k.stretch);
        ASSERT_TRUE(c->LoadAnimatedGIF_Array(Write(g)));
        if (k.stretch == 0) c->Move(0, 0, 15 * k.w, 15 * k.h); // the resize handler shrinks it back
        EXPECT_EQ(c->widget()->size(), QSize(k.rw, k.rh)) << k.stretch << " " << k.w << "x" << k.h;
        EXPECT_EQ(c->Picture().size(), QSize(k.rw, k.rh)) << k.stretch;
    }
}

TEST_F(AniGif, MirrorChangesTurnTheFramesFromTheOldStyleToTheNew) {
    Gif g;
    g.width = 100;
    g.height = 20;
    // The second frame's corner gives the picture its size.
    g.frames = {Filled(10, 0, 30, 20, 1), Filled(0, 0, 1, 1, 2), Filled(99, 19, 1, 1, 3)};
    c->SetStretch(4);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(Write(g)));
    c->SetAction(0);
    c->SetMirrored(1);
    EXPECT_EQ(c->Records().Frames[0].Left, 60);
    EXPECT_EQ(c->Records().Frames[1].Left, 99);
    EXPECT_EQ(c->Action(), 0);
    EXPECT_EQ(shownAt(65, 5), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(shownAt(15, 5)), 0);
    c->SetMirrored(3); // top to bottom only
    EXPECT_EQ(c->Records().Frames[0].Left, 60);
    EXPECT_EQ(c->Records().Frames[1].Top, 19);
    c->SetMirrored(0); // both ways back
    EXPECT_EQ(c->Records().Frames[1].Left, 0);
    EXPECT_EQ(c->Records().Frames[1].Top, 0);
    // Set before a load, the frames are built turned.
    c->SetMirrored(2);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(Write(g)));
    EXPECT_EQ(c->Records().Frames[1].Top, 19);
    // The writer encodes the frame as shown.
    c->SetAction(3);
    const QImage still = c->AnimatedGIF();
    ASSERT_EQ(still.size(), QSize(1, 1));
    EXPECT_EQ(still.pixel(0, 0), 0xFF00FF00u);
}

TEST_F(AniGif, TransparentPixelsAreCutOutOfTheControl) {
    c->SetStretch(2);
    Gif g;
    g.width = g.height = 4;
    g.frames = {Filled(0, 0, 4, 4, 1), Filled(0, 0, 2, 4, 0)};
    g.frames[0].transparent = 0;
    g.frames[0].pixels[0] = 0;
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(Write(g)));
    ASSERT_TRUE(c->WindowRegion().has_value());
    EXPECT_FALSE(c->WindowRegion()->contains(QPoint(1, 1)));
    EXPECT_TRUE(c->WindowRegion()->contains(QPoint(30, 30)));
    c->OnAnimationTimer();
    EXPECT_FALSE(c->WindowRegion().has_value()) << "an opaque frame over the whole picture";
}

// 100 frames on an 800 x 600 screen (48 million pixels composed over a loop): red over the whole
// screen, a green square cleared after it is shown (disposal 2), a blue one put back to what lay
// under it (3), a green one that stays, then 96 small blue squares along a row.
QByteArray HundredFrames() {
    Gif g;
    g.width = 800;
    g.height = 600;
    giffixtures::Frame red = Filled(0, 0, 800, 600, 1);
    red.disposal = 1;
    giffixtures::Frame cleared = Filled(10, 10, 20, 20, 2);
    cleared.disposal = 2;
    giffixtures::Frame restored = Filled(100, 10, 20, 20, 3);
    restored.disposal = 3;
    giffixtures::Frame stays = Filled(200, 10, 20, 20, 2);
    stays.disposal = 1;
    g.frames = {red, cleared, restored, stays};
    for (int k = 0; k < 96; ++k) {
        giffixtures::Frame f = Filled(8 * k, 300, 6, 6, 3);
        f.disposal = 1;
        g.frames.push_back(f);
    }
    for (giffixtures::Frame& f : g.frames) f.delay = 10;
    return Write(g);
}

// Any frame count plays, each frame composed as it is shown: the control holds the canvas and the
// shown frame, never the loop's frames.
TEST_F(AniGif, AHundredFramesOf800x600PlayComposedAsTheyAreShown) {
    constexpr QRgb kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kClear = 0;
    constexpr qint64 kFrameBytes = 800 * 600 * 4;
    c->SetStretch(4); // the control takes the GIF's size: its pixels are the frame's
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(HundredFrames()));
    ASSERT_EQ(c->FrameCount(), 100);
    ASSERT_EQ(c->Picture().size(), QSize(800, 600));
    EXPECT_EQ(c->Action(), 1);
    EXPECT_TRUE(c->TimerRunning());
    // What frames 1 to 4 show at the three squares and the red ground, a loop later too.
    const struct {
        int frame;
        QRgb atCleared, atRestored, atStays, ground;
    } shown[] = {
        {1, kRed, kRed, kRed, kRed},
        {2, kGreen, kRed, kRed, kRed},
        {3, kClear, kBlue, kRed, kRed},
        {4, kClear, kRed, kGreen, kRed},
    };
    for (int loop = 0; loop < 2; ++loop)
        for (const auto& e : shown) {
            SCOPED_TRACE(testing::Message() << "loop " << loop << " frame " << e.frame);
            ASSERT_EQ(c->CurFrame(), e.frame);
            EXPECT_EQ(shownAt(15, 15), e.atCleared);
            EXPECT_EQ(shownAt(105, 15), e.atRestored);
            EXPECT_EQ(shownAt(205, 15), e.atStays);
            EXPECT_EQ(shownAt(400, 500), e.ground);
            // The cleared square lets the page through.
            EXPECT_EQ(c->WindowRegion().has_value(), e.atCleared == kClear);
            if (e.frame == 3) {
                const QImage still = c->AnimatedGIF();
                ASSERT_EQ(still.size(), QSize(20, 20));
                EXPECT_EQ(still.pixel(5, 5), kBlue);
            }
            EXPECT_LE(c->ComposedBytesHeld(), 2 * kFrameBytes);
            if (e.frame < 4) {
                c->OnAnimationTimer();
                continue;
            }
            // On to the loop's end, where the wrap shows frame 1.
            while (c->CurFrame() != 1) {
                c->OnAnimationTimer();
                ASSERT_LE(c->ComposedBytesHeld(), 2 * kFrameBytes) << c->CurFrame();
                if (c->CurFrame() == 100) {
                    EXPECT_EQ(shownAt(8 * 95 + 3, 303), kBlue);
                    EXPECT_EQ(shownAt(8 * 4 + 3, 303), kBlue) << "the squares before stay";
                }
            }
        }
    EXPECT_EQ(c->Action(), 1) << "the loop goes on";
    // Turned left to right on frame 3, composed again from frame 1.
    c->SetAction(3);
    c->SetAction(3);
    ASSERT_EQ(c->CurFrame(), 3);
    c->SetMirrored(1);
    EXPECT_EQ(shownAt(800 - 15, 15), kClear);
    EXPECT_EQ(shownAt(800 - 105, 15), kBlue);
    EXPECT_EQ(shownAt(105, 15), kRed);
    // A stop shows frame 1 again.
    c->SetAction(0);
    EXPECT_EQ(shownAt(800 - 15, 15), kRed);
    EXPECT_LE(c->ComposedBytesHeld(), 2 * kFrameBytes);
}

// An 8 x 8 GIF drawn in 2 x 2 blocks, so that any nearest-pixel scale to 4, 8 or 24 pixels shows each
// block whole: red with a transparent corner (disposal 1); a green square cleared after it is shown
// (2); a blue one put back to what lay under it (3); a frame whose upper half is transparent and whose
// lower half paints green (1); red over all of it, opaque (1).
QByteArray BlockFrames() {
    Gif g;
    g.width = g.height = 8;
    giffixtures::Frame red = Filled(0, 0, 8, 8, 1);
    red.transparent = 0;
    for (int i : {0, 1, 8, 9}) red.pixels[size_t(i)] = 0;
    red.disposal = 1;
    giffixtures::Frame cleared = Filled(2, 2, 4, 4, 2);
    cleared.disposal = 2;
    giffixtures::Frame restored = Filled(4, 0, 4, 4, 3);
    restored.disposal = 3;
    giffixtures::Frame half = Filled(0, 4, 4, 4, 2);
    half.transparent = 0;
    std::fill_n(half.pixels.begin(), 8, uint8_t(0));
    half.disposal = 1;
    giffixtures::Frame opaque = Filled(0, 0, 8, 8, 1);
    opaque.disposal = 1;
    g.frames = {red, cleared, restored, half, opaque};
    return Write(g);
}

// The pixels shown step by step, over two loops, a stop and a change of size, at sizes that scale
// down, not at all and up: what each frame's disposal and transparency leave, and a window region
// that holds exactly the opaque pixels.
TEST_F(AniGif, TheShownPixelsFollowDisposalsAndTransparencyAtEverySize) {
    // One letter per 2 x 2 block, rows from the top: R red, G green, B blue, . transparent.
    const char* const frames[5][4] = {
        {".RRR", "RRRR", "RRRR", "RRRR"},
        {".RRR", "RGGR", "RGGR", "RRRR"},
        {".RBB", "R.BB", "R..R", "RRRR"},
        {".RRR", "R..R", "R..R", "GGRR"},
        {"RRRR", "RRRR", "RRRR", "RRRR"},
    };
    const auto expectFrame = [&](int frame, int size) {
        SCOPED_TRACE(testing::Message() << "frame " << frame << " at " << size);
        ASSERT_EQ(c->CurFrame(), frame);
        const QImage shown = c->Picture();
        ASSERT_EQ(shown.size(), QSize(size, size));
        const std::optional<QRegion> region = c->WindowRegion();
        bool anyClear = false;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const char block = frames[frame - 1][y * 4 / size][x * 4 / size];
                const QRgb want = block == 'R' ? 0xFFFF0000u : block == 'G' ? 0xFF00FF00u : block == 'B' ? 0xFF0000FFu : 0u;
                anyClear |= block == '.';
                ASSERT_EQ(shown.pixel(x, y), want) << x << "," << y;
                if (region) { ASSERT_EQ(region->contains(QPoint(x, y)), block != '.') << x << "," << y; }
            }
        EXPECT_EQ(region.has_value(), anyClear);
    };
    c->SetStretch(2);
    for (int size : {4, 8, 24}) {
        c->Move(0, 0, 15 * size, 15 * size);
        ASSERT_TRUE(c->LoadAnimatedGIF_Array(BlockFrames()));
        expectFrame(1, size);
        for (int step = 0; step < 10; ++step) {
            c->OnAnimationTimer();
            expectFrame(step % 5 + 2 > 5 ? 1 : step % 5 + 2, size);
        }
        // Stopped on frame 3, frame 1 is composed again from an empty canvas.
        c->SetAction(3);
        c->SetAction(3);
        expectFrame(3, size);
        c->SetAction(0);
        expectFrame(1, size);
    }
    // A new size on frame 3 shows it whole at that size, and the steps go on from there.
    c->SetAction(3);
    c->SetAction(3);
    c->Move(0, 0, 15 * 4, 15 * 4);
    expectFrame(3, 4);
    c->SetAction(3);
    expectFrame(4, 4);
    c->Move(0, 0, 15 * 24, 15 * 24);
    c->SetAction(3);
    expectFrame(5, 24);
    c->SetAction(3);
    expectFrame(1, 24);
}

TEST_F(AniGif, FailedLoadsLeaveItEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ThreeFrames(0));
    f.close();
    ASSERT_TRUE(c->LoadAnimatedGIF_File(path));
    EXPECT_EQ(c->FrameCount(), 3);
    // After a finished load the bytes are gone: a missing name clears the control.
    EXPECT_FALSE(c->LoadAnimatedGIF_File(dir.filePath("missing.gif")));
    EXPECT_EQ(c->FrameCount(), 0);
    EXPECT_EQ(c->CurFrame(), 0);
    EXPECT_TRUE(c->Picture().isNull());
    // No array: what the control still holds, after a finished load nothing.
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    EXPECT_FALSE(c->LoadAnimatedGIF_Array(QByteArray()));
    EXPECT_EQ(c->FrameCount(), 0);
    // While the second pass is pending the bytes are still there and load again.
    c->SetDelayAnimation(1);
    ASSERT_TRUE(c->LoadAnimatedGIF_Array(ThreeFrames(0)));
    EXPECT_TRUE(c->LoadAnimatedGIF_Array(QByteArray()));
    EXPECT_EQ(c->FrameCount(), 3);
    EXPECT_FALSE(c->LoadAnimatedGIF_Array("not a gif at all"));
    EXPECT_EQ(c->LoopsRemaining(), -1);
    c->SetAction(1);
    EXPECT_EQ(c->Action(), 0);
}

TEST_F(AniGif, ArrayElementsTakeTheDesignElementsSettings) {
    ControlArray<ucAniGIF>& a = AniForm::Get().gifs;
    a(0).SetStretch(2);
    a(0).SetMinFrameDelay(120);
    a(0).SetDelayAnimation(0);
    a.Load(1);
    EXPECT_EQ(a(1).Stretch(), 2);
    EXPECT_EQ(a(1).MinFrameDelay(), 120);
    EXPECT_EQ(a(1).DelayAnimation(), 0);
}

} // namespace
