#pragma once
// The rules of the picture browser's file commands, apart from the window: the numbered copy's
// name, the new-name check, the turns of a JPEG file as it is shown, with its EXIF kept and its
// preview renewed, and the resolution test of a background or panorama.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace browserfiles {

// Folder, "\" unless the folder already ends in one (a drive root), and the file name.
QString PicturePath(const QString& folder, const QString& name);

// The name of the next numbered copy of `name`: a trailing "(d)" or "(dd)" before the extension
// (from the first dot) is dropped, then "(n)" with the first n from 0 that `taken` does not hold.
// Empty when every number of the 16-bit range is taken.
QString CopyName(const QString& name, const std::function<bool(const QString&)>& taken);

enum class NewName { Unchanged, BadCharacter, Taken, Accepted };
// An empty answer or the old name exactly is Unchanged; a character no file name may hold is
// BadCharacter; an answer whose file exists (`exists`) is Taken.
NewName CheckNewName(const QString& oldName, const QString& answer, const std::function<bool(const QString&)>& exists);

enum class Turn { Rotate1, Rotate2, Mirror1, Mirror2 };

// The JPEG as it is shown (its EXIF orientation applied) turned or mirrored without decoding it,
// every marker kept, its EXIF renewed (RenewExif). Empty when the transform is not exact (the size is
// no whole number of blocks in the direction that moves) or the data are no JPEG.
QByteArray TurnJpegLossless(const QByteArray& jpeg, Turn turn);
// The EXIF block of a JPEG whose pixels now stand as they are to be shown: the orientation 1, the
// picture's pixel size, and the embedded preview made again from the pixels (or, where it cannot
// be, unlinked). Other EXIF data stay as they are; a JPEG without EXIF is returned unchanged.
QByteArray RenewExif(QByteArray jpeg);
// A newly encoded JPEG with the EXIF block of the file it replaces, renewed.
QByteArray WithExifOf(const QByteArray& encoded, const QByteArray& original);
// The EXIF orientation tag of a JPEG's APP1 block, 0 when it has none.
int ExifOrientation(const QByteArray& jpeg);

// The pixels a print of wCm x hCm needs at iDPI: the whole part of cm x dpi / 2.54, plus 1.
struct PixelsNeeded {
    int32_t lWidth = 0;
    int32_t lHeight = 0;
};
PixelsNeeded RequiredPixels(double wCm, double hCm, int iDPI);
// Equality counts as enough; the picture is compared unturned.
bool LargeEnough(double wCm, double hCm, int iDPI, int32_t lWidth, int32_t lHeight);
// The refusal's text, from the background dialog's texts.
QString ResolutionMessage(bool panorama, double wCm, double hCm, int iDPI, int32_t lWidth, int32_t lHeight);

// The left page of the spread that holds `page`: spreads start at even pages, in "SP" albums at odd ones.
int16_t SpreadLeftPage(int16_t page, const QString& cover);

} // namespace browserfiles
