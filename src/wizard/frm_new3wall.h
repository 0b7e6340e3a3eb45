#pragma once
// The wall-art orientation step, one window per material ("frmNew3PT", "frmNew3CV", "frmNew3DB",
// "frmNew3PX"): landscape or portrait for the shapes that come both ways. Next stores the choice in
// sOrientation and creates the album; Back returns to the material's size step. It shows no picture
// and leaves the price codes to the size step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew3WallArt : public wizard::Step {
public:
    // The step of a material, by its index in wizard::wall_art::kPrefixes; lives to the end of the run.
    static frmNew3WallArt& For(int material);

    platform::Frame* frmOrientation = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optOrientation; // 0 landscape, 1 portrait

    void Form_Load() override;
    void optOrientation_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;

private:
    explicit frmNew3WallArt(int material);
    int m_material;
};
