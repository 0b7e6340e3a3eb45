#pragma once
// Whether the system has a face of a family, asked of the font configuration itself: the platform's
// font list may name a face with its foundry ("Nimbus Sans [urw]") where two foundries share a name.

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QString>

namespace testsupport {

inline bool FaceInstalled(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, objects);
    const bool found = faces && faces->nfont > 0;
    if (faces) FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace testsupport
