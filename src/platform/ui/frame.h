#pragma once
// Frames: a captioned border that holds controls. Its children are placed in twips from the frame's
// outer corner, as on the platform: the caption sits in the top border line and takes no room of
// its own, so the layouts put the first child below it.

#include "platform/ui/control.h"

#include <QRect>

namespace platform {

class FrameWidget;

class Frame : public Control, public Container {
public:
    Frame(Container* parent, QString name);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // 0 shows neither border nor caption, 1 both.
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    // Where the caption is drawn, in pixels from the frame's corner; empty without border or caption.
    QRect CaptionRect() const;

    QWidget* ClientWidget() const override { return widget(); }
    Form* OwnerForm() override { return ParentForm(); }
    int ContainerGround() const override { return BackColor(); }
    void CopyPropertiesFrom(const Control& other) override;

protected:
    void geometryApplied() override { ArrangeAligned(); }

private:
    FrameWidget* box() const;
    QString m_caption;
    int m_borderStyle = 1;
};

} // namespace platform
