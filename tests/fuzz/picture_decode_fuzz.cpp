// Fuzz target: the budgeted picture decode of any format, from memory and from a file, whole and
// asked for small. The picture handed out is never larger than its file declares, the budget is
// never overrun, and Qt's process-wide allocation limit never moves.
#include "fuzz_support.h"

#include "platform/picture_decode.h"

#include <QByteArray>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    static const int limit = QImageReader::allocationLimit();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzzsupport::Scratch() + QStringLiteral("/picture");
    fuzzsupport::WriteInput(path, data, size);
    const QSize declared = platform::DeclaredPictureSize(path);
    for (const QSize atLeast : {QSize(), QSize(40, 30), QSize(1, 1)}) {
        bool partial = false;
        const QImage fromFile = platform::DecodePicture(path, atLeast, &partial);
        const QImage fromMemory = platform::DecodePictureData(bytes, platform::DecodeRequest{atLeast});
        for (const QImage& img : {fromFile, fromMemory})
            if (!img.isNull() && (img.width() > declared.width() || img.height() > declared.height())) __builtin_trap();
        // A picture too small for a preview's limit is never decoded at it.
        if (!platform::DecodePictureData(bytes, platform::DecodeRequest{atLeast, 16}).isNull() &&
            int64_t(declared.width()) * declared.height() > 16)
            __builtin_trap();
    }
    if (QImageReader::allocationLimit() != limit) __builtin_trap();
    if (platform::DecodeBudget().Peak() > platform::DecodeBudget().Total()) __builtin_trap();
    return 0;
}
