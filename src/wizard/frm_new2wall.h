#pragma once
// The wall-art shape and size step, one window per material ("frmNew2PT", "frmNew2CV", "frmNew2DB",
// "frmNew2PX", told apart by the material's prefix): five shapes, each with its list of sizes; picking
// a size also chooses its shape. Next makes the product code; the shapes that come both ways (R, C)
// go on to the material's orientation step, the others are made at once. Back returns to the first
// step.

#include "platform/ui/frame.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2WallArt : public wizard::Step {
public:
    // The step of a material, by its index in wizard::wall_art::kPrefixes; lives to the end of the run.
    static frmNew2WallArt& For(int material);
    static frmNew2WallArt& Get(int material);

    platform::Frame* frmNewFormat = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optNewFormat; // by wizard::wall_art::Shapes()
    platform::ControlArray<platform::ComboBox> cmbSize;          // the same index as its shape

    int Material() const { return m_material; }
    QString Prefix() const;

    void Form_Load() override;
    void optNewFormat_Click(int Index);
    void cmbSize_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;

private:
    explicit frmNew2WallArt(int material);
    int m_material;
    bool bLoading = false;
};
