#pragma once
// The most pages a product of the catalogue can have. An album with more is no product's: nothing
// is built for its pages (10,000 of them took over a minute and a gigabyte before the user heard a word).

#include <QString>

namespace modGlobal {

// The page count dialog's largest maximum (a PRO book of 300 pages); agendas have 136.
inline constexpr int kMostPagesOfAnyProduct = 300;

// Called once the album document at path is read, before anything is derived or built from it:
// true when its pages are within the bound; otherwise the user is told the album's count and the
// bound, and the album is not to be opened.
bool PagesWithinProduct(const QString& path);

} // namespace modGlobal
