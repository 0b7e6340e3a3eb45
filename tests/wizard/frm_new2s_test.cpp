// The spread album's size step: its first showing, the sizes with their pictures and price codes,
// what Next hands on to the cover and pages step, and what the step keeps across Back, the close box
// and a picture that cannot be loaded.
#include "wizard/frm_new2s.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/modal_windows.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3s.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QWidget>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

using wizardtest::Picture;
using wizardtest::Shown;

class New2STest : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo"); // the edition without an icon file
        sLanguage = QStringLiteral("en");
        SelectEdition();
        LoadLateTexts();
        sNewFormat = QStringLiteral("before");
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    static frmNew2S& Step() { return frmNew2S::Get(); }
    static int Chosen() { return wizard::FirstSelected(Step().optSize); }
    static QStringList RunWizard(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2S::Instance(), std::move(actions));
    }

    QStringList errors;
};

TEST_F(New2STest, FirstShowingPresetsB4WithItsPictureAndCodes) {
    frmNew2S& f = Step();
    EXPECT_EQ(f.Caption(), sNew2S_Me_Caption);
    EXPECT_EQ(f.frmSize->Caption(), sNew2S_frmSize_Caption);
    ASSERT_EQ(f.optSize.Count(), 8);
    const QString* const captions[] = {&sNew2S_optSize0_Caption, &sNew2S_optSize1_Caption, &sNew2S_optSize2_Caption,
                                       &sNew2S_optSize3_Caption, &sNew2S_optSize4_Caption, &sNew2S_optSize5_Caption,
                                       &sNew2S_optSize6_Caption, &sNew2S_optSize7_Caption};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(captions[i]->isEmpty()) << i;
        EXPECT_EQ(f.optSize(i).Caption(), *captions[i]) << i;
        EXPECT_DOUBLE_EQ(f.optSize(i).TopTwips(), 510.0 * i);
    }
    EXPECT_EQ(Chosen(), 4);
    EXPECT_EQ(Shown(*f.imgProduct), Picture("B4SP.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("B4"));
    EXPECT_EQ(sPriceCover, QStringLiteral("SP"));
    EXPECT_EQ(f.widget()->windowType(), Qt::Tool) << "a step like the others, owned, without a task-bar button of its own";
    EXPECT_EQ(f.lblPrices->Caption(), sNew2S_lblPrices_Caption);
    EXPECT_EQ(f.lblPrices->ForeColor(), 255 * 65536);
    EXPECT_DOUBLE_EQ(f.cmdNext->LeftTwips(), 5640);
    EXPECT_TRUE(f.cmdNext->Default());

    // Next without a click takes the preset size.
    EXPECT_EQ(RunWizard({{"frmNew2S", {[] { Step().cmdNext->SetValue(true); }}}}), (QStringList{"frmNew2S", "frmNew3S"}));
    EXPECT_EQ(sNewFormat, QStringLiteral("B4_2"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New2STest, EachSizeShowsItsPictureAndCodesAndNextHandsItsFormatOn) {
    const struct {
        int index;
        const char* format;
        const char* code;
        const char* picture;
    } cases[] = {
        {0, "C6_2", "C6", "C6SP.jpg"},       {1, "C5P_2", "C5P", "C5PSP.jpg"}, {2, "C5_2", "C5", "C5SP.jpg"},
        {3, "LUX5_2", "LUX5", "LUX5SP.jpg"}, {4, "B4_2", "B4", "B4SP.jpg"},    {5, "B4P_2", "B4P", "B4PSP.jpg"},
        {6, "LUX3_2", "LUX3", "LUX3SP.jpg"}, {7, "B3_2", "B3", "B3SP.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const QStringList shown = RunWizard({{"frmNew2S", {[&] {
                                                  frmNew2S& f = Step();
                                                  sPriceCover = QStringLiteral("stale");
                                                  f.optSize(c.index).SetValue(true); // the click
                                                  EXPECT_EQ(Chosen(), c.index);
                                                  EXPECT_EQ(Shown(*f.imgProduct), Picture(c.picture));
                                                  EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
                                                  EXPECT_EQ(sPriceCover, QStringLiteral("SP"));
                                                  f.cmdNext->SetValue(true);
                                              }}}});
        EXPECT_EQ(shown, (QStringList{"frmNew2S", "frmNew3S"}));
        EXPECT_EQ(sNewFormat, QString::fromLatin1(c.format));
        EXPECT_FALSE(Step().Visible());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New2STest, EverySizeHasAPictureOfItsOwn) {
    QStringList seen;
    for (const char* file : {"C6SP.jpg", "C5PSP.jpg", "C5SP.jpg", "LUX5SP.jpg", "B4SP.jpg", "B4PSP.jpg", "LUX3SP.jpg",
                             "B3SP.jpg"}) {
        const QImage picture = Picture(file);
        ASSERT_FALSE(picture.isNull()) << file;
        for (const QString& other : seen)
            EXPECT_NE(picture, Picture(other.toLatin1().constData())) << file << " looks like " << other.toStdString();
        seen << QString::fromLatin1(file);
    }
}

TEST_F(New2STest, APictureThatCannotBeLoadedKeepsThePreviousOneButTheCodesFollowTheClick) {
    QTemporaryDir program; // a program folder without the LUX3 picture
    QDir().mkpath(program.filePath(QStringLiteral("Images")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/B4SP.jpg"), program.filePath(QStringLiteral("Images/B4SP.jpg"))));
    platform::SetAppPath(program.path());
    frmNew2S& f = Step();
    f.optSize(6).SetValue(true);
    EXPECT_EQ(Chosen(), 6);
    EXPECT_EQ(Shown(*f.imgProduct), Picture("B4SP.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("LUX3"));
    EXPECT_EQ(sPriceCover, QStringLiteral("SP"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("53 frmNew2S:optSize_Click")});
}

TEST_F(New2STest, BackFromTheNextStepFindsTheSizeAsItWasLeft) {
    const QStringList shown = RunWizard({
        {"frmNew2S",
         {[] {
              Step().optSize(7).SetValue(true);
              Step().frmSize->SetCaption(QStringLiteral("marker")); // gone if the load ran again
              Step().cmdNext->SetValue(true);
          },
          [] {
              EXPECT_EQ(Chosen(), 7);
              EXPECT_EQ(Shown(*Step().imgProduct), Picture("B3SP.jpg"));
              EXPECT_EQ(Step().frmSize->Caption(), QStringLiteral("marker"));
              EXPECT_EQ(sPriceCode, QStringLiteral("B3"));
              Step().cmdBack->SetValue(true);
          }}},
        {"frmNew3S", {[] { frmNew3S::Instance().cmdBack->SetValue(true); }}},
        {"frmNew1", {[] { frmNew1::Instance().cmdCancel->SetValue(true); }}},
    });
    EXPECT_EQ(shown, (QStringList{"frmNew2S", "frmNew3S", "frmNew2S", "frmNew1"}));
    EXPECT_EQ(sNewFormat, QStringLiteral("B3_2"));
}

TEST_F(New2STest, CancelLeavesTheChoicesAsTheyWereAndTheCloseBoxStartsFromTheDesign) {
    sPriceCode = QStringLiteral("C4");
    EXPECT_EQ(RunWizard({{"frmNew2S", {[] {
                  sPriceCode = QStringLiteral("kept");
                  Step().optSize(0).SetValue(false);
                  Step().cmdCancel->SetValue(true);
              }}}}),
              QStringList{QStringLiteral("frmNew2S")});
    EXPECT_EQ(sNewFormat, QStringLiteral("before"));
    EXPECT_EQ(sPriceCode, QStringLiteral("kept"));

    RunWizard({{"frmNew2S", {[] {
                    Step().optSize(1).SetValue(true);
                    Step().Unload(platform::vbFormControlMenu);
                }}}});
    EXPECT_EQ(Chosen(), 4);
    EXPECT_EQ(Shown(*Step().imgProduct), Picture("B4SP.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("B4"));
    EXPECT_EQ(sPriceCover, QStringLiteral("SP"));
}

} // namespace
