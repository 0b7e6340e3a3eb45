#pragma once
// A program folder as a system install leaves it (files 0444, folders 0555), the file mode a user's
// new file gets under a chosen mask, and the mode bits of a file as the user sees them. The tests run
// as root, for whom no mode bit stops a write: what they can check is the mode a copy is given.
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace testsupport {

// Every file below root (and root's tree of folders) read-only, or back to the owner's to write.
inline void SetInstallReadOnly(const QString& root, bool readOnly) {
    const auto file = readOnly ? 0444 : 0644, folder = readOnly ? 0555 : 0755;
    for (QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        ::chmod(QFile::encodeName(path).constData(), it.fileInfo().isDir() ? folder : file);
    }
    ::chmod(QFile::encodeName(root).constData(), folder);
}

// The mode bits (rwx for owner, group, others) of a path in the file system's form; -1 when none.
inline int ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The process's file mode mask for as long as the object lives.
class FileMask {
public:
    explicit FileMask(mode_t mask) : m_saved(::umask(mask)) {}
    ~FileMask() { ::umask(m_saved); }
    FileMask(const FileMask&) = delete;
    FileMask& operator=(const FileMask&) = delete;

private:
    mode_t m_saved;
};

} // namespace testsupport
