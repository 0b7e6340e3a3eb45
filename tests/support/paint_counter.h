#pragma once
// Counts the paints of one widget, for tests that check a repaint reached the screen, and keeps the
// region of each, for tests that check what a change repaints.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace testsupport {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) {
        if (widget) widget->installEventFilter(this);
    }
    ~PaintCounter() override {
        if (m_widget) m_widget->removeEventFilter(this);
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int paints = 0;
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace testsupport
