// Fuzz target: the picture-header reader, and the declared size the decode reads before it decides
// to decode.
#include "fuzz_support.h"

#include "app/picture_header.h"
#include "platform/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    const QString path = fuzzsupport::Scratch() + QStringLiteral("/picture");
    fuzzsupport::WriteInput(path, data, size);
    clsResolution header;
    header.ReadImageInfo(path);
    if (header.Width() < 0 || header.Height() < 0 || header.ImageType() < 0 || header.ImageType() > 4) __builtin_trap();
    (void)platform::TooManyPixels(platform::DeclaredPictureSize(path));
    return 0;
}
