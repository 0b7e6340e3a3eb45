// The editor's entry point.
#include "app/edition.h"
#include "app/error_handler.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "platform/ui/form.h"
#include "platform/ui/widget_dialogs.h"

#include <QApplication>

namespace {

// Stands in for the main editor window until it is built: a window titled with the brand name.
class BareMainWindow : public platform::FormOf<BareMainWindow> {
public:
    BareMainWindow() : FormOf(QStringLiteral("frmVendaro")) {}

protected:
    void CreateControls() override { SetClientSizeTwips(12000, 8000); }
    void Form_Load() override {
        SetCaption(modGlobal::sBrandName);
        modGlobal::ApplyEditionIcon(*this);
    }
    void Form_Unload(int&) override { QCoreApplication::quit(); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallWidgetDialogs();
    modGlobal::InstallErrorHandler();

    modGlobal::bStarting = true;
    modGlobal::LoadLanguageAndPartner();
    const auto editionLine = modGlobal::SelectEdition();
    modGlobal::LoadEarlyTexts(editionLine.value_or(QString()));
    modGlobal::LoadLateTexts();
    modGlobal::bStarting = false;

    BareMainWindow::Get().Show();
    const int rc = app.exec();
    platform::UnloadAllForms();
    return rc;
}
