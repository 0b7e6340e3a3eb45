#pragma once
// A picture file that cannot be loaded into a frame is told to the user once per build: an album or
// a page whose frames share one unreadable file shows one message, not one for every frame.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace modVendaroExtra {

// A build pass: while one exists (nested ones join the outermost), each file is reported once.
// Outside any pass every failure is reported.
class OnePictureReportPerFile {
public:
    OnePictureReportPerFile();
    ~OnePictureReportPerFile();
    OnePictureReportPerFile(const OnePictureReportPerFile&) = delete;
    OnePictureReportPerFile& operator=(const OnePictureReportPerFile&) = delete;
};

// "Error loading picture '<album folder>\<file>'." as a critical message, unless this pass has shown
// it for that file already.
void ReportUnloadablePicture(const QString& file);

// A frame's picture: the album folder's file, decoded at least at atLeast (whole when it is empty).
// None, without a message, when there is no name, no open album, a name that would leave the folder
// or a file that is gone; none, reported as above, when the file cannot be decoded.
std::optional<QImage> LoadFramePicture(const QString& file, QSize atLeast = QSize());

} // namespace modVendaroExtra
