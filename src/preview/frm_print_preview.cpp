/*
 * Runs the full-screen preview window: it places two page boxes, a scrolling viewport for true
 * size and a small movable panel, and has the page boxes draw album pages or a cover. Page changes
 * go through the page number box: buttons and keys write a number into it, typed digits wait for a
 * timer, and both end in AcceptThisPage, which renders. The layout steps set fZoomX and the box's
 * place first, since rendering reads that scale. Render brackets the drawing with Busy and
 * NotBusy, which lock and unlock the panel. Form_Load resets the state, Form_Activate opens the
 * preview once per showing, and from then until unloading the window follows edits of the
 * document.
 */
#include "preview/frm_print_preview.h"

#include "app/edition.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "app/version.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/xml_access.h"
#include "platform/dialogs.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <utility>

using namespace modGlobal;
using namespace platform;
using PreviewView = previewlayout::View;

namespace {

// Gives the place name a Guard is made with, such as "frmPrintPreview:Busy". The procedure named
// need not be the calling method: WriteThisPage and AcceptThisPage both pass "txtThisPage_Change".
QString Location(const char* procedure) { return QStringLiteral("frmPrintPreview:") + QLatin1String(procedure); }

const QString kSection = QStringLiteral("frmPrintPreview");
const QString kSettings = QStringLiteral("Settings");
// Form_Load reads the panel's place under these two keys and cmdClose_Click writes it, in whole
// twips, so both must keep to the same names.
const QString kPanelLeft = QStringLiteral("frmPrintPreview_L");
const QString kPanelTop = QStringLiteral("frmPrintPreview_T");

// The pictures of the step buttons: a bar and one arrow for first and last, one arrow for previous
// and next, pointing left for the steps back.
enum class StepKind { First, Previous, Next, Last };
QImage StepPicture(StepKind step) {
    QImage image(22, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    const bool back = step == StepKind::First || step == StepKind::Previous;
    const bool bar = step == StepKind::First || step == StepKind::Last;
    // The arrow is a triangle 12 wide: a step back has its base at x 16 and its tip at 4, a step
    // forward its base at 6 and its tip at 18.
    const double tip = back ? 4 : 18, base = back ? 16 : 6;
    p.drawPolygon(QPolygonF({QPointF(base, 2), QPointF(tip, 8), QPointF(base, 14)}));
    // The bar touches the arrow's tip: it covers x 2 to 4 for First and 18 to 20 for Last, inside
    // the 22 pixels of the picture.
    if (bar) p.drawRect(QRectF(back ? 2 : 18, 2, 2, 12));
    return image;
}

// Enter in the page number box takes a number typed there before the Close button hears of it.
class EnterTakesTypedNumber : public QObject {
public:
    explicit EnterTakesTypedNumber(frmPrintPreview& form) : m_form(form) {}
    // Returning true consumes the key, so the default button never sees it. With no typed number
    // waiting, Enter passes through and closes the window as it does elsewhere in the form.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_form.TypedNumberWaits()) return false;
        // Runs the timer's own handler early. It also switches the timer off, so the number is not
        // accepted a second time when the pause would have ended.
        m_form.tmrThisPage_Timer();
        return true;
    }

private:
    // A plain reference: the form must outlive the filter, which holds because the form keeps the
    // filter in m_enterFilter.
    frmPrintPreview& m_form;
};

} // namespace

frmPrintPreview::frmPrintPreview() : FormOf(QStringLiteral("frmPrintPreview")) {}
// The observer list is given this form's address, so it must be taken out before the form is gone.
// Form_Unload does the same, and a window that was unloaded first comes through here a second
// time.
frmPrintPreview::~frmPrintPreview() { RemoveDocumentObserver(this); }

void frmPrintPreview::Form_Unload(int&) { RemoveDocumentObserver(this); }

// The observer calls below keep just the part that was touched and drop the finer details, because
// a change to a single element is shown by rendering its whole page or cover again.
void frmPrintPreview::ElementChanged(Guard& g, const modGlobal::ElementPlace& place) { FollowEdit(g, place.part); }
void frmPrintPreview::PartChanged(Guard& g, const modGlobal::PartPlace& part) { FollowEdit(g, part); }
void frmPrintPreview::ElementRemoved(Guard& g, const modGlobal::PartPlace& part, const QString&) { FollowEdit(g, part); }
void frmPrintPreview::PartLookChanged(Guard& g, const modGlobal::PartPlace& part, modGlobal::PartLook) { FollowEdit(g, part); }

void frmPrintPreview::FramesRestacked(Guard& g, const modGlobal::PartPlace& part, const char*, int, int) { FollowEdit(g, part); }

// Renders an edited part again if it is on show, at the current scale and without moving the
// boxes. Edits that arrive before Form_Activate has opened the preview, or after the form is
// unloaded, are ignored.
void frmPrintPreview::FollowEdit(Guard& g, const modGlobal::PartPlace& part) {
    if (!m_opened || !IsLoaded()) return;
    if (part.cover) {
        if (pageBox.ShownCover() != part.number) return;
        // Part numbers count from 1 and ChildAt from 0. A spread cover follows the pages in the
        // album document: with 20 pages these are children 0 to 19 and the cover is child 20, so
        // iPages is its index without subtracting 1.
        const pugi::xml_node cover = sCover == u"SP" ? ChildAt(domAlbum.documentElement(), iPages)
                                                     : ChildAt(domCover.documentElement(), part.number - 1);
        g.Step([&] { CreateCover(cover); });
        return;
    }
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), part.number - 1);
    // The boxes are tested separately, since in the two-page view the edited page may stand in
    // either. A page in neither box costs no rendering.
    if (pageBox.Shown() == part.number) g.Step([&] { CreatePage(page); });
    if (pageBox2.Shown() == part.number) g.Step([&] { CreatePage2(page); });
}

void frmPrintPreview::CreateControls() {
    // No title bar shows it; the window manager's lists and switcher name the window by it.
    SetCaption(kProgramTitle);
    SetBorderStyle(vbBSNone);
    SetControlBox(false);
    SetShowInTaskbar(false);
    KeyPreview = true;
    SetAutoRedraw(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's geometry is in pixels and Move takes twips, hence the factors: at 15 twips
        // to the pixel, a width of 1920 becomes 28800.
        Move(area.left() * TwipsPerPixelX(), area.top() * TwipsPerPixelY(), area.width() * TwipsPerPixelX(),
             area.height() * TwipsPerPixelY());
    }
    SetWindowState(vbMaximized);

    // The page boxes first: the panel lies above them.
    pageBox.Create(*this, nullptr);
    pageBox2.Create(*this, nullptr);
    Create(frmZoomWindow, QStringLiteral("frmZoomWindow"));
    frmZoomWindow->SetBorderStyle(0);
    frmZoomWindow->SetVisible(false);
    Create(HScroll1, QStringLiteral("HScroll1"));
    HScroll1->MoveTwips(0, 0, 2000, 255);
    HScroll1->SetVisible(false);
    HScroll1->Change = [this] { HScroll1_Change(); };
    HScroll1->Scroll = [this] { HScroll1_Scroll(); };
    Create(VScroll1, QStringLiteral("VScroll1"));
    VScroll1->MoveTwips(0, 0, 255, 2000);
    VScroll1->SetVisible(false);
    VScroll1->Change = [this] { VScroll1_Change(); };
    VScroll1->Scroll = [this] { VScroll1_Scroll(); };

    Create(picInterface, QStringLiteral("picInterface"));
    picInterface->SetBorderStyle(0); // the buttons fill it to its edges
    picInterface->SetForeColor(0xFFFFFF);
    // The table holds the addresses of the member pointers, not their values, because Create fills
    // them in during the loop. The Click handlers can be attached after it through the members
    // themselves.
    const struct {
        CommandButton** slot;
        const char* name;
        StepKind kind;
    } steps[] = {{&cmdFirst, "cmdFirst", StepKind::First},
                 {&cmdPrevious, "cmdPrevious", StepKind::Previous},
                 {&cmdNext, "cmdNext", StepKind::Next},
                 {&cmdLast, "cmdLast", StepKind::Last}};
    for (int i = 0; i < 4; ++i) {
        CommandButton* b = Create(*steps[i].slot, QLatin1String(steps[i].name), picInterface);
        b->SetPicture(StepPicture(steps[i].kind));
    }
    cmdFirst->Click = [this] { cmdFirst_Click(); };
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
    cmdLast->Click = [this] { cmdLast_Click(); };
    Create(lblThisPage, QStringLiteral("lblThisPage"), picInterface);
    lblThisPage->SetAlignment(vbCenter);
    lblThisPage->SetBackStyle(vbTransparent);
    lblThisPage->SetForeColor(0);
    // The label doubles as the panel's handle: pressing it notes the grabbed point and moving the
    // mouse drags the whole panel, there being no title bar to drag.
    lblThisPage->MouseDown = [this](int b, int s, double x, double y) { lblThisPage_MouseDown(b, s, x, y); };
    lblThisPage->MouseMove = [this](int b, int s, double x, double y) { lblThisPage_MouseMove(b, s, x, y); };
    Create(txtThisPage, QStringLiteral("txtThisPage"), picInterface);
    txtThisPage->SetAlignment(vbCenter);
    txtThisPage->SetBackColor(0xFFFFFF);
    txtThisPage->SetForeColor(0);
    txtThisPage->Change = [this] { txtThisPage_Change(); };
    Create(cmdChangeView, QStringLiteral("cmdChangeView"), picInterface);
    cmdChangeView->Click = [this] { cmdChangeView_Click(); };
    Create(cmdClose, QStringLiteral("cmdClose"), picInterface);
    // Enter therefore closes the window, except while a typed page number is waiting; the filter
    // installed on the number box in Form_Load takes the key then.
    cmdClose->SetDefault(true);
    // Escape closes the window as well.
    cmdClose->SetCancel(true);
    cmdClose->Click = [this] { cmdClose_Click(); };
    // Growth 1 by 1 is the least size. SizePanel reaches through the pointers of all eight panel
    // controls, so it can be called only once they exist; FitPanelToTexts enlarges the panel when
    // the captions are known.
    SizePanel(QSizeF(1, 1));
    Create(tmrThisPage, QStringLiteral("tmrThisPage"));
    // The timer rests until a digit is typed. An enabled timer means that a typed number has not
    // been accepted yet, and TypedNumberWaits relies on that.
    tmrThisPage->SetEnabled(false);
    tmrThisPage->SetInterval(kTypedPause);
    tmrThisPage->TimerEvent = [this] { tmrThisPage_Timer(); };
}

// --- loading, opening, closing -------------------------------------------------------------------

void frmPrintPreview::SizePanel(QSizeF growth) {
    // The panel's arrangement at its least size; the texts of the screen's font may need more.
    const struct {
        Control* control;
        double left, top, width, height;
    } places[] = {
        {cmdFirst, 0, 0, 510, 450},         {cmdPrevious, 510, 0, 510, 450},  {cmdNext, 1020, 0, 510, 450},
        {cmdLast, 1530, 0, 510, 450},       {lblThisPage, 0, 480, 1695, 255}, {txtThisPage, 1665, 450, 375, 285},
        {cmdChangeView, 0, 720, 1065, 450}, {cmdClose, 1065, 720, 975, 450},
    };
    // Positions and sizes grow by the same factor, which keeps the arrangement. At a width growth
    // of 1.2 the panel goes from 2040 to 2448 twips and the number box moves from 1665 to 1998,
    // each rounded to a whole twip.
    const auto across = [growth](double v) { return std::round(v * growth.width()); };
    const auto down = [growth](double v) { return std::round(v * growth.height()); };
    picInterface->MoveTwips(picInterface->LeftTwips(), picInterface->TopTwips(), across(2040), down(1170));
    for (const auto& p : places) p.control->MoveTwips(across(p.left), down(p.top), across(p.width), down(p.height));
}

// Measures the captions as they stand, so it must run after the label, the Close button and the
// three view names have their texts. The panel keeps its corner and only its size changes.
void frmPrintPreview::FitPanelToTexts() {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    // A text in a control's font, with the room a button's or a box's frame takes around it.
    const auto room = [&](const Control& c, const QString& text, int padX, int padY) {
        const QFontMetrics fm(c.Font());
        return QSizeF((fm.horizontalAdvance(text) + padX) * tx, (fm.height() + padY) * ty);
    };
    // The view button's caption changes with each click, so the panel is measured for the widest
    // of the three names and need not be resized when the view changes.
    QString widestView;
    for (const QString& name : {sTrueSize, sFitScreen, sTwoPages})
        if (QFontMetrics(cmdChangeView->Font()).horizontalAdvance(name) > QFontMetrics(cmdChangeView->Font()).horizontalAdvance(widestView))
            widestView = name;
    // The label is centred on its width and must end before the page number box starts.
    const double labelRoom = 2 * 1665 - 1695;
    // Each pair sets the size a text needs against the size its control has at growth 1. For the
    // label that is 1635, not 1695: a centred text of width w ends at 847.5 + w / 2, which reaches
    // the number box at 1665 when w is 1635. The box is measured for three digits.
    const QSizeF growth = previewlayout::PanelGrowth({
        {room(*lblThisPage, lblThisPage->Caption(), 4, 0), QSizeF(labelRoom, 255)},
        {room(*txtThisPage, QStringLiteral("000"), 10, 6), QSizeF(375, 285)},
        {room(*cmdChangeView, widestView, 12, 8), QSizeF(1065, 450)},
        {room(*cmdClose, cmdClose->Caption(), 12, 8), QSizeF(975, 450)},
    });
    SizePanel(growth);
}

// Reads the place of the page box, so the box must have been laid out first. The panel's corner
// goes through ClampPanel before the place beside the page is chosen, and its size is unchanged.
void frmPrintPreview::PlacePanelBesidePage() {
    const QRectF panel(picInterface->LeftTwips(), picInterface->TopTwips(), picInterface->WidthTwips(), picInterface->HeightTwips());
    const QRectF page(pageBox.frmPage->LeftTwips(), pageBox.frmPage->TopTwips(), pageBox.frmPage->WidthTwips(),
                      pageBox.frmPage->HeightTwips());
    const QPointF at = previewlayout::PanelBesidePage(QRectF(previewlayout::ClampPanel(panel.topLeft(), panel.size(), WindowSize()), panel.size()),
                                                      page, WindowSize());
    picInterface->MoveTwips(at.x(), at.y(), panel.width(), panel.height());
}

QSizeF frmPrintPreview::WindowSize() const { return {ClientWidthTwips(), ClientHeightTwips()}; }

bool frmPrintPreview::CoverShown() { return ShownViewOfWindow() == modGlobal::View::CoverPart; }

pugi::xml_node frmPrintPreview::CoverElement() {
    // A spread cover is stored after the album's last page; the others in the cover document.
    if (sCover == u"SP") return ChildAt(domAlbum.documentElement(), iPages);
    return ChildAt(domCover.documentElement(), iCurCover - 1);
}

void frmPrintPreview::Form_Load() {
    Guard g(Location("Form_Load"));
    m_opened = false;
    m_busy = false;
    view = PreviewView::FitScreen;
    // 0 is no page number, so the first page accepted differs from it and is rendered;
    // AcceptThisPage skips a page equal to iThisPage.
    iThisPage = 0;
    g.Step([&] {
        // A place never stored reads as "0", the window's corner. Text that is no number raises a
        // type mismatch before the panel is moved.
        const auto stored = [](const QString& key) {
            const QString text = GetSetting(sBrandName, kSettings, key, QStringLiteral("0"));
            bool ok = false;
            const double v = text.toDouble(&ok);
            if (!ok) Raise(errTypeMismatch, QStringLiteral("Type mismatch"));
            return v;
        };
        // Dragging may leave the panel anywhere and cmdClose_Click stores the place as it is, so
        // the stored corner is clamped against the present window here.
        const QPointF place = previewlayout::ClampPanel(QPointF(stored(kPanelLeft), stored(kPanelTop)),
                                                        QSizeF(picInterface->WidthTwips(), picInterface->HeightTwips()),
                                                        WindowSize());
        picInterface->MoveTwips(place.x(), place.y(), picInterface->WidthTwips(), picInterface->HeightTwips());
    });
    g.Step([&] {
        sTrueSize = GetFromINI(kSection, QStringLiteral("sTrueSize"));
        sFitScreen = GetFromINI(kSection, QStringLiteral("sFitScreen"));
        sTwoPages = GetFromINI(kSection, QStringLiteral("sTwoPages"));
    });
    const std::pair<Control*, const char*> tips[] = {
        {cmdFirst, "cmdFirst"},       {cmdPrevious, "cmdPrevious"},     {cmdNext, "cmdNext"},
        {cmdLast, "cmdLast"},         {lblThisPage, "lblThisPage"},     {txtThisPage, "txtThisPage"},
        {cmdChangeView, "cmdChangeView"}, {cmdClose, "cmdClose"},
    };
    // The texts are looked up by control name, for instance "cmdFirst.ToolTipText". The lambda
    // copies control and name by init-capture because C++17 does not let a lambda capture
    // structured bindings directly.
    for (const auto& [control, name] : tips)
        g.Step([&, control = control, name = name] { control->SetToolTipText(GetFromINI(kSection, QLatin1String(name) + QStringLiteral(".ToolTipText"))); });
    g.Step([&] { lblThisPage->SetCaption(GetFromINI(kSection, QStringLiteral("lblThisPage.Caption"))); });
    g.Step([&] { cmdClose->SetCaption(GetFromINI(kSection, QStringLiteral("cmdClose.Caption"))); });
    // The filter sits on the editor inside the number box, where the key presses arrive. Loading
    // again replaces the earlier filter, and Qt drops a destroyed filter from the objects it was
    // installed on.
    g.Step([&] {
        m_enterFilter = std::make_unique<EnterTakesTypedNumber>(*this);
        txtThisPage->Editor()->installEventFilter(m_enterFilter.get());
    });
}

void frmPrintPreview::Form_Activate() {
    // Once per showing: the error handler's box or another window coming and going activates it again.
    if (m_opened) return;
    m_opened = true;
    m_toldMissing.clear();
    m_missingToTell.clear();
    AddDocumentObserver(this);
    Guard g(Location("Form_Activate"));
    g.Step([&] { SetBackColor(0); });
    g.Step([&] {
        // A cover part is no page: its number is the part's.
        lblThisPage->SetCaption(sCover == u"SP"   ? QStringLiteral("Spread:")
                                : CoverShown() ? GetFromINI(kSection, QStringLiteral("lblThisPage.CoverCaption"))
                                               : GetFromINI(kSection, QStringLiteral("lblThisPage.Caption")));
    });
    g.Step([&] { FitPanelToTexts(); });
    g.Step([&] { pageBox.frmPage->SetBackColor(bTheme ? 0xFFFFFF : 0); });
    iThisPage = 0;
    view = PreviewView::FitScreen;
    // A cover takes a branch of its own and returns. It has no paging and no two-page view, so the
    // steps after the branch concern pages alone.
    if (g.Cond([&] { return CoverShown(); })) {
        g.Step([&] {
            cmdChangeView->SetEnabled(true);
            cmdChangeView->SetCaption(ViewName(previewlayout::NextView(view, true, false)));
        });
        // The order matters from here on: PlaceFitBox reads the scale, PlacePanelBesidePage reads
        // the box's place, and WriteThisPage draws into that box at that scale. The page branch
        // below keeps the same order.
        g.Step([&] {
            fZoomX = fZoomY = previewlayout::FitScale(currentAlbumSpec, WindowSize(), QSizeF(lCoverWidth, lCoverHeight), true);
        });
        g.Step([&] { PlaceFitBox(QSizeF(lCoverWidth, lCoverHeight)); });
        g.Step([&] { PlacePanelBesidePage(); });
        g.Step([&] { WriteThisPage(iCurCover); });
        g.Step([&] {
            // These stay disabled for as long as a cover is shown, because NotBusy leaves them
            // alone in that case.
            for (Control* c : std::initializer_list<Control*>{cmdFirst, cmdPrevious, cmdNext, cmdLast, txtThisPage})
                c->SetEnabled(false);
        });
        return;
    }
    g.Step([&] { cmdChangeView->SetEnabled(previewlayout::ChangeViewEnabled(currentAlbumSpec)); });
    // Must come before the caption, which names the next view and depends on whether two pages are
    // offered.
    g.Step([&] { bTwoPageView = previewlayout::TwoPageViewOffered(currentAlbumSpec); });
    g.Step([&] { cmdChangeView->SetCaption(ViewName(previewlayout::NextView(view, false, bTwoPageView))); });
    g.Step([&] {
        fZoomX = fZoomY = previewlayout::FitScale(currentAlbumSpec, WindowSize(), QSizeF(lPageWidth, lPageHeight), false);
    });
    g.Step([&] { PlaceFitBox(QSizeF(lPageWidth, lPageHeight)); });
    g.Step([&] { PlacePanelBesidePage(); });
    // Frames in the order saving writes them; the album is not marked as changed.
    elementedits::OrderFramesAsSaved(g);
    // The preview opens at the page being edited. A current page outside 1 to iPages, such as 0,
    // opens it at page 1.
    g.Step([&] { WriteThisPage(iCurPage >= 1 && iCurPage <= iPages ? iCurPage : 1); });
}

void frmPrintPreview::cmdClose_Click() {
    Guard g(Location("cmdClose_Click"));
    // The place is saved before anything is unloaded, while the panel can still be asked for it,
    // and rounded to a whole twip: 1234.6 is stored as "1235".
    g.Step([&] { SaveSetting(sBrandName, kSettings, kPanelLeft, QString::number(std::lround(picInterface->LeftTwips()))); });
    g.Step([&] { SaveSetting(sBrandName, kSettings, kPanelTop, QString::number(std::lround(picInterface->TopTwips()))); });
    g.Step([&] { pageBox.UnloadPage(); });
    g.Step([&] { pageBox2.UnloadPage(); });
    g.Step([&] {
        if (txtThisPage) txtThisPage->Editor()->removeEventFilter(m_enterFilter.get());
        Unload();
    });
}

// --- the panel -----------------------------------------------------------------------------------

void frmPrintPreview::lblThisPage_MouseDown(int, int, double X, double Y) {
    // The panel follows the mouse until the button is released, the point pressed staying under the
    // mouse; its place is not held to the screen.
    m_grab = QPointF(X, Y);
}

void frmPrintPreview::lblThisPage_MouseMove(int Button, int, double X, double Y) {
    if (Button == 0) return;
    Guard g(Location("lblThisPage_MouseDown"));
    g.Step([&] {
        // X and Y are relative to the label, which moves along with the panel, so adding the
        // distance from the grabbed point is enough. Pressed at 100 and now at 130, a panel at 600
        // goes to 630, and the mouse is over point 100 of the label again.
        picInterface->MoveTwips(picInterface->LeftTwips() + X - m_grab.x(), picInterface->TopTwips() + Y - m_grab.y(),
                                picInterface->WidthTwips(), picInterface->HeightTwips());
    });
}

// Locks the panel while a part is drawn; NotBusy must follow. The pair must not be nested: a
// second Busy would find the view button already disabled, remember "False", and the button would
// stay disabled afterwards.
void frmPrintPreview::Busy() {
    Guard g(Location("Busy"));
    m_busy = true;
    // The controls about to be disabled take the keyboard focus with them; NotBusy gives it back.
    g.Step([&] {
        QWidget* focus = QApplication::focusWidget();
        // Only focus inside this window is remembered, so that ending a render does not pull the
        // focus over from another window.
        m_focusBefore = focus && focus->window() == widget() ? focus : nullptr;
    });
    g.Step([&] { SetScreenMousePointer(vbHourglass); });
    g.Step([&] { sChangeViewEnabled = cmdChangeView->Enabled() ? QStringLiteral("True") : QStringLiteral("False"); });
    g.Step([&] {
        for (Control* c : std::initializer_list<Control*>{cmdChangeView, cmdClose, cmdFirst, cmdPrevious, cmdNext, cmdLast, txtThisPage})
            c->SetEnabled(false);
    });
    g.Step([&] { txtThisPage->Refresh(); });
}

void frmPrintPreview::NotBusy() {
    Guard g(Location("NotBusy"));
    // The view button goes back to its remembered state instead of simply being enabled, because
    // Form_Activate may have disabled it for this album.
    g.Step([&] { cmdChangeView->SetEnabled(sChangeViewEnabled == u"True"); });
    g.Step([&] { cmdClose->SetEnabled(true); });
    if (!g.Cond([&] { return CoverShown(); })) {
        g.Step([&] {
            for (Control* c : std::initializer_list<Control*>{cmdFirst, cmdPrevious, cmdNext, cmdLast, txtThisPage}) c->SetEnabled(true);
            txtThisPage->Refresh();
        });
    }
    g.Step([&] { SetScreenMousePointer(vbDefault); });
    // Comes after the controls are enabled again, as GiveBackFocus passes over a disabled one.
    // m_busy is cleared last, so paging keys are ignored until everything is restored.
    g.Step([&] { GiveBackFocus(); });
    m_busy = false;
}

void frmPrintPreview::GiveBackFocus() {
    // Without it the window would take no key after a typed page (Enter, Escape, the paging keys).
    QWidget* window = widget();
    if (!window) return;
    // The earlier widget gets the focus back if it can take it. Otherwise the window's own area
    // takes it, but only when the present focus widget is missing or disabled, so that a usable
    // focus is not moved.
    if (m_focusBefore && m_focusBefore->isEnabled() && m_focusBefore->isVisible()) m_focusBefore->setFocus();
    else if (!window->focusWidget() || !window->focusWidget()->isEnabled()) ClientWidget()->setFocus();
    m_focusBefore = nullptr;
}

// --- keys and paging -----------------------------------------------------------------------------

void frmPrintPreview::Form_KeyDown(int& KeyCode, int) {
    Guard g(Location("Form_KeyDown"));
    // A paging key that arrives during a render is dropped; acting on it would start a second
    // render inside the first.
    if (m_busy) return;
    struct KeyStep {
        int key;
        void (frmPrintPreview::*step)();
    };
    static constexpr KeyStep kKeys[] = {
        {vbKeyPageUp, &frmPrintPreview::cmdPrevious_Click}, {vbKeyLeft, &frmPrintPreview::cmdPrevious_Click},
        {vbKeyPageDown, &frmPrintPreview::cmdNext_Click},   {vbKeyRight, &frmPrintPreview::cmdNext_Click},
        {vbKeyHome, &frmPrintPreview::cmdFirst_Click},      {vbKeyUp, &frmPrintPreview::cmdFirst_Click},
        {vbKeyEnd, &frmPrintPreview::cmdLast_Click},        {vbKeyDown, &frmPrintPreview::cmdLast_Click},
    };
    for (const KeyStep& k : kKeys)
        if (k.key == KeyCode) {
            g.Step([&] { (this->*k.step)(); });
            return;
        }
}

void frmPrintPreview::cmdFirst_Click() {
    Guard g(Location("cmdFirst_Click"));
    // An empty result means there is no step to take, and the number box and the page stay as they
    // are. The other three step handlers work the same way.
    if (const std::optional<int> n = previewlayout::FirstPage(iThisPage)) g.Step([&] { WriteThisPage(*n); });
}

void frmPrintPreview::cmdPrevious_Click() {
    Guard g(Location("cmdPrevious_Click"));
    if (const std::optional<int> n = previewlayout::PreviousPage(currentAlbumSpec, iThisPage, view == PreviewView::TwoPages))
        g.Step([&] { WriteThisPage(*n); });
}

void frmPrintPreview::cmdNext_Click() {
    Guard g(Location("cmdNext_Click"));
    if (const std::optional<int> n = previewlayout::NextPage(currentAlbumSpec, iThisPage, view == PreviewView::TwoPages))
        g.Step([&] { WriteThisPage(*n); });
}

void frmPrintPreview::cmdLast_Click() {
    Guard g(Location("cmdLast_Click"));
    if (const std::optional<int> n = previewlayout::LastPage(iThisPage, iPages)) g.Step([&] { WriteThisPage(*n); });
}

void frmPrintPreview::WriteThisPage(int page) {
    tmrThisPage->SetEnabled(false);
    // m_accepted counts the calls of AcceptThisPage and shows whether SetText already led to one.
    // Changing "3" to "4" fires the change handler, the count rises and nothing more is done;
    // writing "1" over "1" leaves the count alone, so the call is made directly.
    const int before = m_accepted;
    // Marks the text as the program's, so that txtThisPage_Change accepts it at once instead of
    // starting the pause meant for typing. The timer was stopped above so that a number typed
    // earlier cannot replace this page afterwards.
    m_programWrite = true;
    Guard g(Location("txtThisPage_Change"));
    g.Step([&] { txtThisPage->SetText(QString::number(page)); });
    m_programWrite = false;
    // The same text again fires no change; a write from the program still renders it.
    if (m_accepted == before) AcceptThisPage();
}

void frmPrintPreview::txtThisPage_Change() {
    if (m_programWrite) {
        AcceptThisPage();
        return;
    }
    // Typed: each digit waits for the next, so that "12" is page 12, not page 1 and then page 12.
    tmrThisPage->SetEnabled(false);
    // Switching the timer off and on makes the pause count from the latest digit.
    tmrThisPage->SetEnabled(true);
}

// Also called directly when Enter is pressed. Switching the timer off first makes it fire once per
// typed number instead of repeating.
void frmPrintPreview::tmrThisPage_Timer() {
    tmrThisPage->SetEnabled(false);
    AcceptThisPage();
}

bool frmPrintPreview::TypedNumberWaits() const { return tmrThisPage && tmrThisPage->Enabled(); }

void frmPrintPreview::AcceptThisPage() {
    // Counted before any of the early returns, since WriteThisPage needs to know that the text was
    // handled, not that a page was drawn.
    ++m_accepted;
    Guard g(Location("txtThisPage_Change"));
    // For a cover the text is not read at all: the current cover part is drawn on every call, and
    // iThisPage takes its number.
    if (g.Cond([&] { return CoverShown(); })) {
        g.Step([&] { CreateCover(CoverElement()); });
        iThisPage = int16_t(iCurCover);
        return;
    }
    // Digits only, 1 to the page count; a longer number is simply no page of the album.
    const std::optional<int> n = previewlayout::TypedPage(txtThisPage->Text(), iPages);
    // With 20 pages, "0", "21" or an empty box gives no number, and the page on show stays. So
    // does a number that is already shown.
    if (!n || *n == iThisPage) return;
    g.Step([&] { RenderPages(*n); });
    // Set only after rendering: Create2Pages compares the new number with iThisPage, which must
    // still be the page shown before.
    iThisPage = int16_t(*n);
}

// --- views ---------------------------------------------------------------------------------------

QString frmPrintPreview::ViewName(PreviewView v) const {
    switch (v) {
    case PreviewView::FitScreen: return sFitScreen;
    case PreviewView::TrueSize: return sTrueSize;
    case PreviewView::TwoPages: return sTwoPages;
    }
    return {};
}

void frmPrintPreview::MoveBoxInto(Container* parent) {
    pageBox.frmPage->SetContainer(parent);
    // The card frame lies behind the box, in the same container.
    pageBox.frmBorder->SetContainer(parent);
}

void frmPrintPreview::HideBoxes() {
    for (Control* c : std::initializer_list<Control*>{pageBox.frmPage, pageBox2.frmPage, pageBox.frmBorder, pageBox2.frmBorder})
        c->SetVisible(false);
}

// Lays the box out at the scale already in fZoomX and takes it out of the true-size viewport if it
// was there. The boxes and their frames are left hidden.
void frmPrintPreview::PlaceFitBox(QSizeF units) {
    HideBoxes();
    MoveBoxInto(this);
    const QRectF box = previewlayout::CentredBox(WindowSize(), units, fZoomX);
    pageBox.frmPage->MoveTwips(box.left(), box.top(), box.width(), box.height());
}

void frmPrintPreview::PlaceTrueSize(QSize mm, QSizeF units) {
    // The box's present place is taken as the fitted one, so PlaceFitBox must have run just
    // before.
    const QRectF fit(pageBox.frmPage->LeftTwips(), pageBox.frmPage->TopTwips(), pageBox.frmPage->WidthTwips(),
                     pageBox.frmPage->HeightTwips());
    const previewlayout::TrueSizePlacement p =
        previewlayout::PlaceTrueSize(WindowSize(), fit, mm, units, VScroll1->WidthTwips(), HScroll1->HeightTwips());
    fZoomX = p.zoomX;
    fZoomY = p.zoomY;
    // Without a viewport the box lies directly on the form, and the viewport and both bars are
    // hidden.
    if (!p.viewport) {
        MoveBoxInto(this);
        pageBox.frmPage->MoveTwips(p.boxPlace.left(), p.boxPlace.top(), p.box.width(), p.box.height());
        LeaveTrueSize();
        return;
    }
    const QRectF& v = p.viewportPlace;
    frmZoomWindow->MoveTwips(v.left(), v.top(), v.width(), v.height());
    MoveBoxInto(frmZoomWindow);
    // Places inside the viewport count from its own corner, so 0, 0 shows the item's top left. The
    // box keeps its full size and the viewport shows a section of it.
    pageBox.frmPage->MoveTwips(0, 0, p.box.width(), p.box.height());
    frmZoomWindow->SetVisible(true);
    const std::pair<ScrollBar*, const previewlayout::ScrollRange*> bars[] = {{HScroll1, &p.across}, {VScroll1, &p.down}};
    for (const auto& [bar, range] : bars) {
        // Each bar is decided on its own: an item too wide but not too high gets the horizontal
        // bar alone.
        bar->SetVisible(range->shown);
        if (!range->shown) continue;
        bar->MoveTwips(range->place.left(), range->place.top(), range->place.width(), range->place.height());
        // Back to the item's top-left corner first: the value's change moves the box there.
        bar->SetValue(0);
        bar->SetMax(range->max);
        bar->SetSmallChange(range->smallChange);
        bar->SetLargeChange(range->largeChange);
        bar->ZOrder(0);
    }
}

void frmPrintPreview::LeaveTrueSize() {
    // The place is read before the box changes its container and set again afterwards. The block
    // is skipped when the box already lies on the form, as it does after PlaceFitBox.
    if (pageBox.frmPage->Parent() != this) {
        const QRectF at(pageBox.frmPage->LeftTwips(), pageBox.frmPage->TopTwips(), pageBox.frmPage->WidthTwips(),
                        pageBox.frmPage->HeightTwips());
        MoveBoxInto(this);
        pageBox.frmPage->MoveTwips(at.left(), at.top(), at.width(), at.height());
    }
    for (Control* c : std::initializer_list<Control*>{frmZoomWindow, VScroll1, HScroll1}) c->SetVisible(false);
}

void frmPrintPreview::cmdChangeView_Click() {
    Guard g(Location("cmdChangeView_Click"));
    const bool cover = g.Value(false, [&] { return CoverShown(); });
    const QSizeF units = cover ? QSizeF(lCoverWidth, lCoverHeight) : QSizeF(lPageWidth, lPageHeight);
    const QSize mm = cover ? QSize(iCoverWidthMM, iCoverHeightMM) : QSize(iPageWidthMM, iPageHeightMM);
    // Each change of view starts from the fitted layout, whichever view comes next, because
    // PlaceTrueSize builds on the fitted box. Create2Pages later replaces the scale with that of
    // its pair.
    g.Step([&] { fZoomX = fZoomY = previewlayout::FitScale(currentAlbumSpec, WindowSize(), units, cover); });
    g.Step([&] { PlaceFitBox(units); });
    const bool twoPages = !cover && bTwoPageView;
    const PreviewView next = previewlayout::NextView(view, cover, twoPages);
    if (next == PreviewView::TrueSize) g.Step([&] { PlaceTrueSize(mm, units); });
    else g.Step([&] { LeaveTrueSize(); });
    // Must be set before RenderShown, since RenderPages chooses between one page and two by it.
    // The caption set afterwards names the view the next click brings, not the one now shown.
    view = next;
    g.Step([&] { RenderShown(); });
    g.Step([&] { cmdChangeView->SetCaption(ViewName(previewlayout::NextView(view, cover, twoPages))); });
}

void frmPrintPreview::RenderShown() {
    if (CoverShown()) {
        CreateCover(CoverElement());
        return;
    }
    RenderPages(iThisPage);
}

void frmPrintPreview::RenderPages(int nr) {
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), nr - 1);
    if (view == PreviewView::TwoPages) Create2Pages(page);
    else CreatePage(page);
}

// --- true-size scrolling -------------------------------------------------------------------------

void frmPrintPreview::HScroll1_Change() {
    // The bar's value is the distance scrolled in twips, so the box moves the opposite way: a
    // value of 300 puts its left edge at -300. The other coordinate is kept, which lets the two
    // bars work independently.
    pageBox.frmPage->MoveTwips(-HScroll1->Value(), pageBox.frmPage->TopTwips(), pageBox.frmPage->WidthTwips(),
                               pageBox.frmPage->HeightTwips());
}
void frmPrintPreview::HScroll1_Scroll() { HScroll1_Change(); }
void frmPrintPreview::VScroll1_Change() {
    pageBox.frmPage->MoveTwips(pageBox.frmPage->LeftTwips(), -VScroll1->Value(), pageBox.frmPage->WidthTwips(),
                               pageBox.frmPage->HeightTwips());
}
void frmPrintPreview::VScroll1_Scroll() { VScroll1_Change(); }

// --- renderers -----------------------------------------------------------------------------------

template <class F>
void frmPrintPreview::Render(const char* procedure, F&& build) {
    Guard g(Location(procedure));
    Busy();
    // The build step draws the part and returns the colours around it; a default Surround is the
    // fallback value. The panel is then brought to the front again, above what was just drawn.
    const preview::Surround s = g.Value(preview::Surround{}, std::forward<F>(build));
    g.Step([&] { SetBackColor(s.window); });
    g.Step([&] { picInterface->ZOrder(0); });
    NotBusy();
}

void frmPrintPreview::CreatePage(pugi::xml_node page) {
    Render("CreatePage", [&] { return pageBox.CreatePage(currentAlbumSpec, page, fZoomX); });
    TellMissingPictures(page);
}

void frmPrintPreview::CreatePage2(pugi::xml_node page) {
    Render("CreatePage2", [&] { return pageBox2.CreatePage(currentAlbumSpec, page, fZoomX); });
    TellMissingPictures(page);
}

void frmPrintPreview::CreateCover(pugi::xml_node cover) {
    Render("CreateCover", [&] { return pageBox.CreateCover(currentAlbumSpec, cover, fZoomX); });
    TellMissingPictures(cover);
}

// Collects the part's missing pictures that have not been told in this showing and leaves the
// message for later. Names are compared without regard to case, so "A.jpg" and "a.jpg" count as
// one.
void frmPrintPreview::TellMissingPictures(pugi::xml_node part) {
    Guard g(Location("TellMissingPictures"));
    const QString folder = sAlbumsRoot + sAlbumName + u'\\';
    QStringList fresh;
    for (const QString& name : g.Value(QStringList(), [&] { return MissingAlbumPictures(part, folder); }))
        if (!m_toldMissing.contains(name, Qt::CaseInsensitive)) fresh << name;
    if (fresh.isEmpty()) return;
    // Once a showing: paging back to the page does not tell it again.
    m_toldMissing << fresh;
    for (const QString& name : fresh) m_missingToTell << ShownPath(folder + name);
    // The sizes are equal only if the list was empty before this call, that is, when no message is
    // pending. If the left page lacks two pictures, 2 equals 2 and the message is scheduled; if
    // the right page lacks one more, 3 is not 1 and the name joins the same box. The zero delay
    // lets both pages finish first.
    if (m_missingToTell.size() == fresh.size()) g.Step([&] { QTimer::singleShot(0, widget(), [this] { TellMissingNow(0); }); });
}

void frmPrintPreview::TellMissingNow(int waited) {
    if (!IsLoaded() || m_missingToTell.isEmpty()) return;
    // A box takes the active window for its owner: shown while the opening preview is not yet
    // active, it would lie under the full-screen window. The wait for the activation is bounded.
    if (QApplication::activeWindow() != widget() && waited < kActivationWait) {
        // Looks again after kActivationStep and carries the time waited along. Once that reaches
        // kActivationWait the box is shown even if the window is still not active.
        QTimer::singleShot(kActivationStep, widget(), [this, waited] { TellMissingNow(waited + kActivationStep); });
        return;
    }
    // The list is emptied before the box opens, so names found while it is open start a new list
    // and schedule a message of their own.
    const QStringList shown = std::exchange(m_missingToTell, {});
    Guard g(Location("TellMissingPictures"));
    g.Step([&] { MsgBox(GetFromINI(kSection, QStringLiteral("PictureMissing")) + vbCrLf + vbCrLf + shown.join(vbCrLf), vbExclamation, sBrandName); });
}

void frmPrintPreview::Create2Pages(pugi::xml_node page) {
    Guard g(Location("Create2Pages"));
    const int n = NrOf(page);
    if (previewlayout::SamePair(previewlayout::PairClassOf(currentAlbumSpec), iThisPage, n)) return;
    // Hidden first because a pair may have just one page, and the box on the empty side would
    // otherwise go on showing its former page.
    g.Step([&] { HideBoxes(); });
    const previewlayout::TwoPages pair = previewlayout::ArrangeTwoPages(currentAlbumSpec, WindowSize(), n);
    // The pair has its own scale, which must be in place before CreatePage and CreatePage2 read
    // fZoomX below.
    fZoomX = fZoomY = pair.zoom;
    g.Step([&] {
        MoveBoxInto(this);
        pageBox.frmPage->MoveTwips(pair.first.left(), pair.first.top(), pair.first.width(), pair.first.height());
        pageBox2.frmPage->MoveTwips(pair.second.left(), pair.second.top(), pair.second.width(), pair.second.height());
    });
    const pugi::xml_node root = domAlbum.documentElement();
    // Page numbers count from 1, and 0 means that this side of the pair has no page; its box then
    // stays hidden.
    if (pair.firstPage > 0) CreatePage(ChildAt(root, pair.firstPage - 1));
    if (pair.secondPage > 0) CreatePage2(ChildAt(root, pair.secondPage - 1));
}
