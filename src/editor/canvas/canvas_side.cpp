/*
 * Translates between a document element and the index of the control that shows it, in both
 * directions. SlotElement and SlotIndexOf both go through Element, so the choice of document is
 * made in one place.
 */
#include "editor/canvas/canvas_side.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/album_documents.h"
#include "platform/errors.h"
#include "editor/canvas/vendaro_extra.h"

using namespace modGlobal;

pugi::xml_node CanvasSide::Element(int part) const {
    if (!cover) return modGlobal::ChildAt(domAlbum.documentElement(), part - 1);
    // ChildAt counts from zero: with iPages 24 this takes the 25th child, whatever part is passed.
    if (sCover == QStringLiteral("SP")) return modGlobal::ChildAt(domAlbum.documentElement(), iPages);
    return modGlobal::ChildAt(domCover.documentElement(), part - 1);
}

pugi::xml_node CanvasSide::SlotElement(const char* kind, int index, int16_t perPart) const {
    const ControlSlot at = SlotOfIndex(index, perPart);
    // position counts from zero, Element from one.
    const pugi::xml_node e = NthChildNamed(Element(at.position + 1), kind, at.slot);
    if (!e) platform::Raise(platform::errSubscript, QStringLiteral("No %1 element for control %2").arg(QLatin1String(kind)).arg(index));
    return e;
}

int CanvasSide::SlotIndexOf(const pugi::xml_node& element, int part, int16_t perPart) const {
    if (!element || element.parent() != Element(part)) return 0;
    int rank = 1;
    for (pugi::xml_node e = element.previous_sibling(element.name()); e; e = e.previous_sibling(element.name())) ++rank;
    // With perPart 2, a third element of that name has no slot and gives 0.
    return rank <= perPart ? ControlIndex(part, rank, perPart) : 0;
}
