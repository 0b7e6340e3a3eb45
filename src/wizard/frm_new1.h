#pragma once
// Placeholder until the step is built.

#include "platform/ui/form.h"

class frmNew1 : public platform::FormOf<frmNew1> {
public:
    frmNew1() : FormOf(QStringLiteral("frmNew1")) {}
};
