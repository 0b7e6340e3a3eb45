#pragma once
// The file layer. Paths in documents, layout files and the UI text file keep their stored form with
// backslash separators; only this layer maps them onto the file system, and it finds a file whose
// stored name differs from the name on disk only in letter case.

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <vector>

class QFile;

namespace platform {

// Whether a written file is synced to the disk before it replaces the old one (safe_file.h). A page
// bitmap, which the editor draws again from the documents, need not wait for the disk: an album's
// build writes one per page.
enum class Durability { Synced, Redrawable };
// How a read treats a symbolic link at the name. Follow reads what the link leads to, wherever that
// is (a picture the user chose). InFolder reads through a link only to a file of the link's own
// folder (or below it): the files of an album folder are never read from outside it through a link
// planted there, as the safe writer never writes through one.
enum class SourceLinks { Follow, InFolder };
// The permissions of a copy. Source: the source's, as the platform's copy keeps them. NewFile: those
// of a file the user makes (read and write as the user's mask allows), for the user's own copy of an
// installed file, which may be read-only.
enum class CopyPermissions { Source, NewFile };

// File names on this platform are bytes. Qt reads them as UTF-8 and makes a byte that is not UTF-8
// U+FFFD, after which the name no longer opens its file. So this layer lists folders itself and keeps
// each such byte as a private-use character (U+F780 to U+F7FF for the bytes 0x80 to 0xFF), which
// FileSystemName turns back into the byte; every open, look-up and listing here goes through the
// pair. Those characters are valid in XML, so a document can keep such a name as it is (the valid
// UTF-8 of one of them is read byte by byte, so that the pair stays exact); ShownName shows each as
// U+FFFD.
//
// A "\" inside a name (legal outside Windows) would read as a separator in the stored form. A path
// that must name such a file or folder as it is (a folder tree's node) holds each such "\" as
// kNameBackslash, which FileSystemName turns back into the name's byte and ShownName shows as "\";
// such a path has no stored form (HasStoredForm, StoredPath).
inline constexpr char16_t kNameBackslash = 0xF75C;
QByteArray FileSystemName(const QString& native);
QString FromFileSystemName(const QByteArray& bytes);
// A name or path as a person reads it: a byte of its name that was not UTF-8 shows as U+FFFD.
QString ShownName(const QString& name);
// A path of the file system that a toolkit window gave as it shows it (a file dialog's choice, U+FFFD
// for a byte that is not UTF-8): the entry of its folder shown so, when it is the only one; else the
// path as it came.
QString FoundByShownName(const QString& native);

// What the file system says of a path of its own (links followed). Only a regular file is ever
// read: a pipe, a socket or a device is no file to read and would hold the reader for ever.
struct FileFacts {
    bool Exists = false;
    bool Regular = false;
    bool Folder = false;
    long long Size = 0;
    QDateTime Modified; // in UTC: a listing of many files looks up no time zone
    QFileDevice::Permissions Permissions;
};
FileFacts FactsOfNative(const QString& native);
// The entries of a folder of the file system, without "." and "..", in no order; none when the
// folder cannot be read.
struct FolderEntry {
    QString Name;
    FileFacts Facts;
};
std::vector<FolderEntry> ListFolderEntries(const QString& nativeFolder);

// The file-system path for a stored path: "\" becomes "/", and a component that does not exist as
// written is matched against the folder's entries without regard to case.
QString NativePath(const QString& stored);
// A path as a person reads it: in the platform's own form ("\" of the stored form becomes the
// platform's separator), as ShownName shows it. No file-system lookup; every path shown in a text,
// tip or caption passes here.
QString ShownPath(const QString& stored);
// The stored form of a file-system path ("/" becomes "\"). Outside Windows a file name may hold a "\"
// of its own (as written or as kNameBackslash), which the stored form would read as a separator:
// such a path has no stored form and raises 52 (bad file name), naming the file as the platform
// writes it.
QString StoredPath(const QString& native);
// Whether a path can be written in the stored form: it names no name that holds a backslash of its
// own (kNameBackslash). Raises nothing; StoredPath raises for the same paths.
bool HasStoredForm(const QString& path);
// Whether two stored paths name the same file as the file system sees it: both mapped by NativePath,
// then the same file when both exist (links and "." resolved), else the same cleaned path. An empty
// path names no file.
bool SameFilePath(const QString& a, const QString& b);
// What SameFilePath compares, for a set of files looked up many times: the canonical path of an
// existing file, else the cleaned absolute path; empty for an empty path. Two stored paths name the
// same file exactly when their identities are equal and not empty.
QString FileIdentity(const QString& stored);
// While one exists, the letter-case lookups list each folder once: for a batch of lookups over
// folders that hold many files and do not change meanwhile (names written in their exact case are
// found either way).
class KeptFolderListings {
public:
    KeptFolderListings();
    ~KeptFolderListings();
    KeptFolderListings(const KeptFolderListings&) = delete;
    KeptFolderListings& operator=(const KeptFolderListings&) = delete;
};

// The program folder (see ProgramFolderOf), without a trailing separator unless it is the root.
// VENDARO_HOME overrides it, so the editor can run with the bundled resources as program folder.
QString AppPath();
// The program folder of a program file in `programDir`: that folder itself when it holds Text.ini (the
// build's bin/, a copied folder), else the installed one, ../share/vendaro from it, when that holds it.
QString ProgramFolderOf(const QString& programDir);
void SetAppPath(const QString& path); // for tests

// A file of the program folder: the folder, "\" unless it already ends in a separator, the name.
QString ProgramFile(const QString& name);

// Folder + name when name stays inside folder; "" when it would leave it (.., absolute, drive letter).
QString ConfinedPath(const QString& folder, const QString& name);

bool FileExists(const QString& path);
// Whether the name is a symbolic link that leads out of its own folder, or to nothing.
bool IsLinkOutOfFolder(const QString& path);
bool FolderExists(const QString& path);
// Each raises the platform's file errors when it fails: 53 a missing source, 58 an existing target of
// Name, 75 a path that cannot be used (an existing folder for MkDir, a folder as copy target), 76 a
// missing folder, 70 a copy that cannot be made (also a file copied onto itself). FileCopy writes its
// target through a SafeFile (safe_file.h, whose refusals and failures raise 75): it replaces an
// existing target only once the copy is complete, and never writes through a link. It reads its
// source as OpenToRead does: a source that links out of its folder is refused (75) under InFolder.
void MkDir(const QString& path);
// Removes an empty folder: 76 when there is none, 75 when it still holds anything or cannot go.
void RmDir(const QString& path);
void Kill(const QString& path);
void FileCopy(const QString& from, const QString& to, Durability durability = Durability::Synced,
              SourceLinks links = SourceLinks::Follow, CopyPermissions permissions = CopyPermissions::Source);
void Name(const QString& from, const QString& to);
QDateTime FileDateTime(const QString& path);
long long FileLen(const QString& path);
// Opens a file (stored path) to read, unbuffered. Raises 53 when there is no file of that name to
// read (a folder, a device and a pipe are none), 70 when it cannot be opened, and under InFolder 75
// for a link that leads out of its folder. Under InFolder the name is opened without following a
// link, and a link inside is opened at its resolved place the same way: no link planted after the
// check is followed.
void OpenToRead(QFile& file, const QString& path, SourceLinks links = SourceLinks::Follow);
// OpenToRead for a path of the file system, taken as it is. The file is opened without waiting and
// checked on the open descriptor, so that nothing planted at the name after a look can hold the read.
void OpenNativeToRead(QFile& file, const QString& native, SourceLinks links = SourceLinks::Follow);
QByteArray ReadFileBytes(const QString& path, long long maxBytes = -1, SourceLinks links = SourceLinks::Follow);
// Names (not paths) of the regular files in a folder that match a wildcard pattern ("*.jpg", letter
// case ignored), sorted by name.
QStringList ListFiles(const QString& folder, const QString& pattern = QStringLiteral("*"));
QStringList ListFolders(const QString& folder);

// The user's folders: documents, application data, desktop; one that is missing is made.
QString DocumentsFolder();
QString AppDataFolder();
QString DesktopFolder();
// The user's cache folder, for what can be made again ($XDG_CACHE_HOME, else ~/.cache).
QString CacheFolder();
// For tests: the four folders become home + "/Documents", "/AppData", "/Desktop" and "/Cache";
// empty gives the user's own back.
void SetUserFoldersHome(const QString& home);
// The user's pictures folder (made when missing); under the tests' home, home + "/Pictures".
QString PicturesFolder();

} // namespace platform
