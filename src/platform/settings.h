#pragma once
// The per-user settings store: application name, section, key; every value is text.
// Backed by QSettings in the native format; tests point it at a temporary folder.

#include <QString>

namespace platform {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
// Removes a key, or the whole section when key is empty.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = {});

// Keeps the store under this folder (for tests); an empty folder restores the user's default.
void SetSettingsFolder(const QString& folder);

} // namespace platform
