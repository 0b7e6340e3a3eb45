#pragma once
// Picture boxes: a control that is a container and a drawing surface. Its client area lies inside
// its border; the positions of its children, its drawing coordinates and the X, Y of its mouse
// events are in its scale units (twips, pixels or a user scale). Without AutoRedraw the Paint event
// runs on every paint; with it the drawing persists and Paint does not fire. Setting the back colour
// clears the drawing, as on the platform.

#include "platform/ui/control.h"
#include "platform/ui/surface.h"

class QFrame;

namespace platform {

class PictureBox : public Control, public Container, public DrawingSurface {
public:
    PictureBox(Container* parent, QString name);

    // 0 none, 1 a sunken border of two pixels.
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    int BackColor() const override { return BackColorValue(); }
    void SetBackColor(int color) override;
    int ContainerGround() const override { return BackColorValue(); }
    // A disabled picture box takes no mouse input: clicks and moves reach what lies beneath it.
    void SetEnabled(bool v) override;
    int ForeColor() const override { return ForeColorValue; }
    void SetForeColor(int color) override { ForeColorValue = color; }

    std::function<void()> Paint;
    std::function<void()> Resize;

    // Container
    QWidget* ClientWidget() const override;
    Form* OwnerForm() override { return ParentForm(); }
    int ScaleMode() const override { return SurfaceScaleMode(); }
    double ScaleLeftUnits() const override { return m_scaleLeft; }
    double ScaleTopUnits() const override { return m_scaleTop; }
    double ScaleWidthUnits() const override { return ScaleWidth(); }
    double ScaleHeightUnits() const override { return ScaleHeight(); }
    // DrawingSurface
    QWidget* SurfaceWidget() const override { return ClientWidget(); }

    double MouseUnitsX(double pixels) const override;
    double MouseUnitsY(double pixels) const override;
    void Refresh() override;
    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

    // Runs the Paint handler (the client area's paint event calls it).
    void firePaint() { Fire("Paint", Paint); }

protected:
    void geometryApplied() override;
    void regionApplied() override;
    void pictureChanged() override;

private:
    QFrame* frame() const;
    QWidget* m_client = nullptr;
    int m_borderStyle = 1;
    QSize m_lastSize;
};

} // namespace platform
