// The text pop-up's commands on the text pressed last (iSelTxt) in the view shown: open it in the
// text editor, empty it, delete it, duplicate it, turn it a quarter, cut it; and the background
// pop-up's paste of whatever was cut. Each change is one undo step taken before the first change; a
// command refused before any change takes none.
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "app/startup_state.h"
#include "dialogs/frm_text_processor.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "canvas/canvas_layering.h"
#include "canvas/handle_text.h"
#include "canvas/clipart_frames.h"
#include "canvas/picture_frames.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/text_frame_rules.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cstring>

using namespace modGlobal;

namespace {

QString Location(const char* handler) { return QStringLiteral("frmVendaro:") + QLatin1String(handler); }

// The TEXT element of slot i in its page or cover part; raises when there is none.
pugi::xml_node TextElementOf(CanvasSide& s, int i) { return s.SlotElement(xmlel::TEXT, i, iMaxTxt); }

// The slot's controls built again from its element, the stacking restored.
void RebuildText(platform::Guard& g, frmVendaro& w, bool cover, int i, pugi::xml_node e) {
    g.Step([&] { cover ? w.UnloadTxtCvr(i) : w.UnloadTxt(i); });
    g.Step([&] { cover ? modVendaroExtra::CreateTxtCvr(e, i) : modVendaroExtra::CreateTxt(e, i, false); });
    g.Step([&] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
}

// Every text of the part shown built again, each in the slot of its place among the part's texts.
void RebuildTexts(platform::Guard& g, frmVendaro& w, bool cover) {
    g.Step([&] { cover ? w.UnloadTxtCover(int16_t(iCurCover)) : w.UnloadTxtPage(int16_t(iCurPage)); });
    g.Step([&] { cover ? modVendaroExtra::CreateTxtCover(int16_t(iCurCover)) : modVendaroExtra::CreateTxtPage(int16_t(iCurPage), false); });
    g.Step([&] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
}

bool TextSlotUsed(bool cover, int i) {
    return cover ? IndexInArrayTxtCvr(i) || IndexInArrayFrmTxtCvr(i) || IndexInArrayTxtCvrRot(i)
                 : IndexInArrayTxt(i) || IndexInArrayFrmTxt(i) || IndexInArrayTxtRot(i);
}

// The first slot of part p whose controls are not loaded; 0 when all are.
template <class Used>
int FreeSlot(int part, int16_t perPart, Used used) {
    const SlotRange range = SlotRangeOf(part, perPart);
    for (int i = range.first; i <= range.last; ++i)
        if (range.Holds(i) && !used(i)) return i;
    return 0;
}

void TellFull(platform::Guard& g, const char* before, int16_t count, const char* after) {
    g.Step([&] {
        platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(before)) + QString::number(count) +
                             GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(after)),
                         platform::vbExclamation, sBrandName);
    });
}

} // namespace

void frmVendaro::WireTextCommands() {
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuEditText", &frmVendaro::mnuEditText_Click},         {"mnuDeleteText", &frmVendaro::mnuDeleteText_Click},
        {"mnuDeleteTextbox", &frmVendaro::mnuDeleteTextbox_Click}, {"mnuCopyTextBox", &frmVendaro::mnuCopyTextBox_Click},
        {"mnuRotTextBox1", &frmVendaro::mnuRotTextBox1_Click},   {"mnuRotTextBox2", &frmVendaro::mnuRotTextBox2_Click},
        {"mnuCutText", &frmVendaro::mnuCutText_Click},           {"mnuPasteObject", &frmVendaro::mnuPasteObject_Click},
    };
    for (const auto& [name, handler] : commands) WireMenu(QString::fromLatin1(name), [this, h = handler] { (this->*h)(); });
}

namespace {

// The frame as the editor opens it: where it lies, the part shown, and the print size the page lays
// its text out at (along its lines, so a quarter turn trades width and height).
frmTextProcessor::Target EditorTarget(bool cover, int i, const pugi::xml_node& e, int16_t angle) {
    frmTextProcessor::Target at;
    at.cover = cover;
    at.index = int16_t(i);
    at.widthMM = cover ? iCoverWidthMM : iPageWidthMM;
    at.heightMM = cover ? iCoverHeightMM : iPageHeightMM;
    at.viewWidth = lViewWidth;
    at.viewHeight = lViewHeight;
    at.owner = &frmVendaro::Instance();
    const auto printed = [&](const char* name, int mm, int32_t units) -> std::optional<double> {
        const QString value = platform::Attr(e, name);
        if (!platform::IsNumeric(value)) return std::nullopt;
        return modHandleText::PrintSizeFromUnits(platform::CDbl(value), mm, units);
    };
    at.printWidth = printed("WIDTH", at.widthMM, cover ? lCoverWidth : lPageWidth);
    at.printHeight = printed("HEIGHT", at.heightMM, cover ? lCoverHeight : lPageHeight);
    if (angle == 90 || angle == -90 || angle == 270 || angle == -270) std::swap(at.printWidth, at.printHeight);
    return at;
}

} // namespace

// The editor writes the text, takes the undo step and rebuilds the frame when the user confirms.
void frmVendaro::mnuEditText_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    platform::Guard g(Location("mnuEditText_Click"));
    CanvasSide& s = SideOf(*cover);
    const int i = iSelTxt;
    pugi::xml_node e;
    g.Step([&] { e = TextElementOf(s, i); });
    int16_t angle = 0;
    g.Step([&] { angle = textframerules::AngleOf(e); });
    const textframerules::Measured measured = textframerules::MeasuredFor(platform::NodeText(e).isEmpty(), angle);
    const frmTextProcessor::Target at = EditorTarget(*cover, i, e, angle);
    g.Step([&] {
        const platform::Control& c = measured == textframerules::Measured::Text     ? static_cast<platform::Control&>(s.txt(i))
                                     : measured == textframerules::Measured::Turned ? s.txtRot(i)
                                                                                     : s.frmTxt(i);
        const int32_t width = textframerules::AtZoomOne(c.Width(), s.zoom), height = textframerules::AtZoomOne(c.Height(), s.zoom);
        frmTextProcessor& editor = frmTextProcessor::Instance();
        if (measured == textframerules::Measured::Text) editor.ProcessText_RTB(width, height, c, at);
        else editor.ProcessText_PB(width, height, angle, measured == textframerules::Measured::Turned ? &c : nullptr, at);
    });
}

// Every child of the element goes; the frame keeps its place, size, angle and looks.
void frmVendaro::mnuDeleteText_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    platform::Guard g(Location("mnuDeleteText_Click"));
    pugi::xml_node e;
    if (!g.Step([&] { e = TextElementOf(SideOf(*cover), iSelTxt); })) return;
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    if (!elementedits::ClearContent(g, e)) return;
    RebuildText(g, *this, *cover, iSelTxt, e);
}

// The texts behind the deleted one move down a slot.
void frmVendaro::mnuDeleteTextbox_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    platform::Guard g(Location("mnuDeleteTextbox_Click"));
    pugi::xml_node e;
    if (!g.Step([&] { e = TextElementOf(SideOf(*cover), iSelTxt); })) return;
    if (!elementedits::Remove(g, e)) return;
    RebuildTexts(g, *this, *cover);
}

// The copy goes to the part's first free slot, last among the part's children; the selection stays
// on the source.
void frmVendaro::mnuCopyTextBox_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover || iCurPage == 0) return;
    platform::Guard g(Location("mnuCopyTextBox_Click"));
    const int part = *cover ? iCurCover : iCurPage;
    const int slot = FreeSlot(part, iMaxTxt, [&](int i) { return TextSlotUsed(*cover, i); });
    if (slot == 0) {
        TellFull(g, "MaxTxt1", iMaxTxt, "MaxTxt2");
        return;
    }
    CanvasSide& s = SideOf(*cover);
    pugi::xml_node into, source;
    if (!g.Step([&] {
            into = platform::Require(s.Element(part));
            source = TextElementOf(s, iSelTxt);
        }))
        return;
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    const pugi::xml_node copy = elementedits::Append(g, into, [&](pugi::xml_node p) { return textframerules::AppendDuplicate(p, source); });
    if (copy) RebuildText(g, *this, *cover, slot, copy);
}

void frmVendaro::mnuRotTextBox1_Click() { TurnText(-90, Location("mnuRotTextBox1_Click")); }
void frmVendaro::mnuRotTextBox2_Click() { TurnText(90, Location("mnuRotTextBox2_Click")); }

// The turned box is brought back inside its page or cover part before the frame is built again.
void frmVendaro::TurnText(int step, const QString& location) {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    platform::Guard g(location);
    pugi::xml_node e;
    if (!g.Step([&] { e = TextElementOf(SideOf(*cover), iSelTxt); })) return;
    // The quarter turn, then its box brought back inside the part.
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    const bool turned = elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        g.Step([&] { textframerules::TurnQuarter(e, step); });
        g.Step([&] { *cover ? modVendaroExtra::CheckXMLCover(e) : modVendaroExtra::CheckXMLPage(e); });
    });
    if (!turned) return;
    RebuildText(g, *this, *cover, iSelTxt, e);
    g.Step([&] { frmHoles->ZOrder(0); });
    g.Step([&] { frmLines->ZOrder(0); });
}

// The buffer takes the whole text; the texts behind it move down a slot.
void frmVendaro::mnuCutText_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    platform::Guard g(Location("mnuCutText_Click"));
    pugi::xml_node e;
    if (!g.Step([&] {
            e = TextElementOf(SideOf(*cover), iSelTxt);
            oCutObject.Store(e, QString());
        }))
        return;
    if (!elementedits::Remove(g, e)) return;
    RebuildTexts(g, *this, *cover);
}

// The cut object comes back as it was cut (same place and size) in the part shown, in its first free
// slot and last among the part's children. The overview takes nothing and the buffer stays full, as
// it does when the part has no free slot.
void frmVendaro::mnuPasteObject_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover || oCutObject.Empty()) return;
    platform::Guard g(Location("mnuPasteObject_Click"));
    const pugi::xml_node cut = oCutObject.Element();
    const char* kind = cut.name();
    const bool text = std::strcmp(kind, xmlel::TEXT) == 0, clip = std::strcmp(kind, xmlel::CLIPART) == 0;
    if (!text && !clip && std::strcmp(kind, xmlel::PICTURE) != 0) {
        g.Step([&] { platform::Raise(platform::errInvalidCall, QStringLiteral("No paste for %1").arg(QString::fromUtf8(kind))); });
        return;
    }
    const bool c = *cover;
    const int part = c ? iCurCover : iCurPage;
    const int16_t perPart = text ? iMaxTxt : iMaxPic;
    const int slot = FreeSlot(part, perPart, [&](int i) {
        if (text) return TextSlotUsed(c, i);
        if (clip) return c ? IndexInArrayGifCvr(i) : IndexInArrayGif(i);
        return c ? IndexInArrayFrmPicCvr(i) : IndexInArrayFrmPic(i);
    });
    if (slot == 0) {
        text ? TellFull(g, "MaxTxt1", iMaxTxt, "MaxTxt2") : TellFull(g, "MaxPic1", iMaxPic, "MaxPic2");
        return;
    }
    CanvasSide& s = SideOf(c);
    const pugi::xml_node into = g.Value(pugi::xml_node(), [&] { return s.Element(part); });
    // The builders complete the element in the document.
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    const pugi::xml_node e = elementedits::Append(g, into, [&](pugi::xml_node p) { return p.append_copy(cut); });
    if (e) {
        if (text) {
            g.Step([&] { c ? modVendaroExtra::CreateTxtCvr(e, slot) : modVendaroExtra::CreateTxt(e, slot, false); });
        } else if (clip) {
            clipart::BuildClipart(c, e, slot, part, Location("mnuPasteObject_Click"));
        } else {
            g.Step([&] {
                while (s.pictureFiles.size() <= slot) s.pictureFiles.append(QString());
                s.pictureFiles[slot] = oCutObject.sCutPic();
            });
            g.Step([&] { c ? modVendaroExtra::CreatePicCvr(e, slot, false) : modVendaroExtra::CreatePic(e, slot, false, false); });
        }
    }
    g.Step([&] { c ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
    oCutObject.Clear();
}
