#pragma once
// Moving an album between its folder and memory: writing a document file safely, counting the
// album's own picture files, and opening and loading an album file. SaveAlbum itself and the changed
// state are in save_album.h.
//
// Every document write goes to a temporary file beside the target that is then renamed over it, so
// the old file is either replaced whole or left whole. The two file steps go through DocumentFiles,
// which tests replace to make a write or a rename fail.

#include "platform/errors.h"
#include "platform/xml.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace modGlobal {

class DocumentFiles {
public:
    virtual ~DocumentFiles() = default;
    // Writes the document as a new file (a file-system path), serialised straight into it; false when
    // not every byte reached the disk.
    virtual bool Write(const QString& path, const platform::XmlDocument& doc);
    // Renames a file over another, replacing it; false when it did not happen.
    virtual bool Rename(const QString& from, const QString& to);

protected:
    // Writes bytes as a new file, as Write does the document.
    static bool WriteBytes(const QString& path, const QByteArray& bytes);
};
// nullptr puts the real file system back.
void SetDocumentFiles(DocumentFiles* files);

// The document as the editor writes it: UTF-8, no declaration, no indentation.
QByteArray DocumentBytes(const platform::XmlDocument& doc);
// Writes the document to the path (stored form) through a temporary file; false, with the old file
// untouched and no temporary file left, when any step fails. Shows nothing.
bool WriteDocumentFile(const platform::XmlDocument& doc, const QString& path);
// The same, and on failure the critical box "Error saving DOM to '<path>'.".
bool SaveDocumentFile(const platform::XmlDocument& doc, const QString& path);

// A name of digits with a four-character extension ("12.jpg"): the backgrounds the user adds and
// the album's own files are named so.
bool IsOwnPictureFile(const QString& name);

// Distinct own picture files of the document (own backgrounds of the root and its children, the
// FILE of frames that have a SOURCE). Puts every child of the root into stored order in place: its
// picture kinds (PICTURE, FIXED_PICTURE, CLIPART) first without children of their own, then its text
// kinds, other children dropped.
int16_t CntFigsInDom(platform::XmlDocument& doc);
// Pairs of an album-root child and a cover-root child with the same own background.
int16_t CntDblFigsInDoms(const platform::XmlDocument& album, const platform::XmlDocument& cover);

// Asks for an album file (the dialog seam) and loads it. A file that does not lie in a folder of its
// own name ("Trip\Trip.aml") is refused with a message: the albums root could not be told from it.
void OpenAlbum();
// Reads the album file into domAlbum (and domCover) and sets the editor up for it. sAlbumsRoot and
// sAlbumName are the caller's. False when the album document could not be read (shown to the user).
bool LoadAlbum(const QString& path);

// Shows the open album in the editor on page 1 with an empty undo stack (after loading or creating
// it); failing steps are reported under the caller's location.
void ShowAlbumOnFirstPage(platform::Guard& g);

// The cover document's path beside an album path: "cml" in place of the last three characters.
QString CoverPathOf(const QString& albumPath);

} // namespace modGlobal
