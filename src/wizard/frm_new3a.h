#pragma once
// Placeholder until the step is built.

#include "platform/ui/form.h"

class frmNew3A : public platform::FormOf<frmNew3A> {
public:
    frmNew3A() : FormOf(QStringLiteral("frmNew3A")) {}
};
