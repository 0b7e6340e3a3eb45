// The main window's title: brand, album name, size label of the format, and " PRO".

#include "app/edition.h"
#include "app/error_recorder.h"
#include "catalogue/album_spec.h"
#include "catalogue/caption.h"
#include "support/recording_main_window.h"

#include <gtest/gtest.h>

using namespace modGlobal;

namespace {

const QString kPath = QStringLiteral("C:\\Albums\\Holiday\\Holiday.aml");

// Runs the tests with a main window in place and the base class recording errors, from a known
// title and product code. The window is a member, so it is constructed before SetUp runs and
// destroyed after TearDown.
class CaptionTest : public ErrorRecordingTest {
protected:
    void SetUp() override {
        ErrorRecordingTest::SetUp();
        sBrandName = QStringLiteral("Brand");
        sPageType = QStringLiteral("20A4");
        sFormat.clear();
        main.window.title = QStringLiteral("Brand");
    }
    void TearDown() override {
        sBrandName.clear();
        ErrorRecordingTest::TearDown();
    }

    // Puts the title back to the bare brand before updating, so a result of exactly "Brand" means
    // that nothing was written, whatever an earlier call in the same loop left there. The format
    // stays set afterwards.
    QString CaptionFor(const QString& format, const QString& path = kPath) {
        sFormat = format;
        main.window.title = QStringLiteral("Brand");
        UpdateCaption(path);
        return main.window.title;
    }

    testsupport::ScopedMainWindow main;
};

TEST_F(CaptionTest, EachFormatFamilyShowsItsSize) {
    struct Case {
        const char* format;
        const char* label;
    };
    // Codes can share a label: A3, PLACE and POSTER all give 420x297mm. A trailing P or underscore
    // swaps the sides, as in CRD1 210x100 and CRD1_ 100x210, but _2 does not, as B6 and B6_2 show.
    // The wall-art labels are in centimetres, the others in millimetres.
    const Case cases[] = {
        {"A3", " (A3: 420x297mm)"},       {"PLACE", " (A3: 420x297mm)"},     {"POSTER", " (A3: 420x297mm)"},
        {"A3P", " (A3: 297x420mm)"},      {"POSTERP", " (A3: 297x420mm)"},   {"A4", " (A4: 297x210mm)"},
        {"PSA4", " (A4: 297x210mm)"},     {"A4P", " (A4: 210x297mm)"},       {"A5", " (A5: 210x148.5mm)"},
        {"A5P", " (A5: 148.5x210mm)"},    {"PSA5P", " (A5: 148.5x210mm)"},   {"A6P", " (A6: 105x148.5mm)"},
        {"A7", " (A7: 105x74mm)"},        {"CRD1", " (210x100mm)"},          {"CRD1_", " (100x210mm)"},
        {"CRD3", " (90x180mm)"},          {"CRD3_", " (180x90mm)"},          {"CRD5", " (210x100mm)"},
        {"CRD6", " (120x120mm)"},         {"CRD12", " (85x55mm)"},           {"CRD13", " (150x100mm)"},
        {"CRD13_", " (100x150mm)"},       {"LUX", " (300x300mm)"},           {"PSLUX", " (300x300mm)"},
        {"LUX2", " (210x210mm)"},         {"LUX3_2", " (270x270mm)"},        {"LUX6", " (290x290mm)"},
        {"LUX7_2", " (190x190mm)"},       {"B3", " (420x270mm)"},            {"B5P_2", " (130x200mm)"},
        {"B6", " (130x100mm)"},           {"B6_2", " (130x100mm)"},          {"C4", " (280x190mm)"},
        {"C4P_2", " (210x290mm)"},        {"C5P", " (150x200mm)"},           {"C6_2", " (150x100mm)"},
        {"CV60X40", " (60x40cm)"},        {"CV60X40_", " (40x60cm)"},        {"CV120X80_", " (80x120cm)"},
        {"DB100X50", " (100x50cm)"},      {"PX100X100", " (100x100cm)"},     {"PT150X100_", " (100x150cm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(CaptionFor(QString::fromLatin1(c.format)), "Brand - Holiday" + QString::fromLatin1(c.label));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CaptionTest, ExactlyTheCatalogueWallArtSizesHaveALabel) {
    const char* const materials[] = {"CV", "DB", "PX", "PT"};
    const char* const withPortrait[] = {"40X30", "60X45", "80X60",  "100X75", "120X90", "45X30",
                                        "60X40", "75X50", "90X60", "120X80", "150X100"};
    const char* const withoutPortrait[] = {"30X30", "40X40",  "50X50",  "60X60",   "80X80",  "100X100",
                                           "100X50", "150X75", "200X100", "90X30", "120X40", "150X50"};
    // Counts the codes that got a label. Each material has 11 sizes in two orientations and 12 in
    // one, so 11 x 2 + 12 = 34, and four materials give 136.
    int labelled = 0;
    for (const char* m : materials) {
        for (const char* s : withPortrait) {
            const QString code = QLatin1String(m) + QLatin1String(s);
            // The comparison adds 0 or 1. It can stand for "has a label" only because the page
            // type from SetUp has no PRO to append.
            labelled += CaptionFor(code) != "Brand";
            labelled += CaptionFor(code + '_') != "Brand";
        }
        for (const char* s : withoutPortrait) {
            const QString code = QLatin1String(m) + QLatin1String(s);
            labelled += CaptionFor(code) != "Brand";
            EXPECT_EQ(CaptionFor(code + '_'), "Brand") << code.toStdString();
        }
    }
    EXPECT_EQ(labelled, 136);
    // Near misses: a size outside the lists, lower-case letters, an unknown material, a leading
    // zero and a doubled underscore. The code must match exactly.
    for (const char* other : {"CV70X50", "CV60x40", "cv60X40", "XX60X40", "CV060X40", "CV60X40__"})
        EXPECT_EQ(CaptionFor(QString::fromLatin1(other)), "Brand") << other;
}

TEST_F(CaptionTest, AFormatWithoutLabelLeavesTheTitle) {
    for (const char* format : {"", "a4", "A4P_", "CRD10", "LUX8", "SAMPLE"})
        EXPECT_EQ(CaptionFor(QString::fromLatin1(format)), "Brand") << format;
}

TEST_F(CaptionTest, AlbumNameIsTheFileNameWithoutItsExtension) {
    struct Case {
        const char* path;
        const char* title;
    };
    // The name starts after the last slash or backslash, or at the start of a bare file name, and
    // loses its last four characters. A file called just ".aml" is exactly four long, so its name
    // is empty and two spaces stand before the label.
    const Case cases[] = {
        {"C:\\Albums\\Trip\\Trip.aml", "Brand - Trip (A4: 297x210mm)"},
        {"C:\\Albums\\x\\x.aml", "Brand - x (A4: 297x210mm)"},
        {"C:\\Albums\\y\\.aml", "Brand -  (A4: 297x210mm)"},
        {"/home/u/Albums/Trip/Trip.aml", "Brand - Trip (A4: 297x210mm)"},
        {"Trip.aml", "Brand - Trip (A4: 297x210mm)"},
        {"C:\\Albums\\Trip\\Trip.xyz", "Brand - Trip (A4: 297x210mm)"}, // four characters, whatever they are
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionFor("A4", QString::fromLatin1(c.path)), c.title) << c.path;
    EXPECT_TRUE(errors.empty());
}

TEST_F(CaptionTest, ProIsAppendedAfterTheLabel) {
    sPageType = "20A4PRO";
    EXPECT_EQ(CaptionFor("A4"), "Brand - Holiday (A4: 297x210mm) PRO");
    sPageType = "20A4RPRO";
    EXPECT_EQ(CaptionFor("A4"), "Brand - Holiday (A4: 297x210mm) PRO");
    sPageType = "20A4pro";
    EXPECT_EQ(CaptionFor("A4"), "Brand - Holiday (A4: 297x210mm)");
}

// The suffix does not depend on the label: this format has none, so the title stays "Brand" and
// still gains PRO.
TEST_F(CaptionTest, ProIsAppendedEvenWhenTheTitleIsKept) {
    sPageType = "20A3PRO";
    EXPECT_EQ(CaptionFor("unknown"), "Brand PRO");
}

TEST_F(CaptionTest, TheWholeTitleIsReplacedChangedMarkerIncluded) {
    sFormat = "A5";
    // Set directly rather than through CaptionFor, which would overwrite the old title this test
    // needs.
    main.window.title = "Brand - Old (A4: 297x210mm) *";
    UpdateCaption(kPath);
    EXPECT_EQ(main.window.title, "Brand - Holiday (A5: 210x148.5mm)");
}

TEST_F(CaptionTest, AFileNameTooShortIsReportedAndProStillRuns) {
    sPageType = "20A4PRO";
    sFormat = "A4";
    main.window.title = "Brand - Before";
    // "abc" has three characters, one fewer than the extension cut takes, so the label step fails
    // and leaves the old title. The error is recorded and PRO is still appended.
    UpdateCaption("C:\\Albums\\abc");
    EXPECT_EQ(main.window.title, "Brand - Before PRO");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, platform::errInvalidCall);
    EXPECT_EQ(errors[0].location, "modGlobal:UpdateCaption");
}

// Uses plain TEST because the fixture would bring its own main window. Format and page type both
// ask for a title change, so the test shows that the update returns quietly without a window.
TEST(CaptionWithoutWindow, DoesNothing) {
    ASSERT_EQ(MainWindow(), nullptr);
    sFormat = "A4";
    sPageType = "20A4PRO";
    UpdateCaption(kPath);
}

} // namespace
