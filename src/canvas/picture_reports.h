#pragma once
// A picture file that cannot be loaded into a frame is told to the user once while the album is
// open. Its pages are built many times (the strip when the album opens, the page view, every later
// visit of the page, an undo), and a message for a file the user has been told about already would
// only repeat itself. A file that changes on disk (the user replaced it) is told again if it still
// cannot be read, and every file is told again when the album is opened again.

#include <QString>

namespace modVendaroExtra {

// "Error loading picture '<album folder>\<file>'." as a critical message, unless it has been shown
// for that file, as it is on disk now, since the album was opened.
void ReportUnloadablePicture(const QString& file);
// The album opened or closed: every file is told again.
void ForgetReportedPictures();

} // namespace modVendaroExtra
