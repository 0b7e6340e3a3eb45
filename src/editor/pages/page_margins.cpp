/*
 * Tests whether a page's objects reach into a margin, with the geometry left to pagecopy. Both
 * tests go through OnPage, which finds the page, passes in the open product's measures and turns a
 * failure into the answer true.
 */
#include "editor/pages/page_margins.h"

#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/page_copy.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

// Page iPage, or the answer true (reported) when there is none.
template <class Test>
bool OnPage(const QString& location, int16_t iPage, Test&& test) {
    platform::Guard g(location);
    return g.Value(true, [&] {
        const pugi::xml_node page = platform::Require(ChildAt(platform::Require(domAlbum.documentElement()), iPage - 1));
        bool unreadable = false;
        const bool in = test(page, pagecopy::Product::Open(), &unreadable);
        // Raised only after the test has run, so its result is dropped and the guard's true is
        // returned instead.
        if (unreadable) platform::Raise(platform::errTypeMismatch, QStringLiteral("LEFT or WIDTH is no number"));
        return in;
    });
}

} // namespace

namespace modVendaroExtra {

bool InMargin(int16_t iPage) {
    // Decided before the page is looked up, so in these albums even a page number that does not
    // exist gives false and reports nothing.
    if (!sVersoFolder.isEmpty() || bRectoOnly) return false;
    return OnPage(QStringLiteral("modVendaroExtra:InMargin"), iPage, [&](const pugi::xml_node& page, const pagecopy::Product& p, bool* unreadable) {
        return pagecopy::InMargin(page, iPage, p, unreadable);
    });
}

bool InRectoMargin(int16_t iPage) {
    return OnPage(QStringLiteral("modVendaroExtra:InRectoMargin"), iPage,
                  [](const pugi::xml_node& page, const pagecopy::Product& p, bool* unreadable) {
                      return pagecopy::InRectoMargin(page, p, unreadable);
                  });
}

} // namespace modVendaroExtra
