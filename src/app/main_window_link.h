#pragma once
// What the catalogue, the document store and album creation need of the main editor window and of
// the dialogs that follow a new album. The main window implements this interface and installs
// itself; until it does (and in tests, with a recording double) the calls are skipped.

#include <QString>

namespace modGlobal {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Menu items of the main window, by name ("mnuChangePages").
    virtual void SetMenuVisible(const QString& name, bool visible) = 0;
    virtual bool MenuVisible(const QString& name) const = 0;
    virtual void SetMenuCaption(const QString& name, const QString& caption) = 0;

    // The main window's title.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;

    // Steps of opening a newly created album in the editor.
    virtual void EmptyStack() = 0;
    virtual void CreatePageThumbs() = 0;
    virtual void ArrangePages() = 0;
    virtual void SelectPage(int page) = 0;        // the page strip's button of that page
    virtual void RefreshThumbnails() = 0;         // the picture browser's thumbnail pane
    virtual QString SelectedPictureFolder() const = 0;

    // The dialogs shown after a new album is created (modal).
    virtual void ShowQuickstart() = 0;
    virtual void ShowStyleStandard() = 0;
    virtual void ShowBackground() = 0;
};

// The installed window, or nullptr.
MainWindowLink* MainWindow();
void SetMainWindow(MainWindowLink* window);

} // namespace modGlobal
