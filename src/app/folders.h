#pragma once
// Folders of the program's own data that the main window settles at start-up.
//
// The data folder is the user's (the platform's data location + "Vendaro"): everything the program
// writes of its data goes there. The program folder ships the same tree (layouts, backgrounds,
// patterns, clip-art) and is only ever read: a folder of the tree that the user's data folder lacks
// is read from the program folder, and where the user adds files of their own (backgrounds) the
// user's folder holds those alone and both folders are read together.

#include <QString>
#include <QStringList>

namespace modGlobal {

// The data folder (layout files, clip-art, backgrounds, patterns), ending with a separator. Empty
// until the main window sets it: DataFolder() then gives the user's.
inline QString sDataFolder;
// The layouts as installed and the user's own, both in the data folder.
inline QString sStylesFile;
inline QString sStyles2File;

// The user's data folder, ending with "/" (not made here).
QString UserDataFolder();
// The program folder as the shipped data folder, ending with a separator; never written.
QString ShippedDataFolder();
// sDataFolder, or the user's data folder while it is not set.
QString DataFolder();

// The installer's step, done at every start: the user's data folder is made and the program
// folder's "Styles.xml" copied into it when it has none (an existing one is never overwritten).
// Sets sDataFolder, sStylesFile and sStyles2File.
void SettleDataFolder();

// A folder below the data folder ("Backgrounds\A4B\", ending with "\") as a full path: the user's
// when it is there or the program folder has none, else the program folder's.
QString DataFolderFor(const QString& relative);
// Whether a full path lies in the program folder's shipped data (and not in the user's data folder).
bool IsShippedDataPath(const QString& path);
// The folder to write into for a folder DataFolderFor gave: a shipped one becomes the same folder of
// the user's data folder, made on first use and empty but for what the user puts there; the shipped
// files stay where they are installed (DataFoldersOf lists both). Any other folder is made when
// missing and given back as it is.
QString UserFolderOf(const QString& folder);
// A folder of the data tree (the user's or the shipped one, as DataFolderFor gives it) as the user's
// folder and the shipped one of the same place, the user's first; a folder outside the tree alone,
// and none for "". Either may not exist.
QStringList DataFoldersOf(const QString& folder);
// The file `name` in the folders DataFoldersOf gives: the first that holds it, so a user's file hides
// a shipped one of the same name; "" when none does or the name would leave the folder.
QString DataFileIn(const QString& folder, const QString& name);
// The file names of the folders DataFoldersOf gives, the user's first, each name (in any case) once;
// the thumbnail caches are left out.
QStringList DataFolderFiles(const QString& folder);
// The folder of the program's caches, which may be deleted at any time: the user's cache folder and
// "Vendaro" (~/.cache/Vendaro/), ending with "/" (not made here).
QString UserCacheFolder();
// The thumbnail cache of a folder: beside its pictures, except for a folder of the data tree (the
// user's or the shipped one), whose cache lives in the cache folder ("Thumbnails\" and the folder's
// relative path): the data folder holds only what cannot be made again, and the program folder is
// never written. A cache an earlier version left in the data folder is not read and stays there.
QString ThumbnailCacheOf(const QString& folder);

} // namespace modGlobal
