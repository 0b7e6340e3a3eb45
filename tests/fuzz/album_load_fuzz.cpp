// Fuzz target: an album file as the editor opens it (document, product values, cover document),
// then the count of its own picture files that a save makes.
#include "fuzz_support.h"

#include "app/settings_state.h"
#include "catalogue/document_hooks.h"
#include "document/album_io.h"
#include "document/album_state.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    static const bool hooked = [] {
        modGlobal::InstallDocumentHooks();
        return true;
    }();
    (void)hooked;
    const QString root = fuzzsupport::Scratch() + QStringLiteral("/Albums/");
    QDir().mkpath(root + QStringLiteral("Fuzz"));
    fuzzsupport::WriteInput(root + QStringLiteral("Fuzz/Fuzz.aml"), data, size);
    modGlobal::sAlbumsRoot = root;
    modGlobal::sAlbumName = QStringLiteral("Fuzz");
    if (modGlobal::LoadAlbum(root + QStringLiteral("Fuzz\\Fuzz.aml"))) modGlobal::CntFigsInDom(modGlobal::domAlbum);
    return 0;
}
