#include "platform/settings.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include <QSettings>

#include <algorithm>
#include <memory>

namespace platform {

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}

// QSettings nests groups at "/" (and at "\\" in the registry). Names stay flat, as the platform's store
// keeps them, and distinct: both separators and the escape itself are encoded.
QString flatName(const QString& name) {
    QString n = name;
    n.replace(u'%', QStringLiteral("%25"));
    n.replace(u'/', QStringLiteral("%2F"));
    n.replace(u'\\', QStringLiteral("%5C"));
    return n;
}

QString groupKey(const QString& section, const QString& key) {
    const QString s = flatName(section);
    return key.isEmpty() ? s : s + u'/' + flatName(key);
}
} // namespace

static std::unique_ptr<QSettings> openStore(const QString& appName) {
    if (appName.isEmpty()) Raise(errInvalidCall);
    if (!folderOverride().isEmpty())
        return std::make_unique<QSettings>(folderOverride() + u'/' + appName + QStringLiteral(".conf"),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue) {
    if (section.isEmpty() || key.isEmpty()) Raise(errInvalidCall);
    auto store = openStore(appName);
    const QVariant v = store->value(groupKey(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    if (section.isEmpty() || key.isEmpty()) Raise(errInvalidCall);
    auto store = openStore(appName);
    store->setValue(groupKey(section, key), value);
    store->sync();
    if (store->status() != QSettings::NoError) Raise(errPathFileAccess);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    if (section.isEmpty()) Raise(errInvalidCall);
    auto store = openStore(appName);
    store->remove(groupKey(section, key));
    store->sync();
}

int32_t GetSettingInRange(const QString& appName, const QString& section, const QString& key, int32_t defaultValue,
                          int32_t lo, int32_t hi) {
    const double v = CDbl(GetSetting(appName, section, key, QString::number(defaultValue)));
    return CLng(std::clamp(v, double(lo), double(hi)));
}

void SetSettingsFolder(const QString& folder) { folderOverride() = folder; }

} // namespace platform
