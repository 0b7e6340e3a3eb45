/*
 * Works out, from the album's product codes and the size of the view in twips, which hole elements
 * exist and where the holes, rivets and labels of a page or cover part lie. LoadHoles turns the
 * codes into element indices; PageBindingMarks and CoverBindingMarks pick a layout by the same
 * codes, compute the places and pass the holes through KeepLoaded, which drops an index LoadHoles
 * does not list. RegionBox turns a placed mark into pixels. Many codes are matched by substring,
 * so the order of the tests decides which branch a code takes, and a count changed in one chain
 * has to change in the other too.
 */
#include "canvas/guides/binding_marks.h"

#include "platform/strings.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace guides {

namespace {

bool Has(const QString& code, const char* text) { return code.contains(QLatin1String(text)); }
bool Is(const QString& code, const char* text) { return code == QLatin1String(text); }
bool IsAny(const QString& code, std::initializer_list<const char*> texts) {
    return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return Is(code, t); });
}

// Shared by LoadHoles and PageBindingMarks, so that a product whose indices come from
// WireHoleCount is also laid out by PageWireHoles.
bool WireOrAgenda(const BindingFacts& f) { return Has(f.albumSpec.sCover, "W") || Has(f.albumSpec.sPageType, "AG"); }

// Both ends are included; a last below first adds nothing, which is how a count of 0 gives an
// empty list.
void AddRange(std::vector<int>& out, int first, int last) {
    for (int i = first; i <= last; ++i) out.push_back(i);
}

// The tests run from special to general: "AGA4_" also contains "A4" and would get 16 instead of 23
// further down, and "A5P" and "AGA5" contain "A5" and would get 11 instead of 16. The counts must
// equal those PageWireHoles passes for the same type.
int WireHoleCount(const QString& pt) {
    if (Is(pt, "AGA4_") || Has(pt, "A4P") || (Has(pt, "A3") && !Is(pt, "KALA3P"))) return 23;
    if (Has(pt, "A4") || Has(pt, "A5P") || Has(pt, "AGA5")) return 16;
    if (Is(pt, "AGA6") || Has(pt, "A5") || Has(pt, "A6P")) return 11;
    if (Has(pt, "A7")) return 8;
    return 0;
}

// Sizes live in the controls as single precision; places are computed from what the control holds.
Mark Place(int index, double left, double top, float width, float height, MarkCut cut) {
    return Mark{index, platform::RoundEven(left), platform::RoundEven(top), width, height, cut};
}

// Unlike Place, this rounds the size to whole twips as well; the index is 0 because a label is no
// array element.
Mark PlaceBox(double left, double top, double width, double height, MarkCut cut) {
    return Mark{0, platform::RoundEven(left), platform::RoundEven(top), double(platform::RoundEven(width)),
                double(platform::RoundEven(height)), cut};
}

// Hole rows along the binding edge shared by wire covers and the wire and agenda pages: slots half as
// wide as high 1.5 widths from the edge, agenda squares and A7 circles one side from it.
struct EdgeRow {
    int count;
    // Height of one hole in twips; the width follows from it.
    float size;
    bool slot;
};

// The far column mirrors the near one. A slot of width w starts 1.5 w from the left edge, or at W
// - 2.5 w, which leaves 1.5 w to the right edge; a square or circle keeps w on either side. The
// index k starts at 1 since element 0 is the template.
void PlaceEdgeColumn(std::vector<Mark>& out, const EdgeRow& row, double W, bool leftEdge, MarkCut cut,
                     const std::function<double(int k, float s)>& top) {
    for (int k = 1; k <= row.count; ++k) {
        const float h = row.size;
        const float w = row.slot ? h / 2 : h;
        const double near = row.slot ? 1.5 * w : w;
        const double far = row.slot ? W - 2.5 * w : W - 2.0 * w;
        out.push_back(Place(k, leftEdge ? near : far, top(k, h), w, h, cut));
    }
}

// The divisor of H is the number of hole heights in the page. With H / 47 and 23 slots, tops at 1,
// 3, ... 45 heights leave one height free above the first and below the last. Agenda squares are
// smaller, but the factor 59 / 47 cancels their divisor, so their tops fall at H x (2k - 1) / 47
// like the slots'. A right page is bound at its left edge, hence right goes in as leftEdge.
void PageWireHoles(std::vector<Mark>& out, const BindingFacts& f, double W, double H, bool right) {
    const QString& pt = f.albumSpec.sPageType;
    const MarkCut cut = Has(pt, "AG") || !Has(pt, "A7") ? MarkCut::Rectangle : MarkCut::Ellipse;
    auto slotTop = [](int k, float s) { return double(s) * (2 * k - 1); };
    if ((Has(pt, "A3") && !Is(pt, "KALA3P")) || Has(pt, "A4P"))
        PlaceEdgeColumn(out, {23, float(H / 47), true}, W, right, cut, slotTop);
    else if (Is(pt, "AGA4_"))
        PlaceEdgeColumn(out, {23, float(H / 59), false}, W, right, cut,
                        [](int k, float s) { return double(s) * ((2 * k - 1) * 59 / 47.0); });
    else if (Has(pt, "A4") || Has(pt, "A5P"))
        PlaceEdgeColumn(out, {16, float(H / 33), true}, W, right, cut, slotTop);
    else if (Has(pt, "AGA5"))
        PlaceEdgeColumn(out, {16, float(H / 42), false}, W, right, cut,
                        [](int k, float s) { return double(s) * ((2 * k - 1) * 42 / 33.0); });
    else if (Has(pt, "A5") || Has(pt, "A6P"))
        PlaceEdgeColumn(out, {11, float(H / 23), true}, W, right, cut, slotTop);
    else if (Is(pt, "AGA6"))
        PlaceEdgeColumn(out, {11, float(H / 30), false}, W, right, cut,
                        [](int k, float s) { return double(s) * ((2 * k - 1) * 30 / 23.0); });
    else if (Has(pt, "A7"))
        PlaceEdgeColumn(out, {8, float(H / 18), false}, W, right, cut,
                        [](int k, float s) { return double(s) * (2 * k - 0.5); });
}

// A row along the top edge, one diameter below it, with a pitch of two diameters. With H = 2140, a
// fraction of 4 / 214 and an offset of 0.5 the diameter is 40 and the lefts are 60, 140, 220 and
// so on.
void PagePsRow(std::vector<Mark>& out, int count, double fraction, double H, double firstOffset) {
    for (int k = 1; k <= count; ++k) {
        const float w = float(fraction * H);
        out.push_back(Place(k, double(w) * (2 * k - firstOffset), fraction * H, w, w, MarkCut::Ellipse));
    }
}

void PageCalendar(std::vector<Mark>& out, const BindingFacts& f, double W, double H, int iPage) {
    const QString& pt = f.albumSpec.sPageType;
    // The binding margin in twips of the view, scaled by the page height since calendars are bound
    // along a horizontal edge.
    const double Mv = double(f.albumSpec.iBindingMarginMM) / f.albumSpec.iPageHeightMM * H;
    const bool a3 = Is(pt, "KALA3P");
    const float s = a3 ? float(W / 50 * 210 / 297) : float(W / 50);
    const bool bottomRow = Is(pt, "KAL") && iPage % 2 == 1;
    // Two thirds of the margin left over beside the hole lie between the page edge and the row.
    // The bottom row mirrors the top one, so both sides of a leaf agree.
    const double rowTop = bottomRow ? H - (Mv - s) * 2 / 3 - s : (Mv - s) * 2 / 3;
    auto row = [&](int first, int last, double offset) {
        for (int k = first; k <= last; ++k) out.push_back(Place(k, double(s) * (2 * k + offset), rowTop, s, s, MarkCut::Ellipse));
    };
    // The index gaps 16 to 19 here and 11 to 14 for "KALP" leave room for the large hole in the
    // middle. That hole is centred on the page's top edge, so its upper half lies outside the
    // page. LoadHoles skips the same indices and gives the large hole the last one.
    if (a3) {
        row(1, 15, 0.5);
        row(20, 34, 0.5);
        const float S = float(W / 10 * 210 / 297);
        out.push_back(Place(35, W / 2 - S / 2.0, -S / 2.0, S, S, MarkCut::Ellipse));
    } else if (Is(pt, "KALP")) {
        row(1, 10, -2.0 / 3);
        row(15, 24, -2.0 / 3);
        const float S = float(W / 10);
        out.push_back(Place(25, W / 2 - S / 2.0, -S / 2.0, S, S, MarkCut::Ellipse));
    } else if (Is(pt, "KAL")) {
        // The single 25th hole lies in the middle of the edge opposite the row, as far from that
        // edge as the row is from its own.
        row(1, 24, -2.0 / 3);
        const float S = float(W / 50);
        const double top = bottomRow ? (Mv - S) * 2 / 3 : H - (Mv - S) * 2 / 3 - S;
        out.push_back(Place(25, W / 2 - S / 2.0, top, S, S, MarkCut::Ellipse));
    } else {
        row(1, 24, -2.0 / 3);
    }
}

// Photo-book holes centred in the binding margin, or a 4-mm row on pages of a fixed width.
void PageBookHoles(std::vector<Mark>& out, const BindingFacts& f, double W, double H, bool right) {
    const QString& fm = f.albumSpec.sFormat;
    const QString& cv = f.albumSpec.sCover;
    const double M = W * f.albumSpec.iBindingMarginMM / f.albumSpec.iPageWidthMM;
    // Numbers the holes from 1 in the order of the tops given, and leaves half of the free margin
    // on each side of the hole, measured from the binding edge.
    auto centred = [&](float s, std::initializer_list<double> tops) {
        int k = 0;
        for (double top : tops)
            out.push_back(Place(++k, right ? (M - s) / 2 : W - (M - s) / 2 - s, top, s, s, MarkCut::Ellipse));
    };
    // Holes of 4 mm, 4 mm from the binding edge, on a page taken to be pageMM wide whatever the
    // album's own width says. Tops step by 8 mm: offset 0 starts at 8 mm, offset 0.25 at 2 x 0.75
    // x 4 = 6 mm.
    auto column = [&](int count, double pageMM, double firstOffset) {
        const float s = float(4 * W / pageMM);
        for (int k = 1; k <= count; ++k)
            out.push_back(Place(k, right ? 4 * W / pageMM : W - 8 * W / pageMM, 2 * (k - firstOffset) * s, s, s,
                                MarkCut::Ellipse));
    };
    auto three = [&]() {
        const float s = float(W / 70);
        centred(s, {H / 12, (H - s) / 2, 11 * H / 12 - s});
    };
    // "LUX2" also contains "LUX", so its two-hole layout has to be tested before the three-hole
    // one; likewise "A5" with cover "H" before plain "A5". A format that matches no branch gets no
    // holes.
    if (Is(fm, "LUX2") && Has(cv, "B")) {
        const float s = float(W / 50);
        centred(s, {H / 5, 4 * H / 5 - s});
    } else if (Has(fm, "LUX") && Has(cv, "B")) {
        three();
    } else if (Is(fm, "LUX")) {
        column(36, 304, 0);
    } else if (Is(fm, "A4P")) {
        column(36, 214, 0);
    } else if (Is(fm, "A5") && Is(cv, "H")) {
        column(18, 214, 0.25);
    } else if (Is(fm, "A5")) {
        const float s = float(W / 50);
        centred(s, {H / 13, 12 * H / 13 - s});
    } else if (Is(fm, "A4")) {
        const float s = float(W / 50);
        centred(s, {H / 5, 4 * H / 5 - s});
    } else if (Has(fm, "A3")) {
        three();
    }
}

// An element that loading did not make cannot be placed.
void KeepLoaded(std::vector<Mark>& holes, const BindingFacts& f) {
    // Layouts do not check bHoles or the loaded count themselves. Example: a "W" cover with page
    // type "KALA3P" gets 23 slots from CoverWireHoles because the type contains "A3", while
    // WireHoleCount gives it 0, so all 23 are dropped here. Without this, the layer would address
    // elements that do not exist.
    const std::vector<int> loaded = LoadHoles(f).indices;
    std::erase_if(holes, [&](const Mark& m) { return std::find(loaded.begin(), loaded.end(), m.index) == loaded.end(); });
}

} // namespace

// The indices are the contract with the layouts above: a hole they place survives only if its
// index is listed here. Without bHoles the list is empty and the shape keeps its default.
HoleSet LoadHoles(const BindingFacts& f) {
    HoleSet set;
    if (!f.albumSpec.bHoles) return set;
    const QString& pt = f.albumSpec.sPageType;
    if (WireOrAgenda(f)) {
        const int n = WireHoleCount(pt);
        // A count of 8 comes only from the "A7" test, whose holes are round; the other counts
        // belong to slots and squares.
        set.shape = n == 8 ? HoleShape::Oval : HoleShape::Rectangle;
        AddRange(set.indices, 1, n);
        return set;
    }
    set.shape = HoleShape::Oval;
    const QString& fm = f.albumSpec.sFormat;
    const QString& cv = f.albumSpec.sCover;
    // The calendar types are compared whole and come first, since "KALA3P" contains "A3" and would
    // otherwise end with three holes.
    if (Is(pt, "KALA3P")) {
        AddRange(set.indices, 1, 15);
        AddRange(set.indices, 20, 35);
    } else if (Is(pt, "KALP")) {
        AddRange(set.indices, 1, 10);
        AddRange(set.indices, 15, 25);
    } else if (Is(pt, "KAL")) {
        AddRange(set.indices, 1, 25);
    } else if (Is(pt, "KALBUR")) {
        AddRange(set.indices, 1, 24);
    } else if (Has(pt, "A3")) {
        AddRange(set.indices, 1, 3);
    } else if (Has(pt, "PSA5P") || (Is(fm, "A5") && Is(cv, "H"))) {
        AddRange(set.indices, 1, 18);
    } else if (Is(fm, "LUX2") && Has(cv, "B")) {
        AddRange(set.indices, 1, 2);
    } else if (Has(fm, "LUX") && Has(cv, "B")) {
        AddRange(set.indices, 1, 3);
    } else if (Is(fm, "A4P") || Is(fm, "LUX") || Has(pt, "PSA4") || Has(pt, "PSLUX")) {
        AddRange(set.indices, 1, 36);
    } else if (Has(pt, "A7")) {
        AddRange(set.indices, 1, 1);
    } else {
        AddRange(set.indices, 1, 2);
    }
    return set;
}

// Rounds the edges, not the size, so the pixel width can differ by one between equal marks. With
// 15 twips per pixel, left 100 and width 47.5, the edges are 6.67 and 9.83: a rectangle spans 7 to
// 10, an ellipse 7 to 11 and an inset 8 to 9. A very small inset can come out empty or reversed;
// BoxRegion gives that no region.
PixelBox RegionBox(const Mark& m, int tx, int ty) {
    const double right = (m.left + m.width) / tx;
    const double bottom = (m.top + m.height) / ty;
    const double left = double(m.left) / tx;
    const double top = double(m.top) / ty;
    using platform::RoundEven;
    switch (m.cut) {
    case MarkCut::Ellipse:
        return {RoundEven(left), RoundEven(top), RoundEven(right + 1), RoundEven(bottom + 1), true};
    case MarkCut::Inset:
        return {RoundEven(left + 1), RoundEven(top + 1), RoundEven(right - 1), RoundEven(bottom - 1), false};
    case MarkCut::Rectangle:
        break;
    }
    return {RoundEven(left), RoundEven(top), RoundEven(right), RoundEven(bottom), false};
}

BindingMarks PageBindingMarks(const BindingFacts& f, double W, double H, int iPage) {
    BindingMarks marks;
    const bool lastSpreadPage = Is(f.albumSpec.sCover, "SP") && iPage == f.albumSpec.iPages;
    // Page 0 and products without holes return with drawn false, which leaves the view's marks
    // untouched. The last page of a spread album goes on even without holes because it may need
    // its barcode.
    if (!lastSpreadPage && !(f.albumSpec.bHoles && iPage != 0)) return marks;
    marks.drawn = true;
    marks.frameShown = true;
    const QString& pt = f.albumSpec.sPageType;
    // Odd pages are bound at their left edge, and with bRectoOnly so is each page.
    const bool right = iPage % 2 == 1 || f.albumSpec.bRectoOnly;
    if (Is(f.albumSpec.sCover, "SP")) {
        // spread pages are not holed; only the last one may carry the barcode
    } else if (WireOrAgenda(f)) {
        PageWireHoles(marks.holes, f, W, H, right);
    } else if (Has(pt, "A7")) {
        // One hole a diameter away from both the top and the left edge, on left and right pages
        // alike.
        const float w = float(6.0 / 78 * H);
        marks.holes.push_back(Place(1, w, w, w, w, MarkCut::Ellipse));
    } else if (Has(pt, "PSA5P")) {
        PagePsRow(marks.holes, 18, 4.0 / 214, H, 0.5);
    } else if (Has(pt, "PSA4")) {
        PagePsRow(marks.holes, 36, 4.0 / 214, H, 0);
    } else if (Has(pt, "PSLUX")) {
        PagePsRow(marks.holes, 36, 4.0 / 304, H, 0);
    } else if (IsAny(pt, {"KALA3P", "KALP", "KAL", "KALBUR"})) {
        PageCalendar(marks.holes, f, W, H, iPage);
    } else {
        PageBookHoles(marks.holes, f, W, H, right);
    }
    KeepLoaded(marks.holes, f);
    // Of the formats left out, "C6_2" gets a cover number on cover part 1 and the others a barcode
    // there (CoverBindingMarks).
    if (lastSpreadPage && !IsAny(f.albumSpec.sFormat, {"C6_2", "B6", "B6_2", "LUX4", "LUX4_2", "B5P", "B5P_2"})) {
        const double Wmm = f.albumSpec.iPageWidthMM, Hmm = f.albumSpec.iPageHeightMM;
        marks.labelKind = CoverLabel::Barcode;
        // The box is 7.5 x 5.5 mm and ends 6.5 mm from the right and 4.2 mm from the bottom edge.
        // On a page 140 mm and 14000 twips wide it runs from 12600 to 13350, which leaves 650
        // twips.
        marks.label = PlaceBox(W * (1 - (7.5 + 6.5) / Wmm), H * (1 - (5.5 + 4.2) / Hmm), W * 7.5 / Wmm,
                               H * 5.5 / Hmm, MarkCut::Inset);
    }
    return marks;
}

namespace {

// Tops start at 1.5 hole heights and the last hole ends 1.5 above the bottom: with SH / 48 and 23
// slots the last covers 45.5 to 46.5. A page type that matches no test, such as a plain "A7", gets
// no cover holes.
void CoverWireHoles(std::vector<Mark>& out, const QString& pt, double SW, double SH, bool leftEdge) {
    // Agenda squares keep the pitch of the slot column with the same count.
    auto column = [&](int count, int heightDiv, bool slot, double pitch) {
        PlaceEdgeColumn(out, {count, float(SH / heightDiv), slot}, SW, leftEdge, MarkCut::Rectangle,
                        [pitch](int k, float h) { return double(h) * (2 * k - 0.5) * pitch; });
    };
    if (Has(pt, "A3") || Has(pt, "A4P")) column(23, 48, true, 1);
    else if (Is(pt, "AGA4_")) column(23, 61, false, 61 / 48.0);
    else if (Has(pt, "A4") || Has(pt, "A5P")) column(16, 34, true, 1);
    else if (Has(pt, "AGA5")) column(16, 44, false, 44 / 34.0);
    else if (Has(pt, "A5") || Has(pt, "A6P")) column(11, 24, true, 1);
    else if (Is(pt, "AGA6")) column(11, 32, false, 32 / 24.0);
}

struct LabelRow {
    std::initializer_list<const char*> formats;
    double leftMM;
    // From the label's lower edge to the bottom of the part; the label's 5.5 mm height is added
    // when it is placed.
    double bottomMM;
};

} // namespace

BindingMarks CoverBindingMarks(const BindingFacts& f, double SW, double SH, int iCvr) {
    BindingMarks marks;
    if (iCvr == 0) return marks;
    // Set for each real part, so that marks of the part shown before are hidden even when this one
    // has none.
    marks.drawn = true;
    const double Wmm = f.iCoverWidthMM, Hmm = f.iCoverHeightMM;
    if (Has(f.albumSpec.sCover, "W") || Is(f.albumSpec.sCover, "SP")) {
        marks.frameShown = true;
        CoverWireHoles(marks.holes, f.albumSpec.sPageType, SW, SH, iCvr % 2 == 1);
        KeepLoaded(marks.holes, f);
        if (!Is(f.albumSpec.sCover, "SP") || iCvr != 1) return marks;
        if (Is(f.albumSpec.sFormat, "C6_2")) {
            marks.labelKind = CoverLabel::CoverNumber;
            // A box of 12 x 5 mm that starts 24 mm and ends 12 mm left of the middle, 4 mm above
            // the bottom edge.
            marks.label = PlaceBox(SW * (0.5 - 24 / Wmm), SH * (1 - 9 / Hmm), SW * 12 / Wmm, SH * 5 / Hmm, MarkCut::Inset);
            return marks;
        }
        static const LabelRow rows[] = {
            {{"B6", "B6_2", "LUX4", "LUX4_2", "B5P", "B5P_2"}, 8.4, 4.2},
            {{"B3", "B3_2"}, 15.7, 8.1},
            {{"LUX3", "LUX3_2"}, 18.6, 8.4},
            {{"B4P", "B4P_2"}, 18.6, 7.6},
            {{"B4", "B4_2", "LUX5", "LUX5_2"}, 16.9, 9.3},
            {{"C5P", "C5P_2", "C5", "C5_2"}, 23.6, 25.3},
        };
        for (const LabelRow& row : rows) {
            if (!IsAny(f.albumSpec.sFormat, row.formats)) continue;
            marks.labelKind = CoverLabel::Barcode;
            marks.label = PlaceBox(SW * row.leftMM / Wmm, SH * (1 - (row.bottomMM + 5.5) / Hmm), SW * 7.5 / Wmm,
                                   SH * 5.5 / Hmm, MarkCut::Inset);
            break;
        }
        return marks;
    }
    // The rivets are placed in millimetres of the part, which the catalogue may not size.
    if (Is(f.albumSpec.sCover, "BP") && iCvr == 1 && Wmm > 0 && Hmm > 0) {
        marks.frameShown = true;
        // The diameter is 7 mm on the height scale, while the left edge lies 3.5 mm before the
        // middle on the width scale. The rivets keep 45 mm to the top and bottom edges.
        const float side = float(SH * 7 / Hmm);
        const double left = SW / 2 - (7 / Wmm / 2) * SW;
        marks.rivets.push_back(Place(0, left, SH * 45 / Hmm, side, side, MarkCut::Ellipse));
        marks.rivets.push_back(Place(1, left, SH - SH * 7 / Hmm - SH * 45 / Hmm, side, side, MarkCut::Ellipse));
    }
    return marks;
}

} // namespace guides
