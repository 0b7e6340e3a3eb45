#pragma once
// The picture the picture editor and the work-surface window hold while they edit one file: the
// image, the name of the file it was read from, and the user's selection. It takes the place of the
// display, common and file controls together; modImageKit (image_kit.h) works on it.
//
// Reading and writing are here too: JPEGs through TurboJPEG (scaled inside the decoder when a
// smaller picture is asked for, and turned upright by their EXIF orientation), other formats through
// Qt's readers; JPEG and GIF files written through a SafeFile.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace modImageKit {

// Left, top, right and bottom in picture pixels; all four 0 is no selection.
struct Selection {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsNone() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    QRect Rect() const { return QRect(Left, Top, Width(), Height()); }
};

struct PictureDocument {
    QImage Image;     // RGB32 or ARGB32; null when no picture is shown
    QString FileName; // the file last given to LoadFile, read or not
    Selection Sel;
    // The size a load asks for at least (invalid: the whole picture); a JPEG is decoded at the
    // smallest of its own scales that covers it.
    QSize AtLeast;
    // The last load found the file's data ending early: the picture is grey where they are missing.
    bool Partial = false;
    // AtLeast is met by the decoder's own scale alone (the picture editor resamples once, when it
    // places); otherwise the picture is handed out at the size covering AtLeast.
    bool DecoderScaleOnly = false;
    // The upright size of the picture in the file; larger than Image when AtLeast let it be read smaller.
    QSize WholeSize;

    bool HasPicture() const { return !Image.isNull(); }
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
};

// The image in the document's formats: ARGB32 when it has alpha, RGB32 otherwise.
QImage Editable(const QImage& image);

// Reads a picture file (native path) upright, as RGB32 or ARGB32; null when it cannot be read.
// `partial`, when given, tells whether the file's data ended early; `whole` the size of the upright
// picture in the file, whatever size it is read at.
// With decoderScaleOnly, atLeast is met by a JPEG decoder's own scale alone, without resampling.
// `overBudget` is what platform::DecodePicture gives for it: the bytes a picture too large for the
// decode budget would need, left unread.
QImage ReadPicture(const QString& nativePath, QSize atLeast = QSize(), bool* partial = nullptr, QSize* whole = nullptr,
                   bool decoderScaleOnly = false, int64_t* overBudget = nullptr);

// The JPEG bytes of a picture at a quality (1 to 100); a transparent picture lies on white. Empty on
// failure.
QByteArray EncodeJpeg(const QImage& image, int quality);

// A picture reduced to at most `colours` colours by median cut; pixels less than half opaque count
// as white. Deterministic, whatever the number of cores.
struct ReducedPicture {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Palette; // 0x00RRGGBB
    std::vector<uint8_t> Indices;  // row by row
};
ReducedPicture ReduceColours(const QImage& image, int colours);
QImage ToImage(const ReducedPicture& reduced);

// The GIF bytes of a picture in at most 8 colours with white transparent: white (and every pixel
// less than half opaque) keeps an entry of its own, so clip-art edges never turn a near-white
// colour transparent or leave the background opaque. Empty on failure.
QByteArray EncodeGifWhiteTransparent(const QImage& image);

// The picture as a GIF file of at most 256 colours, each the exact mean of its pixels; transparent
// pixels (alpha below half) become the transparent colour. False, with no file left behind, when it
// cannot be written. A stored path.
bool WriteGif(const QImage& image, const QString& path);

} // namespace modImageKit
