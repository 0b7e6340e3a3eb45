// The text editor's font list on the real main window, filled at its first use: the names
// documents use for which the system has the face, or a face its font configuration declares to
// measure as the name. A chosen name is what the document keeps; the page draws it with that face.
#include "editor/interaction/selection_fixture.h"

#include "app/fonts.h"
#include "dialogs/frm_text_processor.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/installed_faces.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

class TextEditorFontsTest : public HeldOnPage {
protected:
    void SetUp() override {
        HeldOnPage::SetUp();
        kept = arrFonts;
        arrFonts.clear(); // the editor's font box fills it
    }
    void TearDown() override {
        if (frmTextProcessor::Instance().IsLoaded()) frmTextProcessor::Instance().Unload();
        arrFonts = kept;
        HeldOnPage::TearDown();
    }
    // The editor on the page view's first text, opened from the Edit menu.
    frmTextProcessor& editFirstText(frmVendaro& main) {
        iSelTxt = 1;
        main.Menu(QStringLiteral("mnuEditText"))->Click();
        return frmTextProcessor::Instance();
    }
    std::vector<QString> kept;
};

TEST_F(TextEditorFontsTest, TheListOffersTheNamesDrawnWithMetricCompatibleFacesAndTheDocumentKeepsTheName) {
    frmVendaro& main = openShown("<TEXT FONT=\"Times New Roman\" SIZE=\"12pt\" COLOR=\"000000\" HALIGN=\"LEFT\" UNDERLINE=\"0\" "
                                 "EMPH=\"\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
                                 "BORDERWIDTH=\"0.0\">Hello</TEXT>");
    frmTextProcessor& editor = editFirstText(main);
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    QStringList offered;
    for (int i = 0; i < editor.cmbFont->ListCount(); ++i) offered << editor.cmbFont->List(i);

    const struct {
        const char* name;
        const char* face;
    } twins[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Calibri", "Carlito"},
    };
    QStringList missing;
    for (const auto& t : twins) {
        if (!testsupport::FaceInstalled(QString::fromLatin1(t.face))) {
            missing << QString::fromLatin1(t.face);
            continue;
        }
        EXPECT_TRUE(offered.contains(QString::fromLatin1(t.name))) << t.name << " is missing from " << offered.join(u", ").toStdString();
    }
    // Names the system only falls back for.
    for (const char* name : {"Tahoma", "Century Gothic"}) {
        ASSERT_FALSE(testsupport::FaceInstalled(QString::fromLatin1(name))) << name << " is installed here: the case has no meaning";
        EXPECT_FALSE(offered.contains(QString::fromLatin1(name))) << name;
    }

    if (!missing.contains(QStringLiteral("Liberation Sans"))) {
        const qsizetype arial = offered.indexOf(QStringLiteral("Arial"));
        ASSERT_GE(arial, 0);
        editor.cmbFont->SetListIndex(int(arial));
        editor.cmdOK_Click();
        ASSERT_FALSE(editor.IsLoaded());
        EXPECT_EQ(platform::Attr(firstPage().child("TEXT"), "FONT"), QStringLiteral("Arial"));
        ASSERT_TRUE(main.txtPage.Exists(1));
        EXPECT_EQ(main.txtPage(1).Font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(QFontInfo(main.txtPage(1).Font()).family(), QStringLiteral("Liberation Sans")) << "drawn with the face the system gives";
    }
    EXPECT_TRUE(errors.empty());
    if (!missing.isEmpty()) GTEST_SKIP() << "not installed here (tools/deps.sh installs them): " << missing.join(u", ").toStdString();
}

} // namespace
