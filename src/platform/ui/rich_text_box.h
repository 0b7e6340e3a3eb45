#pragma once
// The rich-text box: formatted text on a QTextEdit.
//
// Text, positions and lengths count as the platform does: 0-based, a paragraph break is "\r\n" (two
// characters), so that positions computed on Text() are the positions the box takes and reports.
// The Sel* properties read and write the format of the selection, or of the caret when nothing is
// selected; reading a property over a selection that mixes values raises 94 (the platform's Null).
//
// The text editor, the print-size text layout and the frame builders rely on GetLineFromChar: the
// visual line of a character as the box wraps its text at its own width. The box therefore lays its
// text out at its width whether it is shown or not (hidden boxes are the layout's work surfaces).
// Screen fonts come in whole pixels, as on the platform; with the fonts' design metrics a box twice
// as wide with a font of twice the pixels breaks its lines at the same words.
//
// Change fires after every change of the text or of its format (font, colour, paragraph alignment),
// by the user or by code; SelChange after every move of the caret or the selection.
//
// TextRTF is the formatted text as RTF: font, size, bold, italic, underline, colour and paragraph
// alignment. Reading it twice gives the same text, and setting what was read gives the same box.

#include "platform/ui/control.h"
#include "platform/ui/text_box.h" // ScrollBarConstants

#include <QColor>
#include <QRegion>
#include <QTextCharFormat>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTextDocument;
class QTextEdit;
class QTimer;
class QWidget;

namespace platform {

class TextLayout;

// SelAlignment values. Justified paragraphs come only from SetParagraphAlignment.
enum SelAlignmentConstants : int { rtfLeft = 0, rtfRight = 1, rtfCenter = 2, rtfJustify = 3 };
// The paragraph-format alignment codes of SetParagraphAlignment.
enum ParagraphAlignmentCodes : int { pfaLeft = 1, pfaRight = 2, pfaCenter = 3, pfaJustify = 4 };

class RichTextBox : public Control {
public:
    RichTextBox(Container* parent, QString name);

    // The plain text, paragraphs joined by "\r\n". Setting it replaces the whole text; the new text
    // keeps the format of the first character it replaces (the box's font in an empty box).
    QString Text() const;
    void SetText(const QString& text);
    QString TextRTF() const;
    // Text that does not start with "{\rtf" is taken as plain text.
    void SetTextRTF(const QString& rtf);

    int SelStart() const;
    // Moves the caret (clamped to the text) and selects nothing; negative raises 380.
    void SetSelStart(int start);
    int SelLength() const;
    // Selects from SelStart on (clamped to the text); negative raises 380.
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret) in the format of its first character.
    void SetSelText(const QString& text);

    // 0 left, 1 right, 2 centre (3 justified, read only); of the paragraphs the selection touches.
    int SelAlignment() const;
    void SetSelAlignment(int alignment);
    // The paragraph format's alignment of the paragraphs the selection touches: 1 left, 2 right,
    // 3 centre, 4 justified. Other codes change nothing.
    void SetParagraphAlignment(int code);
    int ParagraphAlignment() const;

    bool SelBold() const;
    void SetSelBold(bool on);
    bool SelItalic() const;
    void SetSelItalic(bool on);
    bool SelUnderline() const;
    void SetSelUnderline(bool on);
    QString SelFontName() const;
    // An empty name raises 380.
    void SetSelFontName(const QString& name);
    // Points; at most four decimals are kept. Outside 1 to 1638 raises 380.
    double SelFontSize() const;
    void SetSelFontSize(double points);
    // Platform colour values (red + 256 green + 65536 blue); system colours are taken as they are now.
    int SelColor() const;
    void SetSelColor(int color);

    // The visual line (0-based) that holds a character position; a position at or past the end lies
    // on the last line, the "\n" of a paragraph break on the line the break ends. Negative raises 380.
    // While a layout is shown, its lines.
    int GetLineFromChar(int pos) const;
    // The number of visual lines (at least 1).
    int LineCount() const;

    // The box shows a text laid out elsewhere (at print size), scaled to the box's width, in place of
    // its own wrapping; its text must be the layout's. A change of the text lets the layout go.
    void ShowLayout(std::shared_ptr<const TextLayout> layout, const QColor& color);
    const std::shared_ptr<const TextLayout>& ShownLayout() const { return m_shownLayout; }
    const QColor& ShownLayoutColor() const { return m_layoutColor; }
    // An editor of its shown layout (off by default): while a layout is shown the box paints the
    // selection and the caret over it, and the mouse, Up/Down, Home/End and Page Up/Down go by the
    // layout's lines, so that the user edits the very line breaks the page and the print show (End
    // stops before the blank a wrapped line broke at, so that the caret stays on its line). The box's
    // own document then lays nothing out, and a change repaints only the lines a layout made from
    // the last one changed (Refresh paints them at once). Without a shown layout it is a plain box.
    bool EditsOverLayout() const { return m_editsOverLayout; }
    void SetEditsOverLayout(bool on);

    // The box's font is its default font: setting it formats the whole text with it.
    void SetFont(const QFont& font) override;
    QFont Font() const override;
    // While it edits over a shown layout, paints what changed since the last paint.
    void Refresh() override;
    // The whole text replaced in one change, in one font and colour, every paragraph aligned by its
    // paragraph code (another code keeps the first paragraph's alignment); the caret at the start.
    // The box's document takes it when first asked, so a box that shows a layout lays nothing out;
    // reading the selection, or putting the caret at the start, does not ask.
    void SetContent(const QString& text, const QFont& font, int color, int alignmentCode);

    // One colour (none: as it is) and one paragraph alignment code (none: as it is) over the whole
    // text, in one change and only where the text lacks them; the caret and the selection stay, so
    // that nothing of the text is laid out or shaped again for them. Text typed next takes the colour.
    void SetWholeFormat(std::optional<int> color, std::optional<int> alignmentCode);

    // Several lines with word wrap at the box's width; a single-line box neither wraps nor takes Enter.
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on);
    // A horizontal scroll bar keeps long lines whole.
    int ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(int bars);
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    // A locked box shows and selects its text but takes no input.
    bool Locked() const { return m_locked; }
    void SetLocked(bool on);

    // A transparent box paints no background: what lies beneath shows between the letters. Its
    // BackColor is kept for when it is opaque again.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);

    std::function<void()> Change;
    std::function<void()> SelChange;

    QTextEdit* Editor() const;
    // The width in pixels at which the text wraps; 0 when it does not wrap.
    int WrapWidthPixels() const;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

protected:
    void geometryApplied() override;

private:
    QTextDocument* document() const;
    // The editor without filling a pending content.
    QTextEdit* rawEditor() const;
    // Fills the document with the content SetContent left pending.
    void materialize() const;
    void applyEditorProperties();
    void applyWrapWidth();
    void ensureLayout() const;
    // The document's own layout (true), or none while the box edits over its shown layout.
    void useDocumentLayout(bool own) const;
    // The first visual line of every paragraph, kept until the text or its layout changes.
    const std::vector<int>& lineStarts() const;
    void contentsChanged();
    void cursorMoved();
    // Editing over the shown layout: the viewport's picture, and the events the box takes from the
    // editor (true: taken).
    bool editsShownLayout() const { return m_editsOverLayout && m_shownLayout; }
    void paintShownLayout(QWidget* viewport, const QRegion& exposed);
    void paintShownRect(QWidget* viewport, const QRect& exposed) const;
    // Asks a paint of what changed on the viewport since the last request: the lines a new layout
    // changed and the old and new caret and selection (Changes), the caret alone (Caret), or all.
    enum class Repaint { Changes, Caret, All };
    void updateShown(Repaint what);
    QRegion marksRegion(const TextLayout& layout, double scale, int caret, int selStart, int selLength) const;
    void fireChange();
    // The paragraphs of [from, from + length] keep their glyphs between layouts while the box edits
    // over a shown layout: the editor asks positions of them after every key.
    void keepGlyphs(int from, int length) const;
    bool overLayoutEvent(QEvent* e);
    bool layoutMouse(QMouseEvent* e);
    bool layoutKey(QKeyEvent* e);
    // The caret's and the anchor's platform positions, and both set at once.
    int caretPosition() const;
    int anchorPosition() const;
    void selectPositions(int anchor, int caret);
    // The caret shows again and blinks while the editor has the focus.
    void restartCaretBlink();
    void repaintViewport();
    // Runs several edits of the document as one change: Change fires once afterwards, and only when
    // the document changed.
    void changeAsOne(const std::function<void()>& edit);

    // Positions between the platform's text ("\r\n") and the document's (one separator). The "\n" of a
    // break maps to the end of its paragraph when breakEndsLine, else to the start of the next one.
    int toDocPos(int pos, bool breakEndsLine) const;
    int fromDocPos(int pos) const;
    int platformLength() const;

    // The char formats under the selection (the caret's format when nothing is selected), resolved
    // against the box's font and colour.
    std::vector<QTextCharFormat> selectionFormats() const;
    QTextCharFormat effective(const QTextCharFormat& f) const;
    // Merges a format into the selection unless every character has it already.
    void mergeSelection(const QTextCharFormat& modifier, const std::function<bool(const QTextCharFormat&)>& has);
    std::vector<int> selectedParagraphCodes() const;

    std::unique_ptr<QObject> m_context; // receiver of the editor's signals; gone before the editor
    bool m_multiLine = true, m_locked = false, m_transparent = false;
    int m_scrollBars = vbSBNone, m_borderStyle = 1;
    int m_suppress = 0;
    bool m_changed = false;
    int m_lastSelStart = 0, m_lastSelLength = 0;
    mutable std::vector<int> m_lineStarts;
    mutable bool m_lineStartsValid = false;
    std::shared_ptr<const TextLayout> m_shownLayout;
    QColor m_layoutColor;
    bool m_editsOverLayout = false;
    // What the viewport shows once the requested paints are done, and what is yet to be painted.
    std::shared_ptr<const TextLayout> m_paintedLayout;
    QColor m_paintedColor;
    int m_paintedWidth = 0, m_paintedCaret = -1, m_paintedSelStart = 0, m_paintedSelLength = 0;
    QRegion m_dirty;
    mutable bool m_unlaid = false;
    bool m_mouseSelects = false;
    // The x (twips) the caret keeps across Up and Down, until it moves otherwise.
    std::optional<double> m_goalX;
    bool m_verticalMove = false;
    bool m_caretOn = true;
    QTimer* m_caretBlink = nullptr; // a child of m_context
    struct PendingContent {
        QString text;
        QFont font;
        int color = 0;
        int alignment = 0;
    };
    mutable std::optional<PendingContent> m_pending;
};

} // namespace platform
