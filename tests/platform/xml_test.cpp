// XML document access: loading and its error details, writing as the editor writes, no entity
// resolution, attribute helpers.
#include "platform/errors.h"
#include "platform/xml.h"
#include "support/allocation_cap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

// TEST_DATA_DIR has to be a string literal that the build defines, because the compiler joins it
// to "/xml" before QStringLiteral sees it.
const QString kData = QStringLiteral(TEST_DATA_DIR "/xml");

// A file that can't be opened reads as "<missing>" and not as an empty array, so a comparison with
// expected bytes fails with a telling value, and a check for empty content can't pass by accident.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE and ASSERT_EQ need a void function and leave just this helper: a failed write is
// reported, but the calling test runs on. Truncate matters because several tests write one path
// repeatedly, and the tail of a longer earlier file would otherwise stay behind a shorter one.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(Xml, LoadXmlOfGoodText) {
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QString::fromUtf8("<ALBUM NAME=\"Été\"><PAGE NR=\"1\"><TEXT>a &amp; b</TEXT></PAGE></ALBUM>")));
    // Zero is the code of a load without error; the failure tests rely on the same convention when
    // they expect a code other than zero.
    EXPECT_EQ(doc.parseError().errorCode, 0);
    ASSERT_TRUE(doc.HasRoot());
    const auto root = doc.documentElement();
    EXPECT_STREQ(root.name(), "ALBUM");
    EXPECT_EQ(Attr(root, "NAME"), QString::fromUtf8("Été"));
    // The entity in the source, "&amp;", arrives as a plain "&": the tree holds decoded text, and
    // escaping belongs to writing.
    EXPECT_EQ(NodeText(root.child("PAGE").child("TEXT")), QStringLiteral("a & b"));
}

// The five details are errorCode, line, linepos, srcText and reason. Line and column count from 1,
// and the column counts characters of the decoded line. In broken.xml's "    <TEXT>a</TEX>", four
// blanks, "<TEXT>", "a" and "</" fill columns 1 to 13, so the wrong tag name stands at 14.
TEST(Xml, ParseErrorGivesItsFiveDetails) {
    struct Case {
        const char* name;
        std::function<bool(XmlDocument&)> load;
        long line, linepos;
        QString srcText;
    };
    const QByteArray latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<A>\r\n<B T=\"\xE9\xE9\"></C>\r\n</A>\r\n");
    QTemporaryDir tmp;
    const QString latin1Path = tmp.filePath(QStringLiteral("latin1.xml"));
    writeFile(latin1Path, latin1);
    const QString bomPath = tmp.filePath(QStringLiteral("bom.xml"));
    writeFile(bomPath, "\xEF\xBB\xBF<A>\n <B x=1/>\n</A>");
    const Case cases[] = {
        {"mismatched end tag, text",
         [](XmlDocument& d) { return d.LoadXML(QString::fromUtf8(readFile(kData + QStringLiteral("/broken.xml")))); }, 3,
         14, QStringLiteral("    <TEXT>a</TEX>")},
        {"mismatched end tag, file", [](XmlDocument& d) { return d.Load(kData + QStringLiteral("/broken.xml")); }, 3, 14,
         QStringLiteral("    <TEXT>a</TEX>")},
        {"Latin-1 file with CRLF", [&](XmlDocument& d) { return d.Load(latin1Path); }, 3, 13,
         QString::fromUtf8("<B T=\"éé\"></C>")},
        {"UTF-8 file with BOM", [&](XmlDocument& d) { return d.Load(bomPath); }, 2, 7, QStringLiteral(" <B x=1/>")},
    };
    // Each case gets a fresh document, so no detail can be left over from the case before. A
    // failed parse must also leave no root, even where the opening elements were read without
    // error.
    for (const auto& c : cases) {
        XmlDocument doc;
        EXPECT_FALSE(c.load(doc)) << c.name;
        const XmlParseError& e = doc.parseError();
        EXPECT_NE(e.errorCode, 0) << c.name;
        EXPECT_EQ(e.line, c.line) << c.name;
        EXPECT_EQ(e.linepos, c.linepos) << c.name;
        EXPECT_EQ(e.srcText, c.srcText) << c.name;
        EXPECT_FALSE(e.reason.isEmpty()) << c.name;
        EXPECT_FALSE(doc.HasRoot()) << c.name;
    }
}

// Elements nested `depth` levels deep, the innermost empty.
QByteArray nested(int depth) {
    QByteArray text;
    // A level takes seven bytes, "<E>" and "</E>", so eight per level reserves enough for the
    // whole text at once: 2.4 million bytes for 300000 levels, of which 2.1 million are used.
    text.reserve(depth * 8);
    for (int i = 0; i < depth; ++i) text += "<E>";
    for (int i = 0; i < depth; ++i) text += "</E>";
    return text;
}

TEST(Xml, DocumentsNestedDeeperThanTheLimitAreRefused) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("deep.xml"));
    // The limit itself still loads and one level more does not, which pins the comparison to the
    // exact depth. The last case is far beyond it and must be refused in the same orderly way.
    const struct {
        int depth;
        bool loads;
    } cases[] = {{kMaxXmlNesting - 1, true}, {kMaxXmlNesting, true}, {kMaxXmlNesting + 1, false}, {300000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        const QByteArray text = nested(c.depth);
        writeFile(path, text);
        // Load and LoadXML must agree on both the verdict and the details, so the same bytes go
        // through each.
        for (const bool fromFile : {false, true}) {
            XmlDocument doc;
            const bool loaded = fromFile ? doc.Load(path) : doc.LoadXML(QString::fromLatin1(text));
            EXPECT_EQ(loaded, c.loads) << (fromFile ? "file" : "text");
            EXPECT_EQ(doc.HasRoot(), c.loads);
            if (c.loads) continue;
            const XmlParseError& e = doc.parseError();
            EXPECT_EQ(e.errorCode, kXmlNestedTooDeep);
            EXPECT_FALSE(e.reason.isEmpty());
            // The first element too deep: after kMaxXmlNesting openings of three characters.
            EXPECT_EQ(e.line, 1);
            // The column points at the element's name, not at its bracket. With a limit of 100,
            // the openings would fill columns 1 to 300, the next "<" would be at 301 and its "E"
            // at 302.
            EXPECT_EQ(e.linepos, 3 * kMaxXmlNesting + 2);
            // The line runs on well past the excerpt on both sides, so the excerpt has its full
            // size: three dots, kXmlExcerptChars before the error, as many from it onwards, and
            // three dots again.
            EXPECT_EQ(e.srcText.size(), 3 + 2 * kXmlExcerptChars + 3);
        }
    }
}

TEST(Xml, AnErrorOnALongLineShowsOnlyTheTextAroundIt) {
    // A truncated one-line album: the error stands where the text ends.
    QByteArray album = "<ALBUM>";
    while (album.size() < 1000000) album += "<PAGE NR=\"1\" BACKGROUND=\"White.jpg\"/>";
    // The text breaks off inside an attribute value, so nothing follows the error and the excerpt
    // is cut in front only.
    album += "<PAGE NR=\"2";
    // A euro sign is one UTF-16 unit but three bytes in UTF-8. A cut made at a byte offset could
    // fall inside one, and these two strings put such characters on both sides of the error.
    const QString euros(200, QChar(0x20AC));                                   // three bytes each
    const QString faces = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100); // two UTF-16 units each
    const QString dots = QStringLiteral("...");
    const struct {
        const char* name;
        QString text;
        QString around; // what the excerpt holds next to the error
        // Whether the excerpt must begin or end with dots. They mark text left out, so a line
        // shown to its end has none on that side.
        bool cutBefore, cutAfter;
    } cases[] = {
        {"a short line is shown whole", QStringLiteral("<A>\r\n  <B></C>\r\n</A>"), QStringLiteral("  <B></C>"), false, false},
        {"an error near the start", QStringLiteral("<A></B>") + QString(300, u'x'), QStringLiteral("<A></B>xxx"), false, true},
        {"an error near the end", QStringLiteral("<A>") + QString(300, u'x') + QStringLiteral("</B>"), QStringLiteral("xxx</B>"), true, false},
        {"a megabyte line", QString::fromLatin1(album), QStringLiteral("/><PAGE NR=\"2"), true, false},
        {"characters of three bytes", QStringLiteral("<A T=\"") + euros + QStringLiteral("\"></B>") + euros,
         QChar(0x20AC) + QStringLiteral("\"></B>") + QChar(0x20AC), true, true},
        {"characters beyond the basic plane", QStringLiteral("<A T=\"") + faces + QStringLiteral("\"></B>") + faces,
         QStringLiteral("\"></B>"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XmlDocument doc;
        ASSERT_FALSE(doc.LoadXML(c.text));
        const QString shown = doc.parseError().srcText;
        EXPECT_TRUE(shown.contains(c.around)) << shown.toStdString();
        EXPECT_EQ(shown.startsWith(dots), c.cutBefore) << shown.toStdString();
        EXPECT_EQ(shown.endsWith(dots), c.cutAfter) << shown.toStdString();
        // The upper bound holds for every row; a short line stays far below it.
        EXPECT_LE(shown.size(), 2 * kXmlExcerptChars + 2 * dots.size());
        // Whole characters of the line only, none of them broken by the cut.
        QString inner = shown;
        // The dots are no part of the source, so they come off first; what remains has to be found
        // verbatim in the loaded text.
        if (c.cutBefore) inner.remove(0, dots.size());
        if (c.cutAfter) inner.chop(dots.size());
        EXPECT_TRUE(c.text.contains(inner));
        EXPECT_FALSE(inner.contains(QChar(QChar::ReplacementCharacter)));
        // A round trip through UCS-4 exposes half a surrogate pair: a lone half can't be converted
        // to a code point and back unchanged, so the result would differ from the excerpt.
        const QList<uint> points = inner.toUcs4();
        EXPECT_EQ(QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size()), inner);
        if (c.cutBefore && c.cutAfter) {
            // The slack of two allows one UTF-16 unit on each side to be given up where the full
            // length would split a surrogate pair. It also keeps an excerpt cut on both sides from
            // being much shorter than intended.
            EXPECT_GE(inner.size(), 2 * kXmlExcerptChars - 2);
        }
    }
}

// One document is used for both loads on purpose: the unclosed "<A>" sets the error, and the good
// text after it must reset both code and reason.
TEST(Xml, SuccessfulLoadClearsTheEarlierError) {
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadXML(QStringLiteral("<A>")));
    EXPECT_NE(doc.parseError().errorCode, 0);
    EXPECT_TRUE(doc.LoadXML(QStringLiteral("<A/>")));
    EXPECT_EQ(doc.parseError().errorCode, 0);
    EXPECT_TRUE(doc.parseError().reason.isEmpty());
}

TEST(Xml, ExternalEntitiesAreNeverResolved) {
    // The entity names secret.txt beside the document; resolving it would bring its text in.
    ASSERT_TRUE(readFile(kData + QStringLiteral("/secret.txt")).contains("TOPSECRET"));
    // The check above makes sure that the marker can be read from secret.txt. Without it, a
    // missing data file would let the expectations below pass while proving nothing.
    XmlDocument doc;
    const bool loaded = doc.Load(kData + QStringLiteral("/external_entity.xml"));
    // The tree and the error excerpt are both searched before the load is asserted, so a leak is
    // reported even when the load itself fails.
    EXPECT_FALSE(doc.xml().contains(QStringLiteral("TOPSECRET")));
    EXPECT_FALSE(doc.parseError().srcText.contains(QStringLiteral("TOPSECRET")));
    ASSERT_TRUE(loaded) << doc.parseError().reason.toStdString();
    const auto root = doc.documentElement();
    EXPECT_FALSE(Attr(root, "NAME").contains(QStringLiteral("TOPSECRET")));
    EXPECT_FALSE(NodeText(root.child("TEXT")).contains(QStringLiteral("TOPSECRET")));
    // The text in front of the reference must survive. This shows that the element was really read
    // and that the marker isn't absent merely because the whole text was dropped.
    EXPECT_TRUE(NodeText(root.child("TEXT")).startsWith(QStringLiteral("before ")));
}

// Attributes keep the order in which they were first set, not an alphabetical one: Z, A, M, then
// ADDED. Setting A a second time changes its value but not its place.
TEST(Xml, SaveWritesAsTheEditorWrites) {
    XmlDocument doc;
    auto root = doc.ResetWithRoot("ALBUM");
    SetAttr(root, "Z", QStringLiteral("1"));
    SetAttr(root, "A", QStringLiteral("2"));
    SetAttr(root, "M", QStringLiteral("3"));
    SetAttr(root, "A", QStringLiteral("two"));  // replaced in place
    SetAttr(root, "ADDED", QStringLiteral("x")); // added at the end
    auto page = root.append_child("PAGE");
    SetAttr(page, "NR", QStringLiteral("1"));
    // The markup here is text, not child elements: it is stored as it stands and its brackets and
    // ampersand are escaped on writing.
    root.append_child("TEXT").text().set(QString::fromUtf8("<B>1 < 2 & é</B>").toUtf8().constData());

    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("album.aml"));
    doc.Save(path);
    // The output has no declaration, no indentation and no final line break, and an element
    // without content is closed in its own tag. The comparison is byte for byte, so any formatting
    // added by the writer would show.
    const QByteArray expected = QString::fromUtf8(
        "<ALBUM Z=\"1\" A=\"two\" M=\"3\" ADDED=\"x\"><PAGE NR=\"1\"/><TEXT>&lt;B&gt;1 &lt; 2 &amp; é&lt;/B&gt;</TEXT></ALBUM>")
                                    .toUtf8();
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(doc.xml().toUtf8(), expected);

    // Reading the file back undoes the escapes, so the text returns exactly as it was set.
    XmlDocument back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(NodeText(back.documentElement().child("TEXT")), QString::fromUtf8("<B>1 < 2 & é</B>"));
}

// Every node a document holds is written back as it was read, from a file and from text alike; only
// a declaration and a document type declaration are left out.
TEST(Xml, CommentsProcessingInstructionsAndCdataAreWrittenBack) {
    // The sample has a node before the root and one after it, text directly beside a CDATA
    // section, and an empty CDATA section. A parser or writer that merged text, escaped the
    // section's "<raw> & " or skipped empty nodes would change these bytes.
    const QByteArray kept = "<!-- before --><A X=\"1\"><!-- inside --><?tool run=\"1\"?><B>text<![CDATA[<raw> & ]]></B>"
                            "<![CDATA[]]><C/></A><?after?>";
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("a.xml"));
    writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE A>" + kept);
    XmlDocument fromFile, fromText;
    ASSERT_TRUE(fromFile.Load(path));
    ASSERT_TRUE(fromText.LoadXML(QString::fromUtf8("<?xml version=\"1.0\"?>" + kept)));
    EXPECT_EQ(fromFile.xml().toUtf8(), kept);
    EXPECT_EQ(fromText.xml().toUtf8(), kept);
    // Saving over the source file also shows the two omissions: afterwards it equals the kept
    // part, without declaration and document type.
    fromFile.Save(path);
    EXPECT_EQ(readFile(path), kept);
}

// Stepping through element children passes over every other kind of node.
TEST(Xml, ElementStepsPassOverOtherNodes) {
    XmlDocument doc;
    // The root has eight children, of which three are elements. Comments stand at both ends, so
    // first and last have to skip as well, and the gaps hold text with a processing instruction,
    // and a CDATA section.
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<R><!--a--><P N=\"1\"/>t<?pi?><P N=\"2\"/><![CDATA[c]]><P N=\"3\"/><!--z--></R>")));
    const pugi::xml_node root = doc.documentElement();
    EXPECT_EQ(ElementCount(root), 3);
    EXPECT_EQ(Attr(FirstElement(root), "N"), QStringLiteral("1"));
    EXPECT_EQ(Attr(LastElement(root), "N"), QStringLiteral("3"));
    EXPECT_EQ(Attr(NextElement(FirstElement(root)), "N"), QStringLiteral("2"));
    EXPECT_EQ(Attr(PreviousElement(LastElement(root)), "N"), QStringLiteral("2"));
    // Stepping past either end gives a null node, which converts to false; the trailing and
    // leading comments must not be returned instead.
    EXPECT_FALSE(NextElement(LastElement(root)));
    EXPECT_FALSE(PreviousElement(FirstElement(root)));
    // A root that has children but no elements must behave like an empty one.
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<R><!--only--></R>")));
    EXPECT_FALSE(FirstElement(doc.documentElement()));
    EXPECT_FALSE(LastElement(doc.documentElement()));
    EXPECT_EQ(ElementCount(doc.documentElement()), 0);
}

// Strictly well-formed: what a reader other than the editor's accepts, with the error it gives.
QString StrictReadError(const QByteArray& bytes) {
    // QXmlStreamReader reports atEnd after an error as well as at the end of the document, so the
    // loop ends in both cases and hasError tells them apart. An empty result means that the bytes
    // were accepted.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// A control character in the tree, whatever put it there (an old album read back, a text set
// directly), is never written: the serialiser's "&#01;" is not XML 1.0. Tab, line feed and carriage
// return stay, as references in an attribute.
TEST(Xml, ControlCharactersInTheTreeAreNeverWritten) {
    // The checker is tested before it is relied on: it must refuse a control character reference
    // and accept the three permitted ones, or its later approval would mean nothing.
    ASSERT_FALSE(StrictReadError("<A>a&#01;b</A>").isEmpty()) << "the strict reader refuses such a reference";
    ASSERT_TRUE(StrictReadError("<A B=\"&#09;&#10;&#13;\">a&#10;b</A>").isEmpty());
    struct Case {
        const char* what;
        QString text, attribute;
        QByteArray written;
    };
    // Every repeat holds one control character, 6000 in all. As "&#01;" each would take five bytes
    // beside the two letters, so the serialiser's form runs to 42000 bytes.
    const QString many = QStringLiteral("ab\x01").repeated(6000); // references across the writer's chunks
    // In an attribute, tab and line ends are written as references because a reader turns raw ones
    // into blanks; in text they stay raw. In the third row the text "&#01;" is typed characters
    // and not a control character, so it must survive as "&amp;#01;" while the real control
    // characters around it vanish.
    const Case cases[] = {
        {"bell and vertical tab", QStringLiteral("Dear\vfriends\a!"), QStringLiteral("x\x1Fy"), "<T V=\"xy\">Dearfriends!</T>"},
        {"tab, line feed and carriage return", QStringLiteral("a\tb\r\nc"), QStringLiteral("a\tb\r\nc"),
         "<T V=\"a&#09;b&#13;&#10;c\">a\tb\r\nc</T>"},
        {"escapes beside them", QStringLiteral("&\x02<\x1B&#01;"), QStringLiteral("\x0C\"&"), "<T V=\"&quot;&amp;\">&amp;&lt;&amp;#01;</T>"},
        {"many", many, QString(), "<T V=\"\">" + QByteArray("ab").repeated(6000) + "</T>"},
    };
    QTemporaryDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDocument doc;
        pugi::xml_node t = doc.ResetWithRoot("T");
        SetAttr(t, "V", c.attribute);
        SetNodeText(t, c.text);
        const QString path = tmp.filePath(QStringLiteral("doc.xml"));
        doc.Save(path);
        const QByteArray saved = readFile(path);
        // A long text's difference shown by its first differing bytes only.
        const auto differs = [](const QByteArray& a, const QByteArray& b) {
            // Finds the first index at which the two differ. Equal arrays give an empty result;
            // otherwise up to 40 bytes of each follow from there: "abc" against "abd" gives "c |
            // d", and "ab" against "abc" gives " | c".
            qsizetype i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
            return i == a.size() && i == b.size() ? QByteArray() : a.mid(i, 40) + " | " + b.mid(i, 40);
        };
        EXPECT_EQ(differs(saved, c.written), QByteArray());
        EXPECT_EQ(differs(doc.xml().toUtf8(), c.written), QByteArray());
        EXPECT_EQ(StrictReadError(saved), QString());
    }

    // An album that holds such references already is read, and written without them.
    XmlDocument old;
    // The control characters arrive both ways: as references in the attribute and the text, and
    // raw in the comment and the CDATA section, where XML has no references. The comment keeps its
    // two blanks once the character between them is gone.
    ASSERT_TRUE(old.LoadXML(QStringLiteral("<A B=\"&#11;x\"><!-- \x01 -->a&#01;b&#7;<![CDATA[c\x07]]></A>")));
    const QString path = tmp.filePath(QStringLiteral("old.xml"));
    old.Save(path);
    EXPECT_EQ(readFile(path), QByteArray("<A B=\"x\"><!--  -->ab<![CDATA[c]]></A>"));
    EXPECT_EQ(StrictReadError(readFile(path)), QString());
}

// A file is checked whole for UTF-8, not by its first bytes: one that stops being UTF-8 anywhere
// is refused where it does, unless it declares another encoding, in which it is then read.
TEST(Xml, AFileThatIsNotUtf8ThroughoutIsRefusedWhereItStops) {
    // The start is 23 bytes of root tag, six pages of 37 and 22 bytes up to "caf", 267 together.
    // The expected columns build on that sum: a bad byte right after it stands at 268, one after
    // "e " at 270.
    const QByteArray pages = QByteArray("<PAGE NR=\"1\" BACKGROUND=\"White.jpg\"/>").repeated(6);
    const QByteArray start = "<ALBUM PAGETYPE=\"20A4\">" + pages + "<PAGE NR=\"2\"><TEXT>caf"; // 267 bytes
    ASSERT_EQ(start.size(), 267);
    const QByteArray end = "</TEXT></PAGE></ALBUM>";
    struct Case {
        const char* what;
        QByteArray bytes;
        // The place is that of the first byte of the bad sequence. Columns count characters: in
        // the row with the byte-order mark, "<C T=\"" fills six, the two-byte letter is the
        // seventh, and the stray byte is at 8.
        long line, linepos; // 0: the file loads
    };
    const Case cases[] = {
        {"a Latin-1 letter and a surrogate after the first 200 bytes", start + "\xE9 \xED\xA0\x80" + end, 1, 268},
        {"a surrogate alone", start + "e \xED\xA0\x80" + end, 1, 270},
        {"an overlong slash", start + "e\xC0\xAF" + end, 1, 269},
        {"a value past the last character", start + "\xF4\x90\x80\x80" + end, 1, 268},
        {"a sequence the file ends inside", start + "\xE2\x82", 1, 268},
        {"a stray byte on a later line, after a byte-order mark", "\xEF\xBB\xBF<A>\r\n<B/>\r\n<C T=\"\xC3\xA9\xBF\"/></A>", 3, 8},
        {"characters of two, three and four bytes", start + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + end, 0, 0},
        {"a declared Latin-1 file", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + start + "\xE9" + end, 0, 0},
    };
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("album.aml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.bytes);
        XmlDocument doc;
        const bool loaded = doc.Load(path);
        EXPECT_EQ(loaded, c.line == 0);
        if (loaded) {
            // Six pages with NR 1 come first, so the page with the text is looked up by its
            // number. The text must go on after "caf", which shows that the characters under test
            // weren't dropped.
            const QString text = NodeText(doc.documentElement().find_child_by_attribute("PAGE", "NR", "2").child("TEXT"));
            EXPECT_TRUE(text.startsWith(QStringLiteral("caf")) && text.size() > 3) << text.toStdString();
            continue;
        }
        const XmlParseError& e = doc.parseError();
        // The refusal has its own code, so it can't be mistaken for a syntax error that the parser
        // found at the same place.
        EXPECT_EQ(e.errorCode, kXmlNotUtf8);
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.linepos, c.linepos);
        EXPECT_FALSE(e.reason.isEmpty());
        EXPECT_FALSE(doc.HasRoot());
    }
    // The text of the declared file is the Latin-1 letter.
    writeFile(path, cases[7].bytes);
    // The file just written is the eighth row, picked by its index 7. A row put in front of it
    // changes which file is read here.
    XmlDocument latin1;
    ASSERT_TRUE(latin1.Load(path));
    EXPECT_EQ(NodeText(latin1.documentElement().find_child_by_attribute("PAGE", "NR", "2").child("TEXT")), QString::fromUtf8("caf\xC3\xA9"));
}

// A file is parsed in place: the details of an error deep in a large file, many lines and blocks
// into it, are those of its own bytes.
TEST(Xml, AnErrorFarIntoAFileIsToldByItsOwnLineAndText) {
    const QString e(QChar(0xE9));
    const QByteArray bytes = "<A>\n" + QByteArray("<P/>\n").repeated(30000) + "<B T=\"" + e.repeated(100000).toUtf8() + "\"></C>\n</A>\n";
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("long.xml"));
    writeFile(path, bytes);
    XmlDocument doc;
    ASSERT_FALSE(doc.Load(path));
    const XmlParseError& error = doc.parseError();
    EXPECT_EQ(error.line, 30002);
    EXPECT_EQ(error.linepos, 100011);
    // The 76 letters and the four characters "\"></" are the 80 in front of the error. The line
    // ends right after it, so no dots follow.
    EXPECT_EQ(error.srcText, QStringLiteral("...") + e.repeated(76) + QStringLiteral("\"></C>"));
    EXPECT_NE(error.errorCode, 0);
}

// A failed parse takes no second copy of the file: an error at the end of a 48 MB document is told
// within less memory than two of it would need.
TEST(Xml, AFailedParseDoesNotReadTheFileAgain) {
    const qsizetype size = qsizetype(48) << 20;
    QByteArray bytes = "<A T=\"" + QByteArray(size, 'x') + "\"></B>";
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("big.xml"));
    writeFile(path, bytes);
    // The test's own 48 MB are given back before the cap is set; clear and squeeze together leave
    // no spare capacity behind.
    bytes.clear();
    bytes.squeeze();
    XmlDocument doc;
    {
        // One and a half times the size is 72 MB: enough for one copy of the document and some
        // working space, not for a second copy. The block ends the cap's life before the details
        // are checked.
        testsupport::AllocationCap cap(int64_t(size) * 3 / 2);
        ASSERT_TRUE(cap.Set());
        EXPECT_FALSE(doc.Load(path));
    }
    EXPECT_EQ(doc.parseError().line, 1);
    // Six characters up to the quote, the long value, and "\"></" before the name: size + 6 + 4 +
    // 1.
    EXPECT_EQ(doc.parseError().linepos, size + 11);
    EXPECT_EQ(doc.parseError().srcText, QStringLiteral("...") + QString(76, u'x') + QStringLiteral("\"></B>"));
}

// Whatever the tree holds, the writer writes UTF-8 only: bytes that are no sequence of it, and
// U+FFFE and U+FFFF, never reach the file, also where a long text is written in pieces.
TEST(Xml, TheWriterWritesOnlyUtf8Characters) {
    struct Case {
        const char* what;
        QByteArray value, written;
    };
    // The three characters take two, three and four bytes, nine a repeat and 360000 in all. Pieces
    // of a power-of-two size would therefore end at shifting places, often inside a sequence, and
    // must still be joined correctly.
    const QByteArray many = QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80").repeated(40000);
    // U+FFFE and U+FFFF are dropped while U+FFFD and U+FFFC, their direct neighbours, stay, so the
    // test has to match the exact characters. The stray byte in the last row also shifts
    // everything after it by one byte.
    const Case cases[] = {
        {"a Latin-1 letter and a surrogate", "caf\xE9 \xED\xA0\x80!", "caf !"},
        {"non-characters beside their neighbours", "a\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD\xEF\xBF\xBCz", "a\xEF\xBF\xBD\xEF\xBF\xBCz"},
        {"overlong forms, stray and cut sequences", "\xC0\xAF\x80x\xE2\x82y\xF0\x9F\x98", "xy"},
        {"valid characters of every length, many", many, many},
        {"many, with a stray byte among them", many + "\xFF" + many, many + many},
    };
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("doc.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDocument doc;
        pugi::xml_node t = doc.ResetWithRoot("T");
        // The values go in through pugixml as raw bytes. SetAttr and SetNodeText take a QString,
        // which can't carry malformed UTF-8 this far.
        t.append_attribute("V").set_value(c.value.constData());
        t.append_child(pugi::node_pcdata).set_value(c.value.constData());
        doc.Save(path);
        const QByteArray saved = readFile(path);
        const QByteArray expected = "<T V=\"" + c.written + "\">" + c.written + "</T>";
        // Compared as a truth value with the first 80 bytes shown, because EXPECT_EQ would print
        // hundreds of kilobytes on failure.
        EXPECT_TRUE(saved == expected) << saved.left(80).toStdString();
        EXPECT_TRUE(doc.xml().toUtf8() == expected);
        EXPECT_EQ(StrictReadError(saved), QString());
    }
}

// A file larger than any document is refused unread: no time and no memory go into it. A file of
// the system that says it is empty is read no further than that bound either.
TEST(Xml, AFileLargerThanAnyDocumentIsRefusedUnread) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("huge.aml"));
    // The first size is one byte over the bound. The second, 3 GB, also exceeds a signed 32-bit
    // number, so a size kept in an int would be misjudged.
    for (const qint64 size : {kMaxXmlDocumentBytes + 1, qint64(3) << 30}) {
        SCOPED_TRACE(size);
        writeFile(path, "<ALBUM PAGETYPE=\"20A4\">");
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(size)), 0); // sparse: a header, then zeros
        XmlDocument doc;
        {
            // 64 MB is far below the 3 GB of the second file, so reading that one in before
            // refusing it would run into the cap.
            testsupport::AllocationCap cap(int64_t(64) << 20);
            ASSERT_TRUE(cap.Set());
            EXPECT_FALSE(doc.Load(path));
        }
        EXPECT_EQ(doc.parseError().errorCode, kXmlTooLarge);
        // The reason names the size in whole megabytes, rounded up: 3 GB gives 3072, and one byte
        // more than a whole number of megabytes gives the next number.
        EXPECT_TRUE(doc.parseError().reason.contains(QStringLiteral("%1 MB").arg((size + (1 << 20) - 1) >> 20)))
            << doc.parseError().reason.toStdString();
        EXPECT_FALSE(doc.HasRoot());
    }
    XmlDocument doc;
    {
        testsupport::AllocationCap cap(int64_t(64) << 20);
        EXPECT_FALSE(doc.Load(QStringLiteral("/proc/self/mem")));
    }
    EXPECT_FALSE(doc.HasRoot());
}

// What stands at a document's name when it is no file says so in the reason.
TEST(Xml, AFileThatCannotBeOpenedIsNamedForWhatItIs) {
    QTemporaryDir tmp;
    const QString zero = tmp.filePath(QStringLiteral("zero.aml")), memory = tmp.filePath(QStringLiteral("memory.cml"));
    // Both targets can be opened but are no regular files, and /dev/zero has no end: a load that
    // simply read until the end would not return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), memory));
    QDir().mkpath(tmp.filePath(QStringLiteral("folder.aml")));
    struct Case {
        QString path;
        SourceLinks links;
        QString reason;
    };
    // Reasons are compared whole, so their wording is fixed here. With InFolder, a link leading
    // out is refused for that alone, before it matters that the target is a device. The sentence
    // on the link's target is added for links and is absent for /dev/null opened by its own name.
    const Case cases[] = {
        {zero, SourceLinks::Follow, QStringLiteral("The file is no document file but a device, a pipe or a socket. It is a link to /dev/zero.")},
        {zero, SourceLinks::InFolder,
         QStringLiteral("The file is a link that leads out of its folder, and a document is read only from its own folder. It is a link to /dev/zero.")},
        {memory, SourceLinks::InFolder,
         QStringLiteral("The file is a link that leads out of its folder, and a document is read only from its own folder. It is a link to /proc/self/mem.")},
        {QStringLiteral("/dev/null"), SourceLinks::Follow, QStringLiteral("The file is no document file but a device, a pipe or a socket.")},
        {tmp.filePath(QStringLiteral("folder.aml")), SourceLinks::Follow, QStringLiteral("A folder stands where the file belongs.")},
        {tmp.filePath(QStringLiteral("none.aml")), SourceLinks::Follow, QStringLiteral("The system cannot locate the object specified.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        XmlDocument doc;
        EXPECT_FALSE(doc.Load(c.path, c.links));
        EXPECT_EQ(doc.parseError().errorCode, kXmlNotOpened);
        EXPECT_EQ(doc.parseError().reason, c.reason);
    }
}

// A listing reads the head of a file only: a small file whole, of a larger one the root's start tag.
TEST(Xml, TheHeadOfAFileGivesItsRootAlone) {
    constexpr qint64 kHead = 4096;
    // 14000 bytes of pages, so a file that contains them is larger than the head of 4096 and takes
    // the path that reads the root's start tag alone.
    const QByteArray pages = QByteArray("<PAGE NR=\"1\"/>").repeated(1000);
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* root; // nullptr: refused
        int children;
        const char* order;
    };
    // A small file is parsed whole, so its broken end counts; in a large one the broken "<PAGE"
    // lies past the head and goes unnoticed. The end of the start tag has to be found with quotes
    // in mind, as in X='a>b', and the "<" in a comment or an entity declaration must not pass for
    // the root. A start tag with no end within the head is refused.
    const Case cases[] = {
        {"a small document whole", "<ALBUM ORDER=\"7\"><PAGE/></ALBUM>", "ALBUM", 1, "7"},
        {"a small broken document", "<ALBUM ORDER=\"7\"><PAGE></ALBUM>", nullptr, 0, ""},
        {"a large one, broken at its end", "<ALBUM ORDER=\"12&amp;3\" X='a>b'>" + pages + "<PAGE", "ALBUM", 0, "12&3"},
        {"after a declaration, a comment and a document type",
         "<?xml version=\"1.0\"?><!-- <X> --><!DOCTYPE ALBUM [<!ENTITY e \"<\">]><ALBUM ORDER=\"5\">" + pages + "</ALBUM>", "ALBUM", 0, "5"},
        {"an empty root of a large file", "<COVER ORDER=\"1\"/>" + QByteArray(kHead, ' '), "COVER", 0, "1"},
        {"a start tag longer than the head", "<ALBUM ORDER=\"" + QByteArray(kHead, '1') + "\">" + pages + "</ALBUM>", nullptr, 0, ""},
        {"a head that is not UTF-8", "<ALBUM ORDER=\"\xE9\">" + pages + "</ALBUM>", nullptr, 0, ""},
    };
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("album.aml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.bytes);
        XmlDocument doc;
        const bool loaded = doc.LoadHead(path, kHead);
        EXPECT_EQ(loaded, c.root != nullptr) << doc.parseError().reason.toStdString();
        if (!loaded) {
            EXPECT_NE(doc.parseError().errorCode, 0);
            continue;
        }
        EXPECT_STREQ(doc.documentElement().name(), c.root);
        // A root taken from a head has no children, although a thousand pages follow it in the
        // file.
        EXPECT_EQ(ElementCount(doc.documentElement()), c.children);
        EXPECT_EQ(Attr(doc.documentElement(), "ORDER"), QString::fromUtf8(c.order));
    }
    // Beyond the bound, unread.
    writeFile(path, "<ALBUM ORDER=\"1\">");
    // The bound on the whole file holds for LoadHead too, even though the start tag lies within
    // the first few bytes.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(kMaxXmlDocumentBytes + 1)), 0);
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadHead(path, kHead));
    EXPECT_EQ(doc.parseError().errorCode, kXmlTooLarge);
}

TEST(Xml, SaveReplacesThroughATemporaryFile) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("album.aml"));
    writeFile(path, "<OLD/>");
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<NEW/>")));
    doc.Save(path);
    EXPECT_EQ(readFile(path), QByteArray("<NEW/>"));
    // Hidden files are listed as well, so a temporary file left beside the document would be
    // found.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"album.aml"});

    // A folder that does not exist: 75, and nothing is left anywhere.
    const QString missing = tmp.filePath(QStringLiteral("none/album.aml"));
    // Try runs the call and hands back the error it raised, whose Number is checked. Save must
    // neither create the folder nor leave a temporary file elsewhere, as the listing with folders
    // included shows.
    EXPECT_EQ(Try([&] { doc.Save(missing); }).Number, 75);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("none"))));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"album.aml"});
    EXPECT_EQ(readFile(path), QByteArray("<NEW/>"));
}

TEST(Xml, LoadOfAMissingFileFails) {
    XmlDocument doc;
    // The document holds a good root first, so the failed load has to clear it: a caller must not
    // go on with the earlier content under the new name.
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<A/>")));
    QTemporaryDir tmp;
    EXPECT_FALSE(doc.Load(tmp.filePath(QStringLiteral("none.xml"))));
    EXPECT_NE(doc.parseError().errorCode, 0);
    EXPECT_FALSE(doc.parseError().reason.isEmpty());
    EXPECT_FALSE(doc.HasRoot());
}

TEST(Xml, AttributeAndNodeHelpers) {
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<A X=\"1\" EMPTY=\"\"/>")));
    const auto root = doc.documentElement();
    EXPECT_EQ(Attr(root, "X"), QStringLiteral("1"));
    // Attr gives an empty string for a missing attribute, for an empty one and for a null node, so
    // HasAttr is needed to tell the first two apart.
    EXPECT_EQ(Attr(root, "MISSING"), QString());
    EXPECT_TRUE(HasAttr(root, "EMPTY"));
    EXPECT_FALSE(HasAttr(root, "MISSING"));
    EXPECT_EQ(Attr(root.child("NONE"), "X"), QString());

    // Reading is lenient about null nodes, but Require and SetAttr raise error 91. Require hands a
    // valid node back unchanged, so it can wrap a lookup in place.
    EXPECT_EQ(Try([&] { Require(root.child("NONE")); }).Number, 91);
    EXPECT_EQ(Try([] { Require(pugi::xml_node()); }).Number, 91);
    EXPECT_EQ(Try([] { SetAttr(pugi::xml_node(), "X", QStringLiteral("1")); }).Number, 91);
    EXPECT_EQ(Require(root), root);
}

} // namespace
