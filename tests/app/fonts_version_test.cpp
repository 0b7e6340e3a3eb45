#include "app/fonts.h"
#include "app/win_version.h"

#include "platform/errors.h"
#include "platform/fonts.h"
#include "renamed_font.h"
#include "support/installed_faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QSysInfo>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace modGlobal;

TEST(FontExists, FindsInstalledFacesWhateverTheCase) {
    for (const char* name : {"DejaVu Sans", "dejavu sans", "DEJAVU SANS", "Liberation Serif"})
        EXPECT_TRUE(FontExists(QString::fromLatin1(name))) << name;
    for (const char* name : {"", "DejaVu", "DejaVu Sans X", "No Such Face"})
        EXPECT_FALSE(FontExists(QString::fromLatin1(name))) << name;
}

// Names documents use, and the free face this system's font configuration declares to measure as
// each (the packages tools/deps.sh installs).
const struct {
    const char* name;
    const char* face;
} kMetricTwins[] = {
    {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", "Liberation Mono"},   {"Helvetica", "Nimbus Sans"},
    {"Calibri", "Carlito"},               {"Palatino Linotype", "P052"},
    {"Century Schoolbook", "C059"},       {"Bookman Old Style", "URW Bookman"},
};

bool Installed(const QString& face) { return testsupport::FaceInstalled(face); }

TEST(FontExists, ANameCountsWhereTheSystemHasAFaceDeclaredToMeasureAsIt) {
    QStringList missing;
    for (const auto& t : kMetricTwins) {
        const QString name = QString::fromLatin1(t.name), face = QString::fromLatin1(t.face);
        if (!Installed(face)) {
            missing << face;
            continue;
        }
        EXPECT_TRUE(FontExists(name)) << t.name;
        EXPECT_TRUE(FontExists(name.toUpper())) << t.name;
        if (!Installed(name)) {
            EXPECT_EQ(platform::MetricCompatibleFace(name), face) << t.name;
        }
    }
    if (!missing.isEmpty()) GTEST_SKIP() << "not installed here (tools/deps.sh installs them): " << missing.join(u", ").toStdString();
}

TEST(FontExists, AFaceThePlatformWouldOnlyFallBackToDoesNotCount) {
    // Font matching hands out some face for any name; none of these has one declared to measure as it.
    for (const char* name : {"Tahoma", "Century Gothic", "No Such Face"}) {
        ASSERT_FALSE(Installed(QString::fromLatin1(name))) << name << " is installed here: the case has no meaning on this machine";
        EXPECT_FALSE(QFontInfo(QFont(QString::fromLatin1(name))).family().isEmpty()) << name;
        EXPECT_FALSE(FontExists(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(platform::MetricCompatibleFace(QString::fromLatin1(name)).isEmpty()) << name;
    }
}

TEST(FontExists, TheFontConfigurationDecidesWhichAliasMeasuresAsTheName) {
    // Two made-up names given the same face: one as its metric alias, one as a mere preference.
    if (!Installed(QStringLiteral("Liberation Sans"))) GTEST_SKIP() << "Liberation Sans is not installed (tools/deps.sh installs it)";
    const char* rules =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\"><fontconfig>"
        "<alias binding=\"same\"><family>Vendaro Measured Sans</family><accept><family>Liberation Sans</family></accept></alias>"
        "<alias><family>Vendaro Preferred Sans</family><prefer><family>Liberation Sans</family></prefer></alias>"
        "</fontconfig>";
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rules), FcTrue));
    EXPECT_TRUE(FontExists(QStringLiteral("Vendaro Measured Sans")));
    EXPECT_EQ(platform::MetricCompatibleFace(QStringLiteral("vendaro measured sans")), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(FontExists(QStringLiteral("Vendaro Preferred Sans"))) << "the face is preferred, not declared to measure as the name";
}

TEST(FontList, KeepsTheInstalledCandidatesInListOrder) {
    // Two candidates installed for this run, one of them under a name in other letter case.
    if (!testsupport::InstallFontAs(QStringLiteral("Ransom")) || !testsupport::InstallFontAs(QStringLiteral("dymo")))
        GTEST_SKIP() << "no font to install copies of";
    const QStringList candidates = CandidateFonts();
    ASSERT_EQ(candidates.size(), 111);
    EXPECT_EQ(candidates.first(), QStringLiteral("Aldine401 BT"));
    EXPECT_EQ(candidates.last(), QStringLiteral("Zurich BT"));

    arrFonts = {QStringLiteral("left over")};
    BuildFontList();
    ASSERT_FALSE(arrFonts.empty());
    // The candidates' own spelling, in their order, each once.
    qsizetype previous = -1;
    for (const QString& name : arrFonts) {
        const qsizetype at = candidates.indexOf(name);
        EXPECT_GT(at, previous) << name.toStdString();
        previous = at;
        EXPECT_TRUE(FontExists(name)) << name.toStdString();
    }
    EXPECT_NE(std::find(arrFonts.begin(), arrFonts.end(), QStringLiteral("Dymo")), arrFonts.end());
    EXPECT_NE(std::find(arrFonts.begin(), arrFonts.end(), QStringLiteral("Ransom")), arrFonts.end());
    // A name the system has a metric-compatible face for, and one it only falls back for.
    if (Installed(QStringLiteral("Liberation Sans"))) {
        EXPECT_NE(std::find(arrFonts.begin(), arrFonts.end(), QStringLiteral("Arial")), arrFonts.end());
    }
    EXPECT_EQ(std::find(arrFonts.begin(), arrFonts.end(), QStringLiteral("Tahoma")), arrFonts.end());
    arrFonts.clear();
}

// The search the start-up begins ahead runs the candidates in parts beside each other: a name from
// each part is found by its metric-compatible face, and a mere fallback still is not.
TEST(FontList, TheSearchBegunAheadFindsTheFacesDeclaredToMeasureAsTheNames) {
    const struct {
        const char* name;
        const char* twin;
    } cases[] = {
        {"Arial", "Liberation Sans"},         {"Arial Narrow", "Liberation Sans Narrow"},
        {"Calibri", "Carlito"},               {"Courier New", "Liberation Mono"},
        {"Helvetica", "Nimbus Sans"},
        {"Palatino Linotype", "P052"},        {"Times New Roman", "Liberation Serif"},
    };
    StartFontSearch();
    arrFonts = {QStringLiteral("left over")};
    BuildFontList();
    const auto listed = [](const char* name) {
        return std::find(arrFonts.begin(), arrFonts.end(), QString::fromLatin1(name)) != arrFonts.end();
    };
    int checked = 0;
    for (const auto& c : cases) {
        if (!Installed(QString::fromLatin1(c.twin))) continue;
        ++checked;
        EXPECT_TRUE(listed(c.name)) << c.name;
    }
    if (checked == 0) GTEST_SKIP() << "none of the metric-compatible faces is installed (tools/deps.sh installs them)";
    for (const char* fallback : {"Tahoma", "Century Gothic", "No Such Face"}) EXPECT_FALSE(listed(fallback)) << fallback;
    EXPECT_FALSE(listed("left over"));
    arrFonts.clear();
}

// The list's first use fills it as BuildFontList does; a list already filled is left as it is.
TEST(FontList, ItsFirstUseSearchesAndAFilledListIsKept) {
    arrFonts.clear();
    BuildFontList();
    const std::vector<QString> built = arrFonts;
    // The faces the build installs are there: an empty search would make the comparison below hollow.
    ASSERT_NE(std::find(built.begin(), built.end(), QStringLiteral("Arial")), built.end())
        << "the search found no Arial, though its metric twin is installed";
    arrFonts.clear();
    EnsureFontList();
    EXPECT_EQ(arrFonts, built) << "the first use fills the list as the search does";
    arrFonts = {QStringLiteral("Chosen"), QStringLiteral("By hand")};
    EnsureFontList();
    EXPECT_EQ(arrFonts, (std::vector<QString>{QStringLiteral("Chosen"), QStringLiteral("By hand")}));
    arrFonts.clear();
}

TEST(FontMetrics, TheFacesDocumentsNameMeasureLikeTheFontsTheyWereMadeWith) {
    // "Hello world" as the classic faces measure it, in thousandths of an em: texts laid out here
    // must break their lines where the printed ones do.
    const struct {
        const char* name;
        const char* twin; // the metric-compatible face this system has
        int widths[11];
    } cases[] = {
        {"Times New Roman", "Liberation Serif", {722, 444, 278, 278, 500, 250, 722, 500, 333, 278, 500}},
        {"Arial", "Liberation Sans", {722, 556, 222, 222, 556, 278, 722, 556, 333, 222, 556}},
        {"Courier New", "Liberation Mono", {600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
        {"Arial Narrow", "Liberation Sans Narrow", {592, 456, 182, 182, 456, 228, 592, 456, 273, 182, 456}},
    };
    // At 72 dots per inch a pixel is a point.
    QImage points(1, 1, QImage::Format_RGB32);
    points.setDotsPerMeterX(2835);
    points.setDotsPerMeterY(2835);
    ASSERT_EQ(points.logicalDpiX(), 72);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font(QString::fromLatin1(c.name));
        font.setPointSizeF(12);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false); // advance widths alone
        const QString face = QFontInfo(font).family();
        int em = 0;
        for (int w : c.widths) em += w;
        const double expected = em * 12.0 / 1000;
        const double measured = QFontMetricsF(font, &points).horizontalAdvance(QStringLiteral("Hello world"));
        EXPECT_NEAR(measured, expected, expected / 100)
            << c.name << " resolved to \"" << face.toStdString() << "\", whose advance widths are not its own; "
            << c.twin << " has them";
        EXPECT_TRUE(face == QLatin1String(c.name) || face == QLatin1String(c.twin)) << "resolved to " << face.toStdString();
    }
}

TEST(WinVersion, PlatformMajorAndMinorOfAKernelRelease) {
    const struct {
        const char* release;
        int major, minor;
        const char* text;
        bool older;
    } cases[] = {
        {"6.1.0-18-amd64", 6, 1, "261", false},
        {"5.1", 5, 1, "251", false},
        {"5.0.21", 5, 0, "250", true},
        {"4.19.0-27-amd64", 4, 19, "2419", true},
        {"10.0.19045", 10, 0, "2100", false},
        {"6.18.44-fc-v3296", 6, 18, "2618", false},
    };
    for (const auto& c : cases) {
        modGetVersion::SetKernelReleaseForTesting(QString::fromLatin1(c.release));
        const auto v = modGetVersion::QueryWinVersion();
        EXPECT_EQ(v.platformId, 2) << c.release;
        EXPECT_EQ(v.major, c.major) << c.release;
        EXPECT_EQ(v.minor, c.minor) << c.release;
        EXPECT_EQ(modGetVersion::GetWinVersion(), QString::fromLatin1(c.text)) << c.release;
        EXPECT_EQ(modGetVersion::IsOlderThanXP(v), c.older) << c.release;
    }
    modGetVersion::SetKernelReleaseForTesting({});
}

TEST(WinVersion, AnUnreadableReleaseIsAnErrorForTheCaller) {
    for (const char* release : {"abc", "6", "v6.1"}) {
        modGetVersion::SetKernelReleaseForTesting(QString::fromLatin1(release));
        EXPECT_EQ(platform::Try([] { modGetVersion::GetWinVersion(); }).Number, platform::errInvalidCall) << release;
    }
    modGetVersion::SetKernelReleaseForTesting({});
    // What is unknown counts as old.
    EXPECT_TRUE(modGetVersion::IsOlderThanXP({}));
}

TEST(WinVersion, TheRunningSystemGivesTwoAndItsKernelVersion) {
    const QString text = modGetVersion::GetWinVersion();
    const QStringList parts = QSysInfo::kernelVersion().split(u'.');
    ASSERT_GE(parts.size(), 2);
    const QString minor = parts[1].section(QRegularExpression(QStringLiteral("\\D")), 0, 0);
    EXPECT_EQ(text, u'2' + QString::number(parts[0].toInt()) + QString::number(minor.toInt()));
}

} // namespace
