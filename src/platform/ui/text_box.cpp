/*
 * Wraps a QLineEdit or a QPlainTextEdit in a plain host widget and keeps the program's copy of the
 * text in m_text. Setters store their value and push it to the current editor through
 * applyEditorProperties, so a rebuilt editor can be given the same state. Text set by code goes
 * through setEditorText, with m_settingText silencing the editor's signal; other edits come back
 * through editorChanged. In a multi-line box m_text has "\r\n" where the editor has "\n", so text
 * and positions are converted on each crossing.
 */
#include "platform/ui/text_box.h"

#include "platform/errors.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace platform {

namespace {
// The pairs must go first: with lone CRs replaced first, "\r\n" would become two breaks.
// "a\r\nb\rc" gives "a\nb\nc".
QString toEditorText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}
// Expects breaks of a single "\n"; an existing "\r\n" would come out as "\r\r\n".
QString fromEditorText(QString text) {
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}
Qt::Alignment horizontal(int alignment) {
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}
} // namespace

TextBox::TextBox(Container* parent, QString name) : Control(parent, std::move(name), new QWidget) {
    setDefaultColors(vbWindowBackground, vbWindowText);
    buildEditor();
}

QWidget* TextBox::Editor() const {
    if (m_plain) return m_plain;
    return m_line;
}

// Replaces the editor by the kind m_multiLine asks for. Afterwards just one of m_line and m_plain
// is set, which the other methods use to tell the two kinds apart.
void TextBox::buildEditor() {
    QWidget* host = widget();
    if (!host) return;
    // Deleting the widget also clears its QPointer, so the old kind reads as null from here on.
    // The text survives in m_text.
    delete m_line.data();
    delete m_plain.data();
    QWidget* editor;
    if (m_multiLine) {
        m_plain = new QPlainTextEdit(host);
        QObject::connect(m_plain, &QPlainTextEdit::textChanged, [this] { editorChanged(); });
        editor = m_plain;
        // Mouse events of a QPlainTextEdit arrive at its viewport, keys at the editor itself, so
        // both are forwarded.
        forwardEventsFrom(m_plain->viewport());
    } else {
        m_line = new QLineEdit(host);
        QObject::connect(m_line, &QLineEdit::textChanged, [this] { editorChanged(); });
        editor = m_line;
    }
    forwardEventsFrom(editor);
    host->setFocusProxy(editor);
    editor->setGeometry(host->rect());
    editor->show();
    // Properties come before the text, so the length limit is in force when the text is set.
    applyEditorProperties();
    setEditorText(m_text);
}

void TextBox::applyEditorProperties() {
    if (m_line) {
        m_line->setReadOnly(m_locked);
        // A limit of 0 would let the line edit hold nothing, so "no limit" is passed as 32767 * 64
        // = 2097088.
        m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : 32767 * 64);
        // The character only switches masking on; the editor draws its own mask character.
        m_line->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        m_line->setAlignment(horizontal(m_alignment) | Qt::AlignVCenter);
        m_line->setFrame(m_borderStyle != 0);
    }
    if (m_plain) {
        // setReadOnly chooses interaction flags of its own, so it has to run before they are set
        // explicitly.
        m_plain->setReadOnly(m_locked);
        // Read-only editors drop the caret; a locked box still shows it, as on the platform.
        m_plain->setTextInteractionFlags(m_locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                  : Qt::TextEditorInteraction);
        // The option is read, changed and written back, so its other settings are kept.
        QTextOption option = m_plain->document()->defaultTextOption();
        option.setAlignment(horizontal(m_alignment));
        m_plain->document()->setDefaultTextOption(option);
        const bool hbar = m_scrollBars == vbHorizontal || m_scrollBars == vbBoth;
        const bool vbar = m_scrollBars == vbVertical || m_scrollBars == vbBoth;
        m_plain->setHorizontalScrollBarPolicy(hbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_plain->setVerticalScrollBarPolicy(vbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A horizontal scroll bar means long lines stay whole.
        m_plain->setLineWrapMode(hbar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        m_plain->setFrameShape(m_borderStyle != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

// No layout manages the editor, so it is fitted to the host by hand after each change of geometry.
void TextBox::geometryApplied() {
    if (QWidget* e = Editor(); e && widget()) e->setGeometry(widget()->rect());
}

QString TextBox::editorText() const {
    if (m_plain) return fromEditorText(m_plain->toPlainText());
    if (m_line) return m_line->text();
    return m_text;
}

void TextBox::setEditorText(const QString& text) {
    // Both editors signal textChanged during the call; without the flag editorChanged would treat
    // text from code as typed.
    m_settingText = true;
    if (m_plain) m_plain->setPlainText(toEditorText(text));
    if (m_line) m_line->setText(text);
    m_settingText = false;
    // Text set from code leaves the caret at the start.
    setEditorSelection(0, 0);
}

// Reached by typing and by SetSelText, which leaves m_settingText unset.
void TextBox::editorChanged() {
    if (m_settingText) return;
    QString now = editorText();
    // Only the multi-line editor needs this check, as QLineEdit enforces its own limit. A break
    // counts as two: "ab\r\nc" has length 5.
    if (m_plain && m_maxLength > 0 && now.size() > m_maxLength) {
        // The user typed past the limit: the edit is refused.
        const int caret = std::max(0, SelStart() - int(now.size() - m_text.size()));
        // Resets the caret to 0, which is why its old place was worked out first: typing one
        // character at 3 moves SelStart to 4, and 4 - 1 = 3.
        setEditorText(m_text);
        setEditorSelection(std::min<int>(caret, m_text.size()), 0);
        return;
    }
    if (now == m_text) return;
    // Stored before the event, so a handler that reads Text gets the new value.
    m_text = now;
    Fire("Change", Change);
}

void TextBox::SetText(const QString& text) {
    // A multi-line box breaks its lines at a lone CR or LF as well, and reads them back as CR LF.
    const QString wanted = m_plain ? fromEditorText(toEditorText(text))
                                   : (m_line && m_maxLength > 0 ? text.left(m_maxLength) : text);
    // Compares the normalised text, so setting "a\nb" on a multi-line box that holds "a\r\nb"
    // fires nothing.
    if (wanted == m_text) return;
    // m_text goes first because toEditorPos reads it when setEditorText places the caret.
    m_text = wanted;
    setEditorText(m_text);
    Fire("Change", Change);
}

void TextBox::SetMultiLine(bool on) {
    if (on == m_multiLine) return;
    m_multiLine = on;
    buildEditor();
    // The new editor may hold the text differently, so it is read back: going multi-line turns a
    // lone LF into CR LF, and going single-line with a limit of 3 cuts "abcdef" to "abc". Change
    // is not fired here.
    m_text = editorText();
}

void TextBox::SetLocked(bool on) {
    m_locked = on;
    applyEditorProperties();
}

void TextBox::SetMaxLength(int length) {
    if (length < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_maxLength = length;
    applyEditorProperties();
}

void TextBox::SetPasswordChar(const QString& c) {
    m_passwordChar = c.left(1);
    applyEditorProperties();
}

void TextBox::SetAlignment(int alignment) {
    if (alignment < 0 || alignment > 2) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_alignment = alignment;
    applyEditorProperties();
}

// Has no visible effect on a single-line box, but the value is kept and applied when MultiLine
// builds the other editor.
void TextBox::SetScrollBars(int bars) {
    if (bars < vbSBNone || bars > vbBoth) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_scrollBars = bars;
    applyEditorProperties();
}

void TextBox::SetBorderStyle(int style) {
    if (style != 0 && style != 1) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    applyEditorProperties();
}

// --- selection ---------------------------------------------------------------------------------

int TextBox::toEditorPos(int pos) const {
    if (!m_plain) return pos;
    // Every "\r\n" before pos is one character in the editor; a position between its two
    // characters lands after the break.
    int breaks = 0;
    // With "ab\r\ncd", position 4 counts one break and gives 3, position 2 gives 2. The count is
    // taken from m_text, so that must match the editor's text.
    for (int i = 0; i + 1 < pos && i + 1 < m_text.size(); ++i) {
        if (m_text[i] == u'\r' && m_text[i + 1] == u'\n') ++breaks;
    }
    return pos - breaks;
}

int TextBox::fromEditorPos(int pos) const {
    if (!m_plain) return pos;
    // Counts in the editor's own text, since during editorChanged m_text is still the old one.
    // With "ab\ncd", position 3 has one break before it and gives 4.
    const QString plain = m_plain->toPlainText();
    const int end = std::min<int>(pos, plain.size());
    return pos + int(std::count(plain.begin(), plain.begin() + end, u'\n'));
}

void TextBox::setEditorSelection(int start, int length) {
    if (m_line) {
        if (length > 0) m_line->setSelection(start, length);
        else m_line->setCursorPosition(start);
    }
    if (m_plain) {
        QTextCursor c = m_plain->textCursor();
        const int from = toEditorPos(start), to = toEditorPos(start + length);
        // characterCount includes the final paragraph separator, so the last caret position is one
        // less; an empty document gives 0.
        const int last = m_plain->document()->characterCount() - 1;
        // The first call sets the anchor and the second drags the caret from it. textCursor
        // returned a copy, so it must be set back.
        c.setPosition(std::clamp(from, 0, last));
        c.setPosition(std::clamp(to, 0, last), QTextCursor::KeepAnchor);
        m_plain->setTextCursor(c);
    }
}

int TextBox::SelStart() const {
    // With a selection the caret may be at either end, so the selection's start is used.
    if (m_line) return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    if (m_plain) return fromEditorPos(m_plain->textCursor().selectionStart());
    return 0;
}

int TextBox::SelLength() const {
    if (m_line) return int(m_line->selectedText().size());
    if (m_plain) {
        const QTextCursor c = m_plain->textCursor();
        // Each end is converted separately, so a break inside the selection counts as two.
        return fromEditorPos(c.selectionEnd()) - fromEditorPos(c.selectionStart());
    }
    return 0;
}

QString TextBox::SelText() const { return m_text.mid(SelStart(), SelLength()); }

void TextBox::SetSelStart(int start) {
    if (start < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    setEditorSelection(std::min<int>(start, m_text.size()), 0);
}

void TextBox::SetSelLength(int length) {
    if (length < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    const int start = SelStart();
    // Cuts the length to what follows the start: with 6 characters and a start of 4, a length of
    // 10 becomes 2.
    setEditorSelection(start, std::min<int>(length, m_text.size() - start));
}

void TextBox::SetSelText(const QString& text) {
    // The insertion signals textChanged, and editorChanged then updates m_text and fires Change.
    if (m_line) m_line->insert(text);
    if (m_plain) m_plain->textCursor().insertText(toEditorText(text));
}

void TextBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The cast is unchecked: the caller must pass another TextBox.
    const auto& o = static_cast<const TextBox&>(other);
    m_locked = o.m_locked;
    m_maxLength = o.m_maxLength;
    m_passwordChar = o.m_passwordChar;
    m_alignment = o.m_alignment;
    m_scrollBars = o.m_scrollBars;
    m_borderStyle = o.m_borderStyle;
    m_text = o.m_text;
    // The fields are all copied by now, so a rebuild takes them up by itself; with the same kind
    // of editor they are pushed to the existing one.
    if (m_multiLine != o.m_multiLine) {
        m_multiLine = o.m_multiLine;
        buildEditor();
    } else {
        applyEditorProperties();
        setEditorText(m_text);
    }
    geometryApplied();
}

void TextBox::Disposing() {
    // Releases the handler, with whatever it captured, before the base class disposes.
    Change = nullptr;
    Control::Disposing();
}

} // namespace platform
