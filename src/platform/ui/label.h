#pragma once
// Labels: a caption, shown as plain text (never markup). "&" marks an access key as on the platform
// ("&&" shows one "&"). A label is a graphical control: it lies below the windowed controls of its
// container, and raises Click and DblClick from the mouse.

#include "platform/ui/control.h"

class QLabel;

namespace platform {

enum AlignmentConstants : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BorderStyleConstants : int { vbBSNoBorder = 0, vbFixedSingleBorder = 1 };

class Label : public Control {
public:
    Label(Container* parent, QString name);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    // AutoSize fits the label to its caption: both ways, or only its height with WordWrap.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on);
    int BackStyle() const { return m_backStyle; }
    void SetBackStyle(int style);
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    bool UseMnemonic() const { return m_useMnemonic; }
    void SetUseMnemonic(bool on);

    void SetBackColor(int color) override;
    bool PaintsOwnGround() const override { return m_backStyle == vbOpaque; }
    void SetFont(const QFont& font) override;
    // A label that stacks among the windowed controls of its container, so that ZOrder can bring it
    // above them (a calendar's texts above the picture frames); by default it lies below them all.
    void SetStacksAsWindow(bool on) { m_stacksAsWindow = on; }
    bool IsGraphical() const override { return !m_stacksAsWindow; }
    void CopyPropertiesFrom(const Control& other) override;

    // The caption as shown: access-key marks removed.
    QString DisplayText() const;

private:
    QLabel* label() const;
    void applyBackStyle();
    void fitToText();
    QString m_caption;
    int m_alignment = vbLeftJustify;
    bool m_autoSize = false, m_wordWrap = false, m_useMnemonic = true, m_stacksAsWindow = false;
    int m_backStyle = vbOpaque;
    int m_borderStyle = vbBSNoBorder;
};

// Removes the access-key marks of a caption: "&&" becomes "&", a single "&" goes.
QString StripMnemonic(const QString& caption);

} // namespace platform
