#pragma once
// The print preview: a borderless modal window over the whole screen that shows one page, two facing
// pages or the cover part being edited as they will be printed, on a small floating panel that pages
// through the album, switches the view and closes the window.
//
// The page number box is the one road to a rendering: the opening and the step buttons and keys
// write a number into it, which renders at once; a number typed by hand renders once it is complete
// (after a short pause, or at Enter). The view on screen is held in `view`; the view button's
// caption names the view a press shows next. The arithmetic (scales, places, steps, pairs) lives in
// preview_layout.h; the pages are drawn by the two page boxes (page_box.h).

#include "document/document_changes.h"
#include "preview/page_box.h"
#include "preview/preview_layout.h"

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <QSizeF>
#include <QStringList>

#include <cstdint>
#include <memory>

class QObject;

// While it shows, it follows the document: an edit of a page or cover part in one of its boxes
// renders that box again, and nothing else.
class frmPrintPreview : public platform::FormOf<frmPrintPreview>, public modGlobal::DocumentObserver {
public:
    frmPrintPreview();
    ~frmPrintPreview() override;

    // The floating panel.
    platform::PictureBox* picInterface = nullptr;
    platform::CommandButton* cmdFirst = nullptr;
    platform::CommandButton* cmdPrevious = nullptr;
    platform::CommandButton* cmdNext = nullptr;
    platform::CommandButton* cmdLast = nullptr;
    platform::Label* lblThisPage = nullptr;
    platform::TextBox* txtThisPage = nullptr;
    platform::CommandButton* cmdChangeView = nullptr;
    platform::CommandButton* cmdClose = nullptr;
    // The wait after a typed digit, before the number typed is taken.
    platform::Timer* tmrThisPage = nullptr;
    // The first page box (a page, a cover part, the first page of a pair) and the partner page's.
    preview::PageBox pageBox{false};
    preview::PageBox pageBox2{true};
    // The viewport of the true-size view, with its scroll bars.
    platform::PictureBox* frmZoomWindow = nullptr;
    platform::HScrollBar* HScroll1 = nullptr;
    platform::VScrollBar* VScroll1 = nullptr;

    // Twips per layout unit of what is shown, across and down.
    float fZoomX = 0;
    float fZoomY = 0;
    // The page (or cover part) the page number box accepted last; 0 until the first rendering.
    int16_t iThisPage = 0;
    QString sTrueSize, sFitScreen, sTwoPages;
    bool bTwoPageView = false;
    // The view button's enabled state kept over a rendering, as the text of a boolean.
    QString sChangeViewEnabled;
    // The view on screen.
    previewlayout::View view = previewlayout::View::FitScreen;

    // How long a typed number waits for its next digit, in milliseconds.
    static constexpr int kTypedPause = 500;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void txtThisPage_Change();
    void tmrThisPage_Timer();
    void cmdChangeView_Click();
    void cmdClose_Click();
    void lblThisPage_MouseDown(int Button, int Shift, double X, double Y);
    void lblThisPage_MouseMove(int Button, int Shift, double X, double Y);
    void HScroll1_Change();
    void HScroll1_Scroll();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void Busy();
    void NotBusy();
    bool IsBusy() const { return m_busy; }

    // The renderers: a page into the first box, a page into the second, the pair holding a page, the
    // cover part. Each is one busy span and takes the boxes' places as they are, but Create2Pages,
    // which arranges the pair first.
    void CreatePage(pugi::xml_node page);
    void CreatePage2(pugi::xml_node page);
    void Create2Pages(pugi::xml_node page);
    void CreateCover(pugi::xml_node cover);

    // Whether a typed number waits to be taken.
    bool TypedNumberWaits() const;

    void ElementChanged(platform::Guard& g, const modGlobal::ElementPlace& place) override;
    void PartChanged(platform::Guard& g, const modGlobal::PartPlace& part) override;
    void ElementRemoved(platform::Guard& g, const modGlobal::PartPlace& part, const QString& name) override;
    void PartLookChanged(platform::Guard& g, const modGlobal::PartPlace& part, modGlobal::PartLook look) override;
    void FramesRestacked(platform::Guard& g, const modGlobal::PartPlace& part, const char* kind, int first, int last) override;

protected:
    void CreateControls() override;

private:
    // The window's size in twips (it fills the screen).
    QSizeF WindowSize() const;
    // Whether the editor shows a cover part (the preview then shows it).
    static bool CoverShown();
    // The cover part element the preview shows.
    static pugi::xml_node CoverElement();
    // The box that shows the part rendered again from its element.
    void FollowEdit(platform::Guard& g, const modGlobal::PartPlace& part);
    // A number written into the page number box by the program: rendered at once.
    void WriteThisPage(int page);
    // The number in the page number box checked and rendered (the box's change handling).
    void AcceptThisPage();
    // The name of a view, for the view button's caption.
    QString ViewName(previewlayout::View v) const;
    // The panel's controls at their places grown by `growth` across and down, and the panel around them.
    void SizePanel(QSizeF growth);
    // The panel as large as its texts need in the screen's font.
    void FitPanelToTexts();
    // The panel moved off the first box when it covers it and there is room beside it.
    void PlacePanelBesidePage();
    // The first box at the fit scale, centred on the window.
    void PlaceFitBox(QSizeF units);
    void PlaceTrueSize(QSize mm, QSizeF units);
    void LeaveTrueSize();
    void MoveBoxInto(platform::Container* parent);
    // Both boxes and their card frames hidden, before a new layout.
    void HideBoxes();
    void RenderShown();
    // Page nr, or in the two-page view the pair that holds it.
    void RenderPages(int nr);
    void GiveBackFocus();
    // Names the album-folder pictures of the part just rendered that the folder lacks (their frames
    // show empty), each once a showing.
    void TellMissingPictures(pugi::xml_node part);
    // The box naming them, once the window is active (waited: the milliseconds waited for it).
    void TellMissingNow(int waited);
    static constexpr int kActivationWait = 2000;
    static constexpr int kActivationStep = 25;
    // One rendering: busy around `build` (a page box's render), then the window takes the colour
    // around the page and the panel comes to the front.
    template <class F>
    void Render(const char* procedure, F&& build);

    bool m_busy = false;
    bool m_opened = false;
    bool m_programWrite = false;
    int m_accepted = 0; // renderings started by the box's change handling, to see whether a write ran one
    QPointF m_grab; // where the label was pressed, in its own twips
    std::unique_ptr<QObject> m_enterFilter;
    QPointer<QWidget> m_focusBefore;
    QStringList m_toldMissing;   // the missing pictures named in this showing
    QStringList m_missingToTell; // their paths, until the box shows
};
