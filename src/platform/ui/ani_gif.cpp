#include "platform/ui/ani_gif.h"

#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {
constexpr int kBuildDelayMs = 20;

// The opaque pixels of `area` of the picture, as rows of runs merged into bands.
QRegion OpaqueRegion(const QImage& argb, const QRect& area) {
    std::vector<QRect> rects;
    std::vector<QRect> runs, band;
    size_t bandStart = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        runs.clear();
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = area.left(); x <= area.right();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x <= area.right() && qAlpha(line[x]) != 0) ++x;
            runs.emplace_back(from, y, x - from, 1);
        }
        // A row with the runs of the one above makes its band one taller.
        const bool same = !band.empty() && runs.size() == band.size() &&
                          std::equal(runs.begin(), runs.end(), band.begin(), [](const QRect& a, const QRect& b) {
                              return a.left() == b.left() && a.right() == b.right();
                          });
        if (same) {
            for (size_t i = bandStart; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        band = runs;
        bandStart = rects.size();
        rects.insert(rects.end(), runs.begin(), runs.end());
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

// For each pixel of a picture scaled by Qt (nearest pixel) from `from` to `to`, the column and row of
// the pixel it takes, found by scaling a picture of coordinates once. False when they cannot be told
// apart or do not follow columns and rows in order: the picture is then scaled whole each time.
bool NearestPixelMaps(const QSize& from, const QSize& to, std::vector<int>& mapX, std::vector<int>& mapY) {
    mapX.clear();
    mapY.clear();
    if (from.isEmpty() || to.isEmpty() || from.width() > 4096 || from.height() > 4096) return false;
    QImage coords(from, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < from.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(coords.scanLine(y));
        for (int x = 0; x < from.width(); ++x) line[x] = 0xFF000000u | (uint(x) << 12) | uint(y);
    }
    const QImage scaled = coords.scaled(to, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (scaled.size() != to || scaled.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const auto* top = reinterpret_cast<const QRgb*>(scaled.constScanLine(0));
    for (int x = 0; x < to.width(); ++x) mapX.push_back(int((top[x] >> 12) & 0xFFF));
    for (int y = 0; y < to.height(); ++y) mapY.push_back(int(reinterpret_cast<const QRgb*>(scaled.constScanLine(y))[0] & 0xFFF));
    bool ok = std::is_sorted(mapX.begin(), mapX.end()) && std::is_sorted(mapY.begin(), mapY.end()) &&
              mapX.back() < from.width() && mapY.back() < from.height();
    for (int y = 0; ok && y < to.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; ok && x < to.width(); ++x)
            ok = line[x] == (0xFF000000u | (uint(mapX[size_t(x)]) << 12) | uint(mapY[size_t(y)]));
    }
    if (!ok) {
        mapX.clear();
        mapY.clear();
    }
    return ok;
}

// The pixels of a picture scaled by the maps that take pixels of `rect`.
QRect MappedArea(const QRect& rect, const std::vector<int>& mapX, const std::vector<int>& mapY) {
    if (rect.isEmpty()) return {};
    const auto span = [](const std::vector<int>& map, int lo, int hi) {
        return std::pair(int(std::lower_bound(map.begin(), map.end(), lo) - map.begin()),
                         int(std::upper_bound(map.begin(), map.end(), hi) - map.begin()));
    };
    const auto [x0, x1] = span(mapX, rect.left(), rect.right());
    const auto [y0, y1] = span(mapY, rect.top(), rect.bottom());
    return x1 > x0 && y1 > y0 ? QRect(x0, y0, x1 - x0, y1 - y0) : QRect();
}
} // namespace

// Show and hide of the control, paints of its client area.
class ucAniGIF::Watcher : public QObject {
public:
    explicit Watcher(ucAniGIF* c) : m_c(c) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_c->widget()) {
            if (e->type() == QEvent::Show) m_c->OnShown();
            else if (e->type() == QEvent::Hide) m_c->OnHidden();
        } else if (e->type() == QEvent::Paint) {
            m_c->OnPainted();
        }
        return false;
    }

private:
    ucAniGIF* m_c;
};

ucAniGIF::ucAniGIF(Container* parent, QString name)
    : PictureBox(parent, std::move(name)), m_timer(std::make_unique<QTimer>()), m_watcher(std::make_unique<Watcher>(this)) {
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { OnTick(); });
    if (widget()) widget()->installEventFilter(m_watcher.get());
    if (ClientWidget()) ClientWidget()->installEventFilter(m_watcher.get());
}

ucAniGIF::~ucAniGIF() {
    if (widget()) widget()->removeEventFilter(m_watcher.get());
    if (ClientWidget()) ClientWidget()->removeEventFilter(m_watcher.get());
}

bool ucAniGIF::TimerRunning() const { return m_timer->isActive(); }

int ucAniGIF::TimerInterval() const { return m_timer->interval(); }

bool ucAniGIF::LoadAnimatedGIF_File(const QString& FileName) {
    try {
        if (!FileName.isEmpty() && FileExists(FileName)) m_gifData = ReadFileBytes(FileName);
    } catch (...) {
        // An unreadable file reads nothing; what the control holds is loaded.
    }
    if (LoadFromGifData() == 0) return false;
    if (m_stretch == 1 || m_stretch == 3 || m_stretch == 4) FitToControl();
    return true;
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& Bytes) {
    if (!Bytes.isNull()) m_gifData = Bytes;
    if (LoadFromGifData() == 0) return false;
    if (m_stretch == 1 || m_stretch == 3 || m_stretch == 4) FitToControl();
    return true;
}

int ucAniGIF::LoadFromGifData() {
    ClearAnimation();
    m_records = gif::GifRecords{};
    m_loops = 0;
    m_factorX = m_factorY = 0;
    int n = 0;
    if (!m_gifData.isEmpty()) {
        gif::GifRecords r = gif::ParseGIF(m_gifData);
        const qint64 area = qint64(r.ScreenWidth) * r.ScreenHeight;
        if (!r.Frames.empty() && area > 0 && area <= gif::kMaxGifScreenPixels) {
            n = int(r.Frames.size());
            m_loops = r.Loops;
            for (gif::GifFrame& f : r.Frames) gif::MirrorRect(f, m_mirrored, r.ScreenWidth, r.ScreenHeight);
            m_records = std::move(r);
            m_frameBytes = m_gifData;
            m_curFrame = 1;
            ComposeUpTo(1);
            FitToControl();
            if (n > 1 && m_delayAnimation != 0) {
                m_buildPending = true;
                RunTimer(2);
                return n;
            }
            FinishBuild();
        }
    }
    if (n == 0) {
        m_gifData.clear();
        ClearAnimation();
    }
    return n;
}

gif::FrameIndices ucAniGIF::ShownIndices(int frame) const {
    gif::FrameIndices px = gif::DecodeFrame(m_frameBytes, m_records, frame - 1);
    gif::MirrorIndices(px, m_mirrored);
    return px;
}

// Frames are composed in order; one before the frame composed last starts again from frame 1.
void ucAniGIF::ComposeUpTo(int frame) {
    if (frame < 1 || frame > FrameCount() || frame == m_composed) return;
    if (frame < m_composed) m_composed = 0;
    // Shown unscaled, the canvas is the box's picture too: let go of it, so that it is drawn on without
    // a copy (the frame composed here is shown next).
    if (!m_scaled.isNull() && m_scaled.constBits() == m_canvas.constBits()) {
        m_scaled = QImage();
        m_scaledFrame = 0;
        SetPicture(QImage(), QRect()); // shown again at once: nothing to paint meanwhile
    }
    while (m_composed < frame) {
        m_changed |= gif::DrawFrame(m_records, ShownIndices(m_composed + 1), m_composed, m_canvas, m_pending);
        ++m_composed;
    }
}

qint64 ucAniGIF::ComposedBytesHeld() const {
    qint64 bytes = 0;
    std::vector<const uchar*> counted;
    for (const QImage* image : {&m_canvas, &m_pending.Under, &m_scaled})
        if (!image->isNull() && std::find(counted.begin(), counted.end(), image->constBits()) == counted.end()) {
            counted.push_back(image->constBits());
            bytes += image->sizeInBytes();
        }
    return bytes;
}

void ucAniGIF::FinishBuild() {
    m_buildPending = false;
    // After the second pass a load without bytes no longer loads these again.
    m_gifData.clear();
    if (!(m_delayAnimation & 2)) RunTimer(1);
    else ShowFrame();
}

void ucAniGIF::CompletePendingBuild() {
    if (!m_buildPending) return;
    m_timer->stop();
    m_buildPending = false;
    m_gifData.clear();
}

void ucAniGIF::ClearAnimation() {
    m_timer->stop();
    m_parked = false;
    m_buildPending = false;
    m_action = 0;
    m_curFrame = 0;
    m_loopsDone = 0;
    m_frameBytes.clear();
    m_canvas = QImage();
    m_pending = gif::PendingDisposal{};
    m_composed = 0;
    m_changed = QRect();
    m_scaled = QImage();
    m_region.reset();
    m_opaque = QRegion();
    m_opaqueSize = QSize();
    m_scaledFrame = 0;
    m_scaledSize = QSize();
    if (m_lastRegion) SetWindowRegion(std::nullopt);
    m_lastRegion.reset();
    SetPicture(QImage());
}

bool ucAniGIF::RunTimer(int mode) {
    if (mode == 0) {
        // A stop before the second pass ends it: a later play goes on from here.
        CompletePendingBuild();
        m_timer->stop();
        m_parked = false;
        m_action = 0;
        return false;
    }
    if (m_action == 1) return false;
    m_action = 0;
    if (m_curFrame == 0 || FrameCount() < 2 || m_hold) return false;
    if (mode == 1) CompletePendingBuild();
    m_buildTimer = mode == 2;
    m_timer->start(mode == 2 ? kBuildDelayMs : FrameDelay(m_curFrame));
    m_action = 1;
    return true;
}

int ucAniGIF::FrameDelay(int frame) const {
    const int delay = frame >= 1 && frame <= FrameCount() ? m_records.Frames[size_t(frame - 1)].Delay : 0;
    return std::max(delay, m_minFrameDelay);
}

void ucAniGIF::OnTick() {
    if (m_buildTimer) {
        OnBuildTimer();
        return;
    }
    QWidget* w = widget();
    // Loaded while hidden: the next show plays it.
    if (!w || !w->isVisible()) {
        SetAction(2);
        return;
    }
    // Scrolled out of sight or covered: the paint that shows it again goes on. The client area is
    // asked, since it covers the frame widget as an opaque child.
    QWidget* client = ClientWidget();
    if (client && client->visibleRegion().isEmpty()) {
        m_parked = true;
        return;
    }
    OnAnimationTimer();
}

void ucAniGIF::OnAnimationTimer() {
    m_timer->stop();
    m_parked = false;
    if (m_curFrame == 0) return;
    CompletePendingBuild();
    bool wrapped = false;
    if (++m_curFrame > FrameCount()) {
        m_curFrame = 1;
        wrapped = true;
    }
    bool ended = false;
    if (wrapped && m_loops != 0 && ++m_loopsDone >= m_loops) {
        m_action = 0;
        m_loopsDone = 0;
        ended = true;
    }
    ShowFrame();
    if (!ended) {
        m_buildTimer = false;
        m_timer->start(FrameDelay(m_curFrame));
        m_action = 1;
    } else {
        Fire("LoopsEnded", LoopsEnded);
    }
}

void ucAniGIF::OnBuildTimer() {
    m_timer->stop();
    m_action = 0;
    if (!m_buildPending) return;
    FinishBuild();
}

void ucAniGIF::SetHoldFirstFrame(bool hold) {
    if (hold == m_hold) return;
    if (hold) {
        SetAction(0);
        m_hold = true;
        return;
    }
    m_hold = false;
    if (widget() && widget()->isVisible()) RunTimer(1);
}

void ucAniGIF::OnShown() { RunTimer(1); }

void ucAniGIF::OnHidden() { SetAction(2); }

void ucAniGIF::OnPainted() {
    if (!m_parked || m_action != 1) return;
    m_parked = false;
    // Deferred: the paint in progress is not disturbed.
    m_buildTimer = false;
    m_timer->start(0);
}

void ucAniGIF::SetAction(int act) {
    if (m_curFrame == 0) return;
    switch (act) {
    case 0:
        RunTimer(0);
        m_loopsDone = 0;
        m_curFrame = 1;
        ShowFrame();
        break;
    case 1: RunTimer(1); break;
    case 2:
        if (m_action != 0) {
            RunTimer(0);
            m_action = 2;
        }
        break;
    case 3:
        RunTimer(0);
        if (++m_curFrame > FrameCount()) m_curFrame = 1;
        m_action = 2;
        ShowFrame();
        break;
    case 4:
        SetAction(0);
        RunTimer(1);
        break;
    default: break;
    }
}

int ucAniGIF::LoopsRemaining() const {
    if (m_curFrame == 0) return -1;
    return m_loops == 0 ? 0 : m_loops - m_loopsDone;
}

int ucAniGIF::ActualWidth() const {
    const double twips = m_records.ScreenWidth * TwipsPerPixelX();
    return int(std::floor(Parent() ? Parent()->TwipsToUnitsX(twips, false) : twips));
}

int ucAniGIF::ActualHeight() const {
    const double twips = m_records.ScreenHeight * TwipsPerPixelY();
    return int(std::floor(Parent() ? Parent()->TwipsToUnitsY(twips, false) : twips));
}

void ucAniGIF::SetStretch(int newScale) {
    if (newScale < 0 || newScale > 4 || newScale == m_stretch) return;
    m_stretch = newScale;
    const int was = m_action;
    SetAction(2);
    FitToControl();
    SetAction(was);
    if (was != 1) ShowFrame();
}

void ucAniGIF::SetMirrored(int style) {
    if (style < 0 || style > 3) return;
    if (m_curFrame == 0) {
        m_mirrored = style;
        return;
    }
    if (style == m_mirrored) return;
    const int was = m_action;
    SetAction(2);
    const int flips = style ^ m_mirrored;
    for (gif::GifFrame& f : m_records.Frames) gif::MirrorRect(f, flips, m_records.ScreenWidth, m_records.ScreenHeight);
    m_mirrored = style;
    // The shown frame is composed again, turned, from frame 1.
    m_composed = 0;
    m_scaledFrame = 0;
    ShowFrame();
    if (was == 1) SetAction(1);
}

void ucAniGIF::SetMinFrameDelay(int delay) { m_minFrameDelay = std::clamp(delay, 10, 32700); }

void ucAniGIF::SetLoops(int count) {
    if (count == m_loops) return;
    m_loops = count == INT_MIN ? INT_MAX : std::abs(count);
}

void ucAniGIF::SetDelayAnimation(int mode) {
    if (mode >= 0 && mode <= 3) m_delayAnimation = mode;
}

void ucAniGIF::geometryApplied() {
    PictureBox::geometryApplied();
    FitToControl();
}

// The resize handler: the factors for the control's size by Stretch, and the size it takes then.
void ucAniGIF::FitToControl() {
    QWidget* client = ClientWidget();
    if (m_curFrame == 0 || m_resizing || !client || !widget()) return;
    const QSize inner = client->size();
    const gif::ScaledSize s =
        gif::GetScaledSize(m_stretch, inner.width(), inner.height(), m_records.ScreenWidth, m_records.ScreenHeight);
    m_factorX = s.FactorX;
    m_factorY = s.FactorY;
    if (QSize(s.Width, s.Height) != inner) {
        const QSize border = widget()->size() - inner;
        m_resizing = true;
        MoveTwips(LeftTwips(), TopTwips(), (s.Width + border.width()) * TwipsPerPixelX(),
                  (s.Height + border.height()) * TwipsPerPixelY());
        m_resizing = false;
    }
    ShowFrame();
}

void ucAniGIF::ShowFrame() {
    if (m_curFrame == 0) return;
    const QSize before = m_scaled.size(); // what the box shows now; the composition may let go of it
    ComposeUpTo(m_curFrame);
    if (m_composed != m_curFrame) return;
    const QSize size(RoundEven(m_factorX * double(m_records.ScreenWidth)), RoundEven(m_factorY * double(m_records.ScreenHeight)));
    // The whole picture is painted again unless a step changed only part of it.
    QRect repaint = QRect(QPoint(0, 0), size);
    if (m_scaledFrame != m_curFrame || size != m_scaledSize) {
        m_scaledFrame = m_curFrame;
        m_scaledSize = size;
        // After a step at the same size only what the canvas changed is scaled and looked at again.
        const bool follows = m_opaqueSize == size && before == size;
        QRect area = repaint;
        if (size.isEmpty()) {
            m_scaled = QImage();
        } else if (size == m_canvas.size()) {
            m_scaled = m_canvas;
            if (follows) area = m_changed & m_canvas.rect();
        } else {
            // The maps are made at the first step at a size: a load or a resize scales whole.
            if (follows && (m_mapFrom != m_canvas.size() || m_mapTo != size)) {
                m_mapFrom = m_canvas.size();
                m_mapTo = size;
                NearestPixelMaps(m_mapFrom, m_mapTo, m_mapX, m_mapY);
            }
            if (!follows || m_mapX.empty() || m_mapFrom != m_canvas.size() || m_mapTo != size)
                m_scaled = m_canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            else
                area = ScaleInto(MappedArea(m_changed, m_mapX, m_mapY));
        }
        // Pixels no frame covers let the page through and do not take the mouse.
        if (m_scaled.isNull()) {
            m_opaque = QRegion();
            m_opaqueSize = QSize();
        } else if (!follows || area == repaint) {
            m_opaque = OpaqueRegion(m_scaled, m_scaled.rect());
            m_opaqueSize = size;
        } else if (!area.isEmpty()) {
            m_opaque = m_opaque.subtracted(QRegion(area)).united(OpaqueRegion(m_scaled, area));
        }
        if (follows) repaint = area;
        m_changed = QRect();
        m_region.reset();
        if (!m_scaled.isNull() && m_opaque != QRegion(m_scaled.rect())) m_region = m_opaque;
    }
    SetPicture(m_scaled, repaint);
    if (!m_lastRegion || *m_lastRegion != m_region) {
        SetWindowRegion(m_region);
        m_lastRegion = m_region;
    }
}

// Scales `area` of the picture anew from the canvas by the nearest-pixel maps, in place: the same
// pixels as Qt's scaling of the whole canvas. Returns what it scaled: all of it for a new picture.
QRect ucAniGIF::ScaleInto(QRect area) {
    if (m_scaled.size() != m_mapTo || m_scaled.format() != QImage::Format_ARGB32_Premultiplied) {
        m_scaled = QImage(m_mapTo, QImage::Format_ARGB32_Premultiplied);
        area = m_scaled.rect();
    }
    // The box's picture lets go of it, so that it is drawn on without a copy.
    if (!m_scaled.isDetached() && Picture().constBits() == m_scaled.constBits()) SetPicture(QImage(), QRect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(m_canvas.constScanLine(m_mapY[size_t(y)]));
        auto* out = reinterpret_cast<QRgb*>(m_scaled.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) out[x] = in[m_mapX[size_t(x)]];
    }
    return area;
}

QByteArray ucAniGIF::AnimatedGIFBytes() const {
    if (m_curFrame == 0 || m_curFrame > FrameCount()) return {};
    const gif::GifFrame& f = m_records.Frames[size_t(m_curFrame - 1)];
    const gif::ColorTable& table = m_records.ColorTables[size_t(std::clamp(f.ColorTable, 0, int(m_records.ColorTables.size()) - 1))];
    return gif::EncodeFrameGIF(ShownIndices(m_curFrame), table, f.Transparent != 0, f.TransIndex);
}

QImage ucAniGIF::AnimatedGIF() const { return gif::PictureFromBytes(AnimatedGIFBytes()); }

void ucAniGIF::CopyPropertiesFrom(const Control& other) {
    PictureBox::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ucAniGIF&>(other);
    m_minFrameDelay = o.m_minFrameDelay;
    m_stretch = o.m_stretch;
    m_loops = o.m_loops;
    m_delayAnimation = o.m_delayAnimation;
    m_mirrored = o.m_mirrored;
    m_hold = o.m_hold;
}

void ucAniGIF::Disposing() {
    ClearAnimation();
    LoopsEnded = nullptr;
    PictureBox::Disposing();
}

} // namespace platform
