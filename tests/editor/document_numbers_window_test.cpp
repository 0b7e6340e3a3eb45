// Numbers and attributes of an album that a hostile or older file gets wrong, met where a user meets
// them: the album opened on the real main window and its views shown.
#include "main_window_fixture.h"

#include "document/album_documents.h"
#include "document/album_state.h"
#include "app/ui_texts.h"
#include "catalogue/page_limit.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/peak_memory.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <ctime>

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
    // The messages that begin with the text of that key.
    static QStringList told(const char* key) {
        const QString text = GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key));
        QStringList found;
        for (const auto& d : Dialogs().shown)
            if (d.prompt.startsWith(text)) found << d.prompt;
        return found;
    }
    static QStringList numbersOf(const pugi::xml_node& root) {
        QStringList nrs;
        for (pugi::xml_node page : root.children("PAGE")) nrs << platform::Attr(page, "NR");
        return nrs;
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

// What the views of a small album may take beyond what the process held before; page number
// 2147483648 took 822 MB at once.
constexpr int64_t kViewsBudget = 300ll << 20;

// Page numbers no page can have are told once on open, with the numbers as the file gave them; the
// pages take the numbers left free, in their order, so the overview shows each page by its place
// and the save writes the new numbers. A root attribute the program does not read (PAGES) stays.
TEST_F(DocumentNumbersWindowTest, PageNumbersNoPageCanHaveAreToldOnOpenAndNeverSavedBack) {
    struct Case {
        const char* name;
        QByteArray xml;
        QString shown;     // the numbers the message names, as stored
        QStringList after; // the numbers opened and saved, in the album's order
    };
    const Case cases[] = {
        {"Stray", R"(<ALBUM PAGETYPE="24A4" COVER="B" VERSION="3.7v" PAGES="-5"><PAGE NR="-7"/><PAGE NR="-1"/><PAGE NR="2147483648"/></ALBUM>)",
         "-7, -1, 2147483648", {"1", "2", "3"}},
        {"Mixed", R"(<ALBUM PAGETYPE="24A4" COVER="B" VERSION="3.7v"><PAGE NR="2"/><PAGE NR="x"/><PAGE NR="1"/><PAGE NR="2.5"/><PAGE/></ALBUM>)",
         R"(x, 2.5, "")", {"2", "3", "1", "4", "5"}},
        {"PastCount", R"(<ALBUM PAGETYPE="24A4" COVER="B" VERSION="3.7v"><PAGE NR="1"/><PAGE NR="1e9"/><PAGE NR="3"/></ALBUM>)", "1e9",
         {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs().Reset();
        errors.clear();
        frmVendaro& main = loadSized();
        ASSERT_TRUE(testsupport::ResetPeakMemory());
        const int64_t start = testsupport::ResidentBytes();
        ASSERT_TRUE(openDocument(QString::fromLatin1(c.name), c.xml));
        show(main, "tab1");
        EXPECT_LT(testsupport::PeakMemoryBytes() - start, kViewsBudget) << "nothing is built for a number no page has";
        for (const auto& e : errors) ADD_FAILURE() << "reported: error " << e.number << " in " << e.location.toStdString();

        const QStringList messages = told("PageNumbersWrong1");
        ASSERT_EQ(messages.size(), 1) << "told once, in words";
        EXPECT_TRUE(messages[0].contains(u'\n' + c.shown + u'\r')) << messages[0].toStdString();
        EXPECT_EQ(numbersOf(domAlbum.documentElement()), c.after);
        EXPECT_EQ(iPages, c.after.size());
        QStringList captions;
        for (int i : main.optPage.Indices())
            if (i > 0) captions << main.optPage(i).Caption();
        QStringList expected;
        for (int k = 1; k <= int(c.after.size()); ++k) expected << sPage + u' ' + QString::number(k);
        EXPECT_EQ(captions, expected) << "the overview shows every page by its place";
        EXPECT_FALSE(bSaved) << "the album differs from its file";

        main.Menu(QStringLiteral("mnuSave"))->Trigger();
        EXPECT_TRUE(bSaved);
        platform::XmlDocument saved;
        ASSERT_TRUE(saved.Load(sAlbumsRoot + QString::fromLatin1(c.name) + u'/' + QString::fromLatin1(c.name) + QStringLiteral(".aml")));
        EXPECT_EQ(numbersOf(saved.documentElement()), c.after) << "never saved back as it came";
        if (QByteArray(c.name) == "Stray") { EXPECT_EQ(platform::Attr(saved.documentElement(), "PAGES"), u"-5"); }
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
    }
}

// An album of more pages than any product can have (10,000 opened in 75 s at 1.16 GB with no word,
// and wrote a bitmap for each) is refused as soon as it is read: told with its count and the bound,
// nothing built for its pages, nothing written.
TEST_F(DocumentNumbersWindowTest, MorePagesThanAnyProductHasAreToldAndNothingIsBuilt) {
    ASSERT_EQ(kMostPagesOfAnyProduct, 300);
    for (const int pages : {10000, 301}) {
        SCOPED_TRACE(pages);
        Dialogs().Reset();
        errors.clear();
        frmVendaro& main = loadSized();
        QByteArray xml = R"(<ALBUM PAGETYPE="24A4" COVER="B" VERSION="3.7v">)";
        for (int p = 1; p <= pages; ++p)
            xml += R"(<PAGE NR=")" + QByteArray::number(p) + R"("><TEXT COLOR="" LEFT="100" TOP="100" WIDTH="800" HEIGHT="200">)" +
                   QByteArray::number(p) + "</TEXT></PAGE>";
        xml += "</ALBUM>";
        const QString name = QStringLiteral("Pages%1").arg(pages);
        ASSERT_TRUE(testsupport::ResetPeakMemory());
        const int64_t start = testsupport::ResidentBytes();
        const std::clock_t cpu = std::clock();
        EXPECT_FALSE(openDocument(name, xml)) << "no product has so many pages";
        QCoreApplication::processEvents();
        EXPECT_LT(double(std::clock() - cpu) / CLOCKS_PER_SEC, 5.0) << "nothing is built for the pages";
        EXPECT_LT(testsupport::PeakMemoryBytes() - start, kViewsBudget);

        const QStringList messages = told("TooManyPages1");
        ASSERT_EQ(messages.size(), 1) << "told once, in words";
        const QString count = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("TooManyPages2"))
                                  .replace(QStringLiteral("%1"), QString::number(pages))
                                  .replace(QStringLiteral("%2"), QStringLiteral("300"));
        EXPECT_TRUE(messages[0].contains(count)) << messages[0].toStdString();
        EXPECT_EQ(Dialogs().shown.size(), 1u) << "the one message";
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(domAlbum.documentElement()) << "no album is open";
        int strip = 0;
        for (int i : main.optPage.Indices()) strip += i > 0 ? 1 : 0;
        EXPECT_EQ(strip, 0) << "no page of it in the overview";
        const QDir folder(platform::NativePath(sAlbumsRoot + name));
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{name + QStringLiteral(".aml")}) << "nothing written beside the album";
    }
}

} // namespace
