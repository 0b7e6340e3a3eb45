// Fuzz target: the bytes as a theme's "Layouts.xml": the theme step's list and caption, then the
// themed album's layouts (GetStyles for the theme, on a square product too, whose layouts are scaled),
// each drawn as the strip's miniature and applied to a page with the theme's mirror.
#include "fuzz_products.h"
#include "fuzz_support.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "editor/layout_strip.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "layouts/layout_miniature.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "wizard/theme_rules.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr int kMaxLayouts = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    const QString program = fuzzsupport::Scratch() + QStringLiteral("/program");
    static const bool prepared = [&] {
        QDir().mkpath(program + QStringLiteral("/Foregrounds/Fuzz"));
        platform::SetAppPath(program);
        return true;
    }();
    (void)prepared;
    fuzzsupport::WriteInput(program + QStringLiteral("/Foregrounds/Fuzz/Layouts.xml"), data, size);

    const QString foregrounds = wizard::themes::ForegroundsFolder();
    for (const QString& theme : wizard::themes::InstalledThemes(foregrounds))
        platform::Ignore([&] { wizard::themes::ThemeCaption(foregrounds, theme, QStringLiteral("en")); });

    const miniature::Sizes sizes{0.2f, 15, 15};
    for (const char* pageType : {"24A4", "20LUX2"}) {
        fuzzsupport::UseProduct(QString::fromLatin1(pageType));
        modGlobal::bTheme = true;
        modGlobal::sTheme = QStringLiteral("Fuzz_") + wizard::themes::VariantSuffix(modGlobal::sPageType, modGlobal::sFormat).mid(1);
        modGlobal::GetStyles();
        modGlobal::SetFrameMaxima();
        const int layouts = std::min(modGlobal::StyleButtonCount(), kMaxLayouts);
        for (int i = 1; i <= layouts; ++i) {
            const pugi::xml_node entry = modGlobal::StyleOfButton(i);
            platform::Ignore([&] {
                layoutstrip::PaintMiniature(miniature::BoxesOf(entry, modGlobal::currentAlbumSpec, sizes), 100, 70, sizes.tx,
                                            sizes.ty);
                miniature::ThemeThumbnail(modGlobal::sTheme, i);
            });
            if (!modGlobal::domAlbum.LoadXML(QStringLiteral("<ALBUM PAGETYPE=\"24A4\" COVER=\"W\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/></ALBUM>")))
                return 0;
            modGlobal::SetStyleOnPage(entry, 2, true);
        }
    }
    modGlobal::bTheme = false;
    modGlobal::sTheme.clear();
    return 0;
}
