// The picture slot lists: entries by position among a page's pictures, never beyond its slots.
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/pages.h"
#include "canvas/picture_lists.h"
#include "platform/xml.h"

#include <gtest/gtest.h>

namespace {

// A parse failure is recorded but doesn't stop the test, so the caller still gets a document,
// possibly an incomplete one.
pugi::xml_document Doc(const char* xml) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(xml));
    return d;
}

// n counts the root's children from 1, whatever their NR: Page(d, 2) is the element with NR 4
// below.
pugi::xml_node Page(pugi::xml_document& d, int n) { return modGlobal::ChildAt(d.document_element(), n - 1); }

TEST(PictureSlotListTest, EntriesByPositionAmongThePictures) {
    modGlobal::iMaxPic = 32;
    modGlobal::sCover = QStringLiteral("W");
    // Index 0 is spare, so page NR's slots start at (NR - 1) * 32 + 1: page 3 has 65 to 96, page 4
    // starts at 97.
    modGlobal::arrPic = QStringList(1 + 4 * 32);
    auto d = Doc(R"(<ALBUM><PAGE NR="3"><PICTURE FILE="_1.jpg" SOURCE="C:\a.jpg"/><TEXT/><CLIPART FILE="c"/>
        <PICTURE FILE="_2.jpg"/></PAGE><PAGE NR="4"/></ALBUM>)");
    // A leftover value shows that the fill empties a slot whose picture gives no entry, rather
    // than skipping it.
    modGlobal::arrPic[66] = QStringLiteral("stale");
    modVendaroExtra::FillArrPic(Page(d, 1), false);
    EXPECT_EQ(modGlobal::arrPic[65], QStringLiteral("_1.jpg|C:\\a.jpg"));
    // The TEXT and CLIPART between the two pictures take no slot, so the second picture is 66.
    EXPECT_EQ(modGlobal::arrPic[66], QString()) << "FILE without SOURCE";

    // More pictures than slots never reach the next page's.
    pugi::xml_node full = Page(d, 2);
    for (int k = 0; k < 40; ++k) {
        pugi::xml_node pic = full.append_child("PICTURE");
        pic.append_attribute("FILE") = "_9.jpg";
        pic.append_attribute("SOURCE") = "s";
    }
    // Renumbered to 3, its 40 pictures compete for slots 65 to 96; unbounded, the last eight would
    // land in 97 to 104.
    platform::SetAttr(full, "NR", QStringLiteral("3"));
    modGlobal::arrPic[97] = QStringLiteral("page 4");
    modVendaroExtra::FillArrPic(full, false);
    EXPECT_EQ(modGlobal::arrPic[96], QStringLiteral("_9.jpg|s"));
    EXPECT_EQ(modGlobal::arrPic[97], QStringLiteral("page 4"));

    // A spread cover is part 1 whatever its NR.
    modGlobal::sCover = QStringLiteral("SP");
    // Room for one part only: counted by NR 5, the first entry would be 129, far past the end.
    modGlobal::arrPicCvr = QStringList(1 + 32);
    auto c = Doc(R"(<ALBUM><COVER NR="5"><PICTURE FILE="_3.jpg" SOURCE="s"/><PICTURE FILE="_4.jpg"/><PICTURE SOURCE="t"/></COVER></ALBUM>)");
    modVendaroExtra::FillarrPicCvr(c.document_element().first_child(), false);
    EXPECT_EQ(modGlobal::arrPicCvr[1], QStringLiteral("_3.jpg|s"));
    EXPECT_EQ(modGlobal::arrPicCvr[2], QString()) << "a cover entry needs both, as a page's";
    EXPECT_EQ(modGlobal::arrPicCvr[3], QString());
    // These globals outlive the test, so they are emptied for whatever runs next in the process.
    modGlobal::sCover.clear();
    modGlobal::arrPic.clear();
    modGlobal::arrPicCvr.clear();
}

} // namespace
