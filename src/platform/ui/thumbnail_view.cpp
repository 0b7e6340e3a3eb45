/*
 * Shows listed files as a scrolling grid of numbered cells, with a selection, a current thumbnail,
 * and events for hover and for each cell drawn. The view keeps names, images and selection flags
 * in parallel lists; the grid widget works out its geometry afresh from the view's settings and
 * the viewport when it paints or looks up a point. A rebuild starts the maker and waits in a
 * nested event loop while images arrive through callbacks that repaint single cells. Handlers may
 * end the view during that wait or a paint, so a liveness flag is tested before its members are
 * used again. Thumbnail numbers count from 1, with 0 for none; the lists count from 0.
 */
#include "platform/ui/thumbnail_view.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/twips.h"

#include <QAbstractScrollArea>
#include <QEventLoop>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace platform {

namespace {
constexpr int kPad = 4;        // pixels around a thumbnail inside its cell
constexpr int kNameGap = 2;    // between a thumbnail and its name
constexpr int kCellMargin = 8; // a cell of ThumbSize without a fixed grid: the thumbnail and this

[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }

// The low byte is red: 0x0000FF gives (255, 0, 0), the reverse of the order QRgb uses.
QColor platformColour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
} // namespace

// The pane's widget: cells in rows, one vertical scroll bar whose value is the top row.
class ThumbnailGrid : public QAbstractScrollArea {
public:
    explicit ThumbnailGrid(ThumbnailView* view) : m_view(view) {
        setFrameShape(QFrame::StyledPanel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setBackgroundRole(QPalette::Base);
        viewport()->setAutoFillBackground(true);
        // The cells are painted from the bar's value, so a scroll redraws the whole viewport.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    }

    int nameHeight() const { return m_view->m_showNames ? fontMetrics().height() + kNameGap : 0; }

    // Columns and cell size from the settings and the viewport.
    void metrics(int& cols, int& rows, QSize& cell) const {
        // Held at 1 or more, so that a viewport without size still gives cells that can be divided
        // by.
        const int w = std::max(1, viewport()->width()), h = std::max(1, viewport()->height());
        const int side = m_view->m_thumbSize + kCellMargin;
        // A fixed column count wins; otherwise as many cells as fit. With 96-pixel thumbnails and
        // a viewport of 500 by 400, side is 104, so there are 4 columns, each 500 / 4 = 125 wide.
        cols = m_view->m_cols > 0 ? m_view->m_cols : std::max(1, w / side);
        const int cw = std::max(1, w / cols);
        if (m_view->m_rows > 0) {
            rows = m_view->m_rows;
            cell = QSize(cw, std::max(1, h / rows));
        } else {
            // Fixed columns make the picture part as high as the cell is wide; otherwise it keeps
            // the thumbnail's side. In the example above, without names, the height is 104 and 400
            // / 104 gives 3 whole rows.
            const int ch = (m_view->m_cols > 0 ? cw : side) + nameHeight();
            cell = QSize(cw, ch);
            rows = std::max(1, h / ch);
        }
    }

    // Has to run after any change of the file list, the settings or the viewport size, since the
    // scroll range and the scaled pictures depend on all three.
    void relayout() {
        int cols = 1, rows = 1;
        QSize cell;
        metrics(cols, rows, cell);
        // Rounded up, so a partly filled last row counts: 10 files in 4 columns make 3 rows, and
        // with 2 rows shown the bar runs from 0 to 1.
        const int total = (m_view->Count() + cols - 1) / cols;
        QScrollBar* bar = verticalScrollBar();
        bar->setRange(0, std::max(0, total - rows));
        bar->setPageStep(rows);
        bar->setSingleStep(1);
        // The pixmaps were scaled for the old cells and are keyed by number, which may now mean
        // another file.
        m_scaled.clear();
        viewport()->update();
    }

    // The cells in view once `count` files are listed, at the top row the scroll bar will keep: the
    // first index and the number of cells, the partly shown row included.
    std::pair<int, int> cellsInView(int count) const {
        int cols = 1, rows = 1;
        QSize cell;
        metrics(cols, rows, cell);
        const int total = (count + cols - 1) / cols;
        // The bar's range may still be that of the previous list, because Rebuild starts the maker
        // before it calls relayout; the value is therefore clamped for the new count.
        const int top = std::clamp(verticalScrollBar()->value(), 0, std::max(0, total - rows));
        // Rows needed to cover the height, rounded up: 400 pixels of 104-pixel cells make 4, the
        // fourth partly shown. The result may run past the end of the list.
        const int shown = std::min(rows + 1, (std::max(1, viewport()->height()) + cell.height() - 1) / cell.height());
        return {top * cols, shown * cols};
    }

    int numberAt(QPoint viewportPos) const {
        int cols = 1, rows = 1;
        QSize cell;
        metrics(cols, rows, cell);
        // Integer division can leave a strip to the right of the last column, which belongs to no
        // cell.
        if (viewportPos.x() < 0 || viewportPos.y() < 0 || viewportPos.x() >= cols * cell.width()) return 0;
        const int row = verticalScrollBar()->value() + viewportPos.y() / cell.height();
        // With 4 columns, cells of 125 by 104 and top row 2, the point (130, 110) is in row 3,
        // column 1, so the number is 3 * 4 + 1 + 1 = 14.
        const int n = row * cols + viewportPos.x() / cell.width() + 1;
        return n <= m_view->Count() ? n : 0;
    }

    // Needed when a number's image is replaced; the cached pixmap would otherwise go on being
    // drawn.
    void forget(int number) { m_scaled.remove(number); }

    // The cell of a thumbnail in the viewport; empty when it is out of view.
    QRect cellRect(int number) const {
        int cols = 1, rows = 1;
        QSize cell;
        metrics(cols, rows, cell);
        const int r = (number - 1) / cols - verticalScrollBar()->value();
        const QRect box(((number - 1) % cols) * cell.width(), r * cell.height(), cell.width(), cell.height());
        // Rows above the top row are refused here, and rows below the viewport come out empty from
        // the intersection.
        return number >= 1 && r >= 0 ? box.intersected(viewport()->rect()) : QRect();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QAbstractScrollArea::resizeEvent(e);
        relayout();
    }

    // Only the cells the paint covers are drawn, and asked for their colour.
    void paintEvent(QPaintEvent* e) override {
        ThumbnailView* v = m_view;
        if (v->IsDisposed()) return;
        QPainter p(viewport());
        int cols = 1, rows = 1;
        QSize cell;
        metrics(cols, rows, cell);
        const int top = verticalScrollBar()->value();
        const int nameH = nameHeight();
        // A local copy, because after a handler has destroyed the view its own member can no
        // longer be read.
        const auto alive = v->m_alive;
        // Goes one row past the whole rows, to draw the one that is partly visible at the bottom.
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int n = (top + r) * cols + c + 1;
                // Numbers rise along the loops, so the first one past the list ends the paint.
                if (n > v->Count()) return;
                const QRect box(c * cell.width(), r * cell.height(), cell.width(), cell.height());
                if (box.top() >= viewport()->height()) return;
                if (!e->region().intersects(box)) continue;
                // Cleared before each event, so that a colour meant for one cell does not carry
                // over to the next. drawCell reads it after the event.
                v->m_drawColor = 0;
                v->Fire("ThumbInfo", v->ThumbInfo, v->m_folder, v->FileNameOf(n), n, v->Count());
                // The handler runs arbitrary code and may have disposed the view; nothing of it
                // may be used before this test.
                if (!*alive || v->IsDisposed()) return;
                drawCell(p, n, box, nameH);
            }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        const int n = numberAt(e->position().toPoint());
        // The event fires when the pointer reaches another cell, not at each move. Off the cells n
        // is 0 and the name is empty.
        if (n == m_hovered) return;
        // Stored before firing, so that a move handled inside the event compares with the new
        // cell.
        m_hovered = n;
        m_view->Fire("ThumbHover", m_view->ThumbHover, m_view->FileNameOf(n), n);
    }

    void leaveEvent(QEvent*) override {
        if (m_hovered == 0) return;
        m_hovered = 0;
        m_view->Fire("ThumbHover", m_view->ThumbHover, QString(), 0);
    }

private:
    // Expects n within the list. Layers are painted in order: selection background, picture or
    // placeholder, name, and the current thumbnail's dashed frame on top.
    void drawCell(QPainter& p, int n, const QRect& box, int nameH) {
        ThumbnailView* v = m_view;
        const QColor colour = platformColour(v->m_drawColor);
        const QRect inner = box.adjusted(kPad, kPad, -kPad, -kPad);
        if (v->Selected(n)) p.fillRect(box.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight).lighter(170));
        // The name's height comes off the bottom; at least one pixel is left for the picture.
        const QRect picArea(inner.left(), inner.top(), inner.width(), std::max(1, inner.height() - nameH));
        const QImage& img = v->m_images[size_t(n - 1)];
        if (!img.isNull()) {
            // operator[] inserts a null pixmap for a number not drawn yet, which the next test
            // then fills.
            QPixmap& pm = m_scaled[n];
            // A picture scaled with its proportions matches the area in at least one side: 400 by
            // 300 in an area of 96 by 96 becomes 96 by 72. One that matches in neither is made
            // again. Pictures that fit already are not enlarged.
            if (pm.isNull() || (pm.width() != picArea.width() && pm.height() != picArea.height()))
                pm = QPixmap::fromImage(img.width() <= picArea.width() && img.height() <= picArea.height()
                                            ? img
                                            : img.scaled(picArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            const QRect at(QPoint(picArea.left() + (picArea.width() - pm.width()) / 2, picArea.top() + (picArea.height() - pm.height()) / 2),
                           pm.size());
            p.drawPixmap(at.topLeft(), pm);
            // 0 means no frame, while the name below is then simply drawn in black.
            if (v->m_drawColor != 0) {
                p.setPen(QPen(colour, 2));
                p.drawRect(at.adjusted(-1, -1, 0, 0));
            }
        } else {
            // No image has arrived for this number, so a dotted box stands in the middle half of
            // the picture area.
            p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
            p.drawRect(picArea.adjusted(picArea.width() / 4, picArea.height() / 4, -picArea.width() / 4, -picArea.height() / 4));
        }
        if (nameH > 0) {
            p.setPen(colour);
            // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get a box of
            // exactly nameH rows.
            const QRect nameBox(inner.left(), inner.bottom() - nameH + 1, inner.width(), nameH);
            p.drawText(nameBox, Qt::AlignHCenter | Qt::AlignBottom,
                       fontMetrics().elidedText(ShownName(v->FileNameOf(n)), Qt::ElideMiddle, inner.width()));
        }
        if (n == v->m_current) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
            p.drawRect(box.adjusted(1, 1, -2, -2));
        }
    }

    ThumbnailView* m_view;
    QHash<int, QPixmap> m_scaled; // per number, at the size last drawn
    int m_hovered = 0;
};

namespace {
// Runs before the control's own event forwarding, so that the current thumbnail is set when
// MouseDown fires.
class PressFirst : public QObject {
public:
    // The grid is the filter's parent and deletes it, so nobody else has to own it.
    PressFirst(ThumbnailGrid* grid, std::function<void(QPoint, Qt::MouseButton, Qt::KeyboardModifiers)> pressed)
        : QObject(grid), m_pressed(std::move(pressed)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            m_pressed(me->position().toPoint(), me->button(), me->modifiers());
        }
        // The press is only observed; returning false lets it go on to the other filters and the
        // viewport.
        return false;
    }

private:
    std::function<void(QPoint, Qt::MouseButton, Qt::KeyboardModifiers)> m_pressed;
};
} // namespace

// The grid is created before this class's own members are constructed, so ThumbnailGrid's
// constructor may store the view's pointer but must not read its fields.
ThumbnailView::ThumbnailView(Container* parent, QString name)
    : Control(parent, std::move(name), new ThumbnailGrid(this)) {
    ThumbnailGrid* g = grid();
    forwardEventsFrom(g->viewport());
    // Qt calls the filter installed last first, so this has to follow forwardEventsFrom.
    g->viewport()->installEventFilter(new PressFirst(g, [this, g](QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        const int n = g->numberAt(pos);
        if (n > 0) pressed(n, button, mods);
    }));
}

ThumbnailView::~ThumbnailView() {
    *m_alive = false;
    // Ends the nested loop of a Rebuild still on the stack. That call then sees the flag and
    // returns without touching this object. The exchange empties the member first, so the loop is
    // not asked to quit twice.
    if (auto quit = std::exchange(m_quitBuild, nullptr)) quit();
}

// The cast keeps a null widget null, which callers test for.
ThumbnailGrid* ThumbnailView::grid() const { return static_cast<ThumbnailGrid*>(widget()); }

// The flag goes down before the maker is cancelled and the loop is told to quit, so that Rebuild
// finds it false when it resumes. The handlers are dropped before the base class disposes.
void ThumbnailView::Disposing() {
    *m_alive = false;
    if (m_maker) m_maker->Cancel();
    if (auto quit = std::exchange(m_quitBuild, nullptr)) quit();
    ThumbProgress = nullptr;
    ThumbHover = nullptr;
    ThumbInfo = nullptr;
    Control::Disposing();
}

// The callbacks capture this view. A null maker is accepted, after which Rebuild raises an error.
void ThumbnailView::SetMaker(std::unique_ptr<ThumbnailMaker> maker) {
    m_maker = std::move(maker);
    if (!m_maker) return;
    m_maker->Arrived = [this](int index, const QImage& image) {
        // An image can arrive after Clear has emptied the lists; one without a place is dropped.
        if (index < 0 || size_t(index) >= m_images.size()) return;
        m_images[size_t(index)] = image;
        // The cell alone, and nothing for one out of view: a build of a large folder would otherwise
        // draw the whole pane for every thumbnail made.
        if (ThumbnailGrid* g = grid()) {
            // The maker counts from 0 and the cells from 1, so index 5 is thumbnail 6.
            g->forget(index + 1);
            const QRect cell = g->cellRect(index + 1);
            if (!cell.isEmpty()) g->viewport()->update(cell);
        }
    };
    m_maker->Progress = [this](int done, int) { Fire("ThumbProgress", ThumbProgress, done); };
    // m_quitBuild is set only while Rebuild waits in its loop, so a finish at another time does
    // nothing.
    m_maker->Finished = [this] {
        if (m_quitBuild) m_quitBuild();
    };
    m_maker->InView = [this](int count) { return grid() ? grid()->cellsInView(count) : std::pair<int, int>(0, 0); };
}

// Only records the order; the list changes at the next Sort or Rebuild.
void ThumbnailView::SetSortOrder(int order) {
    if (order != 1 && order != 2) invalidValue();
    m_sort = order;
}

// 0 lets the number of columns follow from the viewport's width and the thumbnail size.
void ThumbnailView::SetColumns(int cols) {
    if (cols < 0) invalidValue();
    m_cols = cols;
    if (grid()) grid()->relayout();
}

void ThumbnailView::SetRows(int rows) {
    if (rows < 0) invalidValue();
    m_rows = rows;
    if (grid()) grid()->relayout();
}

// Changes the cells at once, but the images already held keep the size they were made at until the
// next Rebuild.
void ThumbnailView::SetThumbSize(int size) {
    if (size < 16 || size > 1024) invalidValue();
    m_thumbSize = size;
    if (grid()) grid()->relayout();
}

void ThumbnailView::SetShowFileNames(bool show) {
    m_showNames = show;
    if (grid()) grid()->relayout();
}

void ThumbnailView::clearItems() {
    m_files.clear();
    m_images.clear();
    m_selected.clear();
    m_current = 0;
    m_currentName.clear();
}

// Does not return until the maker has finished or the wait is ended, yet events go on being
// handled meanwhile, so handlers can call back into this view.
void ThumbnailView::Rebuild() {
    if (!m_maker) Raise(errObjectNotSet, {});
    if (m_building) return; // a progress handler's message loop asked again: the build under way holds
    clearItems();
    m_stop = false;
    m_building = true;
    // Remembered so that Sort can tell whether the list already has the wanted order.
    m_builtSort = m_sort;
    const auto alive = m_alive;
    const bool started = m_maker->Start(m_folder, m_further, m_cacheFile, m_filter, m_sort, QSize(m_thumbSize, m_thumbSize));
    if (started) {
        m_files = m_maker->Files();
        // Sized together with m_files before relayout, because painting and selection index all
        // three lists by the same number.
        m_images.assign(size_t(m_files.size()), QImage());
        m_selected.assign(size_t(m_files.size()), false);
    }
    if (grid()) grid()->relayout();
    // A maker that is already done by now would give no later signal to end the loop, so the wait
    // is skipped.
    if (started && m_maker->Running()) {
        QEventLoop loop;
        // Refers to a loop on this stack frame, so it must be emptied before the function returns,
        // unless the view itself is gone.
        m_quitBuild = [&loop] { loop.quit(); };
        loop.exec();
        if (!*alive) return;
        m_quitBuild = nullptr;
    }
    m_building = false;
    if (grid()) grid()->viewport()->update();
}

// The cells are drawn on the grid's viewport, which a repaint of the grid itself leaves alone.
void ThumbnailView::Refresh() {
    // Paints at once, before returning, whereas Update below queues a paint that Qt may merge with
    // others.
    if (ThumbnailGrid* g = grid()) g->viewport()->repaint();
}

void ThumbnailView::Update() {
    if (ThumbnailGrid* g = grid()) g->viewport()->update();
}

void ThumbnailView::Clear() {
    // Stops a running build before the names and lists it fills are cleared.
    CloseCache();
    m_folder.clear();
    m_further.clear();
    m_cacheFile.clear();
    clearItems();
    if (grid()) grid()->relayout();
}

void ThumbnailView::Sort() {
    // Does nothing when the list already has this order, or during a build.
    if (m_sort != m_builtSort && m_maker && !m_building) Rebuild();
}

void ThumbnailView::SetStopRequest(bool stop) {
    m_stop = stop;
    // Outside a build the request is only recorded, and the next Rebuild resets it.
    if (stop && m_maker && m_building) m_maker->Cancel();
}

void ThumbnailView::CloseCache() {
    if (m_maker && m_maker->Running()) m_maker->Cancel();
}

QString ThumbnailView::FileNameOf(int number) const {
    return number >= 1 && number <= Count() ? m_files[number - 1] : QString();
}

QImage ThumbnailView::ThumbnailOf(int number) const {
    return number >= 1 && number <= Count() ? m_images[size_t(number - 1)] : QImage();
}

// A name that was set but is not in the list is given back as it was set.
QString ThumbnailView::FileName() const { return m_current > 0 ? FileNameOf(m_current) : m_currentName; }

void ThumbnailView::redrawChanged(const std::vector<bool>& wasSelected, int wasCurrent) {
    ThumbnailGrid* g = grid();
    if (!g) return;
    QRegion changed;
    for (int n = 1; n <= Count(); ++n) {
        const size_t i = size_t(n - 1);
        // The selection before may have had another length, so its size is checked first. Cells
        // out of view add an empty rectangle to the region.
        if (n == wasCurrent || n == m_current || (i < wasSelected.size() && wasSelected[i] != m_selected[i]))
            changed += g->cellRect(n);
    }
    if (!changed.isEmpty()) g->viewport()->update(changed);
}

void ThumbnailView::SetFileName(const QString& name) {
    const int wasCurrent = m_current;
    // indexOf gives -1 for an unknown name, which becomes 0, no current thumbnail.
    m_current = int(m_files.indexOf(name)) + 1;
    m_currentName = m_current > 0 ? QString() : name;
    // The selection did not change, so it is passed as its own earlier state and just the old and
    // new current cells are redrawn.
    redrawChanged(m_selected, wasCurrent);
}

// Leaves this one thumbnail selected; a number outside the list clears both the selection and the
// current thumbnail.
void ThumbnailView::Select(int number) {
    const std::vector<bool> was = m_selected;
    const int wasCurrent = m_current;
    std::fill(m_selected.begin(), m_selected.end(), false);
    m_currentName.clear();
    m_current = number >= 1 && number <= Count() ? number : 0;
    if (m_current > 0) {
        m_selected[size_t(m_current - 1)] = true;
        const int cols = ShownColumns(), row = (m_current - 1) / cols;
        QScrollBar* bar = grid()->verticalScrollBar();
        // Scrolls no further than needed. With 3 rows shown from row 2, going to row 7 sets the
        // top to 7 - 3 + 1 = 5, so it appears as the last whole row.
        if (row < bar->value()) bar->setValue(row);
        else if (row >= bar->value() + ShownRows()) bar->setValue(row - ShownRows() + 1);
    }
    redrawChanged(was, wasCurrent); // a scroll has drawn them all
}

bool ThumbnailView::Selected(int number) const {
    return number >= 1 && number <= Count() && m_selected[size_t(number - 1)];
}

// number must lie in the list, which the caller ensures by dropping 0. The current thumbnail moves
// to it in each case, even when Ctrl has just deselected it.
void ThumbnailView::pressed(int number, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    const std::vector<bool> was = m_selected;
    const int wasCurrent = m_current;
    const size_t i = size_t(number - 1);
    if (button != Qt::LeftButton) {
        // Another button works on the selection as it is when it holds the thumbnail.
        if (!m_selected[i]) {
            std::fill(m_selected.begin(), m_selected.end(), false);
            m_selected[i] = true;
        }
    } else if (mods & Qt::ControlModifier) {
        m_selected[i] = !m_selected[i];
    } else if ((mods & Qt::ShiftModifier) && m_current > 0) {
        // Selects from the current thumbnail to this one in either direction: current 6 and a
        // press on 3 select 3 to 6. The current one then becomes 3, where the next range starts.
        // Without a current thumbnail, Shift acts as a plain press.
        std::fill(m_selected.begin(), m_selected.end(), false);
        for (int i = std::min(m_current, number); i <= std::max(m_current, number); ++i) m_selected[size_t(i - 1)] = true;
    } else {
        std::fill(m_selected.begin(), m_selected.end(), false);
        m_selected[i] = true;
    }
    m_current = number;
    m_currentName.clear();
    redrawChanged(was, wasCurrent);
}

int ThumbnailView::TopRow() const { return grid()->verticalScrollBar()->value(); }

int ThumbnailView::ShownColumns() const {
    int cols = 1, rows = 1;
    QSize cell;
    grid()->metrics(cols, rows, cell);
    return cols;
}

int ThumbnailView::ShownRows() const {
    int cols = 1, rows = 1;
    QSize cell;
    grid()->metrics(cols, rows, cell);
    return rows;
}

// The number of thumbnails in the rows scrolled off above: top row 2 with 4 columns gives 8.
int ThumbnailView::Position() const { return TopRow() * ShownColumns(); }

// The bar limits the sum to its range, so a value too large or too small stops at an end.
void ThumbnailView::Scroll() { grid()->verticalScrollBar()->setValue(m_startValue + m_scrollValue); }

int ThumbnailView::NumberAt(double xTwips, double yTwips) const {
    const QPoint inWidget(int(xTwips / TwipsPerPixelX()), int(yTwips / TwipsPerPixelY()));
    // The point is relative to the grid, whose frame offsets the viewport, so it is mapped before
    // the lookup.
    return grid()->numberAt(grid()->viewport()->mapFrom(grid(), inWidget));
}

} // namespace platform
