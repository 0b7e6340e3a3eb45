/*
 * Loads, edits and saves the picture held in a PictureDocument. An edit passes its pixel work as a
 * lambda to process, which hands it doc.Image and stores only a non-null result, so a failed edit
 * leaves the previous picture in place; filter adds the limit to the selection. LoadFile records
 * the name that ReloadImage later reads again. Except where WriteGif does the writing, saving
 * encodes the whole file in memory before the target is touched. Failures inside loading and
 * saving are raised as errors, which platform::Ignore turns into a false result that leads to the
 * message.
 */
#include "imaging/image_kit.h"

#include "app/edition.h"
#include "app/ui_texts.h"
#include "imaging/image_filters.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/safe_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTransform>

#include <algorithm>

namespace modImageKit {

namespace {

using imagefilters::InsideRect;

QString location(const char* operation) { return QStringLiteral("modImageKit:") + QLatin1String(operation); }

void failureMessage(const QString& text) { platform::MsgBox(text, platform::vbCritical | platform::vbOKOnly, modGlobal::sBrandName); }

void failureMessage(const char* what, const QString& fileName) {
    // Both values go into one arg call, which fills the places in a single pass, so a file name
    // that itself contains "%1" is shown unchanged.
    failureMessage(QStringLiteral("Error %1 file '%2'.").arg(QLatin1String(what), platform::ShownPath(fileName)));
}

// Writing a picture back in its own format has no message of the fixed ones; its text is the UI file's.
void saveBackFailure(const QString& fileName) {
    failureMessage(modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("SaveBackFailed")).arg(platform::ShownPath(fileName)));
}

// Reported runs the effect under platform::Step with the operation's name. CountAsFailure runs it
// under platform::Ignore, and since process drops the returned flag, a failure there shows only as
// an unchanged picture.
enum class Errors { Reported, CountAsFailure };

// The shape every processing operation shares: nothing without a picture, the picture replaced only
// by a result that came out.
template <class F>
void process(PictureDocument& doc, const char* operation, F&& effect, Errors errors = Errors::Reported) {
    if (!doc.HasPicture()) return;
    QImage result;
    const auto run = [&] { result = effect(doc.Image); };
    if (errors == Errors::Reported)
        platform::Step(location(operation), run);
    else
        platform::Ignore(run);
    // Qt's own transforms may hand back premultiplied pixels, which the filters do not expect; a
    // result already in the document's format is kept as it is, without a copy.
    if (!result.isNull()) doc.Image = Editable(result);
}

// The filters' area: the selection, or the whole picture without one.
template <class F>
void filter(PictureDocument& doc, const char* operation, F&& effect) {
    process(doc, operation, [&](const QImage& img) {
        // The effect sees a copy of this area alone, so repeated edges begin at the selection's
        // border and Ripple's rings centre on the selection, not on the picture. A selection
        // wholly off the picture changes nothing.
        const QRect area = doc.Sel.IsNone() ? img.rect() : doc.Sel.Rect();
        return InsideRect(img, area, effect);
    });
}

QImage readOrRaise(const QString& sFile, const PictureDocument& doc, bool* partial, QSize* whole,
                   int64_t* overBudget = nullptr) {
    const QString native = platform::NativePath(sFile);
    QImage img = ReadPicture(native, doc.AtLeast, partial, whole, doc.DecoderScaleOnly, overBudget);
    // ReadPicture reports failure by a null image; the error raised depends on whether the file is
    // there at all.
    if (img.isNull()) platform::Raise(platform::FileExists(sFile) ? platform::errInvalidPicture : platform::errFileNotFound);
    return img;
}

// Positive degrees turn clockwise, because y runs downwards in an image. A quarter turn swaps
// width and height.
QImage turned(const QImage& img, double degrees) { return img.transformed(QTransform().rotate(degrees)); }

// The formats a picture is written back in, by the file's extension: Qt's writer name, or "" for
// TurboJPEG.
struct OwnFormat {
    const char* extension;
    const char* writer;
};
constexpr OwnFormat kOwnFormats[] = {{"jpg", ""},  {"jpeg", ""},   {"jpe", ""},    {"jfif", ""},
                                     {"png", "png"}, {"tif", "tiff"}, {"tiff", "tiff"}, {"bmp", "bmp"}};

// Only the part after the last dot counts, in any case: "scan.v2.PNG" gives the png entry. The
// pointer is into the constant table, so it stays valid; null means a format that is not written
// back.
const OwnFormat* ownFormatOf(const QString& sFile) {
    const QString ext = QFileInfo(sFile).suffix().toLower();
    for (const OwnFormat& f : kOwnFormats)
        if (ext == QLatin1String(f.extension)) return &f;
    return nullptr;
}

// Enough for every copy a user keeps beside one picture; a folder holding more gets no new name.
constexpr int kMaxSaveBackNames = 1000;

} // namespace

// Built on the first call and then shared by all callers; the reference stays good until the
// program ends.
PictureDocument& WorkPicture() {
    static PictureDocument work;
    return work;
}

void LoadFile(const QString& sFile, PictureDocument& doc) {
    if (sFile.isEmpty()) return;
    // The old picture is let go before the new one is decoded, so this document does not hold both
    // at once. FileName is set before reading and stays set if the read fails, as the messages
    // below need it.
    doc.Image = QImage();
    doc.FileName = sFile;
    doc.Partial = false;
    doc.WholeSize = QSize();
    int64_t overBudget = 0;
    if (platform::Ignore([&] { doc.Image = readOrRaise(sFile, doc, &doc.Partial, &doc.WholeSize, &overBudget); })) return;
    doc.Image = QImage();
    // A positive overBudget, filled in during the read, means the picture was refused for its
    // size, which gets its own text instead of the general loading message.
    if (overBudget > 0)
        platform::MsgBox(TooLargeText(doc.FileName, overBudget, doc.WholeSize), platform::vbExclamation | platform::vbOKOnly,
                         modGlobal::sBrandName);
    else
        failureMessage("loading image", doc.FileName);
}

QString TooLargeText(const QString& sFile, int64_t needed, QSize declared) {
    // Rounded up, so a need just over a limit never reads as equal to it: 1,048,577 bytes show as
    // 2. The millions below work alike, 100,000,001 giving 101.
    const auto mb = [](int64_t bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    const auto millions = [](int64_t count) { return QString::number((count + 999'999) / 1'000'000); };
    const QString why =
        platform::TooManyPixels(declared)
            ? modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("PictureTooManyPixels"))
                  .arg(millions(int64_t(declared.width()) * declared.height()), millions(platform::kMaxPicturePixels), mb(needed))
            : modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("PictureTooLarge"))
                  .arg(mb(needed), mb(platform::DecodeBudget().Total()));
    return why + QStringLiteral(" '") + platform::ShownPath(sFile) + u'\'';
}

void ReloadImage(PictureDocument& doc) {
    if (!doc.HasPicture()) return;
    // Edits made since loading are dropped here, and if the read then fails the document stays
    // empty; the earlier picture does not come back.
    doc.Image = QImage();
    platform::Step(location("ReloadImage"), [&] { doc.Image = readOrRaise(doc.FileName, doc, nullptr, &doc.WholeSize); });
}

// Levels are held to 0..255, so opposite steps need not cancel: with 30 a level of 240 becomes
// 255, and -30 then gives 225.
void SetBrightness(PictureDocument& doc, int16_t iValue) {
    process(doc, "SetBrightness", [&](const QImage& img) { return imagefilters::ShiftLevels(img, iValue, iValue, iValue); },
            Errors::CountAsFailure);
}

void SetContrast(PictureDocument& doc, int16_t iValue) {
    // The ends and the middle stay fixed while the quarter points move apart: with 20, level 64
    // becomes 44 and 192 becomes 212. A negative value draws them together and flattens the
    // picture. With 100 the first point is -36, which the lookup holds to 0.
    const auto curve = imagefilters::ToneCurve({{0, 0}, {64, 64 - iValue}, {128, 128}, {192, 192 + iValue}, {255, 255}});
    process(doc, "SetContrast", [&](const QImage& img) { return imagefilters::ApplyLevels(img, curve); },
            Errors::CountAsFailure);
}

void Mirror1(PictureDocument& doc) {
    process(doc, "Mirror1", [](const QImage& img) { return img.mirrored(true, false); });
}

void Mirror2(PictureDocument& doc) {
    process(doc, "Mirror2", [](const QImage& img) { return img.mirrored(false, true); });
}

void Rotate1(PictureDocument& doc) {
    process(doc, "Rotate1", [](const QImage& img) { return turned(img, 90); });
}

void Rotate2(PictureDocument& doc) {
    process(doc, "Rotate2", [](const QImage& img) { return turned(img, -90); });
}

void Inverse(PictureDocument& doc) {
    // The curve turns about 128, which maps to itself, so the inner levels follow 256 - v: 64
    // becomes 192, where a plain 255 - v would give 191.
    const auto curve = imagefilters::ToneCurve({{0, 255}, {64, 192}, {128, 128}, {192, 64}, {255, 0}});
    process(doc, "Inverse", [&](const QImage& img) { return imagefilters::ApplyLevels(img, curve); });
}

void Gray(PictureDocument& doc) {
    process(doc, "Gray", [](const QImage& img) { return imagefilters::Grey(img); });
}

void Sepia(PictureDocument& doc) {
    process(doc, "Sepia", [](const QImage& img) {
        QImage reduced = ToImage(ReduceColours(ToImage(ReduceColours(img, 80)), 24));
        if (img.hasAlphaChannel()) {
            // The reduction works on colours alone; the picture keeps its own transparency.
            reduced = reduced.convertToFormat(QImage::Format_ARGB32);
            reduced.setAlphaChannel(img.convertToFormat(QImage::Format_Alpha8));
        }
        // The shift comes after the colour reduction and warms what is left: a grey of 100 becomes
        // red 140, green 80, blue 20.
        return imagefilters::ShiftLevels(reduced, 40, -20, -80);
    });
}

void RedEye(PictureDocument& doc) {
    if (doc.Sel.Right != 0 && doc.Sel.Bottom == 0) return;
    process(doc, "RedEye", [&](const QImage& img) { return imagefilters::RedEye(img, doc.Sel.Rect()); });
}

void Blur(PictureDocument& doc) {
    filter(doc, "Blur", [](const QImage& img) { return imagefilters::Blur(img, 2); });
}

void MotionBlur(PictureDocument& doc) {
    filter(doc, "MotionBlur", [](const QImage& img) { return imagefilters::MotionBlur(img, 10, 20); });
}

void Waves(PictureDocument& doc) {
    // Amplitude comes first here, then wavelength: row 25 of the area is a quarter wave, so it is
    // taken from 5 pixels aside.
    filter(doc, "Waves", [](const QImage& img) { return imagefilters::Waves(img, 5, 100); });
}

void Ripple(PictureDocument& doc) {
    // The order is the reverse of Waves: a wavelength of 20, then an amplitude of 5. Swapping them
    // still compiles.
    filter(doc, "Ripple", [](const QImage& img) { return imagefilters::Ripple(img, 20, 5); });
}

void Canvas(PictureDocument& doc) {
    filter(doc, "Canvas", [](const QImage& img) { return imagefilters::CanvasTexture(img, 4, 10); });
}

void Crop(PictureDocument& doc) {
    if (doc.Sel.IsNone()) return;
    process(doc, "Crop", [&](const QImage& img) { return imagefilters::CutRect(img, doc.Sel.Rect()); },
            Errors::CountAsFailure);
}

void Ellipse(PictureDocument& doc) {
    if (doc.Sel.IsNone()) return;
    process(doc, "Ellipse", [&](const QImage& img) { return imagefilters::CutEllipse(img, doc.Sel.Rect()); });
}

void Resize(PictureDocument& doc, int32_t lWidth, int32_t lHeight) {
    // A size without area is turned away before process runs. The two sides are applied as given,
    // so keeping the proportions is up to the caller.
    if (lWidth <= 0 || lHeight <= 0) return;
    process(doc, "Resize", [&](const QImage& img) { return imagefilters::ResampleLanczos3(img, QSize(lWidth, lHeight)); });
}

void Polygon(PictureDocument& doc, const std::vector<int32_t>& alX, const std::vector<int32_t>& alY,
             int32_t lPoints) {
    process(doc, "Polygon", [&](const QImage& img) {
        // Checked inside the effect, so the error is raised under the operation's Step. lPoints
        // may be smaller than the arrays; surplus coordinates are ignored.
        if (lPoints < 0 || size_t(lPoints) > alX.size() || size_t(lPoints) > alY.size())
            platform::Raise(platform::errSubscript);
        std::vector<QPoint> points;
        for (int32_t i = 0; i < lPoints; ++i) points.emplace_back(alX[size_t(i)], alY[size_t(i)]);
        return imagefilters::CutPolygon(img, points);
    });
}

void SaveAsJPEG(const QString& sFile, int16_t iQuality, PictureDocument& doc) {
    const bool written = platform::Ignore([&] {
        const QByteArray bytes = EncodeJpeg(doc.Image, iQuality);
        if (bytes.isEmpty()) platform::Raise(platform::errInvalidPicture);
        // The write counts as done only if the device took every byte; a short write returns
        // false.
        platform::WriteFileSafely(sFile, [&](QIODevice& d) { return d.write(bytes) == bytes.size(); });
    });
    if (!written) failureMessage("saving JPEG", sFile);
}

void SaveAsGIF(const QString& sFile, PictureDocument& doc) {
    if (!doc.HasPicture()) return;
    // The picture is moved out of the document, which is left empty even if encoding or writing
    // fails. SaveBackGif, by contrast, leaves it in place.
    const QImage picture = std::move(doc.Image);
    doc.Image = QImage();
    const bool written = platform::Ignore([&] {
        const QByteArray bytes = EncodeGifWhiteTransparent(picture);
        if (bytes.isEmpty()) platform::Raise(platform::errInvalidPicture);
        platform::WriteFileSafely(sFile, [&](QIODevice& d) { return d.write(bytes) == bytes.size(); });
    });
    if (!written) failureMessage("saving GIF", sFile);
}

QString SaveBackName(const QString& sFile) {
    if (ownFormatOf(sFile)) return sFile;
    // A stored name ("\" between folders, as the browser hands it over) keeps its form.
    const qsizetype folderEnd = std::max(sFile.lastIndexOf(u'\\'), sFile.lastIndexOf(u'/'));
    const qsizetype dot = sFile.lastIndexOf(u'.');
    // A dot inside a folder name is no extension: "my.pics\scan" keeps its whole name as the base.
    // With neither dot nor separator both positions are -1 and the name is also kept whole.
    const QString base = dot > folderEnd ? sFile.left(dot) : sFile;
    // For "photo.webp" this tries "photo.jpg", then "photo (2).jpg" and so on up to 1000. With all
    // of them taken the empty result makes SaveBack report a failure.
    for (int n = 1; n <= kMaxSaveBackNames; ++n) {
        const QString name = n == 1 ? base + QStringLiteral(".jpg") : base + QStringLiteral(" (%1).jpg").arg(n);
        if (!platform::FileExists(name)) return name;
    }
    return {};
}

// Returns the name actually written, which differs from sFile when the picture had to become a
// JPEG, or an empty string on failure. The document keeps its picture.
QString SaveBack(const QString& sFile, int16_t iQuality, PictureDocument& doc) {
    const QString target = SaveBackName(sFile);
    // Looked up from target, not sFile, so a new ".jpg" name finds its entry. It is null only for
    // an empty target, which the test below stops before format is used.
    const OwnFormat* format = ownFormatOf(target);
    const bool written = !target.isEmpty() && platform::Ignore([&] {
        QByteArray bytes;
        if (*format->writer == 0) {
            bytes = EncodeJpeg(doc.Image, iQuality);
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format->writer);
            // A failed writer may leave part of a file in the buffer; clearing it makes the check
            // below raise instead of saving the fragment.
            if (!writer.write(doc.Image)) bytes.clear();
        }
        if (bytes.isEmpty()) platform::Raise(platform::errInvalidPicture);
        platform::WriteFileSafely(target, [&](QIODevice& d) { return d.write(bytes) == bytes.size(); });
    });
    if (written) return target;
    saveBackFailure(target.isEmpty() ? sFile : target);
    return {};
}

QString SaveBackGif(const QString& sFile, PictureDocument& doc) {
    if (doc.HasPicture() && WriteGif(doc.Image, sFile)) return sFile;
    saveBackFailure(sFile);
    return {};
}

} // namespace modImageKit
