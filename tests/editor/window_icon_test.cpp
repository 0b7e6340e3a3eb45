// The program's icon in the window manager's hands: with the icon the entry point sets from the
// build's program folder, the main window, the start dialog and the settings dialog each give the
// manager the icon (_NET_WM_ICON, read from the X server) at every size the icon theme has.
#include "main_window_fixture.h"
#include "support/window_manager.h"

#include "library/frm_wizard.h"
#include "platform/ui/menu.h"
#include "ui/edition_icon.h"
#include "ui/frm_settings.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

using namespace modGlobal;
namespace wm = testsupport::wm;

const QStringList kAllSizes = {QStringLiteral("16x16"), QStringLiteral("32x32"), QStringLiteral("48x48"),
                               QStringLiteral("64x64"), QStringLiteral("128x128")};

// The manager reads the pictures in the order the program lists them; smallest first here.
QStringList Sorted(QStringList sizes) {
    const auto width = [](const QString& size) { return size.section(u'x', 0, 0).toInt(); };
    std::stable_sort(sizes.begin(), sizes.end(), [&](const QString& a, const QString& b) { return width(a) < width(b); });
    return sizes;
}

class WindowIconUnderWindowManager : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // What the entry point does with the build's program folder (build/bin, its icon theme in
        // build/icons/hicolor); the shipped edition sets no icon of its own on any window.
        QGuiApplication::setWindowIcon(ProgramIcon(QStringLiteral(BUILT_PROGRAM_FOLDER)));
    }
    void TearDown() override {
        QGuiApplication::setWindowIcon(QIcon());
        MainWindowTest::TearDown();
    }

    // The sizes a modal window opened by a menu command of the main window gives the manager.
    static QStringList modalIconSizes(frmVendaro& main, const char* command, platform::Form& window) {
        QStringList sizes;
        bool seen = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &window) {
                seen = true;
                wm::Settle();
                sizes = wm::IconSizes(f.widget());
            }
            f.Hide();
        });
        platform::MenuItem* item = main.Menu(QString::fromLatin1(command));
        EXPECT_NE(item, nullptr) << command;
        if (item) item->Click();
        testsupport::AnswerModal({});
        EXPECT_TRUE(seen) << command << " showed no window";
        return Sorted(sizes);
    }
};

TEST_F(WindowIconUnderWindowManager, TheMainWindowAndItsDialogsCarryTheIconAtEverySize) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    frmVendaro& main = load();
    ASSERT_EQ(sPartner, QStringLiteral("Brenzo")) << "the shipped edition";
    main.Show();
    wm::Settle(500);
    EXPECT_EQ(Sorted(wm::IconSizes(main.widget())), kAllSizes) << "the main window";
    EXPECT_EQ(modalIconSizes(main, "mnuWizard", frmWizard::Instance()), kAllSizes) << "the start dialog";
    EXPECT_EQ(modalIconSizes(main, "mnuSettings", frmSettings::Instance()), kAllSizes) << "the settings dialog";
    EXPECT_TRUE(errors.empty());
}

} // namespace
