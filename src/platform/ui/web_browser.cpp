#include "platform/ui/web_browser.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/web.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

WebBrowser::WebBrowser(Container* parent, QString name) : Control(parent, std::move(name), new QTextBrowser) {
    QTextBrowser* b = browser();
    // Links are followed here: pages of the program's folder inside the control, web addresses in
    // the user's browser, anything else not at all.
    b->setOpenLinks(false);
    QObject::connect(b, &QTextBrowser::anchorClicked, b, [b](const QUrl& link) {
        const QUrl url = b->source().resolved(link);
        const QString scheme = url.scheme().toLower();
        if (scheme == u"http" || scheme == u"https") ShellOpen(url.toString());
        else if (url.isLocalFile()) b->setSource(url);
    });
}

QTextBrowser* WebBrowser::browser() const { return static_cast<QTextBrowser*>(widget()); }

void WebBrowser::Navigate(const QString& path) {
    const QString native = NativePath(path);
    if (!QFileInfo(native).isAbsolute()) Raise(errInvalidCall);
    browser()->setSource(QUrl::fromLocalFile(native));
}

QString WebBrowser::LocationURL() const {
    const QUrl source = browser()->source();
    return source.isLocalFile() ? source.toLocalFile() : source.toString();
}

QString WebBrowser::DocumentText() const { return browser()->toPlainText(); }

} // namespace platform
