#pragma once
// The insertion commands on the main window (frm_vendaro_insertion.cpp), over its page and cover
// sides; the objectinsertion routines of pages/ do the work.

#include <QString>

namespace modVendaroExtra {

// A new picture frame in twips of the page or part canvas: all four values 0 or more give its
// rectangle; a point and a negative size centre the default size (half the part) on the point;
// anything else centres it on the part. The frame takes the album's (or cover's) default border and
// the frame rules' place; with a file, the picture is placed in it without showing the editor.
void cmdPicture(const QString& sFile, float& fLeft, float& fTop, float& fWidth, float& fHeight);
// A GIF of the library (a path inside the data folder's clip-art folder).
void cmdClipart(const QString& sFile, float x, float y);
// The user's own GIF or PNG: copied (or converted) into the album folder under a new "_" name.
void cmdGif(const QString& sFile, float x, float y);

} // namespace modVendaroExtra
