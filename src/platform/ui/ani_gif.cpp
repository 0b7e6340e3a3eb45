#include "platform/ui/ani_gif.h"

#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"

#include <QBitmap>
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

bool Opaque(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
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
    while (m_composed < frame) {
        m_composedImage = QImage(); // not shared with the canvas, which is then drawn on without a copy
        gif::ComposeFrame(m_records, ShownIndices(m_composed + 1), m_composed, m_canvas, m_composedImage);
        ++m_composed;
    }
}

qint64 ucAniGIF::ComposedBytesHeld() const {
    qint64 bytes = 0;
    std::vector<const uchar*> counted;
    for (const QImage* image : {&m_canvas, &m_composedImage, &m_scaled})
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
    m_composedImage = QImage();
    m_composed = 0;
    m_scaled = QImage();
    m_region.reset();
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
    ComposeUpTo(m_curFrame);
    if (m_composed != m_curFrame) return;
    const QSize size(RoundEven(m_factorX * double(m_records.ScreenWidth)), RoundEven(m_factorY * double(m_records.ScreenHeight)));
    if (m_scaledFrame != m_curFrame || size != m_scaledSize) {
        m_scaledFrame = m_curFrame;
        m_scaledSize = size;
        QImage shown = size.isEmpty() ? QImage() : m_composedImage;
        if (!shown.isNull() && shown.size() != size) shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_scaled = shown;
        // Pixels no frame covers let the page through and do not take the mouse.
        m_region.reset();
        if (!shown.isNull() && !Opaque(shown)) {
            const QImage alpha = shown.createAlphaMask();
            if (!alpha.isNull()) {
                QRegion opaque(QBitmap::fromImage(alpha));
                if (opaque != QRegion(shown.rect())) m_region = opaque;
            }
        }
    }
    SetPicture(m_scaled);
    if (!m_lastRegion || *m_lastRegion != m_region) {
        SetWindowRegion(m_region);
        m_lastRegion = m_region;
    }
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
