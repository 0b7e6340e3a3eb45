#pragma once
// Command buttons, check boxes and option buttons.
//
// Click follows the platform: a command button clicks when pressed (by mouse, Space, Enter while it
// has the focus, Enter as the Default button, Esc as the Cancel button, or Value = true from code); a
// check box clicks whenever its Value changes, from code too; an option button clicks when it becomes
// selected, from code too, and the option buttons directly in one container exclude one another.

#include "platform/ui/control.h"

#include <QImage>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace platform {

enum CheckBoxConstants : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CommandButton : public Control {
public:
    CommandButton(Container* parent, QString name);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // One Default and one Cancel button per window: setting one clears the others.
    bool Default() const { return m_default; }
    void SetDefault(bool on);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool on);
    // Always false; setting it true clicks the button.
    bool Value() const { return false; }
    void SetValue(bool v);
    // A picture shown on the button (a null image removes it).
    void SetPicture(const QImage& picture);
    // Any colour but the button face fills the button within its bevel, exactly as given.
    void SetBackColor(int color) override;

    // Clicks the button as the user does; nothing while it is disabled.
    void Press();

    void CopyPropertiesFrom(const Control& other) override;

private:
    QPushButton* button() const;
    QString m_caption;
    bool m_default = false, m_cancel = false;
    QImage m_picture;
};

class CheckBox : public Control {
public:
    CheckBox(Container* parent, QString name);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // vbUnchecked, vbChecked or vbGrayed; anything else raises 380.
    int Value() const { return m_value; }
    void SetValue(int v);
    // The room the caption has, in pixels of the control; it wraps onto further lines there.
    QRect CaptionRect() const;
    // 0 a box beside its caption, 1 graphical: a button that stays down while checked, showing its
    // picture (greyed while disabled).
    int Style() const { return m_style; }
    void SetStyle(int style);
    // The graphical style paints a button; the plain one shows its container's ground.
    bool PaintsOwnGround() const override { return m_style == 1; }
    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);

    void CopyPropertiesFrom(const Control& other) override;

private:
    QCheckBox* box() const;
    QString m_caption;
    QImage m_picture;
    int m_style = 0;
    int m_value = vbUnchecked;
};

class OptionButton : public Control {
public:
    OptionButton(Container* parent, QString name);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool Value() const { return m_value; }
    // true selects this button, clears the others of its container and fires Click.
    void SetValue(bool v);
    // Shown beside the caption, or above it in the graphical style.
    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);
    // 0 a round option, 1 graphical: a button that stays down while selected.
    int Style() const { return m_style; }
    void SetStyle(int style);
    // The graphical style paints a button; the plain one shows its container's ground.
    bool PaintsOwnGround() const override { return m_style == 1; }
    // The room the caption has, in pixels of the control (one line in the graphical style; else it
    // wraps onto further lines there).
    QRect CaptionRect() const;

    void CopyPropertiesFrom(const Control& other) override;

private:
    QRadioButton* radio() const;
    void becameSelected();
    QString m_caption;
    QImage m_picture;
    int m_style = 0;
    bool m_value = false;
};

} // namespace platform
