#include "library/frm_quickstart.h"

#include "app/loaded_texts.h"
#include "ui/edition_icon.h"
#include "ui/frm_progress.h"
#include "platform/errors.h"
#include "platform/files.h"

using namespace modGlobal;

void frmQuickstart::CreateControls() {
    using namespace platform;
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(7455, 8415);
    Create(WebBrowser1, QStringLiteral("WebBrowser1"));
    WebBrowser1->Move(0, 0, 7455, 8415);
}

QString frmQuickstart::FirstPage() {
    QString folder = platform::AppPath();
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/')) folder += u'\\';
    return folder + QStringLiteral("Quickstart\\step1.html");
}

void frmQuickstart::Form_Load() {
    platform::Guard g(QStringLiteral("frmQuickstart:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sQuickstart_Me_Caption); });
    g.Step([&] { Resize(7140, 8310); });
    // The design's browser is larger than the window it fills, which cuts off the pages' right
    // edge and their scroll bar; it takes the window's inside.
    g.Step([&] { WebBrowser1->Move(0, 0, ClientWidthTwips(), ClientHeightTwips()); });
    g.Step([&] { WebBrowser1->Navigate(FirstPage()); });
}
