#include "catalogue/new_cover.h"

#include "catalogue/album_spec.h"
#include "catalogue/empty_frames.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <vector>

namespace modGlobal {

using namespace platform;
using newalbum::MmToUnits;

namespace {

const char* const kLocation = "modGlobal:CreateCML";

struct PartSize {
    int32_t w, h;
    int16_t wMM, hMM;
};

PartSize Outer() { return {lOuterCoverWidth, lOuterCoverHeight, iOuterCoverWidthMM, iOuterCoverHeightMM}; }
PartSize Inner() { return {lInnerCoverWidth, lInnerCoverHeight, iInnerCoverWidthMM, iInnerCoverHeightMM}; }

// Appends an empty picture frame: LEFT, and WIDTH from the rounded LEFT, as the caller computes them;
// TOP topMM down and HEIGHT what remains between TOP and the same margin below. Each attribute is its
// own step, so a failed one is left out and the rest is still written.
template <class Left, class Width>
void AppendFrame(Guard& g, pugi::xml_node part, const PartSize& s, double topMM, Left left, Width width) {
    pugi::xml_node pic;
    if (!g.Step([&] { pic = Require(part).append_child("PICTURE"); })) return;
    g.Step([&] { SetAttr(pic, "LEFT", CStr(CLng(left()))); });
    g.Step([&] { SetAttr(pic, "TOP", CStr(CLng(MmToUnits(topMM, s.h, s.hMM)))); });
    g.Step([&] { SetAttr(pic, "WIDTH", CStr(CLng(width(CLng(Attr(pic, "LEFT")))))); });
    g.Step([&] { SetAttr(pic, "HEIGHT", CStr(CLng(s.h - 2.0 * CLng(Attr(pic, "TOP"))))); });
    newalbum::AppendEmptyPictureAttributes(pic, kLocation);
}

} // namespace

void CreateCML() {
    Guard g(QString::fromLatin1(kLocation));

    pugi::xml_node root;
    g.Step([&] { root = domCover.ResetWithRoot("COVER"); });
    g.Step([&] { SetAttr(root, "PAPERCOLOR", QStringLiteral("FFFFFF")); });
    g.Step([&] { SetAttr(root, "BORDERCOLOR", QString()); });
    g.Step([&] { SetAttr(root, "BORDERWIDTH", QString()); });
    g.Step([&] { SetAttr(root, "PICCOUNT", QString()); });

    const int parts = sCover == u"WP" ? 4 : sCover == u"BP" ? 2 : 0;
    std::vector<pugi::xml_node> part(parts + 1);
    for (int p = 1; p <= parts; ++p) {
        g.Step([&] {
            part[p] = Require(root).append_child("PAGE");
            SetAttr(part[p], "NR", CStr(p));
        });
        g.Step([&] { SetAttr(part[p], "PAPERCOLOR", QStringLiteral("FFFFFF")); });
    }

    if (sCover == u"WP") {
        // m mm on three sides, 10 mm more on the side where the cover is bound.
        const double m = sFormat.contains(u"A6") ? 20 : 30;
        struct Row {
            int part;
            bool outer;
            double leftMM, rightMM;
        };
        const Row rows[] = {
            {1, true, m + 10, m},  // front outside
            {2, false, m, m + 10}, // front inside
            {3, false, m + 10, m}, // back inside
            {4, true, m, m + 10},  // back outside
        };
        for (const Row& r : rows) {
            const PartSize s = r.outer ? Outer() : Inner();
            AppendFrame(
                g, part[r.part], s, m, [&] { return MmToUnits(r.leftMM, s.w, s.wMM); },
                [&](int32_t left) { return s.w - left - MmToUnits(r.rightMM, s.w, s.wMM); });
        }
    }

    if (sCover == u"BP") {
        // The PRO covers are 34 mm wider at the spine; A4 PRO takes a quarter of that, the others half.
        double o = 0;
        if (sPageType.contains(u"PRO")) o = sPageType.contains(u"A4") ? CInt(34 / 4.0) : CInt(34 / 2.0);
        // Each half of the spread keeps 30 mm from the outer edges and o + 40 mm from the centre line.
        for (int p = 1; p <= 2; ++p) {
            const PartSize s = p == 1 ? Outer() : Inner();
            const auto width = [&](int32_t) { return s.w / 2.0 - MmToUnits(o + 70, s.w, s.wMM); };
            AppendFrame(g, part[p], s, 30, [&] { return s.w / 2.0 + MmToUnits(o + 40, s.w, s.wMM); }, width);
            AppendFrame(g, part[p], s, 30, [&] { return MmToUnits(30, s.w, s.wMM); }, width);
        }
        // The spine text, laid vertically across the centre line of the outside.
        const PartSize s = Outer();
        pugi::xml_node text;
        if (g.Step([&] { text = Require(part[1]).append_child("TEXT"); })) {
            g.Step([&] { SetAttr(text, "LEFT", CStr(CLng(s.w / 2.0 - MmToUnits(5, s.w, s.wMM)))); });
            g.Step([&] { SetAttr(text, "TOP", CStr(CLng(s.h / 4.0))); });
            g.Step([&] { SetAttr(text, "WIDTH", CStr(CLng(MmToUnits(10, s.w, s.wMM)))); });
            g.Step([&] { SetAttr(text, "HEIGHT", CStr(CLng(s.h / 2.0))); });
            g.Step([&] { SetAttr(text, "ROTATION", QStringLiteral("270")); });
        }
    }
}

} // namespace modGlobal
