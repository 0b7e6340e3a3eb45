// The rules of the clip-art's mouse handlers (editor/frm_vendaro_clipart_mouse.cpp).
#include "editor/interaction/clipart_mouse.h"

#include "document/album_documents.h"
#include "document/xml_access.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace clipartmouse {

// Both uses of cutEmpty go together, so the last separator shows only when the cut item below it
// does.
std::vector<std::pair<const char*, bool>> ClipartMenu(bool cutEmpty) {
    return {{"mnuMoveFigure", true},        {"mnuPopupFigureSep0", true},    {"mnuEdtFigure", false},
            {"mnuDelFigure", false},        {"mnuDelPicturebox", true},      {"mnuCopyPictureBox", false},
            {"mnuPopupFigureSep1", false},  {"mnuRotFig", false},            {"mnuMirFigHor", false},
            {"mnuMirFigVer", false},        {"mnuPopupFigureSep2", true},    {"mnuFig2Front", true},
            {"mnuFig2Back", true},          {"mnuPopupFigureSep3", false},   {"mnuChooseFillColor", false},
            {"mnuChangeBorder", false},     {"mnuChangeTransparency", false}, {"mnuPopupFigureSep4", cutEmpty},
            {"mnuCutFigure", cutEmpty}};
}

int32_t LayoutUnits(double twips, double resz, double zoom) {
    // A scale of zero or less gives 0 before it can reach the divisions.
    if (resz <= 0 || zoom <= 0) return 0;
    // For example, 300 twips at resz 15 and zoom 0.5 give 40 units; a quotient of 2.5 gives 2 and
    // 3.5 gives 4.
    return platform::RoundEven(twips / resz / zoom);
}

pugi::xml_node ClipartOf(const std::function<pugi::xml_node(int part)>& partOf, int index, int max) {
    if (index < 1 || max < 1) return {};
    // The position counts from 0, the part from 1: with max 10, index 23 is the third CLIPART of
    // part 3.
    const ControlSlot at = SlotOfIndex(index, int16_t(max));
    return NthChildNamed(partOf(at.position + 1), xmlel::CLIPART, at.slot);
}

} // namespace clipartmouse
