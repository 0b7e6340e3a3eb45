// Every window of the program with its shipped English texts, in the platform's UI font: no text of
// a label, option, check box, button, tab, list entry, list column or frame caption is wider than its
// control (a wrapping caption: taller), no control covers a frame's caption, every text and button is
// seen whole where it lies (cut by no container, by the window or by the screen), no entry of an open
// list is shortened, and every window's title shows whole in a window manager's title bar: as the
// program reckons that bar offscreen, and on the test X server in the manager's own bar.
#include "main_window_fixture.h"
#include "wizard_road.h"

#include "ui/frm_about.h"
#include "ui/frm_progress.h"
#include "ui/frm_settings.h"
#include "dialogs/frm_border.h"
#include "dialogs/frm_border_txt.h"
#include "dialogs/frm_text_processor.h"
#include "editor/interaction/interaction_state.h"
#include "library/frm_progress_ftp.h"
#include "platform/ui/menu.h"
#include "support/window_manager.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/frm_copy_pages.h"
#include "dialogs/frm_pages.h"
#include "document/album_state.h"
#include "library/frm_wizard.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_strip.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new2wall.h"
#include "wizard/frm_new2ps.h"
#include "wizard/frm_new2s.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new3a_crd.h"
#include "wizard/frm_new3ag.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_new3kal.h"
#include "wizard/frm_new3wall.h"
#include "wizard/frm_new3s.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/frm_preview.h"
#include "wizard/frm_theme.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleFactory>
#include <QApplication>
#include <QToolBar>
#include <QAction>
#include "platform/ui/toolbar.h"
#include "platform/ui/text_box.h"
#include <QHeaderView>
#include <QTabBar>
#include <QTreeWidget>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace modGlobal;

constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

std::string Describe(const platform::Form& f, const platform::Control& c, const QString& text, const QString& why) {
    return (f.Name() + u'.' + c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString()) +
            QStringLiteral(" \"") + text + QStringLiteral("\": ") + why)
        .toStdString();
}

// The size a caption needs when it may wrap within `width`.
QSize Wrapped(const QFontMetrics& fm, int width, const QString& text) {
    return fm.boundingRect(QRect(0, 0, width, 100000), kWrap, text).size();
}

bool Shown(const platform::Control& c, const platform::Form& f) {
    return c.widget() && f.widget() && c.widget()->isVisibleTo(f.widget());
}

// What the control draws of itself, in its own pixels: the caption's line beside the indicator for
// options and check boxes, the caption for labels, nothing for a bare container.
QRect Ink(platform::Control& c) {
    QWidget* w = c.widget();
    const QFontMetrics fm(w->font());
    if (auto* l = dynamic_cast<platform::Label*>(&c)) {
        if (l->DisplayText().isEmpty() || l->BackStyle() == platform::vbTransparent) return {};
        return fm.boundingRect(QRect(0, 0, w->width(), w->height()), kWrap, l->DisplayText()).intersected(w->rect());
    }
    if (auto* o = dynamic_cast<platform::OptionButton*>(&c); o && o->Style() == 0) {
        const QRect text = fm.boundingRect(o->CaptionRect(), kWrap | Qt::AlignVCenter, o->Caption());
        return QRect(0, text.top(), w->width(), text.height()).intersected(w->rect());
    }
    if (auto* k = dynamic_cast<platform::CheckBox*>(&c)) {
        const QRect text = fm.boundingRect(k->CaptionRect(), kWrap | Qt::AlignVCenter, k->Caption());
        return QRect(0, text.top(), w->width(), text.height()).intersected(w->rect());
    }
    if (auto* p = dynamic_cast<platform::PictureBox*>(&c); p && p->BorderStyle() == 0) return {};
    if (auto* fr = dynamic_cast<platform::Frame*>(&c); fr && fr->BorderStyle() == 0) return {};
    return w->rect();
}

// The smallest screen the windows are made for.
constexpr QSize kScreen(1600, 980);

// A window manager's title bar as a common one draws it: the title in a bold 8-point sans-serif
// face between the window's icon at the left and the minimise, maximise and close buttons at the
// right, each a square as high as the bar with 4 pixels on either side, within a frame 2 pixels wide
// around the client area. Managers draw all three buttons whatever the window asks for, so all count.
QFont TitleFont() {
    QFont f(QStringLiteral("Sans"));
    f.setPointSize(8);
    f.setBold(true);
    return f;
}
int TitleBarHeight() { return QFontMetrics(TitleFont()).height() + 6; }
int TitleRoom(int clientWidth) { return clientWidth - 4 * (TitleBarHeight() + 2 * 4) - 2 * 2; }

QString NameOf(const platform::Control& c) {
    return c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
}

// What cuts `ink` (pixels of w) where it is seen: a holder of w, the window's client area or the
// screen (the window at its corner, below the title bar); empty when it is seen whole. A holder that
// does not lie within its own holder is a sheet that scrolls or zooms there: what it hides, a scroll
// bar reaches, so the cuts stop at it.
QString CutBy(const QWidget* w, const QRect& ink, const QWidget* client, const std::map<const QWidget*, const platform::Control*>& controls) {
    if (ink.isEmpty() || !client->isAncestorOf(w)) return {};
    const QRect at(w->mapTo(client, ink.topLeft()), ink.size());
    for (const QWidget* holder = w->parentWidget(); holder && holder != client; holder = holder->parentWidget()) {
        if (!QRect(holder->mapTo(client, QPoint()), holder->size()).contains(at)) {
            const auto it = controls.find(holder);
            if (getenv("TF_DEBUG")) fprintf(stderr, "at %d,%d %dx%d holder %d,%d %dx%d\n", at.x(), at.y(), at.width(), at.height(), holder->mapTo(client, QPoint()).x(), holder->mapTo(client, QPoint()).y(), holder->width(), holder->height());
            return it != controls.end() ? NameOf(*it->second) : QStringLiteral("its holder");
        }
        const QWidget* next = holder->parentWidget();
        if (next && !next->rect().contains(holder->geometry())) return {};
    }
    if (!client->rect().contains(at)) return QStringLiteral("the window");
    if (!QRect(QPoint(), kScreen - QSize(0, TitleBarHeight())).contains(at)) return QStringLiteral("the screen");
    return {};
}

// Where the control's text (or, for a button, the control) is drawn, in its own pixels.
QRect Seen(platform::Control& c) {
    QWidget* w = c.widget();
    const QFontMetrics fm(w->font());
    // A caption beside an indicator: from the control's left to the end of its text.
    const auto beside = [&](const QRect& room, const QString& caption) {
        if (caption.isEmpty()) return QRect();
        const QRect text = fm.boundingRect(room, kWrap | Qt::AlignVCenter, caption);
        return QRect(QPoint(0, text.top()), QPoint(text.right(), text.bottom())).intersected(w->rect());
    };
    if (auto* l = dynamic_cast<platform::Label*>(&c)) {
        if (l->DisplayText().isEmpty()) return {};
        auto* label = static_cast<QLabel*>(w);
        const int flags = int(label->alignment()) | (l->WordWrap() ? Qt::TextWordWrap : 0);
        return fm.boundingRect(label->contentsRect(), flags, l->DisplayText()).intersected(w->rect());
    }
    if (auto* o = dynamic_cast<platform::OptionButton*>(&c)) {
        if (o->Style() == 0) return beside(o->CaptionRect(), o->Caption());
        // A graphical option's caption is centred in its caption room.
        return o->Caption().isEmpty() ? QRect()
                                      : fm.boundingRect(o->CaptionRect(), Qt::AlignCenter, platform::StripMnemonic(o->Caption())).intersected(w->rect());
    }
    if (auto* k = dynamic_cast<platform::CheckBox*>(&c)) return k->Style() == 0 ? beside(k->CaptionRect(), k->Caption()) : w->rect();
    if (auto* fr = dynamic_cast<platform::Frame*>(&c)) return fr->CaptionRect();
    if (dynamic_cast<platform::CommandButton*>(&c) || dynamic_cast<platform::ComboBox*>(&c) || dynamic_cast<platform::TabStrip*>(&c) ||
        dynamic_cast<platform::ListView*>(&c))
        return w->rect();
    return {};
}

// Whether an open list shows an entry whole: the entry drawn as the list draws it, within the width
// the list shows, is the entry drawn with all the room it could want, and nothing of that lies
// beyond that width. Whatever the style does with a long entry (cut it, or put an ellipsis in it),
// the two differ.
bool ShownWhole(QAbstractItemView* view, const QModelIndex& index) {
    const QRect item = view->visualRect(index);
    const int shown = std::min(item.right(), view->viewport()->rect().right()) - item.left() + 1;
    const auto draw = [&](int width) {
        QImage image(width, item.height(), QImage::Format_ARGB32);
        image.fill(view->palette().color(QPalette::Base));
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.font = view->font();
        option.rect = QRect(0, 0, width, item.height());
        view->itemDelegateForIndex(index)->paint(&p, option, index);
        return image;
    };
    if (shown < 1) return false;
    const QImage asShown = draw(shown), full = draw(std::max(2 * item.width(), 2000));
    for (int y = 0; y < item.height(); ++y) {
        for (int x = 0; x < shown; ++x)
            if (asShown.pixel(x, y) != full.pixel(x, y)) return false;
        const QRgb blank = full.pixel(full.width() * 3 / 4, y);
        for (int x = shown; x < full.width() / 2; ++x)
            if (full.pixel(x, y) != blank) return false;
    }
    return true;
}

// The entries of a drop-down list that its open list does not show whole.
QStringList ShortenedWhenOpen(QComboBox* box) {
    QStringList shortened;
    box->showPopup();
    QCoreApplication::processEvents(); // the list lays its items out at the width it was given
    for (int i = 0; i < box->count(); ++i)
        if (!ShownWhole(box->view(), box->model()->index(i, box->modelColumn(), box->rootModelIndex()))) shortened << box->itemText(i);
    box->hidePopup();
    return shortened;
}

// The misfits of one window as it is shown now.
void Check(platform::Form& form, std::set<std::string>& misfits) {
    std::vector<platform::Control*> all;
    platform::ForEachControl(form, [&](platform::Control& c) { all.push_back(&c); });
    std::map<const QWidget*, const platform::Control*> controls;
    for (platform::Control* c : all) {
        if (c->widget()) controls[c->widget()] = c;
        if (auto* holder = dynamic_cast<platform::Container*>(c); holder && holder->ClientWidget()) controls[holder->ClientWidget()] = c;
    }
    const QWidget* client = form.ClientWidget();
    if (!form.Caption().isEmpty()) {
        const QString shown = QFontMetrics(TitleFont()).elidedText(form.Caption(), Qt::ElideMiddle, TitleRoom(client->width()));
        if (shown != form.Caption())
            misfits.insert((form.Name() + QStringLiteral(" title \"") + form.Caption() + QStringLiteral("\" shows as \"") + shown +
                            QStringLiteral("\"")).toStdString());
    }
    for (platform::Control* c : all) {
        if (!Shown(*c, form)) continue;
        QWidget* w = c->widget();
        const QFontMetrics fm(w->font());
        const auto misfit = [&](const QString& text, const QString& why) { misfits.insert(Describe(form, *c, text, why)); };
        if (const QString by = CutBy(w, Seen(*c), client, controls); !by.isEmpty()) {
            QString text;
            if (auto* l = dynamic_cast<platform::Label*>(c)) text = l->DisplayText();
            else if (auto* o = dynamic_cast<platform::OptionButton*>(c)) text = o->Caption();
            else if (auto* k = dynamic_cast<platform::CheckBox*>(c)) text = k->Caption();
            else if (auto* b = dynamic_cast<platform::CommandButton*>(c)) text = b->Caption();
            else if (auto* fr = dynamic_cast<platform::Frame*>(c)) text = fr->Caption();
            misfit(text, QStringLiteral("cut by ") + by);
        }
        if (auto* l = dynamic_cast<platform::Label*>(c)) {
            const QString text = l->DisplayText();
            if (text.isEmpty()) continue;
            const QRect room = static_cast<QLabel*>(w)->contentsRect();
            if (l->WordWrap()) {
                const QSize need = Wrapped(fm, room.width(), text);
                if (need.height() > room.height() || need.width() > room.width()) misfit(text, QStringLiteral("taller than its label"));
            } else {
                const QSize need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).size();
                if (need.width() > room.width()) misfit(text, QStringLiteral("wider than its label"));
                if (need.height() > room.height()) misfit(text, QStringLiteral("taller than its label"));
            }
        } else if (auto* o = dynamic_cast<platform::OptionButton*>(c)) {
            if (o->Caption().isEmpty()) continue;
            const QRect room = o->CaptionRect();
            const QSize need = o->Style() == 0 ? Wrapped(fm, room.width(), o->Caption())
                                               : QSize(fm.horizontalAdvance(platform::StripMnemonic(o->Caption())), fm.height());
            if (need.width() > room.width() || need.height() > room.height()) misfit(o->Caption(), QStringLiteral("cut off"));
        } else if (auto* k = dynamic_cast<platform::CheckBox*>(c)) {
            if (k->Caption().isEmpty()) continue;
            const QRect room = k->CaptionRect();
            const QSize need = Wrapped(fm, room.width(), k->Caption());
            if (need.width() > room.width() || need.height() > room.height()) misfit(k->Caption(), QStringLiteral("cut off"));
        } else if (auto* b = dynamic_cast<platform::CommandButton*>(c)) {
            if (b->Caption().isEmpty()) continue;
            auto* button = static_cast<QPushButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            const QString text = platform::StripMnemonic(b->Caption());
            if (fm.horizontalAdvance(text) > room.width() || fm.height() > room.height()) misfit(text, QStringLiteral("cut off"));
        } else if (auto* t = dynamic_cast<platform::TabStrip*>(c)) {
            QTabBar* bar = t->bar();
            int need = 0;
            for (int i = 0; i < bar->count(); ++i) need += bar->tabRect(i).width();
            if (need > w->width()) misfit(QStringLiteral("%1 tabs").arg(bar->count()), QStringLiteral("the tab row is wider than the strip"));
        } else if (dynamic_cast<platform::ComboBox*>(c)) {
            // Every entry in the closed box.
            auto* box = static_cast<QComboBox*>(w);
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.editable = box->isEditable();
            const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                if (fm.horizontalAdvance(box->itemText(i)) > room.width()) misfit(box->itemText(i), QStringLiteral("wider than its box"));
            for (const QString& entry : ShortenedWhenOpen(box)) misfit(entry, QStringLiteral("shortened in the open list"));
        } else if (auto* v = dynamic_cast<platform::ListView*>(c)) {
            // Headers, and the cells right of the first column (names in the first may be of any length).
            QTreeWidget* tree = v->tree();
            const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            const QFontMetrics header(tree->header()->font());
            const int headerMargin = 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, tree);
            for (int col = 0; col < tree->columnCount(); ++col) {
                const QString title = tree->headerItem()->text(col);
                if (header.horizontalAdvance(title) + headerMargin > tree->columnWidth(col)) misfit(title, QStringLiteral("wider than its column"));
                for (int row = 0; col > 0 && row < tree->topLevelItemCount(); ++row) {
                    const QString cell = tree->topLevelItem(row)->text(col);
                    if (fm.horizontalAdvance(cell) + margin > tree->columnWidth(col)) misfit(cell, QStringLiteral("wider than its column"));
                }
            }
        } else if (auto* fr = dynamic_cast<platform::Frame*>(c)) {
            const QRect caption = fr->CaptionRect();
            if (caption.isEmpty()) continue;
            if (caption.right() >= w->width() - 2) misfit(fr->Caption(), QStringLiteral("wider than its frame"));
            // Nothing drawn over the caption but the frame's own ancestors.
            for (platform::Control* other : all) {
                if (other == fr || !Shown(*other, form) || other->widget()->isAncestorOf(w)) continue;
                const QRect ink = Ink(*other);
                if (ink.isEmpty()) continue;
                const QRect inFrame(other->widget()->mapTo(form.widget(), ink.topLeft()) - w->mapTo(form.widget(), QPoint()), ink.size());
                if (inFrame.intersects(caption))
                    misfit(fr->Caption(), QStringLiteral("covered by ") + other->Name() +
                                              (other->Index() >= 0 ? QStringLiteral("(%1)").arg(other->Index()) : QString()));
            }
        }
    }
}

// WCAG's relative luminance of a pixel.
double Luminance(QRgb p) {
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

// The contrast of a text as the window shows it: within the text's box (in window pixels) the ground
// is the colour most of its pixels have, the text the pixel that stands out from it most; their
// luminances' ratio, lighter over darker, each plus 0.05. 1 where nothing stands out.
double ContrastIn(const QImage& window, const QRect& box) {
    const QRect r = box.intersected(window.rect());
    if (r.isEmpty()) return 0;
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[window.pixel(x, y) | 0xFF000000u];
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const double lg = Luminance(ground);
    double best = 1;
    for (const auto& [pixel, n] : counts) {
        const double l = Luminance(pixel);
        best = std::max(best, (std::max(l, lg) + 0.05) / (std::min(l, lg) + 0.05));
    }
    return best;
}

// Every enabled text of one window as it is shown now reaches a contrast of 4.5 to its ground (the
// least for body text); each that does not is recorded with the contrast it has.
void CheckContrast(platform::Form& form, std::set<std::string>& misfits) {
    QWidget* window = form.widget();
    window->ensurePolished();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window->grab(QRect(0, 0, 1, 1)).devicePixelRatio();
    const auto measure = [&](const platform::Control& c, const QWidget* w, const QRect& inWidget, const QString& text) {
        if (inWidget.isEmpty() || text.trimmed().isEmpty() || !w->isEnabled()) return;
        const QRect at(w->mapTo(window, inWidget.topLeft()) * ratio, inWidget.size() * ratio);
        const double contrast = ContrastIn(shot, at);
        if (contrast < 4.5)
            misfits.insert(Describe(form, c, text, QStringLiteral("contrast %1 to its ground").arg(contrast, 0, 'f', 2)));
    };
    platform::ForEachControl(form, [&](platform::Control& c) {
        if (!Shown(c, form)) return;
        QWidget* w = c.widget();
        const QFontMetrics fm(w->font());
        if (auto* l = dynamic_cast<platform::Label*>(&c)) {
            measure(c, w, Seen(c), l->DisplayText());
        } else if (auto* o = dynamic_cast<platform::OptionButton*>(&c)) {
            const QString text = platform::StripMnemonic(o->Caption());
            const int flags = o->Style() == 0 ? (kWrap | Qt::AlignVCenter) : int(Qt::AlignCenter);
            measure(c, w, fm.boundingRect(o->CaptionRect(), flags, text).intersected(w->rect()), text);
        } else if (auto* k = dynamic_cast<platform::CheckBox*>(&c)) {
            const QString text = platform::StripMnemonic(k->Caption());
            measure(c, w, fm.boundingRect(k->CaptionRect(), kWrap | Qt::AlignVCenter, text).intersected(w->rect()), text);
        } else if (auto* b = dynamic_cast<platform::CommandButton*>(&c)) {
            auto* button = static_cast<QPushButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            const QString text = platform::StripMnemonic(b->Caption());
            measure(c, w, button->icon().isNull() ? fm.boundingRect(room, Qt::AlignCenter, text) : room, text);
        } else if (auto* fr = dynamic_cast<platform::Frame*>(&c)) {
            measure(c, w, fr->CaptionRect(), fr->Caption());
        } else if (dynamic_cast<platform::ComboBox*>(&c)) {
            auto* box = static_cast<QComboBox*>(w);
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.editable = box->isEditable();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
            measure(c, w, field, box->currentText());
        } else if (auto* t = dynamic_cast<platform::TabStrip*>(&c)) {
            QTabBar* bar = t->bar();
            for (int i = 0; i < bar->count(); ++i) {
                const QRect tab = bar->tabRect(i);
                measure(c, bar, fm.boundingRect(tab, Qt::AlignCenter, platform::StripMnemonic(bar->tabText(i))).intersected(tab), bar->tabText(i));
            }
        } else if (auto* v = dynamic_cast<platform::ListView*>(&c)) {
            QTreeWidget* tree = v->tree();
            QHeaderView* header = tree->header();
            for (int col = 0; col < tree->columnCount(); ++col) {
                const QRect section(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
                measure(c, header->viewport(), section.adjusted(2, 2, -2, -2), tree->headerItem()->text(col));
            }
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                for (int col = 0; col < tree->columnCount(); ++col) {
                    QTreeWidgetItem* item = tree->topLevelItem(row);
                    const QRect cell = tree->visualItemRect(item).intersected(
                        QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), 1 << 20));
                    measure(c, tree->viewport(), cell.intersected(tree->viewport()->rect()), item->text(col));
                }
        } else if (auto* bar = dynamic_cast<platform::Toolbar*>(&c)) {
            for (QAction* a : bar->bar()->actions()) {
                QWidget* button = bar->bar()->widgetForAction(a);
                if (!button || !button->isVisibleTo(window) || a->isSeparator() || !a->isEnabled()) continue;
                const QFontMetrics bfm(button->font());
                // The caption under the picture: the button's last lines.
                const QRect band(0, button->height() - bfm.height() - 4, button->width(), bfm.height() + 2);
                measure(c, button, band, a->text());
            }
        } else if (auto* box = dynamic_cast<platform::TextBox*>(&c)) {
            measure(c, w, w->rect().adjusted(3, 3, -3, -3), box->Text());
        }
    });
}

class WindowTextFitTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The whole shipped text file and the product pictures, as the program folder has them.
        QFile::remove(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/Text.ini"), dir.filePath(QStringLiteral("Text.ini"))));
        QDir().mkpath(dir.filePath(QStringLiteral("Images")));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, dir.filePath(QStringLiteral("Images/") + picture));
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : platform::Form::LoadedForms())
            if (f != &frmVendaro::Instance()) f->Unload();
        sNewFormat.clear();
        sCover.clear();
        sPageType.clear();
        sLanguage = QStringLiteral("en");
        MainWindowTest::TearDown();
    }

    // What is checked of each window shown: by default, whether its texts fit.
    void check(platform::Form& form) {
        if (checker) checker(form);
        else Check(form, misfits);
    }

    // Runs a window as the program shows it and checks it while it is on screen.
    void checkShown(platform::Form& form, const std::function<void(platform::Form&)>& prepare = {}) {
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &form) {
                if (prepare) prepare(f);
                check(f);
            }
            f.Hide();
        });
        wizard::Run(form);
        testsupport::AnswerModal({});
    }

    // A dialog the main window opens modally, checked while it is on screen.
    void checkDialog(platform::Form& dialog, const std::function<void()>& open) {
        bool shown = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &dialog) {
                shown = true;
                check(f);
            }
            f.Hide();
        });
        open();
        testsupport::AnswerModal({});
        EXPECT_TRUE(shown) << dialog.Name().toStdString();
        dialog.Unload(); // the next album loads it with its own texts
    }

    // Fails with every misfit found.
    void expectNoMisfits() {
        std::string all;
        for (const std::string& m : misfits) all += "\n  " + m;
        EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:" << all;
    }

    // Shows every window of the program, from the main window over the start dialog to each step of
    // the wizard, and checks each while it is on screen.
    void walkEveryWindow();
    // The dialogs of the page view, opened from the window's menus.
    void walkPageViewDialogs();

    std::set<std::string> misfits;
    std::function<void(platform::Form&)> checker;
};

TEST_F(WindowTextFitTest, EveryTextFitsItsControlAndNoControlCoversAFrameCaption) {
    walkEveryWindow();
    expectNoMisfits();
}

void WindowTextFitTest::walkEveryWindow() {
    frmVendaro& main = loadSized();
    LoadLateTexts();
    main.Form_Load(); // again, with every text of the shipped file
    ASSERT_EQ(frmVendaro::Instance().Font().family(), platform::DefaultUIFont().family()) << "the window has the program's font: installed, and not replaced by a font the desktop sets";
    check(main);
    // A booklet's overview: its page buttons name the cover's sides.
    ASSERT_TRUE(open(QStringLiteral("Booklet"), writeAlbum(QStringLiteral("Booklet"), QStringLiteral("24A4"), QStringLiteral("N"), 8)));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    QStringList captions;
    for (int i : main.optPage.Indices()) captions << main.optPage(i).Caption();
    EXPECT_TRUE(captions.contains(sInCover + QStringLiteral(" ") + sLeft)) << captions.join(u", ").toStdString();
    check(main);
    checkDialog(frmCopyPages::Instance(), [&] { main.mnuCopyPages_Click(); });
    checkDialog(frmPages::Instance(), [&] { main.mnuChangePages_Click(); });
    // A spread album's texts name spreads.
    ASSERT_TRUE(open(QStringLiteral("Spread"), writeAlbum(QStringLiteral("Spread"), QStringLiteral("15C5_2"), QStringLiteral("SP"), 15)));
    checkDialog(frmCopyPages::Instance(), [&] {
        main.mnuCopyPages_Click();
        EXPECT_EQ(frmCopyPages::Instance().lblSource->Caption(), sCopyPages_lblSource_Caption_Spread);
    });

    frmAbout& about = frmAbout::Get();
    about.Show();
    check(about);
    about.Hide();
    frmProgress& progress = frmProgress::Get();
    progress.Show();
    check(progress);
    progress.Hide();

    frmSettings& settings = frmSettings::Get();
    settings.Show();
    for (int i = 1; i <= settings.TabStrip1->Tabs().Count(); ++i) {
        settings.TabStrip1->SetSelectedItem(settings.TabStrip1->Tabs()(i));
        check(settings);
    }
    settings.Hide();

    // The start dialog with an album in its list, so that its date column shows a date.
    writeAlbum(QStringLiteral("Summer holiday in the mountains"), QStringLiteral("24A4"), QStringLiteral("W"), 2);
    checkShown(frmWizard::Instance(), [](platform::Form&) { EXPECT_GE(frmWizard::Instance().LV1->tree()->topLevelItemCount(), 1); });
    checkShown(frmNew1::Instance());
    sLanguage = QStringLiteral("nl"); // with the agenda
    checkShown(frmNew1::Instance());
    sLanguage = QStringLiteral("en");
    checkShown(frmNew2A::Instance());
    // The card and agenda roads.
    checkShown(frmNew2CRD::Instance());
    for (const char* card : {"CRD1", "CRD3"}) {
        sPageType = QString::fromLatin1(card);
        checkShown(frmNew3CRD::Instance());
    }
    checkShown(frmNew2A_CRD::Instance());
    for (const char* format : {"A4", "LUX"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew3A_CRD::Instance());
    }
    checkShown(frmNew2AG::Instance());
    checkShown(frmNew3AG::Instance());
    // The calendar, wall-art and poster roads.
    checkShown(frmNew2KAL::Instance());
    checkShown(frmNew3KAL::Instance());
    for (int material = 0; material < 4; ++material) {
        checkShown(frmNew2WallArt::For(material));
        checkShown(frmNew3WallArt::For(material));
    }
    checkShown(frmNew2POSTER::Instance());
    // The spread album and photo series roads.
    checkShown(frmNew2S::Instance());
    for (const char* format : {"C6_2", "B3_2", "B4_2"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew3S::Instance());
    }
    for (const char* format : {"PSA5P", "PSA4", "PSLUX"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew2PS::Instance());
    }
    for (const char* format : {"A4", "A3", "LUX", "LUX2", "A5P", "A5", "A7"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew3A::Instance());
        sNewFormat = QString::fromLatin1(format);
        for (const char* cover : {"B", "L", "H", "P"}) {
            sCover = QString::fromLatin1(cover);
            checkShown(frmNew4A::Instance());
            checkShown(frmNew4A_N::Instance());
        }
    }
    // The theme step with two themes and the example of the first, for a card and a photo book.
    QDir().mkpath(dir.filePath(QStringLiteral("Foregrounds/Autumn/CRD7")));
    QDir().mkpath(dir.filePath(QStringLiteral("Foregrounds/Valentine")));
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Autumn/Layouts.xml")), R"(<LAYOUTS EN="Golden autumn"/>)");
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Valentine/Layouts.xml")), R"(<LAYOUTS EN="Valentine's Day"/>)");
    QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("Foregrounds/Autumn/CRD7/01.jpg")));
    for (const char* pageType : {"CRD7", "20A4"}) {
        sPageType = QString::fromLatin1(pageType);
        checkShown(frmTheme::Instance());
    }
    sPageType = QStringLiteral("CRD7");
    sTheme = QStringLiteral("Autumn_CRD7");
    sThemeCaption = QStringLiteral("Golden autumn");
    checkShown(frmPreview::Instance());
    sTheme.clear();
    sThemeCaption.clear();
}

// The dialogs of the page view, opened from the window's menus: the text editor with its lists
// open, the borders of one frame and of all frames, and the order's progress window.
TEST_F(WindowTextFitTest, TheDialogsOfThePageViewShowTheirTextsWhole) {
    walkPageViewDialogs();
    expectNoMisfits();
}

void WindowTextFitTest::walkPageViewDialogs() {
    LoadLateTexts();
    frmVendaro& main = openPageView(QStringLiteral("Dialogs"),
                                    "<TEXT FONT=\"Arial\" SIZE=\"11pt\" COLOR=\"000000\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" "
                                    "WIDTH=\"3000\" HEIGHT=\"500\" BORDERWIDTH=\"0.0\">Summer</TEXT>"
                                    "<PICTURE LEFT=\"500\" TOP=\"1500\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"\" SOURCE=\"\"/>");
    ASSERT_TRUE(main.txtPage.Exists(1));
    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuEditText"))->Click();
    frmTextProcessor& editor = frmTextProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    EXPECT_GT(editor.cmbSize->ListCount(), 10);
    check(editor);
    editor.cmdCancel_Click();

    for (const char* menu : {"mnuChangeBorder", "mnuChangeBorders"}) {
        SCOPED_TRACE(menu);
        checkDialog(frmBorder::Instance(), [&] { main.Menu(QString::fromLatin1(menu))->Click(); });
    }
    for (const char* menu : {"mnuChangeBorderTxt", "mnuChangeBordersTxt"}) {
        SCOPED_TRACE(menu);
        checkDialog(frmBorderTxt::Instance(), [&] { main.Menu(QString::fromLatin1(menu))->Click(); });
    }
    frmProgressFTP& progress = frmProgressFTP::Get();
    progress.Show();
    check(progress);
    progress.Unload();
}

// A portrait canvas in the page view of the window maximised on the screen: the page and the row of
// buttons below it both show.
TEST_F(WindowTextFitTest, APortraitWallArtPageLeavesItsButtonsWholeOnTheScreen) {
    frmVendaro& main = loadSized(kScreen.width() * 15, (kScreen.height() - TitleBarHeight()) * 15);
    ASSERT_TRUE(openDocument(QStringLiteral("Wall"), "<ALBUM PAGETYPE=\"CV40X30\" ORIENTATION=\"V\" VERSION=\"3.7v\">"
                                                     "<PAGE NR=\"1\"><PICTURE LEFT=\"1438\" TOP=\"1438\" WIDTH=\"10022\" "
                                                     "HEIGHT=\"13707\" FILE=\"\" SOURCE=\"\"/></PAGE></ALBUM>"));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_TRUE(Shown(main.cmdPage(5), main));
    Check(main, misfits);
    expectNoMisfits();
}

// A folded card made through the wizard: on the page view of each of its sides, the captions that
// name the panels stand under the page, none of their text under the page canvas, and whole.
TEST_F(WindowTextFitTest, AFoldedCardsPanelCaptionsStandWholeUnderItsPage) {
    QDir().mkpath(dir.filePath(QStringLiteral("Foregrounds/Autumn/CRD7")));
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Autumn/Layouts.xml")), R"(<LAYOUTS EN="Golden autumn"/>)");
    QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("Foregrounds/Autumn/CRD7/01.jpg")));
    QStringList answered;
    const int cards = 7;
    wizardroad::AnswerTheRoad(answered, QStringLiteral("Folded"), cards, {
        {QStringLiteral("frmNew2CRD"), [] {
             frmNew2CRD& s = frmNew2CRD::Instance();
             EXPECT_EQ(s.optNewFormat(6).Caption(), QStringLiteral("Folded card (15 x 10 cm)"));
             s.optNewFormat(6).SetValue(true);
             s.cmdNext->SetValue(true);
         }},
        {QStringLiteral("frmTheme"), [] {
             frmTheme::Instance().optNewLayout(0).SetValue(true); // no theme
             frmTheme::Instance().cmdNext->SetValue(true);
         }},
    });
    frmVendaro& main = load();
    testsupport::AnswerModal({});
    // Maximised on the smallest screen the windows are made for.
    main.SetWindowState(platform::vbNormal);
    main.SetClientSizeTwips(kScreen.width() * 15, (kScreen.height() - TitleBarHeight()) * 15);
    main.Form_Resize();
    ASSERT_TRUE(answered.contains(QStringLiteral("frmTheme"))) << answered.join(u' ').toStdString();
    ASSERT_EQ(sPageType, QStringLiteral("CRD7"));
    ASSERT_FALSE(bTheme);
    const struct {
        int page;
        const char *left, *right;
    } sides[] = {{1, "Back", "Front"}, {2, "Inside left", "Inside right"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.page);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.optPage_DblClick(int16_t(side.page));
        ASSERT_EQ(main.ShownView(), View::Page);
        ASSERT_EQ(iCurPage, side.page);
        QWidget* canvas = main.frmPage(side.page).widget();
        const QRect page(canvas->mapTo(main.widget(), QPoint()), canvas->size());
        for (const auto& [label, text] : {std::pair{main.lblBack, side.left}, std::pair{main.lblFront, side.right}}) {
            SCOPED_TRACE(text);
            ASSERT_TRUE(Shown(*label, main));
            EXPECT_EQ(label->Caption(), QString::fromLatin1(text));
            QWidget* w = label->widget();
            const QRect at(w->mapTo(main.widget(), QPoint()), w->size());
            EXPECT_FALSE(at.intersects(page)) << "the caption stands under the page, not under its canvas";
            EXPECT_EQ(at.top(), page.bottom() + 1) << "directly under the page";
            for (int k : main.cmdPage.Indices())
                if (Shown(main.cmdPage(k), main)) {
                    QWidget* b = main.cmdPage(k).widget();
                    EXPECT_FALSE(QRect(b->mapTo(main.widget(), QPoint()), b->size()).intersects(at)) << "page button " << k << " over it";
                }
        }
        // The walk's misfits of the captions (the page strip of the card's many pages scrolls).
        std::set<std::string> all;
        Check(main, all);
        for (const std::string& m : all)
            if (m.starts_with("frmVendaro.lblFront") || m.starts_with("frmVendaro.lblBack")) misfits.insert(m);
    }
    expectNoMisfits();
}

} // namespace

namespace {

// The window manager's title bar of a shown window, grabbed from the screen.
QImage TitleBarOf(const QWidget* w) {
    const QRect e = testsupport::wm::FrameExtents(w);
    const QPoint client = w->mapToGlobal(QPoint());
    const QRect bar(client.x() - e.x(), client.y() - e.y(), w->width() + e.x() + e.width(), e.y());
    return QGuiApplication::primaryScreen()->grabWindow(0, bar.x(), bar.y(), bar.width(), bar.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The title as the manager draws it: the part of the title bar that differs from the same bar with
// a blank title (the icon and the buttons are the same in both). Null when nothing differs.
QImage DrawnTitle(QWidget* w) {
    const QString title = w->windowTitle();
    testsupport::wm::Settle();
    const QImage with = TitleBarOf(w);
    w->setWindowTitle(QStringLiteral(" "));
    testsupport::wm::Settle();
    const QImage blank = TitleBarOf(w);
    w->setWindowTitle(title);
    testsupport::wm::Settle();
    if (with.size() != blank.size()) return {};
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != blank.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? QImage() : with.copy(left, 0, right - left + 1, with.height());
}

// The title drawn with all the room it could want: on a window as wide as the screen allows.
QImage TitleWithRoom(const QString& title) {
    QWidget wide;
    wide.setWindowTitle(title);
    wide.setGeometry(20, 100, kScreen.width() - 100, 100);
    wide.show();
    testsupport::wm::Settle(500);
    return DrawnTitle(&wide);
}

// Whether a title drawn on its window is the title drawn with all the room: as wide (or a pixel wider:
// the text may sit at another fraction of a pixel), and alike at the best of a few pixels' shift in
// every 8 columns. A title shortened in its middle is narrower or differs where it was cut (whole
// titles differ by at most 17 pixels of a band on the test X server, shortened ones by 27 or more).
bool SameTitle(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.height() != b.height() || a.width() < b.width() || a.width() > b.width() + 1) return false;
    // The most pixels that differ clearly within any 8 columns, at the best shift.
    int best = a.width() * a.height();
    for (int shift = -2; shift <= 2; ++shift) {
        std::vector<int> columns(size_t(a.width()), 0);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const int bx = x + shift;
                const int ga = qGray(a.pixel(x, y)), gb = bx >= 0 && bx < b.width() ? qGray(b.pixel(bx, y)) : qGray(a.pixel(0, y));
                if (std::abs(ga - gb) > 96) ++columns[size_t(x)];
            }
        int worst = 0;
        for (int x = 2; x + 8 <= a.width() - 2; ++x) {
            int band = 0;
            for (int k = x; k < x + 8; ++k) band += columns[size_t(k)];
            worst = std::max(worst, band);
        }
        best = std::min(best, worst);
    }
    return best <= 20;
}

class WindowTitlesUnderWindowManager : public WindowTextFitTest {
protected:
    // The window, active on the screen, shows its caption in the title bar as a window with all the
    // room would; recorded as a misfit when it does not.
    void checkTitle(platform::Form& form) {
        QWidget* w = form.widget();
        ASSERT_TRUE(w && w->isVisible()) << form.Name().toStdString();
        testsupport::wm::Settle(500);
        const std::string name = form.Name().toStdString();
        EXPECT_EQ(testsupport::wm::Title(w), form.Caption()) << name;
        EXPECT_EQ(testsupport::wm::ActiveWindow(), testsupport::wm::WindowOf(w)) << name << " is active, as the title's colours assume";
        const QImage shown = DrawnTitle(w);
        const QImage whole = TitleWithRoom(form.Caption());
        ASSERT_FALSE(whole.isNull()) << name << ": the manager draws the title";
        if (!SameTitle(shown, whole))
            misfits.insert(name + " title \"" + form.Caption().toStdString() + "\" drawn " + std::to_string(shown.width()) +
                           " pixels wide of " + std::to_string(whole.width()) + " in a " + std::to_string(w->width()) + "-pixel window");
    }
    void checkShownTitle(platform::Form& form) {
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &form) checkTitle(f);
            f.Hide();
        });
        wizard::Run(form);
        testsupport::AnswerModal({});
    }
};

// The wizard's windows with their titles, on the test X server's screen, each title drawn by the
// window manager in its own font: the finish step's title names the format chosen in the step before.
TEST_F(WindowTitlesUnderWindowManager, TheWizardsTitlesShowWhole) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    loadSized();
    LoadLateTexts();
    writeAlbum(QStringLiteral("Summer holiday in the mountains"), QStringLiteral("24A4"), QStringLiteral("W"), 2);
    checkShownTitle(frmWizard::Instance());
    checkShownTitle(frmNew1::Instance());
    // Every format of the format step, by its Next.
    frmNew2A& formats = frmNew2A::Instance();
    QStringList chosen;
    for (int i = 0; i < 8; ++i) {
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &formats) {
                if (!formats.optNewFormat(i).Visible()) return f.Hide();
                formats.optNewFormat(i).SetValue(true);
                formats.cmdNext->Press();
            } else {
                if (&f == &frmNew3A::Instance()) {
                    chosen << f.Caption();
                    checkTitle(f);
                }
                f.Hide();
            }
        });
        wizard::Run(formats);
        testsupport::AnswerModal({});
    }
    EXPECT_TRUE(chosen.contains(QStringLiteral("New Photo Book A4 landscape (29.7 x 21 cm): cover and binding"))) << chosen.join(u'|').toStdString();
    EXPECT_GE(chosen.size(), 7);
    for (platform::Form* f : std::initializer_list<platform::Form*>{&frmNew2CRD::Instance(), &frmNew2A_CRD::Instance(), &frmNew2AG::Instance(),
                                                                    &frmNew2KAL::Instance(), &frmNew2POSTER::Instance(), &frmNew2S::Instance(),
                                                                    &frmNew3KAL::Instance(), &frmNew3AG::Instance()})
        checkShownTitle(*f);
    for (int material = 0; material < 4; ++material) checkShownTitle(frmNew2WallArt::For(material));
    sNewFormat = QStringLiteral("A4");
    sCover = QStringLiteral("B");
    checkShownTitle(frmNew4A::Instance());
    expectNoMisfits();
}

} // namespace

namespace {

// A dark desktop theme's palette, as the GTK platform theme gives it for Adwaita's dark variant.
QPalette DarkDesktopPalette() {
    QPalette p(QColor(0xEE, 0xEE, 0xEC), QColor(0x37, 0x37, 0x37), QColor(0x4A, 0x4A, 0x4A), QColor(0x1C, 0x1C, 0x1C),
               QColor(0x26, 0x26, 0x26), QColor(0xEE, 0xEE, 0xEC), Qt::white, QColor(0x2D, 0x2D, 0x2D), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEC));
    p.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    p.setColor(QPalette::PlaceholderText, QColor(0x91, 0x91, 0x91));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x91));
    return p;
}

// A light desktop theme's palette: the toolkit's own.
QPalette LightDesktopPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

struct DesktopPalette {
    const char* name;
    QPalette (*palette)();
};

// The windows under a desktop palette set before they are made, as a platform theme sets it.
class WindowContrastTest : public WindowTextFitTest, public ::testing::WithParamInterface<DesktopPalette> {
protected:
    void SetUp() override {
        WindowTextFitTest::SetUp();
        QApplication::setPalette(GetParam().palette());
        checker = [this](platform::Form& f) { CheckContrast(f, misfits); };
    }
    void TearDown() override {
        WindowTextFitTest::TearDown();
        QApplication::setPalette(m_saved);
    }
    QPalette m_saved = QApplication::palette();
};

// A text and the ground it is drawn on take their colours from one source: every text of every window
// reads on a dark desktop as on a light one.
TEST_P(WindowContrastTest, EveryTextOfEveryWindowStandsOutFromItsGround) {
    walkEveryWindow();
    expectNoMisfits();
}

TEST_P(WindowContrastTest, EveryTextOfThePageViewsDialogsStandsOutFromItsGround) {
    walkPageViewDialogs();
    expectNoMisfits();
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowContrastTest,
                         ::testing::Values(DesktopPalette{"Dark", DarkDesktopPalette}, DesktopPalette{"Light", LightDesktopPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

// The font a desktop's Qt theme tool sets for the whole program once it runs (the tool applies it
// after the program's start, so after the program set its own), and for each class of widget.
class ThemeFontTest : public WindowTextFitTest {
protected:
    void SetUp() override {
        WindowTextFitTest::SetUp();
        // The program has started: its first window set the program's font; the window is made anew.
        frmVendaro::Get();
        frmVendaro::Instance().Unload();
        m_saved = QApplication::font();
        ASSERT_EQ(m_saved.family(), platform::DefaultUIFont().family());
        QFont theme(QStringLiteral("DejaVu Sans"));
        theme.setPointSize(10);
        QApplication::setFont(theme);
        for (const char* widgetClass : {"QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
                                        "QComboMenuItem", "QComboLineEdit", "QToolButton", "QMenuBar", "QMenu"})
            QApplication::setFont(theme, widgetClass);
    }
    void TearDown() override {
        WindowTextFitTest::TearDown();
        QApplication::setFont(m_saved); // the class fonts go with it
    }
    QFont m_saved;
};

// The windows are laid out for the program's font: a font the desktop's theme sets does not replace it.
TEST_F(ThemeFontTest, EveryWindowKeepsTheProgramsFontAndShowsItsTextsWhole) {
    walkEveryWindow();
    expectNoMisfits();
}

TEST_F(ThemeFontTest, ThePageViewsDialogsKeepTheProgramsFontAndShowTheirTextsWhole) {
    walkPageViewDialogs();
    expectNoMisfits();
}

} // namespace
