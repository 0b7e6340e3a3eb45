#pragma once
// Placeholder until the step is built.

#include "platform/ui/form.h"

class frmNew2A : public platform::FormOf<frmNew2A> {
public:
    frmNew2A() : FormOf(QStringLiteral("frmNew2A")) {}
};
