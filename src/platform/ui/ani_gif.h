#pragma once
// The animated picture control: a picture box that shows a GIF and plays it when it has more than one
// frame. The frames come from gif.h (block reader, giflib decode, composition in ARGB with real
// alpha); each control runs one single-shot timer of its own, set anew per frame to the frame's delay
// or MinFrameDelay, whichever is longer. Frame 1 is composed in the load; with DelayAnimation other
// than 0 the second pass (the start of the animation) follows 20 ms later from the message loop, and
// bit 2 keeps the animation from starting then. Showing the control plays it, hiding it pauses it,
// and a tick that finds it scrolled out of sight waits for its next paint before it goes on, so
// controls nobody sees cost no CPU.
//
// Frames are composed as they are shown, each decoded from the GIF's bytes (which the control keeps)
// onto the running canvas; a frame before the one composed last (the loop's start, a stop, a mirror
// change) is reached by composing again from frame 1. The canvas is the frame shown: a frame's
// disposal is done when the next one is drawn. So the memory of an animation of any length is its
// bytes and a few frames: the canvas, its copy scaled to the control, and for a frame of disposal 3
// what lay under it.
//
// The shown frame is the picture of the box, scaled to the control by Stretch (0 to 4) and cut to its
// opaque pixels with the window region, so the page shows through and takes the mouse there. The
// opaque region follows the frames: only the part of the picture a step changed is looked at again.

#include "platform/gif.h"
#include "platform/ui/picture_box.h"

#include <QRegion>

#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace platform {

class ucAniGIF : public PictureBox {
public:
    ucAniGIF(Container* parent, QString name);
    ~ucAniGIF() override;

    // True when the file (or the bytes) gave at least one frame. A name that does not exist loads
    // what the control still holds, which after a finished load is nothing: the control is cleared.
    bool LoadAnimatedGIF_File(const QString& FileName);
    bool LoadAnimatedGIF_Array(const QByteArray& Bytes);

    // The frame shown, as a one-frame GIF89a (empty with no GIF), and as a picture.
    QByteArray AnimatedGIFBytes() const;
    QImage AnimatedGIF() const;

    int FrameCount() const { return int(m_records.Frames.size()); }
    // The GIF's size in the container's units, rounded down.
    int ActualWidth() const;
    int ActualHeight() const;
    int Stretch() const { return m_stretch; }
    void SetStretch(int newScale);
    int MinFrameDelay() const { return m_minFrameDelay; }
    void SetMinFrameDelay(int delay);
    int Loops() const { return m_loops; }
    void SetLoops(int count);
    int LoopsRemaining() const;
    int Mirrored() const { return m_mirrored; }
    void SetMirrored(int style);
    // 0 stopped, 1 playing (also while the deferred build is pending), 2 paused.
    int Action() const { return m_action; }
    // 0 stop, 1 play, 2 pause, 3 step, 4 restart.
    void SetAction(int act);
    int DelayAnimation() const { return m_delayAnimation; }
    void SetDelayAnimation(int mode);
    // 1-based; 0 with no GIF.
    int CurFrame() const { return m_curFrame; }
    // The frame records as shown (mirroring included) and the scale factors.
    const gif::GifRecords& Records() const { return m_records; }
    float FactorX() const { return m_factorX; }
    float FactorY() const { return m_factorY; }
    // Whether the second build pass is still to come.
    bool BuildPending() const { return m_buildPending; }
    // The bytes of the composed pictures the control holds: the running canvas (the frame shown), its
    // copy scaled to the control and what a frame of disposal 3 lay over, each shared picture counted
    // once.
    qint64 ComposedBytesHeld() const;
    // Whether the control's timer is set, and to how many milliseconds.
    bool TimerRunning() const;
    int TimerInterval() const;
    // Held, the control shows frame 1 and plays on no command, for thumbnails and page bitmaps;
    // released, it plays again when it was playing or is shown.
    bool HoldsFirstFrame() const { return m_hold; }
    void SetHoldFirstFrame(bool hold);

    std::function<void()> LoopsEnded;

    // The timer routines: one frame on, and the deferred second pass.
    void OnAnimationTimer();
    void OnBuildTimer();

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

protected:
    void geometryApplied() override;

private:
    class Watcher;
    friend class Watcher;
    int LoadFromGifData();
    void ClearAnimation();
    void ComposeUpTo(int frame);
    gif::FrameIndices ShownIndices(int frame) const;
    void CompletePendingBuild();
    void FinishBuild();
    bool RunTimer(int mode);
    int FrameDelay(int frame) const;
    void FitToControl();
    void ShowFrame();
    QRect ScaleInto(QRect area);
    void OnTick();
    void OnShown();
    void OnHidden();
    void OnPainted();

    std::unique_ptr<QTimer> m_timer;
    std::unique_ptr<Watcher> m_watcher;
    bool m_buildTimer = false;
    bool m_parked = false; // a tick found the control out of sight: the next paint goes on

    QByteArray m_gifData; // what a load without a file or bytes loads again: kept until the second pass
    QByteArray m_frameBytes; // the GIF the frames are decoded from, while it is loaded
    gif::GifRecords m_records;
    QImage m_canvas; // frame m_composed as shown; its disposal is m_pending
    gif::PendingDisposal m_pending;
    int m_composed = 0; // the frame (1-based) m_canvas shows; 0 none
    QRect m_changed;    // what the canvas changed since m_opaque was brought up to date
    bool m_buildPending = false;

    // The shown frame scaled to the control, with its opaque region (none when all of it is opaque).
    QImage m_scaled;
    std::optional<QRegion> m_region;
    QRegion m_opaque;    // the opaque pixels of the canvas scaled to m_opaqueSize, m_changed aside
    QSize m_opaqueSize;  // empty: m_opaque is to be made whole
    // For each pixel scaled from m_mapFrom to m_mapTo the canvas column and row it shows (none: the
    // canvas is scaled whole by Qt). They depend on the sizes alone and are kept over loads.
    std::vector<int> m_mapX, m_mapY;
    QSize m_mapFrom, m_mapTo;
    int m_scaledFrame = 0; // the frame m_scaled shows; 0 none
    QSize m_scaledSize;
    std::optional<std::optional<QRegion>> m_lastRegion;

    int m_minFrameDelay = 50;
    int m_loopsDone = 0;
    int m_action = 0;
    int m_curFrame = 0;
    int m_delayAnimation = 1;
    int m_loops = 0;
    int m_stretch = 1;
    int m_mirrored = 0;
    float m_factorX = 0, m_factorY = 0;
    bool m_resizing = false;
    bool m_hold = false;
};

} // namespace platform
