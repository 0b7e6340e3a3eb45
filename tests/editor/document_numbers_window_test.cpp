// Numbers and attributes of an album that a hostile or older file gets wrong, met where a user meets
// them: the album opened on the real main window and its views shown.
#include "main_window_fixture.h"

#include "document/album_documents.h"
#include "document/album_state.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::Dialogs;

class DocumentNumbersWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Dialogs().Reset();
        errors.clear();
    }
    void TearDown() override {
        Dialogs().Reset();
        MainWindowTest::TearDown();
    }
    static void show(frmVendaro& main, const char* tab) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        QCoreApplication::processEvents(); // the views paint
    }
    static QByteArray seed(const char* name) {
        QFile f(QStringLiteral(RESOURCES_DIR "/../tests/fuzz/seeds/album_load/") + QString::fromLatin1(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    }
};

// An older album's texts without COLOR (the fuzz seed's): the open completes every attribute a text's
// drawing reads, so neither view reports one missing.
TEST_F(DocumentNumbersWindowTest, ATextWithoutColourIsCompletedOnOpenAndDrawsWithoutAReport) {
    struct Case {
        const char* name;
        QByteArray xml;
    };
    const Case cases[] = {
        {"book", seed("book.aml")},
        {"Uncoloured",
         R"(<ALBUM PAGETYPE="24A4" COVER="B" VERSION="3.7v"><PAGE NR="1"><TEXT LEFT="100" TOP="100" WIDTH="800" HEIGHT="200">Hi</TEXT>)"
         R"(<TEXT LEFT="100" TOP="400" WIDTH="800" HEIGHT="200" UNDERLINE="1" ROTATION="90">turned</TEXT></PAGE>)"
         R"(<PAGE NR="2"/><PAGE NR="3"/><PAGE NR="4"/></ALBUM>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        frmVendaro& main = loadSized();
        ASSERT_TRUE(openDocument(QString::fromLatin1(c.name), c.xml));
        show(main, "tab2");
        show(main, "tab1");
        for (const auto& e : errors) ADD_FAILURE() << "reported: error " << e.number << " in " << e.location.toStdString();
        EXPECT_TRUE(errors.empty()) << "every attribute a text's drawing reads is completed on open";
        const pugi::xml_node text = ChildAt(domAlbum.documentElement(), 0).child("TEXT");
        ASSERT_TRUE(text);
        EXPECT_TRUE(platform::HasAttr(text, "COLOR"));
        EXPECT_EQ(platform::Attr(text, "COLOR"), u"") << "the default black, stored as a new text stores it";
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
    }
}

} // namespace
