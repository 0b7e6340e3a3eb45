#include "ui/edition_icon.h"

#include "app/edition.h"
#include "platform/files.h"
#include "platform/ui/form.h"

namespace modGlobal {

void ApplyEditionIcon(platform::Form& form) {
    if (!EditionUsesIconFile()) return;
    form.LoadIcon(platform::ProgramFile(QStringLiteral("icon32.ico")));
}

} // namespace modGlobal
