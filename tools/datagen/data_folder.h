#pragma once
// Writes the data folder that ships with the program: the installed layouts "Styles.xml", a
// backgrounds folder for every format (with the agendas' printed pages), the calendar's verso
// backgrounds, pattern tiles and clip-art.

#include <QString>

namespace datagen {

// Writes into folder (made when missing); throws std::runtime_error on any failure. The pictures
// with text need a QGuiApplication.
void WriteDataFolder(const QString& folder);

} // namespace datagen
