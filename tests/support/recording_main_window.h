#pragma once
// A stand-in for the main editor window: keeps menu states, the title, the thumbnail pane's values,
// the selected tab and the canvases a test hands it, and records every call.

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
    // The thumbnail pane.
    int16_t thumbCols = 4, thumbRows = 3, thumbSize = 100;
    bool thumbShowFileNames = true;
    int16_t thumbSort = 1;
    QString tabKey = QStringLiteral("tab1");
    QHash<int, platform::DrawingSurface*> pageCanvases, coverCanvases;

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

    int16_t ThumbCols() const override { return thumbCols; }
    void SetThumbCols(int16_t v) override { thumbCols = v; calls << QStringLiteral("SetThumbCols(%1)").arg(v); }
    int16_t ThumbRows() const override { return thumbRows; }
    void SetThumbRows(int16_t v) override { thumbRows = v; calls << QStringLiteral("SetThumbRows(%1)").arg(v); }
    int16_t ThumbSize() const override { return thumbSize; }
    void SetThumbSize(int16_t v) override { thumbSize = v; calls << QStringLiteral("SetThumbSize(%1)").arg(v); }
    bool ThumbShowFileNames() const override { return thumbShowFileNames; }
    void SetThumbShowFileNames(bool v) override { thumbShowFileNames = v; }
    void SetThumbSort(int16_t v) override { thumbSort = v; }
    void CreatePicThumbs(const QString& folder) override { calls << QStringLiteral("CreatePicThumbs(%1)").arg(folder); }
    void ArrangeThumbs() override { calls << QStringLiteral("ArrangeThumbs"); }
    void mnuRefresh_Click() override { calls << QStringLiteral("mnuRefresh_Click"); }
    QString SelectedTabKey() const override { return tabKey; }
    platform::DrawingSurface* PageCanvas(int page) override { return pageCanvases.value(page, nullptr); }
    platform::DrawingSurface* CoverCanvas(int part) override { return coverCanvases.value(part, nullptr); }
    void SetBusy(bool busy) override { calls << QStringLiteral("SetBusy(%1)").arg(busy ? 1 : 0); }
    void DrawGradient(int page, bool horizontal, int r1, int g1, int b1, int r2, int g2, int b2) override {
        calls << QStringLiteral("DrawGradient(%1,%2,%3,%4,%5,%6,%7,%8)")
                     .arg(page).arg(horizontal ? QStringLiteral("H") : QStringLiteral("V"))
                     .arg(r1).arg(g1).arg(b1).arg(r2).arg(g2).arg(b2);
    }
    void DrawPattern(int page, const QString& file) override {
        calls << QStringLiteral("DrawPattern(%1,%2)").arg(page).arg(file);
    }
    void DrawGrid(int16_t size) override { calls << QStringLiteral("DrawGrid(%1)").arg(size); }
    void DrawGridCvr(int16_t size) override { calls << QStringLiteral("DrawGridCvr(%1)").arg(size); }
};

// Installs a recorder for the lifetime of a scope.
class ScopedMainWindow {
public:
    ScopedMainWindow() { modGlobal::SetMainWindow(&window); }
    ~ScopedMainWindow() { modGlobal::SetMainWindow(nullptr); }
    RecordingMainWindow window;
};

} // namespace testsupport
