// Every product a shipped theme reaches, through the wizard's theme step or in an album file that
// names a theme, shows the theme's frames inside its page and inside the window of the foreground
// each frame's page shows, on right-hand and left-hand pages alike. A portrait book takes the theme's
// portrait variant; a page no variant is drawn for goes without the theme.
#include "main_window_fixture.h"

#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/vendaro_extra.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_theme.h"
#include "library/frm_wizard.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// The shipped themes as the theme step lists them.
struct Theme {
    const char* folder;
    int row;       // its option on the theme step
    bool animated; // GIF foregrounds over the pictures, mirrored with the layout on left-hand pages
};
const Theme kThemes[] = {{"Confetti", 1, true}, {"Harbour", 2, false}};

class ThemedBookFitTest : public mainwindowtest::MainWindowTest {
public:
    using Steps = std::map<QString, std::function<void()>>;

protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmNew1]", "[frmNew2A]", "[frmNew3A]", "[frmNew4A]", "[frmNew2CRD]", "[frmNew3CRD]", "[frmNew2KAL]",
                            "[frmNew2POSTER]", "[frmTheme]", "[frmPreview]"},
                           "");
        QDir(dir.path()).mkpath(QStringLiteral("Images"));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, dir.filePath(QStringLiteral("Images/") + picture));
        ASSERT_TRUE(mainwindowtest::CopyTree(QStringLiteral(DATA_FOLDER_DIR "/Foregrounds"), dir.filePath(QStringLiteral("Foregrounds"))));
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : std::initializer_list<platform::Form*>{
                 &frmTheme::Instance(), &frmNew4A::Instance(), &frmNew3A::Instance(), &frmNew2A::Instance(), &frmNew3CRD::Instance(),
                 &frmNew2CRD::Instance(), &frmNew2KAL::Instance(), &frmNew2POSTER::Instance(), &frmNew1::Instance(),
                 &frmWizard::Instance()})
            f->Unload();
        testsupport::Dialogs().Reset();
        MainWindowTest::TearDown();
    }

    // The start dialog's new album `name` of product type `type`, each later step answered by its
    // name; the windows after the new album are closed.
    void makeThroughTheWizard(const QString& name, int type, const Steps& steps) {
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &frmWizard::Instance()) {
                frmWizard::Instance().optWizard(0).SetValue(true);
                frmWizard::Instance().cmdOK->SetValue(true);
            } else if (&f == &frmNew1::Instance()) {
                frmNew1::Instance().txtName->SetText(name);
                frmNew1::Instance().optNewType(type).SetValue(true);
                frmNew1::Instance().cmdNext->SetValue(true);
            } else if (const auto it = steps.find(f.Name()); it != steps.end()) {
                it->second();
            }
            f.Hide();
        });
        load();
        testsupport::AnswerModal({});
    }

    static pugi::xml_node page(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }

    // The foreground `name` of the variant, as the page view shows it over page `nr`: a GIF
    // mirrored with its layout on a left-hand page, a JPEG never.
    QImage shownForeground(const Theme& t, const QString& variant, const QString& name, bool mirrored) const {
        const QString file = dir.filePath(QStringLiteral("Foregrounds/%1/%2/%3").arg(QLatin1String(t.folder), variant, name));
        QImage picture(file);
        EXPECT_FALSE(picture.isNull()) << file.toStdString();
        if (t.animated && mirrored) picture = picture.mirrored(true, false);
        return picture.convertToFormat(QImage::Format_ARGB32);
    }
    // Inside the window: transparent in a GIF, white in a JPEG (its window's rim is white too).
    static bool InWindow(const Theme& t, QRgb c) {
        if (t.animated) return qAlpha(c) == 0;
        return qRed(c) >= 245 && qGreen(c) >= 245 && qBlue(c) >= 245;
    }

    // Every frame of page `nr` lies inside the page and inside its foreground's window, the
    // foreground stretched over the page: the picture's pixels just inside each corner of the frame
    // are the window's. Returns the number of frames seen.
    int expectFramesFit(const Theme& t, const QString& variant, int nr, bool mirrored) const {
        SCOPED_TRACE(std::string(t.folder) + " " + variant.toStdString() + ", page " + std::to_string(nr));
        const pugi::xml_node p = page(nr);
        const QString foreground = platform::Attr(p, "FOREGROUND");
        EXPECT_FALSE(foreground.isEmpty());
        if (foreground.isEmpty()) return 0;
        const QImage picture = shownForeground(t, variant, foreground, mirrored);
        if (picture.isNull()) return 0;
        const double sx = double(picture.width()) / lPageWidth, sy = double(picture.height()) / lPageHeight;
        int frames = 0;
        for (pugi::xml_node f = p.child("PICTURE"); f; f = f.next_sibling("PICTURE")) {
            ++frames;
            const int left = platform::Attr(f, "LEFT").toInt(), top = platform::Attr(f, "TOP").toInt();
            const int right = left + platform::Attr(f, "WIDTH").toInt(), bottom = top + platform::Attr(f, "HEIGHT").toInt();
            EXPECT_GE(left, 0);
            EXPECT_GE(top, 0);
            EXPECT_LE(right, lPageWidth);
            EXPECT_LE(bottom, lPageHeight);
            // Two pixels in from each corner, clear of a JPEG's blurred edge.
            const int l = int(left * sx) + 2, r = int(right * sx) - 2, tp = int(top * sy) + 2, b = int(bottom * sy) - 2;
            for (const QPoint corner : {QPoint(l, tp), QPoint(r, tp), QPoint(l, b), QPoint(r, b)}) {
                const bool onPicture = picture.rect().contains(corner);
                EXPECT_TRUE(onPicture) << corner.x() << "," << corner.y() << " off " << foreground.toStdString();
                if (!onPicture) continue;
                EXPECT_TRUE(InWindow(t, picture.pixel(corner)))
                    << "corner " << corner.x() << "," << corner.y() << " of " << foreground.toStdString() << " shows "
                    << QColor::fromRgba(picture.pixel(corner)).name(QColor::HexArgb).toStdString();
            }
        }
        return frames;
    }
};

// ---------------------------------------------------------------------------------------------
// The wizard's theme step: every product that reaches it, with each shipped theme.

struct WizardRoad {
    const char* name;
    int type; // the product type of the first step
    std::function<ThemedBookFitTest::Steps(int themeRow)> steps;
    const char* theme; // the variant the album takes
    int32_t width, height;
    bool leftPages; // its even pages are left-hand pages, the layout mirrored
};
void PrintTo(const WizardRoad& r, std::ostream* os) { *os << r.name; }

std::function<void()> ChooseTheme(int row) {
    return [row] {
        frmTheme::Instance().optNewLayout(row).SetValue(true);
        frmTheme::Instance().cmdNext->SetValue(true);
    };
}
// A photo book: format and finish options, 20 sheets.
std::function<ThemedBookFitTest::Steps(int)> Book(int format, int finish) {
    return [=](int row) {
        return ThemedBookFitTest::Steps{
            {QStringLiteral("frmNew2A"), [=] {
                 frmNew2A::Instance().optNewFormat(format).SetValue(true);
                 frmNew2A::Instance().cmdNext->SetValue(true);
             }},
            {QStringLiteral("frmNew3A"), [=] {
                 frmNew3A::Instance().optNewFinish(finish).SetValue(true);
                 frmNew3A::Instance().cmdNext->SetValue(true);
             }},
            {QStringLiteral("frmNew4A"), [] {
                 frmNew4A::Instance().cmbPages->SetText(QStringLiteral("20"));
                 frmNew4A::Instance().cmdNext->SetValue(true);
             }},
            {QStringLiteral("frmTheme"), ChooseTheme(row)}};
    };
}
template <class Step>
std::function<ThemedBookFitTest::Steps(int)> Option(int index) {
    return [=](int row) {
        return ThemedBookFitTest::Steps{{Step::Instance().Name(), [=] {
                                             Step::Instance().optNewFormat(index).SetValue(true);
                                             Step::Instance().cmdNext->SetValue(true);
                                         }},
                                        {QStringLiteral("frmTheme"), ChooseTheme(row)}};
    };
}
std::function<ThemedBookFitTest::Steps(int)> Poster(int index) {
    return [=](int row) {
        return ThemedBookFitTest::Steps{{QStringLiteral("frmNew2POSTER"), [=] {
                                             frmNew2POSTER::Instance().optOrientation(index).SetValue(true);
                                             frmNew2POSTER::Instance().cmdNext->SetValue(true);
                                         }},
                                        {QStringLiteral("frmTheme"), ChooseTheme(row)}};
    };
}
std::function<ThemedBookFitTest::Steps(int)> Card(const char* code, int orientation = -1) {
    return [=](int row) {
        ThemedBookFitTest::Steps steps{{QStringLiteral("frmNew2CRD"), [=] {
                                            frmNew2CRD& s = frmNew2CRD::Instance();
                                            const auto types = wizard::cards::CardTypes();
                                            for (int i = 0; i < int(types.size()); ++i)
                                                if (QLatin1String(types[i].code) == QLatin1String(code)) s.optNewFormat(i).SetValue(true);
                                            s.cmdNext->SetValue(true);
                                        }},
                                       {QStringLiteral("frmTheme"), ChooseTheme(row)}};
        if (orientation >= 0)
            steps[QStringLiteral("frmNew3CRD")] = [=] {
                frmNew3CRD::Instance().optOrientation(orientation).SetValue(true);
                frmNew3CRD::Instance().cmdNext->SetValue(true);
            };
        return steps;
    };
}

class ThemedBookFitWizardTest : public ThemedBookFitTest, public ::testing::WithParamInterface<WizardRoad> {};

TEST_P(ThemedBookFitWizardTest, EveryThemeFrameLiesInsideItsPageAndItsForegroundsWindow) {
    const WizardRoad& road = GetParam();
    for (const Theme& t : kThemes) {
        SCOPED_TRACE(t.folder);
        makeThroughTheWizard(QLatin1String(road.name) + u' ' + QLatin1String(t.folder), road.type, road.steps(t.row));
        ASSERT_TRUE(bTheme);
        EXPECT_EQ(sTheme, QLatin1String(t.folder) + u'_' + QLatin1String(road.theme));
        EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "THEME"), sTheme);
        EXPECT_EQ(lPageWidth, road.width);
        EXPECT_EQ(lPageHeight, road.height);
        int odd = 0, even = 0;
        for (int nr = 1; nr <= std::min<int>(iPages, 10); ++nr) {
            if (platform::Attr(page(nr), "FOREGROUND").isEmpty()) continue;
            (nr % 2 ? odd : even) += expectFramesFit(t, QLatin1String(road.theme), nr, road.leftPages && nr % 2 == 0);
        }
        EXPECT_GT(odd, 0) << "frames on right-hand pages";
        if (road.leftPages) { EXPECT_GT(even, 0) << "frames on left-hand pages"; }
        bSaved = true;
        frmVendaro::Instance().Unload();
        frmTheme::Instance().Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhotoBooks, ThemedBookFitWizardTest,
    ::testing::Values(WizardRoad{"A3", 1, Book(5, 0), "A3", 7886, 5620, true}, WizardRoad{"A4", 1, Book(3, 1), "A3", 7886, 5620, true},
                      WizardRoad{"A5", 1, Book(1, 3), "A3", 7886, 5620, true},
                      WizardRoad{"LUX", 1, Book(7, 1), "Square", 11204, 11204, true},
                      WizardRoad{"LUX2", 1, Book(6, 0), "Square", 7887, 7887, true}));
INSTANTIATE_TEST_SUITE_P(
    OtherProducts, ThemedBookFitWizardTest,
    ::testing::Values(WizardRoad{"KAL", 9, Option<frmNew2KAL>(1), "KAL", 7886, 5620, false},
                      WizardRoad{"POSTER", 2, Poster(0), "Place", 7886, 5620, false},
                      WizardRoad{"POSTERP", 2, Poster(1), "Poster", 5620, 7886, false},
                      WizardRoad{"PLACE", 2, Poster(2), "Place", 7886, 5620, false},
                      WizardRoad{"CRD1", 7, Card("CRD1", 0), "CRD1", 7886, 3832, false},
                      WizardRoad{"CRD2", 7, Card("CRD2"), "CRD2", 4570, 4570, false},
                      WizardRoad{"CRD3", 7, Card("CRD3", 1), "CRD3", 3464, 6781, false},
                      WizardRoad{"CRD7", 7, Card("CRD7"), "CRD7", 11203, 3832, false},
                      WizardRoad{"CRD8", 7, Card("CRD8"), "CRD8", 15625, 3832, false},
                      WizardRoad{"CRD9", 7, Card("CRD9"), "CRD9", 8991, 4569, false}));

// ---------------------------------------------------------------------------------------------
// An album file whose root names a theme: the theme's layouts dragged onto a right-hand and a
// left-hand page of the open album.

struct AlbumFile {
    const char* name;
    const char* pageType;
    const char* cover;
    const char* variant; // what the file names
    int pages;
    const char* takes; // the variant the album takes; null: it goes without the theme
    int32_t width, height;
    // The first layout's frame on page 3 and its left on page 4, mirrored.
    int left, top, frameWidth, frameHeight, mirroredLeft;
};
void PrintTo(const AlbumFile& a, std::ostream* os) { *os << a.name; }

class ThemedBookFitFileTest : public ThemedBookFitTest, public ::testing::WithParamInterface<AlbumFile> {
protected:
    frmVendaro& openAlbum(const AlbumFile& a, const Theme& t) {
        frmVendaro& main = loadSized();
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(a.pageType) + "\" COVER=\"" + QByteArray(a.cover) + "\" VERSION=\"3.7v\" THEME=\"" +
                         QByteArray(t.folder) + "_" + QByteArray(a.variant) + "\">";
        for (int p = 1; p <= a.pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        xml += "</ALBUM>";
        EXPECT_TRUE(openDocument(QStringLiteral("Opened"), xml));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        return main;
    }
};

TEST_P(ThemedBookFitFileTest, TheThemesLayoutsLieInsideThePageAndTheForegroundsWindowOnBothSides) {
    const AlbumFile& a = GetParam();
    for (const Theme& t : kThemes) {
        SCOPED_TRACE(t.folder);
        frmVendaro& main = openAlbum(a, t);
        EXPECT_EQ(lPageWidth, a.width);
        EXPECT_EQ(lPageHeight, a.height);
        if (!a.takes) {
            EXPECT_FALSE(bTheme) << "no variant of the theme is drawn for this page";
            EXPECT_EQ(sTheme, QString());
            for (pugi::xml_node e = domStyles.documentElement().first_child(); e; e = e.next_sibling())
                EXPECT_FALSE(platform::HasAttr(e, "THEME")) << "a theme layout among the album's layouts";
        } else {
            ASSERT_TRUE(bTheme);
            const QString variant = QLatin1String(a.takes);
            EXPECT_EQ(sTheme, QLatin1String(t.folder) + u'_' + variant);
            ASSERT_EQ(iStyleCount, 4) << "the four layouts of the variant";
            for (int k = 1; k <= 4; ++k) {
                for (int nr : {3, 4}) {
                    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
                    dragtest::dragTo(main.optStyle(k), main.optPage(nr));
                    EXPECT_EQ(platform::Attr(page(nr), "FOREGROUND"), QStringLiteral("%1.%2").arg(k, 2, 10, QLatin1Char('0')).arg(t.animated ? "gif" : "jpg"));
                    EXPECT_EQ(expectFramesFit(t, variant, nr, nr == 4), 1) << "layout " << k;
                }
            }
            // The first layout, as fixed numbers.
            for (int nr : {3, 4}) {
                testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
                dragtest::dragTo(main.optStyle(1), main.optPage(nr));
            }
            const pugi::xml_node right = page(3).child("PICTURE"), left = page(4).child("PICTURE");
            EXPECT_EQ(platform::Attr(right, "LEFT"), QString::number(a.left));
            EXPECT_EQ(platform::Attr(right, "TOP"), QString::number(a.top));
            EXPECT_EQ(platform::Attr(right, "WIDTH"), QString::number(a.frameWidth));
            EXPECT_EQ(platform::Attr(right, "HEIGHT"), QString::number(a.frameHeight));
            EXPECT_EQ(platform::Attr(left, "LEFT"), QString::number(a.mirroredLeft));
            EXPECT_EQ(platform::Attr(left, "TOP"), QString::number(a.top));
        }
        bSaved = true;
        main.Unload();
    }
}

// The portrait books of the A-series take the portrait variant, drawn for the 5620 x 7886 page of
// the portrait poster; a landscape book that names it takes the landscape variant; the square
// variant serves both square books. No variant is drawn for the page of a B5 portrait book.
INSTANTIATE_TEST_SUITE_P(
    Books, ThemedBookFitFileTest,
    ::testing::Values(AlbumFile{"A4P", "20A4P", "W", "A3", 40, "Poster", 5620, 7886, 562, 946, 4496, 5993, 562},
                      AlbumFile{"A5P", "20A5P", "W", "A3", 40, "Poster", 5620, 7886, 562, 946, 4496, 5993, 562},
                      AlbumFile{"PSA5P", "20PSA5P", "H", "A3", 40, "Poster", 5620, 7886, 562, 946, 4496, 5993, 562},
                      AlbumFile{"A4", "20A4", "B", "Poster", 40, "A3", 7886, 5620, 788, 674, 6310, 4271, 788},
                      AlbumFile{"LUX2", "20LUX2", "B", "A3", 40, "Square", 7887, 7887, 788, 946, 6310, 5994, 789},
                      AlbumFile{"B5P", "20B5P", "B", "A3", 40, nullptr, 4975, 7407, 0, 0, 0, 0, 0}));

} // namespace
