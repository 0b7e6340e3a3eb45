// The colour picker: its palette, geometry and result rules without a window, and the real pop-up
// answered as a person would (clicks, keys and the colour dialog behind a right click).
#include "app/loaded_texts.h"
#include "dialogs/color_picker.h"
#include "dialogs/color_picker_rules.h"
#include "platform/errors.h"
#include "support/color_picker_driver.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace colorpicker;

constexpr int32_t kWhite = 0xFFFFFF;
// The literal is unsigned because the value has its top bit set; the cast then gives a negative
// int32_t. ConvertSysColor must turn it into kButtonFaceRgb before it can be compared with plain
// colours.
constexpr int32_t kButtonFace = int32_t(0x8000000Fu);
constexpr int32_t kButtonFaceRgb = 0xF0F0F0; // 240, 240, 240
constexpr int32_t kRed = 0x0000FF;           // platform order: red in the low byte
constexpr int32_t kOutside = 0x123456;       // in no palette

// Copies palette row `row`, counted from 0, with eight colours to a row: row 6 is entries 48 to
// 55. The palette must hold at least row * 8 + 8 entries, since nothing here checks the range.
std::vector<int32_t> Row(const std::vector<int32_t>& p, int row) {
    return std::vector<int32_t>(p.begin() + row * 8, p.begin() + row * 8 + 8);
}

// --- Rules -----------------------------------------------------------------------------------------

TEST(ColorPickerRules, DefaultColoursAreStoredRedInTheLowByte) {
    // The trailing comments give the usual red-green-blue notation, while the stored value has the
    // bytes reversed: FF8000 (red 255, green 128) is stored as 0x0080FF.
    EXPECT_EQ(kDefaultColours[0], kWhite);
    EXPECT_EQ(kDefaultColours[1], 0xC0C0FF);  // FFC0C0
    EXPECT_EQ(kDefaultColours[17], kRed);     // FF0000
    EXPECT_EQ(kDefaultColours[18], 0x0080FF); // FF8000
    EXPECT_EQ(kDefaultColours[42], 0x404080); // 804040
    EXPECT_EQ(kDefaultColours[47], 0x400040);
}

TEST(ColorPickerRules, WorkingPaletteRowSixAndLength) {
    // These eight colours fill row 6 only while there is neither a custom nor a personal colour. A
    // single one of either kind replaces the whole row, and the unused places become white.
    const std::vector<int32_t> pure = {0x000000, 0xFF0000, 0xFF00FF, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFFFF00, kWhite};
    std::vector<int32_t> nine;
    for (int i = 1; i <= 9; ++i) nine.push_back(i);
    // With the 48 default colours in front, 4000 custom colours would make 4048 entries. The
    // palette stops at 4000, so the personal colour behind them finds no place.
    const std::vector<int32_t> many(4000, 0x010203);
    // 48 defaults and 3950 custom colours make 3998 entries, which leaves two places below the
    // limit of 4000 for the ten personal colours.
    const std::vector<int32_t> almost(3950, 0x010203);
    const std::vector<int32_t> ten(10, 0x0A0B0C);
    struct Case {
        const char* name;
        std::vector<int32_t> custom, personal;
        size_t size;
        std::vector<int32_t> row6;
    } cases[] = {
        {"nothing: the pure row", {}, {}, 56, pure},
        {"one personal colour and white", {}, {kOutside}, 56, {kOutside, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
        {"custom before personal", {7}, {8}, 56, {7, 8, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
        {"a ninth personal colour is kept, not shown", {}, nine, 64, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"system colours converted", {kButtonFace}, {}, 56, {kButtonFaceRgb, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
        {"4000 custom colours leave no room", many, {kOutside}, 4000, std::vector<int32_t>(8, 0x010203)},
        {"personal colours up to 4000", almost, ten, 4000, std::vector<int32_t>(8, 0x010203)},
    };
    // The last check in the loop reads entry 17, a default colour, to show that custom and
    // personal colours are added behind the first 48 entries and never overwrite them.
    for (const Case& c : cases) {
        const auto p = BuildPalette(c.custom, c.personal);
        EXPECT_EQ(p.size(), c.size) << c.name;
        EXPECT_EQ(Row(p, 6), c.row6) << c.name;
        EXPECT_EQ(Row(p, 2)[1], kRed) << c.name;
    }
    // 48 + 9 is 57 entries, padded with white to the next full row of eight, 64. The ninth colour
    // therefore opens row 7 of the list at index 56, and index 63 is padding.
    const auto withNine = BuildPalette({}, nine);
    EXPECT_EQ(withNine[56], 9);
    EXPECT_EQ(withNine[63], kWhite);
    const auto full = BuildPalette(almost, ten);
    EXPECT_EQ(full[3998], 0x0A0B0C);
    EXPECT_EQ(std::count(full.begin(), full.end(), 0x0A0B0C), 2);
    const auto crowded = BuildPalette(many, {kOutside});
    EXPECT_EQ(std::count(crowded.begin(), crowded.end(), kOutside), 0);
}

TEST(ColorPickerRules, CellsAndHitTest) {
    // Eight columns of 18 pixels take 144, so centring them in a client width of 166 leaves (166 -
    // 144) / 2 = 11 on the left.
    const int gl = GridLeft(166);
    EXPECT_EQ(gl, 11);
    EXPECT_EQ(CellRect(0, gl), QRect(11, 35, 18, 18));
    // Cell 63 is column 7 of row 7: 11 + 7 * 18 = 137 across and 35 + 7 * 18 = 161 down.
    EXPECT_EQ(CellRect(63, gl), QRect(137, 161, 18, 18));
    struct Case {
        QPoint p;
        int withEyedropper, without;
    } cases[] = {
        {{11, 35}, 0, 0},
        {{10, 35}, -1, -1},
        {{11, 34}, -1, -1},
        {{154, 160}, 55, 55},
        {{155, 35}, -1, -1},          // column 8
        {{11, 161}, -1, -1},          // row 7, column 0
        {{100, 170}, -1, -1},         // row 7, column 4
        {{101, 161}, 61, -1},         // row 7, column 5
        {{119, 178}, 62, 62},
        {{137, 161}, 63, 63},
        {{137, 179}, -1, -1},         // row 8
    };
    // A hit is row * 8 + column. For (154, 160) the column is 143 / 18 = 7 and the row 125 / 18 =
    // 6, which gives 55. The points one pixel left of and above the grid need their own test,
    // because -1 / 18 is 0 in C++ and would count as the first column or row. In row 7, columns 0
    // and 4 are no cells, and column 5 is one only with the eyedropper.
    for (const Case& c : cases) {
        EXPECT_EQ(HitTestCell(c.p, gl, kGridTop, true), c.withEyedropper) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(HitTestCell(c.p, gl, kGridTop, false), c.without) << c.p.x() << "," << c.p.y();
    }
    // The edges tried here put the strip at x from 1 to 165 and y from 3 to 34, so it ends one
    // pixel above the first row of cells at y 35 and the two areas do not overlap.
    struct Strip {
        QPoint p;
        bool in;
    } strips[] = {{{1, 3}, true}, {{0, 3}, false}, {{165, 20}, true}, {{166, 20}, false},
                  {{50, 2}, false}, {{50, 34}, true}, {{50, 35}, false}};
    for (const Strip& s : strips) EXPECT_EQ(InTitleStrip(s.p, 166), s.in) << s.p.x() << "," << s.p.y();
}

TEST(ColorPickerRules, PopupKeptInsideTheWorkArea) {
    // The pop-up is 168 by 194 pixels outside, so its furthest corner here is 1280 - 168 = 1112
    // and 1000 - 194 = 806.
    const QRect work(0, 0, 1280, 1000);
    struct Case {
        QPoint at;
        QRect work;
        QPoint placed;
    } cases[] = {
        {{100, 100}, work, {100, 100}},
        {{1200, 100}, work, {1112, 100}},   // right edge
        {{-5, 100}, work, {0, 100}},        // left edge
        {{100, -3}, work, {100, 0}},        // top
        {{100, 900}, work, {100, 806}},     // bottom
        {{1279, 999}, work, {1112, 806}},
        {{50, 20}, QRect(100, 50, 1000, 700), {100, 50}},
        {{0, 0}, QRect(0, 0, 100, 100), {0, -94}}, // too small: the left and bottom edges win
    };
    // The order of the corrections shows when the area is too small. In the 100 by 100 area the
    // right edge would ask for x = -68, but the left edge has the last word and gives 0.
    // Vertically the bottom edge wins, with 100 - 194 = -94.
    for (const Case& c : cases) EXPECT_EQ(ClampPopup(c.at, c.work), c.placed) << c.at.x() << "," << c.at.y();
}

TEST(ColorPickerRules, MagFactorAndMagnifier) {
    // The factors kept are 2, 3, 4, 6 and 8. A value in between goes up to the next one (5 becomes
    // 6, 7 becomes 8 would be the pattern, but 7 is kept at 6), and values outside are limited to
    // 2 and 8.
    const std::pair<int, int> factors[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 6},
                                           {6, 6},  {7, 6}, {8, 8}, {9, 8}, {100, 8}};
    clsColorPicker picker;
    EXPECT_EQ(picker.MagFactor(), 4);
    for (auto [given, kept] : factors) {
        EXPECT_EQ(MagFactorRule(given), kept) << given;
        picker.SetMagFactor(given);
        EXPECT_EQ(picker.MagFactor(), kept) << given;
    }
    // Side times factor is 96 in each pair, so the magnified picture keeps its size whatever the
    // factor: 2 * 48 and 8 * 12 both give 96.
    const std::pair<int, int> sides[] = {{2, 48}, {3, 32}, {4, 24}, {6, 16}, {8, 12}};
    for (auto [factor, side] : sides) EXPECT_EQ(MagnifierSide(factor), side) << factor;

    const QSize screen(1280, 1024);
    struct Case {
        QPoint pointer, at;
    } cases[] = {
        {{640, 512}, {591, 463}},
        {{10, 10}, {0, 0}},
        {{1270, 1020}, {1182, 926}},  // bottom-right corner: screen - 98
        {{1232, 976}, {1183, 927}},   // just fits
        {{1233, 977}, {1182, 926}},
    };
    // The magnifier is centred on the pointer, 49 pixels up and left of it: 640 - 49 = 591 and 512
    // - 49 = 463. Near the top left it stops at 0, and in the far corner at 1280 - 98 = 1182 and
    // 1024 - 98 = 926.
    for (const Case& c : cases) EXPECT_EQ(MagnifierPlacement(c.pointer, screen), c.at) << c.pointer.x();
    // The area read from the screen is centred on the pointer as well: half of 32 is 16, and 100 -
    // 16 = 84.
    EXPECT_EQ(MagnifierSource({100, 100}, 32), QRect(84, 84, 32, 32));
}

TEST(ColorPickerRules, ColourHelpers) {
    const std::pair<uint32_t, int32_t> converted[] = {
        {0x8000000Fu, kButtonFaceRgb}, {0x80000010u, 0xA0A0A0}, {0x80000018u, 0xE1FFFF},
        {0x800000FFu, 0},              {0x00123456u, 0x123456}, {0x01123456u, 0x123456},
        {0xFFFFFFFFu, kWhite},
    };
    // A top byte of 0x80 selects a system colour, and an index that is not known, such as 0xFF,
    // gives black. With the other top bytes tried, 0x00, 0x01 and 0xFF, the byte is dropped and
    // the lower three stay, so 0xFFFFFFFF is white.
    for (auto [in, out] : converted) EXPECT_EQ(ConvertSysColor(int32_t(in)), out) << std::hex << in;
    // The grey is the mean of the three parts, repeated in each byte: 255 / 3 = 85 = 0x55. Below,
    // 10 + 20 + 31 = 61 gives 20, or 0x14. A system colour is converted before it is averaged.
    EXPECT_EQ(ReturnGrayScale(kRed), 0x555555);
    EXPECT_EQ(ReturnGrayScale(kButtonFace), kButtonFaceRgb);
    EXPECT_EQ(ReturnGrayScale(10 + 20 * 256 + 31 * 65536), 0x141414);
    uint8_t r = 0, g = 0, b = 0;
    // The parts are taken after conversion, so a system colour yields the 160, 160, 160 of its
    // real colour and not the bytes of its index.
    clsColorPicker::ReturnRGBvalues(int32_t(0x80000010u), r, g, b);
    EXPECT_EQ(r, 160);
    EXPECT_EQ(g, 160);
    EXPECT_EQ(b, 160);
    clsColorPicker::ReturnRGBvalues(0x030201, r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
}

TEST(ColorPickerRules, WhatAClosePicksAndRecords) {
    // This palette has just 56 entries. Cells 62 and 63 lie beyond its end, so ClosedColour has to
    // answer them from the sample and the initial colour without indexing the palette.
    const auto palette = BuildPalette({}, {});
    const int32_t sample = ReturnGrayScale(kRed);
    struct Case {
        CloseMode mode;
        int cell;
        int32_t initial;
        int32_t colour;
        int error;
    } cases[] = {
        {CloseMode::Cell, 17, kOutside, kRed, 0},
        {CloseMode::Cell, 51, kOutside, kRed, 0}, // pure row: red
        {CloseMode::Cell, 62, kRed, 0x555555, 0},
        {CloseMode::Cell, 63, kButtonFace, kButtonFaceRgb, 0},
        {CloseMode::Sample, -1, kOutside, 0x555555, 0},
        {CloseMode::UserAbort, -1, kButtonFace, kButtonFaceRgb, errUserAbort},
        {CloseMode::LostFocus, -1, kOutside, kOutside, errLostFocus},
    };
    // A cancel or a lost focus returns the initial colour, just as cell 63 does. The colour alone
    // cannot tell a pick from a cancel; the error code can, being 0 for a cell or a sample.
    for (const Case& c : cases) {
        EXPECT_EQ(ClosedColour(c.mode, c.cell, c.initial, sample, palette), c.colour) << c.cell;
        EXPECT_EQ(CloseErrorCode(c.mode), c.error) << c.cell;
    }

    // The return value says whether the colour was added. The palette passed in stays as it was
    // after the successful call, so the repeat of kOutside has to be found in the personal list
    // itself.
    std::vector<int32_t> personal;
    EXPECT_FALSE(RecordPersonal(personal, palette, kOutside, true)) << "a cancel records nothing";
    EXPECT_FALSE(RecordPersonal(personal, palette, kRed, false)) << "already in the palette";
    EXPECT_TRUE(RecordPersonal(personal, palette, kOutside, false));
    EXPECT_FALSE(RecordPersonal(personal, palette, kOutside, false)) << "already personal";
    EXPECT_EQ(personal, std::vector<int32_t>{kOutside});
}

TEST(ColorPickerRules, ColourDialogCustomSlotsAndStart) {
    // The filler grey depends on the slot number, not on how many fillers came before. With three
    // personal colours, slot 3 holds 15 * 4 = 60 in each byte, the same as with none; slot 14
    // holds 15 * 15 = 225, or 0xE1.
    const auto grey = [](int k) { return 15 * (k + 1) * 0x010101; };
    auto slots0 = DialogCustomColours({}, kOutside);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(slots0[size_t(k)], grey(k)) << k;
    EXPECT_EQ(slots0[15], kOutside);
    EXPECT_EQ(grey(14), 0xE1E1E1);

    const auto slots3 = DialogCustomColours({1, 2, 3}, kRed);
    EXPECT_EQ(slots3[0], 1);
    EXPECT_EQ(slots3[2], 3);
    EXPECT_EQ(slots3[3], grey(3));
    EXPECT_EQ(slots3[15], kRed);
    // Only the first 15 personal colours fit, because slot 15 is kept for the starting colour.
    // Slot 14 holds 100 + 14 = 114, and the last five of the twenty are left out.
    std::vector<int32_t> twenty(20);
    for (int i = 0; i < 20; ++i) twenty[size_t(i)] = 100 + i;
    const auto slots20 = DialogCustomColours(twenty, kRed);
    EXPECT_EQ(slots20[14], 114);
    EXPECT_EQ(slots20[15], kRed);

    const auto palette = BuildPalette({}, {});
    struct Case {
        int cell;
        int32_t start;
    } cases[] = {{62, 0x555555}, {17, kRed}, {0, kWhite}, {63, kButtonFaceRgb}, {-1, kButtonFaceRgb}};
    // Cell 62 starts the dialog with the sample and a swatch with its palette colour. Cell 63 and
    // -1, which stands for no cell, use the initial colour, converted from a system colour where
    // needed.
    for (const Case& c : cases) EXPECT_EQ(DialogInitialColour(c.cell, kButtonFace, 0x555555, palette), c.start) << c.cell;
}

TEST(ColorPickerRules, ErrorNumbersAndTexts) {
    struct Case {
        int code;
        uint32_t lastErr;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {1962, 0x800407AAu, "User Aborted Function"},
        {1963, 0x800407ABu, "Function Lost Focus"},
        {1964, 0x800407ACu, "Failed to Initialize"},
        {5, 0x80040005u, "Unknown {5}"},
    };
    // A code other than 0 is added to 0x80040000: 1962 is 0x7AA, which gives 0x800407AA. Zero
    // stays zero, so LastErr can be compared with 0 to see success.
    for (const Case& c : cases) {
        EXPECT_EQ(LastErrOf(c.code), int32_t(c.lastErr)) << c.code;
        EXPECT_EQ(ErrorDescription(c.code), QString::fromLatin1(c.text)) << c.code;
    }
    EXPECT_EQ(LastErrOf(1962), -2147219542);
}

TEST(ColorPickerRules, PaletteAndCursorProperties) {
    clsColorPicker picker;
    // A list without colours reads back as the single entry -1 rather than as an empty list. Code
    // that walks either palette must look for that marker first.
    EXPECT_EQ(picker.CustomPalette(), std::vector<int32_t>{-1});
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{-1});
    picker.SetCustomPalette({1, 2});
    EXPECT_EQ(picker.CustomPalette(), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(picker.ScreenCursor().has_value());
    picker.SetScreenCursor(QCursor(Qt::CrossCursor));
    ASSERT_TRUE(picker.ScreenCursor().has_value());
    EXPECT_EQ(picker.ScreenCursor()->shape(), Qt::CrossCursor);
    picker.ClearScreenCursor();
    EXPECT_FALSE(picker.ScreenCursor().has_value());
    EXPECT_EQ(picker.LastErr(), 0);
    EXPECT_FALSE(picker.InIDE());
}

// --- The pop-up --------------------------------------------------------------------------------------

QWidget* OpenPopup() {
    // Asks Qt for the pop-up on top and checks its name, so another kind of pop-up counts as none.
    // The result is null as well when the picker is closed.
    QWidget* w = QApplication::activePopupWidget();
    return w && w->objectName() == QLatin1String("ColorPicker") ? w : nullptr;
}

void SendMouse(QWidget* popup, QEvent::Type type, QPoint client, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // Positions in these tests count from inside the pop-up's one-pixel frame, as the rules do
    // with their width of 166 in a pop-up of 168. The added (1, 1) turns them into widget
    // coordinates.
    const QPointF local = client + QPoint(1, 1);
    QMouseEvent e(type, local, popup->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // sendEvent calls the handler at once and returns when it is done, so a test can look at the
    // result on the next line, and the event may live on the stack.
    QCoreApplication::sendEvent(popup, &e);
}
void Click(QWidget* popup, QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    // The press alone can close the pop-up, as a click outside it does. The guarded pointer
    // becomes null if the widget is deleted, and the release is then not sent to it.
    QPointer<QWidget> alive = popup;
    SendMouse(popup, QEvent::MouseButtonPress, client, button, button);
    if (alive && alive->isVisible()) SendMouse(popup, QEvent::MouseButtonRelease, client, button, Qt::NoButton);
}
void Escape(QWidget* popup) {
    // The key press is enough to cancel; no release is sent.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &key);
}
// For cell 17, column 1 of row 2, the rectangle starts at (29, 71) and the centre is (37, 79).
QPoint Centre(int cell) { return CellRect(cell, GridLeft(166)).center(); }

// Runs `act` on the open pop-up as soon as the picker waits (ahead of the driver's answers).
void WhileOpen(std::function<void(QWidget*)> act) {
    // The timer fires once ShowPicker runs its event loop, so WhileOpen must be called before
    // ShowPicker. `act` is copied because this function has returned by then. What `act` itself
    // captures by reference must live until ShowPicker returns. A failed ASSERT leaves only this
    // lambda, not the test.
    QTimer::singleShot(0, qApp, [act] {
        QWidget* popup = OpenPopup();
        ASSERT_NE(popup, nullptr) << "no pop-up open";
        act(popup);
    });
}

int ColorDialogsShown() {
    int n = 0;
    // Counts since the last Reset of the recorder; the comparison adds 1 for a match and 0
    // otherwise.
    for (const auto& s : testsupport::Dialogs().shown) n += s.kind == QLatin1String("Color");
    return n;
}

class ColorPickerPopup : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Dialogs().Reset();
        // The result is not used. Tests below expect counts that belong to them alone, such as 5
        // after five pickers or 0 when just the dialog was shown, so the count has to start afresh
        // here.
        testsupport::PickersShown();
        caller.setGeometry(400, 300, 200, 150);
        // The calling window is shown because it decides the path: with a window ShowPicker opens
        // the pop-up, and with a null pointer it goes straight to the colour dialog.
        caller.show();
    }
    void TearDown() override {
        testsupport::Dialogs().Reset();
        caller.hide();
    }
    QWidget caller, other;
    // Google Test builds a new fixture for each test, so personal colours and error numbers kept
    // in this picker do not carry over to the next one.
    clsColorPicker picker;
};

TEST_F(ColorPickerPopup, ACellClickReturnsItsColour) {
    struct Case {
        int cell;
        int32_t initial;
        int32_t colour;
    } cases[] = {
        {0, kOutside, kWhite},
        {17, kOutside, kRed},
        {48, kOutside, 0x000000}, // the pure row: nothing chosen yet
        {62, kRed, 0x555555},     // the sample before any sampling: the initial colour's grey
        {63, kButtonFace, kButtonFaceRgb},
    };
    for (const Case& c : cases) {
        // A new picker for each case keeps the personal list empty. Otherwise the 0x555555 picked
        // from cell 62 could be recorded and would replace the pure row that cell 48 relies on.
        clsColorPicker fresh;
        fresh.SetInitialColor(c.initial);
        // The answer is prepared first because ShowPicker blocks until the pop-up closes.
        testsupport::AnswerPickerWithCell(c.cell);
        EXPECT_EQ(fresh.ShowPicker(&caller, 420, 320), c.colour) << c.cell;
        EXPECT_EQ(fresh.LastErr(), 0) << c.cell;
    }
    EXPECT_EQ(testsupport::PickersShown(), 5);
}

TEST_F(ColorPickerPopup, EscapeReturnsTheInitialColourAndRecordsNothing) {
    picker.SetInitialColor(kOutside);
    testsupport::AnswerPickerWithEscape();
    EXPECT_EQ(picker.ShowPicker(&caller), kOutside);
    EXPECT_EQ(picker.LastErr(), int32_t(0x800407AAu));
    EXPECT_EQ(picker.LastErrDescription(), QStringLiteral("User Aborted Function"));
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{-1});

    // A system colour comes back as its colour, also on cancel.
    picker.SetInitialColor(kButtonFace);
    // Each prepared answer serves one ShowPicker call, so it has to be given again before the
    // next.
    testsupport::AnswerPickerWithEscape();
    EXPECT_EQ(picker.ShowPicker(&caller), kButtonFaceRgb);
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{-1});

    // The next pick clears the error.
    testsupport::AnswerPickerWithCell(17);
    EXPECT_EQ(picker.ShowPicker(&caller), kRed);
    EXPECT_EQ(picker.LastErr(), 0);
}

// Three ways to close without choosing must end alike: the initial colour, the lost-focus number
// and nothing recorded. They differ from Escape in the error alone.
TEST_F(ColorPickerPopup, ClosingFromOutsideOrAClickElsewhereIsLostFocus) {
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* popup) { popup->close(); },
        [](QWidget* popup) { Click(popup, QPoint(-40, -40)); },
        [this](QWidget* popup) {
            // Another window of the program takes the activation.
            ASSERT_TRUE(popup->isActiveWindow());
            // Only taking the activation matters here; no event is sent to the pop-up, which has
            // to notice the change by itself.
            other.show();
            other.activateWindow();
        },
    };
    other.setGeometry(100, 100, 80, 60);
    for (const auto& way : ways) {
        picker.SetInitialColor(kOutside);
        WhileOpen(way);
        EXPECT_EQ(picker.ShowPicker(&caller), kOutside);
        EXPECT_EQ(picker.LastErr(), int32_t(0x800407ABu));
        EXPECT_EQ(picker.LastErrDescription(), QStringLiteral("Function Lost Focus"));
        EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{-1});
    }
    // Checked after the loop, so that no pop-up is left over from any of the three ways.
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(ColorPickerPopup, WithCancelErrorACancelRaises) {
    picker.SetCancelError(true);
    picker.SetInitialColor(kOutside);
    testsupport::AnswerPickerWithEscape();
    try {
        picker.ShowPicker(&caller);
        // Reached only if ShowPicker returned normally; without this line a missing exception
        // would let the test pass.
        ADD_FAILURE() << "no error raised";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), int32_t(0x800407AAu));
        // The text carries both the reason and the name of the class, so it is searched for each
        // part instead of being compared as a whole. The number is the one LastErr gives when
        // raising is off.
        EXPECT_TRUE(e.description().contains(QStringLiteral("User Aborted Function"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("clsColorPicker"))) << e.description().toStdString();
    }
    // A pick raises nothing.
    testsupport::AnswerPickerWithCell(0);
    EXPECT_EQ(picker.ShowPicker(&caller), kWhite);
}

TEST_F(ColorPickerPopup, WithoutACallingWindowTheColourDialogAnswers) {
    auto& dialogs = testsupport::Dialogs();
    picker.SetInitialColor(kButtonFace);
    // Cancelled: the initial colour, nothing recorded.
    EXPECT_EQ(picker.ShowPicker(nullptr), kButtonFaceRgb);
    EXPECT_EQ(picker.LastErr(), int32_t(0x800407ACu));
    EXPECT_EQ(picker.LastErrDescription(), QStringLiteral("Failed to Initialize"));
    EXPECT_EQ(dialogs.offeredColor, kButtonFaceRgb);
    ASSERT_EQ(dialogs.offeredCustomColours.size(), 16);
    EXPECT_EQ(dialogs.offeredCustomColours[0], 0x0F0F0F);
    EXPECT_EQ(dialogs.offeredCustomColours[15], kButtonFaceRgb);
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{-1});
    EXPECT_EQ(testsupport::PickersShown(), 0);

    // Confirmed: that colour, still with the failure's number; it is recorded.
    dialogs.colorAnswers = {kOutside};
    EXPECT_EQ(picker.ShowPicker(nullptr), kOutside);
    // The error number stays at the failure's value even though a colour was chosen and recorded.
    // Without a calling window LastErr therefore cannot tell a confirmed dialog from a cancelled
    // one.
    EXPECT_EQ(picker.LastErr(), int32_t(0x800407ACu));
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{kOutside});
    EXPECT_EQ(modGlobal::PickColour(nullptr, kRed), std::nullopt) << "a cancelled dialog is no colour";
}

TEST_F(ColorPickerPopup, ARightClickOpensTheColourDialog) {
    auto& dialogs = testsupport::Dialogs();
    picker.SetInitialColor(kOutside);
    testsupport::AnswerPickerThroughDialog(0x334455);
    EXPECT_EQ(picker.ShowPicker(&caller), 0x334455);
    EXPECT_EQ(picker.LastErr(), 0);
    EXPECT_EQ(dialogs.offeredColor, kOutside);
    ASSERT_EQ(dialogs.offeredCustomColours.size(), 16);
    EXPECT_EQ(dialogs.offeredCustomColours[15], kOutside);
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{0x334455});

    // Afterwards row 6 shows that colour and whites; the pure row does not come back.
    for (int round = 0; round < 2; ++round) {
        // Picking 0x334455 or white again records nothing, since both are in the palette already.
        // That is why the second round finds row 6 just as the first did.
        testsupport::AnswerPickerWithCell(48);
        EXPECT_EQ(picker.ShowPicker(&caller), 0x334455) << round;
        testsupport::AnswerPickerWithCell(49);
        EXPECT_EQ(picker.ShowPicker(&caller), kWhite) << round;
    }
    testsupport::AnswerPickerThroughDialog(kWhite);
    EXPECT_EQ(picker.ShowPicker(&caller), kWhite);
    // The personal colour takes slot 0, and slot 1 keeps the grey of its own position: 15 * 2 =
    // 30, or 0x1E. The white just chosen was not recorded, so it takes no slot.
    EXPECT_EQ(dialogs.offeredCustomColours[0], 0x334455) << "personal colours first";
    EXPECT_EQ(dialogs.offeredCustomColours[1], 0x1E1E1E);
}

TEST_F(ColorPickerPopup, TheDialogStartsWithTheColourUnderTheRightClick) {
    auto& dialogs = testsupport::Dialogs();
    struct Case {
        const char* where;
        QPoint client;
        int32_t offered;
    } cases[] = {
        {"swatch 17", Centre(17), kRed},
        {"sample cell", Centre(62), 0x555555},
        {"eyedropper cell", Centre(61), kRed},
        {"initial cell", Centre(63), kRed},
        {"title", QPoint(80, 20), kRed},
    };
    for (const Case& c : cases) {
        // Clears what the previous case recorded, and leaves no queued answer, so that the dialog
        // in this case is cancelled.
        dialogs.Reset();
        picker.SetInitialColor(kRed);
        bool shownAgain = false;
        WhileOpen([&](QWidget* popup) {
            // The dialog opens and closes inside this call. When it returns, the pop-up must be
            // visible again and be the same widget, still waiting for an answer.
            Click(popup, c.client, Qt::RightButton);
            // Cancelled: the same pop-up is back.
            shownAgain = popup->isVisible() && OpenPopup() == popup;
            // Without a closing key ShowPicker would go on waiting and the test would never end.
            Escape(popup);
        });
        EXPECT_EQ(picker.ShowPicker(&caller), kRed) << c.where;
        EXPECT_TRUE(shownAgain) << c.where;
        EXPECT_EQ(dialogs.offeredColor, c.offered) << c.where;
        ASSERT_EQ(dialogs.offeredCustomColours.size(), 16) << c.where;
        EXPECT_EQ(dialogs.offeredCustomColours[15], c.offered) << c.where;
        EXPECT_EQ(picker.LastErr(), int32_t(0x800407AAu)) << c.where;
    }
}

TEST_F(ColorPickerPopup, ARightClickOnTheTopRowDoesNothing) {
    picker.SetInitialColor(kRed);
    WhileOpen([](QWidget* popup) {
        // The row at y 0 ignores a right click, while y 1 already opens the dialog, although the
        // title strip for dragging starts at y 3. The counts are read straight after each click,
        // because the dialog has finished by then.
        Click(popup, QPoint(80, 0), Qt::RightButton);
        EXPECT_EQ(ColorDialogsShown(), 0);
        EXPECT_TRUE(popup->isVisible());
        Click(popup, QPoint(80, 1), Qt::RightButton);
        EXPECT_EQ(ColorDialogsShown(), 1);
        Escape(popup);
    });
    EXPECT_EQ(picker.ShowPicker(&caller), kRed);
}

TEST_F(ColorPickerPopup, PlacedAtThePointerInsideTheScreen) {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QPoint asked, placed;
    } cases[] = {
        {{work.x() + 30, work.y() + 40}, {work.x() + 30, work.y() + 40}},
        {{work.right() - 10, work.bottom() - 10}, {work.right() + 1 - 168, work.bottom() + 1 - 194}},
    };
    for (const Case& c : cases) {
        QRect placed;
        WhileOpen([&](QWidget* popup) {
            // The position is read while the pop-up is open and checked after ShowPicker has
            // returned.
            placed = popup->frameGeometry();
            Escape(popup);
        });
        picker.ShowPicker(&caller, c.asked.x(), c.asked.y());
        EXPECT_EQ(placed, QRect(c.placed, QSize(168, 194))) << c.asked.x();
    }
}

TEST_F(ColorPickerPopup, DraggedByItsTitleStrip) {
    QPoint start, afterDrag, afterClick;
    bool stillOpen = false;
    WhileOpen([&](QWidget* popup) {
        start = popup->pos();
        // A press and release without moving leaves it where it was.
        Click(popup, QPoint(60, 20));
        afterClick = popup->pos();
        SendMouse(popup, QEvent::MouseButtonPress, QPoint(60, 20), Qt::LeftButton, Qt::LeftButton);
        // The pop-up moves by the distance from the press: (90, 30) - (60, 20) = (30, 10). It has
        // then moved under the pointer, so the same screen point is (60, 20) in its own
        // coordinates again, which is where the release is sent.
        SendMouse(popup, QEvent::MouseMove, QPoint(90, 30), Qt::NoButton, Qt::LeftButton);
        afterDrag = popup->pos();
        SendMouse(popup, QEvent::MouseButtonRelease, QPoint(60, 20), Qt::LeftButton, Qt::NoButton);
        stillOpen = popup->isVisible();
        Escape(popup);
    });
    picker.SetInitialColor(kRed);
    EXPECT_EQ(picker.ShowPicker(&caller, 100, 100), kRed);
    EXPECT_EQ(afterClick, start);
    EXPECT_EQ(afterDrag, start + QPoint(30, 10));
    EXPECT_TRUE(stillOpen);
}

TEST_F(ColorPickerPopup, TheEyedropperCellShowsItsTip) {
    QRect tip, popupFrame;
    bool goneAfter = false;
    WhileOpen([&](QWidget* popup) {
        popupFrame = popup->frameGeometry();
        // A move without a button held is a plain hover, and that is enough to show the tip.
        SendMouse(popup, QEvent::MouseMove, Centre(61), Qt::NoButton, Qt::NoButton);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("ColorPickerTip") && w->isVisible()) tip = w->frameGeometry();
        SendMouse(popup, QEvent::MouseMove, Centre(17), Qt::NoButton, Qt::NoButton);
        // Starts as true and is turned to false by a tip that is still visible, so it holds
        // whether the tip was hidden or deleted.
        goneAfter = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("ColorPickerTip") && w->isVisible()) goneAfter = false;
        Escape(popup);
    });
    picker.ShowPicker(&caller, 200, 100);
    // The rectangle stays invalid if no visible tip was found, and the positions below would then
    // mean nothing.
    ASSERT_TRUE(tip.isValid());
    EXPECT_EQ(tip.top(), popupFrame.bottom() + 1) << "just under the pop-up";
    // Cell 61 is column 5, so its right edge is 11 + 6 * 18 = 119 inside the frame. Two pixels
    // less and one for the frame put the tip's edge at 118 from the pop-up's left.
    EXPECT_EQ(tip.right() + 1, popupFrame.left() + GridLeft(166) + 6 * 18 - 2 + 1) << "its right side under cell 61";
    EXPECT_TRUE(goneAfter);
}

TEST_F(ColorPickerPopup, PickColourGivesNoColourForACancel) {
    testsupport::AnswerPickerWithEscape();
    EXPECT_EQ(modGlobal::PickColour(&caller, kOutside), std::nullopt);
    testsupport::AnswerPickerWithCell(17);
    EXPECT_EQ(modGlobal::PickColour(&caller, kOutside), std::optional<int32_t>(kRed));
    // With this switched on ShowPicker raises on a cancel. PickColour must still report no colour,
    // and must leave the setting as it found it.
    oColorPicker().SetCancelError(true);
    testsupport::AnswerPickerWithEscape();
    EXPECT_EQ(modGlobal::PickColour(&caller, kOutside), std::nullopt) << "and never raises";
    EXPECT_TRUE(oColorPicker().CancelError());
    // The setting stays with the object behind oColorPicker(), so it is put back for whatever uses
    // that object next.
    oColorPicker().SetCancelError(false);
}

TEST_F(ColorPickerPopup, DestroyingThePickerWhileOpenCancelsIt) {
    auto owned = std::make_unique<clsColorPicker>();
    owned->SetInitialColor(kButtonFace);
    // The picker is deleted from inside its own ShowPicker call. From then on that call must not
    // touch the object's members, and the colour it returns has to come from what it kept
    // elsewhere.
    WhileOpen([&](QWidget*) { owned.reset(); });
    // The plain pointer is taken before the timer can fire, since the timer needs the event loop
    // that ShowPicker starts.
    clsColorPicker* raw = owned.get();
    EXPECT_EQ(raw->ShowPicker(&caller), kButtonFaceRgb);
    EXPECT_EQ(owned, nullptr);
    // Lets events still waiting after the deletion run before looking for a pop-up left behind.
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenPopup(), nullptr);
    // The program goes on: another pick works.
    testsupport::AnswerPickerWithCell(17);
    EXPECT_EQ(picker.ShowPicker(&caller), kRed);
}

// Offscreen, the screen can be read only where a window of the program is.
class ColorPickerEyedropper : public ColorPickerPopup {
protected:
    void SetUp() override {
        ColorPickerPopup::SetUp();
        target.setAutoFillBackground(true);
        QPalette pal = target.palette();
        pal.setColor(QPalette::Window, QColor(0x20, 0x40, 0xC0));
        target.setPalette(pal);
        target.setGeometry(0, 0, 120, 120);
        target.show();
        // The window has to be painted before the eyedropper reads the screen; otherwise the
        // sample might not be the colour set above.
        target.repaint();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        target.hide();
        ColorPickerPopup::TearDown();
    }
    // The same colour as the QColor above in platform order, red in the low byte: 0xC04020.
    static constexpr int32_t kTarget = 0x20 + 0x40 * 256 + 0xC0 * 65536;
    QWidget target;

    static void MoveTo(QWidget* popup, QPoint global, Qt::MouseButtons buttons = Qt::NoButton) {
        // Takes a screen position, unlike SendMouse, and needs no frame offset because the mapping
        // gives widget coordinates. The point may lie outside the pop-up, which still receives the
        // event, as the eyedropper needs.
        QMouseEvent e(QEvent::MouseMove, popup->mapFromGlobal(QPointF(global)), QPointF(global), Qt::NoButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &e);
    }
    static void ReleaseAt(QWidget* popup, QPoint global, Qt::MouseButton button) {
        QMouseEvent e(QEvent::MouseButtonRelease, popup->mapFromGlobal(QPointF(global)), QPointF(global), button,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &e);
    }
};

TEST_F(ColorPickerEyedropper, SamplesTheScreenUnderThePointer) {
    // Where the screen cannot be read there is nothing to sample, so the test is skipped rather
    // than failed.
    if (QGuiApplication::primaryScreen()->grabWindow(0, 10, 10, 1, 1).isNull())
        GTEST_SKIP() << "this platform cannot read the screen";
    picker.SetInitialColor(kRed);
    // A click on cell 61 does not end the pick; it starts the eyedropper and leaves the pop-up
    // open. The steps in the later timer depend on that click having happened.
    testsupport::AnswerPickerWithCell(61);
    QTimer::singleShot(50, qApp, [&] {
        QWidget* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        MoveTo(popup, QPoint(30, 30));
        // The point (30, 30) lies in the target window and away from the pop-up at (300, 200). The
        // left release there ends the pick with the sampled colour.
        ReleaseAt(popup, QPoint(30, 30), Qt::LeftButton);
    });
    EXPECT_EQ(picker.ShowPicker(&caller, 300, 200), kTarget);
    EXPECT_EQ(picker.LastErr(), 0);
}

TEST_F(ColorPickerEyedropper, BackToThePaletteWithTheSampleAndEscapeOutOfTheMode) {
    if (QGuiApplication::primaryScreen()->grabWindow(0, 10, 10, 1, 1).isNull())
        GTEST_SKIP() << "this platform cannot read the screen";
    struct Case {
        const char* how;
        std::function<void(QWidget*)> back;
    } cases[] = {
        {"left release over the pop-up", [](QWidget* p) { Click(p, Centre(20)); }},
        {"left press in the title strip", [](QWidget* p) {
             SendMouse(p, QEvent::MouseButtonPress, QPoint(60, 20), Qt::LeftButton, Qt::LeftButton);
             SendMouse(p, QEvent::MouseButtonRelease, QPoint(60, 20), Qt::LeftButton, Qt::NoButton);
         }},
    };
    for (const Case& c : cases) {
        picker.SetInitialColor(kRed);
        testsupport::AnswerPickerWithCell(61);
        QTimer::singleShot(50, qApp, [&] {
            QWidget* popup = OpenPopup();
            ASSERT_NE(popup, nullptr);
            MoveTo(popup, QPoint(30, 30));
            // Over the pop-up itself the sample stays.
            MoveTo(popup, popup->mapToGlobal(QPoint(20, 100)));
            c.back(popup);
            ASSERT_TRUE(popup->isVisible()) << c.how;
            // Cell 62 would return red's grey, 0x555555, had nothing been sampled. Getting kTarget
            // shows that the sample survived both the move over the pop-up and the return to the
            // palette.
            Click(popup, Centre(62));
        });
        EXPECT_EQ(picker.ShowPicker(&caller, 300, 200), kTarget) << c.how;
    }

    // With the magnifier open, the first Escape closes it and leaves the mode; the second cancels.
    picker.SetInitialColor(kOutside);
    testsupport::AnswerPickerWithCell(61);
    bool open = false;
    QTimer::singleShot(50, qApp, [&] {
        QWidget* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        MoveTo(popup, QPoint(30, 30));
        // The pop-up covers y 200 to 393, so y 400 is just below it. There a right release opens
        // the magnifier instead of picking.
        ReleaseAt(popup, QPoint(300, 400), Qt::RightButton); // the magnifier
        Escape(popup);                                      // closes it and leaves the mode
        open = popup->isVisible();
        Escape(popup);
    });
    EXPECT_EQ(picker.ShowPicker(&caller, 300, 200), kOutside);
    EXPECT_TRUE(open);
    EXPECT_EQ(picker.LastErr(), int32_t(0x800407AAu));
    // Both cases above picked kTarget, but the second was already in the list, so it appears once.
    EXPECT_EQ(picker.PersonalPalette(), std::vector<int32_t>{kTarget}) << "the two samples, not the cancel";

    // Without the magnifier, one Escape leaves the mode and cancels.
    picker.SetInitialColor(kOutside);
    testsupport::AnswerPickerWithCell(61);
    bool closedByOne = false;
    QTimer::singleShot(50, qApp, [&] {
        QWidget* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        MoveTo(popup, QPoint(30, 30));
        Escape(popup);
        // Reads the pop-up after it has closed, so the widget must still exist at this point, even
        // though it is no longer visible.
        closedByOne = !popup->isVisible();
    });
    EXPECT_EQ(picker.ShowPicker(&caller, 300, 200), kOutside);
    EXPECT_TRUE(closedByOne);
    EXPECT_EQ(picker.LastErr(), int32_t(0x800407AAu));
}

} // namespace
