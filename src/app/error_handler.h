#pragma once
// The common error handler. Every procedure that traps its errors hands each failing step here; the
// first error of a run is recorded in domErrors and reported (silently to the web service when its
// site answers, else in a message box); every later one is swallowed.

#include "platform/errors.h"
#include "platform/xml.h"

#include <QString>

namespace modGlobal {

// The record of the run's reported error: no root until the first error, then
// <ERRORS><ERROR NUMBER= SUB= LINE=/></ERRORS>.
inline platform::XmlDocument domErrors;

void HandleError(const platform::ErrObject& err, const QString& sub, long line);

// Wires the platform's guards to HandleError.
void InstallErrorHandler();

} // namespace modGlobal
