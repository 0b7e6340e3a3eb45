// The picture editor window on real picture files: the proposed selection and its usability, OK's
// caption per mode, zoom, brightness and contrast in pixels, reload, red eye, the turns, the busy
// states, the cut, Cancel and OK's hooks, and the left column's layout.
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "ui/tool_tip.h"
#include "app/ui_texts.h"
#include "imaging/image_kit.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/picture_editor_icons.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using placement::OkMode;

namespace {

// The tests share the form that frmPictureProcessor::Get returns, so a session, a hook or a
// working resolution left by one test would reach the next. SetUp puts these back before each test
// and TearDown unloads the windows. The tests either move the form's controls or call its event
// handlers directly, then read the outcome from the controls and the session.
class PictureEditorWindowTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Captions and tool tips are later compared
    // with the modGlobal texts, so these have to be loaded before any window opens.
    static void SetUpTestSuite() {
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        modGlobal::LoadLateTexts();
    }
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on
        // without a folder to write its pictures to.
        ASSERT_TRUE(dir.isValid());
        // The pixel counts below rest on this value: 10 cm at 200 dpi are 787 pixels. It is global
        // and one test lowers it to 199, hence the assignment before each test.
        modGlobal::iDPI = 200;
        frmPictureProcessor& f = frmPictureProcessor::Get();
        f.session = {};
        // Some tests install lambdas that hold references to their own local variables. Emptying
        // the hooks here keeps a later test from calling into variables that are gone.
        f.OnPlace = f.OnSaveFile = f.OnBackground = nullptr;
        f.OnCancelled = nullptr;
        f.OnConfirmed = nullptr;
    }
    void TearDown() override { platform::UnloadAllForms(); }

    // Each call writes a new file, p1.png, p2.png and so on, so a test can open several pictures
    // without overwriting one. PNG is lossless, which lets the tests compare exact pixel values
    // after loading. The check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString writePicture(const QImage& img) {
        const QString path = dir.path() + QStringLiteral("/p%1.png").arg(++files);
        EXPECT_TRUE(img.save(path));
        return path;
    }
    static QImage plain(int w, int h, QRgb colour = qRgb(100, 150, 250)) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        return img;
    }
    // Opens the window on a picture for a target of the given size; index 0 is the page itself.
    frmPictureProcessor& open(const QImage& img, int16_t index, float widthCm, float heightCm, bool editFile = false) {
        frmPictureProcessor& f = frmPictureProcessor::Get();
        // The session describes the target and must be filled before ShowPicture, since the
        // proposed selection, OK's mode and the info text seen after opening depend on it. A
        // height of 0 gives the ratio 0 instead of a division by zero.
        f.session.iTargetIndex = index;
        f.session.bEditFile = editFile;
        f.session.fFrameWidthCM = widthCm;
        f.session.fFrameHeightCM = heightCm;
        f.session.fFrameRatio = heightCm != 0 ? widthCm / heightCm : 0;
        f.ShowPicture(writePicture(img), nullptr);
        return f;
    }
    // The order is left, top, right, bottom, and the last two are edges, not sizes: sel(500, 0,
    // 2500, 2000) is 2000 wide and 2000 high.
    static platform::PictureSelection sel(int l, int t, int r, int b) { return {l, t, r, b}; }

    QTemporaryDir dir;
    int files = 0;
};

// The target's ratio is ratioWidthCm / 10. For 3000 x 2000 and a square target the largest
// selection is 2000 wide, starting at (3000 - 2000) / 2 = 500. For 600 x 400 it would be 400
// pixels wide where 787 are needed, so none stays. A frame can still take that whole picture,
// while a page background cannot, and OK is disabled for it.
TEST_F(PictureEditorWindowTest, ProposesTheLargestCentredSelectionWhenItHasPixelsEnough) {
    struct Case {
        int w, h;
        int16_t index;
        float ratioWidthCm; // height 10 cm
        platform::PictureSelection expected;
        OkMode mode;
        bool okEnabled, ratioOK;
        QString info;
    };
    const Case cases[] = {
        {3000, 2000, 1, 10, sel(500, 0, 2500, 2000), OkMode::Cut, true, false, InfoText({"2a", "2b", "2c"})},
        {2000, 3000, 0, 10, sel(0, 500, 2000, 2500), OkMode::Cut, true, false, InfoText({"4a", "4b", "4c"})},
        // Too few pixels for 10 cm at 200 dpi: taken away again.
        {600, 400, 1, 10, sel(0, 0, 0, 0), OkMode::PlaceInFrame, true, false, InfoText({"3a", "3b", "3c", "3d"})},
        {600, 400, 0, 10, sel(0, 0, 0, 0), OkMode::Background, false, false, InfoText({"3b", "3c", "3d"})},
        // 1.5 against 1.505 counts as the same proportion.
        {1500, 1000, 0, 15.05f, sel(0, 0, 0, 0), OkMode::Background, true, true,
         InfoText({"1a", "1b", "1c", "1d", "1e"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " index " << c.index);
        frmPictureProcessor& f = open(plain(c.w, c.h), c.index, c.ratioWidthCm, 10);
        EXPECT_EQ(f.IkDisp1->Selection(), c.expected);
        EXPECT_EQ(f.session.okMode, c.mode);
        EXPECT_EQ(f.cmdOK->Enabled(), c.okEnabled);
        EXPECT_EQ(f.session.bRatioOK, c.ratioOK);
        EXPECT_EQ(f.session.sInfoText, c.info);
        EXPECT_EQ(f.oToolTip->ToolText(*f.picInfo), c.info);
        f.picInfo->Click(); // registered anew with the same text
        EXPECT_EQ(f.oToolTip->ToolText(*f.picInfo), c.info);
        // Without this check the comparisons above would also pass if the expected and the shown
        // text were both empty.
        EXPECT_FALSE(c.info.isEmpty());
        platform::UnloadAllForms();
    }
}

// 2.54 cm are one inch, so the pixels needed on each side equal the dpi value itself. Both sides
// are tested one pixel short separately, as either alone makes the selection unusable. The whole
// picture counts as unusable although it has pixels enough, because nothing would be cut off.
TEST_F(PictureEditorWindowTest, ASelectionNeedsExactlyThePixelsOfTheWorkingResolution) {
    frmPictureProcessor& f = open(plain(1000, 1000), 1, 2.54f, 2.54f);
    struct Case {
        platform::PictureSelection s;
        bool unusable;
    } const cases[] = {
        {sel(100, 100, 300, 300), false}, // 200 pixels for 2.54 cm at 200 dpi
        {sel(100, 100, 299, 300), true},  // 199 across
        {sel(100, 100, 300, 299), true},  // 199 down
        {sel(0, 0, 1000, 1000), true},    // the whole picture
    };
    for (const Case& c : cases) {
        f.IkDisp1->SetSelection(c.s.Left, c.s.Top, c.s.Right, c.s.Bottom);
        // CheckSelection returns true for a selection that cannot be cut, and also sets the
        // session's mode and OK's caption. It therefore has to run before the two expectations
        // that follow.
        EXPECT_EQ(f.CheckSelection(), c.unusable) << c.s.Right - c.s.Left << "x" << c.s.Bottom - c.s.Top;
        EXPECT_EQ(f.session.okMode, c.unusable ? OkMode::PlaceInFrame : OkMode::Cut);
        EXPECT_EQ(f.cmdOK->Caption(), c.unusable ? modGlobal::sPictureProcessor_cmdOK_Caption1a
                                                 : modGlobal::sPictureProcessor_cmdOK_Caption2);
    }
    // The window is already open when the resolution changes. A selection 199 pixels wide and high
    // now passes, which shows that the check uses the value current at the call and not one taken
    // at opening.
    modGlobal::iDPI = 199;
    f.IkDisp1->SetSelection(100, 100, 299, 299);
    EXPECT_FALSE(f.CheckSelection());
}

// The picture's 300 x 200 and the target's 15 x 10 cm both have the ratio 1.5, so no selection is
// proposed and OK starts in its mode for the whole picture. That mode has three captions: one for
// a frame, one for the page and one for editing a file, where the edit flag wins over index 0.
TEST_F(PictureEditorWindowTest, OkCaptionFollowsTheModeAndAReleaseWithoutSelection) {
    struct Case {
        int16_t index;
        bool editFile;
        QString caption, tip;
    };
    const Case cases[] = {
        {3, false, modGlobal::sPictureProcessor_cmdOK_Caption1a, modGlobal::sPictureProcessor_cmdOK_ToolTipText1a},
        {0, false, modGlobal::sPictureProcessor_cmdOK_Caption1c, modGlobal::sPictureProcessor_cmdOK_ToolTipText1c},
        {0, true, modGlobal::sPictureProcessor_cmdOK_Caption1b, modGlobal::sPictureProcessor_cmdOK_ToolTipText1b},
    };
    for (const Case& c : cases) {
        // The proportion of the target: nothing proposed.
        frmPictureProcessor& f = open(plain(300, 200), c.index, 15, 10, c.editFile);
        EXPECT_EQ(f.cmdOK->Caption(), c.caption);
        EXPECT_EQ(f.cmdOK->ToolTipText(), c.tip);
        EXPECT_TRUE(f.IkDisp1->Selection().IsNone());
        // Any selection can be cut in edit mode; a release that leaves none goes back.
        f.IkDisp1->SetSelection(0, 0, 300, 200);
        // The handler is called directly, as after a drag with the mouse. The selection covers the
        // whole picture: only edit mode turns to Cut for it, while the frame and the page keep the
        // modes they had.
        f.IkDisp1_MouseUp();
        EXPECT_EQ(f.session.okMode, c.editFile ? OkMode::Cut : (c.index ? OkMode::PlaceInFrame : OkMode::Background));
        f.IkDisp1->SetSelection(0, 0, 0, 0);
        f.IkDisp1_MouseUpImage();
        EXPECT_EQ(f.cmdOK->Caption(), c.caption);
        platform::UnloadAllForms();
    }
}

TEST_F(PictureEditorWindowTest, ZoomScalesFromTheFittedLongerSideAndTheShapeChoiceFollows) {
    frmPictureProcessor& f = open(plain(4000, 3000), 1, 10, 10);
    // The percentages and factors below are worked out for a display 8055 twips wide, which is 537
    // pixels at 15 twips each. With another width they would all be wrong, so the test stops here.
    ASSERT_EQ(f.IkDisp1->WidthTwips(), 8055);
    const platform::PictureSelection proposed = f.IkDisp1->Selection();
    ASSERT_FALSE(proposed.IsNone());
    // The list names the zoom each entry shows: the whole 4000 pixels fitted into 537 are 13 %, the
    // closer looks twice, four times ... that scale.
    const QStringList shown = {QStringLiteral("     13%"),  QStringLiteral("     27%"),  QStringLiteral("     54%"),
                               QStringLiteral("     107%"), QStringLiteral("     215%"), QStringLiteral("     430%")};
    ASSERT_EQ(f.cmbZoom->ListCount(), 6);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(f.cmbZoom->List(k), shown[k]) << k;
    EXPECT_EQ(f.cmbZoom->Text(), QStringLiteral("     13%")) << "fitted, not 100 %";
    EXPECT_EQ(f.iZoom, 1);

    // Entry k stands for 2 to the power of k times the fitted scale, so entry 3 gives 8 x 537 /
    // 4000 = 1.074, listed as 107 %. iZoom holds the factor, not the entry: it is 1 for the fitted
    // view and 2 for entry 1.
    f.cmbZoom->SetListIndex(3); // eight times the fitted side
    EXPECT_EQ(f.cmbZoom->Text(), QStringLiteral("     107%"));
    EXPECT_FALSE(f.IkDisp1->IsFitMode());
    EXPECT_NEAR(f.IkDisp1->Zoom(), 8055.0 * 8 / 4000 / 15, 1e-9);
    EXPECT_TRUE(f.IkDisp1->ZoomedView());
    // While the view is zoomed the two shape options are disabled, yet the rectangle's image
    // beside them stays enabled.
    EXPECT_FALSE(f.optSelection(0).Enabled());
    EXPECT_FALSE(f.optSelection(1).Enabled());
    EXPECT_TRUE(f.imgRect->Enabled());

    f.IkDisp1->SetSelection(0, 0, 1000, 1000); // moved by the user
    f.cmbZoom->SetListIndex(1);                // twice
    EXPECT_NEAR(f.IkDisp1->Zoom(), 0.2685, 1e-9);
    EXPECT_EQ(f.cmbZoom->Text(), QStringLiteral("     27%"));
    EXPECT_EQ(f.iZoom, 2);

    // Going back to the fitted view enables the shape options and proposes the selection again.
    // The one set while zoomed is dropped.
    f.cmbZoom->SetListIndex(0);
    EXPECT_TRUE(f.IkDisp1->IsFitMode());
    EXPECT_TRUE(f.optSelection(0).Enabled());
    EXPECT_EQ(f.IkDisp1->Selection(), proposed);

    // Sepia shows the whole picture again, and the list follows.
    f.cmbZoom->SetListIndex(2);
    f.EffectClick(8);
    EXPECT_TRUE(f.IkDisp1->IsFitMode());
    EXPECT_EQ(f.iZoom, 1);
    EXPECT_EQ(f.cmbZoom->Text(), QStringLiteral("     13%"));
    EXPECT_TRUE(f.optSelection(0).Enabled());
    // This first click happens in the fitted view. The second one, after entry 1 has been chosen,
    // is the one that shows the zoom surviving the effect.
    f.EffectClick(7); // the others keep the view
    f.cmbZoom->SetListIndex(1);
    f.EffectClick(7);
    EXPECT_FALSE(f.IkDisp1->IsFitMode());
    EXPECT_EQ(f.iZoom, 2);

    // A square picture zooms by the display's height.
    platform::UnloadAllForms();
    frmPictureProcessor& g = open(plain(3000, 3000), 1, 10, 10);
    g.cmbZoom->SetListIndex(2);
    // 8055 twips high: 537 pixels for 3000, at four times the whole picture's scale.
    EXPECT_NEAR(g.IkDisp1->Zoom(), 0.716, 1e-9);
    EXPECT_EQ(g.cmbZoom->Text(), QStringLiteral("     72%"));

    // A picture smaller than the display shows at its own size.
    platform::UnloadAllForms();
    // Fitting never enlarges: 400 x 300 would have room to grow in a display 537 pixels wide, but
    // its scale stays at 1.
    frmPictureProcessor& h = open(plain(400, 300), 1, 10, 10);
    EXPECT_EQ(h.cmbZoom->Text(), QStringLiteral("     100%"));
}

// The display starts 2640 twips from the left, behind the column of controls, and keeps 120 twips
// free on its other three sides. A client area 12015 wide thus leaves it 9255.
TEST_F(PictureEditorWindowTest, ResizingKeepsTheMarginsAndAZoomedViewGoesBackToTheWholePicture) {
    frmPictureProcessor& f = open(plain(4000, 3000), 1, 10, 10);
    const platform::PictureSelection proposed = f.IkDisp1->Selection();
    f.SetClientSizeTwips(12015, 9015);
    // The event loop has to run once so that pending resize events are delivered before the
    // positions are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.IkDisp1->WidthTwips(), 12015 - 2640 - 120);
    EXPECT_EQ(f.IkDisp1->HeightTwips(), 9015 - 240);
    EXPECT_EQ(f.picInfo->LeftTwips() + f.picInfo->WidthTwips(), 12015 - 120);
    // The 3015 x 255 bar in the middle of the display: 2640 + (9255 - 3015) / 2, 120 + (8775 - 255) / 2.
    EXPECT_EQ(f.ProgressBar1->LeftTwips(), 5760);
    EXPECT_EQ(f.ProgressBar1->TopTwips(), 4380);

    f.cmbZoom->SetListIndex(2);
    f.IkDisp1->SetSelection(0, 0, 100, 100);
    // This size gives the display 10815 - 2640 - 120 = 8055 twips again, so the first entry is
    // back at 13 %. The resize also ends the zoomed view and replaces the small selection set just
    // before with the proposed one.
    f.SetClientSizeTwips(10815, 8295);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.IkDisp1->IsFitMode());
    EXPECT_EQ(f.iZoom, 1);
    EXPECT_EQ(f.cmbZoom->Text(), QStringLiteral("     13%")) << "4000 pixels fitted into 537";
    EXPECT_TRUE(f.optSelection(1).Enabled());
    EXPECT_EQ(f.IkDisp1->Selection(), proposed);
}

// The two shapes differ in what they do to a selection the user has moved: choosing the ellipse
// only changes the outline, choosing the rectangle puts the proposed selection back. A click on
// either image acts through the option that belongs to it.
TEST_F(PictureEditorWindowTest, TheEllipseKeepsTheSelectionAndTheRectangleProposesItAgain) {
    frmPictureProcessor& f = open(plain(3000, 2000), 1, 10, 10);
    const platform::PictureSelection proposed = f.IkDisp1->Selection();
    f.IkDisp1->SetSelection(100, 100, 1200, 1200);
    f.imgEllipse->Click();
    EXPECT_TRUE(f.optSelection(1).Value());
    EXPECT_TRUE(f.IkDisp1->EllipseOutline());
    EXPECT_EQ(f.IkDisp1->Selection(), sel(100, 100, 1200, 1200));
    // Hovering the rectangle and leaving it gives the plain picture, the ellipse being chosen.
    f.optSelection(0).MouseMove(0, 0, 1, 1);
    // The rectangle's option counts as hover button 16. Form_MouseMove stands for the pointer
    // reaching the window itself, which ends the hover.
    EXPECT_EQ(f.iHoverButton, 16);
    f.Form_MouseMove(0, 0, 1, 1);
    EXPECT_EQ(f.imgRect->Picture(), pictureicons::ShapeIcon(0, 31, 28));
    f.imgRect->Click();
    EXPECT_FALSE(f.IkDisp1->EllipseOutline());
    EXPECT_EQ(f.IkDisp1->Selection(), proposed);
    // In red-eye mode no outline is drawn.
    f.cmdRedEye_Click();
    f.optSelection(1).SetValue(true);
    EXPECT_FALSE(f.IkDisp1->EllipseOutline());
}

TEST_F(PictureEditorWindowTest, SlidersApplyFiveStepsPerNotchFromThePictureWithoutThem) {
    const QImage original = plain(40, 30, qRgb(100, 150, 250));
    frmPictureProcessor& f = open(original, 1, 4, 3);
    // Reads the displayed picture anew at each call. The picture has a single colour, so one pixel
    // stands for all of them.
    auto pixel = [&] { return f.IkDisp1->Picture().pixel(5, 5); };

    // Ten notches add 50 levels: 100 and 150 become 150 and 200, and 250 stops at 255. The
    // following 4 notches give 120, that is 100 + 20 and not 150 + 20, because each value is
    // applied to the picture without the sliders. Working back from the shown 255 would end at 205
    // instead of 250.
    f.sldBrightness->SetValue(10);
    EXPECT_EQ(pixel(), qRgb(150, 200, 255));
    EXPECT_EQ(f.txtBrightness->Text(), QStringLiteral("10"));
    EXPECT_EQ(f.iBrightness, 10);
    f.sldBrightness->SetValue(4);
    EXPECT_EQ(pixel(), qRgb(120, 170, 255));
    // Back to 0 gives the picture back, the level cut off at 255 included.
    f.sldBrightness->SetValue(0);
    EXPECT_EQ(pixel(), original.pixel(5, 5));

    // Typed digits move the slider; a sign or an empty box does not.
    f.txtBrightness->SetText(QStringLiteral("1"));
    EXPECT_EQ(pixel(), qRgb(105, 155, 255));
    f.txtBrightness->SetText(QStringLiteral("12"));
    EXPECT_EQ(pixel(), qRgb(160, 210, 255));
    for (const char* t : {"-5", "1.5", ""}) {
        f.txtBrightness->SetText(QLatin1String(t));
        EXPECT_EQ(f.sldBrightness->Value(), 12) << t;
    }
    // Brightness has to be at rest before the contrast is compared, since the reference below is
    // made from sliderBase with contrast alone.
    f.sldBrightness->SetValue(0);

    f.sldContrast->SetValue(-20);
    modImageKit::PictureDocument ref;
    ref.Image = f.sliderBase;
    // -20 notches at five steps each are -100. The reference comes from the image kit itself, and
    // the comparison with the original makes sure that this contrast changes the pixel at all.
    modImageKit::SetContrast(ref, -100);
    EXPECT_EQ(pixel(), ref.Image.pixel(5, 5));
    EXPECT_NE(pixel(), original.pixel(5, 5));
    EXPECT_EQ(f.txtContrast->Text(), QStringLiteral("-20"));
}

// Each kind of state is changed first, so that none of the expectations after the reload holds by
// itself: the picture is turned to 800 x 1000, both sliders are moved, and the view, the shape and
// the mode are switched.
TEST_F(PictureEditorWindowTest, ReloadPutsEverythingBack) {
    const QImage original = plain(1000, 800, qRgb(90, 90, 90));
    frmPictureProcessor& f = open(original, 1, 10, 8);
    f.sldBrightness->SetValue(20);
    f.sldContrast->SetValue(-10);
    f.EffectClick(3);
    f.cmbZoom->SetListIndex(2);
    f.optSelection(1).SetValue(true);
    f.cmdRedEye_Click();
    // If the mode had not started, the later check that reload ends it would prove nothing.
    ASSERT_TRUE(f.bRedEyeMode);

    f.cmdReload_Click();
    EXPECT_EQ(f.IkDisp1->Picture().size(), QSize(1000, 800));
    EXPECT_EQ(f.IkDisp1->Picture().pixel(3, 3), original.pixel(3, 3));
    EXPECT_TRUE(f.IkDisp1->IsFitMode());
    EXPECT_EQ(f.sldBrightness->Value(), 0);
    EXPECT_EQ(f.sldContrast->Value(), 0);
    EXPECT_EQ(f.txtBrightness->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txtContrast->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.iBrightness, 0);
    EXPECT_FALSE(f.bRedEyeMode);
    EXPECT_EQ(f.cmdRedEye->ToolTipText(), modGlobal::sPictureProcessor_cmdRedEye_ToolTipText1);
    EXPECT_EQ(f.cmbZoom->Text(), QStringLiteral("     54%")) << "1000 pixels fitted into 537";
    EXPECT_EQ(f.iZoom, 1);
    EXPECT_TRUE(f.optSelection(0).Value());
    EXPECT_TRUE(f.Caption().contains(QStringLiteral("(1000x800 ")));
    EXPECT_TRUE(f.cmdRotate1->Enabled());
}

// The first press starts the mode and puts a small selection in the middle of the picture, the
// second corrects what is selected and ends the mode. For 1000 x 800 that selection is 40 x 32
// around the point (500, 400), and the red block of 20 x 20 lies wholly inside it.
TEST_F(PictureEditorWindowTest, RedEyeTakesTwoPresses) {
    QImage img = plain(1000, 800, qRgb(200, 200, 200));
    for (int y = 390; y < 410; ++y)
        for (int x = 490; x < 510; ++x) img.setPixel(x, y, qRgb(230, 20, 20));
    frmPictureProcessor& f = open(img, 1, 1, 1);
    const platform::PictureSelection proposed = f.IkDisp1->Selection();

    f.cmdRedEye_Click();
    EXPECT_EQ(f.IkDisp1->Selection(), sel(480, 384, 520, 416));
    EXPECT_EQ(f.IkDisp1->SelectionColor1(), 0xFFFFFF);
    EXPECT_EQ(f.IkDisp1->SelectionColor2(), 0);
    // A ratio of 0 frees the selection from the target's proportion, so an eye of any shape can be
    // framed. Leaving the mode sets the ratio back to the target's 1.0.
    EXPECT_EQ(f.IkDisp1->SelectionRatio(), 0);
    EXPECT_EQ(f.cmdRedEye->ToolTipText(), modGlobal::sPictureProcessor_cmdRedEye_ToolTipText2);
    EXPECT_FALSE(f.cmdOK->Enabled());
    EXPECT_FALSE(f.cmdGray->Enabled());
    EXPECT_TRUE(f.cmdReload->Enabled());
    EXPECT_TRUE(f.cmdRedEye->Enabled());
    // The check leaves OK alone while the eye is placed.
    EXPECT_FALSE(f.CheckSelection());

    f.cmdRedEye_Click();
    const QRgb eye = f.IkDisp1->Picture().pixel(500, 400);
    // The red level was 230 before the correction. The pixel at (10, 10) lies outside the
    // selection and must stay exactly as it was.
    EXPECT_LT(qRed(eye), 200);
    EXPECT_EQ(f.IkDisp1->Picture().pixel(10, 10), qRgb(200, 200, 200));
    EXPECT_FALSE(f.bRedEyeMode);
    EXPECT_EQ(f.IkDisp1->SelectionColor1(), 0x00FFFF);
    EXPECT_EQ(f.IkDisp1->SelectionColor2(), 0x0000FF);
    EXPECT_DOUBLE_EQ(f.IkDisp1->SelectionRatio(), 1.0);
    EXPECT_EQ(f.IkDisp1->Selection(), proposed);
    EXPECT_TRUE(f.cmdOK->Enabled());

    // A release that leaves no selection ends the mode without a correction.
    f.cmdRedEye_Click();
    f.IkDisp1->SetSelection(0, 0, 0, 0);
    f.IkDisp1_MouseUpImage();
    EXPECT_FALSE(f.bRedEyeMode);
    EXPECT_EQ(f.IkDisp1->Selection(), proposed);
    EXPECT_TRUE(f.cmdGray->Enabled());
}

// Polygon points are stored in picture pixels, so each turn has to move them along with the
// picture. With H = 800 the point (10, 20) goes to (800 - 20, 10) = (780, 10). The way back uses
// the new width of 800: (10, 800 - 780) = (10, 20). The order of the points stays the same.
TEST_F(PictureEditorWindowTest, TurnsSwapTheSizesAndMoveThePolygonPoints) {
    frmPictureProcessor& f = open(plain(1200, 800), 1, 12, 8);
    f.session.arrPointsX = {10, 1100};
    f.session.arrPointsY = {20, 700};
    f.EffectClick(3); // clockwise: (H - y, x)
    EXPECT_EQ(f.IkDisp1->Picture().size(), QSize(800, 1200));
    EXPECT_EQ(f.session.iPicWidth, 800);
    EXPECT_TRUE(f.Caption().endsWith(QStringLiteral(" (800x1200 ") + modGlobal::sPixels + QStringLiteral(")")));
    EXPECT_EQ(f.session.arrPointsX, (std::vector<int32_t>{780, 100}));
    EXPECT_EQ(f.session.arrPointsY, (std::vector<int32_t>{10, 1100}));
    f.EffectClick(4); // anticlockwise: (y, W - x)
    EXPECT_EQ(f.session.arrPointsX, (std::vector<int32_t>{10, 1100}));
    EXPECT_EQ(f.session.arrPointsY, (std::vector<int32_t>{20, 700}));
    f.EffectClick(5); // left to right: (W - x, y)
    EXPECT_EQ(f.session.arrPointsX, (std::vector<int32_t>{1190, 100}));
    f.EffectClick(6); // top to bottom: (x, H - y)
    EXPECT_EQ(f.session.arrPointsY, (std::vector<int32_t>{780, 100}));
    // Two quarter turns the same way give the size back.
    f.EffectClick(3);
    EXPECT_TRUE(f.Caption().contains(QStringLiteral("(800x1200 ")));
    f.EffectClick(3);
    EXPECT_TRUE(f.Caption().contains(QStringLiteral("(1200x800 ")));
}

TEST_F(PictureEditorWindowTest, BusyStatesEnableTheRightControls) {
    frmPictureProcessor& f = open(plain(300, 200), 1, 3, 2);
    // These controls are disabled in both busy states, those in busyOnly just by Busy. The loop
    // starts at 3 because buttons 1 and 2 are reload and red eye, which have to stay usable while
    // an eye is being placed.
    std::vector<platform::Control*> partly = {&f.optSelection(0), &f.optSelection(1), f.imgRect, f.imgEllipse, f.cmdOK,
                                              f.sldBrightness, f.txtBrightness, f.sldContrast, f.txtContrast};
    for (int k = 3; k <= frmPictureProcessor::kButtons; ++k) partly.push_back(f.Button(k));
    const std::vector<platform::Control*> busyOnly = {f.cmdReload, f.cmdRedEye, f.picZoom, f.cmbZoom, f.cmdCancel};
    auto expectEnabled = [](const std::vector<platform::Control*>& cs, bool on) {
        for (platform::Control* c : cs) EXPECT_EQ(c->Enabled(), on) << c->Name().toStdString();
    };

    f.PartlyBusy();
    expectEnabled(partly, false);
    expectEnabled(busyOnly, true);
    EXPECT_FALSE(f.ProgressBar1->Visible());
    // Busy follows PartlyBusy directly, and a single NotBusy then brings back everything that both
    // have disabled.
    f.Busy();
    expectEnabled(partly, false);
    expectEnabled(busyOnly, false);
    EXPECT_TRUE(f.ProgressBar1->Visible());
    EXPECT_EQ(f.picIcon[2]->Picture(), pictureicons::EffectIcon(2, pictureicons::Look::Disabled, 40));
    f.NotBusy();
    expectEnabled(partly, true);
    expectEnabled(busyOnly, true);
    EXPECT_FALSE(f.ProgressBar1->Visible());
    EXPECT_EQ(f.picIcon[7]->Picture(), pictureicons::EffectIcon(7, pictureicons::Look::Normal, 40));

    // Busy in red-eye mode shows the mode's busy icon.
    f.bRedEyeMode = true;
    f.Busy();
    EXPECT_EQ(f.picIcon[2]->Picture(), pictureicons::RedEyeModeIcon(false, 40));
    f.bRedEyeMode = false;
    f.NotBusy();

    // A hovered button shows its hover icon until the pointer reaches the window.
    f.cmdBlur->MouseMove(0, 0, 1, 1);
    EXPECT_EQ(f.picIcon[10]->Picture(), pictureicons::EffectIcon(10, pictureicons::Look::Hover, 40));
    // Button 10 is still the hovered one, so moving onto the next button does not give that one
    // its hover icon. Form_MouseMove has to end the first hover before another can begin.
    f.cmdWaves->MouseMove(0, 0, 1, 1);
    EXPECT_EQ(f.picIcon[12]->Picture(), pictureicons::EffectIcon(12, pictureicons::Look::Normal, 40));
    f.Form_MouseMove(0, 0, 1, 1);
    EXPECT_EQ(f.picIcon[10]->Picture(), pictureicons::EffectIcon(10, pictureicons::Look::Normal, 40));
    EXPECT_FALSE(f.bHover);
}

TEST_F(PictureEditorWindowTest, TheCutKeepsTheWindowOpenWithTheSlidersAtRest) {
    frmPictureProcessor& f = open(plain(3000, 2000, qRgb(100, 100, 100)), 1, 10, 10);
    // The brightness becomes part of the cut picture: 100 + 50 = 150. Two more notches then give
    // 160. Had the slider stayed at 10, the same 50 levels would be added a second time.
    f.sldBrightness->SetValue(10);
    ASSERT_EQ(f.session.okMode, OkMode::Cut);
    f.cmdOK_Click();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(f.IkDisp1->Picture().size(), QSize(2000, 2000));
    EXPECT_TRUE(f.Caption().contains(QStringLiteral("(2000x2000 ")));
    EXPECT_TRUE(f.session.bCropped);
    EXPECT_TRUE(f.session.bRatioOK);
    EXPECT_TRUE(f.IkDisp1->Selection().IsNone());
    EXPECT_EQ(f.session.okMode, OkMode::PlaceInFrame);
    EXPECT_EQ(f.session.sInfoText, InfoText({"1a", "1b", "1c", "1d", "1e"}));
    // The sliders start again from the cut picture: no second adjustment.
    EXPECT_EQ(f.sldBrightness->Value(), 0);
    EXPECT_EQ(f.txtBrightness->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.IkDisp1->Picture().pixel(0, 0), qRgb(150, 150, 150));
    f.sldBrightness->SetValue(2);
    EXPECT_EQ(f.IkDisp1->Picture().pixel(0, 0), qRgb(160, 160, 160));

    // OK now places through the placement's hook; a placement that failed keeps the window and the
    // user's edits, one that finished closes it.
    int placed = 0;
    bool stored = false;
    std::vector<OkMode> confirmed;
    // The hook's return value decides whether the window closes. It captures stored by reference,
    // so the test can let the first try fail and the second succeed. OnConfirmed is called only
    // after a success and receives the mode that was carried out.
    f.OnPlace = [&] {
        ++placed;
        return stored;
    };
    f.OnConfirmed = [&](OkMode mode) { confirmed.push_back(mode); };
    f.cmdOK_Click();
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.cmdOK->Enabled());
    EXPECT_EQ(f.IkDisp1->Picture().pixel(0, 0), qRgb(160, 160, 160));
    EXPECT_TRUE(confirmed.empty());
    stored = true;
    f.cmdOK_Click();
    EXPECT_EQ(placed, 2);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(confirmed, (std::vector<OkMode>{OkMode::PlaceInFrame}));
}

// SetUp has left the hooks empty, so the first OK finds nothing to place with and keeps the window
// usable. Cancel is then pressed during red-eye mode: it must end the mode, call OnCancelled once
// and leave OnBackground uncalled.
TEST_F(PictureEditorWindowTest, WithoutItsFlowOkStaysOpenAndCancelPlacesNothing) {
    frmPictureProcessor& f = open(plain(300, 200), 0, 15, 10);
    ASSERT_EQ(f.session.okMode, OkMode::Background);
    f.cmdOK_Click();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.cmdOK->Enabled());

    int placed = 0, cancelled = 0;
    f.OnBackground = [&] { return ++placed > 0; };
    f.OnCancelled = [&] { ++cancelled; };
    f.cmdRedEye_Click();
    f.cmdCancel_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(f.bRedEyeMode);
}

TEST_F(PictureEditorWindowTest, TheLeftColumnIsLaidOutWithoutOverlapsAndEveryCaptionFits) {
    frmPictureProcessor& f = open(plain(600, 400), 1, 3, 2);
    const QImage shot = f.widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());

    std::vector<platform::Control*> column;
    // The column is everything visible that begins to the left of the display. Controls added
    // there later are covered without a change to this test.
    platform::ForEachControl(f, [&](platform::Control& c) {
        if (c.Visible() && c.LeftTwips() < f.IkDisp1->LeftTwips()) column.push_back(&c);
    });
    // An empty or short list would let the loops below pass without comparing anything.
    ASSERT_GT(column.size(), 30u);
    auto rect = [](const platform::Control* c) {
        return QRectF(c->LeftTwips(), c->TopTwips(), c->WidthTwips(), c->HeightTwips());
    };
    auto isIcon = [&](const platform::Control* c) {
        return std::find(f.picIcon.begin(), f.picIcon.end(), c) != f.picIcon.end();
    };
    for (size_t i = 0; i < column.size(); ++i) {
        EXPECT_LE(rect(column[i]).right(), f.IkDisp1->LeftTwips()) << column[i]->Name().toStdString();
        for (size_t j = i + 1; j < column.size(); ++j) {
            const platform::Control *a = column[i], *b = column[j];
            if (isIcon(a) || isIcon(b)) continue; // each lies on its button
            // QRectF does not count a shared edge as an intersection, so controls may touch each
            // other.
            EXPECT_FALSE(rect(a).intersects(rect(b))) << a->Name().toStdString() << " " << b->Name().toStdString();
        }
    }
    // Each icon sits centred inside its button.
    for (int k = 1; k <= frmPictureProcessor::kButtons; ++k) {
        EXPECT_EQ(rect(f.picIcon[k]).center(), rect(f.Button(k)).center()) << k;
        EXPECT_TRUE(rect(f.Button(k)).contains(rect(f.picIcon[k])));
    }
    // OK is listed with several captions because its text changes with the mode, and the button
    // has to be wide enough for each of them.
    const std::pair<platform::Control*, QString> captions[] = {
        {f.lblTransforms, f.lblTransforms->Caption()}, {f.lblColors, f.lblColors->Caption()},
        {f.lblFilters, f.lblFilters->Caption()},       {f.lblBrightness, f.lblBrightness->Caption()},
        {f.lblContrast, f.lblContrast->Caption()},     {f.cmdOK, modGlobal::sPictureProcessor_cmdOK_Caption1a},
        {f.cmdOK, modGlobal::sPictureProcessor_cmdOK_Caption1b}, {f.cmdOK, modGlobal::sPictureProcessor_cmdOK_Caption2},
        {f.cmdCancel, f.cmdCancel->Caption()},
    };
    for (const auto& [c, text] : captions) {
        EXPECT_FALSE(text.isEmpty()) << c->Name().toStdString();
        EXPECT_LE(f.TextWidth(text), c->WidthTwips()) << text.toStdString();
    }
    // The icons are drawn: the reload button's area is not one plain colour.
    const double px = 1.0 / 15;
    // Positions are in twips, the grabbed picture is in pixels: 15 twips make one pixel. The
    // search stops at the first pixel that differs from the corner.
    const QRect icon(int(f.picIcon[1]->LeftTwips() * px), int(f.picIcon[1]->TopTwips() * px), 40, 40);
    const QImage area = shot.copy(icon);
    bool varied = false;
    for (int y = 0; y < area.height() && !varied; ++y)
        for (int x = 0; x < area.width() && !varied; ++x) varied = area.pixel(x, y) != area.pixel(0, 0);
    EXPECT_TRUE(varied);
}

} // namespace
