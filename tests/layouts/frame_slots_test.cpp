// The per-page slot counts of each kind of product, the control-index rule they drive, and the
// thumbnail scale.
#include "layouts/frame_slots.h"

#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

TEST(FrameSlots, TheMaximaOfEachKindOfProductAndTheIndicesTheyGive) {
    const struct {
        const char* format; // as the catalogue derives it
        const char* pageType;
        int pictures, texts;
        int page, position; // a frame on that page at that position among its kind
        int pictureIndex, textIndex;
    } cases[] = {
        {"A4", "20A4", 32, 32, 2, 3, 35, 35},
        {"A3", "20A3", 64, 64, 2, 3, 67, 67},
        {"POSTER", "POSTER", 64, 64, 1, 1, 1, 1},
        {"CV60X40", "CV60X40", 64, 64, 3, 64, 192, 192},
        {"A5", "KAL", 32, 93, 2, 1, 33, 94},
        {"A4P", "KALP", 45, 45, 13, 2, 542, 542},
        {"A3P", "KALA3P", 45, 45, 1, 45, 45, 45},
        {"A5", "KALBUR", 32, 32, 2, 1, 33, 33},
        {"PLACE", "PLACE", 64, 64, 1, 2, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageType);
        AlbumSpec product;
        product.sPageType = QString::fromLatin1(c.pageType);
        currentAlbumSpec = DeriveAlbumSpec(product).album;
        EXPECT_EQ(sFormat, QString::fromLatin1(c.format));
        SetFrameMaxima();
        EXPECT_EQ(iMaxPic, c.pictures);
        EXPECT_EQ(iMaxTxt, c.texts);
        EXPECT_EQ(ControlIndex(c.page, c.position, iMaxPic), c.pictureIndex);
        EXPECT_EQ(ControlIndex(c.page, c.position, iMaxTxt), c.textIndex);
        // And back: the page (0-based position among the root's children) and the slot.
        const ControlSlot back = SlotOfIndex(c.textIndex, iMaxTxt);
        EXPECT_EQ(back.position, c.page - 1);
        EXPECT_EQ(back.slot, c.position - 1);
    }
    // A calendar cell of the fixed kinds.
    EXPECT_EQ(ControlIndex(2, 1, kMaxFixedPic), 38);
    EXPECT_EQ(ControlIndex(2, 1, kMaxFixedTxt), 46);
    // Indices beyond 16 bits stay right.
    EXPECT_EQ(ControlIndex(1200, 64, 64), 76800);
    EXPECT_EQ(SlotOfIndex(76800, 64).position, 1199);
    sFormat.clear();
    sPageType.clear();
}

TEST(FrameSlots, TheScaleFollowsThePageWidthAndStaysWithoutOne) {
    const float before = fScale;
    lPageWidth = 5620;
    iTwipsPerPixelX = 15;
    SetLayoutScale(96);
    EXPECT_FLOAT_EQ(fScale, 1440.0f / 5620.0f);
    lPageWidth = 0;
    SetLayoutScale(200);
    EXPECT_FLOAT_EQ(fScale, 1440.0f / 5620.0f);
    fScale = before;
}

} // namespace
