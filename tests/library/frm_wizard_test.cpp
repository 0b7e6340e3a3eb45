// The start dialog, driven through its handlers against a temporary albums root: which folders are
// listed and how (unreadable documents included, and how often they are reported), the sort after a
// refill, the OK paths, opening a listed album (with the save question for an open album), the list's
// clicks and pop-up menus, and the busy state.
#include "library/frm_wizard.h"

#include "ui/control_routines.h"
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/form.h"
#include "platform/xml.h"
#include "support/allocation_cap.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace {

using testsupport::FailingWrites;

using namespace modGlobal;
using testsupport::Dialogs;

// The colour expected for a row whose album has an order number. Its three bytes are equal, so it
// reads the same in either byte order.
constexpr int kGrey = 0xC0C0C0;

// A file that cannot be opened gives a marker instead of an empty array, so that a lost document
// is not mistaken for an empty one when bytes are compared before and after a save.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The tests call the handlers directly, as the controls would, and look at the rows, the globals,
// the recorded boxes and the calls to the main window. All of these outlive a single form, so each
// test has to begin from the state that SetUp makes.
class WizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo"); // the edition without an icon file
        sLanguage = QStringLiteral("en");
        // SelectEdition and LoadLateTexts take no arguments, so the path, partner and language
        // above have to be set first.
        SelectEdition();
        LoadLateTexts();
        sAlbumsRoot = root.path() + u'\\';
        sAlbumName.clear();
        bSaved = true;
        domAlbum.Clear();
        domCover.Clear();
        Dialogs().Reset();
        // Each reported error becomes "number place" in errors. Many tests end by expecting that
        // list to be empty, which also catches an error that showed no box.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
        // The header-click memory lives for the whole run: leave it on the order-number column, as
        // every refill does, so that each test starts as after a refill.
        frmWizard& f = frmWizard::Get();
        ColumnSort(*f.LV1, f.LV1->ColumnHeaders()(3));
        // The form was loaded only for the header click. Unloading it lets each test load a fresh
        // one, while the sort memory stays.
        Unload();
    }
    // The form goes first, while the error handler is still in place. The pop-up hook may refer to
    // locals of a test that has ended, for instance after a failed ASSERT, so it is removed here
    // as well.
    void TearDown() override {
        Unload();
        platform::SetPopupMenuHook({});
        platform::SetErrorHandler({});
        platform::SetScreenMousePointer(platform::vbDefault);
        platform::SetAppPath({});
        Dialogs().Reset();
        domAlbum.Clear();
        domCover.Clear();
        sAlbumsRoot.clear();
        sAlbumName.clear();
        sPartner.clear();
        sLanguage.clear();
        bSaved = true;
    }
    // Works on Instance() and may be called again on a dialog already unloaded. The deferred
    // deletions are sent by hand because no event loop runs in the test; processEvents then
    // handles what else is queued, so that no late event reaches the next form.
    static void Unload() {
        UnloadObject(frmWizard::Instance());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // An album folder with its document (another file name when given).
    QString Album(const QString& name, const QByteArray& xml, const QString& file = {}) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. An
        // existing folder is fine and its document is replaced, which lets a loop write the same
        // albums in each round. The returned path serves tests that change the file's time or size
        // afterwards.
        EXPECT_TRUE(QDir(root.path()).mkpath(name));
        const QString path = root.filePath(name + u'/' + (file.isEmpty() ? name + QStringLiteral(".aml") : file));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(xml);
        return path;
    }
    // An empty number still writes the attribute, as ORDER="". That is a different document from
    // Unordered(), which has none, though the list must treat both as not ordered.
    static QByteArray Ordered(const char* number) {
        return QByteArray(R"(<ALBUM PAGETYPE="20A4" ORDER=")") + number + R"("><PAGE NR="1"/></ALBUM>)";
    }
    static QByteArray Unordered() { return R"(<ALBUM PAGETYPE="20A4"><PAGE NR="1"/></ALBUM>)"; }

    static frmWizard& Wizard() { return frmWizard::Get(); }
    static platform::ListItemCollection& Rows() { return Wizard().LV1->ListItems(); }
    static QStringList Names() {
        QStringList out;
        for (int i = 1; i <= Rows().Count(); ++i) out << Rows()(i).Text();
        return out;
    }
    // Finds the row by its key, "key_" and the album's name, so the sort does not matter. Other
    // rows keep their selection.
    static void Select(const QString& name) { Rows()(QStringLiteral("key_") + name).SetSelected(true); }
    // Gives the index of the first option that is on, or -1 when none is.
    static int OptionOn() {
        for (int i = 0; i <= 2; ++i)
            if (Wizard().optWizard(i).Value()) return i;
        return -1;
    }

    QTemporaryDir root;
    testsupport::ScopedMainWindow main;
    QStringList errors;
};

TEST_F(WizardTest, LoadingSetsCaptionTextsAndTheThreeColumns) {
    // The dialog is loaded but never shown here, so what follows is the state that loading alone
    // makes; the list is not involved.
    frmWizard& f = Wizard();
    ASSERT_FALSE(sBrandName.isEmpty());
    EXPECT_EQ(f.Caption(), sBrandName + QStringLiteral(" - Start"));
    EXPECT_EQ(f.fraWizard->Name(), QStringLiteral("frmWizard"));
    EXPECT_EQ(f.fraWizard->Caption(), sWizard_frmWizard_Caption);
    EXPECT_EQ(f.optWizard(2).Caption(), QStringLiteral("Open the album selected in the list below"));
    EXPECT_EQ(f.lblInfo->Caption(), GetFromINI(QStringLiteral("frmWizard"), QStringLiteral("lblInfo.Caption1")) + u' ' +
                                        GetFromINI(QStringLiteral("frmWizard"), QStringLiteral("lblInfo.Caption2")));
    EXPECT_EQ(f.cmdOK->Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(f.cmdOK->Default());
    EXPECT_EQ(OptionOn(), 0);
    EXPECT_TRUE(f.LV1->MultiSelect());

    const struct {
        const char* key;
        const char* text;
        double width;
    } columns[] = {{"col1", "Album", 1600}, {"col2", "Last changed", 1775}, {"col3", "Order number", 1350}};
    ASSERT_EQ(f.LV1->ColumnHeaders().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The headers are counted from 1 and the table from 0, hence the + 1.
        const platform::ColumnHeader& c = f.LV1->ColumnHeaders()(i + 1);
        EXPECT_EQ(c.Key(), QString::fromLatin1(columns[i].key));
        EXPECT_EQ(c.Text(), QString::fromLatin1(columns[i].text));
        EXPECT_DOUBLE_EQ(c.Width(), columns[i].width);
    }
    EXPECT_DOUBLE_EQ(f.cmdCancel->LeftTwips(), 2760);
    EXPECT_DOUBLE_EQ(f.LV1->TopTwips(), 1680);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, ListsOnlyFoldersHoldingADocumentOfTheirOwnName) {
    Album(QStringLiteral("Trip"), Unordered());
    // Each folder or file from here on misses one condition: Beach has a document of another name,
    // Inner lies one level too deep, Empty has no document, and Loose.aml lies in the root without
    // a folder. Trip alone meets them all.
    Album(QStringLiteral("Beach"), Unordered(), QStringLiteral("Holiday.aml"));
    // An album folder inside an album folder.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip/Inner")));
    QFile inner(root.filePath(QStringLiteral("Trip/Inner/Inner.aml")));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.write(Unordered());
    // Closed by hand, so that the bytes are on disk before the list is read; the object itself
    // lives to the end of the test.
    inner.close();
    QDir(root.path()).mkpath(QStringLiteral("Empty"));
    QFile loose(root.filePath(QStringLiteral("Loose.aml")));
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    loose.write(Unordered());
    loose.close();

    Wizard().RefreshList();

    EXPECT_EQ(Names(), QStringList{QStringLiteral("Trip")});
    EXPECT_EQ(Rows()(1).Key(), QStringLiteral("key_Trip"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, EachRowShowsItsOrderNumberColourAndToolTip) {
    // The row Other has an order number, but its root element is COVER. Its number must therefore
    // not be shown, and its colour and tool tip stay as a new row has them.
    const struct {
        const char* name;
        QByteArray xml;
        const char* order;  // the third cell
        int color;          // of the name and of each filled cell
        const QString* tip; // null: none
    } cases[] = {
        {"Ordered", Ordered("4711"), "4711", kGrey, &sWizard_LV1_ToolTip1},
        {"Open", Unordered(), "", 0, &sWizard_LV1_ToolTip2},
        {"EmptyOrder", Ordered(""), "", 0, &sWizard_LV1_ToolTip2},
        // Another kind of document: name and date only, untouched colour.
        {"Other", R"(<COVER ORDER="12"/>)", "", platform::vbWindowText, nullptr},
    };
    for (const auto& c : cases) Album(QString::fromLatin1(c.name), c.xml);

    Wizard().RefreshList();

    ASSERT_EQ(Rows().Count(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up by key, because the rows come sorted on the order number and not in the order
        // of the table.
        const platform::ListItem& row = Rows()(QStringLiteral("key_") + QString::fromLatin1(c.name));
        const QString tip = c.tip ? *c.tip : QString();
        EXPECT_FALSE(row.SubItems(1).isEmpty());
        EXPECT_EQ(row.SubItems(2), QString::fromLatin1(c.order));
        EXPECT_EQ(row.ForeColor(), c.color);
        EXPECT_EQ(row.ToolTipText(), tip);
        EXPECT_EQ(row.ListSubItems(1).ForeColor(), c.color) << "the date cell follows the row";
        EXPECT_EQ(row.ListSubItems(1).ToolTipText(), tip);
        // The third cell takes the row's colour and tool tip only when it has text. For Open the
        // row has a tip but this cell has none.
        if (*c.order) {
            EXPECT_EQ(row.ListSubItems(2).ForeColor(), c.color);
            EXPECT_EQ(row.ListSubItems(2).ToolTipText(), tip);
        } else {
            EXPECT_EQ(row.ListSubItems(2).ToolTipText(), QString()) << "an empty cell is left alone";
        }
    }
    // Were these texts empty or the same, the tool tip checks above would pass without telling the
    // two kinds of album apart.
    EXPECT_FALSE(sWizard_LV1_ToolTip1.isEmpty());
    EXPECT_NE(sWizard_LV1_ToolTip1, sWizard_LV1_ToolTip2);
}

TEST_F(WizardTest, TheDateCellHasTwoBlanksAndA24HourClock) {
    const QString path = Album(QStringLiteral("Trip"), Unordered());
    QFile f(path);
    // ReadWrite keeps the content, where WriteOnly would empty the document. The file has to be
    // open for setFileTime to work.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The values are chosen to show the format: hour 21 tells a 24-hour clock from a 12-hour one,
    // and day 4, minute 5 and second 7 need a leading zero.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 11, 4), QTime(21, 5, 7)), QFileDevice::FileModificationTime));
    f.close();

    Wizard().RefreshList();

    ASSERT_EQ(Rows().Count(), 1);
    EXPECT_EQ(Rows()(1).SubItems(1), QStringLiteral("2020-11-04  21:05:07"));
}

TEST_F(WizardTest, ABrokenDocumentIsListedAsUnreadableAndReportedOnce) {
    // Five folders; the third does not parse.
    Album(QStringLiteral("A"), Ordered("9"));
    Album(QStringLiteral("B"), Unordered());
    // PAGE is never closed, so the parse fails, although ORDER="5" stands readable before that
    // point. The number must not be shown, and the row sorts with the albums that have none.
    const QString brokenPath = Album(QStringLiteral("C"), R"(<ALBUM ORDER="5"><PAGE></ALBUM>)");
    Album(QStringLiteral("D"), Unordered());
    Album(QStringLiteral("E"), Ordered("1"));
    frmWizard& f = Wizard();

    // Showing the dialog fills the list, so no RefreshList is needed here.
    f.Show(platform::vbModeless);

    // All five, sorted as ever: no order number first, then "1" and "9".
    const QStringList names = Names();
    ASSERT_EQ(names.size(), 5);
    // B, C and D have the same empty sort value, so they are compared as a set: which of them
    // comes first is left open.
    EXPECT_EQ(QSet<QString>(names.begin(), names.begin() + 3), (QSet<QString>{"B", "C", "D"}));
    EXPECT_EQ(names.mid(3), (QStringList{"E", "A"}));
    const platform::ListItem& broken = Rows()(QStringLiteral("key_C"));
    EXPECT_FALSE(broken.SubItems(1).isEmpty()) << "name and date";
    EXPECT_EQ(broken.SubItems(2), QString()) << "no order number read from a broken document";
    const QString unreadableTip = GetFromINI(QStringLiteral("frmWizard"), QStringLiteral("LV1.ToolTip3"));
    ASSERT_FALSE(unreadableTip.isEmpty());
    EXPECT_EQ(broken.ToolTipText(), unreadableTip);
    EXPECT_EQ(broken.ForeColor(), 255);
    EXPECT_EQ(broken.ListSubItems(1).ForeColor(), 255);
    EXPECT_EQ(Rows()(QStringLiteral("key_A")).ForeColor(), kGrey) << "the rows after it are read as usual";
    EXPECT_EQ(Rows()(QStringLiteral("key_D")).ToolTipText(), sWizard_LV1_ToolTip2);

    ASSERT_EQ(Dialogs().shown.size(), 1);
    const QString prompt = Dialogs().shown[0].prompt;
    EXPECT_EQ(Dialogs().shown[0].style, platform::vbCritical);
    EXPECT_TRUE(prompt.startsWith(GetFromINI(QStringLiteral("frmWizard"), QStringLiteral("sUnreadable")))) << prompt.toStdString();
    // The line breaks around the name matter: a bare "C" could match a letter anywhere in the
    // message.
    EXPECT_TRUE(prompt.contains(QStringLiteral("\r\nC\r\n"))) << "names the album";
    EXPECT_TRUE(prompt.contains(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("oDOM.parseError")))) << "the parser's details";

    // Later showings, and a fresh load of the dialog, list it again without a new message.
    f.Hide();
    // What was already reported is remembered beyond the form: neither hiding and showing nor a
    // complete unload brings the message back, though the row is still marked.
    f.Show(platform::vbModeless);
    Unload();
    Wizard().Show(platform::vbModeless);
    EXPECT_EQ(Rows().Count(), 5);
    EXPECT_EQ(Rows()(QStringLiteral("key_C")).ToolTipText(), unreadableTip);
    EXPECT_EQ(Dialogs().shown.size(), 1);

    // Documents broken since: one message for the two of them, not naming C again.
    Album(QStringLiteral("F"), "<ALBUM");
    // An empty file counts as broken, just like F with its unfinished tag. Both are found in one
    // refill and so share one box, while C is still in the list but is not named again.
    Album(QStringLiteral("G"), "");
    Wizard().RefreshList();
    ASSERT_EQ(Dialogs().shown.size(), 2);
    const QString second = Dialogs().shown[1].prompt;
    EXPECT_TRUE(second.contains(QStringLiteral("\r\nF\r\n")) && second.contains(QStringLiteral("\r\nG\r\n")))
        << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("\r\nC\r\n")));

    // C written again, still broken: reported again.
    QFile again(brokenPath);
    ASSERT_TRUE(again.open(QIODevice::ReadWrite));
    // Only the time of the file changes, not its content. The new time alone makes the report due
    // again, and 60 seconds ahead is sure to differ from the time remembered, even where file
    // times are coarse.
    ASSERT_TRUE(again.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    again.close();
    Wizard().RefreshList();
    ASSERT_EQ(Dialogs().shown.size(), 3);
    EXPECT_TRUE(Dialogs().shown[2].prompt.contains(QStringLiteral("\r\nC\r\n")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The list reads of each document no more than it shows: an album of 200 MB (a header, then zeros)
// is listed with its order number, one of 2 GB is listed as unreadable, too large, unread; the
// listing of both stays within a few megabytes.
TEST_F(WizardTest, TheListReadsOfADocumentOnlyWhatItShows) {
    const QString large = Album(QStringLiteral("Large"), R"(<ALBUM PAGETYPE="20A4" ORDER="42">)");
    const QString huge = Album(QStringLiteral("Huge"), R"(<ALBUM PAGETYPE="20A4" ORDER="7">)");
    // truncate lengthens the files, and the added part reads as zeros: 200 << 20 is 209715200
    // bytes and 2 << 30 is 2147483648. Neither document has a closing tag, so a full parse could
    // not accept them; the number of Large has to come from its header alone.
    ASSERT_EQ(::truncate(QFile::encodeName(large).constData(), off_t(200) << 20), 0);
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), off_t(2) << 30), 0);
    frmWizard& f = Wizard();
    {
        // The cap of 96 MB lies below the 200 MB of Large, so reading that file whole would not
        // fit. The braces end the cap before the checks, which may need memory of their own.
        testsupport::AllocationCap cap(int64_t(96) << 20);
        ASSERT_TRUE(cap.Set());
        f.Show(platform::vbModeless);
    }
    ASSERT_EQ(Rows().Count(), 2);
    const platform::ListItem& listed = Rows()(QStringLiteral("key_Large"));
    EXPECT_EQ(listed.SubItems(2), QStringLiteral("42"));
    EXPECT_EQ(listed.ForeColor(), kGrey);
    const platform::ListItem& refused = Rows()(QStringLiteral("key_Huge"));
    EXPECT_EQ(refused.SubItems(2), QString());
    EXPECT_EQ(refused.ForeColor(), 255);
    EXPECT_EQ(refused.ToolTipText(), GetFromINI(QStringLiteral("frmWizard"), QStringLiteral("LV1.ToolTip3")));
    ASSERT_EQ(Dialogs().shown.size(), 1);
    const QString prompt = Dialogs().shown[0].prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral("\r\nHuge\r\n")) && !prompt.contains(QStringLiteral("\r\nLarge\r\n"))) << prompt.toStdString();
    // The 2 GB of the file are 2048 MB, and the message names that size as the reason.
    EXPECT_TRUE(prompt.contains(QStringLiteral("2048 MB"))) << "why: " << prompt.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, ARightClickOffersTheMenuOfOneOrOfSeveralAlbums) {
    QStringList shown;
    // Notes the menu's name instead of letting a menu open and wait for the user. It refers to the
    // local shown and is removed again after the loop.
    platform::SetPopupMenuHook([&](platform::MenuItem& menu) { shown << menu.Name(); });
    for (const char* name : {"A", "B", "C", "D"}) Album(QString::fromLatin1(name), Unordered());
    frmWizard& f = Wizard();
    f.RefreshList();

    // The menu goes by the number of selected rows and the button: none gives no menu, one gives
    // mnuPopupLV, two or more give mnuPopupLV2, and the left button gives none. The rows chosen in
    // the case of three are not all neighbours.
    const struct {
        const char* label;
        QStringList selected;
        int button;
        QStringList menus; // shown
    } cases[] = {
        {"none selected", {}, platform::vbRightButton, {}},
        {"one", {"B"}, platform::vbRightButton, {"mnuPopupLV"}},
        {"one, left button", {"B"}, platform::vbLeftButton, {}},
        {"three", {"A", "C", "D"}, platform::vbRightButton, {"mnuPopupLV2"}},
        {"two", {"A", "D"}, platform::vbRightButton, {"mnuPopupLV2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        shown.clear();
        // Sets the flag of each row, so nothing stays selected from the case before.
        for (int i = 1; i <= Rows().Count(); ++i) Rows()(i).SetSelected(c.selected.contains(Rows()(i).Text()));
        f.LV1_MouseUp(c.button, 0, 100, 100);
        EXPECT_EQ(shown, c.menus);
    }
    platform::SetPopupMenuHook({});

    // The two menus and their entries: captions from the text file, all enabled and visible, the
    // menus themselves off the menu bar.
    const struct {
        // The expected place of each entry. Online and On CD hang below Order, which itself
        // belongs to the menu of one album; the rest hang directly below their menu.
        platform::MenuItem* item;
        const platform::MenuItem* parent;
        QString caption;
    } entries[] = {
        {f.mnuOrderAlbum, f.mnuPopupLV, QStringLiteral("&Order")},
        {f.mnuOrderInternet, f.mnuOrderAlbum, QStringLiteral("&Online...")},
        {f.mnuOrderCD, f.mnuOrderAlbum, QStringLiteral("On &CD...")},
        {f.mnuDelAlbum, f.mnuPopupLV, QStringLiteral("&Delete Album")},
        {f.mnuJoinAlbums, f.mnuPopupLV2, QStringLiteral("&Join Albums")},
        {f.mnuDeleteAlbums, f.mnuPopupLV2, sDelete},
    };
    EXPECT_FALSE(f.mnuPopupLV->Visible());
    EXPECT_FALSE(f.mnuPopupLV2->Visible());
    for (const auto& e : entries) {
        ASSERT_NE(e.item, nullptr);
        SCOPED_TRACE(e.item->Name().toStdString());
        EXPECT_EQ(e.item->ParentItem(), e.parent);
        EXPECT_EQ(e.item->Caption(), e.caption);
        EXPECT_TRUE(e.item->Enabled());
        EXPECT_TRUE(e.item->Visible());
    }
    // The table compares the caption with sDelete itself, so this line pins down what the text is.
    EXPECT_EQ(sDelete, QStringLiteral("&Delete"));

    // The entries reach their commands (album_commands_test.cpp tests them): Delete Album asks about
    // the selected album, and No keeps it.
    f.Show(platform::vbModeless);
    Select(QStringLiteral("B"));
    Dialogs().Reset();
    Dialogs().msgBoxAnswers = {platform::vbNo};
    // Triggers the menu entry and not the handler, so the link between the two is tested as well.
    // The question naming B shows that the command was reached.
    f.mnuDelAlbum->Trigger();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Rows().Count(), 4);
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("'B'")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, TheHiddenMenusLeaveNoMenuBar) {
    frmWizard& f = Wizard();
    f.Show(platform::vbModeless);
    // The bar exists because the two pop-up menus belong to the form, but it has to stay hidden.
    // The client height is checked with it, as a bar that took up room would show there.
    ASSERT_NE(f.MenuBar(), nullptr);
    EXPECT_TRUE(f.MenuBar()->isHidden());
    EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), 5535);
}

TEST_F(WizardTest, AnEmptyOrMissingRootLeavesTheListAsItIs) {
    Album(QStringLiteral("Trip"), Unordered());
    Wizard().RefreshList();
    ASSERT_EQ(Names(), QStringList{QStringLiteral("Trip")});

    // First no root at all, then one whose folder does not exist. Neither may clear the row
    // already listed nor report an error, so the check repeats the same list.
    for (const QString& albumsRoot : {QString(), root.filePath(QStringLiteral("Gone")) + u'\\'}) {
        sAlbumsRoot = albumsRoot;
        Wizard().RefreshList();
        EXPECT_EQ(Names(), QStringList{QStringLiteral("Trip")}) << albumsRoot.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, TheFirstRefillSortsAscendingOnTheOrderNumberUnorderedFirst) {
    // The numbers have equally many digits, so comparing them as text or as numbers gives the same
    // order and the test holds either way.
    Album(QStringLiteral("Alpha"), Ordered("200"));
    Album(QStringLiteral("Beta"), Unordered());
    Album(QStringLiteral("Gamma"), Ordered("100"));
    Album(QStringLiteral("Delta"), Unordered());

    Wizard().RefreshList();

    const QStringList names = Names();
    ASSERT_EQ(names.size(), 4);
    // Beta and Delta tie on the empty number; only their place before the others is checked, not
    // their order.
    EXPECT_EQ(QSet<QString>(names.begin(), names.begin() + 2), (QSet<QString>{"Beta", "Delta"}));
    EXPECT_EQ(names.mid(2), (QStringList{"Gamma", "Alpha"}));
    // SortKey counts columns from 0, so 2 is the order number, which is header 3 in ColumnHeaders.
    EXPECT_EQ(Wizard().LV1->SortKey(), 2);
    EXPECT_EQ(Wizard().LV1->SortOrder(), platform::lvwAscending);

    // A second refill ends in the same direction.
    Wizard().RefreshList();
    EXPECT_EQ(Names().mid(2), (QStringList{"Gamma", "Alpha"}));
}

TEST_F(WizardTest, HeaderClicksSortAndChooseTheListOption) {
    Album(QStringLiteral("Alpha"), Ordered("200"));
    Album(QStringLiteral("Beta"), Unordered());
    Album(QStringLiteral("Gamma"), Ordered("100"));
    frmWizard& f = Wizard();
    f.RefreshList();

    // The name column right after a refill: by name in the current direction, then flipped.
    f.LV1_ColumnClick(1);
    EXPECT_EQ(OptionOn(), 2);
    EXPECT_EQ(Names(), (QStringList{"Alpha", "Beta", "Gamma"}));
    f.LV1_ColumnClick(1);
    EXPECT_EQ(Names(), (QStringList{"Gamma", "Beta", "Alpha"}));
    f.LV1_ColumnClick(1);

    // After a click on the date column, a refill ends in the opposite direction.
    f.LV1_ColumnClick(2);
    ASSERT_EQ(f.LV1->SortOrder(), platform::lvwAscending);
    f.RefreshList();
    EXPECT_EQ(f.LV1->SortKey(), 2);
    EXPECT_EQ(f.LV1->SortOrder(), platform::lvwDescending);
    // Descending puts 200 before 100 and the album without a number last, the reverse of the usual
    // order after a refill.
    EXPECT_EQ(Names(), (QStringList{"Alpha", "Gamma", "Beta"}));
}

TEST_F(WizardTest, ListClicksChooseTheListOptionOnlyWhenItHasRows) {
    frmWizard& f = Wizard();
    // The list is still empty, so a click on it must not choose the option to open a listed album.
    f.LV1_Click();
    EXPECT_EQ(OptionOn(), 0);
    Album(QStringLiteral("Trip"), Unordered());
    f.RefreshList();
    f.LV1_Click();
    EXPECT_EQ(OptionOn(), 2);
    f.optWizard(1).SetValue(true);
    EXPECT_EQ(OptionOn(), 1);
    EXPECT_FALSE(f.optWizard(2).Value()) << "one option at a time";
}

TEST_F(WizardTest, NothingHappensWithoutASelectedRow) {
    Album(QStringLiteral("Trip"), Unordered());
    frmWizard& f = Wizard();
    f.Show(platform::vbModeless);
    ASSERT_EQ(Names(), QStringList{QStringLiteral("Trip")}) << "showing refills the list";
    f.optWizard(2).SetValue(true);
    // Drops the calls made while the dialog was loaded and shown, so that the check at the end
    // covers only the two handlers.
    main.window.calls.clear();

    // The option for a listed album is on and the list has a row, so the missing selection is the
    // only thing that holds OK and the double-click back.
    f.cmdOK_Click();
    f.LV1_DblClick();

    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(sAlbumName.isEmpty());
    EXPECT_FALSE(domAlbum.HasRoot());
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(main.window.calls.isEmpty()) << main.window.calls.join(u',').toStdString();
}

TEST_F(WizardTest, OpeningAListedAlbumLoadsItAndHidesTheDialog) {
    // The double-click runs with option 0 chosen, which for OK would mean a new album. It has to
    // open the selected row whatever option is on.
    const struct {
        const char* how;
        void (frmWizard::*handler)();
        int option;
    } ways[] = {{"OK", &frmWizard::cmdOK_Click, 2}, {"double-click", &frmWizard::LV1_DblClick, 0}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        Album(QStringLiteral("Trip"), Ordered("4711")); // a grey row opens like any other
        Album(QStringLiteral("Beach"), Unordered());
        // Without this the second way could pass on what the first one loaded.
        sAlbumName.clear();
        domAlbum.Clear();
        frmWizard& f = Wizard();
        f.Show(platform::vbModeless);
        Select(QStringLiteral("Trip"));
        f.optWizard(w.option).SetValue(true);

        (f.*w.handler)();

        EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
        ASSERT_TRUE(domAlbum.HasRoot());
        EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("4711"));
        EXPECT_FALSE(f.Visible());
        EXPECT_TRUE(f.IsLoaded()) << "only hidden";
        // The handler only hides the dialog; unloading it gives the next way a fresh form.
        Unload();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, AnOpenAlbumIsOfferedForSavingAndClosedFirst) {
    // Each row is one round with the same two albums. Only "cancel" and the failing save keep the
    // old album open; "no" opens the new one without writing, and an album without changes brings
    // no question.
    const struct {
        const char* label;
        bool saved;     // the open album has no unsaved change
        int answer;     // 0: no question expected
        bool failingSave;
        bool opens;     // the listed album replaces the open one
        bool written;   // the open album's document was saved
    } cases[] = {
        {"saved album", true, 0, false, true, false},
        {"no", false, platform::vbNo, false, true, false},
        {"yes", false, platform::vbYes, false, true, true},
        {"cancel", false, platform::vbCancel, false, false, false},
        {"yes, the save fails", false, platform::vbYes, true, false, false},
    };
    const QString oldPath = Album(QStringLiteral("Old"), Unordered());
    Album(QStringLiteral("Trip"), Ordered("4711"));
    // A fixed name, so that the title of the question can be compared with a literal below.
    sBrandName = QStringLiteral("Vendaro");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Dialogs().Reset();
        sAlbumName = QStringLiteral("Old");
        // The document in memory has an attribute the file on disk starts without, so a save shows
        // in the bytes, and CHANGED tells later which album is still open.
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM PAGETYPE="20A4" CHANGED="1"><PAGE NR="1"/></ALBUM>)")));
        bSaved = c.saved;
        // Read again in each round, because the round that answers yes rewrites the file.
        const QByteArray before = ReadBytes(oldPath);
        // Lives for one round: it is filled only for the failing case, and its end at the bottom
        // of the loop lifts the failure again.
        std::optional<FailingWrites> failing;
        if (c.failingSave) failing.emplace(FailingWrites::DocumentRenames());
        if (c.answer) Dialogs().msgBoxAnswers = {c.answer};
        frmWizard& f = Wizard();
        f.Show(platform::vbModeless);
        Select(QStringLiteral("Trip"));
        f.optWizard(2).SetValue(true);

        f.cmdOK_Click();

        // The question is recognised by its three buttons, so that another box, such as the report
        // of a failed save, is not counted as one.
        const bool asked = !Dialogs().shown.isEmpty() && Dialogs().shown[0].style == platform::vbYesNoCancel;
        EXPECT_EQ(asked, c.answer != 0);
        if (asked) {
            EXPECT_EQ(Dialogs().shown[0].prompt, QStringLiteral("Do you want to save the changes to Old?"));
            EXPECT_EQ(Dialogs().shown[0].title, QStringLiteral("Vendaro"));
        }
        EXPECT_EQ(ReadBytes(oldPath) != before, c.written);
        if (c.opens) {
            EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
            EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("4711"));
            EXPECT_FALSE(f.Visible());
        } else {
            // When the album stays open, its name, its document and the unsaved mark all have to
            // be untouched, or the user's changes would be lost or no longer asked about.
            EXPECT_EQ(sAlbumName, QStringLiteral("Old"));
            EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "CHANGED"), QStringLiteral("1"));
            EXPECT_FALSE(bSaved);
            EXPECT_TRUE(f.Visible()) << "the dialog stays";
            EXPECT_EQ(Rows().Count(), 2);
        }
        Unload();
    }
}

TEST_F(WizardTest, TheOtherOptionsHideTheDialogAndHandOn) {
    frmWizard& f = Wizard();

    // A new album: the product wizard, through the main window.
    f.Show(platform::vbModeless);
    main.window.calls.clear();
    f.cmdOK_Click();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(main.window.calls, QStringList{QStringLiteral("ShowNewAlbumWizard")});

    // Without a main window there is nothing to show, and no error.
    modGlobal::SetMainWindow(nullptr);
    f.Show(platform::vbModeless);
    f.cmdOK_Click();
    EXPECT_FALSE(f.Visible());
    // Puts the fixture's window back before the next showing, so that the null pointer covers only
    // the step above.
    modGlobal::SetMainWindow(&main.window);

    // An album file: the file dialog, cancelled here; no album opens and the dialog stays hidden.
    f.Show(platform::vbModeless);
    f.optWizard(1).SetValue(true);
    // Reset leaves no prepared answer for the file dialog, and this is what cancels it.
    Dialogs().Reset();
    f.cmdOK_Click();
    EXPECT_FALSE(f.Visible());
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(Dialogs().shown[0].kind, QStringLiteral("File"));
    EXPECT_TRUE(sAlbumName.isEmpty());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, ActivationRefillsOnlyAShownDialog) {
    Album(QStringLiteral("Trip"), Unordered());
    frmWizard& f = Wizard();
    f.Show(platform::vbModeless);
    ASSERT_EQ(Names(), QStringList{QStringLiteral("Trip")});

    // A late activation of the hidden dialog (a modal showing that ended at once) does nothing.
    Album(QStringLiteral("Beach"), Unordered());
    f.Hide();
    // The handler is called by hand on the hidden form. Beach is on disk by now, so a refill would
    // show as a second row.
    f.Form_Activate();
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Trip")});

    f.Show(platform::vbModeless);
    EXPECT_EQ(Rows().Count(), 2) << "each showing refills";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WizardTest, CancelUnloadsAndTheNextLoadStartsAfresh) {
    Album(QStringLiteral("Trip"), Unordered());
    frmWizard& f = Wizard();
    f.RefreshList();
    f.optWizard(1).SetValue(true);
    // Choosing an option and filling the list first gives the dialog a state that the next load
    // must not inherit.
    f.cmdCancel_Click();
    EXPECT_FALSE(f.IsLoaded());
    // Carries out the deletions that Cancel left pending. The reference f is not used after this;
    // the checks below go through Wizard(), which gives a freshly loaded dialog.
    Unload();
    EXPECT_EQ(OptionOn(), 0);
    EXPECT_EQ(Rows().Count(), 0);
    // Sorting begins only with the first refill, so a new list is still unsorted.
    EXPECT_FALSE(Wizard().LV1->Sorted());
}

TEST_F(WizardTest, BusyDisablesTheSixControlsUnderTheHourglass) {
    frmWizard& f = Wizard();
    const platform::Control* controls[] = {&f.optWizard(0), &f.optWizard(1), &f.optWizard(2), f.LV1, f.cmdOK, f.cmdCancel};

    // Called directly, as the pair that brackets a long command. The mouse pointer belongs to the
    // whole screen and not to the form, which is why TearDown resets it too in case a test ends
    // between the two calls.
    f.Busy();
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbHourglass);
    for (const platform::Control* c : controls) EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();

    f.NotBusy();
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
    for (const platform::Control* c : controls) EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
}

} // namespace
