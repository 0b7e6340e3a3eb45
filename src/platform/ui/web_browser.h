#pragma once
// The web-browser control of the program's own pages (the quick-start pages): local HTML files with
// their pictures and links between them, shown by the toolkit's rich-text browser. The program ships
// no web engine; a link to an http or https address opens in the user's browser (ShellOpen).

#include "platform/ui/control.h"

class QTextBrowser;

namespace platform {

class WebBrowser : public Control {
public:
    WebBrowser(Container* parent, QString name);

    // Shows a local file (stored or native path); an address that is not a local file is refused (5).
    void Navigate(const QString& path);
    // The file shown (native path), empty before the first navigation.
    QString LocationURL() const;
    // The text of the page shown, without its tags.
    QString DocumentText() const;

private:
    QTextBrowser* browser() const;
};

} // namespace platform
