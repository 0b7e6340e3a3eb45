// The album-wide commands of the Edit, Options and Help menus, and the switch between printing on
// both sides of a sheet and on its front only.
#include "editor/frm_vendaro.h"

#include "dialogs/look_writers.h"
#include "document/element_edits.h"

#include "app/colour.h"
#include "app/edition.h"
#include "ui/frm_about.h"
#include "ui/frm_settings.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "dialogs/frm_background.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "canvas/view_state.h"
#include "canvas/grid.h"
#include "editor/pages/page_margins.h"
#include "canvas/build_pictures.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "canvas/vendaro_extra.h"
#include "canvas/page_look.h"
#include "canvas/picture_placement.h"
#include "imaging/placement/placement_session.h"
#include "imaging/thumbnail_pane.h"

#include <pugixml.hpp>

#include <cstring>
#include <vector>

using namespace modGlobal;

namespace {

const QString kSection = QStringLiteral("frmVendaro");
QString Text(const char* key) { return GetFromINI(kSection, QString::fromLatin1(key)); }

void SaveViewSetting(const QString& key, const QString& value) {
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), key, value);
}

// The frames that follow the binding side; fixed objects stay where the product put them.
bool FollowsBinding(const pugi::xml_node& e) {
    const char* name = e.name();
    return !std::strcmp(name, xmlel::PICTURE) || !std::strcmp(name, xmlel::CLIPART) || !std::strcmp(name, xmlel::TEXT);
}

// The count at the head of a product code: three digits when there are three (the LUX, A3 and the
// large PRO books), else two, else one (a short double-sided code). Zero characters: no count.
int CountLength(const QString& code) {
    for (int n : {3, 2, 1})
        if (IsDigit(code.left(n))) return n;
    return 0;
}

// Two digits at least, so that every reader of the code (which takes its first two characters) finds
// the count; a count of one digit would read as the folded sheets of a booklet.
QString CountText(int count) { return QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0')); }

} // namespace

// --- menu wiring ---------------------------------------------------------------------------------

void frmVendaro::WireAlbumCommands() {
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuPrintPreview", &frmVendaro::mnuPrintPreview_Click},
        {"mnuCopyPages", &frmVendaro::mnuCopyPages_Click},
        {"mnuCopyPageDifPos", &frmVendaro::mnuCopyPageDifPos_Click},
        {"mnuChangePages", &frmVendaro::mnuChangePages_Click},
        {"mnuChangeBackgrounds", &frmVendaro::mnuChangeBackgrounds_Click},
        {"mnuChangeBackground", &frmVendaro::mnuChangeBackground_Click},
        {"mnuChngBackground", &frmVendaro::mnuChngBackground_Click},
        {"mnuChangeBorders", &frmVendaro::mnuChangeBorders_Click},
        {"mnuChangeBordersTxt", &frmVendaro::mnuChangeBordersTxt_Click},
        {"mnuChangePrinting", &frmVendaro::mnuChangePrinting_Click},
        {"mnuChangeCover", &frmVendaro::mnuChangeCover_Click},
        {"mnuChangeBinding", &frmVendaro::mnuChangeBinding_Click},
        {"mnuStandardStyle", &frmVendaro::mnuStandardStyle_Click},
        {"mnuThumbnails", &frmVendaro::mnuThumbnails_Click},
        {"mnuStyles", &frmVendaro::mnuStyles_Click},
        {"mnuToolbar", &frmVendaro::mnuToolbar_Click},
        {"mnuThumbsPos", &frmVendaro::mnuThumbsPos_Click},
        {"mnuDwnldBackgrounds", &frmVendaro::mnuDwnldBackgrounds_Click},
        {"mnuDwnldStyles", &frmVendaro::mnuDwnldStyles_Click},
        {"mnuSettings", &frmVendaro::mnuSettings_Click},
        {"mnuQuickstart", &frmVendaro::mnuQuickstart_Click},
        {"mnuSite", &frmVendaro::mnuSite_Click},
        {"mnuAbout", &frmVendaro::mnuAbout_Click},
    };
    for (const auto& [name, command] : commands)
        WireMenu(QString::fromLatin1(name), [this, command = command] { (this->*command)(); });
}

// --- dialogs -------------------------------------------------------------------------------------

void frmVendaro::mnuPrintPreview_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuPrintPreview_Click"));
    platform::Ignore([&] { ShowPrintPreview(); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuCopyPages_Click() { platform::Ignore([&] { ShowCopyPages(); }); }

void frmVendaro::mnuCopyPageDifPos_Click() { mnuCopyPages_Click(); }

void frmVendaro::mnuChangePages_Click() {
    if (bChangePages) platform::Ignore([&] { ShowPages(); });
}

void frmVendaro::mnuChangeBackgrounds_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeBackgrounds_Click"));
    bAllBackgrounds = true;
    platform::Ignore([&] { ShowBackground(); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuChangeBackground_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeBackground_Click"));
    bAllBackgrounds = false;
    const bool cover = g.Value(false, [&] { return ShownView() == View::CoverPart; });
    if (cover && sFormat == QStringLiteral("C6_2")) {
        // These spreads have no background pictures: the part's paper colour is chosen directly.
        const int32_t back = g.Value(int32_t(-1), [&] { return int32_t(frmCvr(iCurCover).BackColor()); });
        const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), back); });
        if (chosen && *chosen != back) g.Step([&] { SetPaperColor(VB2RGB(*chosen), int16_t(iCurCover)); });
        if (bSnap2Grid) {
            g.Step([&] { frmCvr(iCurCover).Cls(); });
            g.Step([] { modVendaroExtra::DrawGridCvr(int16_t(iGridSize)); });
        }
        g.Step([&] { RefreshCover(); });
    } else if (cover) {
        platform::Ignore([&] { ShowBackground(); });
        g.Step([&] { RefreshCover(); });
    } else {
        platform::Ignore([&] { ShowBackground(); });
        g.Step([&] { RefreshPage(); });
    }
}

void frmVendaro::mnuChngBackground_Click() { mnuChangeBackground_Click(); }

void frmVendaro::ShowBackground() {
    frmBackground& dialog = frmBackground::Instance();
    if (dialog.IsLoaded()) dialog.RefreshThumbs();
    dialog.Show(platform::vbModal);
}

QString frmVendaro::BackgroundFolder(int n) { return GetBGPath(n); }

void frmVendaro::AddOwnBackground(const QString& path) {
    bFixedPic = false;
    placementflow::ProcessPicture(path, 0, 0, 0);
}

void frmVendaro::SetThumbnailMaker(platform::ThumbnailView& pane) { pane.SetMaker(modImageKit::NewFolderThumbnails()); }

void frmVendaro::mnuChangeBorders_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeBorders_Click"));
    bAllBorders = true;
    platform::Ignore([&] { ShowBorder(); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuChangeBordersTxt_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeBordersTxt_Click"));
    bAllBorders = true;
    platform::Ignore([&] { ShowBorderTxt(); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuChangeCover_Click() { platform::Ignore([&] { ShowCover(); }); }
void frmVendaro::mnuChangeBinding_Click() { platform::Ignore([&] { ShowBinding(); }); }
void frmVendaro::mnuStandardStyle_Click() { platform::Ignore([&] { ShowStyleStandard(); }); }

void frmVendaro::mnuSettings_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuSettings_Click"));
    platform::Ignore([] { frmSettings::Instance().Show(platform::vbModal); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuQuickstart_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuQuickstart_Click"));
    platform::Ignore([&] { ShowQuickstart(); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuAbout_Click() {
    platform::Ignore([] { frmAbout::Instance().Show(platform::vbModal); });
}

// --- the window's layout -------------------------------------------------------------------------

void frmVendaro::ToggleView(const QString& location, bool& shown, const QString& key, platform::Control* pane) {
    platform::Guard g(location);
    shown = !shown;
    // Shown or hidden first, so that the layout below measures the window as it now is.
    if (pane) g.Step([&] { pane->SetVisible(shown); });
    g.Step([&] { SaveViewSetting(key, platform::CStr(shown)); });
    g.Step([&] { Busy(); });
    g.Step([&] { picResize_Resize(); });
    g.Step([&] { NotBusy(); });
}

void frmVendaro::mnuThumbnails_Click() {
    ToggleView(QStringLiteral("frmVendaro:mnuThumbnails_Click"), bThumbnails, QStringLiteral("Thumbnails"), nullptr);
}
void frmVendaro::mnuStyles_Click() {
    ToggleView(QStringLiteral("frmVendaro:mnuStyles_Click"), bStyles, QStringLiteral("Styles"), nullptr);
}
void frmVendaro::mnuToolbar_Click() {
    ToggleView(QStringLiteral("frmVendaro:mnuToolbar_Click"), bToolbar, QStringLiteral("Toolbar"), Toolbar1);
}

void frmVendaro::mnuThumbsPos_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuThumbsPos_Click"));
    // The splitters swap their roles with the pane, and their tips with them.
    if (iThumbPos == 0) {
        iThumbPos = 1;
        g.Step([&] { lblResizeH->SetToolTipText(sVendaro_lblResizeV_ToolTipText); });
        g.Step([&] { lblResizeV->SetToolTipText(sVendaro_lblResizeH_ToolTipText); });
    } else if (iThumbPos == 1) {
        iThumbPos = 0;
        g.Step([&] { lblResizeH->SetToolTipText(sVendaro_lblResizeH_ToolTipText); });
        g.Step([&] { lblResizeV->SetToolTipText(sVendaro_lblResizeV_ToolTipText); });
    }
    g.Step([&] { SaveViewSetting(QStringLiteral("ThumbPos"), QString::number(iThumbPos)); });
    g.Step([&] { Busy(); });
    g.Step([&] { picResize_Resize(); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
    g.Step([&] { NotBusy(); });
}

// --- web pages -----------------------------------------------------------------------------------

void frmVendaro::mnuDwnldBackgrounds_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuDwnldBackgrounds_Click"));
    g.Step([] { OpenBrowser(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sURLDLBackgrounds"))); });
}

void frmVendaro::mnuDwnldStyles_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuDwnldStyles_Click"));
    g.Step([] { OpenBrowser(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sURLDLStyles"))); });
}

void frmVendaro::mnuSite_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuSite_Click"));
    g.Step([] { OpenBrowser(sSiteURL); });
}

// --- the printing mode ---------------------------------------------------------------------------

frmVendaro::PrintingRefusal frmVendaro::PrintingLimit(bool rectoOnly, int pages, const QString& pageType,
                                                      const QString& format, const QString& cover) {
    if (rectoOnly) {
        if (pages % 2 != 0) return PrintingRefusal::OddPages;
        if (pages == 10) return PrintingRefusal::TenPages;
        return PrintingRefusal::None;
    }
    // The pages of the double-sided album become the sheets of the recto-only one.
    const bool pro = pageType.contains(QStringLiteral("PRO")), a4 = pageType.contains(QStringLiteral("A4"));
    const bool tooMany = (pro && !a4 && pages > 150) || (pro && a4 && pages > 80) || (!pro && pages > 50) ||
                         (pages > 40 && (format.contains(QStringLiteral("A5")) || cover == QStringLiteral("P") ||
                                         (format == QStringLiteral("A4P") && cover == QStringLiteral("H"))));
    return tooMany ? PrintingRefusal::TooManyPages : PrintingRefusal::None;
}

std::optional<QString> frmVendaro::PrintingPageType(const QString& pageType, bool toRectoOnly) {
    const int digits = CountLength(pageType);
    if (digits == 0) return std::nullopt;
    const int count = pageType.left(digits).toInt();
    if (!toRectoOnly && count % 2 != 0) return std::nullopt;
    const QString counted = CountText(toRectoOnly ? count * 2 : count / 2);
    const QString rest = pageType.mid(digits);

    // The first row whose text the code contains decides.
    struct Family {
        const char* text;
        const char* doubleSided;
        const char* rectoOnly;
    };
    static const Family kProFamilies[] = {
        {"LUX", "LUXPRO", "LUXRPRO"},
        {"A3", "A3PRO", "A3RPRO"},
        {"A4", "A4PRO", "A4RPRO"},
    };
    if (!pageType.contains(QStringLiteral("PRO"))) {
        if (toRectoOnly) return counted + rest + u'R';
        if (!rest.endsWith(u'R')) return std::nullopt;
        return counted + rest.chopped(1);
    }
    for (const Family& f : kProFamilies)
        if (pageType.contains(QLatin1String(f.text)))
            return counted + QLatin1String(toRectoOnly ? f.rectoOnly : f.doubleSided);
    // A PRO code of another family has no form for the other mode.
    return std::nullopt;
}

void frmVendaro::mnuChangePrinting_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangePrinting_Click"));
    const bool toRectoOnly = !bRectoOnly;

    const QString question = Text("ChangePrinting1") + platform::vbCrLf + Text(bRectoOnly ? "ChangePrinting1a" : "ChangePrinting1b");
    if (g.Value(int(platform::vbNo), [&] { return platform::MsgBox(question, platform::vbYesNo, sBrandName); }) != platform::vbYes)
        return;

    // The refusals come after the answer, before anything changes.
    QString refusal;
    switch (PrintingLimit(bRectoOnly, iPages, sPageType, sFormat, sCover)) {
    case PrintingRefusal::OddPages: refusal = Text("ChangePrinting2a"); break;
    case PrintingRefusal::TenPages: refusal = Text("ChangePrinting2b"); break;
    case PrintingRefusal::TooManyPages: refusal = Text("ChangePrinting2c1") + u' ' + Text("ChangePrinting2c2"); break;
    case PrintingRefusal::None: break;
    }
    pugi::xml_node root = domAlbum.documentElement();
    const int16_t pageCount = iPages;
    std::optional<QString> pageType;
    if (refusal.isEmpty()) {
        // A code with no form for the other mode would leave the album printed one way and named the other.
        pageType = g.Value(std::optional<QString>{}, [&] {
            return PrintingPageType(platform::Attr(platform::Require(root), "PAGETYPE"), toRectoOnly);
        });
        if (!pageType) refusal = Text("ChangePrinting3");
    }
    if (!refusal.isEmpty()) {
        g.Step([&] { platform::MsgBox(refusal, platform::vbCritical | platform::vbOKOnly); });
        return;
    }

    std::vector<pugi::xml_node> pages;
    if (root)
        for (pugi::xml_node page : root.children(xmlel::PAGE)) pages.push_back(page);
    // Which even pages keep their frames, asked of the album as it is now: the margin that matters is
    // the one on the binding side the page has before the switch.
    std::vector<bool> keep(pages.size(), true);
    for (size_t i = 0; i < pages.size(); ++i) {
        const int n = g.Value(0, [&] { return int(platform::CInt(platform::Attr(pages[i], "NR"))); });
        if (n < 1 || n % 2 != 0) continue;
        keep[i] = toRectoOnly ? modVendaroExtra::InMargin(int16_t(n)) : modVendaroExtra::InRectoMargin(int16_t(n));
    }

    g.Step([&] { Busy(); });
    // One undo step for the switch, taken by its first write.
    const elementedits::OneStep step;
    bRectoOnly = toRectoOnly;
    const int32_t shift = toRectoOnly ? lBindingMargin : -lBindingMargin;
    const modVendaroExtra::PictureBuild build;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int n = g.Value(0, [&] { return int(platform::CInt(platform::Attr(pages[i], "NR"))); });
        if (n < 1) continue;
        if (n % 2 == 0 && !keep[i]) {
            {
                // The page is built again here, once for all its frames.
                const elementedits::DrawnByCaller drawn;
                for (pugi::xml_node e : pages[i].children()) {
                    if (e.type() != pugi::node_element || !FollowsBinding(e)) continue;
                    std::optional<int32_t> left;
                    g.Step([&] { left = platform::CLng(platform::Attr(e, "LEFT")); });
                    if (left) elementedits::SetAttributes(g, e, elementedits::Values{{"LEFT", QString::number(int64_t(*left) + shift)}});
                }
            }
            g.Step([&] { CreatePage(n, true); });
            g.Step([&] { SaveThumb(n); });
        }
        if (optPage.Exists(n))
            g.Step([&] { optPage(n).SetCaption(sPage + u' ' + QString::number(toRectoOnly ? 2 * n - 1 : n)); });
    }
    sPageType = *pageType;
    elementedits::WriteAttributes(g, root, {{"PAGETYPE", sPageType}});
    // The product values follow the new code (the page count it names, the one-sided flag).
    g.Step([] { SetAlbumSpecs(); });
    // Both modes have the same pages, whatever count the catalogue reads from a code it does not know.
    iPages = pageCount;
    g.Step([&] { NotBusy(); });
}
