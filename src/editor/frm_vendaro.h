#pragma once
// The main editor window. For now it carries the start-up that the whole program hangs on: the
// platform check, the splash window (which runs the start-up proper), the end of the run when an
// update is required, and the window's title; the editor itself arrives with its own work.
//
// The run ends when this window unloads.

#include "platform/ui/form.h"

class frmVendaro : public platform::FormOf<frmVendaro> {
public:
    frmVendaro() : FormOf(QStringLiteral("frmVendaro")) {}

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

protected:
    void CreateControls() override;
};
