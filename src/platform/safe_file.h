#pragma once
// The one way the editor writes a file into an album or data folder. The bytes go into a fresh
// temporary file made beside the target (created exclusively, so a name planted there, a link among
// them, is never opened), which is synced and then renamed over the target: the old file is replaced
// whole or stays whole, and nothing is ever written through an existing link. A target that is a
// symbolic link leading out of its folder is refused; a link that stays inside is replaced by the
// file, its own target left alone.
//
// Several files that belong together (an album and its cover document) are each written and finished
// before any of them is committed, so that a failure while writing leaves all of them old.

#include "platform/files.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <functional>

namespace platform {

// The steps of a safe write that can fail: making the temporary file, getting every byte of it onto
// the disk, renaming it over the target, and syncing a folder after renames (SyncFolder).
enum class SafeFileStep { Create, Write, Rename, SyncFolder };
// For tests: a step for which fails(step, target) answers true fails as the system would with the
// code systemError (ENOSPC a full disk, EACCES a folder without write rights; target is the
// file-system path, the folder's for SyncFolder). Empty: none fails.
void SetSafeFileFailureForTesting(std::function<bool(SafeFileStep step, const QString& target)> fails, int systemError = EIO);

class SafeFile {
public:
    // path in stored form; its letter case is matched against the folder as NativePath does.
    explicit SafeFile(const QString& path, Durability durability = Durability::Synced);
    // A temporary file that was not committed is removed.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Makes the temporary file beside the target; raises 75 when the target is refused or the file
    // cannot be made. An existing target's permissions are kept. Every failure carries the system's
    // code (ErrObject::SystemError): ELOOP for a refused link, EISDIR for a folder at the name,
    // ENOENT for a missing folder, or what the system answered.
    void Open();
    // Makes the temporary file a second name of source, a file of the same folder, in place of a new
    // file: nothing is written, and Commit gives the target source's bytes. False when the file system
    // has no second names (the caller copies instead); raises as Open does for a refused target.
    bool OpenAsSecondNameOf(const QString& source);
    QFileDevice& Device() { return m_file; }
    // Writes out what is buffered and syncs it: the temporary file then holds every byte on disk.
    // Raises 75 (and removes the temporary file) when that fails.
    void Finish();
    // Finishes when not yet done, then renames the temporary file over the target. Raises 75 (and
    // removes the temporary file) when that fails; the old target then stays as it was.
    void Commit();
    void Discard();

    const QString& Target() const { return m_target; }
    // The file-system path of the temporary file while there is one (after Open, before Commit).
    QString TemporaryPath() const { return m_file.fileName(); }

    // Raises 75 for a write into Device() that failed (errno cleared before it), with the system's
    // code of that write.
    [[noreturn]] void FailedWrite();

private:
    [[noreturn]] void Fail(const QString& what, int systemError);
    // Refuses a target as Open does; the start of the temporary names beside it.
    QString CheckedStem();
    QString m_target;
    QFile m_file;
    bool m_finished = false;
    bool m_committed = false;
    bool m_linked = false;
    Durability m_durability;
};

// Writes to path (stored form) what fill puts into the device, through a SafeFile; fill answers
// false when it could not write everything. Raises 75 on any failure, the old file left whole.
void WriteFileSafely(const QString& path, const std::function<bool(QIODevice& device)>& fill,
                     Durability durability = Durability::Synced);

// Makes `to` (stored form) hold what `from` holds now, as FileCopy does (53 for a missing source,
// refusals and failures as for SafeFile; a source that is a link is read as SourceLinks::InFolder
// reads it, so a backup never takes in a file from outside the folder). Where the file system allows, no byte is copied: `to`
// becomes a second name of the file (a hard link) made under a temporary name and renamed over the
// old `to`. It keeps the old bytes when `from` is written again, since every write of the editor
// replaces a file whole and never writes into it. Elsewhere it copies. For the backups of a save.
void KeepCopy(const QString& from, const QString& to);

// Where a link standing at path (stored form) points, in the platform's form, for telling the user;
// "" when no link stands there or where it points cannot be read.
QString LinkTarget(const QString& path);

// Gets the entries of a folder (stored form) onto the disk: a rename is only certain to outlast a
// crash once its folder is synced. Raises 75 when the folder cannot be opened or synced.
void SyncFolder(const QString& folder);

// Whether a file name is one that SafeFile (or a copy of an earlier version) gives its temporary
// files; a run killed while writing leaves such files behind.
bool IsLeftoverTemporaryName(const QString& fileName);
// Removes from the folder (stored form) the files of such names and those named in alsoNamed (in
// any letter case); a link among them is removed itself, never followed. Nothing else is touched.
void RemoveLeftoverTemporaries(const QString& folder, const QStringList& alsoNamed = {});

} // namespace platform
