/*
 * Ties the push, check and option controls to Qt widgets and paints the parts that Qt's own
 * drawing does not cover. Each control keeps its properties in members and mirrors them into its
 * widget, so most setters still store the value when the widget is null. User clicks and code
 * changes meet in the Qt signal handlers, which update the stored value before Click fires.
 * Exclusive choice among option buttons is settled here through the parent container, not by Qt,
 * and a form's single Default and Cancel buttons are kept by walking its controls.
 */
#include "platform/ui/buttons.h"

#include "platform/errors.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <type_traits>

namespace platform {

namespace {
// A check box or option button as the windows lay them out: the caption wraps onto further lines
// when the control is tall enough and is centred beside the indicator; the whole control takes
// the click.
template <class Base>
class WrappingButton : public Base {
public:
    // The room the caption has, in the widget's pixels.
    QRect CaptionRect() const {
        // Painting and the controls' CaptionRect both come through here, so the rectangle reported
        // is the one the caption is drawn in.
        QStyleOptionButton opt;
        initOption(opt);
        return this->style()->subElementRect(contentsElement(), &opt, this);
    }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent* e) override {
        // A widget with an icon is left to Qt's own painting, which draws icon and caption
        // together but does not wrap the text. Option buttons in style 0 set such an icon for
        // their picture.
        if (!this->icon().isNull()) {
            Base::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionButton opt;
        initOption(opt);
        // The indicator gets a copy with its own rectangle, because opt must keep the whole
        // widget's rectangle and palette for the steps after it.
        QStyleOptionButton indicator = opt;
        indicator.rect = this->style()->subElementRect(indicatorElement(), &opt, this);
        this->style()->drawPrimitive(indicatorPrimitive(), &indicator, &p, this);
        const QRect text = CaptionRect();
        this->style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                    opt.palette, this->isEnabled(), this->text(), QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame hugs the wrapped text, not the whole caption room: one pixel wider
            // on the left and right, then clipped to the widget so that a long caption cannot push
            // it outside. The flags must match those of drawItemText, or the frame would be
            // measured for a different line layout.
            focus.rect = this->fontMetrics()
                             .boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, this->text())
                             .adjusted(-1, 0, 1, 0)
                             .intersected(this->rect());
            this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }

private:
    static constexpr bool kRadio = std::is_same_v<Base, QRadioButton>;
    static QStyle::SubElement indicatorElement() { return kRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator; }
    static QStyle::SubElement contentsElement() { return kRadio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents; }
    static QStyle::PrimitiveElement indicatorPrimitive() {
        return kRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox;
    }
    void initOption(QStyleOptionButton& opt) const {
        opt.initFrom(this);
        opt.text = this->text();
        // initFrom fills in only the general widget state, such as enabled and focus; pressed and
        // checked have to be added by hand.
        if (this->isDown()) opt.state |= QStyle::State_Sunken;
        // The branch has to be decided at compile time, since QRadioButton has no checkState and
        // the other branch would not compile for it.
        if constexpr (kRadio) {
            opt.state |= this->isChecked() ? QStyle::State_On : QStyle::State_Off;
        } else {
            const Qt::CheckState s = this->checkState();
            opt.state |= s == Qt::Checked ? QStyle::State_On : s == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
        }
    }
};

// The graphical style of check and option buttons: a push button that stays down while on, its
// picture above its caption, or centred when there is no caption.
void PaintGraphical(QAbstractButton& b, const QPixmap& picture) {
    QPainter p(&b);
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.state |= b.isChecked() || b.isDown() ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
    b.style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, &b);
    const QRect inner = b.rect().adjusted(2, 2, -2, -2);
    const bool caption = !b.text().isEmpty();
    const int textHeight = caption ? b.fontMetrics().height() : 0;
    if (!picture.isNull()) {
        const QRect room = inner.adjusted(0, 0, 0, -textHeight);
        // Without a caption the picture is centred; with one it starts at the top of the room. The
        // 1 offsets the rounding down of center(): in a control 60 high the room runs from 2 to
        // 57, its centre is 29, and a picture 32 high starts at 29 - 16 + 1 = 14, leaving 12 rows
        // free above and below.
        const int top = caption ? room.top() : room.center().y() - picture.height() / 2 + 1;
        if (b.isEnabled()) {
            p.drawPixmap(QPoint(room.center().x() - picture.width() / 2 + 1, top), picture);
        } else {
            QStyleOption plain;
            plain.initFrom(&b);
            const QPixmap grey = b.style()->generatedIconPixmap(QIcon::Disabled, picture, &plain);
            p.drawPixmap(QPoint(room.center().x() - picture.width() / 2 + 1, top), grey);
        }
    }
    if (!caption) return;
    // The colour group is named outright, so the caption keeps its active colour when the window
    // loses focus.
    p.setPen(b.palette().color(b.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // For a control 60 high and a font height of 14 the caption starts at 57 - 14 - 1 = 42 and
    // ends at row 55. OptionButton::CaptionRect repeats this sum, so both must change together. A
    // caption that is too wide is cut with an ellipsis.
    p.drawText(QRect(inner.left(), inner.bottom() - textHeight - 1, inner.width(), textHeight),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, b.fontMetrics().elidedText(b.text(), Qt::ElideRight, inner.width()));
}

// A user's click toggles between checked and unchecked; grayed is for code only.
class CheckWidget : public WrappingButton<QCheckBox> {
public:
    bool graphical = false;
    QPixmap picture;

protected:
    // Qt's own order could pass through the partial state. Here a click on a grayed box gives
    // checked, and the next click unchecked.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
    void paintEvent(QPaintEvent* e) override {
        if (graphical) PaintGraphical(*this, picture);
        else WrappingButton::paintEvent(e);
    }
};

// A click selects; only another option button's selection (or code) clears it.
class OptionWidget : public WrappingButton<QRadioButton> {
public:
    // With Qt's exclusivity on, a checked button refuses to be unchecked by code, and
    // SetValue(false) would have no effect. becameSelected clears the siblings instead.
    OptionWidget() { setAutoExclusive(false); }
    bool graphical = false;
    QPixmap picture;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override {
        // Clicking the selected button changes nothing, so toggled is not emitted and no Click
        // follows.
        if (!isChecked()) setChecked(true);
    }
    void paintEvent(QPaintEvent* e) override {
        if (graphical) PaintGraphical(*this, picture);
        else WrappingButton::paintEvent(e);
    }
};
// A command button given a colour of its own shows that colour flat within its bevel: the style's
// shading would show another colour than the one chosen.
class PushWidget : public QPushButton {
public:
    // Empty means the style paints the whole button; CommandButton::SetBackColor sets and clears
    // it.
    std::optional<QColor> face;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!face) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The order matters: the fill covers the middle of the bevel but leaves a two pixel edge,
        // and the label comes last or the fill would hide it. Drawing the parts separately skips
        // the style's focus frame, so it is added below.
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        p.fillRect(rect().adjusted(2, 2, -2, -2), *face);
        p.drawControl(QStyle::CE_PushButtonLabel, opt);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};
} // namespace

// --- CommandButton -----------------------------------------------------------------------------

CommandButton::CommandButton(Container* parent, QString name) : Control(parent, std::move(name), new PushWidget) {
    setDefaultColors(vbButtonFace, vbButtonText);
    // Qt would otherwise let a button in a dialog become the default merely by taking focus; here
    // only SetDefault decides.
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, [this] { Fire("Click", Click); });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

void CommandButton::SetCaption(const QString& caption) {
    m_caption = caption;
    if (button()) button()->setText(caption);
}

void CommandButton::SetDefault(bool on) {
    // The previous default button is switched off first, through its own SetDefault(false), so
    // that its widget follows. That call does not search the form again, because the search runs
    // only when switching on.
    if (on && ParentForm()) {
        ForEachControl(*ParentForm(), [this](Control& c) {
            if (auto* b = dynamic_cast<CommandButton*>(&c); b && b != this && b->m_default) b->SetDefault(false);
        });
    }
    m_default = on;
    if (button()) button()->setDefault(on);
}

void CommandButton::SetCancel(bool on) {
    if (on && ParentForm()) {
        ForEachControl(*ParentForm(), [this](Control& c) {
            // Cancel has no counterpart in the widget, so clearing the other buttons' flag is
            // enough.
            if (auto* b = dynamic_cast<CommandButton*>(&c); b && b != this) b->m_cancel = false;
        });
    }
    m_cancel = on;
}

void CommandButton::SetBackColor(int color) {
    Control::SetBackColor(color);
    if (!button()) return;
    auto* push = static_cast<PushWidget*>(button());
    // The plain button face colour goes back to the style's shading; any other colour is painted
    // flat by PushWidget.
    if (color == vbButtonFace) push->face.reset();
    else push->face = ShownBackColor();
    push->update();
}

void CommandButton::SetValue(bool v) {
    // Setting True fires Click directly, without the widget and whether or not the button is
    // enabled; False does nothing. Press, in contrast, goes through the widget and is ignored
    // while disabled.
    if (v) Fire("Click", Click);
}

void CommandButton::SetPicture(const QImage& picture) {
    m_picture = picture;
    if (!button()) return;
    button()->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    // Without this the icon would be limited to the style's default icon size.
    if (!picture.isNull()) button()->setIconSize(picture.size());
}

void CommandButton::Press() {
    if (button() && Enabled() && button()->isEnabled()) button()->click();
}

void CommandButton::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The cast is unchecked: other must be a CommandButton.
    const auto& o = static_cast<const CommandButton&>(other);
    SetCaption(o.m_caption);
    SetPicture(o.m_picture);
    // Default and Cancel stay with element 0: a window has one of each.
}

// --- CheckBox ----------------------------------------------------------------------------------

CheckBox::CheckBox(Container* parent, QString name) : Control(parent, std::move(name), new CheckWidget) {
    setDefaultColors(vbButtonFace, vbButtonText);
    // Both user clicks and SetValue arrive here. The value is stored before Click fires, so a
    // handler reads the new state, and a report of the value already held fires nothing.
    QObject::connect(box(), &QCheckBox::stateChanged, [this](int state) {
        const int v = state == Qt::Checked ? vbChecked : state == Qt::PartiallyChecked ? vbGrayed : vbUnchecked;
        if (v == m_value) return;
        m_value = v;
        Fire("Click", Click);
    });
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }

void CheckBox::SetCaption(const QString& caption) {
    m_caption = caption;
    if (box()) box()->setText(caption);
}

QRect CheckBox::CaptionRect() const { return box() ? static_cast<const CheckWidget*>(box())->CaptionRect() : QRect(); }

void CheckBox::SetPicture(const QImage& picture) {
    m_picture = picture;
    auto* w = static_cast<CheckWidget*>(box());
    if (!w) return;
    // The picture is not set as an icon, so it shows only in the graphical style.
    w->picture = QPixmap::fromImage(picture);
    w->update();
}

void CheckBox::SetStyle(int style) {
    if (style != 0 && style != 1) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_style = style;
    auto* w = static_cast<CheckWidget*>(box());
    if (!w) return;
    w->graphical = style == 1;
    applyColors();
    w->update();
}

void CheckBox::SetValue(int v) {
    if (v < vbUnchecked || v > vbGrayed) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    if (v == m_value) return;
    // With no widget there is no state change to report, so the value is stored without a Click.
    if (!box()) {
        m_value = v;
        return;
    }
    // The widget's state change reports the new value and fires Click.
    box()->setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const CheckBox&>(other);
    SetCaption(o.m_caption);
    SetStyle(o.m_style);
    SetPicture(o.m_picture);
    // The new element's events are not wired yet: no Click.
    SetValue(o.m_value);
}

// --- OptionButton ------------------------------------------------------------------------------

OptionButton::OptionButton(Container* parent, QString name) : Control(parent, std::move(name), new OptionWidget) {
    setDefaultColors(vbButtonFace, vbButtonText);
    // Switching on runs the selection; switching off only stores the value. If A is on and B is
    // clicked, B stores true, becameSelected turns A off without a Click, and then B's Click
    // fires.
    QObject::connect(radio(), &QRadioButton::toggled, [this](bool on) {
        if (on == m_value) return;
        m_value = on;
        if (on) becameSelected();
    });
}

QRadioButton* OptionButton::radio() const { return static_cast<QRadioButton*>(widget()); }

void OptionButton::becameSelected() {
    if (Container* c = Parent()) {
        // Only direct children of the same container form a group, so option buttons in another
        // container keep their selection. The list is a copy, which keeps the loop independent of
        // changes to the container.
        const std::vector<Control*> siblings = c->Children();
        for (Control* k : siblings) {
            if (auto* o = dynamic_cast<OptionButton*>(k); o && o != this && o->m_value) o->SetValue(false);
        }
    }
    // Fired after the siblings are off, so a handler does not find the old selection still
    // standing.
    Fire("Click", Click);
}

void OptionButton::SetCaption(const QString& caption) {
    m_caption = caption;
    if (radio()) radio()->setText(caption);
}

QRect OptionButton::CaptionRect() const {
    const auto* w = static_cast<const OptionWidget*>(radio());
    if (!w) return {};
    if (!w->graphical) return w->CaptionRect();
    // The same rectangle PaintGraphical draws the caption in, given here even when the caption is
    // empty.
    const QRect inner = w->rect().adjusted(2, 2, -2, -2);
    const int textHeight = w->fontMetrics().height();
    return {inner.left(), inner.bottom() - textHeight - 1, inner.width(), textHeight};
}

void OptionButton::SetPicture(const QImage& picture) {
    m_picture = picture;
    auto* w = static_cast<OptionWidget*>(radio());
    if (!w) return;
    w->picture = QPixmap::fromImage(picture);
    // An icon is set in style 0 only; the graphical style paints from w->picture.
    if (!m_style) w->setIcon(picture.isNull() ? QIcon() : QIcon(w->picture));
    if (!picture.isNull() && !m_style) w->setIconSize(picture.size());
    w->update();
}

void OptionButton::SetStyle(int style) {
    if (style != 0 && style != 1) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_style = style;
    auto* w = static_cast<OptionWidget*>(radio());
    if (!w) return;
    w->graphical = style == 1;
    applyColors();
    // SetPicture leaves the icon alone in style 1, so one left from style 0 has to be removed
    // first. The call after it sets the icon again when the style is 0.
    w->setIcon(QIcon());
    SetPicture(m_picture);
}

void OptionButton::SetValue(bool v) {
    if (v == m_value) return;
    if (radio()) {
        radio()->setChecked(v); // toggled does the rest
    } else {
        // Unlike a check box, an option button without a widget still clears its siblings and
        // fires Click when it is selected.
        m_value = v;
        if (v) becameSelected();
    }
}

void OptionButton::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const OptionButton&>(other);
    SetCaption(o.m_caption);
    SetStyle(o.m_style);
    SetPicture(o.m_picture);
    // A new element starts unselected, so that element 0 keeps its selection.
}

} // namespace platform
