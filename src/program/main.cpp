// The editor's entry point.
#include "app/error_handler.h"
#include "app/heap.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "catalogue/document_hooks.h"
#include "editor/frm_vendaro.h"
#include "platform/ahead_work.h"
#include "platform/fonts.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/menu.h"
#include "platform/ui/program_style.h"
#include "platform/ui/form.h"
#include "platform/ui/widget_dialogs.h"
#include "ui/edition_icon.h"

#include <QApplication>

int main(int argc, char** argv) {
    modGlobal::KeepLargeBuffersInHeap();
    QApplication app(argc, argv);
    platform::InstallProgramStyle(); // before the first window
    platform::LoadFontConfigurationAhead(); // before the first text is measured
    platform::ConnectSessionBusAhead();     // before the first menu bar
    modGlobal::ReadProgramIconAhead();
    modGlobal::ReadTextsAhead();
    platform::PrepareFolderTreeIcons(); // while the font configuration, the icon and the texts load
    platform::InstallWidgetDialogs();
    modGlobal::InstallErrorHandler();
    modGlobal::InstallDocumentHooks();
    modGlobal::LoadServiceAddresses();
    modGlobal::StartInternetCheck(); // the splash asks for its answer
    modGlobal::SetProgramIcon(); // before the first window

    frmVendaro::Instance().Show();
    // A required update unloads the main window while it loads: then the run is already over.
    const int rc = frmVendaro::Instance().IsLoaded() ? app.exec() : 0;
    platform::UnloadAllForms();
    platform::EndAheadWork(); // a batch nobody took may still be decoding with what the end takes down
    return rc;
}
