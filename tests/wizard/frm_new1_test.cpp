// The wizard's first step: its first showing, the product types and their pictures and price codes,
// the name check of Next, and what the step keeps across Back, Next and later runs.
#include "wizard/frm_new1.h"

#include "ui/control_routines.h"
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "library/frm_wizard.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard/wizard_step.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

using wizardtest::Picture;
using wizardtest::Shown;

// Runs the first step against a temporary album folder and the program's real pictures and texts.
// The wizard passes its results on in globals, so SetUp gives each of these a known value before a
// test begins.
class New1Test : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        ASSERT_TRUE(root.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo"); // the edition without an icon file
        sLanguage = QStringLiteral("en");
        // SelectEdition and LoadLateTexts take no arguments, so the partner and the language have
        // to be set before they are called.
        SelectEdition();
        LoadLateTexts();
        // The root carries a trailing backslash here, while the tests look into the folder through
        // its path without one.
        sAlbumsRoot = root.path() + u'\\';
        sNewAlbumName.clear();
        // A marker: a Next that succeeds empties the cover, while a refused Next or Cancel has to
        // leave HARD in place.
        sCover = QStringLiteral("HARD");
        Dialogs().Reset();
        // Errors are collected as number and place, for example "53 frmNew1:optNewType_Click", so
        // a test can demand an exact list or none. The handler writes into this fixture and is
        // valid only while the fixture lives.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    // Asks for the form anew on each call instead of keeping a reference, because closing the step
    // unloads it and the next use starts from the design.
    static frmNew1& Step() { return frmNew1::Get(); }
    static int Chosen() { return wizard::FirstSelected(Step().optNewType); }

    // Runs the wizard from `first`; each window shown is answered by the action for its name (run
    // once per showing, in order), and hidden when the action left it open, so that no showing
    // waits. Returns the names of the windows shown.
    QStringList RunWizard(platform::Form& first, wizardtest::Actions actions) {
        // The names of windows still open after their action go into leftOpen, which is how the
        // tests tell a refused Next from an accepted one.
        return wizardtest::RunWizard(first, std::move(actions), &leftOpen);
    }

    QTemporaryDir root;
    testsupport::ScopedMainWindow main;
    QStringList errors;
    QStringList leftOpen; // windows an action left on screen (a refused Next)
};

TEST_F(New1Test, FirstShowingOffersTheSpreadAlbumWithTheB4PictureAndCodes) {
    frmNew1& f = Step();
    EXPECT_EQ(f.Caption(), QStringLiteral("New Album - Name and Product"));
    EXPECT_EQ(f.lblName->Caption(), sNew1_lblName_Caption);
    EXPECT_EQ(f.txtName->ToolTipText(), sNew1_txtName_ToolTipText);
    EXPECT_EQ(f.frmNewType->Caption(), sNew1_frmNewType_Caption);
    EXPECT_EQ(f.optNewType(0).Caption(), sNew1_optNewType0_Caption);
    EXPECT_EQ(f.optNewType(9).Caption(), sNew1_optNewType9_Caption);
    EXPECT_EQ(f.optNewType(10).Caption(), QStringLiteral("Agenda 2021"));
    EXPECT_EQ(f.cmdNext->Caption(), sNew1_cmdNext_Caption);
    // Checked first, because the comparison below would also pass with two empty texts.
    EXPECT_FALSE(sNew1_cmdBack_Caption.isEmpty());
    EXPECT_EQ(f.cmdBack->Caption(), sNew1_cmdBack_Caption);
    // Enter presses Next and Escape presses Cancel. No other button may claim Escape.
    EXPECT_TRUE(f.cmdNext->Default());
    EXPECT_TRUE(f.cmdCancel->Cancel()) << "Escape presses Cancel";
    EXPECT_FALSE(f.cmdBack->Cancel() || f.cmdNext->Cancel());
    EXPECT_TRUE(f.txtName->Text().isEmpty());

    // Every type is enabled; the spread album is the preset. (The agenda's showing decides on it by
    // the language.)
    EXPECT_EQ(Chosen(), 0);
    const std::set<int> enabled = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const int i : f.optNewType.Indices()) EXPECT_EQ(f.optNewType(i).Enabled(), enabled.count(i) == 1) << i;

    // The picture and codes of its B4 size, not those of a click on the type.
    EXPECT_EQ(Shown(*f.imgProduct), Picture("B4SP.jpg"));
    EXPECT_TRUE(f.imgProduct->Stretch());
    // A click on the same type gives C4 and C4SP.jpg, as the next test shows. The first showing
    // must therefore set its codes and picture without going through the click.
    EXPECT_EQ(sPriceCode, QStringLiteral("B4"));
    EXPECT_EQ(sPriceCover, QStringLiteral("SP"));

    // The price link looks like a link.
    EXPECT_EQ(f.lblPrices->Caption(), sNew1_lblPrices_Caption);
    EXPECT_EQ(f.lblPrices->ToolTipText(), sNew1_lblPrices_ToolTipText);
    // 255 * 65536 puts the full value in the high byte, which is blue in this colour order.
    EXPECT_EQ(f.lblPrices->ForeColor(), 255 * 65536);
    EXPECT_TRUE(f.lblPrices->Font().bold());
    EXPECT_TRUE(f.lblPrices->Font().underline());

    // Back, Cancel and Next side by side at the bottom right, 105 apart.
    EXPECT_DOUBLE_EQ(f.cmdBack->LeftTwips(), 3480);
    EXPECT_DOUBLE_EQ(f.cmdCancel->LeftTwips(), 4560);
    EXPECT_DOUBLE_EQ(f.cmdNext->LeftTwips(), 5640);
    EXPECT_DOUBLE_EQ(f.cmdNext->TopTwips(), 4200);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Goes through every type in one form, so each click has to replace what the one before it left
// behind.
TEST_F(New1Test, EachProductTypeShowsItsPictureAndSetsItsPriceCodes) {
    const struct {
        int index;
        const char* code;
        const char* cover;
        const char* picture;
    } cases[] = {
        {1, "A4", "h_spiral", "A4W.jpg"}, {2, "POSTER", "", "POSTER.jpg"},
        {3, "PTS", "", "PTS.jpg"},       {4, "CVS", "", "CVS.jpg"},        {5, "DBS", "", "DB.jpg"},
        {6, "PXS", "", "PX.jpg"},        {7, "CRD13", "", "CRD13.jpg"},    {8, "A4R", "CRD", "CRD.jpg"},
        {9, "KALP", "", "KALA4.jpg"},    {10, "AGA6", "", "AGA6.jpg"},
        {0, "C4", "SP", "C4SP.jpg"}, // last: the preset type clicks only once another was chosen
    };
    frmNew1& f = Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Most types have no cover code and must clear the old one; a click that only left it
        // alone would be caught by this value.
        sPriceCover = QStringLiteral("stale");
        f.optNewType(c.index).SetValue(true); // the click
        EXPECT_EQ(Chosen(), c.index);
        EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
        EXPECT_EQ(sPriceCover, QString::fromLatin1(c.cover));
        EXPECT_EQ(Shown(*f.imgProduct), Picture(c.picture));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New1Test, APictureThatCannotBeLoadedKeepsThePreviousOneButTheCodesFollowTheClick) {
    frmNew1& f = Step();
    // Keeps the picture as it is now; a later change of the image control does not reach this
    // copy.
    const QImage before = Shown(*f.imgProduct);
    QTemporaryDir bare; // a program folder without pictures
    platform::SetAppPath(bare.path());
    // Calls the handler itself, so the option button stays as it was and only the handler's own
    // work is seen. The codes of type 8 must be set although its picture is missing.
    f.optNewType_Click(8);
    EXPECT_EQ(sPriceCode, QStringLiteral("A4R"));
    EXPECT_EQ(sPriceCover, QStringLiteral("CRD"));
    EXPECT_EQ(Shown(*f.imgProduct), before);
    // 53 is the Basic error for a file not found. It is reported once, under the handler's name,
    // and does not stop the step.
    EXPECT_EQ(errors, QStringList{QStringLiteral("53 frmNew1:optNewType_Click")});
}

TEST_F(New1Test, TheAgendaIsShownForDutchOnly) {
    for (const char* language : {"nl", "fr", "NL"}) {
        SCOPED_TRACE(language);
        sLanguage = QString::fromLatin1(language);
        // The agenda is decided on at each showing, so every language needs a new run although the
        // form stays loaded. "NL" hides the agenda too, as the language compares exactly.
        RunWizard(frmNew1::Instance(), {});
        EXPECT_EQ(Step().optNewType(10).Visible(), sLanguage == u"nl");
        EXPECT_EQ(Step().optNewType(10).Enabled(), sLanguage == u"nl");
    }
}

TEST_F(New1Test, NextRefusesWhatCannotBeAnAlbumName) {
    // An album of that name exists already.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip")));
    // An album counts as existing when its folder holds a document of the same name.
    QFile existing(root.filePath(QStringLiteral("Trip/Trip.aml")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("<ALBUM/>");
    existing.close();

    // Trailing blanks are cut before the name is judged and the shortened name goes back into the
    // text box: "Who? " is refused as "Who?", and "Trip  " meets the existing Trip. The empty
    // message of the last case matches any prompt, so there only the number of boxes counts.
    const struct {
        const char* typed;
        const char* shownAfter; // the text box after Next
        const char* message;    // the start of the message shown
    } cases[] = {
        {"   ", "", "Please enter a name for the album."},
        {"", "", "Please enter a name for the album."},
        {"Summer.", "Summer.", "The character . is not allowed"},
        {"Who? ", "Who?", "A name may not contain"},
        {"Tom & Jerry", "Tom & Jerry", "The character & is not allowed"},
        {"Trip  ", "Trip", ""}, // the existing album: its own message
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Dialogs().Reset();
        leftOpen.clear();
        // A refused name must not reach the global, so it gets a value that no case types.
        sNewAlbumName = QStringLiteral("before");
        // The folders before the attempt. The same list afterwards shows that a refusal creates
        // none.
        const QStringList folders = QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // The action types a name and presses Next, as a user would. Since Next refuses, the
        // window is still there when the action ends and the runner hides it.
        const QStringList shown = RunWizard(frmNew1::Instance(), {{"frmNew1", {[&] {
                                                                      Step().txtName->SetText(QString::fromLatin1(c.typed));
                                                                      Step().cmdNext->SetValue(true);
                                                                  }}}});
        EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew1")}) << "no hand-over";
        EXPECT_EQ(leftOpen, QStringList{QStringLiteral("frmNew1")}) << "the step stays open";
        // The first box is read below, so the count has to be right before going on.
        ASSERT_EQ(Dialogs().shown.size(), 1);
        EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QString::fromLatin1(c.message)))
            << Dialogs().shown[0].prompt.toStdString();
        const QString left = Step().txtName->Text();
        EXPECT_EQ(left, QString::fromLatin1(c.shownAfter));
        EXPECT_EQ(Step().txtName->SelStart(), 0);
        EXPECT_EQ(Step().txtName->SelLength(), left.size()) << "the name is selected for retyping";
        EXPECT_EQ(sNewAlbumName, QStringLiteral("before"));
        EXPECT_EQ(sCover, QStringLiteral("HARD"));
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders) << "nothing is created";
    }
}

TEST_F(New1Test, NextCreatesTheFolderAndHandsOverToTheFormatStep) {
    // An existing folder without its album document is taken for the new album.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Old")));
    // Only trailing blanks are cut; the blank before " Lead" is kept in the name, the text box and
    // the folder alike.
    const struct {
        const char* typed;
        const char* name; // sNewAlbumName, the text box and the folder
    } cases[] = {
        {"Holiday  ", "Holiday"},
        {" Lead", " Lead"},
        {"Old", "Old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set again for each case, because the Next of the case before emptied it.
        sCover = QStringLiteral("HARD");
        // The format step has no action of its own, so the runner hides it and the run ends there.
        const QStringList shown = RunWizard(frmNew1::Instance(), {{"frmNew1", {[&] {
                                                                      Step().txtName->SetText(QString::fromLatin1(c.typed));
                                                                      Step().optNewType(1).SetValue(true); // photo book
                                                                      Step().cmdNext->SetValue(true);
                                                                  }}}});
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(shown, (QStringList{"frmNew1", "frmNew2A"}));
        EXPECT_EQ(sNewAlbumName, name);
        EXPECT_EQ(Step().txtName->Text(), name);
        EXPECT_TRUE(sCover.isEmpty());
        EXPECT_TRUE(QDir(root.filePath(name)).exists());
        // The step is hidden but still loaded, which is why its text can be read above.
        EXPECT_FALSE(Step().Visible());
    }
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New1Test, NextLeadsToTheSecondStepOfEveryOtherType) {
    const struct {
        int type;
        const char* step;
    } cases[] = {{2, "frmNew2POSTER"}, {3, "frmNew2PT"},  {4, "frmNew2CV"},    {5, "frmNew2DB"},  {6, "frmNew2PX"},
                 {7, "frmNew2CRD"},    {8, "frmNew2A_CRD"}, {9, "frmNew2KAL"}, {10, "frmNew2AG"}};
    // The agenda, type 10, is offered in Dutch only.
    sLanguage = QStringLiteral("nl");
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        sCover = QStringLiteral("HARD");
        // A new name each time. Next also accepts a folder that exists without a document, so with
        // a repeated name the folder check would prove nothing.
        const QString name = QStringLiteral("Product%1").arg(++made);
        const QStringList shown = RunWizard(frmNew1::Instance(), {{"frmNew1", {[&] {
                                                                      Step().txtName->SetText(name);
                                                                      Step().optNewType(c.type).SetValue(true);
                                                                      Step().cmdNext->SetValue(true);
                                                                  }}}});
        EXPECT_EQ(shown, (QStringList{QStringLiteral("frmNew1"), QString::fromLatin1(c.step)}));
        EXPECT_EQ(sNewAlbumName, name);
        EXPECT_TRUE(sCover.isEmpty()) << "the later steps set their own cover type";
        EXPECT_TRUE(QDir(root.filePath(name)).exists());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New1Test, BackAndLaterRunsFindTheStepAsItWasLeft) {
    // The first step has two actions, one for each showing: the first goes on to the format step,
    // the second checks what Back brought back and leaves for the start dialog.
    const QStringList shown = RunWizard(
        frmNew1::Instance(),
        {{"frmNew1",
          {[&] {
               Step().txtName->SetText(QStringLiteral("Wedding"));
               Step().optNewType(1).SetValue(true); // photo book
               Step().lblName->SetCaption(QStringLiteral("marker")); // gone if the load ran again
               Step().cmdNext->SetValue(true);
           },
           [&] {
               EXPECT_EQ(Step().txtName->Text(), QStringLiteral("Wedding"));
               EXPECT_EQ(Chosen(), 1);
               EXPECT_EQ(Step().lblName->Caption(), QStringLiteral("marker"));
               // The codes the later step set stay until a product type is clicked.
               EXPECT_EQ(sPriceCode, QStringLiteral("A3"));
               Step().cmdBack->SetValue(true);
           }}},
         {"frmNew2A", {[] {
              frmNew2A::Instance().optNewFormat(5).SetValue(true);
              frmNew2A::Instance().cmdBack->SetValue(true);
          }}},
         {"frmWizard", {[] { frmWizard::Instance().cmdCancel->SetValue(true); }}}});
    // Next, a Back from the format step, Back to the start dialog.
    ASSERT_EQ(shown, (QStringList{"frmNew1", "frmNew2A", "frmNew1", "frmWizard"}));

    // A later run of the wizard in the same program run.
    RunWizard(frmNew1::Instance(), {{"frmNew1", {[&] {
                                         EXPECT_EQ(Step().txtName->Text(), QStringLiteral("Wedding"));
                                         EXPECT_EQ(Step().lblName->Caption(), QStringLiteral("marker"));
                                         Step().cmdCancel->SetValue(true);
                                     }}}});
    EXPECT_TRUE(leftOpen.isEmpty()) << leftOpen.join(u' ').toStdString();
}

TEST_F(New1Test, TheCloseBoxEndsTheWizardAndTheNextRunStartsFromTheDesign) {
    const QStringList shown = RunWizard(frmNew1::Instance(), {{"frmNew1", {[&] {
                                                                  Step().txtName->SetText(QStringLiteral("Gone"));
                                                                  Step().optNewType(8).SetValue(true);
                                                                  // Unloads with the reason that the close box gives.
                                                                  // Next and Back leave the form loaded; this discards
                                                                  // it together with what was typed.
                                                                  Step().Unload(platform::vbFormControlMenu);
                                                              }}}});
    EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew1")});
    // Asks first whether the form is loaded, so Visible is not asked of one that is not.
    EXPECT_FALSE(Step().IsLoaded() && Step().Visible());

    // Using the form again loads it from its design.
    frmNew1& f = Step();
    EXPECT_TRUE(f.txtName->Text().isEmpty());
    EXPECT_EQ(Chosen(), 0);
    // The click on type 8 had set A4R, so the new load must also put the global codes back and not
    // only the controls.
    EXPECT_EQ(sPriceCode, QStringLiteral("B4"));
    EXPECT_EQ(Shown(*f.imgProduct), Picture("B4SP.jpg"));
    EXPECT_FALSE(QDir(root.filePath(QStringLiteral("Gone"))).exists());
}

TEST_F(New1Test, CancelEndsTheWizardWithoutCreatingAnything) {
    const QStringList shown = RunWizard(frmNew1::Instance(), {{"frmNew1", {[&] {
                                                                  Step().txtName->SetText(QStringLiteral("Never"));
                                                                  Step().cmdCancel->SetValue(true);
                                                              }}}});
    EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew1")});
    // Cancel hides the step itself; had it not, the runner would have listed it here.
    EXPECT_TRUE(leftOpen.isEmpty());
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // The typed name reaches the global only through a successful Next, so it is still empty, and
    // the cover keeps its marker.
    EXPECT_TRUE(sNewAlbumName.isEmpty());
    EXPECT_EQ(sCover, QStringLiteral("HARD"));
}

} // namespace
