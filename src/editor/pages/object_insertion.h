#pragma once
// Clip-art put onto the shown page or cover part: from the clip-art library, or the user's own GIF
// (or other picture), which is first copied into the album folder as a GIF of its own, so that the
// album keeps working when the original moves. Picture frames come from modVendaroExtra::cmdPicture.
//
// Both place the clip-art centred on a point of the container in twips, with the picture's own
// proportions, and take the next CLIPART slot of the page or part; on a page without a free slot
// they warn and add nothing. In the overview they only mark the album changed.

#include <QString>

class QImage;

namespace modVendaroExtra {

// A GIF of the library (a path inside the data folder's clip-art folder).
void cmdClipart(const QString& sFile, float x, float y);
// The user's own GIF or PNG: copied (or converted) into the album folder under a new "_" name.
void cmdGif(const QString& sFile, float x, float y);

} // namespace modVendaroExtra

namespace objectinsertion {

// The FILE value of library clip-art: the path relative to the clip-art folder `root`; empty when
// the path lies outside it. Either separator is taken; the value keeps "\".
QString LibraryName(const QString& path, const QString& root);
// Whether the clip-art tree's folder is the library's frame folder (its last part is "Frames").
bool IsFramesFolder(const QString& folder);
// The first free name "_1.gif", "_2.gif"... of the album folder; empty when the bounded search
// finds none.
QString FreeGifName(const QString& albumFolder);
// The picture as a GIF of at most 256 colours; transparent pixels (alpha below half) become the
// transparent colour. False, with no file left behind, when it cannot be written.
bool WriteGif(const QImage& image, const QString& path);

} // namespace objectinsertion
