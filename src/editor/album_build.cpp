/*
 * Builds the main window's view of the open album from domAlbum: the panes, a strip button and a
 * canvas for each PAGE element, and then the state of menus and tool buttons. The functions in
 * albumbuild work from their arguments alone, and CreatePageThumbs applies their answers to the
 * window. Sizes come first, because control 0 of frmPage and optPage serves as the measure for the
 * panes and for judging stored bitmaps. Each page is then either shown from its committed bitmap
 * or drawn by CreatePage and saved by SaveThumb.
 */
#include "editor/album_build.h"

#include "app/colour.h"
#include "ui/control_routines.h"
#include "app/edition.h"
#include "ui/frm_progress.h"
#include "app/loaded_texts.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/page_captions.h"
#include "editor/layout_strip.h"
#include "canvas/page_look.h"
#include "canvas/picture_frames.h"
#include "canvas/picture_lists.h"
#include "canvas/build_pictures.h"
#include "canvas/themed_pictures.h"
#include "canvas/vendaro_extra.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QElapsedTimer>
#include <QImage>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

using namespace modGlobal;

namespace {

const QString kLocation = QStringLiteral("modVendaroExtra:CreatePageThumbs");
// How often the build lets the message loop run (the progress window and other events).
constexpr qint64 kEventsEveryMs = 100;

// The type is tested besides the name because a processing instruction has a name too. The name
// has to match in case.
bool IsPage(const pugi::xml_node& e) { return e.type() == pugi::node_element && std::strcmp(e.name(), xmlel::PAGE) == 0; }

// A page control that cannot be made ends the build with the product's own message.
void ReportLoadFailure(const char* what, int nr) {
    // The number follows the text directly, so the text has to end in a blank: "Error loading
    // option button on page " and 7 give "... on page 7 (possible cause: low on memory)."
    platform::MsgBox(QString::fromLatin1(what) + QString::number(nr) +
                         QStringLiteral(" (possible cause: low on memory).\r\nPlease free more system resources and retry."),
                     platform::vbCritical | platform::vbOKOnly, sBrandName);
}

// The strip shows a page from its committed bitmap when that has the thumbnail's size.
bool ShowStoredBitmap(platform::PictureBox& page, int nr) {
    const QString path = PageBitmapPath(nr);
    // A link planted out of the album folder is no bitmap of the album: the page is drawn instead.
    if (sAlbumsRoot.isEmpty() || sAlbumName.isEmpty() || !platform::FileExists(path) || platform::IsLinkOutOfFolder(path)) return false;
    // The size is read into the shared oResolution and tested first, so a bitmap kept from another
    // thumbnail size is turned down before LoadPicture runs.
    oResolution.ReadImageInfo(path);
    if (!albumbuild::BitmapFits(oResolution.Width(), oResolution.Height(), page.Width(), page.Height())) return false;
    page.SetPicture(platform::LoadPicture(path));
    return true;
}

// The layout and page panes around the strip button's width.
void LayOutPanes(frmVendaro& w) {
    // Reads the size of optPage(0), so that button must have its final size before this is called.
    platform::PictureBox& slide = *w.picSlidePage;
    const platform::OptionButton& button = w.optPage(0);
    MoveControl(slide, 0, 0, int32_t(std::lround(button.Width() + 4)), int32_t(std::lround(button.Height() - 1)));
    const QRect area = frmVendaroLayout::ClientAreaTwips(*w.TabStrip1);
    // The slide and the scroll bar are measured in pixels but the client area in twips, hence the
    // factor. At 15 twips per pixel a slide of 112 and a bar of 17 pixels take 1935 twips, and
    // picPages gets the rest of the width.
    const double styles = (slide.Width() + w.vsbStyle->Width()) * iTwipsPerPixelX;
    MoveControl(*w.picPages, area.left(), area.top(), int32_t(std::lround(area.width() - styles)), area.height());
    // The left edge comes from the width picPages has after its move, not from the width asked
    // for, so the two panes stay side by side.
    MoveControl(*w.picStyles, int32_t(std::lround(area.left() + w.picPages->WidthTwips())), area.top(),
                int32_t(std::lround(styles)), area.height());
    // The bar sits at the right edge of the styles pane. It is left where it is when the pane is
    // no wider than the bar, as its left edge would then be zero or negative.
    const double inner = w.picStyles->ScaleWidth();
    if (inner > w.vsbStyle->Width())
        MoveControl(*w.vsbStyle, int32_t(std::lround(inner - w.vsbStyle->Width())), 0, int32_t(std::lround(w.vsbStyle->Width())),
                    int32_t(std::lround(w.picPages->ScaleHeight())));
}

// The album-wide look the page containers start from.
void TemplateLook(frmVendaro& w, platform::Guard& g) {
    const pugi::xml_node root = domAlbum.documentElement();
    platform::PictureBox& tpl = w.frmPage(0);
    // The album default is loaded afresh for this album by the first page that shows it. A background
    // found in no folder keeps its name and shows as missing.
    modVendaroExtra::ForgetAlbumLook();
    // The template may still hold a picture from before, so it is emptied ahead of the colours.
    g.Step([&] { tpl.SetPicture(QImage()); });
    // The paper colour counts only when the root names no BACKGROUND. A missing PAPERCOLOR or
    // BORDERCOLOR leaves the template's present colour.
    const QString paper = platform::Attr(root, "PAPERCOLOR");
    if (platform::Attr(root, "BACKGROUND").isEmpty() && !paper.isEmpty()) g.Step([&] { tpl.SetBackColor(RGB2VB(paper)); });
    const QString border = platform::Attr(root, "BORDERCOLOR");
    if (!border.isEmpty()) g.Step([&] { w.shpPicPage(0).SetBorderColor(RGB2VB(border)); });
}

// The pictures of the frames of every page that has no fitting stored bitmap, at their strip size.
std::vector<std::pair<QString, QSize>> PicturesToBuild(frmVendaro& w, const pugi::xml_node& root) {
    // Makes the same choice as ShowStoredBitmap, so the two tests must be changed together: a page
    // passed over here but drawn later would not have its pictures in the plan. Control 0 of
    // frmPage must already have the thumbnail's size.
    std::vector<std::pair<QString, QSize>> list;
    if (sAlbumsRoot.isEmpty() || sAlbumName.isEmpty()) return list;
    const double width = w.frmPage(0).Width(), height = w.frmPage(0).Height();
    for (pugi::xml_node page : root.children(xmlel::PAGE)) {
        const QString bitmap = PageBitmapPath(modGlobal::NrOf(page));
        if (platform::FileExists(bitmap) && !platform::IsLinkOutOfFolder(bitmap)) {
            clsResolution header;
            header.ReadImageInfo(bitmap);
            if (albumbuild::BitmapFits(header.Width(), header.Height(), width, height)) continue;
        }
        const auto frames = picframes::SlotPictures(page, true);
        list.insert(list.end(), frames.begin(), frames.end());
    }
    return list;
}

// The states are applied in list order, so of two entries for one command the later one wins.
// Whether the browser shows pictures is asked once, and a failure of that question counts as no.
void ApplyCommands(frmVendaro& w, platform::Guard& g) {
    const bool pictures = g.Value(false, [&] { return w.BrowserShowsPictures(); });
    for (const albumbuild::CommandState& c :
         albumbuild::AlbumCommands(bTheme, IsWallArt(), bChangePages, bAddBackground, bPanorama, pictures))
        g.Step([&] {
            if (c.name.startsWith(QStringLiteral("Toolbar1("))) {
                // The prefix "Toolbar1(" has 9 characters and the closing bracket is one more: for
                // "Toolbar1(10)", 12 characters long, mid(9, 2) gives "10".
                w.SetToolButtonEnabled(c.name.mid(9, c.name.size() - 10).toInt(), c.on);
            } else if (c.visibility) {
                w.SetMenuVisible(c.name, c.on);
            } else {
                w.SetMenuEnabled(c.name, c.on);
            }
        });
}

} // namespace

namespace albumbuild {

// Upright and square pages are 96 wide: 210 x 297 gives 96 x 135.8. Other pages are 96 high, so
// 297 x 210 gives 135.8 x 96, unless they are at least twice as wide as high. Those are 68 high:
// 400 x 200 gives 136 x 68, and 600 x 200 gives 204 x 68.
QSizeF ThumbnailSize(int widthMM, int heightMM, QSizeF current) {
    const float W = float(widthMM), H = float(heightMM);
    if (H >= W) return {96, W != 0 ? double(96.0f * H / W) : current.height()};
    if (W >= 2 * H) return {H != 0 ? double(68.0f * W / H) : current.width(), 68};
    return {H != 0 ? double(96.0f * W / H) : current.width(), 96};
}

// The margins grow as a pixel covers fewer twips: at 12 twips per pixel, 15.0 / 12 makes them 15
// and 35 pixels. Writing 15.0 keeps the division from being cut to a whole number. Neither twips
// value may be zero.
QSizeF StripButtonSize(QSizeF thumbnail, int twipsPerPixelX, int twipsPerPixelY) {
    return {thumbnail.width() + (15.0 / twipsPerPixelX) * 12, thumbnail.height() + (15.0 / twipsPerPixelY) * 28};
}

// A container height of 135.8 rounds to 136, so bitmaps from 134 to 138 pixels high fit.
bool BitmapFits(int bitmapWidth, int bitmapHeight, double containerWidth, double containerHeight) {
    return std::abs(bitmapWidth - std::lround(containerWidth)) <= 2 && std::abs(bitmapHeight - std::lround(containerHeight)) <= 2;
}

// Answers with the number whose repetition is met first: pages 1, 3, 3, 1 give 3. Children that
// are not PAGE elements are passed over.
std::optional<int> DuplicatePageNumber(const pugi::xml_node& root) {
    std::set<int> seen;
    for (pugi::xml_node e : root.children())
        if (IsPage(e) && !seen.insert(modGlobal::NrOf(e)).second) return modGlobal::NrOf(e);
    return std::nullopt;
}

// The order of the blocks carries meaning, since a later entry for a command overrides an earlier
// one when the list is applied.
std::vector<CommandState> AlbumCommands(bool theme, bool wallArt, bool changePages, bool addBackground, bool panorama,
                                        bool browserShowsPictures) {
    std::vector<CommandState> c;
    const auto enable = [&](const char* name, bool on) { c.push_back({QString::fromLatin1(name), false, on}); };
    const auto show = [&](const char* name, bool on) { c.push_back({QString::fromLatin1(name), true, on}); };
    for (const char* m : {"mnuSave", "mnuSaveAs", "mnuClose", "mnuOrder", "mnuPrintPreview", "Toolbar1(4)", "Toolbar1(10)",
                          "Toolbar1(11)", "Toolbar1(16)", "mnuChangeBordersTxt", "mnuCopyPages", "mnuChangeCover",
                          "mnuChangeBinding", "mnuStandardStyle"})
        enable(m, true);
    enable("mnuChangePages", changePages);
    show("mnuThumbSep2", addBackground);
    show("mnuAddBackground", addBackground);
    show("mnuAddPanoramPic", panorama);
    // With a theme these commands get no entry here, so they keep the state they had unless the
    // wall art block below names them.
    if (!theme) {
        for (const char* m : {"mnuChangePrinting", "mnuChangeBackgrounds", "mnuChangeBorders"}) enable(m, true);
        for (const char* m : {"mnuBatch1", "mnuBatch2", "Toolbar1(6)", "Toolbar1(7)"}) enable(m, browserShowsPictures);
    }
    // Has to stay last, because it takes back entries made above: mnuCopyPages is enabled in the
    // first list and ends disabled for wall art.
    if (wallArt) {
        for (const char* m : {"mnuChangeBordersTxt", "mnuChangeBackgrounds", "mnuChangeBorders"}) enable(m, true);
        for (const char* m : {"mnuCopyPages", "mnuChangeCover", "mnuChangeBinding", "mnuStandardStyle", "mnuChangePages",
                              "mnuChangePrinting", "mnuBatch1", "mnuBatch2", "Toolbar1(6)", "Toolbar1(7)"})
            enable(m, false);
    }
    return c;
}

} // namespace albumbuild

namespace modVendaroExtra {

void CreatePageThumbs() {
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(kLocation);
    // The album folder is looked into for every page and picture; it is listed once.
    const platform::KeptFolderListings listings;
    const PictureBuild build;
    g.Step([&] { w.Busy(); });
    g.Step([&] {
        w.picSlidePage->SetBackColor(platform::vbButtonFace);
        w.picSlidePage->SetVisible(false);
    });
    // Both zooms return to 1 before the old pages go and the new ones are built.
    fZoom = 1;
    fZoomCvr = 1;
    g.Step([&] { w.UnloadPages(); });
    const pugi::xml_node root = domAlbum.documentElement();
    // With another root, or none, no page is built, but the captions, iPages and the commands
    // below are still brought up to date.
    const bool album = root && std::strcmp(root.name(), xmlel::ALBUM) == 0;
    // For the early ends, which return before the captions, iPages and the commands are set.
    const auto stop = [&] {
        g.Step([] { frmProgress::Get().Hide(); });
        g.Step([&] { w.NotBusy(); });
    };
    if (album) {
        // Two pages with one number would fight over one control; found before anything is built.
        if (const auto twice = albumbuild::DuplicatePageNumber(root)) {
            ReportLoadFailure("Error loading option button on page ", *twice);
            stop();
            return;
        }
        g.Step([&] {
            // The thumbnail comes before the button, whose size is worked out from it, and both
            // come before LayOutPanes, which reads the button.
            const QSizeF t = albumbuild::ThumbnailSize(iPageWidthMM, iPageHeightMM, QSizeF(w.frmPage(0).Width(), w.frmPage(0).Height()));
            w.frmPage(0).Move(0, 0, t.width(), t.height());
            const QSizeF b = albumbuild::StripButtonSize(t, iTwipsPerPixelX, iTwipsPerPixelY);
            w.optPage(0).Move(0, 0, b.width(), b.height());
        });
        g.Step([&] { LayOutPanes(w); });
        g.Step([&] { CreateStyleThumbs(w); });
        g.Step([&] { w.ArrangeStyles(); });
        g.Step([&] {
            frmProgress& progress = frmProgress::Get();
            progress.lblProgress->SetCaption(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("LoadPages")));
            // The bar runs up to the number of the last element, or of the one before it when
            // sCover is "SP". At least 1 keeps its range from being empty.
            pugi::xml_node last = platform::LastElement(root);
            if (sCover == QStringLiteral("SP")) last = platform::PreviousElement(last);
            progress.PB1->SetMax(std::max(1, modGlobal::NrOf(last)));
            progress.Show(platform::vbModeless);
        });
        g.Step([] { CreateTabs(); });
        g.Step([&] {
            const QString tip = GetFromINI(QStringLiteral("frmVendaro"),
                                           bTheme ? QStringLiteral("optStyle.ToolTipText2") : QStringLiteral("optStyle.ToolTipText"));
            for (int i : w.optStyle.Indices()) w.optStyle(i).SetToolTipText(tip);
        });
        ReadCalendarStart(g);
        // Holds while the pages are built; after the loop iPages is set again from the number of
        // strip buttons.
        if (CalendarKindOf(sPageType).templates && platform::ElementCount(root) == 12) iPages = 12;
        TemplateLook(w, g);
        // The pages to be built decode their pictures side by side first, each file once; each frame
        // then takes its own.
        if (!bTheme) g.Step([&] { PlanFramePictures(PicturesToBuild(w, root)); });

        // The strip stays hidden while its pages are built, and each page done is hidden too until
        // all are: rendering a page's bitmap walks every shown widget of the window, so a page shown
        // early would be walked again for every page after it. The message loop runs now and then
        // rather than for every page, for the same reason.
        std::vector<int> done;
        const auto showDone = [&] {
            for (int nr : done) g.Step([&] { w.frmPage(nr).SetVisible(true); });
        };
        QElapsedTimer sinceEvents;
        for (pugi::xml_node e : root.children()) {
            if (e.type() != pugi::node_element) continue;
            if (std::strcmp(e.name(), xmlel::COVER) == 0) continue;
            if (!IsPage(e)) continue;
            // A timer not yet started is not valid, so events run before the first page and after
            // that once 100 ms have passed.
            if (!sinceEvents.isValid() || sinceEvents.elapsed() >= kEventsEveryMs) {
                platform::DoEvents();
                sinceEvents.start();
            }
            const int nr = modGlobal::NrOf(e);
            platform::Ignore([&] {
                // The top of the bar is the last element's number, so with pages out of order a
                // number can lie above it; the value is held within the range.
                frmProgress::Get().PB1->SetValue(std::clamp(nr, 0, frmProgress::Get().PB1->Max()));
                frmProgress::Get().Refresh();
            });
            iCurPage = nr;
            // Ignore answers whether the steps went through. On failure the pages finished so far
            // are shown again before the build ends.
            bool loaded = platform::Ignore([&] {
                w.optPage.Load(nr);
                w.optPage(nr).SetContainer(w.picSlidePage);
                w.optPage(nr).SetTag(QString::number(nr));
            });
            if (!loaded) {
                ReportLoadFailure("Error loading option button on page ", nr);
                showDone();
                stop();
                return;
            }
            loaded = platform::Ignore([&] {
                w.frmPage.Load(nr);
                w.frmPage(nr).SetContainer(w.picSlidePage);
                w.frmPage(nr).SetTag(QString::number(nr));
                // The canvas is visible only while it is filled and its bitmap saved; it is hidden
                // again at the end of the pass.
                w.frmPage(nr).SetVisible(true);
            });
            if (!loaded) {
                ReportLoadFailure("Error loading picture/text box on page ", nr);
                showDone();
                stop();
                return;
            }
            // Runs for each page, also for one shown from its bitmap, which never goes through
            // CreatePage.
            g.Step([&] { FillArrPic(e, true); });
            bool built = false;
            // A failure while looking for the bitmap counts as none found, so the page is drawn.
            if (!g.Value(false, [&] { return ShowStoredBitmap(w.frmPage(nr), nr); })) {
                g.Step([&] { CreatePage(e, true); });
                built = true;
                g.Step([&] { SaveThumb(int16_t(nr)); });
            }
            // A page built just now has its foreground already.
            if (!built && bTheme && !platform::Attr(e, "FOREGROUND").isEmpty())
                g.Step([&] { theme::ShowForeground(e, nr, true, kLocation); });
            // Only pages that were really hidden are noted, since one that could not be hidden is
            // still visible and needs nothing from showDone.
            if (platform::Ignore([&] { w.frmPage(nr).SetVisible(false); })) done.push_back(nr);
        }
        showDone();
        g.Step([] { frmProgress::Get().Hide(); });
    }

    g.Step([] { SetOverviewCaptions(); });
    // Control 0 is the template and no page: six controls mean five pages.
    iPages = int16_t(std::max(0, int(w.optPage.Count()) - 1));
    g.Step([&] { w.picSlidePage->SetVisible(true); });
    ApplyCommands(w, g);
    if (IsWallArt()) {
        // The steps below work on the page view, so the current page must be at least 1 even when
        // no page was built.
        iCurPage = std::max<int>(iCurPage, 1);
        g.Step([&] { w.vsbPage->SetVisible(false); });
        g.Step([&] { w.SetTabPage(); });
        g.Step([&] { w.SetViewCommands(frmVendaro::View::Page); });
        g.Step([&] { w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab2"))); });
        // Comes after the tab is chosen: the strip is fixed on "tab2" for wall art.
        g.Step([&] { w.TabStrip1->SetEnabled(false); });
    }
    g.Step([&] { w.NotBusy(); });
}

// For page types without templates both values stay as they are. In the build this runs before the
// first page is drawn.
void ReadCalendarStart(platform::Guard& g) {
    if (!CalendarKindOf(sPageType).templates) return;
    const pugi::xml_node root = domAlbum.documentElement();
    g.Step([&] { iStartMonth = platform::CInt(platform::Attr(root, "MONTH")); });
    g.Step([&] { iStartYear = platform::CInt(platform::Attr(root, "YEAR")); });
}

} // namespace modVendaroExtra
