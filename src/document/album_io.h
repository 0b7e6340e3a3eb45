#pragma once
// Moving an album between its folder and memory: counting the album's own picture files, and
// opening and loading an album file. SaveAlbum itself and the changed state are in save_album.h.
//
// Every file is written through the platform's SafeFile (platform/safe_file.h), whose failure seam
// tests use to make any step of a save fail.

#include "platform/errors.h"
#include "platform/xml.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace modGlobal {

// The document as the editor writes it: UTF-8, no declaration, no indentation.
QByteArray DocumentBytes(const platform::XmlDocument& doc);

// A name of digits with a four-character extension ("12.jpg"): the backgrounds the user adds and
// the album's own files are named so.
bool IsOwnPictureFile(const QString& name);

// Distinct own picture files of the document (own backgrounds of the root and its children, the
// FILE of frames that have a SOURCE). Puts every child of the root into stored order in place: its
// picture kinds (PICTURE, FIXED_PICTURE, CLIPART) first without children of their own, then its text
// kinds; elements of other names stay, each after the known element it followed.
int16_t CntFigsInDom(platform::XmlDocument& doc);
// Pairs of an album-root child and a cover-root child with the same own background.
int16_t CntDblFigsInDoms(const platform::XmlDocument& album, const platform::XmlDocument& cover);

// Asks for an album file (the dialog seam) and loads it. A file that does not lie in a folder of its
// own name ("Trip\Trip.aml") is refused with a message: the albums root could not be told from it.
void OpenAlbum();
// Reads the album file into domAlbum (and domCover) and sets the editor up for it. sAlbumsRoot and
// sAlbumName are the caller's. False when the album was not opened (the user was told why).
// A save cut between the renames of the album and its cover is finished first (album_pair.h), or,
// where the pair on disk is mixed, the user is told and offered the backups when both are whole;
// then the temporary files that a killed save left in the album folder are removed. A missing cover
// document is named to the user and replaced by a fresh one, so that the album can be saved. An album
// or cover document that does not parse, or whose root is not its own, is named with the parser's
// message (or the two roots) and the album is not opened, unless the user takes that document's whole
// backup in its place. Documents that are not the pair on disk open as a change.
bool LoadAlbum(const QString& path);

// Shows the open album in the editor on page 1 with an empty undo stack (after loading or creating
// it); failing steps are reported under the caller's location.
void ShowAlbumOnFirstPage(platform::Guard& g);

// The folder part of a path with its final separator ("" for a bare name), and the name after it.
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);

// The cover document's path beside an album path: "cml" in place of the last three characters.
QString CoverPathOf(const QString& albumPath);

} // namespace modGlobal
