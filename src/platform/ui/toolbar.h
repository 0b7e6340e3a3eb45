#pragma once
// Image lists and tool bars.
//
// An image list holds pictures by 1-based index and by key, all shown at its ImageWidth x
// ImageHeight (taken from the first picture unless set before). A tool bar shows buttons with
// pictures from up to three image lists: normal, hot (under the mouse) and disabled, the disabled
// one (or, without it, the normal one) always shown in grey. A tool bar
// keeps the pictures it was given even when its image list goes away with another window.

#include "platform/ui/control.h"

#include <QImage>
#include <QPixmap>

#include <memory>
#include <vector>

class QAction;
class QToolBar;

namespace platform {

class ListImage {
public:
    int Index() const { return m_index; }
    const QString& Key() const { return m_key; }
    const QPixmap& Picture() const { return m_picture; }
    QString Tag;

private:
    friend class ListImageCollection;
    int m_index = 0;
    QString m_key;
    QPixmap m_picture;
};

class ListImageCollection {
public:
    ListImageCollection() = default;
    // A deep copy: the pictures of a copied list are its own.
    ListImageCollection(const ListImageCollection& other);
    ListImageCollection& operator=(const ListImageCollection&) = delete;

    // A key already used raises 35602.
    ListImage& Add(const QString& key, const QPixmap& picture);
    ListImage& Add(const QString& key, const QImage& picture) { return Add(key, QPixmap::fromImage(picture)); }
    int Count() const { return int(m_images.size()); }
    // 1-based; out of range raises 35600, an unknown key 35601.
    ListImage& Item(int index) const;
    ListImage& Item(const QString& key) const;
    ListImage& operator()(int index) const { return Item(index); }
    ListImage& operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

    int ImageWidth = 0;
    int ImageHeight = 0;
    // The picture at the list's size; a null pixmap for an index that is not there.
    QPixmap Scaled(int index) const;

private:
    void renumber();
    std::vector<std::unique_ptr<ListImage>> m_images;
};

class ImageList : public Control {
public:
    ImageList(Container* parent, QString name);

    ListImageCollection& ListImages() { return *m_images; }
    const ListImageCollection& ListImages() const { return *m_images; }
    int ImageWidth() const { return m_images->ImageWidth; }
    int ImageHeight() const { return m_images->ImageHeight; }
    // In pixels; raises 35611 while the list holds pictures.
    void SetImageWidth(int width);
    void SetImageHeight(int height);

    // The pictures, shared with the tool bars that use them.
    std::shared_ptr<const ListImageCollection> Store() const { return m_images; }

    void CopyPropertiesFrom(const Control& other) override;

private:
    std::shared_ptr<ListImageCollection> m_images;
};

enum ButtonStyleConstants : int { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3, tbrPlaceholder = 4 };
enum ValueConstants : int { tbrUnpressed = 0, tbrPressed = 1 };

class Toolbar;

class ToolbarButton {
public:
    int Index() const;
    const QString& Key() const { return m_key; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QString ToolTipText() const { return m_toolTip; }
    void SetToolTipText(const QString& text);
    // A 1-based index into the tool bar's image lists; 0 for none.
    int Image() const { return m_image; }
    void SetImage(int index);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    bool Visible() const { return m_visible; }
    void SetVisible(bool on);
    int Style() const { return m_style; }
    // tbrPressed for a pressed check or group button.
    int Value() const;
    void SetValue(int value);
    QString Tag;

    QAction* Action() const { return m_action; }

private:
    friend class ButtonCollection;
    friend class Toolbar;
    ToolbarButton(Toolbar* bar, QString key, int style) : m_bar(bar), m_key(std::move(key)), m_style(style) {}
    void apply();
    Toolbar* m_bar;
    QString m_key;
    QString m_caption, m_toolTip;
    int m_image = 0;
    bool m_enabled = true, m_visible = true;
    int m_style = tbrDefault;
    QAction* m_action = nullptr;
};

class ButtonCollection {
public:
    // Adds a button at the end. A key already used raises 35602.
    ToolbarButton& Add(const QString& key = {}, const QString& caption = {}, int style = tbrDefault, int image = 0);
    int Count() const { return int(m_buttons.size()); }
    ToolbarButton& Item(int index) const;
    ToolbarButton& Item(const QString& key) const;
    ToolbarButton& operator()(int index) const { return Item(index); }
    ToolbarButton& operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Clear();

private:
    friend class Toolbar;
    friend class ToolbarButton;
    explicit ButtonCollection(Toolbar* bar) : m_bar(bar) {}
    Toolbar* m_bar;
    std::vector<std::unique_ptr<ToolbarButton>> m_buttons;
};

class Toolbar : public Control {
public:
    // Aligned to the top of its container, as a new tool bar is.
    Toolbar(Container* parent, QString name);
    ~Toolbar() override;

    ButtonCollection& Buttons() { return m_buttons; }
    // Image lists for the buttons' normal, hot and disabled pictures (null for none).
    void SetImageList(const ImageList* list);
    void SetHotImageList(const ImageList* list);
    void SetDisabledImageList(const ImageList* list);
    bool ShowTips() const { return m_showTips; }
    void SetShowTips(bool on);

    // Fires with the button's key.
    std::function<void(const QString& Key)> ButtonClick;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

    QToolBar* bar() const;

private:
    friend class ToolbarButton;
    friend class ButtonCollection;
    void refreshIcons();
    void fitHeight();
    void clicked(ToolbarButton& button);
    ButtonCollection m_buttons;
    std::shared_ptr<const ListImageCollection> m_normal, m_hot, m_disabled;
    bool m_showTips = true;
};

} // namespace platform
