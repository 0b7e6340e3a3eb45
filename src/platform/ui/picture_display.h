#pragma once
// The picture display: shows one picture, whole (fit mode) or at a zoom factor with scroll bars
// (zoom mode), and carries a selection rectangle in picture pixels that the user draws, moves and
// resizes with the mouse. The picture editor shows the picture being edited in it.
//
// Display pixels are pixels of the control's widget, from its top left corner; the scroll bars of a
// zoomed view sit at its right and bottom edges. The base mouse events report twips, as every
// control does; MouseUpImage reports the picture pixel under the pointer. On a release the control
// first updates the selection, then fires MouseUp and last MouseUpImage.
//
// Painting never scales the whole picture: fit mode draws a smooth copy made once per picture and
// size, zoom mode draws only the part in view.

#include "platform/ui/control.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <memory>

class QPainter;

namespace platform {

// Scale and offsets of a picture shown whole in an area of the given size in pixels: a picture
// that fits is shown at its own size and centred, a larger one scaled down uniformly and centred
// along the other axis. Single precision, as the editor computes the same view.
struct FitView {
    float Scale = 1;
    float OffsetX = 0;
    float OffsetY = 0;
};
FitView FitPicture(float areaWidth, float areaHeight, int pictureWidth, int pictureHeight);

// In picture pixels, right and bottom exclusive; all four 0 is no selection.
struct PictureSelection {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsNone() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    bool operator==(const PictureSelection&) const = default;
};

class PictureDisplay : public Control {
public:
    PictureDisplay(Container* parent, QString name);
    ~PictureDisplay() override;

    // Yes keeps the display mode, zoom factor and scroll position over a change of picture (an
    // edit of the picture shown); No goes back to fit mode.
    enum class KeepView { No, Yes };
    // The picture is shared, not copied. The selection is kept, held to the new picture.
    void SetPicture(const QImage& picture, KeepView keep = KeepView::No);
    const QImage& Picture() const { return m_picture; }
    bool HasPicture() const { return !m_picture.isNull(); }
    // Leaves no picture and no selection.
    void ClearPicture();

    void SetFitMode();
    bool IsFitMode() const { return m_fit; }
    // Zoom mode at a factor of display pixels per picture pixel; 380 outside (0, kMaxZoom].
    void SetZoom(double factor);
    static constexpr double kMaxZoom = 1024;
    // Display pixels per picture pixel as shown: the fit scale in fit mode.
    double Zoom() const;
    // On while zoomed: a zoom-mode picture larger than the area scrolls with scroll bars. Off, it
    // shows from its top left corner without bars. Fit mode turns it off.
    void SetZoomedView(bool on);
    bool ZoomedView() const { return m_zoomedView; }
    // The scroll position of a zoomed view in display pixels (0, 0 without scroll bars).
    QPoint ScrollPosition() const;
    void SetScrollPosition(QPoint position);

    // Picture pixel <-> display pixel, for the view shown.
    QPointF ToDisplay(QPointF picturePoint) const;
    QPointF ToPicture(QPoint displayPoint) const;

    PictureSelection Selection() const { return m_selection; }
    // Taken as given, held to the picture; an empty rectangle is no selection. Redraws.
    void SetSelection(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The outline's dash colours, platform colour values (yellow and red to start with).
    void SetSelectionColors(int color1, int color2);
    int SelectionColor1() const { return m_color1; }
    int SelectionColor2() const { return m_color2; }
    // Whether the user draws, moves and resizes the selection with the left button.
    void SetMouseSelection(bool on);
    bool MouseSelection() const { return m_mouseSelection; }
    // Height per width that a selection drawn or resized with the mouse keeps; 0 leaves it free.
    // 380 for a negative or non-finite ratio.
    void SetSelectionRatio(double heightPerWidth);
    double SelectionRatio() const { return m_ratio; }

    // The ellipse inscribed in the selection, outlined in black over the picture until the next
    // Refresh, change of picture or selection, or return to fit mode.
    void SetEllipseOutline(bool on);
    bool EllipseOutline() const { return m_ellipse; }

    // The smooth copy fit mode draws (null while the picture is shown at its own size).
    const QImage& FitCopy() const { return m_fitCopy; }

    // Redraws, and takes the ellipse outline away.
    void Refresh() override;

    // Released over the picture: X, Y the picture pixel under the pointer.
    std::function<void(int Button, int Shift, int X, int Y)> MouseUpImage;

    void Disposing() override;

protected:
    void geometryApplied() override;

private:
    class Widget;
    friend class Widget;
    enum class Grip { None, Draw, Move, Resize };

    Widget* view() const;
    // The area the picture is shown in, in display pixels (the widget without its scroll bars).
    QRect area() const;
    // Scale and picture origin in display pixels for the view shown.
    void viewGeometry(double& scale, double& originX, double& originY) const;
    void updateScrollBars();
    void applySelection(PictureSelection s);
    void paint(QPainter& p);
    void drawSelection(QPainter& p) const;
    // The handle (0 to 7, clockwise from the top left corner) at a display point, or -1.
    int handleAt(QPoint d) const;
    bool insideSelection(QPoint d) const;
    void updatePointer(QPoint d);
    void mousePressed(QPoint d, Qt::MouseButton b);
    void mouseMoved(QPoint d);
    void mouseReleased(QPoint d, Qt::MouseButton b, int shift);
    void fireReleaseOverPicture();

    QImage m_picture;
    QImage m_fitCopy;
    bool m_fit = true;
    double m_zoom = 1;
    bool m_zoomedView = false;

    PictureSelection m_selection;
    int m_color1 = 0x00FFFF, m_color2 = 0x0000FF;
    bool m_mouseSelection = false;
    double m_ratio = 0;
    bool m_ellipse = false;

    // The mouse's hold on the selection from a press to its release.
    Grip m_grip = Grip::None;
    int m_handle = -1;
    QPoint m_pressDisplay;
    QPointF m_pressPicture;
    PictureSelection m_atPress;
    bool m_dragged = false;
    // The release over the picture waiting for MouseUpImage, after MouseUp.
    bool m_releaseOverPicture = false;
    int m_releaseButton = 0, m_releaseShift = 0, m_releaseX = 0, m_releaseY = 0;
};

} // namespace platform
