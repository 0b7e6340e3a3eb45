#include "layouts/standard_pages.h"

namespace standardpages {

namespace {

struct Sequence {
    int first = 1, step = 1, beforeEnd = 0; // the last page visited is at most iPages - beforeEnd
};

struct Row {
    Share share;
    Sequence fourPanelCard, other;
};

// A four-page card takes one of its pages per command; every other product the odd or even pages.
const Row kRows[] = {
    //  share          four-panel card   every other product
    {Share::All,    {1, 4, 3},        {1, 1, 0}},
    {Share::Recto,  {1, 4, 3},        {1, 2, 1}},
    {Share::Left,   {2, 4, 2},        {2, 4, 2}},
    {Share::Right,  {3, 4, 1},        {3, 4, 1}},
    {Share::Verso,  {4, 4, 0},        {2, 2, 0}},
};

// A calendar with printed versos lays out its fronts only, whatever the product.
constexpr Sequence kVersoFolderFronts{1, 2, 1};

} // namespace

std::vector<int> PagesOf(Share share, const modGlobal::AlbumSpec& album) {
    Sequence s{1, 1, album.iPages + 1}; // none
    if (share == Share::All && !album.sVersoFolder.isEmpty()) s = kVersoFolderFronts;
    else
        for (const Row& row : kRows)
            if (row.share == share) s = album.bFourPanelCard ? row.fourPanelCard : row.other;
    std::vector<int> pages;
    for (int p = s.first; p <= album.iPages - s.beforeEnd; p += s.step) pages.push_back(p);
    return pages;
}

} // namespace standardpages
