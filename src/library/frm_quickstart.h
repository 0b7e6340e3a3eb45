#pragma once
// The quick-start window: the program folder's first quick-start page ("Quickstart\step1.html") in a
// browser control that fills the window; the pages' own links lead on. Shown modally by Help > Quick
// Start, its tool button, and after a new album of the products that begin with it.

#include "platform/ui/form.h"
#include "platform/ui/web_browser.h"

class frmQuickstart : public platform::FormOf<frmQuickstart> {
public:
    frmQuickstart() : FormOf(QStringLiteral("frmQuickstart")) {}

    platform::WebBrowser* WebBrowser1 = nullptr;

    void Form_Load() override;

    // The first page: the program folder, one "\" and "Quickstart\step1.html".
    static QString FirstPage();

protected:
    void CreateControls() override;
};
