#pragma once
// What OK of the cover type and binding dialogs does to the open album, once the rules have said
// what changes: one undo step of both documents, the code and the product values, a new cover
// document where the change asks for one, COVER, the layout strip and the tabs, the changed mark.

#include "dialogs/cover_binding_rules.h"

#include "platform/xml.h"

namespace platform {
class Guard;
}

namespace coverbinding {

// Whether a cover document holds the user's work: a picture in a frame, a clip-art or a text frame.
// The empty frames a new cover document starts with are none.
bool HoldsWork(const platform::XmlDocument& cover);

// True when the change replaces no cover document holding work, or when the user agrees to it.
bool ConfirmReplacement(const Change& change);

// The change applied; `styles`: the layout strip is built again whatever the layout type (the
// binding dialog), else only when the new layout type differs. Each failing step goes to g and the
// next one runs.
void Apply(platform::Guard& g, const Change& change, bool styles);

} // namespace coverbinding
