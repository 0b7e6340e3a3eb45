#pragma once
// The pages of an agenda that the user designs; all others carry a printed page picture. "11A7"
// likewise prints its first and last page.

#include <QString>

#include <cstdint>
#include <vector>

namespace modGlobal {

// True when the open product is an agenda (sPageType contains "AG") and the page is one of its open
// pages. False does not mean locked: callers that lock pages test the product code themselves.
bool AgendaEditablePage(int16_t page);

// The pages a product lets the user design when it prints the others itself ("11A7": 2 to 21; an
// agenda: its open pages); empty for every product whose pages are all the user's.
std::vector<int16_t> OpenPagesOf(const QString& pageType);

} // namespace modGlobal
