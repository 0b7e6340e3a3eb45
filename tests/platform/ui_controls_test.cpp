// The simple controls: labels, buttons, check boxes, text boxes, images, shapes, lines, scroll bars
// and timers.
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "ui_test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// One form with the simple controls under test. Its handlers append the event's name, often with
// the new value, to log, so a test can compare the whole list and catch a missing, repeated or
// misplaced event at once.
struct ControlsForm : FormOf<ControlsForm> {
    ControlsForm() : FormOf("frmControls") {}
    Label* lblText = nullptr;
    CommandButton* cmdGo = nullptr;
    CheckBox* chkOption = nullptr;
    TextBox* txtLine = nullptr;
    TextBox* txtNotes = nullptr;
    // Qualified because a form has a method called Image, which the bare name would find first
    // inside this class.
    platform::Image* imgLogo = nullptr;
    Shape* shpBox = nullptr;
    platform::Line* linGuide = nullptr;
    PictureBox* picIcon = nullptr;
    HScrollBar* hsbZoom = nullptr;
    Timer* tmrTick = nullptr;
    std::vector<QString> log;

    void CreateControls() override {
        SetClientSizeTwips(6000, 4500);
        Create(lblText, "lblText");
        Create(cmdGo, "cmdGo");
        Create(chkOption, "chkOption");
        // 1500 by 300 twips are 100 by 20 pixels, at 15 twips to the pixel. The clicks the tests
        // send to pixel (6, 8) therefore fall inside the box.
        chkOption->Move(0, 0, 1500, 300);
        chkOption->SetCaption("&Option");
        Create(txtLine, "txtLine");
        Create(txtNotes, "txtNotes");
        txtNotes->SetMultiLine(true);
        Create(imgLogo, "imgLogo");
        Create(shpBox, "shpBox");
        Create(linGuide, "linGuide");
        Create(picIcon, "picIcon");
        Create(hsbZoom, "hsbZoom");
        Create(tmrTick, "tmrTick");
        lblText->Click = [this] { log.push_back("lblText_Click"); };
        cmdGo->Click = [this] { log.push_back("cmdGo_Click"); };
        chkOption->Click = [this] { log.push_back("chkOption_Click " + QString::number(chkOption->Value())); };
        txtLine->Change = [this] { log.push_back("txtLine_Change " + txtLine->Text()); };
        txtNotes->Change = [this] { log.push_back("txtNotes_Change"); };
        hsbZoom->Change = [this] { log.push_back("hsbZoom_Change " + QString::number(hsbZoom->Value())); };
        hsbZoom->Scroll = [this] { log.push_back("hsbZoom_Scroll " + QString::number(hsbZoom->Value())); };
    }
    // Drops whatever was logged while the form was being set up, so a test's expected list starts
    // with its own first step.
    void Form_Load() override { log.clear(); }
};

class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    ControlsForm& form = ControlsForm::Get();
};

// Makes a one-coloured picture. Its size is in pixels, while the controls measure in twips.
QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// --- labels and buttons ------------------------------------------------------------------------

TEST_F(ControlsTest, LabelsShowTheirCaptionAsPlainTextWithAccessKeysRemoved) {
    // A single ampersand marks an access key and disappears, a doubled one shows as one, and one
    // at the very end has no letter to mark and stays. The caption itself must read back unchanged
    // in each case.
    const struct {
        QString caption, shown;
    } cases[] = {
        {"&File", "File"}, {"A&&B", "A&B"}, {"Save &as...", "Save as..."}, {"End&", "End&"}, {"<b>bold</b>", "<b>bold</b>"},
    };
    auto* label = static_cast<QLabel*>(form.lblText->widget());
    for (const auto& c : cases) {
        form.lblText->SetCaption(c.caption);
        EXPECT_EQ(form.lblText->Caption(), c.caption);
        EXPECT_EQ(label->text(), c.shown) << c.caption.toStdString();
    }
    // Left to detect the format itself, a QLabel would render the tags of the last case as bold
    // text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    form.lblText->SetUseMnemonic(false);
    form.lblText->SetCaption("A&B");
    EXPECT_EQ(label->text(), "A&B");
}

TEST_F(ControlsTest, AutoSizeFitsALabelToItsCaption) {
    Label& l = *form.lblText;
    // 100 twips are less than 7 pixels, far too narrow for the caption, so any fit to the text has
    // to widen the label.
    l.Move(300, 300, 100, 100);
    l.SetCaption("A rather long caption");
    l.SetAutoSize(true);
    const double oneLineWidth = l.Width(), oneLineHeight = l.Height();
    EXPECT_GT(oneLineWidth, 100);
    EXPECT_DOUBLE_EQ(l.Left(), 300) << "the label grows from where it is";
    l.SetCaption("A rather long caption, and then some more");
    EXPECT_GT(l.Width(), oneLineWidth);

    // AutoSize goes off so that a narrow start size can be set, and comes back on only after
    // WordWrap, so the fit is made with wrapping in force. At 900 twips, 60 pixels, the caption
    // needs more than two lines.
    l.SetAutoSize(false);
    l.Move(300, 300, 900, 100);
    l.SetWordWrap(true);
    l.SetAutoSize(true);
    EXPECT_DOUBLE_EQ(l.Width(), 900) << "with WordWrap only the height follows";
    EXPECT_GT(l.Height(), 2 * oneLineHeight);
}

TEST_F(ControlsTest, CommandButtonClicksWhenPressedOrSetTrue) {
    CommandButton& b = *form.cmdGo;
    b.Press();
    // Setting the value to true acts as a press: it fires Click, and the value reads false again
    // afterwards. With the disabled press below, three attempts leave two entries in the log.
    b.SetValue(true);
    EXPECT_FALSE(b.Value());
    b.SetEnabled(false);
    b.Press();
    EXPECT_EQ(form.log, (std::vector<QString>{"cmdGo_Click", "cmdGo_Click"}));
}

TEST_F(ControlsTest, CheckBoxClicksWheneverItsValueChanges) {
    CheckBox& c = *form.chkOption;
    c.SetValue(vbChecked);
    // Setting the value it already has fires nothing. The log therefore holds four entries for
    // five steps: 1 and 2 from code, then 1 and 0 from the two user clicks.
    c.SetValue(vbChecked);
    c.SetValue(vbGrayed);
    uitest::click(c.widget(), {6, 8}); // a user's click from grayed checks the box
    uitest::click(c.widget(), {6, 8});
    EXPECT_EQ(form.log, (std::vector<QString>{"chkOption_Click 1", "chkOption_Click 2", "chkOption_Click 1", "chkOption_Click 0"}));
    for (int bad : {-1, 3}) EXPECT_EQ(Try([&] { c.SetValue(bad); }).Number, 380);
    EXPECT_EQ(c.Value(), vbUnchecked);
}

// --- text boxes --------------------------------------------------------------------------------

TEST_F(ControlsTest, TextBoxFiresChangeForEveryChangeFromCodeOrUser) {
    TextBox& t = *form.txtLine;
    t.SetText("ab");
    t.SetText("ab");
    auto* edit = static_cast<QLineEdit*>(t.Editor());
    // Typed text goes in at the caret, so it is moved behind "ab" for the key to give "abc".
    edit->setCursorPosition(2);
    uitest::key(edit, Qt::Key_C, "c");
    t.SetSelStart(0);
    t.SetSelLength(1);
    // Replacing the selected "a" by "X" removes and inserts text, yet must count as one change.
    // The caret ends up behind the inserted text, at 1, with nothing selected.
    t.SetSelText("X");
    EXPECT_EQ(form.log, (std::vector<QString>{"txtLine_Change ab", "txtLine_Change abc", "txtLine_Change Xbc"}));
    EXPECT_EQ(t.SelStart(), 1);
    EXPECT_EQ(t.SelLength(), 0);
}

TEST_F(ControlsTest, SelectionCountsALineBreakAsTwoCharacters) {
    TextBox& t = *form.txtNotes;
    t.SetText("ab\r\ncd\nef");
    EXPECT_EQ(t.Text(), "ab\r\ncd\r\nef") << "every break reads back as CR LF";
    EXPECT_EQ(t.SelStart(), 0) << "text set from code puts the caret at the start";
    // In the text read back, a and b stand at 0 and 1, CR LF at 2 and 3, c and d at 4 and 5, the
    // next break at 6 and 7, e and f at 8 and 9. A start of 50 is cut to the end, 10, and a length
    // of 99 from 0 to the 10 characters there are. Qt's editor counts a break as one position, so
    // the box must convert both ways.
    const struct {
        int start, length;
        QString selected;
        int readStart, readLength;
    } cases[] = {
        {4, 2, "cd", 4, 2}, {1, 5, "b\r\ncd", 1, 5}, {8, 2, "ef", 8, 2}, {0, 99, "ab\r\ncd\r\nef", 0, 10}, {50, 3, "", 10, 0},
    };
    for (const auto& c : cases) {
        // The start goes first because the length is counted from it.
        t.SetSelStart(c.start);
        t.SetSelLength(c.length);
        EXPECT_EQ(t.SelText(), c.selected) << c.start << "+" << c.length;
        EXPECT_EQ(t.SelStart(), c.readStart) << c.start << "+" << c.length;
        EXPECT_EQ(t.SelLength(), c.readLength) << c.start << "+" << c.length;
    }
    t.SetSelStart(4);
    t.SetSelLength(2);
    t.SetSelText("C\r\nD");
    EXPECT_EQ(t.Text(), "ab\r\nC\r\nD\r\nef");
    EXPECT_EQ(Try([&] { t.SetSelStart(-1); }).Number, 380);
    EXPECT_EQ(Try([&] { t.SetSelLength(-1); }).Number, 380);
}

TEST_F(ControlsTest, TextBoxPropertiesReachTheEditorAndSurviveASwitchOfMultiLine) {
    TextBox& t = *form.txtLine;
    t.SetMaxLength(5);
    t.SetLocked(true);
    t.SetPasswordChar("*");
    t.SetAlignment(1);
    t.SetText("abcdefgh");
    EXPECT_EQ(t.Text(), "abcde") << "a single-line box holds MaxLength characters";
    auto* edit = static_cast<QLineEdit*>(t.Editor());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);

    // Switching MultiLine puts a different editor widget in the box, so the earlier edit pointer
    // must not be used from here on and Editor() is asked again. The text, the lock and the size
    // have to be carried over to the new widget.
    t.SetMultiLine(true);
    auto* notes = qobject_cast<QPlainTextEdit*>(t.Editor());
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_EQ(notes->toPlainText(), "abcde");
    EXPECT_EQ(notes->geometry(), t.widget()->rect());
    // A locked box would refuse the key anyway, so it is unlocked first to leave MaxLength as the
    // only reason for refusal.
    t.SetLocked(false);
    notes->moveCursor(QTextCursor::End);
    uitest::key(notes, Qt::Key_X, "x");
    EXPECT_EQ(t.Text(), "abcde") << "typing past MaxLength is refused";
    // A horizontal scroll bar only makes sense when long lines run on, so asking for both bars
    // turns wrapping off.
    t.SetScrollBars(vbBoth);
    EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// --- images, shapes and lines ------------------------------------------------------------------

TEST_F(ControlsTest, AnImageTakesItsPicturesSizeUnlessItStretches) {
    platform::Image& img = *form.imgLogo;
    img.Move(150, 150, 3000, 3000);
    // At 15 twips to the pixel, 40 by 30 pixels make 600 by 450 twips. The size set just before is
    // given up and the position kept.
    img.SetPicture(solid(40, 30, Qt::red));
    EXPECT_DOUBLE_EQ(img.Width(), 600);
    EXPECT_DOUBLE_EQ(img.Height(), 450);
    EXPECT_DOUBLE_EQ(img.Left(), 150);

    img.SetStretch(true);
    // The control is now 100 by 20 pixels. The pixel read below, (95, 15), lies beyond the
    // picture's own width of 40, so it is blue only if the picture was stretched.
    img.Move(150, 150, 1500, 300);
    img.SetPicture(solid(40, 30, Qt::blue));
    EXPECT_DOUBLE_EQ(img.Width(), 1500);
    const QImage shown = img.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(95, 15), QColor(Qt::blue)) << "the picture fills the control";
    EXPECT_EQ(Try([&] { img.LoadPictureFile("no such file.bmp"); }).Number, errFileNotFound);
}

TEST_F(ControlsTest, ShapesPaintTheirFigureAndLetTheMouseThrough) {
    Shape& s = *form.shpBox;
    s.Move(0, 0, 40 * 15, 20 * 15);
    s.SetFillStyle(vbFSSolid);
    // Colour values hold blue in the high byte and red in the low one, so this fill is blue and
    // the border on the next line red.
    s.SetFillColor(0xFF0000);
    s.SetBorderColor(0x0000FF);
    s.SetBorderWidth(2);
    // Paints the shape straight onto a transparent 40 by 20 image and returns one pixel. An alpha
    // of 0 thus means that the shape left that pixel alone, which a grab of the widget could not
    // show as plainly.
    const auto at = [&](int x, int y) {
        QImage img(40, 20, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        s.paint(p, 40, 20);
        p.end();
        return img.pixelColor(x, y);
    };
    // In a 40 by 20 area the square is 20 pixels wide and centred, so it starts at x = 10 and (5,
    // 10) lies outside. The circle has the same extent, and (11, 1) falls in the corner it leaves
    // free. A rectangle fills the whole area, so its outside point is -1 and the check is skipped.
    const struct {
        int shape;
        QPoint inside, border, outside;
    } cases[] = {
        {vbShapeRectangle, {20, 10}, {0, 0}, {-1, -1}},
        {vbShapeSquare, {20, 10}, {10, 5}, {5, 10}},
        {vbShapeCircle, {20, 10}, {20, 1}, {11, 1}},
        {vbShapeOval, {20, 10}, {20, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        s.SetShapeType(c.shape);
        EXPECT_EQ(at(c.inside.x(), c.inside.y()), QColor(0, 0, 255)) << "fill of shape " << c.shape;
        EXPECT_EQ(at(c.border.x(), c.border.y()), QColor(255, 0, 0)) << "border of shape " << c.shape;
        if (c.outside.x() >= 0) {
            EXPECT_EQ(at(c.outside.x(), c.outside.y()).alpha(), 0) << "outside shape " << c.shape;
        }
    }
    EXPECT_TRUE(s.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(Try([&] { s.SetShapeType(6); }).Number, 380);
}

TEST_F(ControlsTest, ALineCoversItsBoundingBoxInTheContainersUnits) {
    platform::Line& l = *form.linGuide;
    l.SetBorderWidth(3);
    // The line climbs from pixel (20, 100) to (100, 40), so neither end is the top left corner of
    // its box. The ends must be remembered as given and not worked out from the widget's geometry.
    l.SetPoints(300, 1500, 1500, 600);
    EXPECT_DOUBLE_EQ(l.X1(), 300);
    EXPECT_DOUBLE_EQ(l.Y1(), 1500);
    EXPECT_DOUBLE_EQ(l.X2(), 1500);
    EXPECT_DOUBLE_EQ(l.Y2(), 600);
    const QRect box = l.widget()->geometry();
    EXPECT_TRUE(box.contains(QPoint(20, 100)) && box.contains(QPoint(100, 40)));
    // The ends are 80 pixels apart across. The extra 6 leave room for the 3 pixel line width on
    // either side.
    EXPECT_LE(box.width(), 80 + 6);
    EXPECT_TRUE(l.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(l.widget()->autoFillBackground());
    // Moving the second end to the left of the first swaps the box's sides, and its left edge must
    // now reach the container's edge.
    l.SetX2(0);
    EXPECT_DOUBLE_EQ(l.X2(), 0);
    EXPECT_LE(l.widget()->x(), 0);
}

// A tall option wraps its caption onto a second line instead of cutting it; a frame's caption
// sits in its top border, above where the layouts put the first child (240 twips down).
TEST_F(ControlsTest, TallOptionsWrapTheirCaptionAndFrameCaptionsSitInTheTopBorder) {
    form.Show();
    // Frame and option live on the stack with the form as their ancestor. They are destroyed in
    // reverse order, the option before its frame, and both before TearDown unloads the form.
    Frame frame(&form, "fraBox");
    frame.Move(0, 0, 3000, 1500);
    frame.SetCaption("Choose one");
    OptionButton option(&frame, "optLong");
    option.Move(120, 240, 1500, 600);
    option.SetCaption("Screw binding, printed photo cover");
    const QFontMetrics fm(option.widget()->font());
    // A precondition: with a font small enough for one line, the measurement below would say
    // nothing about wrapping.
    ASSERT_GT(fm.horizontalAdvance(option.Caption()), option.CaptionRect().width()) << "the caption needs two lines";
    const QImage shot = option.widget()->grab().toImage();
    int first = -1, last = -1;
    // Finds the first and last pixel rows that hold something dark. The scan begins at the
    // caption's left edge to keep the option's round mark out of the measurement.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = option.CaptionRect().left(); x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    EXPECT_GT(last - first, fm.height()) << "the text spans two lines";

    const QRect caption = frame.CaptionRect();
    EXPECT_EQ(caption.top(), 0);
    EXPECT_EQ(caption.height(), QFontMetrics(frame.widget()->font()).height());
    // The option stands 240 twips, 16 pixels, down in the frame, so the caption has to end above
    // that row.
    EXPECT_LT(caption.bottom(), option.widget()->y()) << "the first child stands below the caption";
    frame.SetBorderStyle(0);
    EXPECT_TRUE(frame.CaptionRect().isEmpty());
}

// --- scroll bars and timers --------------------------------------------------------------------

TEST_F(ControlsTest, ScrollBarValuesOutsideTheRangeRaise380) {
    HScrollBar& s = *form.hsbZoom;
    const struct {
        int min, max, value;
        bool ok;
    } cases[] = {
        {0, 100, 0, true},    {0, 100, 100, true}, {0, 100, 101, false}, {0, 100, -1, false},
        {100, 0, 50, true},   {100, 0, 100, true}, {100, 0, 0, true},    {100, 0, 101, false},
        {-50, -10, -30, true}, {-50, -10, 0, false},
    };
    for (const auto& c : cases) {
        s.SetMin(c.min);
        s.SetMax(c.max);
        // Moving either end of the range can pull the value along, so the value to compare with is
        // read only after both are set. A refused value must leave it untouched.
        const int before = s.Value();
        const int err = Try([&] { s.SetValue(c.value); }).Number;
        EXPECT_EQ(err, c.ok ? 0 : 380) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(s.Value(), c.ok ? c.value : before);
    }
}

TEST_F(ControlsTest, ScrollBarChangeAndScroll) {
    HScrollBar& s = *form.hsbZoom;
    auto* bar = static_cast<QScrollBar*>(s.widget());
    s.SetMax(10);
    s.SetValue(4);
    s.SetValue(4);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); // a click on an arrow
    // The arrow took the value from 4 to 5, so the new maximum forces it down to 3. That counts as
    // a change and fires Change, unlike the second SetValue(4).
    s.SetMax(3);                                              // the value comes into the new range
    EXPECT_EQ(form.log, (std::vector<QString>{"hsbZoom_Change 4", "hsbZoom_Change 5", "hsbZoom_Change 3"}));

    form.log.clear();
    s.SetMin(10);
    s.SetMax(0);
    EXPECT_TRUE(bar->invertedAppearance()) << "Min above Max runs the bar backwards";
    EXPECT_EQ(s.Value(), 3) << "3 lies in the reversed range too";
    // While the slider is held down, as in a drag, each new value fires Scroll. Change comes once,
    // on release, with the final value 7.
    bar->setSliderDown(true);
    bar->setValue(6);
    bar->setValue(7);
    bar->setSliderDown(false);
    EXPECT_EQ(form.log, (std::vector<QString>{"hsbZoom_Scroll 6", "hsbZoom_Scroll 7", "hsbZoom_Change 7"}));
}

// The wheel moves a bar by its small change per notch, down (or a swipe to the left) towards Max,
// firing Change as the arrows do; a reversed bar goes down towards its Max too.
TEST_F(ControlsTest, ScrollBarWheelMovesBySmallChangeTowardsMaxWhenTurnedDown) {
    HScrollBar& s = *form.hsbZoom;
    s.Move(0, 0, 1500, 255);
    // Sends one wheel event and returns the value it leaves. Qt reports 120 units per notch,
    // negative when turned down, so -240 is two notches and moves 10 by 2 times 7 to 24. The
    // vertical turn is the first argument.
    const auto turn = [&](int y, int x = 0) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(x, y), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(s.widget(), &e);
        return s.Value();
    };
    const struct {
        const char* what;
        int min, max, start, smallChange;
        int y, x, value;
    } cases[] = {
        {"down", 0, 100, 10, 7, -120, 0, 17},
        {"up", 0, 100, 10, 7, 120, 0, 3},
        {"two notches", 0, 100, 10, 7, -240, 0, 24},
        {"down at the end", 0, 100, 98, 7, -120, 0, 100},
        {"up at the start", 0, 100, 2, 7, 120, 0, 0},
        {"far beyond", 0, 100, 50, 30000, -120 * 100, 0, 100},
        {"reversed bar, down", 100, 0, 50, 5, -120, 0, 45},
        {"reversed bar, up", 100, 0, 50, 5, 120, 0, 55},
        {"swipe to the left", 0, 100, 10, 7, 0, 120, 3},
        {"half a notch", 0, 100, 10, 7, -60, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.SetMin(c.min);
        s.SetMax(c.max);
        s.SetSmallChange(c.smallChange);
        s.SetValue(c.start);
        turn(120); turn(-120); // no rest of an earlier case
        // The two turns need not cancel out at the end of a range: from 2 with a change of 7, up
        // stops at 0 and down then gives 7. So the start is set again, and the log cleared only
        // after that.
        s.SetValue(c.start);
        form.log.clear();
        EXPECT_EQ(turn(c.y, c.x), c.value);
        // One wheel event fires at most one Change, even for several notches, and none when the
        // value stays.
        EXPECT_EQ(form.log.size(), c.value != c.start ? 1u : 0u);
        if (c.value != c.start) { EXPECT_EQ(form.log[0], "hsbZoom_Change " + QString::number(c.value)); }
    }
    // The halves add up; a disabled bar stays.
    s.SetMin(0);
    s.SetMax(100);
    s.SetValue(10);
    turn(120); turn(-120);
    s.SetValue(10);
    EXPECT_EQ(turn(-60), 10);
    EXPECT_EQ(turn(-60), 17);
    s.SetEnabled(false);
    EXPECT_EQ(turn(-120), 17);
}

// A container hands the wheel over it and its controls to its scroll bar, while the bar shows.
TEST_F(ControlsTest, ContainerHandsItsWheelToItsScrollBar) {
    form.Show();
    PictureBox& pane = *form.picIcon;
    pane.Move(0, 0, 3000, 3000);
    VScrollBar bar(&pane, "vsbPane");
    bar.Move(2700, 0, 255, 3000);
    bar.SetMax(100);
    bar.SetSmallChange(10);
    CommandButton button(&pane, "cmdInside");
    button.Move(0, 0, 1000, 400);
    TextBox text(&pane, "txtInside");
    text.SetMultiLine(true);
    text.Move(0, 600, 1000, 800);
    // Sends one notch down straight to the given widget. With a small change of 10, each turn that
    // reaches the bar adds 10.
    const auto wheel = [](QWidget* w) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    // The same turn is sent before and after the bar is named, which shows that being a child of
    // the pane is not enough for a bar to receive the wheel.
    wheel(button.widget());
    EXPECT_EQ(bar.Value(), 0) << "no bar was named";
    pane.SetWheelScrollBar(&bar);
    wheel(button.widget());
    EXPECT_EQ(bar.Value(), 10);
    wheel(pane.widget());
    EXPECT_EQ(bar.Value(), 20);
    // A scrolling Qt widget gets its wheel events through its viewport, a child widget of its own,
    // so the event has to be sent there to take the real path.
    auto* editor = text.widget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    wheel(editor->viewport()); // where the window system sends it
    EXPECT_EQ(bar.Value(), 20) << "a text box scrolls itself";
    bar.SetVisible(false);
    wheel(button.widget());
    EXPECT_EQ(bar.Value(), 20) << "a hidden bar takes no wheel";
}

// With Shift held, or swiped sideways, the wheel turns the container's sideways bar when it has one.
TEST_F(ControlsTest, AShiftedOrSidewaysWheelTurnsTheSidewaysBar) {
    form.Show();
    PictureBox& pane = *form.picIcon;
    pane.Move(0, 0, 3000, 3000);
    VScrollBar down(&pane, "vsbPane");
    HScrollBar across(&pane, "hsbPane");
    for (ScrollBar* bar : std::initializer_list<ScrollBar*>{&down, &across}) {
        bar->SetMax(100);
        bar->SetSmallChange(10);
    }
    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane.widget(), &e);
    };
    pane.SetWheelScrollBar(&down);
    wheel(QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(down.Value(), 10) << "no sideways bar: the one bar takes it";
    pane.SetWheelScrollBar(&down, &across);
    // The expected values add up from row to row, starting from 10 and 0, so the order of the rows
    // matters. The last row turns up with Shift held and takes the sideways bar from 20 back to
    // 10.
    const struct {
        QPoint angle;
        Qt::KeyboardModifiers mods;
        int down, across;
    } cases[] = {
        {QPoint(0, -120), Qt::NoModifier, 20, 0},
        {QPoint(0, -120), Qt::ShiftModifier, 20, 10},
        {QPoint(-120, 0), Qt::NoModifier, 20, 20}, // a swipe to the left
        {QPoint(0, 120), Qt::ShiftModifier, 20, 10},
    };
    for (const auto& c : cases) {
        wheel(c.angle, c.mods);
        EXPECT_EQ(down.Value(), c.down) << c.angle.x() << "," << c.angle.y();
        EXPECT_EQ(across.Value(), c.across) << c.angle.x() << "," << c.angle.y();
    }
    across.SetVisible(false);
    wheel(QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(down.Value(), 30) << "a hidden sideways bar leaves the wheel to the other";
}

TEST_F(ControlsTest, TimerTicksWhileEnabledAndStopsWithItsWindow) {
    Timer& t = *form.tmrTick;
    int ticks = 0;
    t.TimerEvent = [&] { ++ticks; };
    EXPECT_FALSE(t.IsRunning()) << "an interval of 0 keeps it still";
    t.SetInterval(5);
    ASSERT_TRUE(uitest::waitFor([&] { return ticks >= 2; }));
    t.SetEnabled(false);
    EXPECT_FALSE(t.IsRunning());
    t.SetEnabled(true);
    // An interval of 0 stops the timer even though it is still enabled. Both conditions are needed
    // for it to run.
    t.SetInterval(0);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(Try([&] { t.SetInterval(-1); }).Number, 380);
    EXPECT_EQ(t.widget(), nullptr);

    // The timer is set going again so that it is running at the moment the window unloads.
    t.SetInterval(5);
    form.Unload();
    const int atUnload = ticks;
    // The condition never holds, so this simply lets events run for the whole wait, long enough
    // for a timer of interval 5 to have ticked if it were still alive.
    uitest::waitFor([] { return false; }, 40);
    EXPECT_EQ(ticks, atUnload) << "an unloaded window's timer ticks no more";
    EXPECT_FALSE(form.IsLoaded()) << "and does not load the window again";
}

TEST_F(ControlsTest, ATimerTickDoesNotRunInsideItsOwnHandler) {
    Timer& t = *form.tmrTick;
    int depth = 0, deepest = 0, ticks = 0;
    t.TimerEvent = [&] {
        ++depth;
        ++ticks;
        // Records how many calls of the handler were ever active at once. A tick delivered inside
        // another would make it 2.
        deepest = std::max(deepest, depth);
        // Waiting 30 with an interval of 2 lets further ticks fall due while the first is still
        // being handled. Reaching three ticks afterwards shows that the timer carries on once the
        // handler returns.
        if (ticks == 1) uitest::waitFor([] { return false; }, 30); // the handler lets events run
        --depth;
    };
    t.SetInterval(2);
    ASSERT_TRUE(uitest::waitFor([&] { return ticks >= 3; }));
    EXPECT_EQ(deepest, 1);
}

} // namespace

namespace {

// A disabled picture box over a button, as the page buttons' pictures lie over their buttons.
TEST_F(ControlsTest, ADisabledPictureBoxLetsTheMouseReachWhatLiesBeneath) {
    PictureBox* icon = form.picIcon;
    form.cmdGo->MoveTwips(600, 600, 1500, 600);
    icon->MoveTwips(900, 750, 450, 300);
    // Brings the picture box to the front, over the button.
    icon->ZOrder(0);
    QWidget* client = form.cmdGo->widget()->parentWidget();
    // The picture covers pixels 60 to 89 across and 50 to 69 down, inside the button's area, so
    // its centre lies over both. Both share one parent, and geometry() is in that parent's
    // coordinates, as childAt expects.
    const QPoint centre = icon->widget()->geometry().center();
    // Finds the topmost widget at the point that would take the mouse, then the control it belongs
    // to. childAt passes over widgets that are transparent to the mouse.
    const auto under = [&] { return ControlOfWidget(client->childAt(centre)); };
    EXPECT_EQ(under(), icon);
    icon->SetEnabled(false);
    EXPECT_EQ(under(), form.cmdGo);
    icon->SetEnabled(true);
    EXPECT_EQ(under(), icon);
}

} // namespace
