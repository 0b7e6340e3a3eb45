#pragma once
#include <QString>

namespace modGlobal {
// The program version as peers and documents know it.
inline const QString kProgramVersion = QStringLiteral("3.7v");
// The program's own title (boxes that speak of the program, whatever the edition).
inline const QString kProgramTitle = QStringLiteral("Vendaro");
} // namespace modGlobal
