#pragma once
// Joining photo books of one product into a new one from the start dialog's list: the checks (photo
// books only, one format tail, no photo or spread cover, the sheet limit), then a new album folder
// whose document holds every page in list order with each album-folder file it names copied under
// a new number. The sources stay unchanged; a failed join leaves no half-made folder behind.

#include <QString>
#include <QStringList>

#include <optional>

class frmWizard;

namespace albumjoin {

// A product code's sheet count and format tail ("120A4PRO": 120, "A4PRO"; "20A4": 20, "A4").
struct ProductCode {
    int sheets = 0;
    QString tail;
};
ProductCode SplitCode(const QString& pageType);

// The sheet limit for the base album's tail and the last album's cover: the maximum, and the
// message suffix (" 50.").
struct SheetLimit {
    int maximum;
    const char* suffix;
};
SheetLimit LimitFor(const QString& tail, const QString& lastCover);

// The joined name: the names by " + ", cut to 95 characters.
QString JoinedName(const QStringList& names);

// A file name a document gives that may be taken from an album folder: a bare name, nothing that
// leaves the folder.
bool IsAlbumFolderName(const QString& name);

void mnuJoinAlbums_Click(frmWizard& wizard);

} // namespace albumjoin
