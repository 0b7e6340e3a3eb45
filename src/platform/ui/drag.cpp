// Manual drag and drop between controls, and files dropped from other programs.
//
// A drag is a session that watches the application's mouse events until the button is released:
// the pressed widget keeps receiving them (the platform's mouse capture), so the session finds the
// control under each global position itself and tells it the pointer entered, moved over or left
// it. The source's own mouse handlers see nothing of the drag.

#include "platform/ui/control.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace platform {

namespace {

// The widget under a global position in the program's own windows, the source's window first.
QWidget* WidgetAt(QPoint global, QWidget* preferred) {
    const auto inside = [&](QWidget* top) -> QWidget* {
        if (!top || !top->isVisible() || !top->geometry().contains(global)) return nullptr;
        if (QWidget* child = top->childAt(top->mapFromGlobal(global))) return child;
        return top;
    };
    if (preferred)
        if (QWidget* w = inside(preferred->window())) return w;
    if (QWidget* w = QApplication::widgetAt(global)) return w;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (QWidget* w = inside(top)) return w;
    return nullptr;
}

// The enabled control that a widget belongs to; a disabled one passes the pointer to its container.
Control* TargetOf(QWidget* w) {
    Control* c = ControlOfWidget(w);
    while (c && (c->IsDisposed() || !c->Enabled())) c = dynamic_cast<Control*>(c->Parent());
    return c;
}

// The outline of the dragged control, the pointer's place in it kept.
QCursor OutlineCursor(const Control& source, QPoint grab) {
    const QSize size = source.widget()->size().boundedTo(QSize(256, 256)).expandedTo(QSize(2, 2));
    QPixmap outline(size);
    outline.fill(Qt::transparent);
    QPainter p(&outline);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.end();
    return QCursor(outline, std::clamp(grab.x(), 0, size.width() - 1), std::clamp(grab.y(), 0, size.height() - 1));
}

class DragSession : public QObject {
public:
    explicit DragSession(Control& source) : m_source(&source), m_sourceWidget(source.widget()) {
        QWidget* w = source.widget();
        m_grab = w ? w->mapFromGlobal(QCursor::pos()) : QPoint();
        if (w && !w->rect().contains(m_grab)) m_grab = w->rect().center();
        m_iconKey = source.DragIcon().cacheKey();
        QGuiApplication::setOverrideCursor(cursor());
        qApp->installEventFilter(this);
    }
    ~DragSession() override {
        qApp->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }

    Control* Source() const { return sourceAlive() ? m_source : nullptr; }

    // The pointer is at global: leave the control it was over, enter the new one, or move over it.
    void Follow(QPoint global) {
        Control* source = Source();
        if (!source) return;
        Control* target = TargetOf(WidgetAt(global, m_sourceWidget));
        Control* previous = targetAlive() ? m_target : nullptr;
        if (target != previous) {
            if (previous) fireOver(*previous, *source, global, vbLeave);
            setTarget(target);
            if (target && Source()) fireOver(*target, *source, global, vbEnter);
        } else if (target) {
            fireOver(*target, *source, global, vbOver);
        }
        IconChanged();
    }

    // The control under global, where a release drops the source.
    Control* TargetAt(QPoint global) const { return TargetOf(WidgetAt(global, m_sourceWidget)); }

    void IconChanged() {
        Control* source = Source();
        if (!source || source->DragIcon().cacheKey() == m_iconKey) return;
        m_iconKey = source->DragIcon().cacheKey();
        QGuiApplication::changeOverrideCursor(cursor());
    }

    static void Drop(QPoint global);
    // Ends the drag without a drop; the source is told unless a drop follows.
    static void End(bool tellSource = true);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::MouseMove:
            e->accept();
            Follow(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            e->accept();
            Drop(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            e->accept();
            return true;
        default:
            return false;
        }
    }

private:
    bool sourceAlive() const { return m_sourceWidget && !m_source->IsDisposed(); }
    bool targetAlive() const { return m_targetWidget && m_target && !m_target->IsDisposed(); }
    void setTarget(Control* target) {
        m_target = target;
        m_targetWidget = target ? target->widget() : nullptr;
    }
    static void fireOver(Control& target, Control& source, QPoint global, int state) {
        const QPoint p = target.widget()->mapFromGlobal(global);
        target.Fire("DragOver", target.DragOver, source, target.MouseUnitsX(p.x()), target.MouseUnitsY(p.y()), state);
    }
    QCursor cursor() const {
        const QPixmap& icon = m_source->DragIcon();
        if (!icon.isNull()) return QCursor(icon, std::min(2, icon.width() - 1), std::min(2, icon.height() - 1));
        return OutlineCursor(*m_source, m_grab);
    }

    Control* m_source;
    QPointer<QWidget> m_sourceWidget;
    Control* m_target = nullptr;
    QPointer<QWidget> m_targetWidget;
    QPoint m_grab;
    qint64 m_iconKey = 0;
};

DragSession*& Current() {
    static DragSession* session = nullptr;
    return session;
}

void DragSession::End(bool tellSource) {
    DragSession* s = Current();
    if (!s) return;
    Current() = nullptr;
    Control* source = s->Source();
    QPointer<QWidget> sourceWidget = s->m_sourceWidget;
    // The press that began the drag never saw its release.
    if (auto* button = qobject_cast<QAbstractButton*>(sourceWidget.data())) button->setDown(false);
    delete s;
    if (tellSource && source && sourceWidget) source->Fire("DragEnded", source->DragEnded);
}

void DragSession::Drop(QPoint global) {
    DragSession* s = Current();
    if (!s) return;
    Control* source = s->Source();
    Control* target = source ? s->TargetAt(global) : nullptr;
    QPointer<QWidget> sourceWidget = source ? source->widget() : nullptr;
    QPointer<QWidget> targetWidget = target ? target->widget() : nullptr;
    End(false);
    if (target && sourceWidget && targetWidget && !source->IsDisposed()) {
        const QPoint p = target->widget()->mapFromGlobal(global);
        target->Fire("DragDrop", target->DragDrop, *source, target->MouseUnitsX(p.x()), target->MouseUnitsY(p.y()));
    }
    // The drop may have unloaded the source's window.
    if (sourceWidget && !source->IsDisposed()) source->Fire("DragEnded", source->DragEnded);
}

} // namespace

// Takes the dragged files of another program and hands them to the control's handler.
class FileDropFilter : public QObject {
public:
    FileDropFilter(Control& control, QObject* parent) : QObject(parent), m_control(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_control.widget()) return false;
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (!Files(d->mimeData()).isEmpty()) d->acceptProposedAction();
            else d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            const QStringList files = Files(d->mimeData());
            if (files.isEmpty()) return false;
            d->acceptProposedAction();
            const QPoint p = d->position().toPoint();
            const double x = m_control.MouseUnitsX(p.x()), y = m_control.MouseUnitsY(p.y());
            m_control.Fire("OLEDragDrop", m_control.m_fileDrop, files, x, y);
            return true;
        }
        default:
            return false;
        }
    }

private:
    static QStringList Files(const QMimeData* data) {
        QStringList files;
        if (!data || !data->hasUrls()) return files;
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile()) continue;
            // The path's own bytes, percent-encoded in the address: a name that is not UTF-8 stays whole.
#ifndef Q_OS_WIN
            if (url.host().isEmpty()) {
                files << FromFileSystemName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
                continue;
            }
#endif
            files << url.toLocalFile();
        }
        return files;
    }
    Control& m_control;
};

void Control::Drag(int action) {
    switch (action) {
    case vbBeginDrag:
        if (m_disposed || !m_widget) return;
        if (IsDragging()) return; // begun again from the same control: the same drag goes on
        DragSession::End();
        Current() = new DragSession(*this);
        break;
    case vbEndDrag:
        if (IsDragging()) DragSession::Drop(QCursor::pos());
        break;
    case vbCancelDrag:
        if (IsDragging()) DragSession::End();
        break;
    default:
        Raise(errInvalidCall);
    }
}

bool Control::IsDragging() const { return Current() && Current()->Source() == this; }

void Control::SetDragIcon(const QPixmap& icon) {
    m_dragIcon = icon;
    if (IsDragging()) Current()->IconChanged();
}

void Control::SetFileDrop(std::function<void(const QStringList&, double, double)> handler) {
    const bool first = !m_fileDrop;
    m_fileDrop = std::move(handler);
    if (!m_widget) return;
    m_widget->setAcceptDrops(bool(m_fileDrop));
    if (first && m_fileDrop) m_widget->installEventFilter(new FileDropFilter(*this, m_widget));
}

} // namespace platform
