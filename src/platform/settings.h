#pragma once
// The per-user settings store: application name, section, key; every value is text.
// Backed by QSettings in the native format; tests point it at a temporary folder. The store holds the
// customer's name and e-mail address, so where it is a file, that file is the user's alone (0600).

#include <QString>

#include <cstdint>

namespace platform {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
// Removes a key, or the whole section when key is empty.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = {});

// A whole-number setting held to [lo, hi] (defaultValue when the key is absent): a hand-edited store
// cannot size windows, grids or pictures beyond reason. A number of any size is taken as its nearest
// bound; text that is no number raises 13, as CInt does.
int32_t GetSettingInRange(const QString& appName, const QString& section, const QString& key, int32_t defaultValue,
                          int32_t lo, int32_t hi);

// The file that holds the application's store; "" where the store is no file (the registry).
QString SettingsFile(const QString& appName);

// Keeps the store under this folder (for tests); an empty folder restores the user's default.
void SetSettingsFolder(const QString& folder);

} // namespace platform
