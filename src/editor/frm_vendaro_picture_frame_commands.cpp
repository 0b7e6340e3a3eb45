// The picture frame menu's commands: the picture edited again or taken out of its frame, the frame
// deleted, duplicated, cut, turned by any angle, its picture mirrored. Each edits the element
// first and builds the slots it touched again from the document, so that screen and document
// cannot part when a step fails; one undo step per change, none when nothing changes.
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/frame_facts.h"
#include "document/element_edits.h"
#include "document/rotated_offsets.h"
#include "canvas/canvas_layering.h"
#include "canvas/clipart_frames.h"
#include "canvas/frame_clamps.h"
#include "canvas/frame_slot_move.h"
#include "canvas/picture_frames.h"
#include "canvas/picture_placement.h"
#include "canvas/themed_pictures.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/picture_editor_steps.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/picture_frame_command_rules.h"
#include "editor/interaction/picture_frame_rules.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "imaging/image_kit.h"
#include "imaging/rotate_image.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cstring>

using namespace modGlobal;

namespace {

QString Location(const char* handler) { return QStringLiteral("frmVendaro:") + QLatin1String(handler); }

QString AlbumFolder() { return sAlbumsRoot + sAlbumName + u'\\'; }

// The element of kind behind control index `index` of the side's part; a lookup that finds none
// raises, so that the command's guard reports it.
pugi::xml_node ElementOf(CanvasSide& s, const char* kind, int index) { return s.SlotElement(kind, index, iMaxPic); }

QString& EntryOf(QStringList& list, int i) {
    if (i < 0) platform::Raise(platform::errSubscript);
    while (list.size() <= i) list.append(QString());
    return list[i];
}

// Every control of a picture slot, its picture too.
void UnloadSlot(frmVendaro& w, CanvasSide& s, int i, platform::Guard& g) {
    g.Step([&] { UnloadObject(s.pic, i); });
    if (!s.cover && bTheme) {
        g.Step([&] { UnloadObject(w.img_ori, i); });
        theme::SetInFrameAngle(i, 0);
    }
    g.Step([&] { UnloadObject(s.framePic, i); });
    g.Step([&] { UnloadObject(s.shpPic, i); });
    g.Step([&] { UnloadObject(s.frmPic, i); });
    g.Step([&] { UnloadObject(s.picRot, i); });
    g.Step([&] { UnloadObject(s.frmPicRot, i); });
}

// The picture frames of the part in document order, the front one last (turned ones by their holder).
void RestackPictures(CanvasSide& s, int part, platform::Guard& g) {
    const int base = (part - 1) * iMaxPic;
    const auto pictures = s.Element(part).children(xmlel::PICTURE);
    const int count = int(std::distance(pictures.begin(), pictures.end()));
    for (int m = 1; m <= count; ++m) {
        const int i = base + m;
        if (s.frmPic.Exists(i)) g.Step([&] { s.frmPic(i).ZOrder(0); });
        if (s.picRot.Exists(i) && s.frmPicRot.Exists(i)) g.Step([&] { s.frmPicRot(i).ZOrder(0); });
    }
}

void ReOrder(CanvasSide& s, platform::Guard& g) {
    g.Step([&] { s.cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
}

// The slot built again from its element; reuse keeps the loaded picture.
void RebuildSlot(frmVendaro& w, CanvasSide& s, pugi::xml_node e, int i, bool reuse, platform::Guard& g) {
    g.Step([&] { s.cover ? w.UnloadPicCvr(i) : w.UnloadPic(i); });
    if (!reuse) g.Step([&] { UnloadObject(s.pic, i); });
    g.Step([&] { s.cover ? modVendaroExtra::CreatePicCvr(e, i, reuse) : modVendaroExtra::CreatePic(e, i, false, reuse); });
}

// The clip-art of index idx out of its part (one undo step), the part's clip-art built again; false
// when there is none.
bool RemoveClipart(frmVendaro& w, CanvasSide& s, int idx, platform::Guard& g) {
    pugi::xml_node e;
    if (!g.Step([&] { e = ElementOf(s, xmlel::CLIPART, idx); })) return false;
    if (!elementedits::Remove(g, e)) return false;
    if (s.cover) {
        g.Step([&] { w.UnloadClpCover(int16_t(iCurCover)); });
        g.Step([&] { modVendaroExtra::CreateClpCover(int16_t(iCurCover)); });
    } else {
        g.Step([&] { w.UnloadClpPage(int16_t(iCurPage)); });
        g.Step([&] { modVendaroExtra::CreateClpPage(int16_t(iCurPage), false); });
    }
    ReOrder(s, g);
    return true;
}

// The picture frame of index i out of its part (one undo step): its element goes first, then its
// controls, and the frames behind it move down one slot with their pictures and entries; false when
// there is none.
bool RemoveFrame(frmVendaro& w, CanvasSide& s, int i, platform::Guard& g) {
    pugi::xml_node e, part;
    if (!g.Step([&] {
            e = ElementOf(s, xmlel::PICTURE, i);
            part = e.parent();
        }))
        return false;
    const int count = int(std::distance(part.children(xmlel::PICTURE).begin(), part.children(xmlel::PICTURE).end()));
    if (!elementedits::Remove(g, e)) return false;
    UnloadSlot(w, s, i, g);
    const framecommands::Removal r = framecommands::RemovalOf(i, count, iMaxPic);
    for (const framecommands::SlotMove& m : r.moves) {
        // The element now in the lower slot is the moved frame's.
        pugi::xml_node moved;
        g.Step([&] { moved = ElementOf(s, xmlel::PICTURE, m.to); });
        g.Step([&] {
            s.cover ? modVendaroExtra::picCvrCopy(int16_t(m.from), int16_t(m.to), 0, moved)
                    : modVendaroExtra::picPageCopy(int16_t(m.from), int16_t(m.to), 0, moved);
        });
    }
    g.Step([&] { EntryOf(s.pictureFiles, r.vacated).clear(); });
    if (!r.moves.empty()) {
        RestackPictures(s, SlotOfIndex(i, iMaxPic).position + 1, g);
        ReOrder(s, g);
    }
    return true;
}

// The view a command works on: pages or the cover; none on the overview.
// A themed page's bare picture shows `picture` (with its unturned twin), turned again by the angle
// kept apart from the Tag, which a fade may hold.
void ShowThemedPicture(frmVendaro& w, int i, const QImage& picture, platform::Guard& g) {
    g.Step([&] {
        w.picPage(i).SetPicture(picture);
        w.img_ori(i).SetPicture(w.picPage(i).Picture());
    });
    if (const int16_t angle = theme::InFrameAngle(i))
        g.Step([&] {
            frmAbout& about = frmAbout::Get();
            modRotateImage::RotateImage(&w, w.picPage(i), w.img_ori(i), *about.Picture1, *about.Picture2, angle);
        });
}

CanvasSide* ShownSide(frmVendaro& w) {
    const View v = w.ShownView();
    if (v == View::Page) return &w.pageSide;
    if (v == View::CoverPart) return &w.coverSide;
    return nullptr;
}

} // namespace

void frmVendaro::WirePictureFrameCommands() {
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuEdtFigure", &frmVendaro::mnuEdtFigure_Click},           {"mnuDelFigure", &frmVendaro::mnuDelFigure_Click},
        {"mnuDelPicturebox", &frmVendaro::mnuDelPicturebox_Click},   {"mnuCopyPictureBox", &frmVendaro::mnuCopyPictureBox_Click},
        {"mnuCutFigure", &frmVendaro::mnuCutFigure_Click},           {"mnuRotFig", &frmVendaro::mnuRotFig_Click},
        {"mnuMirFigHor", &frmVendaro::mnuMirFigHor_Click},           {"mnuMirFigVer", &frmVendaro::mnuMirFigVer_Click},
    };
    for (const auto& [name, handler] : commands) WireMenu(QString::fromLatin1(name), [this, h = handler] { (this->*h)(); });
}

// The processed picture of the album folder goes back to the editor, sized as the frame is.
void frmVendaro::mnuEdtFigure_Click() {
    platform::Guard g(Location("mnuEdtFigure_Click"));
    bFixedPic = false;
    CanvasSide* s = ShownSide(*this);
    const int i = iSelPic;
    if (s) {
        // The albums root may be in the platform's form; the placed copy's SOURCE is stored.
        const QString file = AlbumFolder() + pictureframes::FileOfEntry(s->pictureFiles.value(i));
        const QString path = g.Value(QString(), [&] { return platform::StoredPath(platform::NativePath(file)); });
        const bool turned = s->picRot.Exists(i);
        // The editor draws the shadow again (a themed page's pictures have none).
        const bool themedPicture = !turned && !s->cover && bTheme;
        const bool shadow = !themedPicture && s->frmPic.Exists(i) && s->PictureAt(i).shadow;
        if (shadow) g.Step([&] { modDropShadow::RemoveFrameShadow(*s, currentAlbumSpec, i, 1); });
        if (turned) {
            g.Step([&] {
                const platform::Image& pic = s->pic(i);
                placementflow::ProcessPicture2(path, int16_t(i), platform::RoundEven(pic.WidthTwips()), platform::RoundEven(pic.HeightTwips()));
            });
        } else {
            int32_t width = 0, height = 0;
            g.Step([&] {
                const pugi::xml_node e = ElementOf(*s, xmlel::PICTURE, i);
                width = platform::CLng(platform::Attr(e, "WIDTH"));
                height = platform::CLng(platform::Attr(e, "HEIGHT"));
            });
            if (!s->cover && bTheme) {
                g.Step([&] { placementflow::ProcessImage(path, int16_t(i), width, height); });
            } else {
                g.Step([&] { placementflow::ProcessPicture(path, int16_t(i), width, height); });
            }
        }
    }
    bTipChanged = true;
}

// The picture leaves the frame and its element; the frame stays, built again empty from the element
// with its place, border, corners, shadow and turn. A themed page keeps its slot and shows the
// placeholder, turned as the picture was.
void frmVendaro::mnuDelFigure_Click() {
    platform::Guard g(Location("mnuDelFigure_Click"));
    CanvasSide* s = ShownSide(*this);
    const int i = iSelPic;
    pugi::xml_node e;
    if (!s || !g.Step([&] { e = ElementOf(*s, xmlel::PICTURE, i); })) return;
    const bool themed = !s->cover && bTheme;
    const QStringList cleared = framecommands::ClearedAttributes(themed);
    std::vector<QByteArray> names;
    elementedits::Values values;
    for (const QString& name : cleared) names.push_back(name.toLatin1());
    for (const QByteArray& name : names) values.emplace_back(name.constData(), QString());
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    if (!elementedits::WriteAttributes(g, e, values)) return;
    g.Step([&] { EntryOf(s->pictureFiles, i).clear(); });
    if (themed) {
        ShowThemedPicture(*this, i, platform::LoadPicture(platform::ProgramFile(QStringLiteral("empty.jpg"))), g);
    } else {
        RebuildSlot(*this, *s, e, i, false, g);
        RestackPictures(*s, SlotOfIndex(i, iMaxPic).position + 1, g);
        ReOrder(*s, g);
    }
}

void frmVendaro::mnuDelPicturebox_Click() {
    platform::Guard g(Location("mnuDelPicturebox_Click"));
    CanvasSide* s = ShownSide(*this);
    if (!s) return;
    iSelClipart >= 1 ? RemoveClipart(*this, *s, iSelClipart, g) : RemoveFrame(*this, *s, iSelPic, g);
}

// The copy goes 100 units right and down into the first free slot, in front of the part's frames;
// both frames name the same picture file.
void frmVendaro::mnuCopyPictureBox_Click() {
    platform::Guard g(Location("mnuCopyPictureBox_Click"));
    if (iCurPage == 0) return;
    CanvasSide* s = ShownSide(*this);
    if (!s) return;
    const int part = s->cover ? iCurCover : iCurPage;
    const std::optional<int> free =
        framecommands::FirstFreeSlot(part, iMaxPic, [&](int i) { return s->frmPic.Exists(i); });
    if (!free) {
        g.Step([] {
            platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxPic1")) + QString::number(iMaxPic) +
                                 GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxPic2")),
                             platform::vbExclamation, sBrandName);
        });
        return;
    }
    const int f = *free;
    pugi::xml_node source;
    if (!g.Step([&] { source = ElementOf(*s, xmlel::PICTURE, iSelPic); })) return;
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    const pugi::xml_node copy = elementedits::Append(g, source.parent(), [&](pugi::xml_node part) {
        pugi::xml_node made = part.append_child(xmlel::PICTURE);
        for (const pugi::xml_attribute a : source.attributes()) made.append_attribute(a.name()) = a.value();
        platform::SetAttr(made, "LEFT", QString::number(AttrLeadingWhole(source, "LEFT") + 100));
        platform::SetAttr(made, "TOP", QString::number(AttrLeadingWhole(source, "TOP") + 100));
        return made;
    });
    g.Step([&] { EntryOf(s->pictureFiles, f) = s->pictureFiles.value(iSelPic); });
    if (copy) g.Step([&] { s->cover ? modVendaroExtra::CreatePicCvr(copy, f, false) : modVendaroExtra::CreatePic(copy, f, false, false); });
    ReOrder(*s, g);
}

// The frame (or the clip-art the menu was opened on) into the cut buffer, then out of the album as
// the delete takes it; its picture file stays for the paste.
void frmVendaro::mnuCutFigure_Click() {
    platform::Guard g(Location("mnuCutFigure_Click"));
    CanvasSide* s = ShownSide(*this);
    if (!s) return;
    if (iSelClipart >= 1) {
        if (g.Step([&] { oCutObject.Store(ElementOf(*s, xmlel::CLIPART, iSelClipart), QString()); })) RemoveClipart(*this, *s, iSelClipart, g);
    } else {
        const int i = iSelPic;
        if (g.Step([&] { oCutObject.Store(ElementOf(*s, xmlel::PICTURE, i), s->pictureFiles.value(i)); })) RemoveFrame(*this, *s, i, g);
    }
}

// The typed angle is written with the turned frame's box and its picture's own size, kept inside
// the page, then the frame is built again from its element and brought to the front.
void frmVendaro::mnuRotFig_Click() {
    platform::Guard g(Location("mnuRotFig_Click"));
    CanvasSide* s = ShownSide(*this);
    if (!s) return;
    const int i = iSelPic;
    pugi::xml_node e;
    if (!g.Step([&] { e = ElementOf(*s, xmlel::PICTURE, i); })) return;
    const QString stored = platform::Attr(e, "ROTATION");
    const int32_t current = stored.isEmpty() ? 0 : g.Value(0, [&] { return int32_t(platform::CLng(stored)); });
    QString answer;
    g.Step([&] { answer = platform::InputBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("NewRotationAngle")), sBrandName, QString::number(current)); });
    Busy();
    struct Leave {
        frmVendaro& w;
        ~Leave() { w.NotBusy(); }
    } leave{*this};
    if (!platform::IsNumeric(answer)) return;
    const std::optional<int32_t> angle = framecommands::AngleOf(g.Value(0.0, [&] { return platform::CDbl(answer); }));
    if (!angle || *angle == current) return;
    using platform::Attr;
    elementedits::Values box, after;
    if (*angle == 0) {
        box = {{"WIDTH", Attr(e, "WIDTH2")}, {"HEIGHT", Attr(e, "HEIGHT2")}};
        for (const char* name : {"WIDTH2", "HEIGHT2", "TRANSLATION_X", "TRANSLATION_Y"}) box.emplace_back(name, QString());
    } else {
        g.Step([&] {
            framecommands::Size32 inner;
            if (current == 0) {
                // The picture's own size is the frame's less its border.
                double bx = 0, by = 0;
                const platform::Shape& border = s->shpPic(i);
                const double scale = double(fResz) * double(s->zoom);
                if (FrameFactsAsBuilt(e).Bordered() && scale > 0) {
                    bx = border.BorderWidth() * double(iTwipsPerPixelX) / scale;
                    by = border.BorderWidth() * double(iTwipsPerPixelY) / scale;
                }
                inner = framecommands::InnerOf(AttrLeadingWhole(e, "WIDTH"), AttrLeadingWhole(e, "HEIGHT"), bx, by);
            } else {
                inner = {AttrLeadingWhole(e, "WIDTH2"), AttrLeadingWhole(e, "HEIGHT2")};
            }
            const framecommands::Size32 turned = framecommands::TurnedBox(inner.width, inner.height, *angle);
            const frameclamps::ElementMeasures m =
                s->cover ? frameclamps::ElementMeasuresOf(lCoverWidth, lCoverHeight,
                                                          frameclamps::CoverMargins(currentAlbumSpec, iCoverWidthMM, iCoverHeightMM))
                         : frameclamps::ElementMeasuresOf(lPageWidth, lPageHeight, frameclamps::PageMargins(currentAlbumSpec, iCurPage));
            const frameclamps::ElementRect r =
                frameclamps::ClampElement({AttrLeadingWhole(e, "LEFT"), AttrLeadingWhole(e, "TOP"), turned.width, turned.height}, false, m);
            inner = framecommands::ScaledInner(inner, turned, {r.width, r.height});
            box = {{"LEFT", QString::number(r.left)},          {"TOP", QString::number(r.top)},
                   {"WIDTH", QString::number(r.width)},        {"HEIGHT", QString::number(r.height)},
                   {"WIDTH2", QString::number(inner.width)},   {"HEIGHT2", QString::number(inner.height)}};
        });
        // The extents of a polygon from its new box: the translations of a polygon are taken from them.
        if (!s->PolygonCode(i).isEmpty())
            g.Step([&] {
                const auto value = [&](const char* name) {
                    for (const auto& [n, v] : box)
                        if (std::strcmp(n, name) == 0) return platform::CLng(v);
                    return AttrLeadingWhole(e, name);
                };
                const framecommands::Size32 extents = framecommands::PolygonExtents(
                    AttrLeadingWhole(e, "XMAX"), AttrLeadingWhole(e, "YMAX"), {value("WIDTH"), value("HEIGHT")}, {value("WIDTH2"), value("HEIGHT2")});
                after = {{"XMAX2", QString::number(extents.width)}, {"YMAX2", QString::number(extents.height)}};
            });
    }
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    if (!elementedits::Turn(g, e, *angle, box, after)) return;
    RebuildSlot(*this, *s, e, i, true, g);
    ReOrder(*s, g);
    g.Step([&] { Fig2Front(i, false, false); });
}

void frmVendaro::mnuMirFigHor_Click() { MirrorFigure(true, Location("mnuMirFigHor_Click")); }
void frmVendaro::mnuMirFigVer_Click() { MirrorFigure(false, Location("mnuMirFigVer_Click")); }

// The mirrored picture is saved under a new name first; only a picture that was written reaches
// the element, the picture list and the screen. The old file stays for undo.
void frmVendaro::MirrorFigure(bool leftToRight, const QString& location) {
    platform::Guard g(location);
    Busy();
    struct Leave {
        frmVendaro& w;
        ~Leave() { w.NotBusy(); }
    } leave{*this};
    CanvasSide* s = ShownSide(*this);
    if (!s) return;
    const int i = iSelPic;
    const QString folder = AlbumFolder();
    const QString previous = pictureframes::FileOfEntry(s->pictureFiles.value(i));
    // An empty frame offers no mirror; without a name the loader would keep the last picture.
    if (previous.isEmpty()) return;
    modImageKit::PictureDocument& doc = modImageKit::WorkPicture();
    doc.Image = QImage();
    g.Step([&] { modImageKit::LoadFile(folder + previous, doc); });
    if (!doc.HasPicture()) return; // the loader has told the user
    g.Step([&] { leftToRight ? modImageKit::Mirror1(doc) : modImageKit::Mirror2(doc); });
    const std::optional<QString> name =
        framecommands::FreePictureName([&](const QString& n) { return platform::FileExists(folder + n); });
    if (!name) {
        g.Step([] { platform::Raise(platform::errOverflow, QStringLiteral("No free picture name")); });
        return;
    }
    g.Step([&] { modImageKit::SaveAsJPEG(folder + *name, 95, doc); });
    if (!platform::FileExists(folder + *name)) return; // the writer has told the user
    pugi::xml_node e;
    if (!g.Step([&] { e = ElementOf(*s, xmlel::PICTURE, i); })) return;
    const bool themed = !s->cover && bTheme;
    std::optional<QString> points;
    if (!themed && s->frmPic.Exists(i)) points = framecommands::MirroredPoints(s->PolygonCode(i), leftToRight); // a shadowed one's too
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    if (!elementedits::Mirror(g, e, *name, points)) return;
    g.Step([&] { EntryOf(s->pictureFiles, i) = *name + u'|' + folder + previous; });
    if (themed) {
        ShowThemedPicture(*this, i, doc.Image, g);
    } else {
        // Built from the new file, as any build of the element would show it.
        RebuildSlot(*this, *s, e, i, false, g);
        ReOrder(*s, g);
        g.Step([&] { Fig2Front(i, false, false); });
    }
}
