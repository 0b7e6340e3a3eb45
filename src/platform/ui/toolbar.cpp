/*
 * Keeps numbered, keyed pictures and shows them on the buttons of a QToolBar. A button holds its
 * caption, picture number and state in its own fields, and apply carries them over to its QAction;
 * a change of picture list or of the tips setting applies all buttons again. A click travels the
 * other way, from the QAction to Toolbar::clicked, which settles a button group before it fires
 * ButtonClick. Numbers count from 1 throughout, and a picture number of 0 means no picture.
 */
#include "platform/ui/toolbar.h"

#include "platform/errors.h"
#include "platform/ui/keyed_items.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>

#include <algorithm>

namespace platform {

namespace {
[[noreturn]] void outOfBounds() { Raise(errIndexOutOfBounds, QStringLiteral("Index out of bounds")); }

// A disabled button shows its picture in grey, whatever colours the picture has, so that it reads
// as out of reach beside the coloured ones.
QPixmap Greyed(const QPixmap& picture) {
    // ARGB32 gives one plain 32-bit value per pixel, which the cast to QRgb below relies on. Alpha
    // is carried over, so transparent parts stay transparent; pure red (255, 0, 0) turns into grey
    // 87.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}
} // namespace

// --- ImageList ---------------------------------------------------------------------------------

ListImageCollection::ListImageCollection(const ListImageCollection& other)
    : ImageWidth(other.ImageWidth), ImageHeight(other.ImageHeight) {
    // The pictures are held by unique_ptr, so each is cloned; later changes to one collection do
    // not reach the other.
    for (const auto& img : other.m_images) m_images.push_back(std::make_unique<ListImage>(*img));
}

ListImage& ListImageCollection::Add(const QString& key, const QPixmap& picture) {
    // Both checks come before any change, so a refused picture leaves the list and its size as
    // they were.
    keyed::RequireFreeKey(m_images, key);
    if (picture.isNull()) Raise(errInvalidPicture);
    // The first picture sets the size unless both measures are set already: with width 32 and
    // height 0, a first picture of 16 x 16 makes both 16.
    if (m_images.empty() && (ImageWidth == 0 || ImageHeight == 0)) {
        ImageWidth = picture.width();
        ImageHeight = picture.height();
    }
    auto img = std::make_unique<ListImage>();
    img->m_key = key;
    img->m_picture = picture;
    m_images.push_back(std::move(img));
    renumber();
    // Each picture lives in its own heap block, so this reference outlasts growth of the vector
    // and ends only when the picture is removed.
    return *m_images.back();
}

ListImage& ListImageCollection::Item(int index) const {
    return keyed::At(m_images, index);
}

ListImage& ListImageCollection::Item(const QString& key) const {
    return keyed::ByKey(m_images, key);
}

void ListImageCollection::Remove(int index) {
    if (index < 1 || index > Count()) outOfBounds();
    m_images.erase(m_images.begin() + (index - 1));
    renumber();
}

void ListImageCollection::Remove(const QString& key) { Remove(Item(key).Index()); }

// The image size stays, so pictures added afterwards are scaled to it rather than setting a new
// one, unless a measure is 0.
void ListImageCollection::Clear() { m_images.clear(); }

// The number is stored in each picture, so it must be set again whenever positions shift: removing
// number 2 of 3 turns the old 3 into 2.
void ListImageCollection::renumber() {
    for (size_t i = 0; i < m_images.size(); ++i) m_images[i]->m_index = int(i) + 1;
}

// Pictures are kept at their own size and scaled on request. A number outside the list gives a
// null pixmap instead of raising, so a button may name a picture that is not there. Proportions
// are not kept: 32 x 16 in a 16 x 16 list is squeezed to 16 x 16.
QPixmap ListImageCollection::Scaled(int index) const {
    if (index < 1 || index > Count()) return {};
    const QPixmap& p = m_images[index - 1]->m_picture;
    if (ImageWidth <= 0 || ImageHeight <= 0 || p.size() == QSize(ImageWidth, ImageHeight)) return p;
    return p.scaled(ImageWidth, ImageHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ImageList::ImageList(Container* parent, QString name)
    : Control(parent, std::move(name), nullptr), m_images(std::make_shared<ListImageCollection>()) {}

void ImageList::SetImageWidth(int width) {
    if (m_images->Count() > 0) Raise(errReadOnlyWithImages, QStringLiteral("Property is read-only if image list contains images"));
    if (width < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_images->ImageWidth = width;
}

void ImageList::SetImageHeight(int height) {
    if (m_images->Count() > 0) Raise(errReadOnlyWithImages, QStringLiteral("Property is read-only if image list contains images"));
    if (height < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_images->ImageHeight = height;
}

void ImageList::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // A copy of the pictures: the new element's list is its own.
    m_images = std::make_shared<ListImageCollection>(*static_cast<const ImageList&>(other).m_images);
}

// --- buttons -----------------------------------------------------------------------------------

int ToolbarButton::Index() const {
    // Searched on each call, so buttons need no renumbering when others come or go; 0 means the
    // button is not in the collection.
    const auto& all = m_bar->m_buttons.m_buttons;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].get() == this) return int(i) + 1;
    }
    return 0;
}

void ToolbarButton::apply() {
    // Without an action the fields still keep what was set.
    if (!m_action) return;
    m_action->setText(m_caption);
    m_action->setToolTip(m_bar->m_showTips ? m_toolTip : QString());
    m_action->setEnabled(m_enabled);
    m_action->setVisible(m_visible);
    if (m_style == tbrSeparator || m_style == tbrPlaceholder) return;
    QIcon icon;
    if (m_image > 0) {
        if (m_bar->m_normal) icon.addPixmap(m_bar->m_normal->Scaled(m_image), QIcon::Normal);
        if (m_bar->m_hot) icon.addPixmap(m_bar->m_hot->Scaled(m_image), QIcon::Active);
        // The normal pictures stand in when no disabled list is set; either way they are turned
        // grey.
        const auto& disabled = m_bar->m_disabled ? m_bar->m_disabled : m_bar->m_normal;
        if (disabled) icon.addPixmap(Greyed(disabled->Scaled(m_image)), QIcon::Disabled);
    }
    m_action->setIcon(icon);
}

void ToolbarButton::SetCaption(const QString& caption) {
    m_caption = caption;
    apply();
    // The first caption, or the loss of the last one, switches the whole bar's style and with it
    // the height.
    m_bar->fitHeight();
}

void ToolbarButton::SetToolTipText(const QString& text) {
    m_toolTip = text;
    apply();
}

void ToolbarButton::SetImage(int index) {
    if (index < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_image = index;
    apply();
}

void ToolbarButton::SetEnabled(bool on) {
    m_enabled = on;
    apply();
}

void ToolbarButton::SetVisible(bool on) {
    m_visible = on;
    apply();
}

// The pressed state lives only in the QAction, so a button without one reads as unpressed.
int ToolbarButton::Value() const { return m_action && m_action->isChecked() ? tbrPressed : tbrUnpressed; }

void ToolbarButton::SetValue(int value) {
    // setChecked does not emit triggered, so a value set from code fires no ButtonClick and leaves
    // the neighbours in a group alone.
    if (m_action && m_action->isCheckable()) m_action->setChecked(value == tbrPressed);
}

ToolbarButton& ButtonCollection::Add(const QString& key, const QString& caption, int style, int image) {
    if (style < tbrDefault || style > tbrPlaceholder) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    keyed::RequireFreeKey(m_buttons, key);
    auto button = std::unique_ptr<ToolbarButton>(new ToolbarButton(m_bar, key, style));
    ToolbarButton* raw = button.get();
    raw->m_caption = caption;
    raw->m_image = image;
    if (QToolBar* bar = m_bar->bar()) {
        auto* action = new QAction(bar);
        action->setObjectName(key);
        action->setSeparator(style == tbrSeparator || style == tbrPlaceholder);
        action->setCheckable(style == tbrCheck || style == tbrButtonGroup);
        // The button's address is fixed on the heap, and Remove deletes the action before the
        // button, so the captured pointer does not outlive its target.
        QObject::connect(action, &QAction::triggered, [bar = m_bar, raw] { bar->clicked(*raw); });
        bar->addAction(action);
        raw->m_action = action;
    }
    // Must precede fitHeight, which searches the collection for captions.
    m_buttons.push_back(std::move(button));
    raw->apply();
    m_bar->fitHeight();
    return *raw;
}

ToolbarButton& ButtonCollection::Item(int index) const {
    return keyed::At(m_buttons, index);
}

ToolbarButton& ButtonCollection::Item(const QString& key) const {
    return keyed::ByKey(m_buttons, key);
}

void ButtonCollection::Remove(int index) {
    if (index < 1 || index > Count()) outOfBounds();
    if (QAction* a = m_buttons[index - 1]->m_action) {
        if (m_bar->bar()) m_bar->bar()->removeAction(a);
        delete a;
    }
    m_buttons.erase(m_buttons.begin() + (index - 1));
}

void ButtonCollection::Clear() {
    while (Count() > 0) Remove(Count());
}

// --- Toolbar -----------------------------------------------------------------------------------

Toolbar::Toolbar(Container* parent, QString name) : Control(parent, std::move(name), new QToolBar), m_buttons(this) {
    setDefaultColors(vbButtonFace, vbButtonText);
    bar()->setMovable(false);
    bar()->setFloatable(false);
    bar()->setToolButtonStyle(Qt::ToolButtonIconOnly);
    fitHeight();
    SetAlign(vbAlignTop);
}

Toolbar::~Toolbar() = default;

QToolBar* Toolbar::bar() const { return static_cast<QToolBar*>(widget()); }

void Toolbar::clicked(ToolbarButton& button) {
    if (button.m_style == tbrButtonGroup && button.m_action && button.m_action->isChecked()) {
        // The group is the run of group buttons around this one: one of them is pressed.
        const auto& all = m_buttons.m_buttons;
        // Qt has toggled the button by now. With group buttons at 2 to 4 between a default button
        // and a separator, a click on 3 gives at = 2; the loops release 2 and 4 and stop at 1 and
        // 5.
        const int at = button.Index() - 1;
        for (int i = at - 1; i >= 0 && all[i]->m_style == tbrButtonGroup; --i) all[i]->SetValue(tbrUnpressed);
        for (int i = at + 1; i < int(all.size()) && all[i]->m_style == tbrButtonGroup; ++i) all[i]->SetValue(tbrUnpressed);
    }
    Fire("ButtonClick", ButtonClick, button.m_key);
}

void Toolbar::SetImageList(const ImageList* list) {
    // Null takes the pictures away, but the buttons keep their picture numbers and show pictures
    // again once a list is set.
    m_normal = list ? list->Store() : nullptr;
    refreshIcons();
}

void Toolbar::SetHotImageList(const ImageList* list) {
    m_hot = list ? list->Store() : nullptr;
    refreshIcons();
}

void Toolbar::SetDisabledImageList(const ImageList* list) {
    m_disabled = list ? list->Store() : nullptr;
    refreshIcons();
}

void Toolbar::SetShowTips(bool on) {
    m_showTips = on;
    // Tips are set in apply too, so the icon refresh also brings them up to date.
    refreshIcons();
}

void Toolbar::refreshIcons() {
    // Only the normal list decides the icon size; without one the bar keeps the size it had.
    if (QToolBar* b = bar(); b && m_normal && m_normal->ImageWidth > 0)
        b->setIconSize(QSize(m_normal->ImageWidth, m_normal->ImageHeight));
    for (const auto& button : m_buttons.m_buttons) button->apply();
    fitHeight();
}

void Toolbar::fitHeight() {
    QToolBar* b = bar();
    if (!b) return;
    const bool captions = std::any_of(m_buttons.m_buttons.begin(), m_buttons.m_buttons.end(),
                                      [](const auto& button) { return !button->m_caption.isEmpty(); });
    // Set before sizeHint is read, since the hint depends on the style. One caption is enough to
    // give the whole bar room for text.
    b->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    const double height = b->sizeHint().height() * TwipsPerPixelY();
    if (height != HeightTwips()) MoveTwips(LeftTwips(), TopTwips(), WidthTwips(), height);
}

void Toolbar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Toolbar&>(other);
    m_normal = o.m_normal;
    m_hot = o.m_hot;
    m_disabled = o.m_disabled;
    m_showTips = o.m_showTips;
    // The old buttons go first, or their keys could clash with the copied ones.
    m_buttons.Clear();
    for (const auto& b : o.m_buttons.m_buttons) {
        ToolbarButton& copy = m_buttons.Add(b->m_key, b->m_caption, b->m_style, b->m_image);
        // These fields are written directly, without an apply for each; refreshIcons below applies
        // them all at once.
        copy.m_toolTip = b->m_toolTip;
        copy.m_enabled = b->m_enabled;
        copy.m_visible = b->m_visible;
        copy.Tag = b->Tag;
    }
    refreshIcons();
}

void Toolbar::Disposing() {
    // Dropping the handler first releases whatever it captured before the base class takes the
    // control down.
    ButtonClick = nullptr;
    Control::Disposing();
}

} // namespace platform
