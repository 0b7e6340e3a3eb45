#pragma once
// Reader of initialisation files (the UI text file) with the profile reader's semantics: section and
// key names match without regard to case, the first section of a name and the first key in it win,
// blanks around the value and one pair of enclosing quotes are removed, the value is cut to 510
// characters. A file is parsed once and kept until it changes on disk.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace platform {

inline constexpr int kProfileValueMax = 510;

// The value, or "" when the file, section or key is missing (the three cannot be told apart).
// Files are read as UTF-8, or as Windows-1252 when they are not valid UTF-8.
QString GetProfileString(const QString& path, const QString& section, const QString& key);

// The values of several (section, key) pairs in their order, from one look at the file.
QStringList GetProfileStrings(const QString& path, const QList<std::pair<QString, QString>>& keys);

// Parses the file on a thread of its own, so that the first lookup finds it read: the start-up
// begins its text file beside the building of the windows.
void ReadProfileAhead(const QString& path);

// How many times a file was parsed (the cache keeps one parse per file version).
int ProfileParseCount();

} // namespace platform
