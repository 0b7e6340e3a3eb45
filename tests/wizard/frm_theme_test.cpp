// The theme step and its example pages: which folders are themes and in what order, their captions,
// the variant and page box each product takes, where the roads of the photo book and the cards lead
// through the step, and the example window's pages, caption and buttons.
#include "wizard/frm_theme.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/animated_gifs.h"
#include "support/modal_windows.h"
#include "support/picture_files.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_preview.h"
#include "wizard/wizard_state.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace modGlobal;
namespace themes = wizard::themes;

namespace {

// Makes the folders on the way first, because opening a QFile for writing does not create them.
// The file is closed when f goes out of scope, so its content is complete on return. A failed
// ASSERT leaves only this helper; the test is marked as failed but runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program folder of its own: the shipped texts and a "Foregrounds" folder the test fills.
class ThemeTest : public wizardtest::WizardTest {
protected:
    // Each test gets a new fixture object and with it a temporary folder of its own, so themes and
    // albums of one test are not found by another. A failed ASSERT in here keeps the test body
    // from running.
    void SetUp() override {
        WizardTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/Text.ini"), m_dir.path() + QStringLiteral("/Text.ini")));
        platform::SetAppPath(m_dir.path());
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("en");
        LoadLateTexts();
        // The global ends in a backslash while AlbumTheme() reads with plain slashes. The album is
        // found again only if the code under test takes both for the same folder.
        sAlbumsRoot = m_dir.path() + QStringLiteral("/albums\\");
        QDir().mkpath(m_dir.path() + QStringLiteral("/albums"));
        Reset();
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    // These choices are globals and outlive a test, so without this a theme or format picked by
    // one test would still be set when the next one loads its form.
    static void Reset() {
        sNewAlbumName.clear();
        sNewFormat.clear();
        sCover.clear();
        sPageType.clear();
        sOrientation.clear();
        sThemeCaption.clear();
        bThemes = false;
        bTheme = false;
        sTheme.clear();
    }

    QString Foregrounds() const { return m_dir.path() + QStringLiteral("/Foregrounds"); }
    // A theme folder with its layout library, captioned in English and German.
    void AddTheme(const QString& name, const QString& english, const QString& german = QStringLiteral("Thema")) {
        // The captions go into the XML unescaped, so they must not contain quotes, ampersands or
        // angle brackets. With the default the root reads <LAYOUTS EN="Autumn" DE="Thema"/>; there
        // is no attribute for another language, which the test with "fr" relies on.
        WriteFile(Foregrounds() + u'/' + name + QStringLiteral("/Layouts.xml"),
                  (QStringLiteral("<LAYOUTS EN=\"") + english + QStringLiteral("\" DE=\"") + german + QStringLiteral("\"/>")).toUtf8());
    }
    // Puts a page at, for example, Foregrounds/Autumn/CRD7/01.jpg. It writes no Layouts.xml, so a
    // folder made only by this call does not count as a theme; the example window can still show
    // it, because it goes by sTheme.
    void AddPage(const QString& theme, const QString& variant, const QString& file, const QByteArray& bytes) {
        WriteFile(Foregrounds() + u'/' + theme + u'/' + variant + u'/' + file, bytes);
    }
    // Makes the album's folder but no album file. Whatever AlbumTheme() reads later was therefore
    // written by the wizard.
    void NewAlbum(const QString& name) {
        sNewAlbumName = name;
        ASSERT_TRUE(QDir(m_dir.path() + QStringLiteral("/albums")).mkpath(name));
    }
    // Reads the theme from the saved album, for "Book" from albums/Book/Book.aml. An unreadable
    // file gives a text of its own instead of an empty one, so a missing album cannot pass for an
    // album without a theme.
    QString AlbumTheme() const {
        platform::XmlDocument album;
        const QString name = sNewAlbumName;
        if (!album.Load(m_dir.path() + QStringLiteral("/albums/") + name + u'/' + name + QStringLiteral(".aml")))
            return QStringLiteral("<no album>");
        return platform::Attr(album.documentElement(), "THEME");
    }

    QStringList errors;
    QTemporaryDir m_dir;
};

TEST(ThemeRules, VariantBoxAndBackByProduct) {
    // One row per product with the three answers that depend on it: folder variant, page box in
    // pixels and the step behind Back. A width and height of 0 stand for no box at all.
    const struct {
        const char *pageType, *format, *variant;
        int width, height;
        themes::Back back;
    } cases[] = {
        {"POSTERP", "", "_Poster", 301, 424, themes::Back::PosterStep},
        {"POSTER", "", "_Place", 424, 301, themes::Back::PosterStep},
        {"PLACE", "", "_Place", 424, 301, themes::Back::FirstStep},
        {"CRD1", "", "_CRD1", 428, 208, themes::Back::CardTypeStep},
        {"CRD2", "", "_CRD2", 248, 248, themes::Back::CardTypeStep},
        {"CRD3", "", "_CRD3", 188, 368, themes::Back::CardTypeStep},
        {"CRD7", "", "_CRD7", 608, 208, themes::Back::CardTypeStep},
        {"CRD8", "", "_CRD8", 848, 208, themes::Back::CardTypeStep},
        {"CRD9", "", "_CRD9", 488, 248, themes::Back::CardTypeStep},
        {"CRD10", "", "_CRD10", 0, 0, themes::Back::CardTypeStep}, // design size kept
        {"KAL", "", "_KAL", 428, 304, themes::Back::CalendarStep},
        {"20LUX2", "LUX2", "_Square", 304, 304, themes::Back::PageCountStep},
        {"20A4", "A4", "_A3", 424, 301, themes::Back::PageCountStep},
    };
    for (const auto& c : cases) {
        const QString pageType = QString::fromLatin1(c.pageType), format = QString::fromLatin1(c.format);
        EXPECT_EQ(themes::VariantSuffix(pageType, format), QString::fromLatin1(c.variant)) << c.pageType;
        const QSize box = themes::PreviewBox(pageType, format);
        // A default QSize is -1 by -1 and not 0 by 0, so an invalid box is turned into the zeros
        // the table uses, as for CRD10.
        EXPECT_EQ(box.isValid() ? box : QSize(0, 0), QSize(c.width, c.height)) << c.pageType;
        EXPECT_EQ(themes::BackTarget(pageType), c.back) << c.pageType;
    }
    for (const char* offered : {"KAL", "PLACE", "POSTER", "POSTERP", "CRD1", "CRD7", "CRD13"})
        EXPECT_TRUE(themes::ValentineOffered(QString::fromLatin1(offered))) << offered;
    // Photo books are the page types that begin with a page count, such as 20A4, and the ones that
    // do not get the Valentine theme.
    for (const char* book : {"20A4", "20LUX2", "24A3"}) EXPECT_FALSE(themes::ValentineOffered(QString::fromLatin1(book))) << book;
    // Page files are numbered with at least two digits: 9 becomes "09" and 10 stays "10".
    EXPECT_EQ(themes::PageBaseName(9), QStringLiteral("09"));
    EXPECT_EQ(themes::PageBaseName(10), QStringLiteral("10"));
    // A theme key is the folder and the variant joined by an underscore. KeyVariant() gives the
    // variant without it, while VariantSuffix() above gives it with it.
    EXPECT_EQ(themes::KeyFolder(QStringLiteral("Autumn_CRD7")), QStringLiteral("Autumn"));
    EXPECT_EQ(themes::KeyVariant(QStringLiteral("Autumn_CRD7")), QStringLiteral("CRD7"));
}

TEST_F(ThemeTest, ThemesAreTheFoldersWithALayoutLibrarySortedByCharacterCode) {
    AddTheme(QStringLiteral("beach"), QStringLiteral("Beach"));
    AddTheme(QStringLiteral("Zoo"), QStringLiteral("Zoo"));
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Autumn"));
    // A variant folder alone does not make a theme; without Layouts.xml "Empty" stays out of the
    // list.
    ASSERT_TRUE(QDir().mkpath(Foregrounds() + QStringLiteral("/Empty/A3")));
    // By character code capitals come before small letters, so "Zoo" stands before "beach". The
    // order matters beyond looks, because the rows of the step are addressed by their position in
    // this list.
    EXPECT_EQ(themes::InstalledThemes(Foregrounds()),
              (QStringList{QStringLiteral("Autumn"), QStringLiteral("Zoo"), QStringLiteral("beach")}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(themes::InstalledThemes(m_dir.path() + QStringLiteral("/missing")).isEmpty());
}

TEST_F(ThemeTest, OneThemeBesideAFolderWithoutLayoutsGivesOneRowInTheUsersLanguage) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Golden autumn"), QStringLiteral("Goldener Herbst"));
    ASSERT_TRUE(QDir().mkpath(Foregrounds() + QStringLiteral("/NoTheme")));
    sLanguage = QStringLiteral("de");
    // What the open editor holds in the shared layout library stays there.
    ASSERT_TRUE(domStyles.LoadXML(QStringLiteral("<STYLES><STYLE NAME=\"mine\"/></STYLES>")));

    // Get() loads the form without showing it, so the language and the themes have to be in place
    // before this line.
    frmTheme& f = frmTheme::Get();
    EXPECT_EQ(f.Themes(), QStringList{QStringLiteral("Autumn")});
    // Row 0 is the choice of no theme and the themes start at 1, so one theme makes two rows. The
    // example links have no such extra entry: lblEx(0) belongs to optNewLayout(1).
    EXPECT_EQ(f.optNewLayout.Count(), 2);
    EXPECT_EQ(f.optNewLayout(1).Caption(), QStringLiteral("Goldener Herbst"));
    EXPECT_EQ(f.optNewLayout(0).Caption(), GetFromINI(QStringLiteral("frmTheme"), QStringLiteral("optNewLayout(0).Caption")));
    EXPECT_FALSE(f.optNewLayout(0).Caption().isEmpty());
    // One theme adds 360 twips. The window grows to 2055, and the Next button moves down by the
    // same amount to 1560, so it stays below the last row.
    EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), 1695 + 360);
    EXPECT_DOUBLE_EQ(f.cmdNext->TopTwips(), 1200 + 360);
    EXPECT_DOUBLE_EQ(f.pic(1).WidthTwips(), 2505);
    EXPECT_DOUBLE_EQ(f.pic(1).TopTwips(), 600);
    EXPECT_TRUE(f.lblEx(0).Visible());
    // Visual Basic colours keep blue in the third byte, so 255 * 65536 is pure blue.
    EXPECT_EQ(f.lblEx(0).ForeColor(), 255 * 65536);
    // Reading a theme's captions also means loading a Layouts.xml. This holds only if that goes
    // into a document other than the shared domStyles.
    EXPECT_EQ(platform::Attr(domStyles.documentElement().first_child(), "NAME"), QStringLiteral("mine"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ThemeTest, ACaptionMissingForTheLanguageIsReportedAndTheRowKeepsTheNoThemeText) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Autumn"));
    sLanguage = QStringLiteral("fr");
    frmTheme& f = frmTheme::Get();
    // The error does not stop the loading. The row is there and still carries the text of row 0.
    EXPECT_EQ(f.optNewLayout(1).Caption(), f.optNewLayout(0).Caption());
    // Exactly one entry, as there is one theme whose caption is missing.
    EXPECT_EQ(errors, QStringList{QStringLiteral("5 frmTheme:Form_Load")});
}

TEST_F(ThemeTest, ValentineIsGreyedForPhotoBooksOnly) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Autumn"));
    // Sorted after "Autumn", so Valentine is row 2 with example link 1.
    AddTheme(QStringLiteral("Valentine"), QStringLiteral("Valentine"));
    // The photo book comes first, so the showings after it also prove that the row is usable
    // again.
    for (const char* pageType : {"20A4", "CRD7", "KAL", "PLACE", "POSTERP"}) {
        sPageType = QString::fromLatin1(pageType);
        // Drops the two digits of the page count: "20A4" leaves "A4". For the other products the
        // rest is no format, and the expectations go by the page type alone.
        sNewFormat = sPageType.mid(2);
        QStringList shown;
        // Set before Show(), which does not return while the form is open. The checks run inside
        // the callback, and Hide() ends the showing.
        testsupport::AnswerModal([&](platform::Form& form) {
            auto& f = static_cast<frmTheme&>(form);
            const bool book = sPageType == u"20A4";
            EXPECT_EQ(f.optNewLayout(2).Enabled(), !book) << pageType;
            EXPECT_EQ(f.lblEx(1).Enabled(), !book) << pageType;
            EXPECT_TRUE(f.optNewLayout(1).Enabled());
            // No theme is the choice each showing starts with.
            EXPECT_TRUE(f.optNewLayout(0).Value());
            f.Hide();
        });
        frmTheme::Instance().Show(platform::vbModal);
    }
}

TEST_F(ThemeTest, NextStoresTheThemeWithTheProductsVariantOrNoTheme) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Autumn"));
    AddTheme(QStringLiteral("Beach"), QStringLiteral("Beach"));
    // Option is the row number, so 2 is "Beach" and 0 is no theme. For the first case the product
    // 20A4 has the variant "_A3", which gives the key "Beach_A3".
    const struct {
        const char *album, *pageType, *format;
        int option;
        const char* theme;
    } cases[] = {
        {"Book", "20A4", "A4", 2, "Beach_A3"},
        {"Card", "CRD2", "", 1, "Autumn_CRD2"},
        {"Plain", "20A4", "A4", 0, ""},
    };
    for (const auto& c : cases) {
        // An album for each case, so the theme read back cannot stem from the case before.
        NewAlbum(QString::fromLatin1(c.album));
        sPageType = QString::fromLatin1(c.pageType);
        sNewFormat = QString::fromLatin1(c.format);
        sCover = sNewFormat.isEmpty() ? QString() : QStringLiteral("W");
        wizardtest::RunWizard(frmTheme::Instance(), {{QStringLiteral("frmTheme"), {[&] {
                                                           frmTheme::Get().optNewLayout(c.option).SetValue(true);
                                                           frmTheme::Get().cmdNext->Press();
                                                       }}}});
        EXPECT_EQ(sTheme, QString::fromLatin1(c.theme)) << c.album;
        EXPECT_EQ(bTheme, c.option != 0) << c.album;
        // The file has to agree with the globals. For the case without a theme the attribute must
        // be empty in an album that does exist.
        EXPECT_EQ(AlbumTheme(), bTheme ? sTheme : QString()) << c.album;
    }
}

TEST_F(ThemeTest, TheExampleLinkShowsTheThemesPagesAndLeavesNoThemeChosen) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Golden autumn"));
    AddPage(QStringLiteral("Autumn"), QStringLiteral("CRD7"), QStringLiteral("01.jpg"), testsupport::PlainJpeg(8, 4));
    sPageType = QStringLiteral("CRD7");
    QString caption;
    // The callback is entered a second time from within itself: lblEx_Click() opens the example
    // window modally, that call takes the other branch and unloads the window, and only then does
    // the step's branch go on.
    testsupport::AnswerModal([&](platform::Form& form) {
        if (form.Name() == u"frmTheme") {
            auto& f = static_cast<frmTheme&>(form);
            // Row 1 is selected beforehand so that the check after the click shows a change back
            // to row 0 and not merely the initial state.
            f.optNewLayout(1).SetValue(true);
            f.lblEx_Click(0);
            EXPECT_TRUE(f.optNewLayout(0).Value());
            EXPECT_FALSE(f.optNewLayout(1).Value());
            f.Hide();
        } else {
            caption = form.Caption();
            form.Unload();
        }
    });
    frmTheme::Instance().Show(platform::vbModal);
    // The look leaves its mark in the globals although no theme is chosen: the example window
    // takes its folder and caption from these two. Whether the album has a theme is decided only
    // by Next.
    EXPECT_EQ(sTheme, QStringLiteral("Autumn_CRD7"));
    EXPECT_EQ(sThemeCaption, QStringLiteral("Golden autumn"));
    EXPECT_EQ(caption, GetFromINI(QStringLiteral("frmPreview"), QStringLiteral("sThemeString")) + QStringLiteral(": Golden autumn (1/1)"));
}

// A click as the window system delivers it: to the window, at the control's centre.
void ClickInWindow(platform::Form& form, platform::Control& control) {
    // The events go to the native window and not to the control, so Qt itself finds the receiver.
    // A call on the control would pass by the focus and activation handling that the test below is
    // about.
    QWidget* top = form.widget()->window();
    QWindow* window = top->windowHandle();
    // A widget has no window handle until its native window exists, so the form must be on screen
    // before the first click.
    ASSERT_NE(window, nullptr) << "the window of " << form.Name().toStdString() << " is not shown";
    // A QWindow expects positions in its own coordinates, so the control's centre is mapped to the
    // top-level widget first.
    const QPoint at = control.widget()->mapTo(top, control.widget()->rect().center());
    const QPoint global = top->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last but one argument is the set of buttons held after the event: the left one on
        // the press, none on the release.
        QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
        // What the press has queued is worked off before the release arrives, as it is with a real
        // mouse.
        QCoreApplication::processEvents();
    }
}

// The example window opened by its link and closed by its close box: the first click on a theme
// after it selects that theme.
TEST_F(ThemeTest, AClickAfterTheExampleWindowClosedSelectsTheTheme) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Golden autumn"));
    AddTheme(QStringLiteral("Roses"), QStringLiteral("Roses"));
    AddPage(QStringLiteral("Autumn"), QStringLiteral("CRD7"), QStringLiteral("01.jpg"), testsupport::PlainJpeg(8, 4));
    sPageType = QStringLiteral("CRD7");
    QStringList shown;
    // Holds the selected row after each stage of the run, to be compared as one sequence at the
    // end.
    std::vector<int> chosen;
    testsupport::AnswerModal([&](platform::Form& form) {
        shown << form.Name();
        if (form.Name() == u"frmPreview") {
            // The user looks, then closes the window by its close box.
            QTimer::singleShot(20, [&form] { form.widget()->close(); });
            // Returns with the window still open. It runs its own event loop until the timer
            // closes it, so the click on the example link below does not come back before that.
            return;
        }
        auto& f = static_cast<frmTheme&>(form);
        form.widget()->activateWindow();
        QCoreApplication::processEvents();
        ClickInWindow(f, f.optNewLayout(2));
        chosen.push_back(wizard::FirstSelected(f.optNewLayout));
        ClickInWindow(f, f.lblEx(0));
        chosen.push_back(wizard::FirstSelected(f.optNewLayout)); // closing it chose no theme
        // The click that matters: the first one after the example window has gone must select the
        // row and must not be used up by the window becoming active again.
        ClickInWindow(f, f.optNewLayout(2));
        chosen.push_back(wizard::FirstSelected(f.optNewLayout));
        // The window system tells of the activation when it gets round to it.
        form.widget()->activateWindow();
        // Several rounds, because handling one event may queue another. However late the
        // activation is told, it must not move the selection.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        chosen.push_back(wizard::FirstSelected(f.optNewLayout));
        ClickInWindow(f, f.optNewLayout(1));
        chosen.push_back(wizard::FirstSelected(f.optNewLayout));
        f.Hide();
    });
    frmTheme::Instance().Show(platform::vbModal);
    // The callback holds references to locals of this test, so it is taken out before they go.
    testsupport::AnswerModal({});
    EXPECT_EQ(shown, (QStringList{QStringLiteral("frmTheme"), QStringLiteral("frmPreview")}));
    // Row 2 by the first click, 0 after the example window, 2 by the click after it, still 2 after
    // the late activation, and 1 by the last click.
    EXPECT_EQ(chosen, (std::vector<int>{2, 0, 2, 2, 1}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ThemeTest, BackLeadsToTheProductsPreviousStep) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Autumn"));
    const struct {
        const char *pageType, *format, *step;
    } cases[] = {{"PLACE", "", "frmNew1"}, {"CRD3", "", "frmNew2CRD"}, {"20A4", "A4", "frmNew4A"}};
    for (const auto& c : cases) {
        sPageType = QString::fromLatin1(c.pageType);
        sNewFormat = QString::fromLatin1(c.format);
        sCover = QStringLiteral("W");
        // RunWizard() returns the names of the steps in the order they were shown. The theme step
        // is entry 0, and entry 1 is where Back led.
        const QStringList shown = wizardtest::RunWizard(
            frmTheme::Instance(), {{QStringLiteral("frmTheme"), {[] { frmTheme::Get().cmdBack->Press(); }}}});
        // More than two names would mean that the road went on by itself; fewer would make the
        // next line read past the end.
        ASSERT_EQ(shown.size(), 2) << c.pageType;
        EXPECT_EQ(shown[1], QString::fromLatin1(c.step)) << c.pageType;
    }
}

// The roads that lead through the step: by edition, product and whether a theme is installed.
TEST_F(ThemeTest, PhotoBooksAndCardsReachTheStepInTheEditionWithThemes) {
    AddTheme(QStringLiteral("Autumn"), QStringLiteral("Autumn"));
    // The step is reached when three things hold together: the partner is Brenzo in whatever case
    // of letters, bThemes is set, and the product has themes. A4 and LUX2 do, A4P and PSA4 do not;
    // CRD2 and CRD7 do, CRD10 and CRD13 do not; CRD1 does only with orientation H.
    const struct {
        const char *partner, *first, *format, *pageType, *orientation;
        bool installed, themed;
    } cases[] = {
        {"Brenzo", "frmNew4A", "A4", "", "", true, true},
        {"brenzo", "frmNew4A", "A4", "", "", true, true},
        {"BRENZO", "frmNew4A", "LUX2", "", "", true, true},
        {"Brenzo", "frmNew4A", "LUX2", "", "", true, true},
        {"Brenzo", "frmNew4A", "A4P", "", "", true, false},
        {"Brenzo", "frmNew4A", "PSA4", "", "", true, false},
        {"Brenzo", "frmNew4A", "A4", "", "", false, false},
        {"Orlanza", "frmNew4A", "A4", "", "", true, false},
        {"Brenzo", "frmNew2CRD", "", "CRD7", "", true, true},
        {"brenzo", "frmNew2CRD", "", "CRD2", "", true, true},
        {"Brenzo", "frmNew2CRD", "", "CRD10", "", true, false},
        {"Orlanza", "frmNew2CRD", "", "CRD7", "", true, false},
        {"Brenzo", "frmNew3CRD", "", "CRD1", "H", true, true},
        {"BRENZO", "frmNew3CRD", "", "CRD1", "H", true, true},
        {"Brenzo", "frmNew3CRD", "", "CRD1", "V", true, false},
        {"Brenzo", "frmNew3CRD", "", "CRD13", "H", true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.format + c.pageType + c.orientation + " " + c.partner);
        // Numbered because several rows have the same product; each road saves an album of its
        // own, Road1, Road2 and so on.
        NewAlbum(QStringLiteral("Road") + QString::number(++n));
        sPartner = QString::fromLatin1(c.partner);
        // The theme folder is there for every row, so the row with false shows that the roads go
        // by this flag and do not look at the folder again.
        bThemes = c.installed;
        sNewFormat = QString::fromLatin1(c.format);
        sPageType = QString::fromLatin1(c.pageType);
        sCover = sNewFormat.isEmpty() ? QString() : QStringLiteral("W");
        // A theme left over from an earlier choice. A road that passes by the theme step has to
        // clear both values, or the album would be saved with "Old_A3".
        bTheme = true;
        sTheme = QStringLiteral("Old_A3");
        const QString first = QString::fromLatin1(c.first);
        // The three steps are different classes, so the pointers are cast to their common base for
        // the conditional. The action below casts back to wizard::Step to reach the Next button.
        platform::Form* step = first == u"frmNew4A"     ? static_cast<platform::Form*>(&frmNew4A::Instance())
                               : first == u"frmNew2CRD" ? static_cast<platform::Form*>(&frmNew2CRD::Instance())
                                                        : static_cast<platform::Form*>(&frmNew3CRD::Instance());
        wizardtest::Actions actions;
        actions[first] = {[&] {
            if (first == u"frmNew2CRD") {
                const auto types = wizard::cards::CardTypes();
                // The option buttons stand in the order of CardTypes(), so the index of the
                // matching code is also the index of the button.
                for (int i = 0; i < int(types.size()); ++i)
                    if (sPageType == QString::fromLatin1(types[i].code)) frmNew2CRD::Get().optNewFormat(i).SetValue(true);
            }
            // The comparison serves as the index: false is button 0 for H, true is button 1 for V.
            if (first == u"frmNew3CRD") frmNew3CRD::Get().optOrientation(QString::fromLatin1(c.orientation) == u"V").SetValue(true);
            static_cast<wizard::Step&>(*step).cmdNext->Press();
        }};
        // Entered for every road but run only when the step is shown. It picks the one theme in
        // row 1.
        actions[QStringLiteral("frmTheme")] = {[] {
            frmTheme::Get().optNewLayout(1).SetValue(true);
            frmTheme::Get().cmdNext->Press();
        }};
        const QStringList shown = wizardtest::RunWizard(*step, actions);
        EXPECT_EQ(shown.contains(QStringLiteral("frmTheme")), c.themed) << shown.join(u',').toStdString();
        EXPECT_EQ(bTheme, c.themed);
        // Only the part before the underscore is compared, "Autumn" of "Autumn_A3", as the
        // variants have a test of their own. Without a theme the whole key must be empty.
        EXPECT_EQ(sTheme.section(u'_', 0, 0), QString::fromLatin1(c.themed ? "Autumn" : ""));
        // An album file is expected on the roads without a theme too; if none was written, the
        // comparison with the empty text fails.
        EXPECT_EQ(AlbumTheme(), c.themed ? sTheme : QString());
    }
}

// The example window on its own, for a theme's variant folder.
class PreviewTest : public ThemeTest {
protected:
    // Loading the form reads these globals, so they are set before Get(). The variant names the
    // folder and the page type decides the box, which lets a test combine a folder with another
    // product.
    frmPreview& Open(const char* variant, const char* pageType = "CRD7") {
        sTheme = QStringLiteral("Autumn_") + QString::fromLatin1(variant);
        sThemeCaption = QStringLiteral("Golden autumn");
        sPageType = QString::fromLatin1(pageType);
        return frmPreview::Get();
    }
    static QColor Centre(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }
    // JPEG is lossy, so a page's colour comes back slightly changed. Less than 12 per channel is
    // allowed, while neighbouring pages differ by 20 in red and blue, so one page is not taken for
    // the next.
    static bool Near(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
    }
    // The part after the last blank of the caption, such as "(9/12)". It changes with the page
    // while the theme's name before it stays.
    static QString Tail(const frmPreview& f) { return f.Caption().section(u' ', -1); }
};

TEST_F(PreviewTest, TwelvePagesAreLeafedThroughWithFirstPreviousNextAndLast) {
    // Each page has a colour of its own: page 9 is red 180 and blue 75. Twelve pages go beyond the
    // change from one digit to two and still keep red within 255, at 240.
    for (int p = 1; p <= 12; ++p)
        AddPage(QStringLiteral("Autumn"), QStringLiteral("CRD7"), themes::PageBaseName(p) + QStringLiteral(".jpg"),
                testsupport::PlainJpeg(8, 4, QColor(p * 20, 0, 255 - p * 20)));
    frmPreview& f = Open("CRD7");
    EXPECT_EQ(f.Caption(), GetFromINI(QStringLiteral("frmPreview"), QStringLiteral("sThemeString")) + QStringLiteral(": Golden autumn (1/12)"));
    // Previous on the first page and Next on the last stay where they are; the pages do not wrap
    // round.
    f.cmdPrevious->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(1/12)"));
    f.cmdLast->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(12/12)"));
    f.cmdNext->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(12/12)"));
    f.cmdFirst->Press();
    // Eight steps from page 1 lead to page 9, and the next one goes from "09.jpg" to "10.jpg". The
    // colour shows that the picture changes along with the number in the caption.
    for (int i = 0; i < 8; ++i) f.cmdNext->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(9/12)"));
    EXPECT_TRUE(Near(Centre(f.jpgFG->Picture()), QColor(180, 0, 75)));
    f.cmdNext->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(10/12)"));
    EXPECT_TRUE(Near(Centre(f.jpgFG->Picture()), QColor(200, 0, 55)));
    EXPECT_TRUE(f.jpgFG->Visible());
    EXPECT_FALSE(f.gifFG->Visible());
    for (platform::CommandButton* b : {f.cmdFirst, f.cmdPrevious, f.cmdNext, f.cmdLast}) EXPECT_TRUE(b->Enabled());
    // The page box of the folded card, with the four buttons centred under it.
    EXPECT_DOUBLE_EQ(f.frmPage->WidthTwips(), 608 * iTwipsPerPixelX);
    EXPECT_DOUBLE_EQ(f.frmPage->HeightTwips(), 208 * iTwipsPerPixelY);
    // The page box is surrounded by fixed margins: 240 twips more in width, and 360 above and
    // below plus 450 for the buttons in height.
    EXPECT_DOUBLE_EQ(f.ClientWidthTwips(), 240 + 608 * iTwipsPerPixelX);
    EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), 360 + 208 * iTwipsPerPixelY + 450);
    // With 510 as the width of a button, this says that the space left of the first button equals
    // the space right of the last one.
    EXPECT_DOUBLE_EQ(f.cmdFirst->LeftTwips() + f.cmdLast->LeftTwips() + 510, 240 + 608 * iTwipsPerPixelX);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PreviewTest, AGifPageIsAnimatedAndAJpegOfTheSameNumberWins) {
    AddPage(QStringLiteral("Autumn"), QStringLiteral("A3"), QStringLiteral("01.jpg"), testsupport::PlainJpeg(8, 4));
    // Page 1 exists in both forms; the JPEG is the one to be shown.
    AddPage(QStringLiteral("Autumn"), QStringLiteral("A3"), QStringLiteral("01.gif"), giffixtures::ThreeFrames(0));
    for (const char* page : {"02.jpg", "03.jpg", "04.jpg"})
        AddPage(QStringLiteral("Autumn"), QStringLiteral("A3"), QString::fromLatin1(page), testsupport::PlainJpeg(8, 4));
    AddPage(QStringLiteral("Autumn"), QStringLiteral("A3"), QStringLiteral("05.gif"), giffixtures::ThreeFrames(0));
    frmPreview& f = Open("A3", "20A4");
    EXPECT_TRUE(f.jpgFG->Visible());
    EXPECT_FALSE(f.gifFG->Visible());
    // Six files make six pages although the numbers end at 05, because the two files of page 1 are
    // counted separately. The last page has no picture of its own.
    f.cmdLast->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(6/6)")); // every file counts
    f.cmdFirst->Press();
    // Four steps from page 1 lead to page 5, the one that exists only as a GIF, so the two picture
    // controls change places.
    for (int i = 0; i < 4; ++i) f.cmdNext->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(5/6)"));
    EXPECT_TRUE(f.gifFG->Visible());
    EXPECT_FALSE(f.jpgFG->Visible());
    EXPECT_EQ(f.gifFG->FrameCount(), 3);
    EXPECT_EQ(f.gifFG->Stretch(), 2);
    // Open() leaves the format empty, and the page type 20A4 still gets the box that is 424 pixels
    // wide.
    EXPECT_DOUBLE_EQ(f.frmPage->WidthTwips(), 424 * iTwipsPerPixelX);
}

// Mends: a page with neither file shows nothing rather than the page before, and a folder without
// pages leaves the box empty and the buttons disabled.
TEST_F(PreviewTest, APageWithoutAPictureShowsNothing) {
    AddPage(QStringLiteral("Autumn"), QStringLiteral("CRD3"), QStringLiteral("01.gif"), giffixtures::ThreeFrames(0));
    // Any file in the folder counts as a page, so this one makes a page 2 that has neither a JPEG
    // nor a GIF.
    AddPage(QStringLiteral("Autumn"), QStringLiteral("CRD3"), QStringLiteral("notes.txt"), "not a page");
    frmPreview& f = Open("CRD3", "CRD3");
    EXPECT_DOUBLE_EQ(f.frmPage->WidthTwips(), 188 * iTwipsPerPixelX);
    EXPECT_DOUBLE_EQ(f.frmPage->HeightTwips(), 368 * iTwipsPerPixelY);
    // Page 1 must really be on show, or the checks after Next would prove nothing about taking it
    // away.
    ASSERT_TRUE(f.gifFG->Visible());
    f.cmdNext->Press();
    EXPECT_EQ(Tail(f), QStringLiteral("(2/2)"));
    EXPECT_FALSE(f.gifFG->Visible());
    EXPECT_FALSE(f.jpgFG->Visible());
    // Hiding the controls is not enough; the animation and the picture must also be let go.
    EXPECT_EQ(f.gifFG->FrameCount(), 0);
    EXPECT_TRUE(f.jpgFG->Picture().isNull());
}

TEST_F(PreviewTest, AnEmptyOrMissingVariantFolderShowsNoPageAndCannotBeLeafed) {
    ASSERT_TRUE(QDir().mkpath(Foregrounds() + QStringLiteral("/Autumn/KAL")));
    // The first folder exists and is empty, the second does not exist. What the user sees must be
    // the same for both.
    for (const char* variant : {"KAL", "Missing"}) {
        SCOPED_TRACE(variant);
        frmPreview& f = Open(variant, "KAL");
        EXPECT_EQ(f.PageCount(), 0);
        // The current page stays 1 even when there are none, hence one of zero.
        EXPECT_EQ(Tail(f), QStringLiteral("(1/0)"));
        EXPECT_FALSE(f.gifFG->Visible());
        EXPECT_FALSE(f.jpgFG->Visible());
        for (platform::CommandButton* b : {f.cmdFirst, f.cmdPrevious, f.cmdNext, f.cmdLast}) {
            EXPECT_TRUE(b->Visible());
            EXPECT_FALSE(b->Enabled());
        }
        // Unloaded so that the next round loads the form anew and reads the other folder.
        f.Unload();
    }
    // One entry for two rounds: only the missing folder is reported, with Visual Basic's error 76
    // for a path not found. An empty folder is no error.
    EXPECT_EQ(errors, QStringList{QStringLiteral("76 frmPreview:Form_Load")});
}

} // namespace
