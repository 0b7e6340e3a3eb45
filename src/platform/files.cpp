#include "platform/files.h"

#include "platform/errors.h"
#include "platform/safe_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
QString& appPathOverride() {
    static QString path;
    return path;
}

bool endsWithSeparator(const QString& s) { return s.endsWith(u'\\') || s.endsWith(u'/'); }
} // namespace

namespace {

// The entries of a folder by their name in lower case. While a batch of lookups keeps listings (a
// build over a folder of many photos), each folder is listed once; otherwise every lookup lists it.
struct Listings {
    std::mutex lock;
    int depth = 0;
    QHash<QString, QHash<QString, QString>> byFolder;
};

Listings& listings() {
    static Listings l;
    return l;
}

QHash<QString, QString> ListByLower(const QString& folder) {
    QHash<QString, QString> byLower;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        const QString lower = e.toLower();
        if (!byLower.contains(lower)) byLower.insert(lower, e);
    }
    return byLower;
}

QString EntryIgnoringCase(const QString& folder, const QString& name) {
    const QString key = folder.isEmpty() ? QStringLiteral(".") : folder;
    Listings& l = listings();
    {
        std::lock_guard<std::mutex> hold(l.lock);
        if (l.depth > 0) {
            auto it = l.byFolder.find(key);
            if (it == l.byFolder.end()) it = l.byFolder.insert(key, ListByLower(key));
            return it->value(name.toLower());
        }
    }
    return ListByLower(key).value(name.toLower());
}

} // namespace

bool SameFilePath(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    return FileIdentity(a) == FileIdentity(b);
}

// An existing file's canonical path is never the cleaned path of a missing one, so one key serves
// both cases of SameFilePath.
QString FileIdentity(const QString& stored) {
    if (stored.isEmpty()) return QString();
    const QFileInfo f(NativePath(stored));
    if (f.exists()) return f.canonicalFilePath();
    return QDir::cleanPath(f.absoluteFilePath());
}

QString NativePath(const QString& stored) {
    QString path = stored;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    // Walk the components and fix the letter case of each one that is missing as written.
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString candidate = current.isEmpty() ? part : (current.endsWith(u'/') ? current + part : current + u'/' + part);
        if (!QFileInfo::exists(candidate) && part != u"." && part != u"..") {
            const QString e = EntryIgnoringCase(current, part);
            if (!e.isEmpty()) candidate = current.isEmpty() ? e : (current.endsWith(u'/') ? current + e : current + u'/' + e);
        }
        current = candidate;
    }
    if (path.endsWith(u'/') && !current.endsWith(u'/')) current += u'/';
    return current;
}

QString ShownPath(const QString& stored) { return QDir::toNativeSeparators(QString(stored).replace(u'\\', u'/')); }

QString StoredPath(const QString& native) {
    if (QDir::separator() != u'\\' && native.contains(u'\\'))
        Raise(errBadFileName, QStringLiteral("The name of '") + native +
                                  QStringLiteral("' holds a backslash (\\), which an album cannot store. Rename the file to use it."));
    return QString(native).replace(u'/', u'\\');
}

KeptFolderListings::KeptFolderListings() {
    std::lock_guard<std::mutex> hold(listings().lock);
    ++listings().depth;
}

KeptFolderListings::~KeptFolderListings() {
    std::lock_guard<std::mutex> hold(listings().lock);
    if (--listings().depth == 0) listings().byFolder.clear();
}

QString AppPath() {
    if (!appPathOverride().isEmpty()) return appPathOverride();
    const QByteArray home = qgetenv("VENDARO_HOME");
    if (!home.isEmpty()) {
        QString p = QDir(QString::fromLocal8Bit(home)).absolutePath();
        return p;
    }
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetAppPath(const QString& path) { appPathOverride() = path; }

QString ProgramFile(const QString& name) {
    const QString folder = AppPath();
    return endsWithSeparator(folder) ? folder + name : folder + u'\\' + name;
}

QString ConfinedPath(const QString& folder, const QString& name) {
    // Without a folder there is nothing to stay inside (and the name would land at the root).
    if (folder.isEmpty() || name.isEmpty()) return {};
    QString n = name;
    n.replace(u'/', u'\\');
    if (n.startsWith(u'\\')) return {};
    if (n.size() >= 2 && n[1] == u':') return {};
    for (const QString& part : n.split(u'\\'))
        if (part == u"..") return {};
    return endsWithSeparator(folder) ? folder + n : folder + u'\\' + n;
}

bool FileExists(const QString& path) {
    const QFileInfo fi(NativePath(path));
    return fi.exists() && fi.isFile();
}

namespace {
// A link whose target does not lie in the link's own folder (or below it), or that leads nowhere.
bool LinkLeavesFolder(const QFileInfo& link) {
    if (!link.isSymLink()) return false;
    const QString to = link.canonicalFilePath();
    const QString folder = QFileInfo(link.absolutePath()).canonicalFilePath();
    return to.isEmpty() || folder.isEmpty() || !to.startsWith(folder + u'/');
}
} // namespace

bool IsLinkOutOfFolder(const QString& path) { return LinkLeavesFolder(QFileInfo(NativePath(path))); }

bool FolderExists(const QString& path) {
    const QFileInfo fi(NativePath(path));
    return fi.exists() && fi.isDir();
}

void MkDir(const QString& path) {
    QString p = NativePath(path);
    while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
    if (QFileInfo::exists(p)) Raise(errPathFileAccess);
    const QFileInfo fi(p);
    if (!fi.absoluteDir().exists()) Raise(errPathNotFound);
    if (!QDir().mkdir(p)) Raise(errPathFileAccess);
}

void RmDir(const QString& path) {
    const QString p = NativePath(path);
    if (!QFileInfo(p).isDir()) Raise(errPathNotFound);
    if (!QDir().rmdir(p)) Raise(errPathFileAccess);
}

void Kill(const QString& path) {
    const QString p = NativePath(path);
    if (!QFileInfo(p).isFile()) Raise(errFileNotFound);
    if (!QFile::remove(p)) Raise(errPermissionDenied);
}

void FileCopy(const QString& from, const QString& to, Durability durability, SourceLinks links) {
    const QString src = NativePath(from);
    if (!QFileInfo(src).isFile()) Raise(errFileNotFound);
    const QString dst = NativePath(to);
    const QFileInfo dstInfo(dst);
    if (dstInfo.isDir()) Raise(errPathFileAccess);
    if (!dstInfo.absoluteDir().exists()) Raise(errPathNotFound);
    // Copying a file onto itself would delete it before reading it.
    if (dstInfo.exists() && QFileInfo(src).canonicalFilePath() == dstInfo.canonicalFilePath())
        Raise(errPermissionDenied);
    // Copied through a SafeFile: a failed copy leaves the old target as it was, and a link standing at
    // the target is never written through. The copy keeps the source's modification time, as the
    // platform's copy does. One buffer of 64 kB to 1 MB serves every read: an album's backup is a
    // few large reads.
    QFile in;
    OpenToRead(in, from, links);
    SafeFile out(dst, durability);
    out.Open();
    QByteArray chunk(std::clamp<qint64>(in.size(), 1 << 16, 1 << 20), Qt::Uninitialized);
    qint64 n = 0;
    while ((n = in.read(chunk.data(), chunk.size())) > 0)
        if (out.Device().write(chunk.constData(), n) != n) Raise(errPermissionDenied);
    if (n < 0 || in.error() != QFileDevice::NoError) Raise(errPermissionDenied);
    out.Finish();
    out.Device().setPermissions(QFileInfo(src).permissions());
    out.Device().setFileTime(QFileInfo(src).lastModified(), QFileDevice::FileModificationTime);
    out.Commit();
}

void Name(const QString& from, const QString& to) {
    const QString src = NativePath(from);
    if (!QFileInfo::exists(src)) Raise(errFileNotFound);
    QString dst = NativePath(to);
    if (QFileInfo::exists(dst)) {
        // The target resolves to the source itself when only the letter case changes: rename to the
        // name as written.
        const bool sameFile = QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath();
        const QString written = QFileInfo(QString(to).replace(u'\\', u'/')).fileName();
        if (!sameFile || written.isEmpty() || written == QFileInfo(dst).fileName()) Raise(errFileExists);
        dst = QFileInfo(dst).absolutePath() + u'/' + written;
    }
    if (!QDir().rename(src, dst)) Raise(errPathFileAccess);
}

QDateTime FileDateTime(const QString& path) {
    const QFileInfo fi(NativePath(path));
    if (!fi.exists()) Raise(errFileNotFound);
    return fi.lastModified();
}

long long FileLen(const QString& path) {
    const QFileInfo fi(NativePath(path));
    if (!fi.exists()) Raise(errFileNotFound);
    return fi.size();
}

void OpenToRead(QFile& file, const QString& path, SourceLinks links) {
    const QString native = NativePath(path);
#ifndef Q_OS_WIN
    if (links == SourceLinks::InFolder) {
        // O_NOFOLLOW refuses a link at the last name; O_NONBLOCK keeps a pipe planted there from
        // holding the open, and the check after it refuses whatever is not a plain file.
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(QFile::encodeName(native).constData(), flags);
        if (fd < 0 && errno == ELOOP) {
            if (LinkLeavesFolder(QFileInfo(native))) Raise(errPathFileAccess, QStringLiteral("The file is a link that leads out of its folder: ") + native);
            const QString resolved = QFileInfo(native).canonicalFilePath();
            if (!resolved.isEmpty()) fd = ::open(QFile::encodeName(resolved).constData(), flags);
        }
        if (fd < 0) Raise(errno == ENOENT || errno == ELOOP ? errFileNotFound : errPermissionDenied);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
            ::close(fd);
            Raise(errFileNotFound);
        }
        if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            Raise(errPermissionDenied);
        }
        return;
    }
#endif
    if (!QFileInfo(native).isFile()) Raise(errFileNotFound);
    file.setFileName(native);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) Raise(errPermissionDenied);
}

QByteArray ReadFileBytes(const QString& path, long long maxBytes, SourceLinks links) {
    QFile f;
    if (const ErrObject err = Try([&] { OpenToRead(f, path, links); })) {
        // A file that cannot be opened reads as missing, as it always has; a refused link says so.
        if (err.Number == errPathFileAccess) Raise(err.Number, err.Description);
        Raise(errFileNotFound);
    }
    return maxBytes < 0 ? f.readAll() : f.read(maxBytes);
}

QStringList ListFiles(const QString& folder, const QString& pattern) {
    QDir dir(NativePath(folder));
    if (!dir.exists()) return {};
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QStringList ListFolders(const QString& folder) {
    QDir dir(NativePath(folder));
    if (!dir.exists()) return {};
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

namespace {
QString& userFoldersOverride() {
    static QString home;
    return home;
}
// The user's folders always exist where the program expects them; a fresh account may lack them.
QString userFolder(QStandardPaths::StandardLocation location, const char* testName) {
    const QString path = !userFoldersOverride().isEmpty() ? userFoldersOverride() + u'/' + QLatin1String(testName)
                                                          : QStandardPaths::writableLocation(location);
    if (!path.isEmpty() && !QFileInfo(path).isDir()) QDir().mkpath(path);
    return path;
}
} // namespace

void SetUserFoldersHome(const QString& home) { userFoldersOverride() = home; }
QString DocumentsFolder() { return userFolder(QStandardPaths::DocumentsLocation, "Documents"); }
QString AppDataFolder() { return userFolder(QStandardPaths::GenericDataLocation, "AppData"); }
QString DesktopFolder() { return userFolder(QStandardPaths::DesktopLocation, "Desktop"); }

} // namespace platform
