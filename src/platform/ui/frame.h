#pragma once
// Frames: a captioned border that holds controls. Its children are placed in twips from the frame's
// outer corner, as on the platform (the caption takes no room of its own).

#include "platform/ui/control.h"

class QGroupBox;

namespace platform {

class Frame : public Control, public Container {
public:
    Frame(Container* parent, QString name);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // 0 shows neither border nor caption, 1 both.
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    void SetBackColor(int color) override;

    QWidget* ClientWidget() const override { return widget(); }
    Form* OwnerForm() override { return ParentForm(); }
    void CopyPropertiesFrom(const Control& other) override;

protected:
    void geometryApplied() override { ArrangeAligned(); }

private:
    QGroupBox* box() const;
    void applyStyle();
    QString m_caption;
    int m_borderStyle = 1;
};

} // namespace platform
