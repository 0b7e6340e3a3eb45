#pragma once
// An album with a cover document is saved as a pair of files, each renamed into place from its
// temporary file, one after the other. A save cut between the two renames (the program killed, the
// power gone) would leave a new album beside an old cover. So the pair is renamed under a note in the
// album folder ("." + album file name + ".pair"), on disk before the first rename and removed after
// the second: it holds the digests of the two new documents and the name of the cover's temporary
// file. An open that finds the note tells from the digests whether the disk holds the old pair, the
// new one, or a new album whose cover's temporary file is still whole, and then finishes the save.
// The documents themselves are written as ever: nothing in them changes for other readers.

#include "platform/safe_file.h"

#include <QString>

namespace modGlobal {

// The note's path beside an album path.
QString PairNotePath(const QString& albumPath);

// Writes the note for the two finished temporary files and syncs the folder, so that the note is on
// disk before either document is renamed. Raises on failure, leaving no note.
void BeginPairCommit(const QString& albumPath, const platform::SafeFile& album, const platform::SafeFile& cover);
// Removes the note, once the disk holds one pair again (old or new) and the folder has been synced
// after the renames. A note that cannot be removed, or whose removal a crash undoes, names a pair
// that is whole: the next open finds so and removes it.
void EndPairCommit(const QString& albumPath);

enum class PairOnDisk { Whole, Mixed };
// Settles what a cut save left: without a note, or with one whose pair is whole (old or new), the
// pair is whole and the note goes; a new album whose cover's new file is still whole in its temporary
// file gets it renamed into place. Mixed: the album and the cover are from different saves and
// cannot be made one pair; the note stays, and so do the temporary files.
PairOnDisk SettleCutPair(const QString& albumPath);

} // namespace modGlobal
