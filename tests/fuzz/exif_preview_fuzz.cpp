// Fuzz target: the picture browser's thumbnail of a JPEG, from its EXIF preview or, where that is
// missing, broken or too large, from the picture itself. The preview read lies inside the input,
// and the thumbnail fits its box.
#include "fuzz_support.h"

#include "imaging/thumbnail_folder.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const modImageKit::ExifPreview preview = modImageKit::ReadExifPreview(bytes);
    if (preview.Jpeg.size() > bytes.size() || (!preview.Jpeg.isEmpty() && !bytes.contains(preview.Jpeg))) __builtin_trap();
    if (preview.Orientation < 1 || preview.Orientation > 8) __builtin_trap();
    const QString path = fuzzsupport::Scratch() + QStringLiteral("/photo.jpg");
    fuzzsupport::WriteInput(path, data, size);
    const QSize box(96, 72);
    const modImageKit::Thumbnail t = modImageKit::MakeThumbnail(path, box);
    if (!t.Image.isNull() && (t.Image.width() > box.width() || t.Image.height() > box.height())) __builtin_trap();
    return 0;
}
