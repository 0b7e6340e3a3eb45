#pragma once
// The print service's price page of one product, shown in the user's web browser: every step of the
// wizard opens it from its price link with the codes the wizard set last (sPriceCode, sPriceCover).
// The program has no browser of its own, so the page opens through the platform's opener, which
// tests replace to record the address.

#include <QString>

namespace wizard::prices {

// The price page's address: the page "prijs.php" beside the web service's script, over HTTPS, with
// the query LANG, code, cover and, in every edition but the maker's own, partner; each value
// percent-encoded, an empty one keeping its key.
QString Address(const QString& serviceURL, const QString& language, const QString& code, const QString& cover,
                const QString& partner);

} // namespace wizard::prices

namespace frmPrices {

// Opens the price page for the product's codes in the user's browser.
void GetPrices(const QString& code, const QString& Cover);

} // namespace frmPrices
