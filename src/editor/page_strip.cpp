// The page strip of the overview: selecting a page, its pop-up menu, opening it, dragging pages and
// layouts onto page buttons, and scrolling the strip. The rules are pure functions (page_strip.h);
// the handlers read the window and apply them.
#include "editor/page_strip.h"

#include "app/edition.h"
#include "ui/frm_about.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "editor/frm_vendaro.h"
#include "editor/page_moves.h"
#include "editor/pages/page_management.h"
#include "canvas/vendaro_extra.h"
#include "layouts/apply_layout.h"
#include "layouts/layout_library.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"

#include <cstdlib>

using namespace modGlobal;

namespace pagestrip {

namespace {

// The test finds "AG" anywhere in the page type, not just at its start, and it is case-sensitive.
bool Agenda(const Album& a) { return a.pageType.contains(QLatin1String("AG")); }
// Other products are never locked here, because the agenda test comes first and the callback is
// not reached. An agenda whose Album carries no callback counts as locked on every page, so a rule
// that lacks the information refuses rather than allows.
bool AgendaLocked(const Album& a, int page) {
    return Agenda(a) && !(a.agendaEditable && a.agendaEditable(int16_t(page)));
}
// The title page of a 13-page calendar.
bool Calendar13(const Album& a) { return CalendarKindOf(a.pageType).titlePage && a.pages == 13; }
// On a themed calendar with month versos the even pages are the versos: page 4 is kept from
// layouts, page 5 is not. Without a theme both take one.
bool ThemedKalEven(const Album& a, int t) { return CalendarKindOf(a.pageType).monthVersos && a.theme && t % 2 == 0; }
// Agenda moves stay between open neighbours.
bool AgendaMoveRefused(const Album& a, int s, int t) {
    // Both ends must be open and at most one place apart. With pages 7, 8 and 9 open, 7 to 8
    // passes but 7 to 9 is refused, since the distance is 2. A page compared with itself has
    // distance 0 and depends only on its own lock.
    return Agenda(a) && (std::abs(s - t) > 1 || AgendaLocked(a, t) || AgendaLocked(a, s));
}

} // namespace

// Copies the globals into a value. The handlers build a fresh one for each event instead of
// keeping it, so a change of product or page count is seen at the next click or drag.
Album OpenAlbum() {
    Album a;
    a.pageType = sPageType;
    a.cover = sCover;
    a.format = sFormat;
    a.versoFolder = sVersoFolder;
    a.pages = iPages;
    a.theme = bTheme;
    // Without this pointer AgendaLocked would treat every page of an agenda as printed.
    a.agendaEditable = &AgendaEditablePage;
    return a;
}

// Pages count from 1. The mouse handler uses this to ignore a press altogether, and
// LayoutDropRefused uses it to turn layouts away, so a new fixed page added here affects both.
bool CannotDesign(const Album& a, int page) {
    if (a.pageType == QLatin1String("11A7") && (page == 1 || page == 22)) return true;
    return AgendaLocked(a, page);
}

// The order of the tests decides the family: a verso folder wins over the card fold, and the fold
// wins over the spread format. Whatever matches none of them gets the plain page texts.
CopyFamily CopyFamilyFor(const Album& a, int n) {
    if (!a.versoFolder.isEmpty()) return n % 2 ? CopyFamily::Recto : CopyFamily::Verso;
    const CardFold fold = CardFoldOf(a.pageType);
    if (fold == CardFold::FourPanels) {
        // Four panels make one card, so the remainder repeats per card: page 5 is a recto again,
        // page 6 gives 2 and is a left panel, and page 8 gives 0 and falls to the default, the
        // verso.
        switch (n % 4) {
        case 1: return CopyFamily::Recto;
        case 2: return CopyFamily::Left;
        case 3: return CopyFamily::Right;
        default: return CopyFamily::Verso;
        }
    }
    if (fold == CardFold::RectoVerso) return n % 2 ? CopyFamily::Recto : CopyFamily::Verso;
    if (fold == CardFold::OutsideInside) return n % 2 ? CopyFamily::Outside : CopyFamily::Inside;
    // Both conditions are needed: an "SP" cover whose format lacks "_2" keeps the page wording.
    if (a.cover == QLatin1String("SP") && a.format.contains(QLatin1String("_2"))) return CopyFamily::Spread;
    return CopyFamily::Page;
}

// Each list fills CopyCaptions by position: menu, one, x, ten, all. All five are strings, so two
// swapped entries would still compile and put the wrong text on a menu entry.
CopyCaptions CaptionsOf(CopyFamily family) {
    switch (family) {
    case CopyFamily::Page:
        return {sVendaro_mnuCopyPage_Caption, sVendaro_mnuCopyPage1_Caption, sVendaro_mnuCopyPageX_Caption,
                sVendaro_mnuCopyPage10_Caption, sVendaro_mnuCopyPageAll_Caption};
    case CopyFamily::Spread:
        return {sVendaro_mnuCopyPage_Caption_Spread, sVendaro_mnuCopyPage1_Caption_Spread,
                sVendaro_mnuCopyPageX_Caption_Spread, sVendaro_mnuCopyPage10_Caption_Spread,
                sVendaro_mnuCopyPageAll_Caption_Spread};
    case CopyFamily::Recto:
        return {sVendaro_mnuCopyRectoPage_Caption, sVendaro_mnuCopyRectoPage1_Caption,
                sVendaro_mnuCopyRectoPageX_Caption, sVendaro_mnuCopyRectoPage10_Caption,
                sVendaro_mnuCopyRectoPageAll_Caption};
    case CopyFamily::Verso:
        return {sVendaro_mnuCopyVersoPage_Caption, sVendaro_mnuCopyVersoPage1_Caption,
                sVendaro_mnuCopyVersoPageX_Caption, sVendaro_mnuCopyVersoPage10_Caption,
                sVendaro_mnuCopyVersoPageAll_Caption};
    case CopyFamily::Left:
        return {sVendaro_mnuCopyLeftPage_Caption, sVendaro_mnuCopyLeftPage1_Caption, sVendaro_mnuCopyLeftPageX_Caption,
                sVendaro_mnuCopyLeftPage10_Caption, sVendaro_mnuCopyLeftPageAll_Caption};
    case CopyFamily::Right:
        return {sVendaro_mnuCopyRightPage_Caption, sVendaro_mnuCopyRightPage1_Caption,
                sVendaro_mnuCopyRightPageX_Caption, sVendaro_mnuCopyRightPage10_Caption,
                sVendaro_mnuCopyRightPageAll_Caption};
    case CopyFamily::Inside:
        return {sVendaro_mnuCopyInside_Caption, sVendaro_mnuCopyInside1_Caption, sVendaro_mnuCopyInsideX_Caption,
                sVendaro_mnuCopyInside10_Caption, sVendaro_mnuCopyInsideAll_Caption};
    case CopyFamily::Outside:
        return {sVendaro_mnuCopyOutside_Caption, sVendaro_mnuCopyOutside1_Caption, sVendaro_mnuCopyOutsideX_Caption,
                sVendaro_mnuCopyOutside10_Caption, sVendaro_mnuCopyOutsideAll_Caption};
    }
    // Reached only by a value outside the enumeration, and gives five empty texts. As the switch
    // has no default, a compiler that checks enumerations can warn when a new family is left out.
    return {};
}

// Everything starts visible and is switched off case by case, so an entry added to PopupEntries
// shows until a rule here hides it.
PopupEntries PopupFor(const Album& a, int curPage, bool changePagesEnabled) {
    PopupEntries e;
    const bool title = Calendar13(a) && curPage == 1;
    e.copy = !title;
    // The separator follows its entry. With templates, a 12-page calendar shows both on each page
    // and a 13-page one from page 2 on; any other page count hides them.
    e.startMonth = e.sep3 =
        CalendarKindOf(a.pageType).templates && (a.pages == 12 || (a.pages == 13 && curPage > 1));
    e.changePages2 = changePagesEnabled;
    // The theme case comes first because it already hides all that the title case would, and more.
    // On a themed title page the copy entry is still hidden, by the assignment above.
    if (a.theme) {
        e.background = e.sep1 = e.delPage = e.sep2 = e.crtStyle = e.sveStyle = false;
    } else if (title) {
        e.sep2 = e.crtStyle = e.sveStyle = false;
    }
    return e;
}

// Most answers fall on entering a button and then stand: while the pointer stays over it the icon
// is left as it is, except for a page held over itself.
Icon DragOverAnswer(const Album& a, bool overview, Source source, int s, int t, int state) {
    if (!overview) return Icon::Unchanged;
    switch (source) {
    case Source::Layout:
        if (state == platform::vbEnter)
            return AgendaLocked(a, t) || ThemedKalEven(a, t) ? Icon::NoDrop : Icon::MayDrop;
        // Leaving puts the no-drop icon back, so the gaps between buttons do not keep the last
        // button's may-drop.
        if (state == platform::vbLeave) return Icon::NoDrop;
        return Icon::Unchanged;
    case Source::Page:
        // Enter does not single out the page's own button, so the icon set there is replaced here
        // as soon as the over state arrives.
        if (state == platform::vbOver) return s == t ? Icon::Cleared : Icon::Unchanged;
        if (state == platform::vbEnter)
            return AgendaMoveRefused(a, s, t) || ((t == 1 || s == 1) && Calendar13(a)) ? Icon::NoDrop : Icon::MayDrop;
        if (state == platform::vbLeave) return Icon::NoDrop;
        return Icon::Unchanged;
    default:
        return Icon::Unchanged;
    }
}

bool LayoutDropRefused(const Album& a, int t) { return CannotDesign(a, t) || ThemedKalEven(a, t); }

// A move also shifts the pages between s and t, yet testing the two ends is enough to protect a
// calendar's title: page 1 can lie in the range only as one of its ends.
bool PageDropRefused(const Album& a, int s, int t) {
    if (a.pageType == QLatin1String("11A7") && (s == 1 || s == 22 || t == 1 || t == 22)) return true;
    if (AgendaMoveRefused(a, s, t)) return true;
    return Calendar13(a) && (s == 1 || t == 1);
}

// The caller distinguishes the outcomes: after Ignored and Refused it returns at once, after
// Nothing it still goes on to mark the tip as changed.
Drop DropAction(const Album& a, bool overview, Source source, int s, int t) {
    switch (source) {
    case Source::Layout:
        if (!overview) return Drop::Ignored;
        return LayoutDropRefused(a, t) ? Drop::Refused : Drop::ApplyLayout;
    case Source::Page:
        if (!overview) return Drop::Ignored;
        // Tested before the refusals, so a locked or title page dropped on itself counts as
        // Nothing, not as Refused.
        if (s == t) return Drop::Nothing;
        return PageDropRefused(a, s, t) ? Drop::Refused : Drop::MovePage;
    case Source::OtherButton:
        return overview ? Drop::Nothing : Drop::Ignored;
    default:
        return Drop::Ignored;
    }
}

} // namespace pagestrip

namespace {

// Layout and page buttons are the same class, so the type alone cannot separate them. The elements
// of a control array share a name, and element 0 of each array supplies the one to compare with.
pagestrip::Source SourceOf(frmVendaro& w, platform::Control& source) {
    using pagestrip::Source;
    if (dynamic_cast<platform::ThumbnailView*>(&source)) return Source::Thumbnail;
    if (!dynamic_cast<platform::OptionButton*>(&source)) return Source::Other;
    if (source.Name() == w.optStyle(0).Name()) return Source::Layout;
    if (source.Name() == w.optPage(0).Name()) return Source::Page;
    return Source::OtherButton;
}

// The callers use image 1 for may-drop and image 2 for no-drop, so the order of the images in the
// About window's list matters.
QPixmap DragIcon(int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture(); }

} // namespace

// Connects what exists once per window. The page buttons are connected one at a time through
// WirePageButton.
void frmVendaro::WirePageStrip() {
    vsbPage->Change = [this] { vsbPage_Change(); };
    vsbPage->Scroll = [this] { vsbPage_Scroll(); };
    WireMenu(QStringLiteral("mnuEditPage"), [this] { mnuEditPage_Click(); });
    WirePageCommands();
}

// The index is captured by value, so each button keeps reporting its own page. The handlers also
// hold the window's pointer and must not be called after it is gone.
void frmVendaro::WirePageButton(platform::OptionButton& button, int index) {
    button.MouseDown = [this, index](int b, int s, double x, double y) { optPage_MouseDown(int16_t(index), b, s, x, y); };
    button.DblClick = [this, index] { optPage_DblClick(int16_t(index)); };
    button.DragOver = [this, index](platform::Control& src, double x, double y, int state) {
        optPage_DragOver(int16_t(index), src, x, y, state);
    };
    button.DragDrop = [this, index](platform::Control& src, double x, double y) {
        optPage_DragDrop(int16_t(index), src, x, y);
    };
}

// Reads iCurPage for both texts and entries, so the caller has to set the current page first.
void frmVendaro::PreparePagePopup(platform::Guard& g) {
    const pagestrip::Album album = pagestrip::OpenAlbum();
    const auto caption = [&](const char* name, const QString& text) {
        g.Step([&] { Menu(QString::fromLatin1(name))->SetCaption(text); });
    };
    const auto show = [&](const char* name, bool visible) {
        g.Step([&] { Menu(QString::fromLatin1(name))->SetVisible(visible); });
    };

    caption("mnuCopyPageDifPos", sVendaro_mnuCopyPageDifPos_Caption);
    const pagestrip::CopyCaptions c = pagestrip::CaptionsOf(pagestrip::CopyFamilyFor(album, iCurPage));
    caption("mnuCopyPage", c.menu);
    caption("mnuCopyPage1", c.one);
    caption("mnuCopyPageX", c.x);
    caption("mnuCopyPage10", c.ten);
    caption("mnuCopyPageAll", c.all);

    // The pop-up's entry runs the same command as mnuChangePages, so it is shown only while that
    // one is enabled.
    const bool changePages = g.Value(false, [&] { return Menu(QStringLiteral("mnuChangePages"))->Enabled(); });
    const pagestrip::PopupEntries e = pagestrip::PopupFor(album, iCurPage, changePages);
    show("mnuCopyPage", e.copy);
    show("mnuPopupPageSep3", e.sep3);
    show("mnuStartMonth", e.startMonth);
    show("mnuChangePages2", e.changePages2);
    show("mnuChngBackground", e.background);
    show("mnuPopupPageSep1", e.sep1);
    show("mnuDelPage", e.delPage);
    show("mnuPopupPageSep2", e.sep2);
    show("mnuCrtStyle", e.crtStyle);
    show("mnuSveStyle", e.sveStyle);
    show("mnuEditPage", true);
    show("mnuCopyPageDifPos", true);
}

void frmVendaro::optPage_MouseDown(int16_t Index, int Button, int /*Shift*/, double /*X*/, double /*Y*/) {
    platform::Guard g(QStringLiteral("frmVendaro:optPage_MouseDown"));
    // Returns before anything is touched: a press on a printed page neither changes the current
    // page nor opens the menu nor starts a drag.
    if (pagestrip::CannotDesign(pagestrip::OpenAlbum(), Index)) return;
    // Must come before the pop-up is prepared, and the copy and delete commands chosen from it act
    // on this page too.
    iCurPage = Index;
    g.Step([&] { optPage(Index).SetValue(true); });
    if (Button == platform::vbRightButton) {
        PreparePagePopup(g);
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupPage"))); });
    } else if (Button == platform::vbLeftButton && !CalendarKindOf(sPageType).monthVersos) {
        // Calendars with month versos never get this far, so their pages cannot be dragged to
        // another place.
        g.Step([&] { optPage(Index).Drag(platform::vbBeginDrag); });
    }
}

void frmVendaro::optPage_DblClick(int16_t Index) {
    platform::Guard g(QStringLiteral("frmVendaro:optPage_DblClick"));
    iCurPage = Index;
    g.Step([&] { EditPage(); });
}

void frmVendaro::mnuEditPage_Click() { EditPage(); }

// Takes no page number: it switches to the second tab, and the callers rely on iCurPage being set
// already.
void frmVendaro::EditPage() {
    platform::Guard g(QStringLiteral("frmVendaro:EditPage"));
    g.Step([&] { TabStrip1->SetSelectedItem(TabStrip1->Tabs()(QStringLiteral("tab2"))); });
    platform::Ignore([&] { picSlidePage->SetFocus(); });
}

void frmVendaro::optPage_DragOver(int16_t Index, platform::Control& Source, double /*X*/, double /*Y*/, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:optPage_DragOver"));
    const bool overview = g.Value(false, [&] { return ShownView() == View::Overview; });
    // Source.Index() is the dragged button and Index the one under the pointer. The icon is set on
    // the dragged control, which is why it lasts from one page button to the next.
    const pagestrip::Icon icon =
        pagestrip::DragOverAnswer(pagestrip::OpenAlbum(), overview, SourceOf(*this, Source), Source.Index(), Index, State);
    switch (icon) {
    case pagestrip::Icon::MayDrop: g.Step([&] { Source.SetDragIcon(DragIcon(1)); }); break;
    case pagestrip::Icon::NoDrop: g.Step([&] { Source.SetDragIcon(DragIcon(2)); }); break;
    case pagestrip::Icon::Cleared: g.Step([&] { Source.SetDragIcon(QPixmap()); }); break;
    case pagestrip::Icon::Unchanged: break;
    }
}

// Works out the action anew instead of trusting the icon shown during the drag.
void frmVendaro::optPage_DragDrop(int16_t Index, platform::Control& Source, double /*X*/, double /*Y*/) {
    platform::Guard g(QStringLiteral("frmVendaro:optPage_DragDrop"));
    const bool overview = g.Value(false, [&] { return ShownView() == View::Overview; });
    const int s = Source.Index(), t = Index;
    switch (pagestrip::DropAction(pagestrip::OpenAlbum(), overview, SourceOf(*this, Source), s, t)) {
    case pagestrip::Drop::Ignored:
    case pagestrip::Drop::Refused: return;
    case pagestrip::Drop::Nothing: break;
    case pagestrip::Drop::ApplyLayout:
        // A layout that was refused or declined leaves bTipChanged as it was.
        if (!DropLayout(g, int16_t(s), int16_t(t))) return;
        break;
    case pagestrip::Drop::MovePage:
        g.Step([&] { modVendaroExtra::PageDragDrop(int16_t(s), int16_t(t)); });
        break;
    }
    bTipChanged = true;
}

// s is the layout button's index and t the page, counted from 1. Returns false when nothing was
// done. The question comes before Busy, so the early returns have no busy state to undo.
bool frmVendaro::DropLayout(platform::Guard& g, int16_t s, int16_t t) {
    // A page the product prints itself (a wall calendar's title) takes no layout: no question, no
    // undo step, nothing marked changed.
    if (modGlobal::TakesNoLayout(currentAlbumSpec, t)) return false;
    bool asked = false;
    // Has to be asked before the layout is written, since afterwards the page's former state can
    // no longer be told.
    if (g.Value(false, [&] { return modVendaroExtra::PageChanged(t); })) {
        asked = true;
        const QString prompt = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Warning")) + platform::vbCrLf +
                               GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Continue"));
        if (platform::MsgBox(prompt, platform::vbYesNo, sBrandName) == platform::vbNo) return false;
    }
    g.Step([&] { Busy(); });
    // The page takes the layout's frames and look, announced as the page changed.
    const pugi::xml_node page = g.Value(pugi::xml_node(), [&] { return modGlobal::ChildAt(domAlbum.documentElement(), t - 1); });
    elementedits::Edit(g, page, [&](platform::Guard& g, pugi::xml_node) {
        g.Step([&] {
            // The button's index is not a position in the styles document, so StyleOfButton looks
            // the layout up.
            const pugi::xml_node layout = platform::Require(modGlobal::StyleOfButton(s));
            modGlobal::SetStyleOnPage(layout, t, false);
        });
    });
    g.Step([&] { frmPage(t).SetVisible(true); });
    // The counterpart of DeletePage, which sets the first tip text when a page is cleared.
    g.Step([&] { optPage(t).SetToolTipText(sVendaro_optPage_ToolTipText2); });
    // A page that held nothing frees no pictures, so the browser is then not rebuilt.
    if (asked) {
        // The browser shows the pictures the page used before as unused again.
        g.Step([&] { IkThumb1->SetCacheFile(QString()); });
        g.Step([&] { CreatePicThumbs(ShownBrowserFolder()); });
    }
    g.Step([&] { NotBusy(); });
    return true;
}

// A page the album gained takes a layout within the addition's undo step.
void frmVendaro::SetStyleOnPage(int16_t layout, int16_t page) {
    platform::Guard g(QStringLiteral("frmVendaro:SetStyleOnPage"));
    const elementedits::OneStep addition(true);
    const pugi::xml_node element = g.Value(pugi::xml_node(), [&] { return modGlobal::ChildAt(domAlbum.documentElement(), page - 1); });
    elementedits::Edit(g, element, [&](platform::Guard& g, pugi::xml_node) {
        g.Step([&] {
            // Unlike the page, the layout is not reduced by one: it counts from 0, and it is a
            // position in the styles document rather than a button index.
            const pugi::xml_node style = platform::Require(modGlobal::ChildAt(domStyles.documentElement(), layout));
            // The namespace is needed: inside this method the bare name would find the member
            // itself, not the free function.
            modGlobal::SetStyleOnPage(style, page, false);
        });
    });
}

void frmVendaro::vsbPage_Change() {
    // The strip moves opposite to the bar: a value of 300 places its top at -300, which brings
    // lower buttons into view.
    platform::Ignore([&] { picSlidePage->SetTop(-vsbPage->Value()); });
    platform::Ignore([&] { picPages->SetFocus(); });
}

// Shares the Change handler, so the strip follows the bar in the same way for both events.
void frmVendaro::vsbPage_Scroll() {
    platform::Guard g(QStringLiteral("frmVendaro:vsbPage_Scroll"));
    g.Step([&] { vsbPage_Change(); });
}
