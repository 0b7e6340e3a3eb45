#pragma once
// modImageKit: loading, processing and saving the one picture of a PictureDocument, for the picture
// editor and the work-surface window's hidden rewrite of a file. Nothing is kept between calls.
//
// Every processing operation does nothing on a document without a picture, and on failure leaves the
// picture as it was without a message. Sizes callers rely on are exact: the turns swap width and
// height, Resize gives the size asked for, Crop and Ellipse the selection's, Polygon the bounding
// rectangle of its points. The filters (Blur, MotionBlur, Waves, Ripple, Canvas) work inside the
// selection when there is one; Gray and the other colour changes always work on the whole picture.
// Errors of the pixel work go to the error handler as "modImageKit:<operation>".

#include "imaging/picture_document.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace modImageKit {

// The picture that the commands rewriting a picture file without showing it (turning and mirroring
// a browser file, mirroring a placed picture, a dropped PNG clip-art made a GIF) load, change and
// save; one command uses it from its start to its end.
PictureDocument& WorkPicture();

// An empty name changes nothing. Otherwise the old picture is gone; a file that cannot be read
// leaves the document empty with the loading message, one too large to be read within the decode
// budget with the message of TooLargeText; one whose data end early is loaded with Partial set.
void LoadFile(const QString& sFile, PictureDocument& doc);
// What the user is told of a picture left unread because reading it needs `needed` bytes, more
// than the decode budget (the two amounts in MB), or because its declared size is over the pixel
// limit (its pixels and the limit in millions, and what reading it whole takes in MB); then the
// file as the platform writes it.
QString TooLargeText(const QString& sFile, int64_t needed, QSize declared = QSize());
// The file of the last LoadFile again, all processing discarded; nothing without a picture.
void ReloadImage(PictureDocument& doc);

// Levels of red, green and blue shifted by iValue, held to 0..255 (what is cut off stays cut off).
void SetBrightness(PictureDocument& doc, int16_t iValue);
// The tone curve (0,0), (64,64-iValue), (128,128), (192,192+iValue), (255,255).
void SetContrast(PictureDocument& doc, int16_t iValue);

void Mirror1(PictureDocument& doc); // left and right swapped
void Mirror2(PictureDocument& doc); // top and bottom swapped
void Rotate1(PictureDocument& doc); // a quarter turn clockwise
void Rotate2(PictureDocument& doc); // a quarter turn counter-clockwise
void Inverse(PictureDocument& doc);
void Gray(PictureDocument& doc);
// Reduced to 80 and then 24 colours, then levels shifted red +40, green -20, blue -80.
void Sepia(PictureDocument& doc);
// Inside the ellipse inscribed in the selection; skipped for a selection with a right edge but no
// bottom edge. A selection without area (none included) changes nothing.
void RedEye(PictureDocument& doc);
void Blur(PictureDocument& doc);
void MotionBlur(PictureDocument& doc);
void Waves(PictureDocument& doc);
void Ripple(PictureDocument& doc);
void Canvas(PictureDocument& doc);
// The selection's contents at its size; nothing without a selection.
void Crop(PictureDocument& doc);
// The selection's contents with everything outside its inscribed ellipse white.
void Ellipse(PictureDocument& doc);
// lWidth x lHeight exactly; nothing for a size without area.
void Resize(PictureDocument& doc, int32_t lWidth, int32_t lHeight);
// The bounding rectangle of points 0 .. lPoints - 1 with everything outside the polygon white.
void Polygon(PictureDocument& doc, const std::vector<int32_t>& alX, const std::vector<int32_t>& alY,
             int32_t lPoints);

// Writes the picture as a JPEG file at iQuality; the picture stays. A failure (no picture included)
// shows the saving message.
void SaveAsJPEG(const QString& sFile, int16_t iQuality, PictureDocument& doc);
// Writes the picture as a GIF file of 8 colours with white transparent; the document is left
// without a picture. Nothing without a picture; a failed write shows the saving message.
void SaveAsGIF(const QString& sFile, PictureDocument& doc);

// Writes an edited picture back to the file it came from without changing that file's format: a
// JPEG at iQuality, a PNG, TIFF or BMP through its own writer; a picture of any other format (a GIF's
// 256 colours would spoil a photo) goes into a new JPEG beside it, under the first free name of
// "<name>.jpg", "<name> (2).jpg", ... The name written, or empty after the saving message.
QString SaveBack(const QString& sFile, int16_t iQuality, PictureDocument& doc);
// The name SaveBack writes for sFile.
QString SaveBackName(const QString& sFile);
// Writes an edited clip-art picture back over its GIF file: up to 256 colours, the transparency
// kept (WriteGif), so that the clip-art tab goes on listing it. The name written, or empty after the
// saving message.
QString SaveBackGif(const QString& sFile, PictureDocument& doc);

} // namespace modImageKit
