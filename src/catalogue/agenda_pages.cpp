#include "catalogue/agenda_pages.h"

#include "catalogue/album_spec.h"

#include <algorithm>
#include <iterator>

namespace modGlobal {

namespace {

// The same for every agenda: pairs of pages, then the last three. 137 is past every agenda of the
// catalogue but belongs to the set.
constexpr int16_t kOpenAgendaPages[] = {1,  2,  5,  6,  17, 18, 27, 28,  37,  38,  49,  50,  59,  60,  69,
                                        70, 81, 82, 91, 92, 103, 104, 113, 114, 123, 124, 135, 136, 137};

} // namespace

bool AgendaEditablePage(int16_t page) {
    if (!sPageType.contains(QLatin1String("AG"))) return false;
    return std::find(std::begin(kOpenAgendaPages), std::end(kOpenAgendaPages), page) != std::end(kOpenAgendaPages);
}

std::vector<int16_t> OpenPagesOf(const QString& pageType) {
    if (pageType.contains(QLatin1String("AG"))) return {std::begin(kOpenAgendaPages), std::end(kOpenAgendaPages)};
    if (pageType != QLatin1String("11A7")) return {};
    std::vector<int16_t> pages;
    for (int16_t p = 2; p <= 21; ++p) pages.push_back(p);
    return pages;
}

} // namespace modGlobal
