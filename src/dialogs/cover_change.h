#pragma once
// What the cover type and binding dialogs share: their controls, and what their OK does to the open
// album once the rules have said what changes: one undo step of both documents, the code and the
// product values, a new cover document where the change asks for one, COVER, the layout strip and
// the tabs, the changed mark.

#include "dialogs/cover_binding_rules.h"

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "platform/xml.h"

#include <functional>
#include <optional>

namespace platform {
class Guard;
}

namespace coverbinding {

// Whether a cover document holds the user's work: a picture in a frame, a clip-art or a text frame.
// The empty frames a new cover document starts with are none.
bool HoldsWork(const platform::XmlDocument& cover);

// True when the change replaces no cover document holding work, or when the user agrees to it.
bool ConfirmReplacement(const Change& change);

// The controls both dialogs share by design: a group box holding three options in a borderless box,
// OK (the default button) and Cancel, in a fixed window centred on the screen.
struct ChoiceControls {
    platform::Frame*& group;
    platform::PictureBox*& box;
    platform::ControlArray<platform::OptionButton>& options;
    platform::CommandButton*& ok;
    platform::CommandButton*& cancel;
};
inline constexpr int kChoices = 3;
void CreateChoiceControls(platform::Form& form, const ChoiceControls& c, const QString& groupName,
                          const QString& optionsName, const std::function<void(int)>& clicked,
                          const std::function<void()>& okClicked, const std::function<void()>& cancelClicked);
// The index of the first option set; none when none is.
std::optional<int> ChosenOption(platform::Guard& g, platform::ControlArray<platform::OptionButton>& options);
// The click handler's rule: the options other than `index` cleared.
void ClearOtherOptions(platform::Guard& g, platform::ControlArray<platform::OptionButton>& options, int index);

// OK's work once the rules have said what changes (nothing changes without a choice): false when
// the user keeps a cover that would be replaced, and the dialog stays open.
bool ConfirmAndApply(platform::Guard& g, const std::optional<Change>& change, bool styles);

// The change applied; `styles`: the layout strip is built again whatever the layout type (the
// binding dialog), else only when the new layout type differs. Each failing step goes to g and the
// next one runs.
void Apply(platform::Guard& g, const Change& change, bool styles);

} // namespace coverbinding
