// The poster road on the real window: the landscape and portrait posters, which share a price code,
// and the place mat.
#include "wizard/frm_new2poster.h"

#include "road_fixture.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_theme.h"

namespace {

using namespace modGlobal;

class PosterRoadTest : public wizardtest::RoadTest {
protected:
    PosterRoadTest() : RoadTest({&frmNew2POSTER::Instance(), &frmTheme::Instance(), &frmNew1::Instance()}) {}
    static frmNew2POSTER& Step() { return frmNew2POSTER::Get(); }
    static QStringList Run(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2POSTER::Instance(), std::move(actions));
    }
};

TEST_F(PosterRoadTest, EachProductSetsItsPriceCodeAndNextMakesIt) {
    const struct {
        int index; // -1: Next without a click
        const char* code;
        const char* price;
    } cases[] = {{-1, "POSTER", "POSTER"}, {1, "POSTERP", "POSTER"}, {2, "PLACE", "PLACE"}, {0, "POSTER", "POSTER"}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        bThemes = false; // no theme installed: made without a theme
        bTheme = true;
        sTheme = QStringLiteral("Roses_Poster");
        sOrientation = QStringLiteral("V");
        sPriceCode = QStringLiteral("POSTER"); // what the first step's click left
        NewAlbum(QStringLiteral("Poster%1").arg(++made));
        const QStringList shown = Run({{"frmNew2POSTER", {[&] {
                                            frmNew2POSTER& f = Step();
                                            if (c.index >= 0) f.optOrientation(c.index).SetValue(true);
                                            EXPECT_EQ(sPriceCode, QString::fromLatin1(c.price));
                                            EXPECT_TRUE(sPriceCover.isEmpty());
                                            f.cmdNext->SetValue(true);
                                        }}}});
        EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew2POSTER")});
        EXPECT_EQ(sPageType, QString::fromLatin1(c.code));
        EXPECT_FALSE(bTheme);
        EXPECT_TRUE(sTheme.isEmpty());
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.code));
        EXPECT_TRUE(album.orientation.isEmpty()) << "an earlier album's portrait does not come along";
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(PosterRoadTest, FirstShowingSetsTheLandscapePosterAndBackReturnsToTheFirstStep) {
    frmNew2POSTER& f = Step();
    EXPECT_EQ(f.Caption(), sNew2POSTER_Me_Caption);
    EXPECT_EQ(f.optOrientation(2).Caption(), sNew2POSTER_optOrientation2_Caption);
    EXPECT_EQ(wizard::FirstSelected(f.optOrientation), 0);
    EXPECT_TRUE(sPriceCode.isEmpty()) << "the load sets no price code";
    EXPECT_EQ(Run({{"frmNew2POSTER", {[&] { Step().cmdBack->SetValue(true); }}}}), (QStringList{"frmNew2POSTER", "frmNew1"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// With a theme installed in the edition that offers themes, the poster goes on to the theme step.
TEST_F(PosterRoadTest, APosterGoesOnToTheThemeStepWhereThemesAreOffered) {
    bThemes = true;
    NewAlbum(QStringLiteral("Themed poster"));
    const QStringList shown = Run({{"frmNew2POSTER", {[&] { Step().cmdNext->SetValue(true); }}}});
    EXPECT_EQ(shown, (QStringList{"frmNew2POSTER", "frmTheme"}));
}

} // namespace
