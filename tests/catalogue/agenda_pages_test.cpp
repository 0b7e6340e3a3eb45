// The pages of an agenda that the user designs.

#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"

#include <gtest/gtest.h>

#include <vector>

using namespace modGlobal;

namespace {

// The product code reaches AgendaEditablePage through the global sPageType and only the page
// number is an argument, so each case sets the code first. The fixture-less test does not put the
// old code back.
TEST(AgendaEditablePage, OpenPagesOfAnAgenda) {
    struct Case {
        const char* code;
        int16_t page;
        bool open;
    };
    // The int16_t limits, 0 and negative pages must answer false rather than wrap or match by
    // accident.
    const Case cases[] = {
        {"AGA5", 1, true},     {"AGA5", 2, true},    {"AGA5", 3, false},   {"AGA5", 4, false},
        {"AGA5", 134, false},  {"AGA5", 135, true},  {"AGA5", 136, true},  {"AGA6", 137, true},
        {"AGA5", 138, false},  {"AGA4_", 113, true}, {"AGA4_", 114, true}, {"AGA4_", 115, false},
        {"AGA4_", 116, false}, {"AGA5_", 17, true},  {"AGA5_", 16, false}, {"AGA5", 0, false},
        {"AGA5", -1, false},   {"AGA5", -32768, false}, {"AGA5", 32767, false},
        // Not an agenda: no page is open.
        {"KALP", 1, false},    {"20A4", 2, false},   {"aga5", 1, false},   {"", 1, false},
        // "AG" anywhere makes an agenda.
        {"XAGX", 5, true},
    };
    for (const Case& c : cases) {
        sPageType = QString::fromLatin1(c.code);
        EXPECT_EQ(AgendaEditablePage(c.page), c.open) << c.code << " page " << c.page;
    }
}

// Sweeps from below the first page to well past the last, so a page missing from the list is shown
// to be closed as well.
TEST(AgendaEditablePage, TheOpenSetIsTheSameForEveryAgenda) {
    const std::vector<int16_t> expected = {1,  2,  5,  6,  17,  18,  27,  28,  37,  38,  49,  50,  59,  60, 69,
                                           70, 81, 82, 91, 92, 103, 104, 113, 114, 123, 124, 135, 136, 137};
    // The page count plays no part: 137 is open for "AGA4_" too, although SetAlbumSpecs gives that
    // agenda 116 pages.
    for (const char* code : {"AGA5", "AGA6", "AGA4_", "AGA5_"}) {
        sPageType = QString::fromLatin1(code);
        std::vector<int16_t> open;
        for (int16_t p = -5; p <= 300; ++p)
            if (AgendaEditablePage(p)) open.push_back(p);
        EXPECT_EQ(open, expected) << code;
    }
}

} // namespace
