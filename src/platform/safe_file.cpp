#include "platform/safe_file.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

std::function<bool(SafeFileStep, const QString&)>& failure() {
    static std::function<bool(SafeFileStep, const QString&)> fails;
    return fails;
}
int injectedError = EIO;

bool InjectedFailure(SafeFileStep step, const QString& target) { return failure() && failure()(step, target); }

// The code of the system call that just failed; a failure that left none is an I/O error.
int LastSystemError() { return errno != 0 ? errno : EIO; }

// ".<target name>.saving-<six letters or digits>": hidden, and a name no user file has.
const QString kTemporaryMarker = QStringLiteral(".saving-");
// The target's name is cut to this many characters in the temporary name, which must stay short
// enough for the file system.
constexpr qsizetype kNameInTemporary = 64;
// Names taken by someone else are skipped; a folder in which this many are taken is not written.
constexpr int kNameAttempts = 32;

QString RandomSuffix() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < 6; ++i) s += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
    return s;
}

// A link whose target lies in its own folder (or below it); a dangling link does not.
bool LinkStaysInFolder(const QFileInfo& link) {
    const QString to = link.canonicalFilePath();
    const QString folder = QFileInfo(link.absolutePath()).canonicalFilePath();
    return !to.isEmpty() && !folder.isEmpty() && to.startsWith(folder + u'/');
}

bool SyncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

void SetSafeFileFailureForTesting(std::function<bool(SafeFileStep, const QString&)> fails, int systemError) {
    failure() = std::move(fails);
    injectedError = systemError;
}

SafeFile::SafeFile(const QString& path, Durability durability) : m_target(NativePath(path)), m_durability(durability) {}

SafeFile::~SafeFile() { Discard(); }

void SafeFile::Fail(const QString& what, int systemError) {
    Discard();
    Raise(errPathFileAccess, what + QStringLiteral(": ") + m_target, systemError);
}

void SafeFile::FailedWrite() { Fail(QStringLiteral("The file could not be written whole"), LastSystemError()); }

QString SafeFile::CheckedStem() {
    const QFileInfo target(m_target);
    if (target.isSymLink() && !LinkStaysInFolder(target)) Fail(QStringLiteral("The file is a link that leads out of its folder"), ELOOP);
    if (target.isDir()) Fail(QStringLiteral("A folder stands where the file belongs"), EISDIR);
    const QString folder = target.absolutePath();
    if (InjectedFailure(SafeFileStep::Create, m_target)) Fail(QStringLiteral("No temporary file can be made for"), injectedError);
    if (!QFileInfo(folder).isDir()) Fail(QStringLiteral("No temporary file can be made for"), ENOENT);
    return folder + QStringLiteral("/.") + target.fileName().left(kNameInTemporary) + kTemporaryMarker;
}

void SafeFile::Open() {
    const QString stem = CheckedStem();
    const QFileInfo target(m_target);
    // Read and write for everyone as the user's mask allows, as any new file; or the permissions of
    // the file replaced.
    const auto permissions = target.exists() ? target.permissions()
                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                   QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_file.setFileName(stem + RandomSuffix());
        errno = 0;
        // NewOnly creates the file or fails: an entry of that name, even a dangling link, is never opened.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
            if (target.exists()) m_file.setPermissions(permissions);
            return;
        }
        error = LastSystemError();
        const QFileInfo taken(m_file.fileName());
        if (!taken.exists() && !taken.isSymLink()) break;
    }
    m_file.setFileName(QString());
    Fail(QStringLiteral("No temporary file can be made for"), error);
}

bool SafeFile::OpenAsSecondNameOf(const QString& source) {
    const QString stem = CheckedStem();
    const auto from = std::filesystem::path(QFile::encodeName(source).toStdString());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = stem + RandomSuffix();
        std::error_code ec;
        // Like NewOnly, fails on any entry of that name.
        std::filesystem::create_hard_link(from, QFile::encodeName(name).toStdString(), ec);
        if (!ec) {
            m_file.setFileName(name);
            m_linked = true;
            return true;
        }
        if (ec != std::errc::file_exists) return false;
    }
    return false;
}

void SafeFile::Finish() {
    if (m_finished) return;
    if (!m_file.isOpen() && !m_linked) Fail(QStringLiteral("The file was not opened"), 0);
    if (InjectedFailure(SafeFileStep::Write, m_target)) Fail(QStringLiteral("The file could not be written whole"), injectedError);
    // A second name of a file holds bytes that are on disk already.
    errno = 0;
    if (!m_linked && (!m_file.flush() || (m_durability == Durability::Synced && !SyncToDisk(m_file)) ||
                      m_file.error() != QFileDevice::NoError))
        FailedWrite();
    m_finished = true;
}

void SafeFile::Commit() {
    Finish();
    const QString temporary = m_file.fileName();
    errno = 0;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) Fail(QStringLiteral("The file could not be replaced"), LastSystemError());
    if (InjectedFailure(SafeFileStep::Rename, m_target)) Fail(QStringLiteral("The file could not be replaced"), injectedError);
    // rename replaces the entry itself: a link standing at the target is replaced, not followed.
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(m_target).toStdString(), ec);
    if (ec) Fail(QStringLiteral("The file could not be replaced"), ec.value());
    m_committed = true;
}

void SafeFile::Discard() {
    if (m_committed || m_file.fileName().isEmpty()) return;
    if (m_file.isOpen()) m_file.close();
    QFile::remove(m_file.fileName());
    m_file.setFileName(QString());
}

void KeepCopy(const QString& from, const QString& to) {
    const QString source = NativePath(from);
    if (!QFileInfo(source).isFile()) Raise(errFileNotFound);
    SafeFile copy(to);
    std::error_code ec;
    // (A link to the file is no copy of it: it would follow the file when that is replaced.)
    if (QFileInfo::exists(copy.Target()) && !QFileInfo(copy.Target()).isSymLink() &&
        std::filesystem::equivalent(QFile::encodeName(source).toStdString(), QFile::encodeName(copy.Target()).toStdString(), ec))
        return; // a second name of the file already
    // A link is copied for what it points to, when that lies in its folder.
    if (QFileInfo(source).isSymLink() || !copy.OpenAsSecondNameOf(source)) {
        copy.Discard();
        FileCopy(from, to, Durability::Synced, SourceLinks::InFolder);
        return;
    }
    copy.Commit();
}

void WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& fill, Durability durability) {
    SafeFile file(path, durability);
    file.Open();
    errno = 0;
    if (!fill(file.Device())) file.FailedWrite();
    file.Commit();
}

QString LinkTarget(const QString& path) {
    const QFileInfo link(NativePath(path));
    return link.isSymLink() ? QDir::toNativeSeparators(link.symLinkTarget()) : QString();
}

void SyncFolder(const QString& folder) {
    const QString native = NativePath(folder);
    if (InjectedFailure(SafeFileStep::SyncFolder, native))
        Raise(errPathFileAccess, QStringLiteral("The folder could not be synced: ") + native, injectedError);
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(native.isEmpty() ? QStringLiteral(".") : native).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Raise(errPathFileAccess, QStringLiteral("The folder could not be opened: ") + native, LastSystemError());
    const bool synced = ::fsync(fd) == 0;
    const int error = synced ? 0 : LastSystemError();
    ::close(fd);
    if (!synced) Raise(errPathFileAccess, QStringLiteral("The folder could not be synced: ") + native, error);
#else
    // A folder's entries are written with it on this platform; there is nothing to sync.
    if (!QFileInfo(native).isDir()) Raise(errPathFileAccess, QStringLiteral("The folder could not be opened: ") + native, ENOENT);
#endif
}

bool IsLeftoverTemporaryName(const QString& fileName) {
    // Also the copies of earlier versions, made as ".copy-" and six characters.
    static const QRegularExpression names(QStringLiteral(R"(^(\..+\.saving-|\.copy-)[A-Za-z0-9]{6}$)"));
    return names.match(fileName).hasMatch();
}

void RemoveLeftoverTemporaries(const QString& folder, const QStringList& alsoNamed) {
    if (folder.isEmpty()) return; // not the working folder
    QDir dir(NativePath(folder));
    // System lists dangling links too.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : entries) {
        if (!IsLeftoverTemporaryName(name) && !alsoNamed.contains(name, Qt::CaseInsensitive)) continue;
        const QFileInfo entry(dir.filePath(name));
        if (entry.isFile() || entry.isSymLink()) QFile::remove(entry.filePath());
    }
}

} // namespace platform
