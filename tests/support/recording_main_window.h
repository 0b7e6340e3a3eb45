#pragma once
// A stand-in for the main editor window: keeps menu states and the title, and records every call.

#include "app/main_window_link.h"

#include <QHash>
#include <QStringList>

namespace testsupport {

class RecordingMainWindow : public modGlobal::MainWindowLink {
public:
    QHash<QString, bool> visible;     // menu name -> Visible (menus start visible)
    QHash<QString, QString> captions; // menu name -> Caption
    QString title;
    QStringList calls;                // "EmptyStack", "SelectPage(1)", "ShowBackground", ...
    QString pictureFolder;

    void SetMenuVisible(const QString& name, bool v) override { visible[name] = v; }
    bool MenuVisible(const QString& name) const override { return visible.value(name, true); }
    void SetMenuCaption(const QString& name, const QString& c) override { captions[name] = c; }
    QString Caption() const override { return title; }
    void SetCaption(const QString& c) override { title = c; }
    void EmptyStack() override { calls << QStringLiteral("EmptyStack"); }
    void CreatePageThumbs() override { calls << QStringLiteral("CreatePageThumbs"); }
    void ArrangePages() override { calls << QStringLiteral("ArrangePages"); }
    void SelectPage(int page) override { calls << QStringLiteral("SelectPage(%1)").arg(page); }
    void RefreshThumbnails() override { calls << QStringLiteral("RefreshThumbnails"); }
    QString SelectedPictureFolder() const override { return pictureFolder; }
    void ShowQuickstart() override { calls << QStringLiteral("ShowQuickstart"); }
    void ShowStyleStandard() override { calls << QStringLiteral("ShowStyleStandard"); }
    void ShowBackground() override { calls << QStringLiteral("ShowBackground"); }
};

// Installs a recorder for the lifetime of a scope.
class ScopedMainWindow {
public:
    ScopedMainWindow() { modGlobal::SetMainWindow(&window); }
    ~ScopedMainWindow() { modGlobal::SetMainWindow(nullptr); }
    RecordingMainWindow window;
};

} // namespace testsupport
