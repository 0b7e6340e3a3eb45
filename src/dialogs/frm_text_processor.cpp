#include "dialogs/frm_text_processor.h"

#include "app/colour.h"
#include "app/edition.h"
#include "app/fonts.h"
#include "app/loaded_texts.h"
#include "app/small_routines.h"
#include "app/startup_state.h"
#include "ui/edition_icon.h"
#include "ui/justify.h"
#include "app/ui_texts.h"
#include "dialogs/color_picker.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/save_album.h"
#include "document/text_markup.h"
#include "document/undo_stack.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QPainter>

#include <cmath>

using namespace modGlobal;

namespace {

QString Location(const char* procedure) { return QStringLiteral("frmTextProcessor:") + QLatin1String(procedure); }

// The design: the box's place and size, the window's client width, and the window's frame (what the
// outer sizes of the arrangement add to the client area).
constexpr float kBoxLeft = 120, kBoxTop = 1200, kBoxWidth = 5655, kBoxHeight = 285;
constexpr float kClientWidth = 5895;
constexpr float kFrameWidth = 90, kFrameHeight = 420;

// The page or cover part the frame lies on: part (index - 1) div iMaxTxt of the album's pages or of
// the cover document, or the one-piece cover after the album's last page. Null when there is none.
pugi::xml_node PartElementOf(const frmTextProcessor::Target& at) {
    if (at.index < 1 || iMaxTxt < 1) return {};
    const int32_t part = (at.index - 1) / iMaxTxt;
    if (!at.cover) return ChildAt(domAlbum.documentElement(), part);
    if (sCover == QLatin1String("SP")) return ChildAt(domAlbum.documentElement(), iPages);
    return ChildAt(domCover.documentElement(), part);
}

// The TEXT element of slot `rank` (1-based) among the TEXT children of the frame's part.
pugi::xml_node TextElementOf(const frmTextProcessor::Target& at, int rank) {
    const pugi::xml_node part = PartElementOf(at);
    return part && rank >= 1 ? NthChildNamed(part, xmlel::TEXT, rank - 1) : pugi::xml_node();
}

// The frame's slot as the main window opened it: (index - 1) mod iMaxTxt.
int OpenedRank(const frmTextProcessor::Target& at) { return iMaxTxt < 1 ? 0 : (at.index - 1) % iMaxTxt + 1; }

pugi::xml_node RequireElement(const frmTextProcessor::Target& at) {
    const pugi::xml_node e = TextElementOf(at, OpenedRank(at));
    if (!e) platform::Raise(platform::errSubscript);
    return e;
}

// The slot (1-based) of `e` among the part's TEXT children, by identity; 0 when it is not one of them.
int RankOf(const pugi::xml_node& part, const pugi::xml_node& e) {
    int rank = 0;
    for (pugi::xml_node t = part.child(xmlel::TEXT); t; t = t.next_sibling(xmlel::TEXT)) {
        ++rank;
        if (t == e) return rank;
    }
    return 0;
}

// The pictures of the emphasis and alignment buttons, drawn once.
QImage ButtonPicture(const char* what) {
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QByteArray name(what);
    if (name == "B" || name == "I" || name == "U") {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(14);
        f.setBold(name == "B");
        f.setItalic(name == "I");
        f.setUnderline(name == "U");
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(name));
        return img;
    }
    // Four lines of text, set as the alignment sets them.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    const int lengths[] = {12, 8, 12, 6};
    for (int k = 0; k < 4; ++k) {
        const int length = name == "J" ? 12 : lengths[k];
        const int y = 3 + 3 * k;
        int left = 2;
        if (name == "R") left = 14 - length;
        else if (name == "C") left = 2 + (12 - length) / 2;
        p.drawLine(left, y, left + length - 1, y);
    }
    return img;
}

platform::TextStyle StyleOf(const QFont& font, int alignmentCode) {
    return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), alignmentCode};
}

int CodeOf(texteditor::Align a) {
    switch (a) {
    case texteditor::Align::Left: return platform::pfaLeft;
    case texteditor::Align::Right: return platform::pfaRight;
    case texteditor::Align::Center: return platform::pfaCenter;
    case texteditor::Align::Justify: return platform::pfaJustify;
    }
    return platform::pfaLeft;
}

// Keeps the caret where it was while a step works on the whole text.
class WholeText {
public:
    explicit WholeText(platform::RichTextBox& box) : m_box(box), m_caret(box.SelStart()) {
        m_box.SetSelStart(0);
        m_box.SetSelLength(int(m_box.Text().size()));
    }
    ~WholeText() {
        platform::Try([&] {
            m_box.SetSelStart(m_caret);
            m_box.SetSelLength(0);
            m_box.Refresh();
        });
        platform::Try([&] { m_box.SetFocus(); });
    }
    WholeText(const WholeText&) = delete;
    WholeText& operator=(const WholeText&) = delete;

private:
    platform::RichTextBox& m_box;
    int m_caret;
};

} // namespace

void frmTextProcessor::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(kClientWidth, 1680 + 375 + 120);

    Create(cmbFont, QStringLiteral("cmbFont"));
    cmbFont->SetStyle(platform::vbComboDropdownList);
    // The size list is wider than the font list's neighbour was designed, so that "14.25pt" shows
    // whole beside the list's arrow.
    cmbFont->Move(120, 120, 1935, 315); // the longest names of the font list whole
    cmbFont->Click = [this] { cmbFont_Click(); };
    Create(cmbSize, QStringLiteral("cmbSize"));
    cmbSize->SetStyle(platform::vbComboDropdownList);
    cmbSize->Move(2055, 120, 960, 315);
    cmbSize->Click = [this] { cmbSize_Click(); };

    // The emphasis and alignment buttons: a picture each, down while on.
    const auto pictureButton = [this](auto*& button, const char* name, const char* picture, float left, void (frmTextProcessor::*click)()) {
        Create(button, QString::fromLatin1(name));
        button->SetStyle(1);
        button->SetPicture(ButtonPicture(picture));
        button->Move(left, 120, 315, 315);
        button->Click = [this, click] { (this->*click)(); };
    };
    pictureButton(chkBold, "chkBold", "B", 3030, &frmTextProcessor::chkBold_Click);
    pictureButton(chkItalic, "chkItalic", "I", 3345, &frmTextProcessor::chkItalic_Click);
    pictureButton(chkUnderline, "chkUnderline", "U", 3660, &frmTextProcessor::chkUnderline_Click);

    Create(cmdColor, QStringLiteral("cmdColor"));
    cmdColor->Move(4095, 120, 315, 315);
    cmdColor->Click = [this] { cmdColor_Click(); };

    pictureButton(optLeft, "optLeft", "L", 4530, &frmTextProcessor::optLeft_Click);
    pictureButton(optCenter, "optCenter", "C", 4845, &frmTextProcessor::optCenter_Click);
    pictureButton(optRight, "optRight", "R", 5160, &frmTextProcessor::optRight_Click);
    pictureButton(optJustify, "optJustify", "J", 5475, &frmTextProcessor::optJustify_Click);

    Create(chkAll, QStringLiteral("chkAll"));
    chkAll->Move(120, 600, 5655, 255);
    chkAll->Click = [this] { chkAll_Click(); };
    Create(chkSave, QStringLiteral("chkSave"));
    chkSave->Move(120, 840, 5655, 255);
    chkSave->Click = [this] { chkSave_Click(); };

    Create(frmScrollWindow, QStringLiteral("frmScrollWindow"));
    frmScrollWindow->SetBorderStyle(0);
    frmScrollWindow->Move(4680, 1560, 375, 375);
    frmScrollWindow->SetVisible(false);

    Create(txtText, QStringLiteral("txtText"));
    txtText->SetMultiLine(true);
    txtText->SetScrollBars(platform::vbSBNone);
    txtText->SetBorderStyle(0);
    txtText->Move(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    // The box shows the text as the page lays it out, caret and selection included.
    txtText->SetEditsOverLayout(true);
    txtText->Change = [this] { txtText_Change(); };
    txtText->SelChange = [this] { txtText_SelChange(); };

    Create(HScroll1, QStringLiteral("HScroll1"));
    HScroll1->Move(3360, 1680, 1215, 255);
    HScroll1->SetVisible(false);
    HScroll1->Change = [this] { HScroll1_Change(); };
    HScroll1->Scroll = [this] { HScroll1_Change(); };
    Create(VScroll1, QStringLiteral("VScroll1"));
    VScroll1->Move(5160, 1440, 255, 1215);
    VScroll1->SetVisible(false);
    VScroll1->Change = [this] { VScroll1_Change(); };
    VScroll1->Scroll = [this] { VScroll1_Change(); };

    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1680, 2775, 375);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(3000, 1680, 2775, 375);
    cmdCancel->SetCancel(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmTextProcessor::Form_Load() {
    platform::Guard g(Location("Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sTextProcessor_Me_Caption); });
    g.Step([&] {
        cmbFont->SetToolTipText(sTextProcessor_cmbFont_ToolTipText);
        cmbSize->SetToolTipText(sTextProcessor_cmbSize_ToolTipText);
        chkBold->SetToolTipText(sTextProcessor_chkBold_ToolTipText);
        chkItalic->SetToolTipText(sTextProcessor_chkItalic_ToolTipText);
        chkUnderline->SetToolTipText(sTextProcessor_chkUnderline_ToolTipText);
        cmdColor->SetToolTipText(sTextProcessor_cmdColor_ToolTipText);
        optLeft->SetToolTipText(sTextProcessor_optLeft_ToolTipText);
        optCenter->SetToolTipText(sTextProcessor_optCenter_ToolTipText);
        optRight->SetToolTipText(sTextProcessor_optRight_ToolTipText);
        optJustify->SetToolTipText(sTextProcessor_optJustify_ToolTipText);
    });
    g.Step([&] {
        chkAll->SetCaption(sTextProcessor_chkAll_Caption);
        chkSave->SetCaption(sTextProcessor_chkSave_Caption);
        cmdOK->SetCaption(sTextProcessor_cmdOK_Caption);
        cmdCancel->SetCaption(sTextProcessor_cmdCancel_Caption);
    });
    g.Step([&] {
        cmbFont->Clear();
        cmbSize->Clear();
    });
    g.Step([&] {
        for (const QString& size : texteditor::SizeList(bDecimalPoint)) cmbSize->AddItem(size);
    });
    g.Step([&] {
        EnsureFontList();
        for (const QString& font : arrFonts) cmbFont->AddItem(font);
    });
    AddDocumentObserver(this);
}

void frmTextProcessor::Form_Unload(int&) {
    m_layout.reset();
    m_element = {};
    m_part.reset();
    m_known.reset();
    RemoveDocumentObserver(this);
}

void frmTextProcessor::DocumentReplaced(platform::Guard& g) {
    if (IsLoaded()) g.Step([&] { Unload(); });
}

void frmTextProcessor::DocumentClosed(platform::Guard& g) {
    if (IsLoaded()) g.Step([&] { Unload(); });
}

// --- the frame while the editor is open ----------------------------------------------------------

void frmTextProcessor::Remember(const pugi::xml_node& e, int rank) {
    m_element = e;
    m_rank = rank;
    m_known.reset();
    if (e) m_known.append_copy(e);
}

// The frame in the document as it is now: where it is, by its content as last written, at its slot
// or anywhere on its part; with orAtItsSlot, else whatever text frame holds its slot (an undo gave
// the frame that was there before an edit of it). Nothing when its part holds neither; what the
// editor knows of it stays, so that a later undo may bring it back.
pugi::xml_node frmTextProcessor::FindAgain(bool orAtItsSlot) {
    const pugi::xml_node part = PartElementOf(m_target), known = m_known.first_child();
    pugi::xml_node found;
    int rank = 0;
    if (part && known) {
        const pugi::xml_node atSlot = TextElementOf(m_target, m_rank);
        if (platform::SameNode(atSlot, known)) {
            found = atSlot;
            rank = m_rank;
        }
        for (pugi::xml_node t = part.child(xmlel::TEXT); t && !found; t = t.next_sibling(xmlel::TEXT)) {
            ++rank;
            if (platform::SameNode(t, known)) found = t;
        }
        if (!found && orAtItsSlot && atSlot) {
            found = atSlot;
            rank = m_rank;
        }
    }
    if (found) Remember(found, rank);
    else m_element = {};
    return found;
}

// The element OK writes. A document changed without a word about it (no edit of the program's does
// that) gives the frame only where its content shows it is still there.
pugi::xml_node frmTextProcessor::TargetElement() {
    if (!m_element) return {};
    if (TextElementOf(m_target, m_rank) == m_element) return m_element;
    return FindAgain(false);
}

void frmTextProcessor::ElementChanged(platform::Guard&, const ElementPlace& place) {
    if (m_element && place.element == m_element) Remember(m_element, place.rank);
}

// A removed text frame before this one moves it down a slot; this one removed is gone (an undo may
// bring it back).
void frmTextProcessor::ElementRemoved(platform::Guard&, const PartPlace& part, const QString& name) {
    if (!m_element || !FollowsPart(part) || name != QLatin1String(xmlel::TEXT)) return;
    const int rank = RankOf(PartElementOf(m_target), m_element);
    if (rank) m_rank = rank;
    else m_element = {};
}

void frmTextProcessor::FramesRestacked(platform::Guard&, const PartPlace& part, const char*, int, int) {
    if (!m_element || !FollowsPart(part)) return;
    if (const int rank = RankOf(PartElementOf(m_target), m_element)) m_rank = rank;
    else FindAgain(false);
}

// The part's elements are others now (laid out, cleared, come back with an undo).
void frmTextProcessor::PartChanged(platform::Guard&, const PartPlace& part) {
    if (FollowsPart(part)) FindAgain(bool(m_element));
}

// An undo or redo exchanges the whole document: the frame is found again in the one that came back.
void frmTextProcessor::UndoRedoFinished(platform::Guard&) {
    if (IsLoaded()) FindAgain(bool(m_element));
}

// --- formatting --------------------------------------------------------------------------------

QString frmTextProcessor::ConvertFontSize(const QString& sSize) const { return texteditor::ConvertFontSize(sSize, bDecimalPoint); }

void frmTextProcessor::CheckBoldItalic() {
    platform::Guard g(Location("CheckBoldItalic"));
    const QString font = g.Value(QString(), [&] { return cmbFont->Text(); });
    const texteditor::Emphasis e = texteditor::EmphasisFor(font);
    const auto off = [&](platform::CheckBox& box) {
        g.Step([&] { box.SetEnabled(false); });
        g.Step([&] { box.SetValue(platform::vbUnchecked); });
    };
    const auto on = [&](platform::CheckBox& box) { g.Step([&] { box.SetEnabled(true); }); };
    if (!e.italicEnabled) {
        off(*chkBold);
        off(*chkItalic);
    } else if (!e.boldEnabled) {
        on(*chkItalic);
        off(*chkBold);
    } else {
        on(*chkBold);
        on(*chkItalic);
    }
}

int32_t frmTextProcessor::GetForeColor() {
    platform::Guard g(Location("GetForeColor"));
    std::optional<WholeText> whole;
    g.Step([&] { whole.emplace(*txtText); });
    // Mixed colours read as black, without a report.
    int32_t colour = 0;
    platform::Try([&] { colour = txtText->SelColor(); });
    return colour;
}

void frmTextProcessor::SetForeColor(int32_t lColor) {
    platform::Guard g(Location("SetForeColor"));
    {
        std::optional<WholeText> whole;
        g.Step([&] { whole.emplace(*txtText); });
        g.Step([&] { cmdColor->SetBackColor(lColor); });
        const bool held = bIgnoreChange;
        bIgnoreChange = true;
        g.Step([&] { txtText->SetSelColor(lColor); });
        g.Step([&] { txtText->SetBackColor(texteditor::BoxBackground(txtText->SelColor())); });
        bIgnoreChange = held;
    }
    // The box shows its layout in the text's colour.
    if (m_layout) g.Step([&] { txtText->ShowLayout(m_layout, platform::ToQColor(lColor)); });
}

void frmTextProcessor::ApplyFont(const std::function<void(QFont&)>& change) {
    QFont font = txtText->Font();
    change(font);
    txtText->SetFont(font);
}

// A formatting control's change over the whole text. A font change leaves every character's colour
// as it is; the fit check of an accepted change puts colour and alignment back where the text lacks
// them, and a refused one restores the coloured text it had.
void frmTextProcessor::Reformat(platform::Guard& g, const std::function<void(QFont&)>& change) {
    g.Step([&] { ApplyFont(change); });
}

void frmTextProcessor::chkBold_Click() {
    platform::Guard g(Location("chkBold_Click"));
    Reformat(g, [&](QFont& f) { f.setBold(chkBold->Value() == platform::vbChecked); });
}

void frmTextProcessor::chkItalic_Click() {
    platform::Guard g(Location("chkItalic_Click"));
    Reformat(g, [&](QFont& f) { f.setItalic(chkItalic->Value() == platform::vbChecked); });
}

void frmTextProcessor::chkUnderline_Click() {
    platform::Guard g(Location("chkUnderline_Click"));
    Reformat(g, [&](QFont& f) { f.setUnderline(chkUnderline->Value() == platform::vbChecked); });
}

void frmTextProcessor::cmbFont_Click() {
    platform::Guard g(Location("cmbFont_Click"));
    Reformat(g, [&](QFont& f) { f.setFamily(cmbFont->Text()); });
    g.Step([&] { CheckBoldItalic(); });
}

void frmTextProcessor::cmbSize_Click() {
    platform::Guard g(Location("cmbSize_Click"));
    const QString size = g.Value(QString(), [&] { return cmbSize->Text(); });
    if (size.size() < 2) return;
    g.Step([&] {
        const std::optional<double> points = texteditor::EntryPoints(size, bDecimalPoint);
        if (!points) platform::Raise(platform::errTypeMismatch);
        ApplyFont([&](QFont& f) { f.setPointSizeF(*points); });
    });
    if (!bLoading) g.Step([&] { SetForeColor(cmdColor->BackColor()); });
}

void frmTextProcessor::Align(int code) {
    const QString location = code == platform::pfaLeft    ? Location("optLeft_Click")
                             : code == platform::pfaRight ? Location("optRight_Click")
                             : code == platform::pfaCenter ? Location("optCenter_Click")
                                                           : Location("optJustify_Click");
    platform::Guard g(location);
    {
        std::optional<WholeText> whole;
        g.Step([&] { whole.emplace(*txtText); });
        bIgnoreChange = true;
        g.Step([&] {
            if (code == platform::pfaJustify) modJustifyRichTextBox::SetAlignment(*txtText, platform::pfaJustify);
            else txtText->SetSelAlignment(code == platform::pfaLeft ? platform::rtfLeft : code == platform::pfaRight ? platform::rtfRight : platform::rtfCenter);
        });
        if (!bLoading) g.Step([&] { SetForeColor(cmdColor->BackColor()); });
        bIgnoreChange = false;
    }
    // The change notification was held: the box shows its layout in the new alignment.
    g.Step([&] {
        m_layout = LayOut();
        txtText->ShowLayout(m_layout, platform::ToQColor(cmdColor->BackColor()));
    });
    if (!bLoading) KeepCaretInView(false);
}

void frmTextProcessor::optLeft_Click() { Align(platform::pfaLeft); }
void frmTextProcessor::optCenter_Click() { Align(platform::pfaCenter); }
void frmTextProcessor::optRight_Click() { Align(platform::pfaRight); }
void frmTextProcessor::optJustify_Click() { Align(platform::pfaJustify); }

void frmTextProcessor::cmdColor_Click() {
    platform::Guard g(Location("cmdColor_Click"));
    int32_t initial = 0;
    platform::Try([&] { initial = GetForeColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), initial); });
    g.Step([&] { SetForeColor(chosen.value_or(initial)); });
}

texteditor::Format frmTextProcessor::ShownFormat() const {
    texteditor::Format f;
    f.font = cmbFont->Text();
    f.size = cmbSize->Text();
    f.bold = chkBold->Value() == platform::vbChecked;
    f.italic = chkItalic->Value() == platform::vbChecked;
    f.underline = chkUnderline->Value() == platform::vbChecked;
    f.colour = cmdColor->BackColor();
    f.align = {optLeft->Value(), optCenter->Value(), optRight->Value(), optJustify->Value()};
    return f;
}

// --- the fit check -----------------------------------------------------------------------------

std::shared_ptr<const platform::TextLayout> frmTextProcessor::LayOut() const {
    const std::optional<texteditor::Align> a = texteditor::AlignOf(ShownFormat().align);
    const int code = a ? CodeOf(*a) : txtText->ParagraphAlignment();
    platform::TextStyle style = StyleOf(txtText->Font(), code);
    const double width = m_target.printWidth.value_or(m_boxWidth);
    // A key changes a few lines of a long text: the last layout keeps the others.
    if (m_layout && m_layout->Style() == style && m_layout->WidthTwips() == std::max(0.0, width))
        return std::make_shared<const platform::TextLayout>(*m_layout, txtText->Text());
    return std::make_shared<const platform::TextLayout>(txtText->Text(), std::move(style), width);
}

// Every change is measured as the page will lay the text out; one that makes it taller than the frame
// is undone to the last accepted state. Shorter texts are measured too: a text passed over unmeasured
// could be left too tall, and its deleted words would come back with the next undo.
void frmTextProcessor::txtText_Change() {
    if (bIgnoreChange) return;
    platform::Guard g(Location("txtText_Change"));
    bIgnoreChange = true;
    const int tpp = platform::TwipsPerPixelY();
    const auto fits = [&](const platform::TextLayout& layout) {
        const float available = texteditor::AvailableHeight(float(m_target.printHeight.value_or(m_boxHeight)), tpp);
        return texteditor::Fits(available, float(layout.HeightTwips() / tpp));
    };
    std::shared_ptr<const platform::TextLayout> layout;
    g.Step([&] { layout = LayOut(); });
    const bool refused = layout && !fits(*layout) && !bLoading;
    if (refused) {
        g.Step([&] { txtText->SetText(sLastText); });
        g.Step([&] { txtText->SetSelStart(iLastSelStart); });
        g.Step([&] {
            if (!sLastSize.isEmpty() && cmbSize->Text() != sLastSize + QStringLiteral("pt")) cmbSize->SetText(sLastSize + QStringLiteral("pt"));
        });
        g.Step([&] {
            if (!sLastFont.isEmpty() && cmbFont->Text() != sLastFont) cmbFont->SetText(sLastFont);
        });
        g.Step([&] { chkBold->SetValue(Bool2Int(bLastBold)); });
        g.Step([&] { chkItalic->SetValue(Bool2Int(bLastItalic)); });
        g.Step([&] { chkUnderline->SetValue(Bool2Int(bLastUnderline)); });
        g.Step([&] {
            platform::MsgBox(GetFromINI(QStringLiteral("frmTextProcessor"), QStringLiteral("sTextTooBig")),
                             platform::vbInformation | platform::vbOKOnly, sBrandName);
        });
    } else {
        g.Step([&] {
            const QFont font = txtText->Font();
            sLastText = txtText->Text();
            sLastSize = texteditor::SizeText(font.pointSizeF(), bDecimalPoint);
            sLastFont = font.family();
            bLastBold = font.bold();
            bLastItalic = font.italic();
            bLastUnderline = font.underline();
            iLastSelStart = txtText->SelStart();
        });
    }
    // The colour (of an accepted change, once the editor is filled) and the alignment put back over
    // the text where it lacks them. The caret stays: moving it over the whole text and back would
    // have the box find positions in it, each time shaping the text again.
    g.Step([&] {
        const std::optional<texteditor::Align> a = texteditor::AlignOf(ShownFormat().align);
        const bool colour = !refused && !bLoading;
        txtText->SetWholeFormat(colour ? std::optional<int>(cmdColor->BackColor()) : std::nullopt,
                                a ? std::optional<int>(CodeOf(*a)) : std::nullopt);
        if (colour) {
            const int32_t background = texteditor::BoxBackground(cmdColor->BackColor());
            if (txtText->BackColor() != background) txtText->SetBackColor(background);
        }
        // A selection ends where it starts, as a step over the whole text leaves it.
        if (txtText->SelLength() > 0) txtText->SetSelStart(txtText->SelStart());
    });
    // An accepted state is the one just laid out; a refused one is laid out again as restored.
    g.Step([&] {
        m_layout = refused || !layout ? LayOut() : layout;
        txtText->ShowLayout(m_layout, platform::ToQColor(cmdColor->BackColor()));
    });
    g.Step([&] { txtText->Refresh(); });
    if (!bLoading) KeepCaretInView(false);
    platform::Try([&] { txtText->SetFocus(); });
    bIgnoreChange = false;
}

// --- opening -----------------------------------------------------------------------------------

void frmTextProcessor::ProcessText_RTB(int32_t lWidthTwips, int32_t lHeightTwips, const platform::Control& oTxt, const Target& at) {
    Open(Entry::RichText, lWidthTwips, lHeightTwips, 0, &oTxt, at);
}

void frmTextProcessor::ProcessText_PB(int32_t lWidthTwips, int32_t lHeightTwips, int16_t iAngle, const platform::Control* oTxt,
                                      const Target& at) {
    Open(Entry::Picture, lWidthTwips, lHeightTwips, iAngle, oTxt, at);
}

void frmTextProcessor::Open(Entry entry, int32_t lWidthTwips, int32_t lHeightTwips, int16_t iAngle, const platform::Control* oTxt,
                            const Target& at) {
    // The editor edits one frame at a time: while it is open it only comes forward.
    if (IsLoaded() && Visible()) {
        platform::Try([&] {
            Show();
            ZOrder(0);
            Activate();
            txtText->SetFocus();
        });
        return;
    }
    platform::Guard g(Location(entry == Entry::RichText ? "ProcessText_RTB" : "ProcessText_PB"));
    bLoading = true;
    sLastText.clear();
    sLastFont.clear();
    sLastSize.clear();
    bLastBold = bLastItalic = bLastUnderline = false;
    iLastSelStart = 0;
    m_target = at;
    m_part.reset();
    Remember(TextElementOf(at, OpenedRank(at)), OpenedRank(at));
    if (m_element)
        if (const std::optional<ElementPlace> place = elementedits::PlaceOf(m_element)) m_part = place->part;
    m_layout.reset();
    m_boxWidth = kBoxWidth;
    m_boxHeight = kBoxHeight;
    if (!g.Step([&] { Get(); })) {
        bLoading = false;
        return;
    }

    g.Step([&] {
        const texteditor::BoxSize box = texteditor::PrintBoxSize(lWidthTwips, lHeightTwips, at.widthMM, at.heightMM, at.viewWidth,
                                                                 at.viewHeight, entry == Entry::Picture ? iAngle : 0);
        if (box.width) m_boxWidth = *box.width;
        if (box.height) m_boxHeight = *box.height;
        txtText->Move(kBoxLeft, kBoxTop, m_boxWidth, m_boxHeight);
    });

    if (entry == Entry::Picture && !oTxt) {
        g.Step([&] { txtText->SetText(QString()); });
        PresetFromSettings(g);
    } else if (oTxt) {
        pugi::xml_node e;
        g.Step([&] { e = RequireElement(at); });
        PresetFromFrame(g, entry, *oTxt, e);
    }

    Arrange(g);

    platform::Try([&] { Show(platform::vbModeless, at.owner); });
    platform::Try([&] {
        if (HScroll1->Visible()) HScroll1->SetFocus();
        if (VScroll1->Visible()) VScroll1->SetFocus();
    });
    // The keys typed next go to the text.
    platform::Try([&] { Activate(); });
    platform::Try([&] {
        txtText->SetSelStart(int(txtText->Text().size()));
        txtText->SetFocus();
    });
    g.Step([&] { CheckBoldItalic(); });
    bLoading = false;
    KeepCaretInView(true);
}

void frmTextProcessor::PressAlignment(texteditor::Align a) {
    switch (a) {
    case texteditor::Align::Left: optLeft->SetValue(true); break;
    case texteditor::Align::Center: optCenter->SetValue(true); break;
    case texteditor::Align::Right: optRight->SetValue(true); break;
    case texteditor::Align::Justify: optJustify->SetValue(true); break;
    }
}

// A frame's font that the list lacks (the list offers the installed fonts of its candidates) is
// offered too, so that the text keeps it and OK writes it back rather than no font at all.
void frmTextProcessor::SelectFont(const QString& name) {
    if (name.isEmpty()) platform::Raise(platform::errInvalidPropertyValue);
    bool listed = false;
    for (int k = 0; k < cmbFont->ListCount() && !listed; ++k) listed = cmbFont->List(k) == name;
    if (!listed) cmbFont->AddItem(name);
    cmbFont->SetText(name);
}

// The text's own size shows, as the list writes its entries; a size the list lacks is offered in its
// place among them, so that OK writes back the size the text has.
void frmTextProcessor::SelectSize(const QString& stored) {
    const QString entry = ConvertFontSize(stored);
    const std::optional<double> points = texteditor::EntryPoints(entry, bDecimalPoint);
    QStringList entries;
    for (int k = 0; k < cmbSize->ListCount(); ++k) entries << cmbSize->List(k);
    if (points && !entries.contains(entry)) cmbSize->AddItem(entry, texteditor::SizeIndexFor(entries, *points, bDecimalPoint));
    cmbSize->SetText(entry);
}

void frmTextProcessor::PresetFromSettings(platform::Guard& g) {
    const auto setting = [](const char* key) {
        for (const auto& [k, fallback] : texteditor::SettingDefaults())
            if (QLatin1String(k) == QLatin1String(key))
                return platform::GetSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key), QLatin1String(fallback));
        return platform::GetSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key));
    };
    g.Step([&] { SelectFont(setting("Font")); });
    g.Step([&] { SelectSize(setting("FontSize")); });
    g.Step([&] { chkBold->SetValue(platform::CInt(setting("FontBold"))); });
    g.Step([&] { chkItalic->SetValue(platform::CInt(setting("FontItalic"))); });
    g.Step([&] { chkUnderline->SetValue(platform::CInt(setting("FontUnderline"))); });
    g.Step([&] { SetForeColor(platform::CLng(setting("FontColor"))); });
    g.Step([&] {
        const std::optional<texteditor::Align> a = texteditor::AlignOfFontAlign(setting("FontAlign"));
        if (!a) return;
        PressAlignment(*a);
    });
}

void frmTextProcessor::PresetFromFrame(platform::Guard& g, Entry entry, const platform::Control& oTxt, const pugi::xml_node& e) {
    const QFont font = oTxt.Font();
    g.Step([&] { SelectFont(font.family()); });
    platform::Try([&] { SelectSize(platform::Attr(e, "SIZE")); });
    g.Step([&] {
        if (!e) platform::Raise(platform::errObjectNotSet);
        txtText->SetText(GetSoftReturnTags(XMLToString(platform::NodeText(e))));
    });
    g.Step([&] { chkBold->SetValue(Bool2Int(font.bold())); });
    g.Step([&] { chkItalic->SetValue(Bool2Int(font.italic())); });
    g.Step([&] { chkUnderline->SetValue(Bool2Int(font.underline())); });
    g.Step([&] {
        if (entry == Entry::Picture) {
            SetForeColor(oTxt.ForeColor());
            return;
        }
        if (!platform::HasAttr(e, "COLOR")) platform::Raise(platform::errInvalidUseOfNull);
        SetForeColor(RGB2VB(platform::Attr(e, "COLOR")));
    });
    g.Step([&] {
        if (!e) platform::Raise(platform::errObjectNotSet);
        const std::optional<texteditor::Align> a = texteditor::AlignOfHAlign(platform::Attr(e, "HALIGN"));
        if (!a) return;
        PressAlignment(*a);
    });
}

void frmTextProcessor::Arrange(platform::Guard& g) {
    texteditor::ArrangeInput in;
    in.boxLeft = kBoxLeft;
    in.boxTop = kBoxTop;
    in.boxWidth = m_boxWidth;
    in.boxHeight = m_boxHeight;
    in.buttonHeight = float(cmdOK->Height());
    in.hScrollHeight = float(HScroll1->Height());
    in.vScrollWidth = float(VScroll1->Width());
    in.twipsPerPixelX = platform::TwipsPerPixelX();
    in.twipsPerPixelY = platform::TwipsPerPixelY();
    // The arrangement counts the window with its frame.
    in.windowWidth = kClientWidth + kFrameWidth;
    const texteditor::Arrangement a = texteditor::ArrangeWindow(in);
    g.Step([&] {
        cmdOK->SetTop(a.buttonsTop);
        cmdCancel->SetTop(a.buttonsTop);
    });
    g.Step([&] {
        if (!a.scrollWindow) return;
        const texteditor::Rect& r = *a.scrollWindow;
        frmScrollWindow->Move(r.left, r.top, r.width, r.height);
        txtText->SetContainer(frmScrollWindow);
        txtText->Move(0, 0, m_boxWidth, m_boxHeight);
        frmScrollWindow->SetVisible(true);
    });
    const auto bar = [&](platform::ScrollBar& b, const texteditor::ScrollBar& s) {
        g.Step([&] {
            b.Move(s.place.left, s.place.top, s.place.width, s.place.height);
            b.SetMin(0);
            b.SetMax(s.max);
            b.SetSmallChange(std::max(1, s.smallChange));
            b.SetLargeChange(std::max(1, s.largeChange));
            b.SetValue(s.value);
            b.SetVisible(true);
        });
    };
    if (a.hScroll) {
        bar(*HScroll1, *a.hScroll);
        g.Step([&] { HScroll1->SetTag(QStringLiteral("True")); });
    }
    if (a.vScroll) bar(*VScroll1, *a.vScroll);
    g.Step([&] { SetClientSizeTwips(a.windowWidth - kFrameWidth, a.windowHeight - kFrameHeight); });
}

void frmTextProcessor::HScroll1_Change() { txtText->SetLeft(-HScroll1->Value()); }
void frmTextProcessor::VScroll1_Change() { txtText->SetTop(-VScroll1->Value()); }

// The caret moved by a key or the mouse. The steps that work on the whole text select all of it, and
// a refused change sets its text before its caret: neither is where the user's caret goes.
void frmTextProcessor::txtText_SelChange() {
    if (bLoading || bIgnoreChange) return;
    const int length = int(txtText->Text().size());
    if (length > 0 && txtText->SelStart() == 0 && txtText->SelLength() == length) return;
    KeepCaretInView(false);
}

void frmTextProcessor::KeepCaretInView(bool opening) {
    platform::Guard g(Location("KeepCaretInView"));
    const bool across = HScroll1->Visible(), down = VScroll1->Visible();
    if (!(across || down) || !m_layout || m_layout->WidthTwips() <= 0 || m_layout->Text() != txtText->Text()) return;
    // The layout is drawn over the box's width: layout twips to box twips.
    const double k = m_boxWidth / m_layout->WidthTwips();
    const QRectF c = m_layout->CursorRect(txtText->SelStart() + txtText->SelLength());
    // The bar's new value for a caret from..to along it, the window `window` long.
    const auto scroll = [&](platform::ScrollBar& bar, double window, double from, double to, double margin,
                            std::optional<std::pair<double, double>> centred) {
        g.Step([&] {
            texteditor::ScrollView v{bar.Value(), bar.Max(), window, from, to, margin, centred};
            const int32_t value = texteditor::ScrollValueFor(v);
            if (value != bar.Value()) bar.SetValue(value);
        });
    };
    if (across) {
        const double window = frmScrollWindow->Width(), x = c.x() * k;
        std::optional<std::pair<double, double>> text;
        if (opening) {
            text = std::pair{x, x};
            for (int line = 0; line < m_layout->LineCount(); ++line) {
                text->first = std::min(text->first, m_layout->CursorRect(m_layout->LineStart(line)).x() * k);
                text->second = std::max(text->second, m_layout->CursorRect(m_layout->LineEnd(line)).x() * k);
            }
        }
        scroll(*HScroll1, window, x, x, window / 10, text);
    }
    if (down) {
        // The caret's whole line in sight, with what margin the window leaves.
        const double window = frmScrollWindow->Height(), top = c.top() * k, bottom = c.bottom() * k;
        scroll(*VScroll1, window, top, bottom, std::min(window / 10, std::max(0.0, (window - (bottom - top)) / 2)), std::nullopt);
    }
}

// --- committing --------------------------------------------------------------------------------

void frmTextProcessor::cmdOK_Click() {
    platform::Guard g(Location("cmdOK_Click"));
    // A frame deleted meanwhile, or taken away by an undo, is told; the editor stays open to be
    // cancelled, and nothing is written.
    pugi::xml_node e = TargetElement();
    if (!e) {
        g.Step([] {
            platform::MsgBox(GetFromINI(QStringLiteral("frmTextProcessor"), QStringLiteral("TargetGone")), platform::vbExclamation,
                             sBrandName);
        });
        return;
    }
    const bool all = g.Value(false, [&] { return chkAll->Value() == platform::vbChecked; });
    if (all) {
        const int answer = g.Value(int(platform::vbNo), [&] {
            return platform::MsgBox(GetFromINI(QStringLiteral("frmTextProcessor"), QStringLiteral("sAllAreYouSure")),
                                    platform::vbYesNo, sBrandName);
        });
        if (answer == platform::vbNo) return;
    }
    // One undo step for the whole commit, taken before any text changes, so that undoing it brings
    // back the other texts' format too.
    const elementedits::OneStep step;
    if (g.Value(false, [&] { return chkSave->Value() == platform::vbChecked; })) SaveTextSettings(g);
    if (all) ChangeAllTextSettings(g);

    bIgnoreChange = true;
    g.Step([&] {
        txtText->SetSelStart(0);
        txtText->SetSelLength(0);
    });
    g.Step([&] { txtText->SetText(texteditor::CleanText(txtText->Text())); });
    bIgnoreChange = false;

    {
        const texteditor::Format f = ShownFormat();
        elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
            g.Step([&] {
                for (const auto& [name, value] : texteditor::AttributesOf(f)) platform::SetAttr(e, name.toLatin1().constData(), value);
            });
            g.Step([&] {
                // The soft returns where the page will break the lines: the layout the box showed.
                const std::shared_ptr<const platform::TextLayout> layout = LayOut();
                std::vector<int> starts;
                for (int start : layout->LineStarts())
                    if (start >= 2) starts.push_back(start);
                platform::SetNodeText(e, StringToXML(SetSoftReturnTags(layout->Text(), starts)));
            });
        });
    }
    Close();
}

void frmTextProcessor::ChangeAllTextSettings(platform::Guard& g) {
    const texteditor::Format f = ShownFormat();
    const texteditor::Values values = texteditor::AttributesForAllOf(f);
    const pugi::xml_node root = domAlbum.documentElement();
    // Each page's texts show the new format where the page is shown: the page view, the overview.
    for (int32_t page = 1; page <= iPages; ++page) {
        pugi::xml_node p;
        if (!g.Step([&] {
                p = ChildAt(root, page - 1);
                if (!p) platform::Raise(platform::errSubscript);
            }))
            continue;
        elementedits::EditLook(g, p, PartLook::TextFormat, [&](platform::Guard& g, pugi::xml_node p) {
            g.Step([&] {
                for (pugi::xml_node t = p.child(xmlel::TEXT); t; t = t.next_sibling(xmlel::TEXT)) {
                    for (const auto& [name, value] : values) platform::SetAttr(t, name.toLatin1().constData(), value);
                    platform::SetNodeText(t, GetSoftReturnTags(platform::NodeText(t)));
                }
            });
        });
    }
}

void frmTextProcessor::SaveTextSettings(platform::Guard& g) {
    for (const auto& [key, value] : texteditor::SettingsOf(ShownFormat()))
        g.Step([&, key = key, value = value] { // copies: clang 14 cannot capture a structured binding
            platform::SaveSetting(sBrandName, QStringLiteral("Settings"), key, value);
        });
}

void frmTextProcessor::cmdCancel_Click() {
    platform::Guard g(Location("cmdCancel_Click"));
    Close();
}

// The views show what OK wrote already: they followed its edits.
void frmTextProcessor::Close() {
    platform::Guard g(Location("Close"));
    g.Step([&] { Unload(); });
}

void frmTextProcessor::chkAll_Click() {
    platform::Try([&] { txtText->SetFocus(); });
}

void frmTextProcessor::chkSave_Click() {
    platform::Try([&] { txtText->SetFocus(); });
}
