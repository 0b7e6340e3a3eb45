#include "editor/picture_editor_steps.h"

#include "app/edition.h"
#include "app/folders.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/element_edits.h"
#include "document/pages.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/canvas_side.h"
#include "canvas/frame_shapes.h"
#include "canvas/page_look.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/empty_frame_picture.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "imaging/image_kit.h"
#include "imaging/placement/frm_picture_processor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <optional>

namespace placementflow {

using namespace modGlobal;
using placement::RectD;
using placement::RectTwips;

namespace {

bool coverShown() { return frmVendaro::Instance().ShownView() == View::CoverPart; }

CanvasSide& sideShown() {
    frmVendaro& w = frmVendaro::Instance();
    return w.SideOf(coverShown());
}

QString albumFolder() { return sAlbumsRoot + sAlbumName + u'\\'; }

// The picture of a stored name's file, as the frames load it; null when it cannot be read.
QImage storedPicture(const QString& stored) {
    if (stored.isEmpty() || !platform::FileExists(stored)) return {};
    return platform::LoadPicture(platform::NativePath(stored));
}

void reportUnloadable(const QString& stored) {
    platform::MsgBox(QStringLiteral("Error loading picture '") + platform::ShownPath(stored) + QStringLiteral("'."), platform::vbCritical, sBrandName);
}

double zoomShown() { return coverShown() ? fZoomCvr : fZoom; }

placement::PasteTarget pasteTargetOf(const placement::PlacementSession& s) {
    const View view = frmVendaro::Instance().ShownView();
    const int tabDigit = view == View::CoverPart ? 3 : view == View::Page ? 2 : 1;
    return placement::PasteTargetOf(tabDigit, bTheme, s.bBatchFit, s.bFixedTarget);
}

} // namespace

bool Fit(EditorPicture& e, bool Batch) {
    frmVendaro& w = frmVendaro::Instance();
    placement::PlacementSession& s = e.session;
    platform::Guard g(QStringLiteral("frmPictureProcessor:Fit"));
    s.bBatchFit = Batch;
    g.Step([&] { s.iLocalDPI = placement::SetLocalDPI(s, CurrentAlbumFacts(), false); });
    const bool cover = coverShown() && !s.bFixedTarget;
    const int i = s.iTargetIndex;
    CanvasSide& side = w.SideOf(cover);
    platform::Control* picture = nullptr;
    g.Step([&] { picture = &FitTarget(side, i, s.bFixedTarget); });
    if (!picture) return false;

    placement::FitInput in;
    in.dpi = s.iLocalDPI;
    in.cmW = s.fFrameWidthCM;
    in.cmH = s.fFrameHeightCM;
    in.pxW = s.iPicWidth;
    in.pxH = s.iPicHeight;
    in.rP = s.fPicRatio;
    in.rF = s.fFrameRatio;
    in.bRatioOK = s.bRatioOK;
    in.picture = RectD{picture->LeftTwips(), picture->TopTwips(), picture->WidthTwips(), picture->HeightTwips()};
    const placement::FitSizing sizing = placement::FitSize(in);
    s.fPicRatio = sizing.fPicRatio;
    if (sizing.resample) g.Step([&] { modImageKit::Resize(e.doc, sizing.resample->lWidth, sizing.resample->lHeight); });

    const placement::FitPathRule rule = placement::FitPathOf(s.bFixedTarget, cover, Batch, bTheme);
    const std::optional<RectTwips> stored = FitFrame(g, side, i, *picture, sizing, rule, zoomShown());
    bool saved = true;
    if (stored) saved = SavePicture(e, stored->left, stored->top, stored->width, stored->height);
    if (!saved) return false;
    PastePicture(e);
    if (placement::FitWarns(rule, sizing.bTooSmall, bQuietFit))
        g.Step([&] {
            const auto text = [](const char* key) { return GetFromINI(QStringLiteral("frmPictureProcessor"), QString::fromLatin1(key)); };
            platform::MsgBox(placement::FitWarningText(text, s.iLocalDPI, s.fFrameWidthCM, s.fFrameHeightCM, s.iPicWidth, s.iPicHeight),
                             platform::vbInformation, sBrandName);
        });
    return true;
}

bool Crop2Fit(EditorPicture& e) {
    frmVendaro& w = frmVendaro::Instance();
    placement::PlacementSession& s = e.session;
    platform::Guard g(QStringLiteral("frmPictureProcessor:Crop2Fit"));
    if (e.doc.Sel.IsNone()) return false;
    s.bBatchFit = true;
    g.Step([&] { modImageKit::Crop(e.doc); });
    g.Step([&] { s.iLocalDPI = placement::SetLocalDPI(s, CurrentAlbumFacts(), false); });
    const placement::PixelSize full = placement::FullTargetSize(s.iLocalDPI, s.fFrameWidthCM, s.fFrameHeightCM);
    g.Step([&] { modImageKit::Resize(e.doc, full.lWidth, full.lHeight); });
    std::optional<RectTwips> stored;
    g.Step([&] { stored = CroppedFrameRect(w.pageSide, s.iTargetIndex); });
    if (stored && !SavePicture(e, stored->left, stored->top, stored->width, stored->height)) return false;
    PastePicture(e);
    return true;
}

bool SavePicture(EditorPicture& e, int32_t left, int32_t top, int32_t width, int32_t height) {
    placement::PlacementSession& s = e.session;
    platform::Guard g(QStringLiteral("frmPictureProcessor:SavePicture"));
    const QString folder = albumFolder();
    const int32_t n = g.Value(1, [&] { return placement::FirstFreeNumber(QStringLiteral("_"), {platform::ListFiles(folder)}); });
    const QString name = placement::NumberedFileName(QStringLiteral("_"), n);
    const QString path = folder + name;
    // The file first: when it cannot be written, the album and the lists stay as they were.
    g.Step([&] { modImageKit::SaveAsJPEG(path, int16_t(iJPG), e.doc); });
    if (!platform::FileExists(path)) return false;
    e.sStoredFile = path;

    const bool cover = !s.bFixedTarget && coverShown();
    const int i = s.iTargetIndex;
    pugi::xml_node element;
    g.Step([&] {
        const placement::FrameSide side = s.bFixedTarget ? placement::FrameSide::FixedPicture
                                          : cover   ? placement::FrameSide::Cover
                                                    : placement::FrameSide::Page;
        const auto place = placement::ElementPlaceOf(side, sCover, int16_t(i), iMaxPic, iPages);
        if (place) element = placement::FindFrameElement(place->bCoverDocument ? domCover.documentElement() : domAlbum.documentElement(), *place, s.bFixedTarget);
        if (!element) platform::Raise(platform::errElementNotFound, QStringLiteral("No element for picture frame %1").arg(i));
    });
    if (!element) return true;
    // A turned frame keeps the origin of its holder, which the paste lays out from the element.
    std::optional<QPoint> turnedOrigin;
    if (pasteTargetOf(s) == placement::PasteTarget::Page || pasteTargetOf(s) == placement::PasteTarget::Cover)
        g.Step([&] { turnedOrigin = PastedTurnOrigin(sideShown(), i); });
    // The paste that follows shows it on the canvas; the other views follow the announcement.
    const elementedits::DrawnByCaller drawn;
    elementedits::Edit(g, element, [&](platform::Guard& g, pugi::xml_node element) {
        if (!s.bFixedTarget)
            g.Step([&] {
                QStringList& list = cover ? arrPicCvr : arrPic;
                while (list.size() <= i) list.append(QString());
                list[i] = name + u'|' + s.sSourceFile;
            });
        g.Step([&] {
            const RectTwips rect{left, top, width, height};
            placement::WritePictureElement(element, placement::PictureValuesOf(s, name, iJPG, rect, s.bFixedTarget, e.bEllipse));
        });
        if (turnedOrigin)
            elementedits::WriteValues(g, element, {{"LEFT", QString::number(turnedOrigin->x())}, {"TOP", QString::number(turnedOrigin->y())}});
    });
    return true;
}

void PastePicture(EditorPicture& e) {
    frmVendaro& w = frmVendaro::Instance();
    placement::PlacementSession& s = e.session;
    platform::Guard g(QStringLiteral("frmPictureProcessor:PastePicture"));
    const int i = s.iTargetIndex;
    const bool exists = !e.sStoredFile.isEmpty() && platform::FileExists(e.sStoredFile);
    const placement::PasteTarget target = pasteTargetOf(s);
    QImage picture;
    // The batch builds its page from the document. An opaque picture was encoded as it is: the frame
    // shows those pixels, which the stored file gives back but for the JPEG's loss, without decoding
    // it again (a decode that took as long as the rest of the step). One with transparency was stored over white
    // and is read back.
    if (exists && target != placement::PasteTarget::Batch) {
        if (e.doc.Image.format() == QImage::Format_RGB32) picture = e.doc.Image;
        else picture = storedPicture(e.sStoredFile);
        if (picture.isNull()) g.Step([&] { reportUnloadable(e.sStoredFile); });
    }
    const bool loaded = !picture.isNull();

    switch (target) {
    case placement::PasteTarget::ThemedPage:
        if (!loaded) return;
        g.Step([&] { PasteThemedPicture(w.pageSide, w, i, picture); });
        return;
    case placement::PasteTarget::Batch: {
        const int page = (i - 1) / iMaxPic + 1;
        g.Step([&] { w.UnloadPage(int16_t(page)); });
        g.Step([&] { modVendaroExtra::CreatePage(ChildAt(domAlbum.documentElement(), page - 1), true); });
        g.Step([&] { w.SaveThumb(page); });
        return;
    }
    case placement::PasteTarget::FixedPicture:
        PasteFixedPicture(g, w.pageSide, i, picture);
        return;
    case placement::PasteTarget::Cover:
    case placement::PasteTarget::Page:
        break;
    }

    CanvasSide& side = sideShown();
    // The frame's controls must be there; a missing one raises to the caller's guard.
    (void)side.frmPic(i);
    (void)side.pic(i);
    (void)side.shpPic(i);
    const bool hasBorder = side.PictureAt(i).borderWidth != QStringLiteral("0.0");
    if (loaded) ShowPastedPicture(g, side, i, picture, hasBorder, e.bEllipse);
    // The rounded corners are drawn again around the picture, inside the border when there is one.
    if (RestoreBorder(g, side, i, hasBorder)) g.Step([&] { DrawRoundRect(int16_t(i)); });
    if (side.picRot.Exists(i)) g.Step([&] { TurnPastedFrame(side, i); });
    if (s.bPolygonCut) CutPolygon(g, side, i, s, loaded, e.bEllipse);
    // The fade and the shadow are drawn again over the new picture.
    if (!side.PictureAt(i).fade.isEmpty()) g.Step([&] { DrawFadePicture(int16_t(i)); });
    if (placement::DrawsShadow(side.PictureAt(i).ShapeCode(), e.bEllipse)) g.Step([&] { modDropShadow::DrawFrameShadow(side, i); });
}

bool AddBackground(EditorPicture& e) {
    placement::PlacementSession& s = e.session;
    platform::Guard g(QStringLiteral("frmPictureProcessor:AddBackground"));
    const bool cover = coverShown();
    // An own background goes into the user's folder, never beside the shipped ones; its number is
    // free among both, which the folder lists together.
    const QString folder = g.Value(QString(), [&] { return GetBGPath(cover ? iCurCover : iCurPage); });
    const QString target = g.Value(QString(), [&] { return UserFolderOf(folder); });
    const int32_t n = g.Value(1, [&] {
        return placement::FirstFreeBackgroundNumber(cover, !sVersoFolder.isEmpty(), DataFolderFiles(DataFolderFor(sBGFolder)),
                                                    DataFolderFiles(sVersoFolder.isEmpty() ? QString() : DataFolderFor(sVersoFolder)),
                                                    DataFolderFiles(folder));
    });
    g.Step([&] { s.iLocalDPI = placement::SetLocalDPI(s, CurrentAlbumFacts(), false); });
    const placement::PixelSize full = placement::FullTargetSize(s.iLocalDPI, s.fFrameWidthCM, s.fFrameHeightCM);
    g.Step([&] { modImageKit::Resize(e.doc, full.lWidth, full.lHeight); });
    const QString path = target + placement::BackgroundFileName(cover, n);
    g.Step([&] { modImageKit::SaveAsJPEG(path, int16_t(iJPG), e.doc); });
    if (!platform::FileExists(path)) return false;
    e.sStoredFile = path;
    return true;
}

bool PanoramaCommit(EditorPicture& e) {
    frmVendaro& w = frmVendaro::Instance();
    placement::PlacementSession& s = e.session;
    platform::Guard g(QStringLiteral("frmPictureProcessor:cmdOK_Click"));
    const placement::AlbumFacts album = CurrentAlbumFacts();
    g.Step([&] { s.iLocalDPI = placement::SetLocalDPI(s, album, true); });
    const placement::PanoramaCut cut = placement::PanoramaCutOf(s.iLocalDPI, s.fFrameWidthCM, s.fFrameHeightCM);
    g.Step([&] { modImageKit::Resize(e.doc, cut.size.lWidth, cut.size.lHeight); });
    const QImage whole = e.doc.Image;
    // One undo step for both halves, taken by the first write; the panorama shows what it writes.
    const elementedits::OneStep step;
    const elementedits::DrawnByCaller drawn;
    bool ok = true;
    const int16_t halves[2] = {s.iPanoramaIndex1, s.iPanoramaIndex2};
    for (int half = 0; half < 2 && ok; ++half) {
        const int16_t i = halves[half];
        e.doc.Image = whole;
        e.doc.Sel = half == 0 ? modImageKit::Selection{0, 0, cut.lSplitX, cut.size.lHeight}
                              : modImageKit::Selection{cut.lSplitX, 0, cut.size.lWidth, cut.size.lHeight};
        g.Step([&] { modImageKit::Crop(e.doc); });
        e.doc.Sel = {};
        const int page = (i - 1) / iMaxPic + 1;
        const bool shown = w.ShownView() == View::Page && iCurPage == page;
        if (!shown && fScale == 0) continue; // nowhere to measure the frame: no empty element either
        g.Step([&] { LoadPanoramaFrame(w.pageSide, i, page); });
        // The page's size at zoom 1 (a zoomed view stores the same geometry as an unzoomed one).
        // Off the screen the page canvases' template gives the size (its pixels in twips).
        const double pageW = shown ? lViewWidth : w.frmPage(0).WidthTwips();
        const double pageH = shown ? lViewHeight : w.frmPage(0).HeightTwips();
        const RectTwips r = placement::PanoramaHalfRect(half == 1, pageW, pageH, album);
        g.Step([&] { PlacePanoramaFrame(w.pageSide, i, r, shown ? fZoom : 1); });
        pugi::xml_node part;
        g.Step([&] { part = platform::Require(ChildAt(domAlbum.documentElement(), page - 1)); });
        if (!part) break;
        elementedits::Append(g, part, [](pugi::xml_node part) {
            pugi::xml_node element = part.append_child(xmlel::PICTURE);
            for (const char* a : PictureAttributeNames({PictureGroup::Place, PictureGroup::Source, PictureGroup::Border, PictureGroup::Turn}))
                element.append_attribute(a);
            return element;
        });
        s.iTargetIndex = i;
        const double scale = shown ? double(fResz) : double(fScale);
        const RectTwips layout{platform::RoundEven(r.left / scale), platform::RoundEven(r.top / scale),
                               platform::RoundEven(r.width / scale), platform::RoundEven(r.height / scale)};
        ok = SavePicture(e, layout.left, layout.top, layout.width, layout.height);
        if (!ok) break;
        PastePicture(e);
        g.Step([&] { ShowPanoramaFrame(w.pageSide, i); });
    }
    return ok;
}

EditorPicture EditorPictureOf(frmPictureProcessor& f) {
    // The display keeps the selection the user drew; the operations read the document's.
    const platform::PictureSelection sel = f.IkDisp1 ? f.IkDisp1->Selection() : platform::PictureSelection{};
    f.doc.Sel = {sel.Left, sel.Top, sel.Right, sel.Bottom};
    return EditorPicture{f.session, f.doc, f.optSelection.Exists(1) && f.optSelection(1).Value()};
}

namespace {

using placement::EntryPoint;

void hideShapeChoice(frmPictureProcessor& f) {
    for (int k : {0, 1}) f.optSelection(k).SetVisible(false);
    f.imgRect->SetVisible(false);
    f.imgEllipse->SetVisible(false);
}

// Whether a file lies in a folder or below it, as the file system names both.
bool inFolder(const QString& file, const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString f = QDir::cleanPath(platform::NativePath(folder)) + u'/';
    return QDir::cleanPath(platform::NativePath(file)).startsWith(f);
}

// The user is asked before a new picture replaces an edit still open in the editor.
bool mayReplaceOpenEdit(frmPictureProcessor& f) {
    if (bBatchMode || !f.IsLoaded() || !f.Visible() || !f.doc.HasPicture()) return true;
    return platform::MsgBox(GetFromINI(QStringLiteral("frmPictureProcessor"), QStringLiteral("ReplaceEdit")),
                            platform::vbYesNo | platform::vbQuestion, sBrandName) == platform::vbYes;
}

pugi::xml_node targetElement(const placement::PlacementSession& s, int16_t index) {
    const auto place = placement::ElementPlaceOf(s.bCoverTarget ? placement::FrameSide::Cover : placement::FrameSide::Page,
                                                 sCover, index, iMaxPic, iPages);
    if (!place) return {};
    return placement::FindFrameElement(place->bCoverDocument ? domCover.documentElement() : domAlbum.documentElement(),
                                       *place, false);
}

// The editor follows its target frame through the main window's edits (TargetFollower, below).
void followTarget();

QString attributesOf(pugi::xml_node element) {
    QString all;
    for (pugi::xml_attribute a : element.attributes())
        all += QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value()) + u'\n';
    return all;
}

bool open(EntryPoint entry, const QString& file, int16_t index, int32_t width, int32_t height, int16_t second,
          const QString& location) {
    platform::Guard g(location);
    frmPictureProcessor& f = frmPictureProcessor::Instance();
    if (!mayReplaceOpenEdit(f)) return false;
    g.Step([&] { f.Load(); });
    placement::PlacementSession& s = f.session;
    s.bPanoramaPicture = entry == EntryPoint::Panorama;
    s.bEditFile = s.bCropped = s.bPolygonCut = false;
    s.sSourceFile = file;
    s.iTargetIndex = index;
    s.bFixedTarget = bFixedPic;
    if (entry == EntryPoint::Panorama) {
        s.iPanoramaIndex1 = index;
        s.iPanoramaIndex2 = second;
    }
    placement::TargetRequest rq;
    rq.entry = entry;
    rq.lIndex = index;
    rq.lWidthTwips = width;
    rq.lHeightTwips = height;
    rq.bCoverShown = entry != EntryPoint::Panorama && coverShown();
    rq.iTwipsPerPixelX = int32_t(platform::TwipsPerPixelX());
    rq.iTwipsPerPixelY = int32_t(platform::TwipsPerPixelY());
    if (entry == EntryPoint::ProcessPicture2)
        g.Step([&] {
            frmVendaro& w = frmVendaro::Instance();
            const platform::PictureBox& canvas = rq.bCoverShown ? w.frmCvr(iCurCover) : w.frmPage(iCurPage);
            rq.lContainerWidthPx = platform::RoundEven(canvas.WidthTwips() / platform::TwipsPerPixelX());
            rq.lContainerHeightPx = platform::RoundEven(canvas.HeightTwips() / platform::TwipsPerPixelY());
        });
    {
        frmVendaro& w = frmVendaro::Instance();
        const View view = w.ShownView();
        s.bCoverTarget = rq.bCoverShown;
        s.iTargetPart = entry == EntryPoint::Panorama || bBatchMode ? 0
                        : view == View::CoverPart                   ? int16_t(iCurCover)
                        : view == View::Page                        ? int16_t(iCurPage)
                                                                    : 0;
    }
    s.sTargetAttributes = s.iTargetPart != 0 && index != 0 && !bFixedPic ? attributesOf(targetElement(s, index)) : QString();
    followTarget();
    const placement::Target target = placement::TargetOf(rq, CurrentAlbumFacts());
    placement::ApplyTarget(s, target);
    if (target.bRefused) {
        g.Step([&] { platform::Raise(platform::errInvalidPropertyValue, QStringLiteral("The target of picture %1 has no size").arg(index)); });
        return false;
    }
    if (entry == EntryPoint::ProcessImage || entry == EntryPoint::ProcessPicture2 ||
        (entry == EntryPoint::ProcessPicture && (bFixedPic || (index != 0 && KeepsItsShape(sideShown(), index)))))
        g.Step([&] { hideShapeChoice(f); });
    const bool hidden = bBatchMode && (entry == EntryPoint::ProcessPicture || entry == EntryPoint::ProcessPicture2);
    return g.Value(false, [&] { return f.ShowPicture(file, &frmVendaro::Instance(), !hidden); });
}

} // namespace

bool ProcessPicture(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips) {
    return open(EntryPoint::ProcessPicture, sFileName, lIndex, lWidthTwips, lHeightTwips, 0,
                QStringLiteral("frmPictureProcessor:ProcessPicture"));
}

bool ProcessImage(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips) {
    return open(EntryPoint::ProcessImage, sFileName, lIndex, lWidthTwips, lHeightTwips, 0, QStringLiteral("frmPictureProcessor:ProcessImage"));
}

bool ProcessPicture2(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips) {
    return open(EntryPoint::ProcessPicture2, sFileName, lIndex, lWidthTwips, lHeightTwips, 0,
                QStringLiteral("frmPictureProcessor:ProcessPicture2"));
}

bool ProcessPanoramicPicture(const QString& sFileName, int16_t iIndex1, int16_t iIndex2) {
    return open(EntryPoint::Panorama, sFileName, iIndex1, 0, 0, iIndex2, QStringLiteral("frmPictureProcessor:ProcessPanoramicPicture"));
}

bool EditPicture(const QString& sFileName) {
    platform::Guard g(QStringLiteral("frmPictureProcessor:EditPicture"));
    frmPictureProcessor& f = frmPictureProcessor::Instance();
    if (!mayReplaceOpenEdit(f)) return false;
    g.Step([&] { f.Load(); });
    f.session.bEditFile = true;
    f.session.iTargetPart = 0;
    f.session.sTargetAttributes.clear();
    followTarget();
    f.session.bPolygonCut = false;
    f.session.bCropped = false;
    f.session.bPanoramaPicture = false;
    return g.Value(false, [&] { return f.ShowPicture(sFileName, &frmVendaro::Instance()); });
}

namespace {

// The slot of the frame the editor was opened for on its page or part now: where it was, or where
// a frame deleted or added before it meanwhile moved it; none when it is gone.
std::optional<int16_t> slotOfTarget(const placement::PlacementSession& s) {
    if (s.sTargetAttributes.isEmpty() || iMaxPic <= 0 ||
        attributesOf(targetElement(s, s.iTargetIndex)) == s.sTargetAttributes)
        return s.iTargetIndex;
    const int first = (s.iTargetIndex - 1) / iMaxPic * iMaxPic + 1;
    for (int k = 0; k < iMaxPic; ++k)
        if (const pugi::xml_node e = targetElement(s, int16_t(first + k)); e && attributesOf(e) == s.sTargetAttributes)
            return int16_t(first + k);
    return std::nullopt;
}

// The page or cover part element of the editor's target, null when the document has none.
pugi::xml_node targetPart(const placement::PlacementSession& s) {
    const int16_t first = int16_t((s.iTargetPart - 1) * iMaxPic + 1);
    const auto place = placement::ElementPlaceOf(s.bCoverTarget ? placement::FrameSide::Cover : placement::FrameSide::Page,
                                                 sCover, first, iMaxPic, iPages);
    if (!place) return {};
    return ChildAt((place->bCoverDocument ? domCover : domAlbum).documentElement(), place->rootChild);
}

int framesOfTarget(const placement::PlacementSession& s) {
    int frames = 0;
    for (pugi::xml_node n = targetPart(s).child("PICTURE"); n; n = n.next_sibling("PICTURE")) ++frames;
    return frames;
}

// The editor is not modal, and while it is open the main window may edit the target frame (move
// it, undo the picture it was given): the target is the frame, whatever it holds. Its attributes
// follow the frame's own edits, so that Place finds it by them; an undo or redo that leaves its part
// as many frames as before gives it what its slot holds now. A frame the undo took away, or one
// deleted, is not found: Place tells so.
class TargetFollower : public DocumentObserver {
public:
    explicit TargetFollower(placement::PlacementSession& s) : m_s(s) {}

    // The editor opened for the frame in slot s.iTargetIndex of its part (none for other targets).
    void Follow() {
        m_following = m_s.iTargetPart != 0 && m_s.iTargetIndex != 0 && !m_s.bFixedTarget && !m_s.sTargetAttributes.isEmpty() &&
                      iMaxPic > 0;
        m_slot = m_following ? std::optional<int16_t>(m_s.iTargetIndex) : std::nullopt;
    }
    void Stop() { m_following = false; }

    void ElementChanged(platform::Guard&, const ElementPlace& place) override {
        if (!onTarget(place.part)) return;
        if (m_slot && std::strcmp(place.element.name(), "PICTURE") == 0 && slotOfRank(place.rank) == *m_slot)
            m_s.sTargetAttributes = attributesOf(place.element);
        else
            find();
    }
    void ElementRemoved(platform::Guard&, const PartPlace& part, const QString&) override {
        if (onTarget(part)) find();
    }
    void FramesRestacked(platform::Guard&, const PartPlace& part, const char*, int, int) override {
        if (onTarget(part)) find();
    }
    void PartChanged(platform::Guard&, const PartPlace& part) override {
        if (!m_undoing && onTarget(part)) find();
    }
    void UndoRedoStarting(platform::Guard&) override {
        if (!m_following) return;
        m_undoing = true;
        m_framesBefore = framesOfTarget(m_s);
    }
    void UndoRedoFinished(platform::Guard&) override {
        if (!m_undoing) return;
        m_undoing = false;
        const std::optional<int16_t> before = m_slot;
        find();
        if (m_slot || !before || framesOfTarget(m_s) != m_framesBefore) return;
        if (const pugi::xml_node e = targetElement(m_s, *before)) {
            m_slot = before;
            m_s.sTargetAttributes = attributesOf(e);
        }
    }
    void DocumentReplaced(platform::Guard&) override { Stop(); }
    void DocumentClosed(platform::Guard&) override { Stop(); }

private:
    bool onTarget(const PartPlace& part) const {
        return m_following && part == PartPlace{m_s.bCoverTarget, m_s.iTargetPart};
    }
    int16_t slotOfRank(int rank) const { return int16_t((m_s.iTargetPart - 1) * iMaxPic + rank); }
    void find() { m_slot = slotOfTarget(m_s); }

    placement::PlacementSession& m_s;
    bool m_following = false, m_undoing = false;
    std::optional<int16_t> m_slot;
    int m_framesBefore = 0;
};

TargetFollower& follower() {
    static TargetFollower f(frmPictureProcessor::Instance().session);
    return f;
}

void followTarget() { follower().Follow(); }

// The editor is not modal: since it opened, the user may have shown another page, cover part or
// view, which unloaded the target's controls. Its page or cover part is shown again first, built
// from the document, so that the picture goes into the frame it was opened for, measured as the
// user saw it, and the user sees where it went. The user may also have deleted the frame or its page
// meanwhile: that is told, and the editor stays open to be cancelled. False when nothing is placed.
bool showTargetAgain(placement::PlacementSession& s) {
    if (s.iTargetPart == 0) return true;
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(QStringLiteral("frmPictureProcessor:cmdOK_Click"));
    const auto shown = [&] {
        const View view = w.ShownView();
        return s.bCoverTarget ? view == View::CoverPart && iCurCover == s.iTargetPart
                              : view == View::Page && iCurPage == s.iTargetPart;
    };
    if (!shown()) {
        if (s.bCoverTarget) {
            // A cover type changed meanwhile may have taken the part's tab away.
            const QString key = QStringLiteral("tab%1").arg(s.iTargetPart + 2);
            platform::TabCollection& tabs = w.TabStrip1->Tabs();
            for (int k = 1; k <= tabs.Count(); ++k)
                if (tabs(k).Key() == key) g.Step([&] { w.TabStrip1->SetSelectedItem(tabs(k)); });
        } else if (s.iTargetPart <= iPages) {
            if (w.ShownView() == View::Page) {
                int16_t from = int16_t(iCurPage), to = s.iTargetPart;
                g.Step([&] { w.optPage(to).SetValue(true); });
                g.Step([&] { w.ChangePage(from, to); });
            } else {
                iCurPage = s.iTargetPart;
                g.Step([&] { w.optPage(s.iTargetPart).SetValue(true); });
                g.Step([&] { w.EditPage(); });
            }
        }
    }
    const auto gone = [&] {
        g.Step([] { platform::MsgBox(GetFromINI(QStringLiteral("frmPictureProcessor"), QStringLiteral("TargetGone")), platform::vbExclamation, sBrandName); });
        return false;
    };
    if (!shown()) return gone();
    if (s.iTargetIndex == 0 || s.bFixedTarget) return true;
    const std::optional<int16_t> slot = slotOfTarget(s);
    if (!slot) return gone();
    s.iTargetIndex = *slot;
    CanvasSide& side = w.SideOf(s.bCoverTarget);
    // A themed page's picture lies bare on the page, no frame around it; its build gives every slot,
    // empty or not, its picture. A cover part of a themed book has frames like any other.
    if (bTheme && !s.bCoverTarget) return side.pic.Exists(s.iTargetIndex) || gone();
    if (!side.frmPic.Exists(s.iTargetIndex)) return gone();
    // A frame that was empty lost the picture control its drop gave it when its page was built again.
    if (!side.pic.Exists(s.iTargetIndex)) return g.Step([&] { framedrops::GiveEmptyFrameItsPicture(side, s.iTargetIndex); });
    return true;
}

} // namespace

void InstallPlacementFlows() {
    frmPictureProcessor& f = frmPictureProcessor::Instance();
    AddDocumentObserver(&follower());
    f.OnPlace = [&f] {
        if (!showTargetAgain(f.session)) return false;
        EditorPicture e = EditorPictureOf(f);
        return f.session.bPanoramaPicture ? PanoramaCommit(e) : Fit(e, false);
    };
    // An edited browser file keeps its format (or goes into a new JPEG beside it), at quality 95; a
    // GIF of the clip-art library stays the GIF the clip-art tab lists. The pane shows its folder again.
    f.OnSaveFile = [&f] {
        frmVendaro& w = frmVendaro::Instance();
        const QString& file = f.doc.FileName;
        const bool clipart = inFolder(file, w.ClipartRoot()) && QFileInfo(file).suffix().compare(u"gif", Qt::CaseInsensitive) == 0;
        const QString written = clipart ? modImageKit::SaveBackGif(file, f.doc) : modImageKit::SaveBack(file, 95, f.doc);
        if (written.isEmpty()) return false;
        w.CreatePicThumbs(w.ShownBrowserFolder());
        return true;
    };
    f.OnBackground = [&f] {
        if (!showTargetAgain(f.session)) return false;
        EditorPicture e = EditorPictureOf(f);
        return AddBackground(e);
    };
    f.OnConfirmed = [](placement::OkMode mode) {
        frmVendaro& w = frmVendaro::Instance();
        platform::Ignore([&] { w.RefreshPage(); });
        platform::Ignore([&] { w.RefreshCover(); });
        if (mode == placement::OkMode::Background) platform::Ignore([&] { w.ShowBackground(); });
    };
    // A drop on an empty frame loaded an empty picture control before the editor opened: it goes
    // again, on the cover as on the page.
    f.OnCancelled = [&f] {
        frmVendaro& w = frmVendaro::Instance();
        const int i = f.session.iTargetIndex;
        const View view = w.ShownView();
        CanvasSide& side = w.SideOf(view == View::CoverPart);
        platform::Ignore([&] { DropEmptyPicture(side, i); });
        platform::Ignore([&] { w.RefreshPage(); });
        platform::Ignore([&] { w.RefreshCover(); });
        if (bTheme || view == View::Overview) return;
        platform::Ignore([&] { RedrawFrameShadow(side, i); });
    };
}

} // namespace placementflow
