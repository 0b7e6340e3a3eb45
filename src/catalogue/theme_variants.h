#pragma once
// The variants a theme is drawn in, each for the page of one product, and the variant an album takes
// of its theme: the one drawn for its own page, so that the theme's frames and foregrounds fit it.

#include "document/album_spec.h"

#include <QSize>
#include <QString>

#include <span>

namespace modGlobal {

struct ThemeVariant {
    const char* name;    // the variant folder below the theme folder
    const char* product; // the product code whose page the variant's layouts and foregrounds are drawn for
};
// In the order a variant is chosen for a page that several fit.
std::span<const ThemeVariant> ThemeVariants();
// The page in layout units a variant is drawn for: its product's, derived from the code alone (a card
// in the orientation the wizard preselects for it).
QSize ThemeVariantPage(const ThemeVariant& variant);

// The theme key `album` takes. The key stays when the album has no theme, when its variant is none of
// ThemeVariants() (its page is not known) or when the variant is drawn for the album's page; a
// variant drawn for another page gives way to the first variant drawn for this one ("Poster" for
// the portrait pages of the A-series books); empty when no variant is drawn for the album's page.
// The page compared is the album's in layout units, a variant's as the layout library scales its
// layouts for the product.
QString FittingThemeKey(const AlbumSpec& album);

} // namespace modGlobal
