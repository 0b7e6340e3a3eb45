// The thumbnail pane's events on the main window: the drag of a picture, the file pop-up, the large
// preview under the middle button, the tips and the mark of the pictures the album uses.
#include "app/loaded_texts.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/frm_about.h"
#include "ui/frm_progress2.h"
#include "ui/tool_tip.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/pages.h"
#include "editor/browser_pane_events.h"
#include "canvas/picture_placement.h"
#include "editor/frm_vendaro.h"
#include "editor/picture_editor_steps.h"
#include "editor/interaction/canvas_events.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/ui/surface.h"
#include "platform/xml.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace modGlobal;

namespace browserpane {

bool PanoramaOffered(const PopupState& s) {
    // The overview counts as the page view: both offer a panorama on the inner pages only.
    const bool cover = s.view == View::CoverPart;
    if (!cover && (s.curPage == 1 || s.curPage == s.pages)) return false;
    if (!s.panorama) return false;
    if (cover && (s.cover == QStringLiteral("BP") || s.cover == QStringLiteral("WP") ||
                  (s.cover == QStringLiteral("SP") && !s.format.contains(QStringLiteral("_2")))))
        return false;
    return true;
}

QSize PreviewSize(QSize client, int top, QSize picture, double twipsPerPixelX, double twipsPerPixelY) {
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    const double sw = client.width(), sh = client.height() - top;
    if (sw <= 0 || sh <= 0) return {};
    const double w = picture.width(), h = picture.height();
    if ((sw / twipsPerPixelX) / (sh / twipsPerPixelY) > w / h) return {int(std::lround(sh * w / h)), int(std::lround(sh))};
    return {int(std::lround(sw)), int(std::lround(sw * h / w))};
}

std::optional<int> PaneDragIcon(int state, bool overview, int thumbPos) {
    if (state == platform::vbLeave) return 2;
    if (state != platform::vbEnter) return std::nullopt;
    if (overview) return 2;
    if (thumbPos == 0) return 4;
    if (thumbPos == 1) return 5;
    return std::nullopt;
}

QString TipText(const QString& name, QSize pixels, long long bytes, int number, int count, const QDateTime& changed) {
    // Short date and long time, without the zone a long time format may carry.
    QString timeFormat = QLocale().timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    const QString date = QLocale().toString(changed.date(), QLocale::ShortFormat) + u' ' + QLocale().toString(changed.time(), timeFormat);
    return name + platform::vbCrLf + QString::number(pixels.width()) + u'x' + QString::number(pixels.height()) +
           QStringLiteral(" pixels (") + QString::number(bytes / 1024) + QStringLiteral("kB)") + platform::vbCrLf +
           sVendaro_IkThumb1_ToolTipText2a + u' ' + QString::number(number) + u' ' + sVendaro_IkThumb1_ToolTipText2b + u' ' +
           QString::number(count) + platform::vbCrLf + date;
}

bool SameFile(const QString& a, const QString& b) { return platform::SameFilePath(a, b); }

namespace {

pugi::xml_node PageElement(int page) {
    const pugi::xml_node e = modGlobal::ChildAt(modGlobal::domAlbum.documentElement(), page - 1);
    const std::optional<modGlobal::PartPlace> place = elementedits::PartOf(e);
    return place && !place->cover ? e : pugi::xml_node();
}

} // namespace

bool UsedPictures::Has(const QString& path) {
    if (!m_made) Make();
    m_changed = false; // the marks are drawn from it now
    const QString file = platform::FileIdentity(path);
    return !file.isEmpty() && m_counts.contains(file);
}

void UsedPictures::Forget() { m_made = false; }

void UsedPictures::Invalidate() {
    m_made = false;
    m_pages.clear();
    m_counts.clear();
    m_changed = true;
    if (Changed) Changed();
}

void UsedPictures::Make() {
    const platform::KeptFolderListings listOnce; // the pages' folders, for the letter-case lookups
    m_pages.clear();
    m_counts.clear();
    m_made = true;
    int page = 0;
    for (pugi::xml_node e = modGlobal::domAlbum.documentElement().first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        ++page;
        const std::optional<modGlobal::PartPlace> place = elementedits::PartOf(e);
        if (place && !place->cover) ReadPage(page, e);
    }
}

void UsedPictures::Count(const QString& file, int by) {
    int& n = m_counts[file];
    const bool was = n > 0;
    n += by;
    const bool is = n > 0;
    if (!is) m_counts.remove(file);
    if (was != is) {
        m_changed = true;
        if (Changed) Changed();
    }
}

void UsedPictures::ReadPage(int page) { ReadPage(page, PageElement(page)); }

// A source the page named before keeps the file it was found as; only a new one is looked up. The
// new slots are counted before the old ones are counted off, so that a picture that stays on the
// page never looks unused.
void UsedPictures::ReadPage(int page, pugi::xml_node e) {
    if (page < 1) return;
    if (int(m_pages.size()) < page) m_pages.resize(size_t(page));
    std::vector<Slot>& before = m_pages[size_t(page - 1)];
    std::vector<Slot> now;
    int rank = 0;
    for (pugi::xml_node picture = e.child(xmlel::PICTURE); picture && rank < modGlobal::iMaxPic;
         picture = picture.next_sibling(xmlel::PICTURE), ++rank) {
        const QString source = platform::Attr(picture, "SOURCE");
        if (source.isEmpty() || platform::Attr(picture, "FILE").isEmpty()) continue;
        const auto known = std::find_if(before.begin(), before.end(), [&](const Slot& s) { return s.source == source; });
        now.push_back({source, known != before.end() ? known->file : platform::FileIdentity(source)});
    }
    for (const Slot& s : now)
        if (!s.file.isEmpty()) Count(s.file, 1);
    for (const Slot& s : before)
        if (!s.file.isEmpty()) Count(s.file, -1);
    before = std::move(now);
}

void UsedPictures::ElementChanged(platform::Guard&, const modGlobal::ElementPlace& place) {
    if (m_made && !place.part.cover && std::string_view(place.element.name()) == xmlel::PICTURE) ReadPage(place.part.number);
}

void UsedPictures::ElementRemoved(platform::Guard&, const modGlobal::PartPlace& part, const QString& name) {
    if (m_made && !part.cover && name == QLatin1String(xmlel::PICTURE)) ReadPage(part.number);
}

void UsedPictures::FramesRestacked(platform::Guard&, const modGlobal::PartPlace& part, const char* kind, int, int) {
    if (m_made && !part.cover && kind && std::string_view(kind) == xmlel::PICTURE) ReadPage(part.number);
}

void UsedPictures::PartChanged(platform::Guard&, const modGlobal::PartPlace& part) {
    if (m_made && !part.cover) ReadPage(part.number);
}

// New pages come last (or before a spread cover, which is no page here).
void UsedPictures::PageAdded(platform::Guard&, int page, bool) {
    if (!m_made || page < 1) return;
    if (int(m_pages.size()) >= page) m_pages.insert(m_pages.begin() + (page - 1), std::vector<Slot>());
    ReadPage(page);
}

// Its element is gone already: its files are counted off from what the set kept.
void UsedPictures::PageRemoved(platform::Guard&, int page) {
    if (!m_made || page < 1 || int(m_pages.size()) < page) return;
    const std::vector<Slot> gone = std::move(m_pages[size_t(page - 1)]);
    m_pages.erase(m_pages.begin() + (page - 1));
    for (const Slot& s : gone)
        if (!s.file.isEmpty()) Count(s.file, -1);
}

void UsedPictures::PagesRebuilt(platform::Guard&) { Invalidate(); }

void UsedPictures::PageCountChanged(platform::Guard&, modGlobal::PageCountChange how) {
    if (how == modGlobal::PageCountChange::Rebuilt) Invalidate();
}

// A spread cover comes or goes after the pages. An undo or redo announces the pages it changed as
// an edit does.
void UsedPictures::CoverTypeChanged(platform::Guard&, bool) { Invalidate(); }
void UsedPictures::DocumentReplaced(platform::Guard&) { Invalidate(); }
void UsedPictures::DocumentClosed(platform::Guard&) { Invalidate(); }

} // namespace browserpane

namespace {

QPixmap DragIcon(int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture(); }

void ShowPicturePreview(frmVendaro& w, platform::Guard& g) {
    const QString folder = w.SelectedPictureFolder(), name = g.Value(QString(), [&] { return w.IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    const QString path = canvasevents::JoinPath(folder, name);
    const int top = bToolbar ? g.Value(0, [&] { return int(std::lround(w.Toolbar1->HeightTwips())); }) : 0;
    clsResolution header;
    header.ReadImageInfo(path);
    QSize pixels(header.Width(), header.Height());
    // A header the reader does not know (TIFF) gives no size: the decoded picture gives it, and a
    // file that cannot be decoded shows nothing.
    QImage picture;
    if (pixels.width() <= 0 || pixels.height() <= 0) {
        if (!platform::Ignore([&] { picture = platform::LoadPicture(path); })) return;
        pixels = picture.size();
    }
    const QSize client(int(std::lround(w.ClientWidthTwips())), int(std::lround(w.ClientHeightTwips())));
    const QSize size = browserpane::PreviewSize(client, top, pixels, iTwipsPerPixelX, iTwipsPerPixelY);
    if (size.isEmpty()) return;
    if (picture.isNull()) {
        const QSize shown(int(size.width() / iTwipsPerPixelX) + 1, int(size.height() / iTwipsPerPixelY) + 1);
        if (!platform::Ignore([&] { picture = platform::LoadPicture(path, shown); })) return;
    }
    g.Step([&] { w.imgPicturePreview->SetPicture(picture); });
    g.Step([&] { w.frmPicturePreview->MoveTwips(0, top, size.width(), size.height()); });
    g.Step([&] { w.imgPicturePreview->MoveTwips(0, 0, size.width(), size.height()); });
    g.Step([&] { w.frmPicturePreview->ZOrder(0); });
    g.Step([&] { w.frmPicturePreview->SetVisible(true); });
    g.Step([&] { w.imgPicturePreview->SetVisible(true); });
}

void HidePicturePreview(frmVendaro& w, const QString& location) {
    platform::Guard g(location);
    g.Step([&] { w.imgPicturePreview->SetVisible(false); });
    g.Step([&] { w.frmPicturePreview->SetVisible(false); });
}

// An empty text takes the pane's tool away; the next text brings it back.
void SetPaneTip(frmVendaro& w, const QString& text) {
    if (!text.isEmpty() && !w.oToolTip->HasToolTip(*w.IkThumb1)) w.oToolTip->AddTool(*w.IkThumb1, text);
    else w.oToolTip->SetToolText(*w.IkThumb1, text);
}

} // namespace

void frmVendaro::WirePaneEvents() {
    IkThumb1->ThumbProgress = [](int number) { IkThumb1_ThumbProgress(number); };
    IkThumb1->ThumbHover = [this](const QString& name, int number) { IkThumb1_ThumbHover(name, number); };
    IkThumb1->ThumbInfo = [this](const QString& folder, const QString& name, int number, int count) {
        IkThumb1_ThumbInfo(folder, name, number, count);
    };
    IkThumb1->MouseDown = [this](int Button, int Shift, double, double) { IkThumb1_MouseDown(Button, Shift); };
    IkThumb1->MouseUp = [this](int, int, double, double) { IkThumb1_MouseUp(); };
    IkThumb1->DragOver = [this](platform::Control& source, double, double, int state) { IkThumb1_DragOver(source, state); };
    IkThumb1->DragEnded = [this] { IkThumb1_DragEnded(); };
    IkThumb1->DblClick = [this] { IkThumb1_DblClick(); };
    WireMenu(QStringLiteral("mnuEditFigure"), [this] { mnuEditFigure_Click(); });
    // The large preview lies over the window's panes; it is made with the window's other controls.
    if (!frmPicturePreview) browserPanes.CreatePreview(*this, nullptr);
    frmPicturePreview->MouseUp = [this](int, int, double, double) { imgPicturePreview_MouseUp(); };
    imgPicturePreview->MouseUp = [this](int, int, double, double) { imgPicturePreview_MouseUp(); };
}

QString frmVendaro::DraggedFile() const {
    return sDraggedName.isEmpty() || sDraggedFolder.isEmpty() ? QString() : canvasevents::JoinPath(sDraggedFolder, sDraggedName);
}

void frmVendaro::IkThumb1_MouseDown(int Button, int Shift) {
    platform::Guard g(QStringLiteral("frmVendaro:IkThumb1_MouseDown"));
    const bool pictures = g.Value(true, [&] { return BrowserShowsPictures(); });
    if (Button == platform::vbLeftButton) {
        if (Shift & (platform::vbShiftMask | platform::vbCtrlMask)) return; // the pane's own selection
        const QString name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
        if (name.isEmpty()) return;
        if (g.Value(false, [&] { return !picDyn->Tag().isEmpty(); })) g.Step([&] { TP_Update(); });
        if (ShownView() == View::Overview) g.Step([&] { TabStrip1->SetSelectedItem(TabStrip1->Tabs()(QStringLiteral("tab2"))); });
        // The drop targets take the file from here: the tab may change before the drop.
        const QString folder = g.Value(QString(), [&] { return ShownBrowserFolder(); });
        if (!g.Step([&] { IkThumb1->Drag(platform::vbBeginDrag); })) return;
        sDraggedName = name;
        sDraggedFolder = folder;
        bDraggedClipart = !pictures;
    } else if (Button == platform::vbRightButton) {
        if (!pictures) return;
        const bool background = bAddBackground;
        const browserpane::PopupState state{ShownView(), iCurPage, iPages, bPanorama, sCover, sFormat};
        g.Step([&] { Menu(QStringLiteral("mnuThumbSep2"))->SetVisible(background); });
        g.Step([&] { Menu(QStringLiteral("mnuAddBackground"))->SetVisible(background); });
        g.Step([&] { Menu(QStringLiteral("mnuAddPanoramPic"))->SetVisible(background && browserpane::PanoramaOffered(state)); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupThumb"))); });
    } else if (Button == platform::vbMiddleButton) {
        if (pictures) ShowPicturePreview(*this, g);
    }
}

void frmVendaro::IkThumb1_MouseUp() { HidePicturePreview(*this, QStringLiteral("frmVendaro:IkThumb1_MouseUp")); }

void frmVendaro::imgPicturePreview_MouseUp() { HidePicturePreview(*this, QStringLiteral("frmVendaro:imgPicturePreview_MouseUp")); }

void frmVendaro::IkThumb1_DragOver(platform::Control& Source, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:IkThumb1_DragOver"));
    if (!g.Value(false, [&] { return dynamic_cast<platform::ThumbnailView*>(&Source) != nullptr; })) return;
    const std::optional<int> icon = browserpane::PaneDragIcon(State, ShownView() == View::Overview, iThumbPos);
    if (icon) g.Step([&] { Source.SetDragIcon(DragIcon(*icon)); });
}

// Dropped or not, what the drag carried goes with it.
void frmVendaro::IkThumb1_DragEnded() {
    sDraggedName.clear();
    sDraggedFolder.clear();
    bDraggedClipart = false;
}

void frmVendaro::IkThumb1_DblClick() { platform::Ignore([&] { mnuEditFigure_Click(); }); }

// The listed file of the shown tab: a clip-art thumbnail is edited in the clip-art folder.
void frmVendaro::mnuEditFigure_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuEditFigure_Click"));
    const QString folder = g.Value(QString(), [&] { return ShownBrowserFolder(); });
    const QString name = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    if (folder.isEmpty() || name.isEmpty()) return;
    if (canvasevents::TellUnstorableName(folder, name)) return;
    g.Step([&] { placementflow::EditPicture(canvasevents::JoinPath(folder, name)); });
}

// Each step on its own: the bar may not take the number, the window may be gone.
void frmVendaro::IkThumb1_ThumbProgress(int number) {
    platform::Ignore([] { platform::DoEvents(); });
    frmProgress2& progress = frmProgress2::Instance();
    if (!progress.IsLoaded()) return;
    platform::Ignore([&] { progress.PB1->SetValue(number); });
    platform::Ignore([&] { progress.Refresh(); });
    platform::Ignore([&] { progress.Show(platform::vbModeless); });
}

void frmVendaro::IkThumb1_ThumbHover(const QString& FileName, int Number) {
    platform::Ignore([&] {
        if (Number == iLastTipThumb) return;
        iLastTipThumb = int16_t(Number);
        if (!oToolTip) return;
        if (!FileName.isEmpty()) {
            if (Number < 0 || Number >= arrThumbTips.size()) return;
            SetPaneTip(*this, arrThumbTips[Number]);
        } else {
            SetPaneTip(*this, sVendaro_IkThumb1_ToolTipText1);
        }
    });
}

// The used set asks here when the files in use changed, with the command not yet over (more may
// change); the pane draws its thumbnails again once the event loop runs, and only when it has not
// drawn them from the set since.
void frmVendaro::RenewUsedMarks() {
    QObject* pane = IkThumb1 ? IkThumb1->widget() : nullptr;
    if (!usedPictures.MayPostRenewal(pane)) return;
    QMetaObject::invokeMethod(
        pane,
        [this] {
            usedPictures.RenewalRan();
            if (!IkThumb1 || !usedPictures.TakeChange()) return;
            RefreshThumbnails();
        },
        Qt::QueuedConnection);
}

void frmVendaro::IkThumb1_ThumbInfo(const QString& Folder, const QString& FileName, int Number, int Count) {
    iThumbCount = int16_t(Count);
    const QString path = canvasevents::JoinPath(Folder, FileName);
    if (Number >= arrThumbTips.size()) {
        while (arrThumbTips.size() <= Number) arrThumbTips.append(QString());
        platform::Ignore([&] {
            oResolution.ReadImageInfo(path);
            const QSize pixels(oResolution.Width(), oResolution.Height());
            const long long bytes = platform::FileLen(path);
            const QDateTime changed = platform::FileDateTime(path);
            arrThumbTips[Number] = browserpane::TipText(FileName, pixels, bytes, Number, Count, changed);
        });
        // The pointer rests on it: after a refill (a turned file) its tip shows the file as it is now.
        if (Number == iLastTipThumb && oToolTip) platform::Ignore([&] { SetPaneTip(*this, arrThumbTips[Number]); });
    }
    if (arrPic.size() < 2) return;
    platform::Ignore([&] { IkThumb1->SetDrawColor(usedPictures.Has(path) ? browserpane::kUsedMark : 0); });
}
