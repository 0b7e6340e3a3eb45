#pragma once
// The pages of an agenda that the user designs; all others carry a printed page picture.

#include <cstdint>

namespace modGlobal {

// True when the open product is an agenda (sPageType contains "AG") and the page is one of its open
// pages. False does not mean locked: callers that lock pages test the product code themselves.
bool AgendaEditablePage(int16_t page);

} // namespace modGlobal
