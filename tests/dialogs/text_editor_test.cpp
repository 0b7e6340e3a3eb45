// The text editor window on a recording main window: what it opens with, how the formatting
// controls act on the text, the fit check against the page's own layout, and what OK and Cancel
// write.
#include "app/startup_fixture.h"

#include "app/colour.h"
#include "app/edition.h"
#include "app/fonts.h"
#include "app/startup_state.h"
#include "dialogs/frm_text_processor.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/save_album.h"
#include "document/text_markup.h"
#include "document/undo_stack.h"
#include "platform/settings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"
#include "platform/xml.h"
#include "support/color_picker_driver.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// The main window's text controls the editor reads the font and colour of.
struct FrameHost : platform::FormOf<FrameHost> {
    FrameHost() : FormOf(QStringLiteral("frmHost")) {}
    platform::RichTextBox* txt = nullptr;
    platform::PictureBox* pic = nullptr;
    void CreateControls() override {
        SetClientSizeTwips(6000, 3000);
        Create(txt, QStringLiteral("txt"));
        Create(pic, QStringLiteral("pic"));
    }
};

// The cases compare the shown message with this string as a whole, so a change in the editor's
// wording has to be made here as well.
const QString kGone = QStringLiteral("The text box this text was opened for is no longer there. Cancel, and open Edit Text on a text box again.");

// A page 100 mm wide shown 5669.29 twips wide at zoom 1: a frame's twips on the view are its printed
// twips, so the cases can give the print size directly.
constexpr int kMM = 100;
// 100 mm / 25.4 * 1440 gives 5669.29 twips, cut to 5669 because the view size is a whole number. A
// frame 2835 twips wide is therefore about 50 mm of the page.
constexpr int32_t kView = 5669;

// The recording window with the edits' announcements recorded in its calls:
// "ElementChanged(page 1,TEXT 2)", "PartLookChanged(page 2,TextFormat)".
struct AnnouncedWindow : testsupport::RecordingMainWindow {
    // The call is only written down; the base class is not asked, so one announcement makes
    // exactly one line in the list.
    void ElementChanged(platform::Guard&, const ElementPlace& at) override {
        calls << QStringLiteral("ElementChanged(%1 %2,%3 %4)")
                     .arg(at.part.cover ? QStringLiteral("cover") : QStringLiteral("page"))
                     .arg(at.part.number)
                     .arg(QString::fromUtf8(at.element.name()))
                     .arg(at.rank);
    }
    // A look other than TextFormat is recorded as "other", so a wrong announcement shows up as a
    // differing string instead of passing unnoticed.
    void PartLookChanged(platform::Guard&, const PartPlace& at, PartLook look) override {
        calls << QStringLiteral("PartLookChanged(%1 %2,%3)")
                     .arg(at.cover ? QStringLiteral("cover") : QStringLiteral("page"))
                     .arg(at.number)
                     .arg(look == PartLook::TextFormat ? QStringLiteral("TextFormat") : QStringLiteral("other"));
    }
};

// Fixture for the cases below. The album, the font list, the undo stack and the saved flag are
// globals, and the host and the editor are single instances, so what one case changes would reach
// the next one unless SetUp sets it and TearDown takes it back.
class TextEditorTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        addShippedSections({"[frmTextProcessor]"}, "sChanged=(changed)");
        SetMainWindow(&window);
        window.tabKey = QStringLiteral("tab2");
        sBrandName = QStringLiteral("Vendaro Test");
        // Defaults left in the settings would change what an empty frame opens with, so they are
        // removed here before each case and again in TearDown.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        // Dymo and Mistral are in the list because the emphasis a text may have depends on them;
        // the order matters too, as the list box is expected to keep it.
        arrFonts = {QStringLiteral("Arial"), QStringLiteral("Dymo"), QStringLiteral("Mistral"), QStringLiteral("Times New Roman")};
        bDecimalPoint = true;
        // The cover case counts on this number: with 10 texts to a part, index 11 means the first
        // text of the second part.
        iMaxTxt = 10;
        iPages = 2;
        sCover = QStringLiteral("W");
        loadAlbum();
        host.Get();
    }
    // The editor goes first, while the main window and the album it was opened on are still there;
    // only then are the globals put back. A case that has already closed the editor with OK or
    // Cancel skips the first step.
    void TearDown() override {
        if (editor.IsLoaded()) editor.Unload();
        host.Unload();
        SetMainWindow(nullptr);
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        domAlbum.Clear();
        currentAlbumSpec = AlbumSpec{};
        iMaxTxt = 0;
        EmptyStack();
        bSaved = true;
        bDecimalPoint = true;
        StartupTest::TearDown();
    }

    // Page 1: a text, a picture frame, a second text; page 2: a text.
    static void loadAlbum() {
        // Static and free of fixture state, so that the cases which loop over a table can load a
        // fresh album for each row after the last row's OK has changed it.
        EXPECT_TRUE(domAlbum.LoadXML(QStringLiteral(
            "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\"><PAGE NR=\"1\">"
            "<TEXT FONT=\"Times New Roman\" SIZE=\"12pt\" COLOR=\"1F3F7F\" HALIGN=\"LEFT\" UNDERLINE=\"0\" EMPH=\"\" ROTATION=\"0\" WIDTH=\"1\" HEIGHT=\"1\">Hello</TEXT>"
            "<PICTURE/>"
            "<TEXT FONT=\"Arial\" SIZE=\"10pt\" COLOR=\"000000\" HALIGN=\"RIGHT\" UNDERLINE=\"0\" EMPH=\"BOLD\" ROTATION=\"0\">Two<SOFT_RETURN/>words</TEXT>"
            "</PAGE><PAGE NR=\"2\"><TEXT FONT=\"Arial\" SIZE=\"16pt\" COLOR=\"00FF00\" HALIGN=\"CENTER\" UNDERLINE=\"1\" EMPH=\"ITALIC\">On<NBSP/>page<SOFT_RETURN/>two</TEXT>"
            "</PAGE></ALBUM>")));
        // The stored tags are characters of the text.
        platform::SetNodeText(text(2), QStringLiteral("Two<SOFT_RETURN/>words"));
        // In the XML above, a tag such as <SOFT_RETURN/> parses as a child element, whereas a
        // stored text holds it as plain characters. Both texts with tags are therefore set again
        // as strings.
        platform::SetNodeText(ChildAt(domAlbum.documentElement(), 1).child("TEXT"), QStringLiteral("On<NBSP/>page<SOFT_RETURN/>two"));
        // Loading starts from no undo steps and an unchanged album, so a case can expect iStack to
        // be exactly 1 after one OK and bSaved to tell whether anything was written.
        EmptyStack();
        bSaved = true;
    }
    // Counts the texts of page 1 from 1 and passes over the picture between them: text(2) is the
    // page's third child. The node is looked up at each call, so after a removal text(1) is the
    // text that moved up, not the one removed.
    static pugi::xml_node text(int k) { return NthChildNamed(ChildAt(domAlbum.documentElement(), 0), "TEXT", k - 1); }
    static QString attr(int k, const char* name) { return platform::Attr(text(k), name); }

    // The frame's font as the page shows it.
    void showFont(const char* family, double points, bool bold = false, bool italic = false, bool underline = false) {
        // The editor takes its opening font from the control and not from the element's FONT, SIZE
        // and EMPH, so a case that wants bold checked asks for it here even though the stored text
        // has none. Both host controls get the same font.
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        host.txt->SetFont(f);
        host.pic->SetFont(f);
    }
    // Index counts from 1, as text() does. Print sizes left out stay unset, which is enough for
    // the cases that do not depend on the fit.
    frmTextProcessor::Target target(int index, std::optional<double> printWidth = {}, std::optional<double> printHeight = {}) {
        frmTextProcessor::Target at;
        at.index = int16_t(index);
        at.widthMM = at.heightMM = kMM;
        at.viewWidth = at.viewHeight = kView;
        at.printWidth = printWidth;
        at.printHeight = printHeight;
        return at;
    }
    // Frame `index` with text, upright, `width` x `height` twips printed.
    frmTextProcessor& openText(int index, double width = 2835, double height = 1500) {
        // At zoom 1 the box size and the print size are the same number, so one pair of arguments
        // serves for both. The box gets whole twips, while the print size keeps its fraction.
        editor.ProcessText_RTB(int32_t(width), int32_t(height), *host.txt, target(index, width, height));
        return editor;
    }
    // Other kinds of dialogs, such as the picker, are left out. The record grows through the whole
    // case until Dialogs().Reset(), so a case that expects only the messages of its last step
    // resets it first.
    QStringList shownMessages() const {
        QStringList out;
        for (const auto& d : testsupport::Dialogs().shown)
            if (d.kind == QLatin1String("MsgBox")) out << d.prompt;
        return out;
    }
    // Reads a stored text the way the editor would show it: hard breaks come back as "\r\n" and
    // soft ones as blanks, so "Two<SOFT_RETURN/>words" reads "Two words". Cases about the tags
    // themselves look at NodeText instead.
    static QString stored(int k) { return GetSoftReturnTags(XMLToString(platform::NodeText(text(k)))); }
    // Keys as the user presses them, into the box's editor.
    static void key(frmTextProcessor& e, int code, const QString& text = {}) {
        // The events go straight to the edit widget and are handled before sendEvent returns, so a
        // case can check the result on its next line without running the event loop.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text), release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(e.txtText->Editor(), &press);
        QCoreApplication::sendEvent(e.txtText->Editor(), &release);
    }
    static void type(frmTextProcessor& e, const QString& keys) {
        // Only the blank gets its own key code; everything else goes in as Key_A with the real
        // character as the event's text, and it is that text which is inserted. "!" can be typed
        // this way too.
        for (QChar c : keys) key(e, c == u' ' ? Qt::Key_Space : Qt::Key_A, QString(c));
    }
    static void ctrlKey(frmTextProcessor& e, int code, Qt::KeyboardModifiers more = {}) {
        // No text goes with the event, so it can act only as a shortcut. The extra modifiers turn
        // Ctrl+Z into Ctrl+Shift+Z for redo.
        QKeyEvent press(QEvent::KeyPress, code, Qt::ControlModifier | more), release(QEvent::KeyRelease, code, Qt::ControlModifier | more);
        QCoreApplication::sendEvent(e.txtText->Editor(), &press);
        QCoreApplication::sendEvent(e.txtText->Editor(), &release);
    }
    // Zero stands for no layout at all, which keeps a failed expectation readable where a null
    // layout would crash the case.
    static int lines(const frmTextProcessor& e) { return e.ShownLayout() ? e.ShownLayout()->LineCount() : 0; }

    // The window is a new object for each case, so its list of calls starts empty. The two below
    // are references to instances that outlive the case.
    AnnouncedWindow window;
    FrameHost& host = FrameHost::Instance();
    frmTextProcessor& editor = frmTextProcessor::Instance();
};

// --- the window's lists and the formatting controls ---

TEST_F(TextEditorTest, TheListsHoldTheSizesInTheSystemsNumbersAndTheFontsInTheirOrder) {
    // The separator is set before the window opens, because the entries are expected to be written
    // with it: 8.25 points reads "8,25pt" on a comma system.
    bDecimalPoint = false;
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1);
    ASSERT_EQ(e.cmbSize->ListCount(), 60);
    EXPECT_EQ(e.cmbSize->List(0), QStringLiteral("8,25pt"));
    EXPECT_EQ(e.cmbSize->List(1), QStringLiteral("9pt"));
    EXPECT_EQ(e.cmbSize->List(2), QStringLiteral("9,75pt"));
    EXPECT_EQ(e.cmbSize->List(59), QStringLiteral("210pt"));
    EXPECT_EQ(e.cmbSize->Text(), QStringLiteral("12pt"));
    ASSERT_EQ(e.cmbFont->ListCount(), 4);
    EXPECT_EQ(e.cmbFont->List(1), QStringLiteral("Dymo"));
    EXPECT_EQ(e.cmbFont->Text(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(errors.empty());
}

// The size box shows the size the text has, as the list writes its entries, whatever separator the
// document was written with; a size the list lacks is offered among its entries in order. The box lays
// the text out at that size, and OK writes it back as it is: an 8 pt text stays 8 pt.
TEST_F(TextEditorTest, TheSizeBoxShowsTheSizeTheTextHas) {
    // The rows cover a size below the list, between two entries, on an entry and above the last
    // one. 8 comes before 8.25 and lands at index 0, 8.5 goes between 8.25 and 9, and 250 follows
    // 210 at the end; each of these makes the list 61 entries long instead of 60.
    const struct {
        const char* stored;
        bool decimalPoint;
        const char* shown;
        double points;
        bool listed; // an entry of the list as it is
    } cases[] = {
        {"8pt", true, "8pt", 8, false},         {"10pt", true, "10pt", 10, false},     {"8pt", false, "8pt", 8, false},
        {"8.25pt", true, "8.25pt", 8.25, true}, {"8,25pt", true, "8.25pt", 8.25, true}, {"9.75pt", false, "9,75pt", 9.75, true},
        {"8,5pt", true, "8.5pt", 8.5, false},   {"10.5pt", false, "10,5pt", 10.5, true}, {"12pt", true, "12pt", 12, true},
        {"13pt", false, "13pt", 13, false},     {"250pt", true, "250pt", 250, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.decimalPoint ? " on a point system" : " on a comma system"));
        bDecimalPoint = c.decimalPoint;
        // The previous row's OK wrote its size into the element, so each row starts from a fresh
        // album.
        loadAlbum();
        platform::SetAttr(text(1), "SIZE", QString::fromLatin1(c.stored));
        showFont("Times New Roman", c.points);
        // The frame has room for the largest row: "Hello" at 250 points is roughly 11000 twips
        // wide and under 6000 high, so the fit check does not interfere with a test about sizes.
        frmTextProcessor& e = openText(1, 20000, 9000);
        EXPECT_EQ(e.cmbSize->Text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(e.cmbSize->ListCount(), c.listed ? 60 : 61);
        const int at = e.cmbSize->ListIndex();
        ASSERT_GE(at, 0);
        // Both neighbours are compared strictly, which also rules out a size offered twice. The
        // first entry has no lower neighbour and the last no upper one, hence the two conditions.
        if (at > 0) { EXPECT_LT(*texteditor::EntryPoints(e.cmbSize->List(at - 1), c.decimalPoint), c.points) << "in order"; }
        if (at + 1 < e.cmbSize->ListCount()) {
            EXPECT_GT(*texteditor::EntryPoints(e.cmbSize->List(at + 1), c.decimalPoint), c.points) << "in order";
        }
        EXPECT_DOUBLE_EQ(e.txtText->Font().pointSizeF(), c.points) << "the box lays the text out at its size";
        // OK also unloads the window, so the next row opens it anew; an editor still open would
        // only be brought forward with the old frame in it.
        e.cmdOK_Click();
        EXPECT_EQ(attr(1, "SIZE"), QString::fromLatin1(c.shown)) << "OK keeps the size";
    }
    EXPECT_TRUE(errors.empty());
}

// Arial allows bold and italic, Dymo neither, and Mistral italic but not bold. A style the new
// font forbids is unchecked as well as disabled, and it has to vanish from the font of the box
// too.
TEST_F(TextEditorTest, AFontDecidesWhichEmphasisTheTextMayHave) {
    showFont("Arial", 12, true, true);
    frmTextProcessor& e = openText(1);
    ASSERT_EQ(e.chkBold->Value(), platform::vbChecked);
    ASSERT_EQ(e.chkItalic->Value(), platform::vbChecked);

    // Setting the text of the list stands for the user's choice: the check boxes and the font of
    // the box follow before the call returns.
    e.cmbFont->SetText(QStringLiteral("Dymo"));
    EXPECT_EQ(e.chkBold->Value(), platform::vbUnchecked);
    EXPECT_EQ(e.chkItalic->Value(), platform::vbUnchecked);
    EXPECT_FALSE(e.chkBold->Enabled());
    EXPECT_FALSE(e.chkItalic->Enabled());
    EXPECT_FALSE(e.txtText->Font().bold());
    EXPECT_FALSE(e.txtText->Font().italic());

    e.cmbFont->SetText(QStringLiteral("Arial"));
    EXPECT_TRUE(e.chkBold->Enabled());
    EXPECT_TRUE(e.chkItalic->Enabled());
    // Going back to a font that has bold only allows it again; the mark that Dymo removed is not
    // restored.
    EXPECT_EQ(e.chkBold->Value(), platform::vbUnchecked);

    e.chkBold->SetValue(platform::vbChecked);
    e.chkItalic->SetValue(platform::vbChecked);
    e.cmbFont->SetText(QStringLiteral("Mistral"));
    EXPECT_EQ(e.chkBold->Value(), platform::vbUnchecked);
    EXPECT_FALSE(e.chkBold->Enabled());
    EXPECT_TRUE(e.chkItalic->Enabled());
    EXPECT_EQ(e.chkItalic->Value(), platform::vbChecked) << "italic stays as it was";
    EXPECT_TRUE(e.txtText->Font().italic());
    EXPECT_FALSE(e.txtText->Font().bold());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, WhiteTextStandsOnBlackAndACancelledPickerKeepsTheColour) {
    showFont("Arial", 12);
    frmTextProcessor& e = openText(1);
    // Colours in the controls have red in the lowest byte, while the document writes red first.
    // The stored 1F3F7F is therefore 0x7F3F1F here, and 0x0000FF further down is red.
    EXPECT_EQ(e.cmdColor->BackColor(), RGB2VB(QStringLiteral("1F3F7F")));
    EXPECT_EQ(e.txtText->BackColor(), 0xFFFFFF);
    e.SetForeColor(0xFFFFFF);
    EXPECT_EQ(e.txtText->BackColor(), 0);
    e.SetForeColor(0x0000FF);
    EXPECT_EQ(e.txtText->BackColor(), 0xFFFFFF);

    testsupport::PickersShown(); // counts from here
    // The answer is set up before the click, since the click returns only when the picker has been
    // closed.
    testsupport::AnswerPickerWithEscape();
    e.cmdColor_Click();
    EXPECT_EQ(e.cmdColor->BackColor(), 0x0000FF);
    EXPECT_EQ(e.GetForeColor(), 0x0000FF);
    testsupport::AnswerPickerWithCell(20); // pure green
    e.cmdColor_Click();
    EXPECT_EQ(e.cmdColor->BackColor(), 0x00FF00);
    EXPECT_EQ(testsupport::PickersShown(), 2);
    EXPECT_TRUE(errors.empty());
}

// What the box shows after each change: the text in the colour and alignment the controls show,
// through the layout of the fit check; the picker opens on the text's colour, and white text stands
// on black.
void ExpectShownFormat(frmTextProcessor& e, int32_t colour, int alignmentCode, const char* where) {
    // A failed ASSERT leaves only this helper and the calling case goes on, so the label in where
    // tells which step went wrong.
    ASSERT_TRUE(e.ShownLayout()) << where;
    // The box has to show the same layout that the fit check measured; with two separate ones a
    // text could be accepted and still be drawn with other line breaks.
    EXPECT_EQ(e.txtText->ShownLayout(), e.ShownLayout()) << where;
    EXPECT_EQ(e.ShownLayout()->Text(), e.txtText->Text()) << where;
    EXPECT_EQ(e.ShownLayout()->Style().alignment, alignmentCode) << where;
    EXPECT_EQ(e.txtText->ShownLayoutColor(), platform::ToQColor(colour)) << where;
    // The alignment is asked with the whole text selected, so that it speaks for all paragraphs
    // and not just the caret's. The caret is remembered and put back because the callers go on
    // typing from where it stood.
    const int caret = e.txtText->SelStart();
    e.txtText->SetSelLength(0);
    e.txtText->SetSelStart(0);
    e.txtText->SetSelLength(int(e.txtText->Text().size()));
    EXPECT_EQ(e.txtText->ParagraphAlignment(), alignmentCode) << where << ": every paragraph";
    e.txtText->SetSelStart(caret);
    EXPECT_EQ(e.GetForeColor(), colour) << where << ": every character";
    EXPECT_EQ(e.txtText->BackColor(), colour == 0xFFFFFF ? 0 : 0xFFFFFF) << where;
    EXPECT_EQ(e.txtText->SelStart(), caret) << where;
}

TEST_F(TextEditorTest, TheChosenColourAndAlignmentHoldForTextTypedAnywhere) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 6000, 3000);
    // White is the most telling colour here: besides the text it has to turn the background black,
    // and both must survive each of the following keys.
    testsupport::AnswerPickerThroughDialog(0xFFFFFF);
    e.cmdColor_Click();
    ASSERT_EQ(e.cmdColor->BackColor(), 0xFFFFFF);
    e.optCenter->SetValue(true);
    ExpectShownFormat(e, 0xFFFFFF, platform::pfaCenter, "chosen");

    type(e, QStringLiteral(" end"));
    ExpectShownFormat(e, 0xFFFFFF, platform::pfaCenter, "typed at the end");
    // From caret 2 the three letters go between "He" and "llo" and leave the caret at 5, which is
    // where the Return below breaks the paragraph.
    e.txtText->SetSelStart(2);
    type(e, QStringLiteral("mid"));
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Hemidllo end"));
    EXPECT_EQ(e.txtText->SelStart(), 5);
    ExpectShownFormat(e, 0xFFFFFF, platform::pfaCenter, "typed in the middle");
    key(e, Qt::Key_Return);
    type(e, QStringLiteral("new line"));
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Hemid\r\nnew linello end"));
    ExpectShownFormat(e, 0xFFFFFF, platform::pfaCenter, "a paragraph broken in the middle");

    testsupport::AnswerPickerWithCell(20); // pure green
    e.cmdColor_Click();
    e.optRight->SetValue(true);
    // Once everything is deleted there is no character left that carries a format, so the next one
    // typed has to take its colour and alignment from what the controls show.
    ctrlKey(e, Qt::Key_A);
    key(e, Qt::Key_Backspace);
    ASSERT_EQ(e.txtText->Text(), QString());
    type(e, QStringLiteral("again"));
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("again"));
    ExpectShownFormat(e, 0x00FF00, platform::pfaRight, "typed into the emptied box");
    e.cmdOK_Click();
    EXPECT_EQ(stored(1), QStringLiteral("again"));
    EXPECT_EQ(attr(1, "COLOR"), QStringLiteral("00FF00"));
    EXPECT_EQ(attr(1, "HALIGN"), QStringLiteral("RIGHT"));
    EXPECT_TRUE(errors.empty());
}

// Ctrl+Z in the box takes back what was typed: putting the colour and the alignment back after each
// key adds no steps of its own to the box's undo.
TEST_F(TextEditorTest, UndoInTheBoxTakesBackTheTypingAndKeepsTheFormat) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 6000, 3000);
    testsupport::AnswerPickerWithCell(20);
    e.cmdColor_Click();
    e.optJustify->SetValue(true);
    // Three keys in a row form one undo step of the edit widget, so a single Ctrl+Z must bring
    // back "Hello". If putting the format back were a step of its own, the first Ctrl+Z would undo
    // only that and leave the letters standing.
    type(e, QStringLiteral("xyz"));
    ASSERT_EQ(e.txtText->Text(), QStringLiteral("Helloxyz"));
    ctrlKey(e, Qt::Key_Z);
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Hello"));
    ExpectShownFormat(e, 0x00FF00, platform::pfaJustify, "undone");
    ctrlKey(e, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Helloxyz")) << "and redone";
    ExpectShownFormat(e, 0x00FF00, platform::pfaJustify, "redone");
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_TRUE(errors.empty());
}

// On a system that has few of the listed fonts, a frame's font outside the list is still offered and
// written back.
TEST_F(TextEditorTest, AFrameFontTheListLacksIsOfferedAndKept) {
    arrFonts = {QStringLiteral("Arial")};
    showFont("Liberation Serif", 12);
    frmTextProcessor& e = openText(1);
    EXPECT_EQ(e.cmbFont->Text(), QStringLiteral("Liberation Serif"));
    // Arial from the list plus the frame's own font.
    EXPECT_EQ(e.cmbFont->ListCount(), 2);
    e.cmdOK_Click();
    EXPECT_EQ(attr(1, "FONT"), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(errors.empty());
}

// --- the fit check ---

// The lines the page's layout breaks into for the frame's width, in the frame's font.
int pageLines(const QString& text, double width) {
    // This layout is made apart from the editor, which gives the cases a line count to hold
    // against what the box shows.
    return platform::TextLayout(text, {QStringLiteral("Times New Roman"), 12, false, false, false, 1}, width).LineCount();
}
// A frame that holds exactly `n` lines of 12-point text.
double heightForLines(int n) {
    // Any single letter will do, as only the height of one line is wanted.
    const platform::TextLayout one(QStringLiteral("A"), {QStringLiteral("Times New Roman"), 12, false, false, false, 1}, 2835);
    // The margin of 35 twips is far smaller than a line, so n lines fit and n + 1 do not. With a
    // line of 270 twips, two lines give 2 * 270 + 35 = 575, while three would need 810.
    return n * one.HeightTwips() + 2 * 15 + 5;
}

TEST_F(TextEditorTest, TypingUpToTheLastLineThatFitsIsKeptAndTheNextCharacterIsRefusedOnce) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 2835, heightForLines(2));
    ASSERT_EQ(e.txtText->Text(), QStringLiteral("Hello"));
    ASSERT_EQ(e.txtText->SelStart(), 5) << "the caret after the text";
    // Word by word until the text fills both lines.
    QString typed = QStringLiteral("Hello");
    // The page's layout is asked first whether one more word still stays within two lines; only
    // then is it typed, and the editor has to accept it without a message.
    for (int k = 0; pageLines(typed + QStringLiteral(" word"), 2835) <= 2; ++k) {
        // The limit ends the case with a failure if the text should stop growing, where the loop
        // would otherwise run on without end.
        ASSERT_LT(k, 100);
        type(e, QStringLiteral(" word"));
        typed += QStringLiteral(" word");
    }
    EXPECT_EQ(e.txtText->Text(), typed);
    EXPECT_EQ(lines(e), 2);
    EXPECT_TRUE(shownMessages().isEmpty());

    // Letter by letter: the one that would wrap onto a third line is refused, once.
    QString kept;
    // The loop stops at the first message. kept is taken before each key, so at the end it holds
    // the text as it was before the refused letter.
    for (int k = 0; shownMessages().isEmpty(); ++k) {
        ASSERT_LT(k, 100);
        kept = e.txtText->Text();
        type(e, QStringLiteral("x"));
    }
    EXPECT_EQ(e.txtText->Text(), kept);
    // Putting the old text back is itself a change of the box; it must not set off the check again
    // and bring a second message.
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages()[0], GetFromINI(QStringLiteral("frmTextProcessor"), QStringLiteral("sTextTooBig")));
    EXPECT_EQ(lines(e), 2);
    EXPECT_LE(pageLines(e.txtText->Text(), 2835), 2);
    EXPECT_EQ(e.txtText->SelStart(), e.txtText->Text().size()) << "the caret where it was";
    EXPECT_EQ(stored(1), QStringLiteral("Hello")) << "nothing is written before OK";
    EXPECT_TRUE(errors.empty());
}

// Keys typed into the middle of a long justified paragraph move words between lines; the box repaints
// only what they changed, and shows what a paint of all of it shows, with the lines the page breaks.
TEST_F(TextEditorTest, KeysInALongParagraphShowTheTextAsAWholePaintDoes) {
    QStringList words;
    // Every third word is short: a0, word1, word2, a3 and so on. The numbers make each word
    // different, so a word drawn in the wrong place changes the picture.
    for (int i = 0; i < 160; ++i) words << QString::fromLatin1(i % 3 ? "word" : "a") + QString::number(i);
    platform::SetNodeText(text(1), words.join(u' '));
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 5669, 9000);
    // Justified lines spread their blanks over the width, so a key that moves one word shifts the
    // other words of the lines it touches. That makes a repaint which covers too little visible.
    e.optJustify->SetValue(true);
    e.txtText->SetSelStart(int(e.txtText->Text().size() / 2));
    QCoreApplication::processEvents();
    QWidget* viewport = e.txtText->Editor()->viewport();
    // What the screen shows of the box (painted, not drawn anew for the look).
    const auto shown = [&] {
        QCoreApplication::processEvents();
        // Only the part of the box that is in sight is compared, since the rest has no pixels on
        // the screen.
        const QRect seen = viewport->visibleRegion().boundingRect();
        const QPoint at = viewport->mapToGlobal(seen.topLeft());
        return viewport->screen()->grabWindow(0, at.x(), at.y(), seen.width(), seen.height()).toImage();
    };
    // Where the screen cannot be grabbed the image is null, and two null images compare equal;
    // without this check the loop below would pass while comparing nothing.
    ASSERT_FALSE(shown().isNull());
    const struct {
        int code;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_X, "x"}, {Qt::Key_Space, " "}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""},
                {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Return, "\r"},
                {Qt::Key_Backspace, ""}};
    for (const auto& k : keys) {
        key(e, k.code, QString::fromLatin1(k.text));
        const QImage typed = shown();
        // After the first grab the whole viewport is marked for painting, and the second grab lets
        // that paint happen. A difference between the two means that the key's own repaint left
        // something stale.
        viewport->update();
        EXPECT_EQ(shown(), typed) << "after " << k.code << ": " << e.txtText->Text().toStdString();
        // The layout kept up to date key by key is held against one built from scratch with the
        // same text, style and width, so an error carried along from an earlier key shows as well.
        const platform::TextLayout fresh(e.txtText->Text(), e.ShownLayout()->Style(), e.ShownLayout()->WidthTwips());
        EXPECT_EQ(e.ShownLayout()->LineStarts(), fresh.LineStarts()) << "after " << k.code;
    }
    EXPECT_EQ(e.txtText->Text().size(), words.join(u' ').size() - 2) << "three typed, five taken, a break typed and taken";
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, ABiggerSizeThatMakesTheTextTooTallIsTakenBack) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 2835, heightForLines(2));
    type(e, QStringLiteral(" and a few more words"));
    ASSERT_TRUE(shownMessages().isEmpty());
    // At 48 points the type alone is 960 twips high, more than the whole frame, which holds two
    // 12-point lines. The text cannot fit in any arrangement of its words.
    e.cmbSize->SetText(QStringLiteral("48pt"));
    EXPECT_EQ(shownMessages().size(), 1);
    // A refused size is taken back in the list box as well as in the text, so that the controls
    // keep showing what the text really has.
    EXPECT_EQ(e.cmbSize->Text(), QStringLiteral("12pt"));
    EXPECT_DOUBLE_EQ(e.txtText->Font().pointSizeF(), 12);
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Hello and a few more words"));
    // A smaller one fits.
    e.cmbSize->SetText(QStringLiteral("9pt"));
    EXPECT_EQ(shownMessages().size(), 1);
    EXPECT_DOUBLE_EQ(e.txtText->Font().pointSizeF(), 9);
    EXPECT_TRUE(errors.empty());
}

// A deletion is a change like any other: what the user deleted never comes back when a later change
// is refused.
TEST_F(TextEditorTest, ARefusedChangeAfterADeletionGoesBackToTheTextAfterTheDeletion) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 2835, heightForLines(2));
    type(e, QStringLiteral(" world"));
    // Six Backspaces for the six characters of " world".
    for (int k = 0; k < 6; ++k) key(e, Qt::Key_Backspace);
    ASSERT_EQ(e.txtText->Text(), QStringLiteral("Hello"));
    // One more accepted change after the deletion: the refusal below must go back to "Hello!",
    // neither to the text before the deletion nor to the one before this key.
    type(e, QStringLiteral("!"));
    // A pasted run far too long for two lines.
    e.txtText->SetSelText(QString(40, u' ').replace(u' ', QStringLiteral("long ")));
    EXPECT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Hello!"));
    EXPECT_TRUE(errors.empty());
}

// The fit check guards changes, not the opening: four lines in a frame for two are shown in full
// and without a message, so nothing stored is lost by just looking at it.
TEST_F(TextEditorTest, AStoredTextTallerThanItsFrameOpensWhole) {
    const QString tall = QStringLiteral("One\r\nTwo\r\nThree\r\nFour");
    platform::SetNodeText(text(1), StringToXML(tall));
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 2835, heightForLines(2));
    EXPECT_EQ(e.txtText->Text(), tall);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(e.sLastText, tall);
    EXPECT_TRUE(errors.empty());
}

// --- opening ---

TEST_F(TextEditorTest, AnEmptyFrameOpensWithTheStoredDefaultsOrTheBuiltInOnes) {
    frmTextProcessor& e = editor;
    // The target is the text holding "Hello", yet the box is expected to be empty: this way of
    // opening takes the format from the defaults and leaves the element's content alone.
    e.ProcessText_PB(2835, 1500, 0, nullptr, target(1));
    EXPECT_EQ(e.txtText->Text(), QString()) << "the element's text is not read";
    EXPECT_EQ(e.cmbFont->Text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(e.cmbSize->Text(), QStringLiteral("12pt"));
    EXPECT_EQ(e.chkBold->Value(), 0);
    EXPECT_EQ(e.chkItalic->Value(), 0);
    EXPECT_EQ(e.chkUnderline->Value(), 0);
    // 16711680 is 0xFF0000, which is blue with red in the lowest byte.
    EXPECT_EQ(e.cmdColor->BackColor(), 16711680);
    EXPECT_TRUE(e.optCenter->Value());
    e.cmdCancel_Click();

    // Saved only after the first opening has been cancelled, so the second opening is the one to
    // read them. "X" is no alignment the editor knows and leaves all four buttons up; italic is
    // left out and not checked.
    for (const auto& [key, value] : {std::pair{"Font", "Arial"}, {"FontSize", "10pt"}, {"FontBold", "1"}, {"FontUnderline", "1"},
                                     {"FontColor", "255"}, {"FontAlign", "X"}})
        platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key), QLatin1String(value));
    e.ProcessText_PB(2835, 1500, 90, nullptr, target(1));
    EXPECT_EQ(e.cmbFont->Text(), QStringLiteral("Arial"));
    EXPECT_EQ(e.cmbSize->Text(), QStringLiteral("10pt")) << "the stored size itself";
    EXPECT_EQ(e.chkBold->Value(), 1);
    EXPECT_EQ(e.chkUnderline->Value(), 1);
    EXPECT_EQ(e.cmdColor->BackColor(), 255);
    EXPECT_FALSE(e.optLeft->Value() || e.optCenter->Value() || e.optRight->Value() || e.optJustify->Value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, AQuarterTurnedFrameIsEditedAlongItsLines) {
    // A quarter turn in either direction swaps the sides, so a 3000 x 1200 frame is edited in a
    // box 1200 wide and 3000 high. Half a turn keeps the lines along the same side and changes
    // nothing.
    const struct {
        int angle;
        bool swapped;
    } cases[] = {{270, true}, {-90, true}, {90, true}, {180, false}, {-180, false}, {0, false}};
    for (const auto& c : cases) {
        editor.ProcessText_PB(3000, 1200, int16_t(c.angle), nullptr, target(1));
        const double width = editor.txtText->Width(), height = editor.txtText->Height();
        // Controls sit on whole pixels, so sizes given in twips may be off by one pixel, which is
        // 15 twips.
        EXPECT_NEAR(width, c.swapped ? 1200 : 3000, 15) << c.angle;
        EXPECT_NEAR(height, c.swapped ? 3000 : 1200, 15) << c.angle;
        editor.cmdCancel_Click();
    }
}

TEST_F(TextEditorTest, TheStoredTagsOpenAsLinesAndBlanks) {
    // The hard break opens as a line break, but the soft one only as a blank, because the box
    // breaks the lines itself and a stored soft break would otherwise become part of the text.
    platform::SetNodeText(text(1), QStringLiteral("A<RETURN/>B<SOFT_RETURN/>C<NBSP/>D<EURO/>"));
    platform::SetAttr(text(1), "COLOR", QString());
    // The alignment is matched as written: "left" in small letters is not "LEFT", so no button
    // goes down.
    platform::SetAttr(text(1), "HALIGN", QStringLiteral("left"));
    showFont("Arial", 12);
    frmTextProcessor& e = openText(1);
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("A\r\nB C D\u20AC"));
    EXPECT_EQ(e.cmdColor->BackColor(), 0) << "an empty colour is black";
    EXPECT_FALSE(e.optLeft->Value() || e.optCenter->Value() || e.optRight->Value() || e.optJustify->Value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, AWideFrameWidensTheWindowAndAHugeOneScrolls) {
    showFont("Arial", 12);
    const double design = openText(1, 5655, 600).ClientWidthTwips();
    editor.cmdCancel_Click();
    // Up to 5655 twips the window keeps its designed width; beyond that it grows by what the frame
    // has more. The tolerance is one pixel plus the single twip between 5655 and 5656.
    EXPECT_NEAR(openText(1, 5656 + 600, 600).ClientWidthTwips(), design + 600, 16);
    EXPECT_FALSE(editor.HScroll1->Visible());
    editor.cmdCancel_Click();

    // Beyond 800 x 600 pixels the box scrolls inside the window.
    frmTextProcessor& e = openText(1, 20000, 12000);
    EXPECT_TRUE(e.HScroll1->Visible());
    EXPECT_TRUE(e.VScroll1->Visible());
    EXPECT_EQ(e.txtText->Parent(), e.frmScrollWindow);
    // 800 pixels with the window's frame hold the scroll window, the vertical bar beside it.
    EXPECT_NEAR(e.frmScrollWindow->Width(), 800 * 15 - 330, 15);
    EXPECT_NEAR(e.ClientWidthTwips(), e.frmScrollWindow->Width() + 255 + 240, 15);
    // The bar runs over the hidden part of the box: 20000 twips less the 11670 of the scroll
    // window leaves about 8330.
    EXPECT_NEAR(e.HScroll1->Max(), e.txtText->Width() - e.frmScrollWindow->Width(), 15);
    // Scrolling right moves the box left by the same amount inside the scroll window, hence the
    // negative position.
    e.HScroll1->SetValue(500);
    EXPECT_NEAR(e.txtText->Left(), -500, 15);
    EXPECT_TRUE(errors.empty());
}

// A box higher than its window scrolls down with the caret: lines typed below the window's last one
// come into sight, the first line leaves it.
TEST_F(TextEditorTest, AHugeBoxScrollsDownWithTheLinesTyped) {
    showFont("Arial", 12);
    // 9000 x 30000 twips are 600 x 2000 pixels: too high for the window but not too wide, so only
    // the vertical bar appears.
    frmTextProcessor& e = openText(1, 9000, 30000);
    ASSERT_TRUE(e.VScroll1->Visible());
    ASSERT_FALSE(e.HScroll1->Visible());
    // The rows of the scroll window that show letters, as it paints.
    const auto inkRows = [&] {
        const QImage img = e.frmScrollWindow->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Starts as an empty range, with the first row below the picture and the last above it. If
        // no dark pixel is found the last row stays -1, which the ASSERTs below take for no text
        // in sight.
        std::pair<int, int> rows{img.height(), -1};
        // A pixel counts as a letter when its grey is under 128. The text's colour 1F3F7F has a
        // grey of 62, well below that, and the white background is far above.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) rows = {std::min(rows.first, y), std::max(rows.second, y)};
        return std::pair{rows, img.height()};
    };
    const auto [opened, height] = inkRows();
    ASSERT_GE(opened.second, 0) << "the text shows";
    EXPECT_LT(opened.second, height / 4) << "at the top";
    // With 61 lines of at least 240 twips the text is over 14600 twips high. That is more than the
    // 9000 twips of a 600-pixel window and still within the frame's 30000, so the window has to
    // scroll and nothing is refused.
    for (int k = 0; k < 60; ++k) key(e, Qt::Key_Return);
    type(e, QStringLiteral("Tail"));
    ASSERT_TRUE(shownMessages().isEmpty()) << "it fits";
    const auto [typed, _] = inkRows();
    ASSERT_GE(typed.second, 0) << "the line typed last shows";
    EXPECT_GT(typed.first, height / 2) << "only the lines near the caret: the first one left the window";
    EXPECT_LT(typed.second, height) << "the caret's line whole";
    EXPECT_TRUE(errors.empty());
}

// --- committing ---

TEST_F(TextEditorTest, OkWritesTheCleanedTextAndTheFormatAsOneUndoStep) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 6000, 3000);
    // Each kind of clean-up has its place in this text: blanks at the ends go, a run of blanks
    // shrinks to one, the blank before a break goes, and four breaks in a row become two.
    e.txtText->SetText(QStringLiteral("  Hello   world \r\n\r\n\r\n\r\nBye "));
    e.chkBold->SetValue(1);
    e.chkItalic->SetValue(1);
    e.SetForeColor(0x0000FF);
    e.optJustify->SetValue(true);
    // Whatever the opening and the controls caused is dropped, so the list below holds only what
    // OK announced.
    window.calls.clear();
    e.cmdOK_Click();
    EXPECT_EQ(stored(1), QStringLiteral("Hello world\r\n\r\nBye"));
    EXPECT_EQ(attr(1, "EMPH"), QStringLiteral("BOLDITALIC"));
    EXPECT_EQ(attr(1, "COLOR"), QStringLiteral("FF0000"));
    EXPECT_EQ(attr(1, "HALIGN"), QStringLiteral("JUSTIFY"));
    EXPECT_EQ(attr(1, "SIZE"), QStringLiteral("12pt"));
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(window.calls, QStringList{"ElementChanged(page 1,TEXT 1)"}) << "the views follow the text alone";
    EXPECT_FALSE(e.IsLoaded());
    mnuUndo_Click();
    EXPECT_EQ(stored(1), QStringLiteral("Hello"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, TheStoredSoftReturnsAreWhereThePageBreaksTheLines) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1, 1500, 3000);
    type(e, QStringLiteral(" there, this text wraps"));
    // Copied before OK, because OK unloads the editor and its layout can no longer be asked
    // afterwards.
    const std::vector<int> starts = e.ShownLayout()->LineStarts();
    // The text must really wrap, or the count below would compare zero with zero.
    ASSERT_GE(starts.size(), 1u);
    e.cmdOK_Click();
    const QString raw = platform::NodeText(text(1));
    // LineStarts leaves out the first line, so its size is the number of breaks and matches the
    // soft returns stored one for one.
    EXPECT_EQ(raw.count(kTagSoftReturn), qsizetype(starts.size()));
    EXPECT_FALSE(raw.contains(u' ')) << "blanks are stored as tags";
}

TEST_F(TextEditorTest, ABreakAfterTheFirstCharacterIsNotStored) {
    // A frame narrower than two letters breaks "WWW" after each one; the page records no break after
    // the very first character, so neither does the stored text.
    showFont("Arial", 12);
    // 300 twips are 20 pixels, while a single W at 12 points takes over 200 twips, so each letter
    // gets a line. The height leaves room for all three.
    frmTextProcessor& e = openText(1, 300, 3000);
    e.txtText->SetText(QStringLiteral("WWW"));
    // The lines start at characters 1 and 2. The break at 1 is the one that is not stored, the
    // break at 2 is, which gives "WW<SOFT_RETURN/>W".
    ASSERT_EQ(e.ShownLayout()->LineStarts(), (std::vector<int>{1, 2}));
    e.cmdOK_Click();
    EXPECT_EQ(platform::NodeText(text(1)), QStringLiteral("WW<SOFT_RETURN/>W"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, EmptyingTheTextLeavesTheElementEmpty) {
    showFont("Arial", 12);
    frmTextProcessor& e = openText(1);
    // Tabs and blanks alone are cleaned down to nothing.
    e.txtText->SetText(QStringLiteral("\t  \t "));
    e.cmdOK_Click();
    EXPECT_EQ(platform::NodeText(text(1)), QString());
    EXPECT_EQ(attr(1, "EMPH"), QString());
    // An empty value is not enough: the attribute itself has to be on the element still.
    EXPECT_TRUE(text(1).attribute("EMPH"));
}

TEST_F(TextEditorTest, KeepingTheFormatStoresTheDefaultsWithoutAnAlignmentWhenNoneIsChosen) {
    // "odd" matches none of the four buttons, so none is down when OK is pressed. Both places that
    // hold an alignment, the element and the stored default, must then keep what they had.
    platform::SetAttr(text(1), "HALIGN", QStringLiteral("odd"));
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("FontAlign"), QStringLiteral("R"));
    showFont("Arial", 12, false, false, true);
    frmTextProcessor& e = openText(1);
    // Red is written in two forms: the settings get the plain number 255 and the document FF0000.
    e.SetForeColor(0x0000FF);
    e.chkSave->SetValue(1);
    e.cmdOK_Click();
    const auto setting = [&](const char* key) { return platform::GetSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key)); };
    EXPECT_EQ(setting("Font"), QStringLiteral("Arial"));
    EXPECT_EQ(setting("FontSize"), QStringLiteral("12pt"));
    EXPECT_EQ(setting("FontColor"), QStringLiteral("255"));
    EXPECT_EQ(setting("FontUnderline"), QStringLiteral("1"));
    EXPECT_EQ(setting("FontBold"), QStringLiteral("0"));
    EXPECT_EQ(setting("FontAlign"), QStringLiteral("R")) << "no button down: the stored default stays";
    EXPECT_EQ(attr(1, "COLOR"), QStringLiteral("FF0000"));
    EXPECT_EQ(attr(1, "HALIGN"), QStringLiteral("odd"));
    EXPECT_EQ(attr(1, "UNDERLINE"), QStringLiteral("1"));
}

TEST_F(TextEditorTest, AllTextsTakeTheFormatOnlyWhenTheUserConfirmsAndOneUndoBringsThemBack) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1);
    e.chkAll->SetValue(1);
    e.chkSave->SetValue(1);
    e.optCenter->SetValue(true);
    // The whole document is kept as text, so both the refusal and the undo can be checked against
    // everything in it and not just the attributes a case thinks of.
    const QString before = domAlbum.xml();
    // The answer No has to hold back the stored defaults as well, although chkSave is checked, so
    // the question must come before the first write of any kind.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    e.cmdOK_Click();
    EXPECT_TRUE(e.IsLoaded() && e.Visible()) << "No leaves the editor open";
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Font")), QString());
    EXPECT_EQ(iStack, 0);

    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    // The same window is used again with its choices untouched; only the answer differs.
    e.cmdOK_Click();
    EXPECT_FALSE(e.IsLoaded());
    const pugi::xml_node other = ChildAt(domAlbum.documentElement(), 1).child("TEXT");
    // These are the two texts the editor was not opened on, one on the same page and one on the
    // next. They had other fonts, sizes and emphasis, so each value shows that it was overwritten.
    for (const pugi::xml_node& t : {text(2), other}) {
        EXPECT_EQ(platform::Attr(t, "FONT"), QStringLiteral("Times New Roman"));
        EXPECT_EQ(platform::Attr(t, "SIZE"), QStringLiteral("12pt"));
        EXPECT_EQ(platform::Attr(t, "HALIGN"), QStringLiteral("CENTER"));
        EXPECT_EQ(platform::Attr(t, "COLOR"), QStringLiteral("1F3F7F"));
        EXPECT_EQ(platform::Attr(t, "EMPH"), QString());
        // The old soft breaks were made for the old format, so they are removed along with it, and
        // the stored blanks turn into plain ones.
        EXPECT_FALSE(platform::NodeText(t).contains(kTagSoftReturn));
        EXPECT_FALSE(platform::NodeText(t).contains(kTagNbsp));
    }
    // Stored as "On<NBSP/>page<SOFT_RETURN/>two" before; each of the two tags leaves one blank, so
    // no words run together.
    EXPECT_EQ(platform::NodeText(other), QStringLiteral("On page two"));
    EXPECT_EQ(window.calls, (QStringList{"PartLookChanged(page 1,TextFormat)", "PartLookChanged(page 2,TextFormat)", "ElementChanged(page 1,TEXT 1)"}))
        << "every page's texts, then the edited one";
    EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("FontAlign")), QStringLiteral("C"));
    EXPECT_EQ(iStack, 1) << "one step for the whole commit";
    mnuUndo_Click();
    EXPECT_EQ(domAlbum.xml(), before) << "the other texts come back too";
    EXPECT_TRUE(errors.empty());
}

// The frame is the one the editor opened: the main window's selection and view may change while the
// user types.
TEST_F(TextEditorTest, OkWritesTheFrameItOpenedAndASecondOpeningOnlyBringsItForward) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1);
    type(e, QStringLiteral(" there"));
    // Asks for another frame with another size while the first is still open. Nothing of it may be
    // taken over, or the typed text would end up in the wrong frame.
    editor.ProcessText_RTB(2000, 800, *host.txt, target(3));
    EXPECT_EQ(e.txtText->Text(), QStringLiteral("Hello there")) << "the open editor keeps its frame";
    // The main window now shows another tab when OK is pressed; the text must still go to page 1,
    // where the editor was opened.
    window.tabKey = QStringLiteral("tab1");
    e.cmdOK_Click();
    EXPECT_EQ(stored(1), QStringLiteral("Hello there"));
    EXPECT_EQ(stored(2), QStringLiteral("Two words"));
    EXPECT_TRUE(errors.empty());

    // The opened frame deleted meanwhile, even without a word to the editor: the frame that moved
    // into its place keeps its text, and the user is told.
    openText(1);
    type(e, QStringLiteral("!"));
    // The node is taken out directly in the document, without the edit functions and so without an
    // announcement. The editor has to find out by itself at OK that its frame is gone.
    text(1).parent().remove_child(text(1));
    testsupport::Dialogs().Reset();
    e.cmdOK_Click();
    EXPECT_EQ(stored(1), QStringLiteral("Two words"));
    EXPECT_EQ(shownMessages(), QStringList{kGone});
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(e.IsLoaded()) << "open to be cancelled";
}

// The editor follows its frame through what the main window does while it is open: the frames
// removed, restacked or added there, and the undo and redo of those and of other edits. OK writes
// into the frame it opened, at whatever slot it holds now, or tells that it is gone and writes
// nothing.
TEST_F(TextEditorTest, OkFollowsItsFrameThroughTheEditsAndUndosOfTheMainWindow) {
    // Looked up at each use instead of being kept, so each step works on the node the document has
    // at that moment.
    const auto page1 = [] { return ChildAt(domAlbum.documentElement(), 0); };
    const auto removeText = [](pugi::xml_node e) {
        platform::Guard g(QStringLiteral("test"));
        ASSERT_TRUE(elementedits::Remove(g, e));
    };
    // Sets LEFT through the regular edit, so the change becomes a step that mnuUndo_Click can take
    // back.
    const auto move = [](pugi::xml_node e, const char* left) {
        platform::Guard g(QStringLiteral("test"));
        ASSERT_TRUE(elementedits::SetAttributes(g, e, elementedits::Values{{"LEFT", QString::fromLatin1(left)}}));
    };
    // In each row "!" is typed into the opened text before the main window does its part, so the
    // mark shows where OK wrote. In the first row slot 2 is opened and slot 1 deleted: the text
    // moves up, and "Two words!" must be found in slot 1 with slot 2 empty.
    const struct {
        const char* why;
        int opened;                          // the slot of page 1's texts opened
        std::function<void()> meanwhile;     // in the main window
        const char* firstText, *secondText;  // page 1's texts after OK, "" for a slot with none
        bool gone;
        std::function<void()> before = [] {}; // before the editor opens
    } cases[] = {
        {"a text before it deleted", 2, [&] { removeText(text(1)); }, "Two words!", "", false},
        {"a text before it deleted and the deletion undone", 2, [&] {
             removeText(text(1));
             mnuUndo_Click();
         }, "Hello", "Two words!", false},
        {"an edit elsewhere undone", 1, [&] {
             // Child 1 of the page is the picture, so neither text is touched by the edit or its
             // undo.
             move(ChildAt(page1(), 1), "700");
             mnuUndo_Click();
         }, "Hello!", "Two words", false},
        {"an edit elsewhere undone and redone", 1, [&] {
             move(ChildAt(page1(), 1), "700");
             mnuUndo_Click();
             mnuRedo_Click();
         }, "Hello!", "Two words", false},
        {"a move of the frame itself undone", 1, [&] {
             // The undone step changes the very element the editor is tied to, which must not make
             // the editor take it for gone.
             move(text(1), "900");
             mnuUndo_Click();
         }, "Hello!", "Two words", false},
        {"a move of it made before it opened undone", 2, [] { mnuUndo_Click(); }, "Hello", "Two words!", false,
         [&] { move(text(2), "300"); }},
        {"the frame deleted", 1, [&] { removeText(text(1)); }, "Two words", "", true},
        {"the frame deleted and the deletion undone", 1, [&] {
             removeText(text(1));
             mnuUndo_Click();
         }, "Hello!", "Two words", false},
        {"the texts restacked", 1, [&] {
             platform::Guard g(QStringLiteral("test"));
             ASSERT_TRUE(elementedits::Restack(g, page1(), "TEXT", [&](const std::function<void()>& before) {
                 before();
                 // Moves the first text behind the last child, so the opened frame goes from slot
                 // 1 to slot 2; Moved reports exactly this pair. before() is called ahead of it,
                 // while the page still has its old order.
                 page1().append_move(text(1));
                 return stacking::Moved{1, 2};
             }));
         }, "Two words", "Hello!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Loading empties the undo stack too, so the undo in a row can reach only that row's own
        // edits.
        loadAlbum();
        c.before();
        showFont("Times New Roman", 12);
        frmTextProcessor& e = openText(c.opened, 6000, 3000);
        type(e, QStringLiteral("!"));
        c.meanwhile();
        // Only what OK itself shows is to be compared with the expected message.
        testsupport::Dialogs().Reset();
        e.cmdOK_Click();
        // After a deletion the page may have a single text; the missing slot counts as an empty
        // string, as the table writes it.
        const QString second = text(2) ? stored(2) : QString();
        EXPECT_EQ(stored(1), QString::fromLatin1(c.firstText));
        EXPECT_EQ(second, QString::fromLatin1(c.secondText));
        EXPECT_EQ(shownMessages(), c.gone ? QStringList{kGone} : QStringList{});
        EXPECT_EQ(e.IsLoaded(), c.gone);
        EXPECT_TRUE(errors.empty());
        // Where the frame is gone the editor stays open after OK. It has to be closed before the
        // next row, which would otherwise get this old window back instead of a new opening.
        if (e.IsLoaded()) e.cmdCancel_Click();
    }
}

// A frame that an undo takes away (it was added by the edit undone) is gone; its redo brings it back.
TEST_F(TextEditorTest, AFrameTheUndoTakesAwayIsGoneUntilTheRedoBringsItBack) {
    showFont("Times New Roman", 12);
    pugi::xml_node added;
    {
        // The guard lives only in this block and has ended before the editor opens.
        platform::Guard g(QStringLiteral("test"));
        added = elementedits::Append(g, ChildAt(domAlbum.documentElement(), 0), [](pugi::xml_node page) {
            pugi::xml_node t = page.append_child("TEXT");
            platform::SetAttr(t, "COLOR", QStringLiteral("000000"));
            platform::SetNodeText(t, QStringLiteral("New"));
            return t;
        });
    }
    ASSERT_TRUE(added);
    // The page had two texts, so the appended one is the third.
    frmTextProcessor& e = openText(3, 6000, 3000);
    ASSERT_EQ(e.txtText->Text(), QStringLiteral("New"));
    type(e, QStringLiteral("!"));
    mnuUndo_Click();
    // Makes sure the undo really removed the frame; otherwise the refusal below would prove
    // nothing.
    ASSERT_FALSE(text(3));
    const QString before = domAlbum.xml();
    testsupport::Dialogs().Reset();
    e.cmdOK_Click();
    EXPECT_EQ(shownMessages(), QStringList{kGone});
    EXPECT_EQ(domAlbum.xml(), before) << "nothing written";
    EXPECT_TRUE(e.IsLoaded());

    // The editor is still open from the refused OK and still holds "New!". After the redo a second
    // OK must find the frame again and write it, so the user loses nothing.
    mnuRedo_Click();
    testsupport::Dialogs().Reset();
    e.cmdOK_Click();
    EXPECT_EQ(stored(3), QStringLiteral("New!"));
    EXPECT_EQ(shownMessages(), QStringList{});
    EXPECT_FALSE(e.IsLoaded());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, ClosingTheAlbumClosesTheEditorWithoutWriting) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1);
    type(e, QStringLiteral(" there"));
    platform::Guard g(QStringLiteral("test"));
    // The announcement alone must close the editor: no button is pressed, and the typed text is
    // dropped.
    AnnounceDocumentClosed(g);
    EXPECT_FALSE(e.IsLoaded());
    EXPECT_EQ(stored(1), QStringLiteral("Hello"));
    EXPECT_TRUE(errors.empty());
}

// A cover text lies in the cover document, or for a one-piece cover in the element after the pages.
TEST_F(TextEditorTest, ACoverTextIsFoundInItsCoverDocumentOrAfterThePages) {
    showFont("Arial", 12);
    // Two parts with one text each, so the part and the text within it can be told apart by their
    // content.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral("<COVER><PART><TEXT COLOR=\"000000\">Front</TEXT></PART>"
                                                "<PART><TEXT COLOR=\"000000\">Back</TEXT></PART></COVER>")));
    pugi::xml_node spCover = domAlbum.documentElement().append_child("COVER");
    pugi::xml_node spText = spCover.append_child("TEXT");
    platform::SetAttr(spText, "COLOR", QStringLiteral("000000"));
    platform::SetNodeText(spText, QStringLiteral("One piece"));
    // With iMaxTxt at 10, index 1 is the first text of the first part and 11 the first of the
    // second. For the one-piece cover the same 11 leads to the COVER element behind the pages and
    // is announced as cover 1.
    const struct {
        const char* cover;
        int index;
        pugi::xml_node element;
        const char* opens;
        const char* announced;
    } cases[] = {{"WP", 11, ChildAt(domCover.documentElement(), 1).child("TEXT"), "Back", "ElementChanged(cover 2,TEXT 1)"},
                 {"WP", 1, ChildAt(domCover.documentElement(), 0).child("TEXT"), "Front", "ElementChanged(cover 1,TEXT 1)"},
                 {"SP", 11, spCover.child("TEXT"), "One piece", "ElementChanged(cover 1,TEXT 1)"}};
    for (const auto& c : cases) {
        sCover = QString::fromLatin1(c.cover);
        frmTextProcessor::Target at = target(c.index, 2835, 1500);
        // This flag sends the index to the cover; without it the same number would mean a text on
        // a page.
        at.cover = true;
        window.tabKey = QStringLiteral("tab3");
        editor.ProcessText_RTB(2835, 1500, *host.txt, at);
        EXPECT_EQ(editor.txtText->Text(), QString::fromLatin1(c.opens)) << c.cover << ' ' << c.index;
        type(editor, QStringLiteral("!"));
        window.calls.clear();
        editor.cmdOK_Click();
        EXPECT_EQ(GetSoftReturnTags(XMLToString(platform::NodeText(c.element))), QString::fromLatin1(c.opens) + u'!') << c.cover << ' ' << c.index;
        EXPECT_EQ(window.calls, QStringList{QString::fromLatin1(c.announced)}) << c.cover << ' ' << c.index;
    }
    // TearDown clears the album but not this second document, so the case does it itself.
    domCover.Clear();
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextEditorTest, CancelWritesNothingAndAnnouncesNothing) {
    showFont("Times New Roman", 12);
    frmTextProcessor& e = openText(1);
    type(e, QStringLiteral(" there"));
    // The opening and the typing are not in question here; from this point on the list must stay
    // empty.
    window.calls.clear();
    e.cmdCancel_Click();
    EXPECT_EQ(stored(1), QStringLiteral("Hello"));
    // Cancel leaves no undo step and does not mark the album as changed, so the user is not led to
    // save something that never happened.
    EXPECT_EQ(iStack, 0);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(window.calls, QStringList{});
    EXPECT_FALSE(e.IsLoaded());
}

} // namespace
