#include "platform/settings.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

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
// The store holds the customer's name and e-mail address: its file is the user's alone. QSettings
// replaces the file on each write and gives the new one the old one's mode, so the file is made (or
// put right) owner-only before the write, and checked again after it. The registry has no file.
void KeepOwnerOnly(const QString& file) {
#ifndef Q_OS_WIN
    constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (file.isEmpty()) return;
    const QFileInfo info(file);
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        // Made empty and owner-only: no moment in which the values can be read by others.
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        return;
    }
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (info.permissions() & others) QFile::setPermissions(file, kOwnerOnly);
#else
    Q_UNUSED(file);
#endif
}

// Applies change to the store and writes it out, keeping its file owner-only.
template <class Change>
bool WriteStore(QSettings& store, Change&& change) {
    KeepOwnerOnly(store.fileName());
    change();
    store.sync();
    KeepOwnerOnly(store.fileName());
    return store.status() == QSettings::NoError;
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
    const QString k = groupKey(section, key);
    // A value the user's own store already holds is not written again: each write replaces the file
    // and waits for the disk, and the start-up stores the folder and ratios it has just read.
    store->setFallbacksEnabled(false);
    const QVariant held = store->value(k);
    if (held.typeId() == QMetaType::QString && held.toString() == value) {
        KeepOwnerOnly(store->fileName());
        return;
    }
    if (!WriteStore(*store, [&] { store->setValue(k, value); })) Raise(errPathFileAccess);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    if (section.isEmpty()) Raise(errInvalidCall);
    auto store = openStore(appName);
    WriteStore(*store, [&] { store->remove(groupKey(section, key)); });
}

int32_t GetSettingInRange(const QString& appName, const QString& section, const QString& key, int32_t defaultValue,
                          int32_t lo, int32_t hi) {
    const double v = CDbl(GetSetting(appName, section, key, QString::number(defaultValue)));
    return CLng(std::clamp(v, double(lo), double(hi)));
}

QString SettingsFile(const QString& appName) {
#ifdef Q_OS_WIN
    if (folderOverride().isEmpty()) return {};
#endif
    return openStore(appName)->fileName();
}

void SetSettingsFolder(const QString& folder) { folderOverride() = folder; }

} // namespace platform
