#pragma once
// JPEG bytes with a hand-made APP1 EXIF block: the orientation in IFD0 and a preview JPEG as the
// thumbnail of IFD1, the way cameras write them (little-endian TIFF).

#include <QByteArray>

namespace testsupport {

inline void PutLE(QByteArray& b, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
}

// An APP1 EXIF block with the orientation in IFD0 and `preview` as the thumbnail of IFD1, put right
// after the start marker of `jpeg`.
inline QByteArray WithExifPreview(const QByteArray& jpeg, const QByteArray& preview, int orientation) {
    QByteArray tiff("II*\0", 4);
    PutLE(tiff, 8, 4);
    PutLE(tiff, 1, 2); // IFD0: the orientation
    PutLE(tiff, 0x0112, 2), PutLE(tiff, 3, 2), PutLE(tiff, 1, 4), PutLE(tiff, quint32(orientation), 4);
    PutLE(tiff, 26, 4);
    PutLE(tiff, 2, 2); // IFD1 at 26: where the preview lies, at 56
    PutLE(tiff, 0x0201, 2), PutLE(tiff, 4, 2), PutLE(tiff, 1, 4), PutLE(tiff, 56, 4);
    PutLE(tiff, 0x0202, 2), PutLE(tiff, 4, 2), PutLE(tiff, 1, 4), PutLE(tiff, quint32(preview.size()), 4);
    PutLE(tiff, 0, 4);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff + preview;
    const int length = int(body.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    return jpeg.left(2) + app1 + body + jpeg.mid(2);
}

} // namespace testsupport
