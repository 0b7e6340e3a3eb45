/*
 * Lets the user choose what lies behind a page, a cover part or the whole album: a picture with
 * transparency, a paper colour, a gradient or a pattern. Opening sizes the window, fills the two
 * thumbnail panes and then marks the look already stored, in that order, as the marking searches
 * the filled panes. The option buttons carry the choice, and cmdOK_Click writes it from what the
 * controls hold at that moment. The page, the view and the cover kind come from the program's
 * shared state.
 */
#include "dialogs/frm_background.h"

#include "app/colour.h"
#include "app/edition.h"
#include "app/folders.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/edition_icon.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/background_rules.h"
#include "dialogs/dialog_busy.h"
#include "dialogs/look_writers.h"
#include "dialogs/color_picker.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <cstring>
#include <optional>

using namespace modGlobal;

namespace {

QString Location(const char* procedure) { return QStringLiteral("frmBackground:") + QLatin1String(procedure); }

// Raises an error when there is no main window, so callers run it inside a guard's Value or Step
// and go on with the fallback given there.
modGlobal::Canvases& RequireWindow() {
    Canvases* window = WindowCanvases();
    if (!window) platform::Raise(platform::errObjectNotSet);
    return *window;
}

bool CoverTab() { return ShownViewOfWindow() == View::CoverPart; }
// The cover part shown; 0 without a window.
int CurrentCover() {
    const Canvases* window = WindowCanvases();
    return window ? window->CurrentCoverPart() : 0;
}
// The overview counts as a page view too. A view that is neither this nor the cover part makes
// LookElement return null unless the whole album is edited.
bool PageTab() {
    const View v = ShownViewOfWindow();
    return v == View::Overview || v == View::Page;
}

// The orientation samples: white to black, left to right or top to bottom.
QImage GradientSample(bool horizontal) {
    QImage img(15, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            // The division comes last, so the ends are exact: x = 0 gives 255, x = 14 gives 0, and
            // x = 7 gives 255 - 127 = 128.
            const int v = 255 - (horizontal ? x : y) * 255 / 14;
            img.setPixel(x, y, qRgb(v, v, v));
        }
    return img;
}

// The pane reads its folder anew: the user's pictures of that place and the shipped ones, which a
// user's picture of the same name hides. The cache, as it can be made again, lies in the cache
// folder; errors are passed over. False when neither folder is there.
bool ReadFolder(platform::ThumbnailView& pane, const QString& folder) {
    QStringList folders;
    for (const QString& f : DataFoldersOf(folder))
        if (platform::FolderExists(f)) folders << f;
    if (folders.isEmpty()) return false;
    // The old cache is closed before the pane is pointed at another folder. A pane read for the
    // first time has no cache file and skips this.
    platform::Try([&] {
        if (!pane.CacheFile().isEmpty()) pane.CloseCache();
    });
    // The order of the list decides which picture hides which: the first folder is the pane's main
    // one, and the rest follow as further folders.
    pane.SetFolder(folders.first());
    pane.SetFurtherFolders(folders.mid(1));
    // The last folder names the cache, so the name stays the same when a user's folder later
    // appears ahead of the shipped one.
    pane.SetCacheFile(ThumbnailCacheOf(folders.last()));
    platform::Try([&] { pane.Rebuild(); });
    return true;
}

// Whether the user's folder of that place holds the file (a shipped one of the same name aside).
bool InUsersFolder(const QString& folder, const QString& name) {
    // The first entry of DataFoldersOf is taken as the user's folder whether it exists or not; the
    // file check below settles both questions.
    const QStringList folders = DataFoldersOf(folder);
    if (folders.isEmpty() || name.isEmpty()) return false;
    // An empty result means that the name gives no path within the folder, and it counts as not
    // found.
    const QString path = platform::ConfinedPath(folders.first(), name);
    return !path.isEmpty() && platform::FileExists(path);
}

} // namespace

void frmBackground::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpManual);
    SetClientSizeTwips(8655, 6975);

    // The index k is the look: 0 picture, 1 paper colour, 2 gradient, 3 pattern. Preselect,
    // PickInto and cmdOK_Click rely on these numbers. The name gets the index in brackets, such as
    // optBackground(3).
    const auto option = [this](int k, const char* name, float left, float top, float width, float height) {
        Create(optBackground[k], QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k));
        optBackground[k]->Move(left, top, width, height);
    };
    option(0, "optBackground", 120, 120, 2535, 495);
    // The picture look is the starting choice and stays so when Preselect finds nothing stored.
    optBackground[0]->SetValue(true);
    Create(cmdAddBackground, QStringLiteral("cmdAddBackground"));
    cmdAddBackground->Move(2760, 120, 1455, 495);
    cmdAddBackground->Click = [this] { cmdAddBackground_Click(); };
    Create(IkThumb2, QStringLiteral("IkThumb2"));
    IkThumb2->Move(120, 720, 4095, 4215);
    IkThumb2->MouseDown = [this](int button, int, double, double) { IkThumb2_MouseDown(button); };
    Create(frmTransparency, QStringLiteral("frmTransparency"));
    frmTransparency->Move(120, 5040, 4095, 615);
    Create(lblOpaque, QStringLiteral("lblOpaque"), frmTransparency);
    lblOpaque->Move(120, 240, 1095, 255);
    lblOpaque->SetAlignment(1);
    Create(sbTransparency, QStringLiteral("sbTransparency"), frmTransparency);
    sbTransparency->Move(1320, 240, 1455, 255);
    // The bar has eleven positions, 0 to 10; cmdOK_Click multiplies by 10, so the value written
    // runs from 0 to 100 in tens.
    sbTransparency->SetMin(0);
    sbTransparency->SetMax(10);
    sbTransparency->Change = [this] { sbTransparency_Change(); };
    // Scroll goes to the same handler as Change, so the caption follows the thumb while it is
    // being dragged.
    sbTransparency->Scroll = [this] { sbTransparency_Change(); };
    Create(lblTransparent, QStringLiteral("lblTransparent"), frmTransparency);
    lblTransparent->Move(2880, 240, 1095, 255);
    Create(chkAll, QStringLiteral("chkAll"));
    chkAll->Move(120, 5880, 4095, 375);
    // Hidden until Form_Load finds that the choice of scope applies. cmdOK_Click reads its value
    // without asking whether it is visible.
    chkAll->SetVisible(false);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 6480, 4095, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };

    option(3, "optBackground", 4440, 120, 4095, 495);
    Create(IkThumb1, QStringLiteral("IkThumb1"));
    IkThumb1->Move(4440, 720, 4095, 4215);
    IkThumb1->MouseDown = [this](int button, int, double, double) { IkThumb1_MouseDown(button); };
    // The patterns ship as PNG files.
    IkThumb1->SetFilter(QStringLiteral("JPEG;TIFF;JPG;TIF;GIF;PNG;BMP"));
    option(1, "optBackground", 4440, 5160, 2535, 420);
    Create(cmdPaperColor, QStringLiteral("cmdPaperColor"));
    cmdPaperColor->Move(7080, 5160, 1455, 420);
    cmdPaperColor->SetBackColor(0xFFFFFF);
    cmdPaperColor->Click = [this] { cmdPaperColor_Click(); };
    option(2, "optBackground", 4440, 5880, 2535, 420);
    Create(cmdGradient1, QStringLiteral("cmdGradient1"));
    cmdGradient1->Move(7080, 5880, 420, 420);
    cmdGradient1->SetCaption(QStringLiteral("1"));
    cmdGradient1->SetBackColor(0xFFFFFF);
    cmdGradient1->Click = [this] { cmdGradient1_Click(); };
    Create(cmdGradient2, QStringLiteral("cmdGradient2"));
    cmdGradient2->Move(7560, 5880, 420, 420);
    cmdGradient2->SetCaption(QStringLiteral("2"));
    cmdGradient2->SetBackColor(0xFFFFFF);
    cmdGradient2->Click = [this] { cmdGradient2_Click(); };
    Create(pic, QStringLiteral("pic"));
    pic->SetBorderStyle(0);
    pic->Move(8040, 5820, 615, 525);
    // The orientation buttons have pic as their parent and the look buttons the form, as they are
    // two separate choices: cmdOK_Click reads one from each set.
    Create(optOrientation[0], QStringLiteral("optOrientation(0)"), pic);
    optOrientation[0]->Move(0, 30, 495, 255);
    Create(optOrientation[1], QStringLiteral("optOrientation(1)"), pic);
    optOrientation[1]->Move(0, 270, 495, 255);
    // Top to bottom is the starting direction; Preselect changes it when the stored look names
    // one.
    optOrientation[1]->SetValue(true);
    Create(picGradientH, QStringLiteral("picGradientH"), pic);
    picGradientH->Move(240, 0, 255, 255);
    picGradientH->SetPicture(GradientSample(true));
    // A click on a sample chooses its orientation (picture boxes report the release).
    picGradientH->MouseUp = [this](int button, int, double, double) {
        if (button == platform::vbLeftButton) optOrientation[0]->SetValue(true);
    };
    Create(picGradientV, QStringLiteral("picGradientV"), pic);
    picGradientV->Move(240, 270, 255, 255);
    picGradientV->SetPicture(GradientSample(false));
    picGradientV->MouseUp = [this](int button, int, double, double) {
        if (button == platform::vbLeftButton) optOrientation[1]->SetValue(true);
    };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(4440, 6480, 4095, 375);
    cmdCancel->SetCancel(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };

    CreateMenu(mnuPopupThumb2, QStringLiteral("mnuPopupThumb2"));
    // The menu stays hidden on the form and opens just as a popup, from a right click on one of
    // the user's own backgrounds.
    mnuPopupThumb2->SetVisible(false);
    CreateMenu(mnuDeleteBackground, QStringLiteral("mnuDeleteBackground"), mnuPopupThumb2);
    mnuDeleteBackground->Click = [this] { mnuDeleteBackground_Click(); };
}

// --- opening ---------------------------------------------------------------------------------

void frmBackground::Form_Load() {
    platform::Guard g(Location("Form_Load"));
    // Both counts start at 0, so that Preselect has nothing to search in a pane whose folder could
    // not be read.
    iPatternCount = 0;
    iBackgroundCount = 0;
    g.Step([&] { ApplyEditionIcon(*this); });
    const bool pageView = PageTab();

    g.Step([&] {
        // A setting that is missing or is no number comes back as nullopt, which WindowPosition
        // can tell apart from a stored 0.
        const auto setting = [](const char* key) -> std::optional<double> {
            const QString v = platform::GetSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key));
            bool ok = false;
            const double d = v.toDouble(&ok);
            return ok ? std::optional<double>(d) : std::nullopt;
        };
        const backgroundrules::Layout l = backgroundrules::LayoutFor(sPageType, iPages, iCurPage, bAllBackgrounds);
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen an area of 1024 by 768 pixels stands in, so that a position can
        // still be worked out.
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // The screen reports pixels, while the layout and Move work in twips. At 15 twips a pixel,
        // a width of 1024 becomes 15360.
        const QRectF areaTwips(area.left() * platform::TwipsPerPixelX(), area.top() * platform::TwipsPerPixelY(),
                               area.width() * platform::TwipsPerPixelX(), area.height() * platform::TwipsPerPixelY());
        const backgroundrules::Position p =
            backgroundrules::WindowPosition(setting("frmBackground_L"), setting("frmBackground_T"), l.width, l.height, areaTwips);
        Move(p.left, p.top);
    });

    g.Step([&] {
        // Editing the whole album leaves no scope to choose, so the step ends here and chkAll
        // keeps the hidden state it was created with.
        if (bAllBackgrounds) {
            SetCaption(sBackground_Me_Caption2);
            return;
        }
        SetCaption(sBackground_Me_Caption1);
        // The first argument can be a plain false, because the return above has already dealt with
        // the whole album.
        chkAll->SetVisible(backgroundrules::ScopeShown(false, pageView, sPageType, iPages, iCurPage));
    });
    g.Step([&] {
        // The picture pane's grid follows the page's format, so that the thumbnails suit its
        // shape; the pattern pane has a fixed two by two.
        const backgroundrules::Grid grid = backgroundrules::BackgroundGrid(iPageWidthMM, iPageHeightMM);
        IkThumb2->SetColumns(grid.columns);
        IkThumb2->SetRows(grid.rows);
        IkThumb1->SetColumns(2);
        IkThumb1->SetRows(2);
    });
    g.Step([&] {
        // The rule answers with the name of a text. A key other than the two compared here gives
        // the general caption.
        const QString key = backgroundrules::ScopeCaptionKey(!sVersoFolder.isEmpty(), iCurPage);
        chkAll->SetCaption(key == QLatin1String("chkAllRectos.Caption")   ? sBackground_chkAllRectos_Caption
                           : key == QLatin1String("chkAllVersos.Caption") ? sBackground_chkAllVersos_Caption
                                                                          : sBackground_chkAll_Caption);
    });
    Layout(g);
    // Has to come before RefreshThumbs: the pictures copied here, and the folder made for them,
    // are then seen when the pane is first filled.
    MoveOwnBackgrounds(g);
    g.Step([&] {
        optBackground[0]->SetCaption(sBackground_lblBackground_Caption);
        cmdAddBackground->SetCaption(sBackground_cmdAddBackground_Caption);
        cmdAddBackground->SetToolTipText(sBackground_cmdAddBackground_ToolTipText);
        frmTransparency->SetCaption(backgroundrules::TransparencyCaption(sBackground_frmTransparency_Caption, 0));
        lblOpaque->SetCaption(sBackground_lblOpaque_Caption);
        lblTransparent->SetCaption(sBackground_lblTransparent_Caption);
        optBackground[1]->SetCaption(sBackground_lblPaperColor_Caption);
        cmdPaperColor->SetCaption(sBackground_cmdPaperColor_Caption);
        cmdPaperColor->SetToolTipText(sBackground_cmdPaperColor_ToolTipText);
        optBackground[2]->SetCaption(sBackground_lblGradient_Caption);
        cmdGradient1->SetToolTipText(sBackground_cmdGradient1_ToolTipText);
        cmdGradient2->SetToolTipText(sBackground_cmdGradient2_ToolTipText);
        optOrientation[0]->SetToolTipText(sBackground_optOrientation0_ToolTipText);
        picGradientH->SetToolTipText(sBackground_optOrientation0_ToolTipText);
        optOrientation[1]->SetToolTipText(sBackground_optOrientation1_ToolTipText);
        picGradientV->SetToolTipText(sBackground_optOrientation1_ToolTipText);
        optBackground[3]->SetCaption(sBackground_lblPattern_Caption);
        cmdOK->SetCaption(sBackground_cmdOK_Caption);
        cmdCancel->SetCaption(sBackground_cmdCancel_Caption);
        mnuDeleteBackground->SetCaption(sBackground_mnuDeleteBackground_Caption);
    });
    g.Step([&] {
        // The panes get their thumbnail maker from the main window before they are filled below.
        // Without a window they are filled without it.
        if (ThumbnailPane* panes = WindowThumbnails()) {
            panes->SetThumbnailMaker(*IkThumb2);
            panes->SetThumbnailMaker(*IkThumb1);
        }
    });
    g.Step([&] { RefreshThumbs(); });
    FillPatterns(g);
    // Comes last, since it looks for the stored file name among the entries that the two calls
    // above have loaded.
    Preselect(g);
}

void frmBackground::Layout(platform::Guard& g) {
    // Takes the same inputs as the layout in Form_Load that placed the window, so the size set
    // here is the one the position was worked out for.
    const backgroundrules::Layout l = backgroundrules::LayoutFor(sPageType, iPages, iCurPage, bAllBackgrounds);
    g.Step([&] {
        // The client area holds the buttons with the margin above them below them too; the window's
        // frame takes 90 twips of the width.
        SetClientSizeTwips(l.width - 90, l.okTop + 375 + 120);
        optBackground[0]->SetWidth(l.pictureOptionWidth);
        // A layout without a top for the scope box leaves it where it is.
        if (l.scopeTop) chkAll->SetTop(*l.scopeTop);
        cmdOK->Move(l.okLeft, l.okTop, l.okWidth, 375);
        cmdCancel->Move(l.cancelLeft, l.cancelTop, l.cancelWidth, 375);
        // The narrow form keeps the picture pane with its option, the scope box, OK and Cancel.
        // The controls hidden here still hold their values, and cmdOK_Click reads them all the
        // same.
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 IkThumb1, cmdAddBackground, cmdPaperColor, optBackground[1], cmdGradient1, cmdGradient2, optOrientation[0],
                 optOrientation[1], picGradientH, picGradientV, optBackground[2], lblOpaque, lblTransparent, sbTransparency,
                 frmTransparency, optBackground[3], pic})
            c->SetVisible(!l.narrow);
    });
}

// Old own backgrounds in the program folder are taken into the user's folder of the format once,
// when that folder is made. The program folder is never written: they stay there, and a later
// opening finds the user's folder and takes nothing again (so a deleted one does not come back).
void frmBackground::MoveOwnBackgrounds(platform::Guard& g) {
    // No value means that this format and cover have no folder to take over.
    const std::optional<backgroundrules::Move> move = backgroundrules::OwnBackgroundMove(sFormat, sCover);
    if (!move) return;
    const QString source = platform::ProgramFile(move->source);
    // The two fallbacks differ on purpose: false for the source and true for the target both end
    // the function, so a check that fails copies nothing.
    if (!g.Value(false, [&] { return platform::FolderExists(source); })) return;
    if (g.Value(true, [&] { return platform::FolderExists(DataFolder() + move->target); })) return;
    // This must follow the check above: once the user's folder is there, the check can no longer
    // tell a first opening from a later one.
    const QString target = g.Value(QString(), [&] { return UserFolderOf(DataFolderFor(move->target)); });
    if (target.isEmpty()) return;
    for (const QString& name : g.Value(QStringList(), [&] { return platform::ListFiles(source); })) {
        // Other files of the program folder are left out; ReadFolder shows them from there anyway.
        if (!backgroundrules::IsOwnBackground(name)) continue;
        // The copies are the user's files, also from a read-only program folder.
        g.Step([&] {
            // A file already in the target is kept and not overwritten. The target path is joined
            // without a separator and so has to end in one, while the source gets its backslash
            // here. A copy that fails does not stop the next one.
            if (!platform::FileExists(target + name))
                platform::FileCopy(source + u'\\' + name, target + name, platform::Durability::Synced, platform::SourceLinks::Follow,
                                   platform::CopyPermissions::NewFile);
        });
    }
}

void frmBackground::FillPatterns(platform::Guard&) {
    ReadFolder(*IkThumb1, DataFolderFor(QStringLiteral("Patterns\\")));
    // The count is held in 16 bits, so it is capped before the cast: 40000 files give 32767 and
    // not a negative number. Preselect searches up to this count.
    iPatternCount = int16_t(std::min(IkThumb1->Count(), 32767));
}

void frmBackground::RefreshThumbs() {
    platform::Guard g(Location("RefreshThumbs"));
    // BackgroundFolder takes one number for both kinds of part: the cover part on the cover view,
    // the page otherwise. The same expression finds the folder when a picture is deleted, so both
    // work on the folder shown.
    const QString folder = g.Value(QString(), [&] { return RequireWindow().BackgroundFolder(CoverTab() ? CurrentCover() : iCurPage); });
    platform::SetScreenMousePointer(platform::vbHourglass);
    // The count is taken over just when a folder was read; at opening it otherwise stays 0.
    if (ReadFolder(*IkThumb2, folder)) iBackgroundCount = int16_t(std::min(IkThumb2->Count(), 32767));
    platform::SetScreenMousePointer(platform::vbDefault);
}

// Finds the element whose attributes describe the present look: the root for the whole album, else
// the page or cover part shown. Null means that there is nothing to preselect.
pugi::xml_node frmBackground::LookElement() {
    const pugi::xml_node root = domAlbum.documentElement();
    if (bAllBackgrounds) return root;
    if (PageTab()) {
        // The page is found by its NR attribute and not by its position among the root's children.
        for (pugi::xml_node p = root.child(xmlel::PAGE); p; p = p.next_sibling(xmlel::PAGE))
            if (platform::Attr(p, "NR").toInt() == iCurPage) return p;
        return {};
    }
    if (!CoverTab()) return {};
    if (sCover == QLatin1String("SP")) {
        // A one-piece cover follows the pages, so with 12 pages it is child 12, counted from 0.
        // The name is checked because the element at that place need not be a cover; strcmp
        // compares the text, where == would compare pointers.
        const pugi::xml_node c = ChildAt(root, iPages);
        return c && std::strcmp(c.name(), xmlel::COVER) == 0 ? c : pugi::xml_node();
    }
    // Cover parts count from 1 and children from 0. In the cover's own document a part is named
    // like a page.
    const pugi::xml_node part = ChildAt(domCover.documentElement(), CurrentCover() - 1);
    return part && std::strcmp(part.name(), xmlel::PAGE) == 0 ? part : pugi::xml_node();
}

void frmBackground::Preselect(platform::Guard& g) {
    const pugi::xml_node e = LookElement();
    if (!e) return;
    backgroundrules::Look look;
    look.background = platform::Attr(e, "BACKGROUND");
    look.transparency = platform::Attr(e, "TRANSPARENCY");
    look.paperColour = platform::Attr(e, "PAPERCOLOR");
    look.gradient1 = platform::Attr(e, "GRADIENT1");
    look.gradient2 = platform::Attr(e, "GRADIENT2");
    look.gradient = platform::Attr(e, "GRADIENT");
    look.pattern = platform::Attr(e, "PATTERN");
    const backgroundrules::Preselection p = backgroundrules::PreselectionOf(look);
    // An element without a look leaves the controls as CreateControls set them: picture look,
    // white colours, direction top to bottom.
    if (!p.any) return;
    // The panes count from 1. The first entry with the exact name is selected; a name that is not
    // there, such as a deleted file, selects nothing and is no error.
    const auto find = [](platform::ThumbnailView& pane, int count, const QString& name) {
        for (int i = 1; i <= count; ++i)
            if (pane.FileNameOf(i) == name) {
                pane.Select(i);
                return;
            }
    };
    switch (p.mode) {
    case backgroundrules::Mode::Picture:
        g.Step([&] { find(*IkThumb2, iBackgroundCount, p.background); });
        // A faulty stored transparency is raised inside a step, so it is reported and the picture
        // option is still set below. The bar moves just when there is a usable value.
        if (p.transparencyFaulty) g.Step([] { platform::Raise(platform::errInvalidPropertyValue); });
        if (p.transparency) g.Step([&] { sbTransparency->SetValue(*p.transparency); });
        g.Step([&] { optBackground[0]->SetValue(true); });
        break;
    case backgroundrules::Mode::PaperColour:
        // The document keeps colours in another form than the buttons. RGB2VB converts on the way
        // in, and VB2RGB in cmdOK_Click converts back.
        g.Step([&] { cmdPaperColor->SetBackColor(RGB2VB(p.paperColour)); });
        g.Step([&] { optBackground[1]->SetValue(true); });
        break;
    case backgroundrules::Mode::Gradient:
        g.Step([&] { cmdGradient1->SetBackColor(RGB2VB(p.gradient1)); });
        g.Step([&] { cmdGradient2->SetBackColor(RGB2VB(p.gradient2)); });
        // Without a stored direction the buttons keep their starting choice. Index 0 is left to
        // right, index 1 top to bottom.
        if (p.horizontal) g.Step([&] { optOrientation[*p.horizontal ? 0 : 1]->SetValue(true); });
        g.Step([&] { optBackground[2]->SetValue(true); });
        break;
    case backgroundrules::Mode::Pattern:
        g.Step([&] { find(*IkThumb1, iPatternCount, p.pattern); });
        g.Step([&] { optBackground[3]->SetValue(true); });
        break;
    }
}

void frmBackground::sbTransparency_Change() {
    // The caption is built anew from the loaded text and not from the one shown, so values do not
    // pile up in it.
    frmTransparency->SetCaption(backgroundrules::TransparencyCaption(sBackground_frmTransparency_Caption, sbTransparency->Value()));
}

// --- choosing --------------------------------------------------------------------------------

QString frmBackground::SelectedFile(const platform::ThumbnailView& pane) {
    // Returns the first selected entry, or an empty name when none is selected. Callers take the
    // empty name as no choice.
    for (int i = 1; i <= pane.Count(); ++i)
        if (pane.Selected(i)) return pane.FileNameOf(i);
    return {};
}

void frmBackground::IkThumb2_MouseDown(int Button) {
    platform::Guard g(Location("IkThumb2_MouseDown"));
    // A left click in the pane also makes the picture the chosen look. A right click leaves the
    // look alone and goes on to the menu.
    if (Button == platform::vbLeftButton) g.Step([&] { optBackground[0]->SetValue(true); });
    if (Button != platform::vbRightButton) return;
    // Only the user's own backgrounds can be deleted, from the user's folder: the library's pictures
    // belong to the product.
    const QString name = SelectedFile(*IkThumb2);
    if (!backgroundrules::IsOwnBackground(name)) return;
    const QString folder = g.Value(QString(), [&] { return RequireWindow().BackgroundFolder(CoverTab() ? CurrentCover() : iCurPage); });
    // A name of the right kind is not enough, as the file may lie in the shipped folder alone; the
    // menu opens when the user's folder really holds it.
    if (InUsersFolder(folder, name)) g.Step([&] { PopupMenu(*mnuPopupThumb2); });
}

void frmBackground::IkThumb1_MouseDown(int Button) {
    platform::Guard g(Location("IkThumb1_MouseDown"));
    if (Button == platform::vbLeftButton) g.Step([&] { optBackground[3]->SetValue(true); });
}

// Shared by the three colour buttons. mode is the index in optBackground of the look that the
// button belongs to, and handler names the calling event for error reports.
void frmBackground::PickInto(platform::CommandButton& button, int mode, const char* handler) {
    platform::Guard g(Location(handler));
    const int32_t shown = g.Value(0, [&] { return button.BackColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    // Cancelling and picking the colour already shown both change nothing, the look included:
    // choosing white again on a white paper button does not switch to paper colour.
    if (!chosen || *chosen == shown) return;
    g.Step([&] { button.SetBackColor(*chosen); });
    g.Step([&] { optBackground[mode]->SetValue(true); });
}

void frmBackground::cmdPaperColor_Click() { PickInto(*cmdPaperColor, 1, "cmdPaperColor_Click"); }
void frmBackground::cmdGradient1_Click() { PickInto(*cmdGradient1, 2, "cmdGradient1_Click"); }
void frmBackground::cmdGradient2_Click() { PickInto(*cmdGradient2, 2, "cmdGradient2_Click"); }

void frmBackground::cmdAddBackground_Click() {
    platform::Guard g(Location("cmdAddBackground_Click"));
    platform::FileDialogRequest request;
    g.Step([&] {
        const ThumbnailPane* panes = WindowThumbnails();
        const QString browsed = panes ? panes->SelectedPictureFolder() : QString();
        // The folder browsed in the main window is passed on just when its path has a stored form
        // and it still exists; otherwise the rule gets an empty text beside the pictures folder.
        const backgroundrules::OwnPictureDialog own = backgroundrules::OwnPictureDialogFor(
            sPictures, !browsed.isEmpty() && platform::HasStoredForm(browsed) && platform::FolderExists(browsed) ? browsed : QString(), platform::PicturesFolder());
        request.filter = own.filter;
        request.initialDir = own.initialDir;
    });
    // A picture that is too small brings the file dialog back after a message. The loop ends with
    // a large enough picture, with an empty choice, or after 1000 rounds.
    for (int tries = 0; tries < 1000; ++tries) {
        // A dialog that fails gives the same empty list as one that is cancelled, so a lasting
        // failure ends the loop instead of repeating.
        const QStringList chosen = g.Value(QStringList(), [&] { return platform::ShowFileDialog(request); });
        if (chosen.isEmpty()) return;
        const QString path = chosen.first();
        // Made anew for each file, so the sizes of the picture refused before cannot carry over.
        clsResolution size;
        size.ReadImageInfo(path);
        if (backgroundrules::LargeEnough(size.Width(), size.Height(), iPageWidthMM, iPageHeightMM, iDPI)) {
            // The form steps aside before the follow-up dialog gets the picture. The handler then
            // returns without unloading the form.
            g.Step([&] { Hide(); });
            g.Step([&] {
                FollowUpDialogs* dialogs = WindowDialogs();
                if (!dialogs) platform::Raise(platform::errObjectNotSet);
                dialogs->AddOwnBackground(path);
            });
            return;
        }
        const auto text = [](const char* key) { return GetFromINI(QStringLiteral("frmBackground"), QLatin1String(key)); };
        g.Step([&] {
            platform::MsgBox(backgroundrules::TooSmallMessage(text, iPageWidthMM, iPageHeightMM, iDPI, size.Width(), size.Height(), bDecimalPoint),
                             platform::vbInformation | platform::vbOKOnly, text("ResTitle"));
        });
    }
}

// A picture that the open album shows is deleted only when the user confirms it once more.
void frmBackground::mnuDeleteBackground_Click() {
    platform::Guard g(Location("mnuDeleteBackground_Click"));
    const QString name = SelectedFile(*IkThumb2);
    if (name.isEmpty()) return;
    // The file name stands in quotes between two loaded texts, with the spaces added here.
    const QString question = GetFromINI(QStringLiteral("frmBackground"), QStringLiteral("Delete1")) + QStringLiteral(" '") + name +
                             QStringLiteral("' ") + GetFromINI(QStringLiteral("frmBackground"), QStringLiteral("Delete2"));
    // The fallback is No, so a message box that could not be shown counts as a refusal and nothing
    // is deleted. The second question below does the same.
    if (g.Value(int(platform::vbNo), [&] { return platform::MsgBox(question, platform::vbYesNo, sBrandName); }) != platform::vbYes) return;
    const bool used = g.Value(false, [&] {
        const auto uses = [&](const pugi::xml_node& root) {
            // The search takes in the root itself, which holds the background of the whole album,
            // and all elements below it. File names are compared exactly and without their folder.
            for (const pugi::xpath_node& n : root.select_nodes("descendant-or-self::*[@BACKGROUND]"))
                if (platform::Attr(n.node(), "BACKGROUND") == name) return true;
            return false;
        };
        // The album and the cover are separate documents, and a picture used in either counts as
        // used.
        return uses(domAlbum.documentElement()) || uses(domCover.documentElement());
    });
    if (used && g.Value(int(platform::vbNo), [&] {
            return platform::MsgBox(GetFromINI(QStringLiteral("frmBackground"), QStringLiteral("DeleteUsed")), platform::vbYesNo | platform::vbExclamation,
                                    sBrandName);
        }) != platform::vbYes)
        return;
    const QString folder = g.Value(QString(), [&] { return RequireWindow().BackgroundFolder(CoverTab() ? CurrentCover() : iCurPage); });
    // From the user's folder: the program folder is never written.
    g.Step([&] { platform::Kill(UserFolderOf(folder) + name); });
    // Reads the folder again whether the deletion worked or not, so the pane and the count match
    // what is on the disk.
    RefreshThumbs();
}

// --- applying --------------------------------------------------------------------------------

// The seven controls the busy state turns off, as one list for both.
void frmBackground::Busy() {
    const std::array<platform::Control*, 7> inputs{cmdAddBackground, cmdPaperColor, cmdGradient1, cmdGradient2, chkAll, cmdOK, cmdCancel};
    dialogbusy::Set(QStringLiteral("frmBackground:Busy"), inputs, true);
}

void frmBackground::NotBusy() {
    // Must name the same controls as Busy: one listed there and missing here would stay disabled.
    const std::array<platform::Control*, 7> inputs{cmdAddBackground, cmdPaperColor, cmdGradient1, cmdGradient2, chkAll, cmdOK, cmdCancel};
    dialogbusy::Set(QStringLiteral("frmBackground:NotBusy"), inputs, false);
}

void frmBackground::cmdOK_Click() {
    platform::Guard g(Location("cmdOK_Click"));
    using Look = BackgroundWrite::Look;
    // The look chosen; none when the chosen pane has no selection.
    std::optional<Look> look;
    // Both selections are read up front, before the form is disabled and hidden; the rest of the
    // handler works with these names.
    const QString picture = SelectedFile(*IkThumb2), pattern = SelectedFile(*IkThumb1);
    if (optBackground[0]->Value() && !picture.isEmpty()) look = Look::Picture;
    else if (optBackground[1]->Value()) look = Look::PaperColour;
    else if (optBackground[2]->Value()) look = Look::Gradient;
    else if (optBackground[3]->Value() && !pattern.isEmpty()) look = Look::Pattern;

    Busy();
    // Nothing chosen takes no undo step; every page written belongs to the step taken here, and the
    // views follow what is written.
    std::optional<elementedits::ActionStep> step;
    // Emplaced here but declared outside the condition, so the step lasts until the handler
    // returns and takes in the pages written below.
    if (look) step.emplace(g);
    g.Step([&] { Hide(); });
    // Without a window nothing is written, but the code below still ends the busy state and
    // unloads the form.
    Canvases* window = WindowCanvases();
    const bool coverTab = CoverTab();

    if (look && window) {
        // The bar's position times ten: 3 is written as 30.
        const int16_t transparency = int16_t(sbTransparency->Value() * 10);
        const bool scopeChecked = chkAll->Value() == platform::vbChecked;
        // The card's two sides take a picture and its partner (one without goes on the current page)
        // unless the box asks for all pages, also when the dialog was opened for all of them.
        std::optional<std::vector<std::pair<int, QString>>> pairs;
        if (*look == Look::Picture && sPageType == QLatin1String("CRD10") && !scopeChecked) {
            // Partners are looked for in the folder of page 1, whichever side is being edited.
            const QString front = g.Value(QString(), [&] { return window->BackgroundFolder(1); });
            // When the rule returns no pairs, the ordinary write further down takes over with the
            // same picture.
            pairs = backgroundrules::CardPairs(
                picture, [&](const QString& partner) { return !DataFileIn(front, partner).isEmpty(); }, iCurPage);
        }
        if (pairs) {
            // The pages are written in separate steps, so an error on one side does not keep the
            // other from being written.
            for (const auto& [page, name] : *pairs)
                g.Step([&, page = page, name = name] { // copies: clang 14 cannot capture a structured binding
                    BackgroundWrite w;
                    w.look = Look::Picture;
                    w.file = name;
                    w.transparency = transparency;
                    w.page = int16_t(page);
                    // The folder is asked for page by page, as the two sides can have different
                    // ones.
                    w.folder = window->BackgroundFolder(page);
                    WriteBackground(w);
                });
        } else {
            // Boils down how the dialog was opened, the scope box, the view and the current page
            // or cover part to one scope and one page number.
            const backgroundrules::Write to =
                backgroundrules::WriteFor(bAllBackgrounds, !sVersoFolder.isEmpty(), scopeChecked, coverTab, iCurPage, CurrentCover());
            BackgroundWrite w;
            w.look = *look;
            w.scope = to.scope;
            w.page = int16_t(to.page);
            switch (*look) {
            case Look::Picture:
                w.file = picture;
                w.transparency = transparency;
                // The folder is filled in just for a write to a single part; with a wider scope it
                // stays as BackgroundWrite sets it.
                if (to.scope == BackgroundWrite::Scope::One) w.folder = g.Value(QString(), [&] { return window->BackgroundFolder(to.page); });
                break;
            case Look::PaperColour: w.colour1 = VB2RGB(cmdPaperColor->BackColor()); break;
            case Look::Gradient:
                w.colour1 = VB2RGB(cmdGradient1->BackColor());
                w.colour2 = VB2RGB(cmdGradient2->BackColor());
                // The horizontal button alone decides: whenever it is off, V is written.
                w.direction = optOrientation[0]->Value() ? QStringLiteral("H") : QStringLiteral("V");
                break;
            case Look::Pattern: w.file = pattern; break;
            }
            g.Step([&] { WriteBackground(w); });
        }
    }
    // No return lies between Busy and this call, so the pointer and the inputs come back on each
    // path, also when nothing was chosen or a write failed.
    NotBusy();
    g.Step([&] { Unload(); });
}

void frmBackground::cmdCancel_Click() {
    platform::Guard g(Location("cmdCancel_Click"));
    // Nothing has been written to the album by the form's colour, pane and option controls up to
    // here, so cancelling has nothing to undo.
    g.Step([&] { Unload(); });
}

void frmBackground::Form_Unload(int&) {
    platform::Guard g(Location("Form_Unload"));
    g.Step([&] {
        // The position is kept in whole twips, under the two names that Form_Load reads back as
        // numbers.
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmBackground_L"), QString::number(qRound(Left())));
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmBackground_T"), QString::number(qRound(Top())));
    });
    // Each pane has its own Try, so trouble with one cache does not keep the other open. The
    // pointer is tested because the form may be unloaded without its panes.
    for (platform::ThumbnailView* pane : {IkThumb2, IkThumb1})
        platform::Try([&] {
            if (pane && !pane->CacheFile().isEmpty()) pane->CloseCache();
        });
}
