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
#include <cstring>
#include <mutex>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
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

// A byte that is not UTF-8 is kept as kByteEscape + the byte (0x80 to 0xFF).
constexpr char16_t kByteEscape = 0xF700;
// A name's own "\" is kept the same way (kNameBackslash, the escape of its byte 0x5C).
static_assert(kNameBackslash == kByteEscape + 0x5C);
bool isByteEscape(char16_t c) { return (c >= kByteEscape + 0x80 && c <= kByteEscape + 0xFF) || c == kNameBackslash; }

// The length of the UTF-8 sequence at d[i] and its code point; 0 when the bytes there are not one
// (an escape character's own UTF-8 included, which is read byte by byte).
int utf8Sequence(const uchar* d, qsizetype n, qsizetype i, char32_t& cp) {
    const uchar b = d[i];
    const int len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > n) return 0;
    cp = b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        if ((d[i + k] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (d[i + k] & 0x3F);
    }
    const char32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (cp <= 0xFFFF && isByteEscape(char16_t(cp))) return 0;
    return len;
}
} // namespace

QString FromFileSystemName(const QByteArray& bytes) {
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        char32_t cp = 0;
        if (d[i] < 0x80) {
            out += QChar(char16_t(d[i++]));
        } else if (const int len = utf8Sequence(d, n, i, cp)) {
            if (cp > 0xFFFF) {
                out += QChar(QChar::highSurrogate(cp));
                out += QChar(QChar::lowSurrogate(cp));
            } else {
                out += QChar(char16_t(cp));
            }
            i += len;
        } else {
            out += QChar(char16_t(kByteEscape + d[i++]));
        }
    }
    return out;
}

QByteArray FileSystemName(const QString& native) {
#ifdef Q_OS_WIN
    return QFile::encodeName(native);
#else
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < native.size(); ++i) {
        const char16_t c = native[i].unicode();
        if (!isByteEscape(c)) continue;
        out += QStringView(native).mid(from, i - from).toUtf8();
        out += char(c - kByteEscape);
        from = i + 1;
    }
    if (from == 0) return native.toUtf8();
    out += QStringView(native).mid(from).toUtf8();
    return out;
#endif
}

QString ShownName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown)
        if (c.unicode() == kNameBackslash) c = u'\\';
        else if (isByteEscape(c.unicode())) c = QChar::ReplacementCharacter;
    return shown;
}

namespace {
// The path of an existing file with links and "." resolved; empty when there is none.
QString CanonicalNative(const QString& native) {
    if (native.isEmpty()) return {};
#ifndef Q_OS_WIN
    char* resolved = ::realpath(FileSystemName(native).constData(), nullptr);
    if (!resolved) return {};
    const QString canonical = FromFileSystemName(QByteArray(resolved));
    std::free(resolved);
    return canonical;
#else
    return QFileInfo(native).canonicalFilePath();
#endif
}
} // namespace

QString FoundByShownName(const QString& native) {
    const qsizetype slash = native.lastIndexOf(u'/');
    if (slash < 0 || !native.contains(QChar::ReplacementCharacter) || FactsOfNative(native).Exists) return native;
    const QString folder = native.left(slash), name = native.mid(slash + 1);
    QString found;
    for (const FolderEntry& e : ListFolderEntries(folder.isEmpty() ? QStringLiteral("/") : folder)) {
        if (ShownName(e.Name) != name) continue;
        if (!found.isEmpty()) return native; // two names show alike: neither is taken for the other
        found = e.Name;
    }
    return found.isEmpty() ? native : folder + u'/' + found;
}

#ifndef Q_OS_WIN
namespace {
FileFacts factsOf(const struct stat& st) {
    FileFacts f;
    f.Exists = true;
    f.Regular = S_ISREG(st.st_mode);
    f.Folder = S_ISDIR(st.st_mode);
    f.Size = f.Regular ? (long long)st.st_size : 0;
    f.Modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
    const auto bit = [&](mode_t m, QFileDevice::Permission p) { return (st.st_mode & m) ? p : QFileDevice::Permission(0); };
    f.Permissions = bit(S_IRUSR, QFileDevice::ReadOwner) | bit(S_IWUSR, QFileDevice::WriteOwner) | bit(S_IXUSR, QFileDevice::ExeOwner) |
                    bit(S_IRGRP, QFileDevice::ReadGroup) | bit(S_IWGRP, QFileDevice::WriteGroup) | bit(S_IXGRP, QFileDevice::ExeGroup) |
                    bit(S_IROTH, QFileDevice::ReadOther) | bit(S_IWOTH, QFileDevice::WriteOther) | bit(S_IXOTH, QFileDevice::ExeOther);
    return f;
}
} // namespace

FileFacts FactsOfNative(const QString& native) {
    struct stat st {};
    if (native.isEmpty() || ::stat(FileSystemName(native).constData(), &st) != 0) return {};
    return factsOf(st);
}

namespace {
// Each entry of the folder but "." and "..", with the folder's descriptor for a look at it.
template <typename Each> void forEachEntry(const QString& nativeFolder, Each each) {
    DIR* dir = ::opendir(FileSystemName(nativeFolder.isEmpty() ? QStringLiteral(".") : nativeFolder).constData());
    if (!dir) return;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) each(fd, e->d_name);
    ::closedir(dir);
}
} // namespace

std::vector<FolderEntry> ListFolderEntries(const QString& nativeFolder) {
    std::vector<FolderEntry> out;
    forEachEntry(nativeFolder, [&](int fd, const char* name) {
        FolderEntry entry;
        entry.Name = FromFileSystemName(QByteArray(name));
        struct stat st {};
        if (::fstatat(fd, name, &st, 0) == 0) entry.Facts = factsOf(st);
        out.push_back(std::move(entry));
    });
    return out;
}
#else
FileFacts FactsOfNative(const QString& native) {
    const QFileInfo fi(native);
    if (native.isEmpty() || !fi.exists()) return {};
    return {true, fi.isFile(), fi.isDir(), fi.isFile() ? fi.size() : 0, fi.lastModified().toUTC(), fi.permissions()};
}

std::vector<FolderEntry> ListFolderEntries(const QString& nativeFolder) {
    std::vector<FolderEntry> out;
    const QDir dir(nativeFolder.isEmpty() ? QStringLiteral(".") : nativeFolder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        out.push_back({name, FactsOfNative(dir.filePath(name))});
    return out;
}
#endif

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

// The names alone: a letter-case lookup asks nothing else of the entries, so none is looked at.
QStringList EntryNames(const QString& folder) {
    QStringList names;
#ifndef Q_OS_WIN
    forEachEntry(folder, [&](int, const char* name) { names << FromFileSystemName(QByteArray(name)); });
#else
    for (const FolderEntry& e : ListFolderEntries(folder)) names << e.Name;
#endif
    return names;
}

QHash<QString, QString> ListByLower(const QString& folder) {
    QStringList names = EntryNames(folder);
    names.sort(); // the first of names that differ only in case is always the same one
    QHash<QString, QString> byLower;
    for (const QString& e : names) {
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
    const QString native = NativePath(stored);
    const QString canonical = CanonicalNative(native);
    return !canonical.isEmpty() ? canonical : QDir::cleanPath(QFileInfo(native).absoluteFilePath());
}

QString NativePath(const QString& stored) {
    QString path = stored;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || FactsOfNative(path).Exists) return path;
    // Walk the components and fix the letter case of each one that is missing as written.
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString candidate = current.isEmpty() ? part : (current.endsWith(u'/') ? current + part : current + u'/' + part);
        if (part != u"." && part != u".." && !FactsOfNative(candidate).Exists) {
            const QString e = EntryIgnoringCase(current, part);
            if (!e.isEmpty()) candidate = current.isEmpty() ? e : (current.endsWith(u'/') ? current + e : current + u'/' + e);
        }
        current = candidate;
    }
    if (path.endsWith(u'/') && !current.endsWith(u'/')) current += u'/';
    return current;
}

QString ShownPath(const QString& stored) { return ShownName(QDir::toNativeSeparators(QString(stored).replace(u'\\', u'/'))); }

bool HasStoredForm(const QString& path) { return !path.contains(QChar(kNameBackslash)); }

QString StoredPath(const QString& native) {
    if ((QDir::separator() != u'\\' && native.contains(u'\\')) || !HasStoredForm(native))
        Raise(errBadFileName, QStringLiteral("A name in '") + ShownName(native) +
                                  QStringLiteral("' holds a backslash (\\), which an album cannot store. Rename the file or its folder to use it."));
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
    if (QCoreApplication::instance()) {
        // The program folder stays where it is for the run: it is looked for once per program folder.
        static std::mutex lock;
        static QString programDir, folder;
        const QString dir = QCoreApplication::applicationDirPath();
        const std::lock_guard hold(lock);
        if (dir != programDir || folder.isEmpty()) {
            folder = ProgramFolderOf(dir);
            programDir = dir;
        }
        return folder;
    }
    return QDir::currentPath();
}

#ifndef VENDARO_INSTALLED_PROGRAM_FOLDER
#define VENDARO_INSTALLED_PROGRAM_FOLDER "../share/vendaro"
#endif

QString ProgramFolderOf(const QString& programDir) {
    const QString textFile = QStringLiteral("Text.ini");
    if (QFileInfo(QDir(programDir), textFile).isFile()) return programDir;
    // An install keeps the program in bin/ and its files under share/, as the build's install rules put them.
    const QString installed =
        QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral(VENDARO_INSTALLED_PROGRAM_FOLDER)));
    if (QFileInfo(QDir(installed), textFile).isFile()) return installed;
    return programDir;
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

bool FileExists(const QString& path) { return FactsOfNative(NativePath(path)).Regular; }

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

bool FolderExists(const QString& path) { return FactsOfNative(NativePath(path)).Folder; }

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
    if (!FactsOfNative(p).Regular) Raise(errFileNotFound);
#ifndef Q_OS_WIN
    if (::unlink(FileSystemName(p).constData()) != 0) Raise(errPermissionDenied);
#else
    if (!QFile::remove(p)) Raise(errPermissionDenied);
#endif
}

void FileCopy(const QString& from, const QString& to, Durability durability, SourceLinks links, CopyPermissions permissions) {
    const QString src = NativePath(from);
    const FileFacts source = FactsOfNative(src);
    if (!source.Regular) Raise(errFileNotFound);
    const QString dst = NativePath(to);
    const QFileInfo dstInfo(dst);
    if (dstInfo.isDir()) Raise(errPathFileAccess);
    if (!dstInfo.absoluteDir().exists()) Raise(errPathNotFound);
    // Copying a file onto itself would delete it before reading it.
    if (dstInfo.exists() && CanonicalNative(src) == dstInfo.canonicalFilePath())
        Raise(errPermissionDenied);
    // Copied through a SafeFile: a failed copy leaves the old target as it was, and a link standing at
    // the target is never written through. The copy keeps the source's modification time, as the
    // platform's copy does. One buffer of 64 kB to 1 MB serves every read: an album's backup is a
    // few large reads.
    QFile in;
    OpenNativeToRead(in, src, links);
    SafeFile out(dst, durability);
    out.Open();
    QByteArray chunk(std::clamp<qint64>(in.size(), 1 << 16, 1 << 20), Qt::Uninitialized);
    qint64 n = 0;
    errno = 0;
    while ((n = in.read(chunk.data(), chunk.size())) > 0)
        if (out.Device().write(chunk.constData(), n) != n) Raise(errPermissionDenied, {}, errno != 0 ? errno : EIO);
    if (n < 0 || in.error() != QFileDevice::NoError) Raise(errPermissionDenied, {}, errno != 0 ? errno : EIO);
    out.Finish();
    // A new file's permissions are the mask's already (or the replaced file's).
    if (permissions == CopyPermissions::Source) out.Device().setPermissions(source.Permissions);
    out.Device().setFileTime(source.Modified, QFileDevice::FileModificationTime);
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
    const FileFacts f = FactsOfNative(NativePath(path));
    if (!f.Exists) Raise(errFileNotFound);
    return f.Modified.toLocalTime();
}

long long FileLen(const QString& path) {
    const FileFacts f = FactsOfNative(NativePath(path));
    if (!f.Exists) Raise(errFileNotFound);
    return f.Size;
}

void OpenToRead(QFile& file, const QString& path, SourceLinks links) { OpenNativeToRead(file, NativePath(path), links); }

void OpenNativeToRead(QFile& file, const QString& native, SourceLinks links) {
#ifndef Q_OS_WIN
    // O_NONBLOCK keeps a pipe or a device at the name from holding the open, and the check of the
    // open descriptor refuses whatever is not a plain file, also one planted after any look. Under
    // InFolder O_NOFOLLOW refuses a link at the last name.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == SourceLinks::InFolder ? O_NOFOLLOW : 0);
    int fd = ::open(FileSystemName(native).constData(), flags);
    if (fd < 0 && errno == ELOOP && links == SourceLinks::InFolder) {
        if (LinkLeavesFolder(QFileInfo(native)))
            Raise(errPathFileAccess, QStringLiteral("The file is a link that leads out of its folder: ") + native, ELOOP);
        const QString resolved = CanonicalNative(native);
        if (!resolved.isEmpty()) fd = ::open(FileSystemName(resolved).constData(), flags);
    }
    if (fd < 0) {
        const int error = errno;
        Raise(error == ENOENT || error == ELOOP || error == ENOTDIR ? errFileNotFound : errPermissionDenied, {}, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        Raise(errFileNotFound);
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Raise(errPermissionDenied);
    }
#else
    (void)links;
    if (!QFileInfo(native).isFile()) Raise(errFileNotFound);
    file.setFileName(native);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) Raise(errPermissionDenied);
#endif
}

QByteArray ReadFileBytes(const QString& path, long long maxBytes, SourceLinks links) {
    QFile f;
    if (const ErrObject err = Try([&] { OpenToRead(f, path, links); })) {
        // A file that cannot be opened reads as missing, as it always has; a refused link says so.
        if (err.Number == errPathFileAccess) Raise(err);
        Raise(errFileNotFound);
    }
    return maxBytes < 0 ? f.readAll() : f.read(maxBytes);
}

namespace {
QStringList sortedByName(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}
} // namespace

QStringList ListFiles(const QString& folder, const QString& pattern) {
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const FolderEntry& e : ListFolderEntries(NativePath(folder)))
        if (e.Facts.Regular && match.match(e.Name).hasMatch()) names << e.Name;
    return sortedByName(names);
}

QStringList ListFolders(const QString& folder) {
    QStringList names;
    for (const FolderEntry& e : ListFolderEntries(NativePath(folder)))
        if (e.Facts.Folder) names << e.Name;
    return sortedByName(names);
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
QString CacheFolder() { return userFolder(QStandardPaths::GenericCacheLocation, "Cache"); }

QString PicturesFolder() { return userFolder(QStandardPaths::PicturesLocation, "Pictures"); }

} // namespace platform
