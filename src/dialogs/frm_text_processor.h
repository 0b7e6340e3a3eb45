#pragma once
// The text editor: one text frame's text, font, size, emphasis, colour and alignment, edited in a box
// of the frame's printed size. The box shows the text laid out exactly as the page and the print lay
// it out, and every change that would make the text taller than the frame is undone with a message.
// OK writes the frame's TEXT element as one undo step (optionally the format to every text of the
// album's pages, and as the default for new texts) through the document's entry point, whose
// announcements the views follow; Cancel writes nothing. The window is not modal.
//
// The frame is fixed when the editor opens: what the user presses in the main window meanwhile does
// not change which element OK writes. The editor keeps it by its part and slot, which it follows
// through the document's announcements (a frame removed before it moves it down a slot, a restack
// to another), and by its content: after an undo or redo, or a new content of its part, it is found
// again in the document that came back, where it still is, else at its slot. OK on a frame that is
// gone says so and writes nothing.

#include "dialogs/text_editor_rules.h"
#include "document/document_changes.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/lists.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class TextLayout;
}

class frmTextProcessor : public platform::FormOf<frmTextProcessor>, public modGlobal::DocumentObserver {
public:
    frmTextProcessor() : FormOf(QStringLiteral("frmTextProcessor")) {}

    // The frame being opened, as the main window shows it.
    struct Target {
        bool cover = false;       // on a cover part, else on the page view
        int16_t index = 0;        // its control index (iSelTxt)
        int widthMM = 0, heightMM = 0;   // the page or cover part shown
        int32_t viewWidth = 0, viewHeight = 0; // it at zoom 1, twips
        // What the page lays the frame's text out at, along its lines (twips); none where the element
        // does not say, and the box's size stands in.
        std::optional<double> printWidth, printHeight;
        platform::Form* owner = nullptr; // the window the frame is on: the editor stays above it
    };

    platform::ComboBox* cmbFont = nullptr;
    platform::ComboBox* cmbSize = nullptr;
    platform::CheckBox* chkBold = nullptr;
    platform::CheckBox* chkItalic = nullptr;
    platform::CheckBox* chkUnderline = nullptr;
    platform::CommandButton* cmdColor = nullptr; // its face is the text's colour
    platform::OptionButton* optLeft = nullptr;
    platform::OptionButton* optCenter = nullptr;
    platform::OptionButton* optRight = nullptr;
    platform::OptionButton* optJustify = nullptr;
    platform::CheckBox* chkAll = nullptr;
    platform::CheckBox* chkSave = nullptr;
    platform::RichTextBox* txtText = nullptr;
    platform::Frame* frmScrollWindow = nullptr;
    platform::HScrollBar* HScroll1 = nullptr;
    platform::VScrollBar* VScroll1 = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // Opens an upright frame with text (oTxt its text box) and an empty or turned frame (oTxt its
    // picture box; none for an empty frame). lWidthTwips x lHeightTwips is the frame at zoom 1. While
    // the editor is open, a further opening only brings it forward.
    void ProcessText_RTB(int32_t lWidthTwips, int32_t lHeightTwips, const platform::Control& oTxt, const Target& at);
    void ProcessText_PB(int32_t lWidthTwips, int32_t lHeightTwips, int16_t iAngle, const platform::Control* oTxt,
                        const Target& at);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // Another album, or none: the open editor closes without writing.
    void DocumentReplaced(platform::Guard& g) override;
    void DocumentClosed(platform::Guard& g) override;
    // The frame followed through the edits of the main window while the editor is open.
    void ElementChanged(platform::Guard& g, const modGlobal::ElementPlace& place) override;
    void ElementRemoved(platform::Guard& g, const modGlobal::PartPlace& part, const QString& name) override;
    void FramesRestacked(platform::Guard& g, const modGlobal::PartPlace& part, const char* kind, int first, int last) override;
    void PartChanged(platform::Guard& g, const modGlobal::PartPlace& part) override;
    void UndoRedoFinished(platform::Guard& g) override;

    QString ConvertFontSize(const QString& sSize) const;
    void CheckBoldItalic();
    int32_t GetForeColor();
    void SetForeColor(int32_t lColor);

    void txtText_Change();
    void chkBold_Click();
    void chkItalic_Click();
    void chkUnderline_Click();
    void cmbFont_Click();
    void cmbSize_Click();
    void optLeft_Click();
    void optCenter_Click();
    void optRight_Click();
    void optJustify_Click();
    void cmdColor_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void chkAll_Click();
    void chkSave_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void txtText_SelChange();

    // The layout the box shows: the text as the page will break it.
    const std::shared_ptr<const platform::TextLayout>& ShownLayout() const { return m_layout; }
    // The format the controls show.
    texteditor::Format ShownFormat() const;

    // Editor state; it outlives the window.
    bool bLoading = false;
    bool bIgnoreChange = false;
    QString sLastText;
    QString sLastFont;
    QString sLastSize;
    bool bLastBold = false, bLastItalic = false, bLastUnderline = false;
    int32_t iLastSelStart = 0;

protected:
    void CreateControls() override;

private:
    enum class Entry { RichText, Picture };
    void Open(Entry entry, int32_t lWidthTwips, int32_t lHeightTwips, int16_t iAngle, const platform::Control* oTxt,
              const Target& at);
    void SelectFont(const QString& name);
    void SelectSize(const QString& stored);
    void PresetFromSettings(platform::Guard& g);
    void PresetFromFrame(platform::Guard& g, Entry entry, const platform::Control& oTxt, const pugi::xml_node& e);
    void Arrange(platform::Guard& g);
    // A box larger than its window scrolls so that the caret shows, whatever the alignment; on
    // opening, a text that fits the window whole is shown whole, centred in it.
    void KeepCaretInView(bool opening);
    // The box's font with one attribute changed, over the whole text.
    void ApplyFont(const std::function<void(QFont&)>& change);
    void Reformat(platform::Guard& g, const std::function<void(QFont&)>& change);
    // The option button of an alignment pressed, as a click presses it.
    void PressAlignment(texteditor::Align a);
    void Align(int code);
    // The text laid out as the page lays it out; the box shows it.
    std::shared_ptr<const platform::TextLayout> LayOut() const;
    void ChangeAllTextSettings(platform::Guard& g);
    void SaveTextSettings(platform::Guard& g);
    void Close();

    // The frame OK writes: the element while it is in the document (none once it was removed), its
    // part and slot, and a copy of it as last written, by which it is found again.
    pugi::xml_node TargetElement();
    pugi::xml_node FindAgain(bool orAtItsSlot);
    void Remember(const pugi::xml_node& e, int rank);
    bool FollowsPart(const modGlobal::PartPlace& part) const { return m_part && *m_part == part; }

    Target m_target;
    pugi::xml_node m_element;
    std::optional<modGlobal::PartPlace> m_part;
    int m_rank = 0;
    pugi::xml_document m_known;
    float m_boxWidth = 5655, m_boxHeight = 285; // the box's print size, twips
    std::shared_ptr<const platform::TextLayout> m_layout;
};
