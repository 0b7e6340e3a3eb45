#pragma once
// The pictures of the frames of one build (the album's strip, a page, a cover part). While a build
// runs, each picture file is decoded once, at the size that covers every frame of the build that
// shows it, and each frame is handed the picture at its own size cut from that one decode: frames
// that share a file, at one size or at several, and every later pass over a frame cost no decode
// of their own. What a build decoded goes when it ends; meanwhile it keeps at most
// kBuildPictureBytes, the pictures used longest ago going first (a later frame asking for one
// decodes it again).

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace modVendaroExtra {

// Far above a page view's frames at the largest zoom and above the strip pictures of a long album.
inline constexpr int64_t kBuildPictureBytes = int64_t(128) << 20;

// A build: while one exists (nested ones join the outermost), frame pictures are decoded once.
class PictureBuild {
public:
    PictureBuild();
    ~PictureBuild();
    PictureBuild(const PictureBuild&) = delete;
    PictureBuild& operator=(const PictureBuild&) = delete;
};

// The frames the running build is about to show: each a file name of the album folder with the
// size its frame asks for (an empty size: the whole picture). A file then decodes once at the size
// that covers them all, and files not decoded yet are decoded now, side by side. Nothing outside a
// build.
void PlanFramePictures(const std::vector<std::pair<QString, QSize>>& frames);

// A frame's picture: the album folder's file, at least atLeast (whole when it is empty) and no larger
// than a decode for atLeast gives. None, without a message, when there is no name, no open album, a
// name that would leave the folder or a file that is gone; none, reported (picture_reports.h), when
// the file cannot be decoded.
std::optional<QImage> LoadFramePicture(const QString& file, QSize atLeast = QSize());

} // namespace modVendaroExtra
