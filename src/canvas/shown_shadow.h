#pragma once
// The drop shadow (imaging/drop_shadow.h) on the part the editor works on: the side in hand while a
// held object is put back, else the view shown, with that side's height and picture list. The
// shadow painter itself knows nothing of the editor's views.

#include "app/main_window_link.h"
#include "document/album_spec.h"
#include "document/pages.h"
#include "canvas/view_state.h"
#include "imaging/drop_shadow.h"
#include "platform/ui/picture_box.h"

namespace modDropShadow {

inline bool CoverShownForShadow() {
    if (modGlobal::sideInHand) return *modGlobal::sideInHand;
    return modGlobal::ShownViewOfWindow() == modGlobal::View::CoverPart;
}

inline ShadowPart ShownShadowPart() {
    const bool cover = CoverShownForShadow();
    return {cover ? modGlobal::iCoverHeightMM : modGlobal::iPageHeightMM, cover ? modGlobal::arrPicCvr : modGlobal::arrPic};
}

inline void DrawDropShadow(platform::PictureBox& pic) { DrawDropShadow(pic, ShownShadowPart()); }
inline void RemoveDropShadow(platform::PictureBox& pic, int16_t iIndex, float zoom) {
    RemoveDropShadow(pic, iIndex, zoom, ShownShadowPart());
}
inline int16_t GetShadowDepth(const platform::PictureBox& pic, float zoom) {
    return GetShadowDepth(pic, zoom, ShownShadowPart().heightMM);
}

} // namespace modDropShadow
