// Fuzz target: the bytes as the user's layout file, read as the layout strip reads it (GetStyles, a
// photo book's layout type), each layout drawn as the strip's miniature and applied to a page.
#include "fuzz_products.h"
#include "fuzz_support.h"

#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "editor/layout_strip.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "layouts/layout_miniature.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// A layout file of thousands of entries is no more than many small ones.
constexpr int kMaxLayouts = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    const QString folder = fuzzsupport::Scratch() + QStringLiteral("/layouts/");
    static const bool prepared = [&] {
        QDir().mkpath(folder);
        platform::SetAppPath(fuzzsupport::Scratch() + QStringLiteral("/program"));
        modGlobal::sDataFolder = folder;
        return true;
    }();
    (void)prepared;
    fuzzsupport::UseProduct(QStringLiteral("24A4"));
    modGlobal::bTheme = false;
    fuzzsupport::WriteInput(folder + QStringLiteral("Styles2.xml"), data, size);
    QFile::remove(folder + QStringLiteral("Styles.xml")); // nothing is installed beside it
    modGlobal::GetStyles();
    modGlobal::SetFrameMaxima();

    const miniature::Sizes sizes{0.2f, 15, 15};
    const int layouts = std::min(modGlobal::StyleButtonCount(), kMaxLayouts);
    for (int i = 1; i <= layouts; ++i) {
        const pugi::xml_node entry = modGlobal::StyleOfButton(i);
        platform::Ignore([&] {
            const QImage mini = layoutstrip::PaintMiniature(miniature::BoxesOf(entry, modGlobal::currentAlbumSpec, sizes), 100,
                                                            70, sizes.tx, sizes.ty);
            layoutstrip::ButtonPicture(mini, 110);
        });
        // A page of its own for each layout, as a new album's pages take them.
        if (!modGlobal::domAlbum.LoadXML(QStringLiteral("<ALBUM PAGETYPE=\"24A4\" COVER=\"W\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/></ALBUM>")))
            return 0;
        modGlobal::SetStyleOnPage(entry, 1, true);
    }
    return 0;
}
