#include "app/folders.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QSet>

#include <optional>

namespace modGlobal {

namespace {

const QString kThumbnailCache = QStringLiteral("thumbnail.dat");

bool EndsWithSeparator(const QString& s) { return s.endsWith(u'\\') || s.endsWith(u'/'); }
QString WithSeparator(const QString& folder, QChar separator) {
    return folder.isEmpty() || EndsWithSeparator(folder) ? folder : folder + separator;
}

// A path in the file system's form, cleaned and ending with "/", for comparing folders.
QString FolderKey(const QString& path) { return WithSeparator(QDir::cleanPath(platform::NativePath(path)), u'/'); }

// The part of path below folder, in stored form ("\" separators); empty when it is not below it.
std::optional<QString> Below(const QString& path, const QString& folder) {
    const QString p = FolderKey(path), f = FolderKey(folder);
    if (!p.startsWith(f)) return std::nullopt;
    QString rest = p.mid(f.size());
    rest.replace(u'/', u'\\');
    return rest;
}

void MakeFolder(const QString& folder) {
    if (!QDir().mkpath(platform::NativePath(folder))) platform::Raise(platform::errPathFileAccess);
}

} // namespace

QString UserDataFolder() { return WithSeparator(platform::AppDataFolder(), u'/') + QStringLiteral("Vendaro/"); }

QString ShippedDataFolder() { return WithSeparator(platform::AppPath(), u'\\'); }

QString DataFolder() { return sDataFolder.isEmpty() ? UserDataFolder() : WithSeparator(sDataFolder, u'\\'); }

void SettleDataFolder() {
    sDataFolder = UserDataFolder();
    sStylesFile = sDataFolder + QStringLiteral("Styles.xml");
    sStyles2File = sDataFolder + QStringLiteral("Styles2.xml");
    if (platform::FileExists(sStylesFile)) return;
    MakeFolder(sDataFolder);
    // Without installed layouts there is nothing to copy; the user's copy reports them missing.
    const QString shipped = ShippedDataFolder() + QStringLiteral("Styles.xml");
    if (platform::FileExists(shipped))
        platform::FileCopy(shipped, sStylesFile, platform::Durability::Synced, platform::SourceLinks::Follow,
                           platform::CopyPermissions::NewFile);
}

QString DataFolderFor(const QString& relative) {
    const QString user = DataFolder() + relative;
    if (platform::FolderExists(user)) return user;
    const QString shipped = ShippedDataFolder() + relative;
    return platform::FolderExists(shipped) ? shipped : user;
}

bool IsShippedDataPath(const QString& path) {
    if (!Below(path, ShippedDataFolder())) return false;
    // A data folder inside the program folder (or the program folder itself) is not shipped data.
    return !Below(path, DataFolder());
}

QString UserFolderOf(const QString& folder) {
    if (!IsShippedDataPath(folder)) {
        if (!folder.isEmpty() && !platform::FolderExists(folder)) MakeFolder(folder);
        return folder;
    }
    const QString user = DataFolder() + WithSeparator(*Below(folder, ShippedDataFolder()), u'\\');
    if (!platform::FolderExists(user)) MakeFolder(user);
    return user;
}

QStringList DataFoldersOf(const QString& folder) {
    if (folder.isEmpty()) return {};
    // The user's tree first: it may lie inside the program folder.
    std::optional<QString> relative = Below(folder, DataFolder());
    if (!relative) relative = Below(folder, ShippedDataFolder());
    if (!relative) return {folder};
    const QString user = DataFolder() + WithSeparator(*relative, u'\\');
    const QString shipped = ShippedDataFolder() + WithSeparator(*relative, u'\\');
    if (FolderKey(user) == FolderKey(shipped)) return {user};
    return {user, shipped};
}

QString DataFileIn(const QString& folder, const QString& name) {
    for (const QString& f : DataFoldersOf(folder)) {
        const QString path = platform::ConfinedPath(f, name);
        if (!path.isEmpty() && platform::FileExists(path)) return path;
    }
    return {};
}

QStringList DataFolderFiles(const QString& folder) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& f : DataFoldersOf(folder))
        for (const QString& name : platform::ListFiles(f))
            if (name.compare(kThumbnailCache, Qt::CaseInsensitive) != 0 && !seen.contains(name.toLower())) {
                seen.insert(name.toLower());
                names << name;
            }
    return names;
}

QString UserCacheFolder() { return WithSeparator(platform::CacheFolder(), u'/') + QStringLiteral("Vendaro/"); }

QString ThumbnailCacheOf(const QString& folder) {
    // The user's tree first: it may lie inside the program folder.
    std::optional<QString> relative = Below(folder, DataFolder());
    if (!relative && IsShippedDataPath(folder)) relative = Below(folder, ShippedDataFolder());
    if (!relative) return WithSeparator(folder, u'\\') + kThumbnailCache;
    const QString cacheFolder = UserCacheFolder() + QStringLiteral("Thumbnails\\") + WithSeparator(*relative, u'\\');
    // Without a folder to keep it in the pane simply keeps no cache.
    platform::Try([&] { MakeFolder(cacheFolder); });
    return cacheFolder + kThumbnailCache;
}

} // namespace modGlobal
