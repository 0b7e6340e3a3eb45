// The program's style: a menu bar or tool bar too narrow for its entries shows its extension button
// with the icon the desktop's style draws there, though that style is asked for it only then.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QApplication>
#include <QPixmap>
#include <QProxyStyle>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// A form of 1500 twips, 100 pixels at 15 twips to the pixel, holding eight menus and twelve
// buttons, so that both bars overflow. The pointers stay null until CreateControls fills them.
struct NarrowForm : FormOf<NarrowForm> {
    NarrowForm() : FormOf("frmNarrow") {}
    // The eight slots exist from the start because CreateControls loops over the vector's size and
    // indexes into it. An empty vector would give a form without menus.
    std::vector<MenuItem*> menus = std::vector<MenuItem*>(8, nullptr);
    ImageList* imlButtons = nullptr;
    Toolbar* tbrMain = nullptr;
    void CreateControls() override {
        SetClientSizeTwips(1500, 1500); // 100 pixels: room for two menus and four buttons
        for (size_t i = 0; i < menus.size(); ++i)
            CreateMenu(menus[i], QStringLiteral("mnuMenu%1").arg(i))->SetCaption(QStringLiteral("&Menu %1").arg(i));
        Create(imlButtons, "imlButtons");
        QPixmap red(16, 16);
        red.fill(Qt::red);
        imlButtons->ListImages().Add("red", red);
        Create(tbrMain, "tbrMain");
        tbrMain->SetImageList(imlButtons);
        for (int i = 0; i < 12; ++i) tbrMain->Buttons().Add(QStringLiteral("b%1").arg(i), "", tbrDefault, 1);
    }
};

// Image equality also depends on the pixel format, so both sides of a comparison go through this
// one conversion first.
QImage Argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(ProgramStyle, ABarTooNarrowForItsEntriesShowsTheExtensionButtonWithTheDesktopStylesIcon) {
    // The cast gives access to baseStyle(), the wrapped style that supplies the expected pictures.
    const auto* program = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr) << "the test entry installs the program's style, as the program's does";
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QImage drawn = Argb(program->baseStyle()->standardIcon(which).pixmap(QSize(16, 16)));
        // Two null images would compare equal, so without this check the comparison below could
        // pass with no icon at all.
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(Argb(QApplication::style()->standardIcon(which).pixmap(QSize(16, 16))), drawn);
    }

    NarrowForm& form = NarrowForm::Get();
    form.Show();
    const QImage drawn = Argb(program->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(16, 16)));
    // These are the object names Qt itself gives the extension buttons of its menu bar and its
    // tool bar.
    for (const char* name : {"qt_menubar_ext_button", "qt_toolbar_ext_button"}) {
        SCOPED_TRACE(name);
        auto* button = form.widget()->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(uitest::waitFor([&] { return button->isVisible(); })) << "the bar holds more than it shows";
        EXPECT_EQ(Argb(button->icon().pixmap(QSize(16, 16))), drawn);
        // On screen: the button shows pixels darker than its background, the icon's.
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The corner pixel stands for the background. With a background grey of 240, a pixel
        // counts as part of the icon from grey 179 down, since 179 + 60 is below 240.
        const QRgb background = shown.pixel(0, 0);
        bool marked = false;
        for (int y = 0; y < shown.height() && !marked; ++y)
            for (int x = 0; x < shown.width() && !marked; ++x) marked = qGray(shown.pixel(x, y)) + 60 < qGray(background);
        EXPECT_TRUE(marked) << "the button shows no picture";
    }
    form.Unload();
    uitest::flushEvents();
}

} // namespace
