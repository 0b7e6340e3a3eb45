/*
 * Works out which drawn variant of a theme fits an album's page. FittingThemeKey splits the key
 * into folder and variant, and DrawnFor compares the album's page with the variant's, which
 * ThemeVariantPage derives from the product code and VariantPages caches. One index runs through
 * both kVariants and VariantPages, so the two must keep the same order.
 */
#include "catalogue/theme_variants.h"

#include "catalogue/album_spec.h"
#include "layouts/layout_library.h"
#include "platform/strings.h"

#include <cstdint>
#include <vector>

namespace modGlobal {

namespace {

constexpr ThemeVariant kVariants[] = {
    {"A3", "20A4"}, {"Square", "20LUX"}, {"Poster", "POSTERP"}, {"Place", "PLACE"}, {"KAL", "KAL"}, {"CRD1", "CRD1"},
    {"CRD2", "CRD2"}, {"CRD3", "CRD3"}, {"CRD7", "CRD7"}, {"CRD8", "CRD8"}, {"CRD9", "CRD9"},
};

// The pages of the variants, in the order of kVariants; the products are fixed.
const std::vector<QSize>& VariantPages() {
    // Built on the first call and kept, since each page costs a full DeriveAlbumSpec.
    static const std::vector<QSize> pages = [] {
        std::vector<QSize> all;
        for (const ThemeVariant& v : kVariants) all.push_back(ThemeVariantPage(v));
        return all;
    }();
    return pages;
}

int32_t Scaled(int32_t units, double scale) { return int32_t(platform::RoundHalfEven(double(units) * scale)); }

bool DrawnFor(size_t variant, const AlbumSpec& album) {
    const QSize page = VariantPages()[variant];
    const double scale = ThemeLayoutScale(album.sPageType);
    // Scaled rounds to whole units, so the sizes compare exactly, with no tolerance.
    return Scaled(page.width(), scale) == album.lPageWidth && Scaled(page.height(), scale) == album.lPageHeight;
}

} // namespace

std::span<const ThemeVariant> ThemeVariants() { return kVariants; }

QSize ThemeVariantPage(const ThemeVariant& variant) {
    AlbumSpec product;
    product.sPageType = QString::fromLatin1(variant.product);
    const AlbumSpec derived = DeriveAlbumSpec(product).album;
    return {derived.lPageWidth, derived.lPageHeight};
}

QString FittingThemeKey(const AlbumSpec& album) {
    if (!album.bTheme) return album.sTheme;
    const int cut = album.sTheme.indexOf(u'_');
    if (cut < 0) return album.sTheme;
    // Only the first underscore divides the key: "Sea_A3" gives the folder "Sea" and the variant
    // "A3".
    const QString folder = album.sTheme.left(cut), variant = album.sTheme.mid(cut + 1);
    size_t named = std::size(kVariants);
    for (size_t i = 0; i < std::size(kVariants); ++i)
        if (variant == QLatin1String(kVariants[i].name)) named = i;
    if (named == std::size(kVariants) || DrawnFor(named, album)) return album.sTheme;
    for (size_t i = 0; i < std::size(kVariants); ++i)
        if (DrawnFor(i, album)) return folder + u'_' + QLatin1String(kVariants[i].name);
    return {};
}

} // namespace modGlobal
