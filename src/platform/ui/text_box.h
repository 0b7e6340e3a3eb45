#pragma once
// Text boxes: one line (QLineEdit) or several (QPlainTextEdit), switched by MultiLine. Text, SelStart
// and SelLength count as the platform does: a line break of a multi-line box is "\r\n", two
// characters, and positions are 0-based. Change fires on every change of the text, by the user or by
// code; setting the text it already has changes nothing.

#include "platform/ui/control.h"

#include <QPointer>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

enum ScrollBarConstants : int { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class TextBox : public Control {
public:
    TextBox(Container* parent, QString name);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on);
    // A locked box shows and selects its text but takes no input.
    bool Locked() const { return m_locked; }
    void SetLocked(bool on);
    // The most characters the user may enter; 0 for no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    // Any character hides the text of a single-line box; "" shows it.
    QString PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(const QString& c);
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    int ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(int bars);
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    int SelStart() const;
    // Moves the caret (clamped to the text) and selects nothing; negative raises 380.
    void SetSelStart(int start);
    int SelLength() const;
    // Selects from SelStart on (clamped to the text); negative raises 380.
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret).
    void SetSelText(const QString& text);

    std::function<void()> Change;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

    // The widget that edits the text.
    QWidget* Editor() const;

protected:
    void geometryApplied() override;

private:
    void buildEditor();
    void applyEditorProperties();
    void editorChanged();
    // Positions between the platform's text ("\r\n") and the editor's ("\n").
    int toEditorPos(int pos) const;
    int fromEditorPos(int pos) const;
    QString editorText() const;
    void setEditorText(const QString& text);
    void setEditorSelection(int start, int length);

    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_plain;
    QString m_text;
    bool m_multiLine = false, m_locked = false;
    int m_maxLength = 0, m_alignment = 0, m_scrollBars = vbSBNone, m_borderStyle = 1;
    QString m_passwordChar;
    bool m_settingText = false;
};

} // namespace platform
