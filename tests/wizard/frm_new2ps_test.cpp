// The photo series' format step: reached by Back from the page-count step, it shows the format
// chosen before; the formats with their pictures and price codes, Next back to the page-count step
// with the cover "H", Back to the first step.
#include "wizard/frm_new2ps.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/web.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new4a.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

using wizardtest::Picture;
using wizardtest::Shown;

class New2PSTest : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("en");
        SelectEdition();
        LoadLateTexts();
        sNewFormat.clear();
        sCover.clear();
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    static void Unload() {
        wizardtest::UnloadAll({&frmNew2PS::Instance(), &frmNew4A::Instance(), &frmNew3A::Instance(),
                               &frmNew2A::Instance(), &frmNew1::Instance()});
    }
    static frmNew2PS& Step() { return frmNew2PS::Get(); }
    static int Chosen() { return wizard::FirstSelected(Step().optNewFormat); }

    QStringList errors;
};

// From the finish step's presentation book to the page-count step, and Back to this step.
TEST_F(New2PSTest, BackFromThePageCountStepShowsTheFormatChosenBefore) {
    const struct {
        const char* format; // of the format step
        int finish;
        int preset; // the option set here
        const char* picture;
        const char* code;
    } cases[] = {
        {"LUX", 3, 2, "PSLUX.jpg", "LUX"},
        {"A5P", 1, 0, "PSA5P.jpg", "A5"},
        {"A4", 4, 1, "PSA4.jpg", "A4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Unload(); // each case shows the step for the first time
        sNewFormat = QString::fromLatin1(c.format);
        const QString series = QStringLiteral("PS") + QString::fromLatin1(c.format);
        const QStringList shown = wizardtest::RunWizard(
            frmNew3A::Instance(),
            {{"frmNew3A", {[&] {
                  frmNew3A::Instance().optNewFinish(c.finish).SetValue(true);
                  frmNew3A::Instance().cmdNext->SetValue(true);
              }}},
             {"frmNew4A",
              {[] { frmNew4A::Instance().cmdBack->SetValue(true); },
               [&] {
                   EXPECT_EQ(sNewFormat, series);
                   EXPECT_EQ(sCover, QStringLiteral("H"));
                   frmNew4A::Instance().cmdCancel->SetValue(true);
               }}},
             {"frmNew2PS", {[&] {
                  EXPECT_EQ(Chosen(), c.preset);
                  EXPECT_EQ(Shown(*Step().imgProduct), Picture(c.picture));
                  EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
                  EXPECT_EQ(sPriceCover, QStringLiteral("h_ispiral"));
                  sCover.clear();
                  Step().cmdNext->SetValue(true); // without a click
              }}}});
        EXPECT_EQ(shown, (QStringList{"frmNew3A", "frmNew4A", "frmNew2PS", "frmNew4A"}));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New2PSTest, EachFormatShowsItsPictureAndCodesAndNextRecordsItWithTheCoverH) {
    const struct {
        int index;
        const char* format;
        const char* code;
        const char* picture;
    } cases[] = {{0, "PSA5P", "A5", "PSA5P.jpg"}, {1, "PSA4", "A4", "PSA4.jpg"}, {2, "PSLUX", "LUX", "PSLUX.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        sNewFormat = QStringLiteral("PSA4");
        sCover = QStringLiteral("W");
        const QStringList shown = wizardtest::RunWizard(frmNew2PS::Instance(), {{"frmNew2PS", {[&] {
                                                                                    Step().optNewFormat(c.index).SetValue(true);
                                                                                    EXPECT_EQ(Chosen(), c.index);
                                                                                    EXPECT_EQ(Shown(*Step().imgProduct), Picture(c.picture));
                                                                                    EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
                                                                                    EXPECT_EQ(sPriceCover, QStringLiteral("h_ispiral"));
                                                                                    Step().cmdNext->SetValue(true);
                                                                                }}}});
        EXPECT_EQ(shown, (QStringList{"frmNew2PS", "frmNew4A"}));
        EXPECT_EQ(sNewFormat, QString::fromLatin1(c.format));
        EXPECT_EQ(sCover, QStringLiteral("H"));
    }
    frmNew2PS& f = Step();
    EXPECT_EQ(f.Caption(), sNew2PS_Me_Caption);
    EXPECT_EQ(f.frmNewFormat->Caption(), sNew2PS_frmNewFormat_Caption);
    EXPECT_EQ(f.optNewFormat(2).Caption(), sNew2PS_optNewFormat2_Caption);
    EXPECT_EQ(f.lblPrices->Caption(), sNew2PS_lblPrices_Caption);
    EXPECT_DOUBLE_EQ(f.cmdBack->TopTwips(), 5280);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New2PSTest, ALookAtThePricePageKeepsTheFormatChosenHere) {
    QStringList opened;
    platform::SetShellOpener([&](const QString& target) {
        opened << target;
        return 42;
    });
    sNewFormat = QStringLiteral("PSLUX");
    wizardtest::RunWizard(frmNew2PS::Instance(), {{"frmNew2PS", {[] {
                                                      Step().optNewFormat(0).SetValue(true);
                                                      dragtest::dragTo(*Step().lblPrices, *Step().lblPrices);
                                                      EXPECT_EQ(Chosen(), 0);
                                                      EXPECT_EQ(Shown(*Step().imgProduct), Picture("PSA5P.jpg"));
                                                      Step().cmdCancel->SetValue(true);
                                                  }}}});
    platform::SetShellOpener({});
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.vendaro.example/prijs.php?LANG=en&code=A5&cover=h_ispiral")});
}

TEST_F(New2PSTest, BackGoesToTheFirstStepAndCancelChangesNothing) {
    sNewFormat = QStringLiteral("PSLUX");
    sCover = QStringLiteral("H");
    EXPECT_EQ(wizardtest::RunWizard(frmNew2PS::Instance(), {{"frmNew2PS", {[] { Step().cmdBack->SetValue(true); }}},
                                                            {"frmNew1", {[] { frmNew1::Instance().cmdCancel->SetValue(true); }}}}),
              (QStringList{"frmNew2PS", "frmNew1"}));
    sPriceCode = QStringLiteral("kept");
    EXPECT_EQ(wizardtest::RunWizard(frmNew2PS::Instance(), {{"frmNew2PS", {[] { Step().cmdCancel->SetValue(true); }}}}),
              QStringList{QStringLiteral("frmNew2PS")});
    EXPECT_EQ(sNewFormat, QStringLiteral("PSLUX"));
    EXPECT_EQ(sCover, QStringLiteral("H"));
    EXPECT_EQ(sPriceCode, QStringLiteral("kept"));
}

} // namespace
