// The spread album's cover and pages step: the spread counts and layouts it offers for each size,
// the product code, format and spine class of Next and the album it creates, the lists built again
// after a look at the price page, and the layout told by its place in the list in any language.
#include "wizard/frm_new3s.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/web.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "wizard/frm_new2s.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// Each test gets its own program folder, and errors and opened addresses are collected in lists,
// so a test can demand that nothing went wrong or check exactly what would have been opened.
class New3STest : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder.
        ASSERT_TRUE(program.isValid());
        writeTexts({});
        platform::SetAppPath(program.path());
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("en");
        // SelectEdition takes no arguments, so partner and language have to be set before it.
        SelectEdition();
        LoadLateTexts();
        sAlbumsRoot = program.path() + QStringLiteral("/albums\\");
        sNewAlbumName.clear();
        sNewFormat.clear();
        // A marker rather than an empty string: if it is still there after a run, the step did not
        // touch the code, not even to clear it.
        sPageType = QStringLiteral("before");
        sCover.clear();
        iSpineClass = 0;
        // Each error becomes one string of number and place, which the tests print when the list
        // is not empty.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
        platform::SetShellOpener([this](const QString& target) {
            opened << target;
            return 42;
        });
    }
    static frmNew3S& Step() { return frmNew3S::Get(); }
    // Copies the entries in list order, so that a whole list can be compared at once.
    static QStringList Entries(const platform::ComboBox& box) {
        QStringList list;
        for (int i = 0; i < box.ListCount(); ++i) list << box.List(i);
        return list;
    }
    // The shipped texts, with the layout entries of section frmNew3S replaced where given.
    void writeTexts(const std::map<QByteArray, QByteArray>& layout) {
        // Starts from the shipped file each time, so a later call drops the replacements of an
        // earlier one.
        QFile shipped(QStringLiteral(RESOURCES_DIR "/Text.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        const qsizetype section = text.indexOf("[frmNew3S]");
        ASSERT_GE(section, 0);
        for (const auto& [key, value] : layout) {
            // The line break in front and the equals sign behind make sure the whole key matches
            // at the start of a line. The search begins at the section header and is not bounded
            // by the next one, so the key must exist in this section.
            const qsizetype at = text.indexOf("\n" + key + "=", section);
            ASSERT_GE(at, 0) << key.constData();
            const qsizetype end = text.indexOf('\n', at + 1);
            // Replaces the line but keeps its line break. With at = 0 in "\nLayoutPage=Pages\n",
            // end is 17 and the 16 characters from position 1 are exchanged.
            text.replace(at + 1, end - at - 1, key + "=" + value);
        }
        QFile out(program.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
    }
    // The actions hold a list of callables per window name, used one per showing, and the result
    // is the names of the windows shown, in order.
    static QStringList Run(wizardtest::Actions actions) { return wizardtest::RunWizard(frmNew3S::Instance(), std::move(actions)); }

    QTemporaryDir program;
    QStringList errors;
    QStringList opened;
};

// Every size starts at 25 spreads with the first layout chosen. For C6_2 the layout list still has
// both entries but is disabled, so its first entry stands.
TEST_F(New3STest, TheCountsFollowTheSizeAndTheLayoutListIsShutForTheSmallestSize) {
    const struct {
        const char* format;
        const char* first;
        const char* last;
        int count;
        bool layoutChoice;
    } cases[] = {
        {"C6_2", "10", "39", 7, false},
        {"B3_2", "13", "50", 10, true},
        {"B4_2", "13", "65", 13, true},
        {"LUX3_2", "13", "65", 13, true},
    };
    // The same form serves all sizes, so the exact number of entries also shows that the lists are
    // refilled and not appended to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        sNewFormat = QString::fromLatin1(c.format);
        Run({{"frmNew3S", {[&] {
                  frmNew3S& f = Step();
                  const QStringList counts = Entries(*f.cmbPages);
                  // Stops before first() and last(), which must not be called on an empty list.
                  ASSERT_EQ(counts.size(), c.count);
                  EXPECT_EQ(counts.first(), QString::fromLatin1(c.first));
                  EXPECT_EQ(counts.last(), QString::fromLatin1(c.last));
                  EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("25"));
                  EXPECT_EQ(Entries(*f.cmbLayout), (QStringList{"Spreads", "Pages"}));
                  EXPECT_EQ(f.cmbLayout->ListIndex(), 0);
                  EXPECT_EQ(f.cmbLayout->Enabled(), c.layoutChoice);
                  EXPECT_EQ(f.lblRemark->Caption(), sNew3S_lblRemark1_Caption);
                  f.cmdCancel->SetValue(true);
              }}}});
    }
    EXPECT_EQ(Step().Caption(), sNew3S_Me_Caption);
    EXPECT_EQ(Step().lblPrices->ForeColor(), 255 * 65536);
    EXPECT_DOUBLE_EQ(Step().cmdNext->TopTwips(), 3000);
    EXPECT_DOUBLE_EQ(Step().cmdNext->LeftTwips(), 2280);
    EXPECT_EQ(sPageType, QStringLiteral("before")) << "Cancel composes nothing";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The code is the count followed by the format. The second layout drops "_2" from the format: 25
// spreads of B4_2 become "25B4" with format B4 and 50 single pages. With the first layout the
// document has one PAGE per spread.
TEST_F(New3STest, NextCreatesTheSpreadAlbumWithItsCodeAndSpineClass) {
    const struct {
        const char* format;
        const char* count;
        int layout; // the entry of cmbLayout
        int classBefore;
        const char* pageType;
        const char* newFormat;
        int spineClass;
        int pages;
    } cases[] = {
        {"C6_2", "25", 0, 0, "25C6_2", "C6_2", 4, 25},
        // Every count of the smallest size gets its class, not the one the last album left.
        {"C6_2", "10", 0, 7, "10C6_2", "C6_2", 4, 10},
        {"C6_2", "39", 0, 11, "39C6_2", "C6_2", 4, 39},
        {"B3_2", "50", 0, 0, "50B3_2", "B3_2", 12, 50},
        {"B4_2", "25", 1, 0, "25B4", "B4", 5, 50},
        {"LUX3_2", "41", 0, 0, "41LUX3_2", "LUX3_2", 9, 41},
        {"C5_2", "21", 0, 0, "21C5_2", "C5_2", 2, 21},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.count);
        // A new name for each case, so that the document read back cannot be the one of the case
        // before.
        sNewAlbumName = QStringLiteral("Spread%1").arg(++made);
        // The run begins at this step, so the album's folder is made by hand.
        ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("albums/") + sNewAlbumName)));
        sNewFormat = QString::fromLatin1(c.format);
        // Leftovers of an earlier album: the spine class must be worked out again, and the theme
        // set here must be gone from the globals and from the document.
        iSpineClass = int16_t(c.classBefore);
        bTheme = true;
        sTheme = QStringLiteral("Roses_A3");
        const QStringList shown = Run({{"frmNew3S", {[&] {
                                            frmNew3S& f = Step();
                                            f.cmbPages->SetText(QString::fromLatin1(c.count));
                                            f.cmbLayout->SetListIndex(c.layout);
                                            f.cmdNext->SetValue(true);
                                        }}}});
        // No other window appears, so it is this step's Next that writes the document.
        EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew3S")});
        EXPECT_EQ(sPageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(sNewFormat, QString::fromLatin1(c.newFormat));
        EXPECT_EQ(sCover, QStringLiteral("SP"));
        EXPECT_EQ(iSpineClass, c.spineClass);
        EXPECT_FALSE(bTheme);
        EXPECT_TRUE(sTheme.isEmpty());

        platform::XmlDocument album;
        const QString document = program.filePath(QStringLiteral("albums/") + sNewAlbumName + u'/' + sNewAlbumName + QStringLiteral(".aml"));
        ASSERT_TRUE(album.Load(document)) << document.toStdString();
        const pugi::xml_node root = album.documentElement();
        EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QString::fromLatin1(c.pageType));
        EXPECT_EQ(platform::Attr(root, "COVER"), QStringLiteral("SP"));
        // Asking for a missing attribute gives an empty object that counts as false.
        EXPECT_FALSE(root.attribute("THEME")) << "an album of this step never has a theme";
        int pages = 0;
        for (pugi::xml_node page = root.child("PAGE"); page; page = page.next_sibling("PAGE")) ++pages;
        EXPECT_EQ(pages, c.pages);
        // The COVER element comes after all pages and carries the spine class in NR. It is
        // separate from the COVER attribute of the root, which holds the cover code.
        EXPECT_STREQ(root.last_child().name(), "COVER");
        EXPECT_EQ(root.last_child().attribute("NR").as_int(), c.spineClass);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The layout entries are translated: the step goes by their place, whatever their words.
TEST_F(New3STest, TheLayoutIsToldByItsPlaceInTheListInAnyLanguage) {
    // The words are chosen to mislead: the first entry speaks of pages and the second contains
    // "spreads", so a step that searched the text would choose wrongly. The texts are not loaded
    // again after this, so the step has to read the entries from the file itself.
    writeTexts({{"LayoutSpread", "Dubbele pagina's"}, {"LayoutPage", "Losse pagina's, geen spreads"}});
    for (const int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        sNewAlbumName = QStringLiteral("Vertaald%1").arg(layout);
        ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("albums/") + sNewAlbumName)));
        sNewFormat = QStringLiteral("B4_2");
        Run({{"frmNew3S", {[&] {
                  EXPECT_EQ(Entries(*Step().cmbLayout), (QStringList{"Dubbele pagina's", "Losse pagina's, geen spreads"}));
                  Step().cmbLayout->SetListIndex(layout);
                  Step().cmdNext->SetValue(true);
              }}}});
        // Place 0 keeps the spread format and place 1 gives the plain one; the count is the preset
        // 25 in both.
        EXPECT_EQ(sNewFormat, layout == 0 ? QStringLiteral("B4_2") : QStringLiteral("B4"));
        EXPECT_EQ(sPageType, layout == 0 ? QStringLiteral("25B4_2") : QStringLiteral("25B4"));
    }
}

TEST_F(New3STest, ALookAtThePricePageSetsTheListsBackTo25Spreads) {
    sNewFormat = QStringLiteral("LUX3_2");
    // Set by hand because the step that fills them is not run. The price code LUX3 differs from
    // the format LUX3_2, which shows that the address is built from the price code.
    sPriceCode = QStringLiteral("LUX3");
    sPriceCover = QStringLiteral("SP");
    Run({{"frmNew3S", {[&] {
              frmNew3S& f = Step();
              f.cmbPages->SetText(QStringLiteral("41"));
              f.cmbLayout->SetListIndex(1);
              dragtest::dragTo(*f.lblPrices, *f.lblPrices); // a click on the price link
              // Both choices made above are lost, because the lists are built again after the
              // click.
              EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("25"));
              EXPECT_EQ(f.cmbLayout->ListIndex(), 0);
              f.cmdCancel->SetValue(true);
          }}}});
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.vendaro.example/prijs.php?LANG=en&code=LUX3&cover=SP")});
}

TEST_F(New3STest, BackReturnsToTheSizeStepAndAnotherSizeRebuildsTheCounts) {
    sNewFormat = QStringLiteral("B3_2");
    // The first callable answers the first showing and the second the return from the size step.
    const QStringList shown = wizardtest::RunWizard(
        frmNew3S::Instance(),
        {{"frmNew3S",
          {[] {
               // The last count tells the lists apart: 50 for B3_2, 39 for C6_2 after the change.
               // The 41 set here is not carried over either, as the new list starts at 25.
               EXPECT_EQ(Entries(*Step().cmbPages).last(), QStringLiteral("50"));
               Step().cmbPages->SetText(QStringLiteral("41"));
               Step().cmdBack->SetValue(true);
           },
           [] {
               EXPECT_EQ(sNewFormat, QStringLiteral("C6_2"));
               EXPECT_EQ(Entries(*Step().cmbPages).last(), QStringLiteral("39"));
               EXPECT_EQ(Step().cmbPages->Text(), QStringLiteral("25"));
               Step().cmdCancel->SetValue(true);
           }}},
         {"frmNew2S", {[] {
              // Size 0 is C6_2, as the second showing confirms.
              frmNew2S::Instance().optSize(0).SetValue(true);
              frmNew2S::Instance().cmdNext->SetValue(true);
          }}}});
    EXPECT_EQ(shown, (QStringList{"frmNew3S", "frmNew2S", "frmNew3S"}));
    EXPECT_EQ(sPageType, QStringLiteral("before")) << "Back writes nothing";
}

} // namespace
