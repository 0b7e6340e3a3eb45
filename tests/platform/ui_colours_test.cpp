// The colours the controls show: a system colour is the desktop palette's role for it, and a text and
// the ground it is drawn on always come from one source, the desktop's palette or the program's own.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace platform;

constexpr int kWhite = 0xFFFFFF, kBlack = 0, kLinkBlue = 0xFF0000;
const QColor kDarkWindow(0x35, 0x35, 0x35), kDarkBase(0x2D, 0x2D, 0x2D), kDarkText(0xEE, 0xEE, 0xEC);

QPalette DarkPalette() {
    QPalette p(kDarkText, QColor(0x37, 0x37, 0x37), QColor(0x4A, 0x4A, 0x4A), QColor(0x1C, 0x1C, 0x1C), QColor(0x26, 0x26, 0x26),
               kDarkText, Qt::white, kDarkBase, kDarkWindow);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(1, 2, 3));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x91));
    return p;
}

struct ColourForm : FormOf<ColourForm> {
    ColourForm() : FormOf("frmColours") {}
    Label* lblPlain = nullptr;     // on the window's ground
    Label* lblOpaque = nullptr;    // with a ground of its own, the window's colour
    CheckBox* chkPlain = nullptr;
    Label* lblLink = nullptr;      // a fixed blue on the window's ground
    PictureBox* picWhite = nullptr; // a fixed white ground
    Label* lblOnWhite = nullptr;
    CheckBox* chkOnWhite = nullptr;
    TextBox* txtBlack = nullptr; // a fixed black text in a box of the desktop's ground

    void CreateControls() override {
        SetClientSizeTwips(6000, 4500);
        Create(lblPlain, "lblPlain");
        lblPlain->Move(150, 150, 2400, 300);
        lblPlain->SetBackStyle(vbTransparent);
        lblPlain->SetCaption("Make a new album");
        Create(lblOpaque, "lblOpaque");
        lblOpaque->Move(150, 1800, 2400, 300);
        lblOpaque->SetCaption("Preparing your order...");
        Create(chkPlain, "chkPlain");
        chkPlain->Move(150, 2250, 2400, 300);
        chkPlain->SetCaption("Apply to all");
        Create(lblLink, "lblLink");
        lblLink->Move(150, 600, 2400, 300);
        lblLink->SetBackStyle(vbTransparent);
        lblLink->SetCaption("Prices");
        lblLink->SetForeColor(kLinkBlue);
        Create(picWhite, "picWhite");
        picWhite->SetBorderStyle(0);
        picWhite->Move(3000, 150, 2700, 1500);
        picWhite->SetBackColor(kWhite);
        Create(lblOnWhite, "lblOnWhite", picWhite);
        lblOnWhite->Move(150, 150, 2400, 300);
        lblOnWhite->SetBackStyle(vbTransparent);
        lblOnWhite->SetCaption("Version 1.0");
        Create(chkOnWhite, "chkOnWhite", picWhite);
        chkOnWhite->Move(150, 600, 2400, 300);
        chkOnWhite->SetCaption("Show again");
        Create(txtBlack, "txtBlack");
        txtBlack->Move(150, 1200, 2400, 375);
        txtBlack->SetForeColor(kBlack);
        txtBlack->SetText("Page 1");
    }
};

// The colour most pixels of a control show, and the one farthest from it (its text).
struct Look {
    QColor ground, text;
};
Look LookOf(const Control& c) {
    const QImage shot = c.ParentForm()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at(c.widget()->mapTo(c.ParentForm()->widget(), QPoint()), c.widget()->size());
    std::map<QRgb, int> counts;
    for (int y = at.top(); y <= at.bottom(); ++y)
        for (int x = at.left(); x <= at.right(); ++x) ++counts[shot.pixel(x, y)];
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    QRgb text = ground;
    for (const auto& [pixel, n] : counts)
        if (std::abs(qGray(pixel) - qGray(ground)) > std::abs(qGray(text) - qGray(ground))) text = pixel;
    return {QColor(ground), QColor(text)};
}

class ColoursTest : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(DarkPalette()); }
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
        QApplication::setPalette(m_saved);
    }
    QPalette m_saved = QApplication::palette();
};

TEST_F(ColoursTest, SystemColoursAreTheDesktopPalettesRolesAndTheProgramKeepsItsOwnValues) {
    const struct {
        int system;
        QColor shown;
        int own;
    } cases[] = {
        {vbButtonFace, kDarkWindow, 0xF0F0F0},   {vbWindowBackground, kDarkBase, 0xFFFFFF},
        {vbButtonText, kDarkText, 0},             {vbWindowText, kDarkText, 0},
        {vbHighlight, QColor(0x15, 0x53, 0x9E), 0xD77800}, {vbHighlightText, Qt::white, 0xFFFFFF},
        {vbGrayText, QColor(0x91, 0x91, 0x91), 0x6D6D6D}, {vbInfoBackground, QColor(1, 2, 3), 0xE1FFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system & 0xFF);
        EXPECT_EQ(ToQColor(c.system), c.shown);
        EXPECT_EQ(SystemColor(c.system & 0xFF), c.own);
        EXPECT_EQ(OwnColor(c.system), c.own);
    }
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0)) << "other values are as they are";
    EXPECT_EQ(OwnColor(0x123456), 0x123456);
    EXPECT_EQ(ToQColor(int(0x80000040u)), QColor(0, 0, 0)) << "a system colour the platform does not know";
}

// On a dark desktop: the window and its plain texts follow the desktop; a ground or a text the window
// fixes takes the program's own colour for the other of the pair.
TEST_F(ColoursTest, ATextAndItsGroundComeFromOneSourceOnADarkDesktop) {
    ColourForm& form = ColourForm::Get();
    form.Show();
    const Look plain = LookOf(*form.lblPlain);
    EXPECT_EQ(plain.ground, kDarkWindow) << "the window's ground is the desktop's";
    EXPECT_GT(plain.text.lightness(), 200) << "its text the desktop's";
    for (const Control* c : std::initializer_list<const Control*>{form.lblOpaque, form.chkPlain}) {
        SCOPED_TRACE(c->Name().toStdString());
        const Look look = LookOf(*c);
        EXPECT_EQ(look.ground, kDarkWindow);
        EXPECT_GT(look.text.lightness(), 200);
    }
    const Look onWhite = LookOf(*form.lblOnWhite);
    EXPECT_EQ(onWhite.ground, QColor(Qt::white));
    EXPECT_LT(onWhite.text.lightness(), 60) << "a text on a fixed white ground is the program's own black";
    const Look check = LookOf(*form.chkOnWhite);
    EXPECT_EQ(check.ground, QColor(Qt::white));
    EXPECT_LT(check.text.lightness(), 60);
    const Look link = LookOf(*form.lblLink);
    EXPECT_EQ(link.ground, QColor(240, 240, 240)) << "a fixed blue shows on the program's own ground";
    EXPECT_LT(link.text.lightness(), 160);
    const Look box = LookOf(*form.txtBlack);
    EXPECT_EQ(box.ground, QColor(Qt::white)) << "a fixed black text in the program's own white box";
    EXPECT_LT(box.text.lightness(), 60);
}

// A container that takes a fixed ground after its texts were made gives them the program's text colour.
TEST_F(ColoursTest, ATextFollowsItsContainersGroundWhenItChanges) {
    ColourForm& form = ColourForm::Get();
    form.Show();
    form.SetBackColor(kWhite);
    const Look plain = LookOf(*form.lblPlain);
    EXPECT_EQ(plain.ground, QColor(Qt::white));
    EXPECT_LT(plain.text.lightness(), 60);
    form.SetBackColor(vbButtonFace);
    const Look again = LookOf(*form.lblPlain);
    EXPECT_EQ(again.ground, kDarkWindow);
    EXPECT_GT(again.text.lightness(), 200) << "back on the desktop's ground, the desktop's text";
}

} // namespace

namespace {

// What the program reads of a surface (its picture, a pixel) never depends on the desktop's theme.
TEST_F(ColoursTest, ASurfaceReadsItsSystemGroundAsTheProgramsOwnColour) {
    ColourForm& form = ColourForm::Get();
    form.Show();
    EXPECT_EQ(form.Point(6000 - 150, 4500 - 150), 0xF0F0F0) << "the window's ground, read";
    const QImage picture = form.Image();
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 5, picture.height() - 5)), QColor(240, 240, 240));
    EXPECT_EQ(form.picWhite->Point(15, 15), kWhite) << "a fixed ground reads as it is";
}

} // namespace
