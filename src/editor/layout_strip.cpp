#include "editor/layout_strip.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "editor/frm_vendaro.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace layoutstrip {

namespace {

struct ApplyRow {
    modGlobal::CardFold fold; // None: the wall calendar with a verso folder
    ApplyItems items;
};

// In the order they are tested; a product of none of them shows only the item for every page.
const ApplyRow kApplyRows[] = {
    {modGlobal::CardFold::None, {false, Caption::R, false, Caption::V}},
    {modGlobal::CardFold::FourPanels, {false, Caption::R, true, Caption::V}},
    {modGlobal::CardFold::RectoVerso, {false, Caption::R, false, Caption::V}},
    {modGlobal::CardFold::OutsideInside, {false, Caption::Out, false, Caption::In}},
};

} // namespace

ApplyItems ApplyItemsFor(const QString& pageType, const QString& versoFolder) {
    const modGlobal::CardFold fold = modGlobal::CardFoldOf(pageType);
    for (const ApplyRow& row : kApplyRows) {
        const bool applies = row.fold == modGlobal::CardFold::None ? !versoFolder.isEmpty() : row.fold == fold;
        if (applies) return row.items;
    }
    return {};
}

} // namespace layoutstrip

namespace modGlobal {

void CreateStyleThumbs(frmVendaro& frm) {
    platform::Guard g(QStringLiteral("modGlobal:CreateStyleThumbs"));
    g.Step([] { GetStyles(); });
    g.Step([&] { SetLayoutScale(int(std::lround(frm.frmPage(0).Width()))); });
    g.Step([] { SetFrameMaxima(); });
    g.Step([&] { UnloadStyles(frm); });
    // The buttons take the strip button's size, so that one fits the strip's width.
    g.Step([&] { frm.optStyle(0).Move(0, 0, frm.optPage(0).Width(), frm.optPage(0).Height()); });
    int i = 0;
    for (pugi::xml_node style : domStyles.documentElement().children()) {
        if (style.type() != pugi::node_element) continue;
        ++i;
        g.Step([&] {
            frm.optStyle.Load(i);
            frm.optStyle(i).SetContainer(frm.picSlideStyle);
            frm.optStyle(i).SetCaption(sStyle + u' ' + QString::number(i));
            frm.optStyle(i).SetVisible(true);
        });
    }
}

void UnloadStyles(frmVendaro& frm) {
    platform::Guard g(QStringLiteral("modGlobal:UnloadStyles"));
    // Each element is tried once, so one that refuses cannot hold the loop.
    for (int i : frm.optStyle.Indices())
        if (i > 0) g.Step([&] { frm.optStyle.Unload(i); });
}

} // namespace modGlobal

void frmVendaro::UnloadStyles() { modGlobal::UnloadStyles(*this); }

void frmVendaro::ArrangeStyles() {
    platform::Guard g(QStringLiteral("modGlobal:ArrangeStyles"));
    const double bw = optStyle(0).Width(), bh = optStyle(0).Height();
    if (bw <= 0 || bh <= 0) return;
    const int columns = std::max(1, int((picStyles->ScaleWidth() - vsbStyle->Width()) / bw));
    int count = 0;
    for (int i : optStyle.Indices()) {
        if (i < 1) continue;
        count = std::max(count, i);
        g.Step([&] { optStyle(i).Move(((i - 1) % columns) * bw, ((i - 1) / columns) * bh, bw, bh); });
    }
    const int rows = (count + columns - 1) / columns;
    g.Step([&] { picSlideStyle->Move(0, 0, columns * bw, std::max(1.0, rows * bh)); });
    g.Step([&] {
        const int inner = int(std::lround(picStyles->ScaleHeight()));
        const int max = int(std::lround(picSlideStyle->Height())) - inner;
        vsbStyle->SetValue(0);
        vsbStyle->SetMax(std::max(0, max));
        vsbStyle->SetEnabled(max > 0);
        vsbStyle->SetSmallChange(std::max(1, int(std::lround(bh))));
        vsbStyle->SetLargeChange(std::max(1, inner));
    });
}
