#include "document/save_album.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace modGlobal;
using platform::Attr;

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

QString Ini(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(key)); }

// The cause of an I/O error that the disk gave, as a failed save tells it.
QString IoCause() {
    const QString crlf = platform::vbCrLf;
    return crlf + crlf + Ini("SaveSystemError") + crlf + platform::SystemErrorText(EIO) + crlf + crlf + Ini("SaveKept");
}

// An album folder "Trip" in a temporary albums root, a title with the changed marker, and a record of
// what the error handler receives.
class SaveAlbumTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip")));
        path = root.path() + QStringLiteral("\\Trip\\Trip.aml");
        sLanguage = QStringLiteral("de");
        sChanged = QStringLiteral("*");
        bCoverDoc = false;
        bSaved = false;
        window.window.title = QStringLiteral("Brand - Trip *");
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM PAGETYPE="20A4" VERSION="2.5"><PAGE NR="1"/></ALBUM>)")));
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER PICCOUNT=""><PAGE NR="1"/></COVER>)")));
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        platform::SetAppPath({});
        testsupport::Dialogs().Reset();
        iCurPage = 0;
        platform::SetErrorHandler({});
        domAlbum.Clear();
        domCover.Clear();
        sLanguage.clear();
        sChanged.clear();
        bCoverDoc = false;
        bSaved = true;
    }
    QString file(const QString& name) const { return root.filePath(QStringLiteral("Trip/") + name); }

    QTemporaryDir root;
    QString path;
    testsupport::ScopedMainWindow window;
    QStringList errors;
};

TEST_F(SaveAlbumTest, WritesTheDocumentsAndMarksTheAlbumSaved) {
    bCoverDoc = true;
    EXPECT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))),
              QStringLiteral(R"(<ALBUM PAGETYPE="20A4" VERSION="3.7v" PICCOUNT="0" LANG="de"><PAGE NR="1"/></ALBUM>)"));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml"))), QStringLiteral(R"(<COVER PICCOUNT="0"><PAGE NR="1"/></COVER>)"));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip"));
    // No backups of files that did not exist, and no temporary files left behind.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("Trip"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Trip.aml", "Trip.cml"}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(window.window.busy, (QStringList{"SetBusy(1)", "SetBusy(0)"}));
}

TEST_F(SaveAlbumTest, PutsEveryPageIntoItsStoredOrder) {
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM><PAGE NR="1"><TEXT N="a">x</TEXT><PICTURE N="b"/><CLIPART N="c"/><TEXT N="d"/></PAGE></ALBUM>)")));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))),
              QStringLiteral(R"(<ALBUM PICCOUNT="0" LANG="de"><PAGE NR="1"><PICTURE N="b"/><CLIPART N="c"/>)"
                             R"(<TEXT N="a">x</TEXT><TEXT N="d"/></PAGE></ALBUM>)"));
}

TEST_F(SaveAlbumTest, WritesNoCoverDocumentWithoutOne) {
    WriteText(file(QStringLiteral("Trip.cml")), "<COVER OLD=\"1\"/>");
    EXPECT_TRUE(SaveAlbum(path));
    // The old cover file stays, and is backed up all the same.
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml"))), QStringLiteral("<COVER OLD=\"1\"/>"));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml.bak"))), QStringLiteral("<COVER OLD=\"1\"/>"));
}

TEST_F(SaveAlbumTest, KeepsBackupsOfTheFilesItReplaces) {
    bCoverDoc = true;
    WriteText(file(QStringLiteral("Trip.aml")), "<ALBUM FIRST=\"1\"/>");
    WriteText(file(QStringLiteral("Trip.cml")), "<COVER FIRST=\"1\"/>");
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml.bak"))), QStringLiteral("<ALBUM FIRST=\"1\"/>"));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml.bak"))), QStringLiteral("<COVER FIRST=\"1\"/>"));
    // Saving again backs up what the first save wrote.
    const QString first = ReadText(file(QStringLiteral("Trip.aml")));
    platform::SetAttr(domAlbum.documentElement(), "ORDER", QStringLiteral("77"));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml.bak"))), first);
    EXPECT_TRUE(ReadText(file(QStringLiteral("Trip.aml"))).contains(QStringLiteral("ORDER=\"77\"")));
}

TEST_F(SaveAlbumTest, RaisesOnlyVersionsBeforeThree) {
    struct Case {
        const char* root;
        const char* version; // nullptr: none after saving
    };
    const Case cases[] = {
        {R"(<ALBUM VERSION="2.5"/>)", "3.7v"}, {R"(<ALBUM VERSION=""/>)", "3.7v"},
        {R"(<ALBUM VERSION="1"/>)", "3.7v"},   {R"(<ALBUM VERSION="3.1"/>)", "3.1"},
        {R"(<ALBUM VERSION="4.0"/>)", "4.0"},  {R"(<ALBUM VERSION="v2"/>)", "v2"},
        {R"(<ALBUM/>)", nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(domAlbum.LoadXML(QString::fromLatin1(c.root)));
        ASSERT_TRUE(SaveAlbum(path));
        platform::XmlDocument saved;
        ASSERT_TRUE(saved.Load(file(QStringLiteral("Trip.aml"))));
        const pugi::xml_node r = saved.documentElement();
        if (c.version)
            EXPECT_EQ(Attr(r, "VERSION"), QString::fromLatin1(c.version)) << c.root;
        else
            EXPECT_FALSE(platform::HasAttr(r, "VERSION")) << c.root;
    }
}

TEST_F(SaveAlbumTest, CountsTheAlbumsOwnPictureFiles) {
    bCoverDoc = true;
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM BACKGROUND="7.jpg">)"
        R"(<PAGE NR="1" BACKGROUND="12.jpg"><PICTURE FILE="_1.jpg" SOURCE="C:\a.jpg"/><PICTURE FILE="_1.jpg" SOURCE="C:\a.jpg"/></PAGE>)"
        R"(<PAGE NR="2" BACKGROUND="12.jpg"><PICTURE FILE="_2.jpg" SOURCE=""/><CLIPART FILE="Stars\x.gif"/></PAGE>)"
        R"(<PAGE NR="3" BACKGROUND="12.jpg"><FIXED_PICTURE FILE="_3.jpg" SOURCE="C:\b.jpg"/><TEXT FILE="_4.jpg" SOURCE="C:\c.jpg"/></PAGE>)"
        R"(<PAGE NR="4" BACKGROUND="White.jpg"/><PAGE NR="5" BACKGROUND="x1.jpg"/><PAGE NR="6" BACKGROUND=".jpg"/>)"
        R"(</ALBUM>)")));
    // The cover shows the album's page background twice on its parts and has no own files besides.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(
        R"(<COVER><PAGE NR="1" BACKGROUND="12.jpg"/><PAGE NR="2" BACKGROUND="12.jpg"/><PAGE NR="3" BACKGROUND="7.jpg"/></COVER>)")));
    ASSERT_TRUE(SaveAlbum(path));
    // 7.jpg, 12.jpg, _1.jpg and _3.jpg: a file counts once, a frame without source and clip-art not at all.
    EXPECT_EQ(Attr(domAlbum.documentElement(), "PICCOUNT"), QStringLiteral("4"));
    // The cover's own files (12.jpg, 7.jpg) less the pairs of pages sharing a background: 3 pages of the
    // album x 2 parts with 12.jpg; the roots' own backgrounds are not compared.
    EXPECT_EQ(Attr(domCover.documentElement(), "PICCOUNT"), QStringLiteral("-4"));
}

TEST_F(SaveAlbumTest, CountsAPictureSharedByFramesOnceAndACoverCanGoBelowZero) {
    bCoverDoc = true;
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM><PAGE NR="1" BACKGROUND="5.jpg"><PICTURE FILE="_1.jpg" SOURCE="C:\p.jpg"/></PAGE>)"
        R"(<PAGE NR="2" BACKGROUND="5.jpg"><PICTURE FILE="_1.jpg" SOURCE="C:\p.jpg"/></PAGE>)"
        R"(<PAGE NR="3" BACKGROUND="9.jpg"/><PAGE NR="4" BACKGROUND="9.jpg"/></ALBUM>)")));
    // The cover uses the background of two album pages, and nothing else of its own.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PAGE NR="1" BACKGROUND="9.jpg"/></COVER>)")));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(Attr(domAlbum.documentElement(), "PICCOUNT"), QStringLiteral("3")); // 5.jpg, _1.jpg, 9.jpg
    EXPECT_EQ(Attr(domCover.documentElement(), "PICCOUNT"), QStringLiteral("-1"));
}

TEST_F(SaveAlbumTest, FromThePageViewTheCurrentPagesCommittedBitmapGoes) {
    for (const char* tab : {"tab2", "tab1"}) {
        WriteText(file(QStringLiteral("4_.bmp")), "draft");
        WriteText(file(QStringLiteral("3.bmp")), "three");
        QFile::remove(file(QStringLiteral("4.bmp")));
        window.window.tabKey = QString::fromLatin1(tab);
        iCurPage = 4;
        ASSERT_TRUE(SaveAlbum(path));
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("4_.bmp")))) << tab;
        EXPECT_EQ(QFile::exists(file(QStringLiteral("4.bmp"))), std::string_view(tab) == "tab1") << tab;
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("3.bmp")))) << tab;
    }
}

// Each step of a save that can fail, failed on its own as a failing disk fails it: the album and its
// cover stay the old pair or become the new pair, each file whole; the user is told which and why,
// nothing is reported as the program's fault, and no temporary file is left.
TEST_F(SaveAlbumTest, AFailingStepLeavesTheOldPairWholeAndTellsTheUser) {
    using platform::SafeFileStep;
    enum class Told { Nothing, SaveError, NoBackup };
    struct Case {
        const char* label;
        SafeFileStep step;
        const char* target; // the file whose step fails; nullptr: none does
        Told told;
        const char* named = nullptr; // the file the message names
        bool oldFiles = true;        // an album and cover were there before the save
    };
    const Case cases[] = {
        {"nothing fails", SafeFileStep::Create, nullptr, Told::Nothing},
        {"album temporary file", SafeFileStep::Create, "Trip.aml", Told::SaveError, "Trip.aml"},
        {"album write, disk full", SafeFileStep::Write, "Trip.aml", Told::SaveError, "Trip.aml"},
        {"album backup, disk full", SafeFileStep::Write, "Trip.aml.bak", Told::NoBackup},
        {"album backup, rename onto .bak refused", SafeFileStep::Rename, "Trip.aml.bak", Told::NoBackup},
        {"cover backup", SafeFileStep::Rename, "Trip.cml.bak", Told::NoBackup},
        {"album rename", SafeFileStep::Rename, "Trip.aml", Told::SaveError, "Trip.aml"},
        {"cover temporary file", SafeFileStep::Create, "Trip.cml", Told::SaveError, "Trip.cml"},
        {"cover write, disk full", SafeFileStep::Write, "Trip.cml", Told::SaveError, "Trip.cml"},
        {"cover rename", SafeFileStep::Rename, "Trip.cml", Told::SaveError, "Trip.cml"},
        {"cover rename of a new album", SafeFileStep::Rename, "Trip.cml", Told::SaveError, "Trip.cml", false},
    };
    platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
    const QString noBackup = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("SaveBackup"));
    ASSERT_FALSE(noBackup.isEmpty());
    const QString ioCause = IoCause();
    const QByteArray oldAlbum = R"(<ALBUM PAGETYPE="20A4" OLD="1"><PAGE NR="1"/></ALBUM>)";
    const QByteArray oldCover = R"(<COVER OLD="1"/>)";
    const QString folder = root.filePath(QStringLiteral("Trip"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(folder + u'/' + f);
        if (c.oldFiles) {
            WriteText(file(QStringLiteral("Trip.aml")), oldAlbum);
            WriteText(file(QStringLiteral("Trip.cml")), oldCover);
        }
        WriteText(file(QStringLiteral("2_.bmp")), "draft");
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM PAGETYPE="20A4" NEW="1"><PAGE NR="1"/></ALBUM>)")));
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER NEW="1"/>)")));
        errors.clear();
        testsupport::Dialogs().Reset();
        bCoverDoc = true;
        bSaved = true;
        window.window.title = QStringLiteral("Brand - Trip");
        const QString failOn = c.target ? folder + u'/' + QLatin1String(c.target) : QString();
        const testsupport::FailingWrites failing(
            [&](SafeFileStep step, const QString& target) { return step == c.step && target == failOn; });

        const bool saved = SaveAlbum(path);

        const bool fails = c.told != Told::Nothing;
        EXPECT_EQ(saved, !fails);
        EXPECT_EQ(bSaved, !fails);
        EXPECT_EQ(window.window.title, fails ? QStringLiteral("Brand - Trip *") : QStringLiteral("Brand - Trip"));
        // The pair on disk: the new one whole, or the old one (none before a new album's first save).
        const QString missing = QStringLiteral("<missing>");
        const QString albumNow = ReadText(file(QStringLiteral("Trip.aml"))), coverNow = ReadText(file(QStringLiteral("Trip.cml")));
        if (!fails) {
            EXPECT_EQ(albumNow.toUtf8(), DocumentBytes(domAlbum));
            EXPECT_EQ(coverNow.toUtf8(), DocumentBytes(domCover));
        } else if (c.oldFiles) {
            EXPECT_EQ(albumNow.toUtf8(), oldAlbum);
            EXPECT_EQ(coverNow.toUtf8(), oldCover);
        } else {
            EXPECT_EQ(albumNow, missing);
            EXPECT_EQ(coverNow, missing);
        }
        // Backups are of the old files only.
        for (const auto& [bak, old] : {std::pair{"Trip.aml.bak", oldAlbum}, std::pair{"Trip.cml.bak", oldCover}}) {
            const QString now = ReadText(file(QLatin1String(bak)));
            if (now != missing) {
                EXPECT_EQ(now.toUtf8(), old) << bak;
            }
        }
        if (c.told == Told::Nothing) {
            EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
            EXPECT_TRUE(errors.isEmpty());
        } else {
            ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
            EXPECT_EQ(testsupport::Dialogs().shown[0].prompt,
                      (c.told == Told::NoBackup ? noBackup + platform::vbCrLf + folder + QStringLiteral("/Trip.aml")
                                                : QStringLiteral("Error saving DOM to '") + folder + u'/' + QLatin1String(c.named) + "'.") +
                          ioCause)
                << "the file in the platform's own form";
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
        }
        // The page bitmap is committed with a saved album only; nothing else is left in the folder.
        EXPECT_EQ(QFile::exists(file(QStringLiteral("2.bmp"))), !fails);
        for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            EXPECT_TRUE(QStringList({"Trip.aml", "Trip.cml", "Trip.aml.bak", "Trip.cml.bak", "2_.bmp", "2.bmp"}).contains(f)) << f.toStdString();
    }
}

// Links planted in the album folder to a file outside it: nothing is written through them, nor read
// through them into a backup. A document or backup that is such a link is refused (the user told,
// nothing reported: the link is the user's machine's, the album unsaved); a draft bitmap's is reported;
// the old fixed temporary name is never opened, so the save goes through.
TEST_F(SaveAlbumTest, NothingIsWrittenThroughALinkPlantedInTheAlbumFolder) {
    struct Case {
        const char* planted;
        bool saves;
        bool reported;
    };
    const Case cases[] = {
        {"Trip.aml.tmp", true, false}, {"Trip.cml.tmp", true, false}, {"Trip.aml", false, false},
        {"Trip.cml", false, false},    {"Trip.aml.bak", false, false}, {"2.bmp", true, true},
    };
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("precious.txt"));
    const QString folder = root.filePath(QStringLiteral("Trip"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planted);
        for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(folder + u'/' + f);
        WriteText(target, "precious");
        WriteText(file(QStringLiteral("2_.bmp")), "draft");
        const QString planted = QLatin1String(c.planted);
        for (const QString& old : {QStringLiteral("Trip.aml"), QStringLiteral("Trip.cml")})
            if (old != planted) WriteText(file(old), "<OLD/>");
        ASSERT_TRUE(QFile::link(target, file(planted)));
        errors.clear();
        testsupport::Dialogs().Reset();
        bCoverDoc = true;
        bSaved = false;

        EXPECT_EQ(SaveAlbum(path), c.saves);

        EXPECT_EQ(ReadText(target), QStringLiteral("precious"));
        // Nor is what lies outside read in: no backup holds it.
        for (const QString& bak : {QStringLiteral("Trip.aml.bak"), QStringLiteral("Trip.cml.bak")})
            if (bak != planted) { EXPECT_NE(ReadText(file(bak)), QStringLiteral("precious")) << bak.toStdString(); }
        EXPECT_EQ(bSaved, c.saves);
        EXPECT_EQ(!errors.isEmpty(), c.reported);
        EXPECT_EQ(testsupport::Dialogs().shown.size(), c.saves ? 0 : 1);
        for (const QString& document : {QStringLiteral("Trip.aml"), QStringLiteral("Trip.cml")}) {
            if (document == planted) {
                EXPECT_TRUE(QFileInfo(file(document)).isSymLink()) << "the refused link stays as it was";
                continue;
            }
            EXPECT_FALSE(QFileInfo(file(document)).isSymLink());
            EXPECT_EQ(ReadText(file(document)) == u"<OLD/>", !c.saves) << "the old pair, or the new one";
        }
    }
}

// A folder where a backup belongs stops the save before anything is written, and the message says
// so, naming the folder.
TEST_F(SaveAlbumTest, AFolderWhereABackupBelongsIsNamedInTheSavesMessage) {
    platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
    const auto ini = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(key)); };
    for (const char* backup : {"Trip.aml.bak", "Trip.cml.bak"}) {
        SCOPED_TRACE(backup);
        WriteText(file(QStringLiteral("Trip.aml")), "<OLD/>");
        WriteText(file(QStringLiteral("Trip.cml")), "<OLD/>");
        ASSERT_TRUE(QDir().mkpath(file(QLatin1String(backup))));
        testsupport::Dialogs().Reset();
        bCoverDoc = true;
        bSaved = false;

        EXPECT_FALSE(SaveAlbum(path));

        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, ini("SaveBackupFolder1") + platform::vbCrLf + platform::ShownPath(file(QLatin1String(backup))) +
                                                              platform::vbCrLf + platform::vbCrLf + ini("SaveBackupFolder2"));
        EXPECT_FALSE(bSaved);
        EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))), QStringLiteral("<OLD/>"));
        EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml"))), QStringLiteral("<OLD/>"));
        EXPECT_TRUE(QFileInfo(file(QLatin1String(backup))).isDir());
        QDir(file(QLatin1String(backup))).removeRecursively();
    }
    for (const char* key : {"SaveBackupFolder1", "SaveBackupFolder2", "SaveLink1"}) EXPECT_FALSE(ini(key).isEmpty()) << key;
}

// Elements of names this version does not know (a newer version's) are saved with the page, each
// after the frame it followed; an album already in stored order is written back as it was read.
TEST_F(SaveAlbumTest, ElementsOfUnknownNamesSurviveASave) {
    const QByteArray stored =
        R"(<ALBUM PICCOUNT="0" LANG="de"><PAGE NR="1"><FUTURE A="1"><PART/></FUTURE><PICTURE N="b"/><GLOW/>)"
        R"(<TEXT N="a">x<B>y</B></TEXT><SHAPE K="s"/></PAGE></ALBUM>)";
    WriteText(file(QStringLiteral("Trip.aml")), stored);
    ASSERT_TRUE(domAlbum.Load(path));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))).toUtf8(), stored);
    // Out of order: the text moves behind the pictures, taking what followed it along.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM><PAGE NR="1"><FUTURE/><TEXT N="a"/><SHAPE/><PICTURE N="b"/><GLOW/><TEXT N="d"/></PAGE></ALBUM>)")));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))),
              QStringLiteral(R"(<ALBUM PICCOUNT="0" LANG="de"><PAGE NR="1"><FUTURE/><PICTURE N="b"/><GLOW/>)"
                             R"(<TEXT N="a"/><SHAPE/><TEXT N="d"/></PAGE></ALBUM>)"));
}

// Every node of a document in document order, one line each, indented by its depth: what a reader
// of the file finds in it.
QStringList NodesOf(const pugi::xml_node& parent, int depth = 0) {
    QStringList lines;
    const QString indent(2 * depth, u' ');
    for (const pugi::xml_node n : parent.children()) {
        const QString value = QString::fromUtf8(n.value());
        switch (n.type()) {
        case pugi::node_element: {
            QString line = indent + u'<' + QString::fromUtf8(n.name());
            for (const pugi::xml_attribute a : n.attributes())
                line += u' ' + QString::fromUtf8(a.name()) + QStringLiteral("=\"") + QString::fromUtf8(a.value()) + u'"';
            lines << line + u'>';
            lines << NodesOf(n, depth + 1);
            break;
        }
        case pugi::node_pcdata: lines << indent + QStringLiteral("text ") + value; break;
        case pugi::node_cdata: lines << indent + QStringLiteral("cdata ") + value; break;
        case pugi::node_comment: lines << indent + QStringLiteral("comment ") + value; break;
        case pugi::node_pi: lines << indent + QStringLiteral("pi ") + QString::fromUtf8(n.name()) + u' ' + value; break;
        default: lines << indent + QStringLiteral("other ") + QString::number(n.type()); break;
        }
    }
    return lines;
}

// Nodes that are no pages (an element the editor does not know, comments, processing instructions,
// CDATA) are written back where they stood, with their content; only the pages' frames take their
// stored order. A declaration is not written back.
TEST_F(SaveAlbumTest, NodesThatAreNoPagesSurviveASaveAsTheyWere) {
    WriteText(file(QStringLiteral("Trip.aml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- made by hand -->"
              "<ALBUM PICCOUNT=\"0\" LANG=\"de\"><!-- the pages follow --><NOTES WHO=\"us\">Our trip<B>bold</B></NOTES>"
              "<?planner step=\"2\"?><PAGE NR=\"1\"><TEXT N=\"a\">x</TEXT><!-- behind the text --><PICTURE N=\"b\"/></PAGE>"
              "<![CDATA[a <raw> note & more]]><PAGE NR=\"2\"><?frame keep?><PICTURE N=\"c\"/></PAGE></ALBUM><!-- the end -->");
    ASSERT_TRUE(domAlbum.Load(path));
    ASSERT_TRUE(SaveAlbum(path));
    platform::XmlDocument saved;
    ASSERT_TRUE(saved.Load(path));
    EXPECT_EQ(NodesOf(saved.doc()), (QStringList{
                                        "comment  made by hand ",
                                        "<ALBUM PICCOUNT=\"0\" LANG=\"de\">",
                                        "  comment  the pages follow ",
                                        "  <NOTES WHO=\"us\">",
                                        "    text Our trip",
                                        "    <B>",
                                        "      text bold",
                                        "  pi planner step=\"2\"",
                                        "  <PAGE NR=\"1\">",
                                        "    <PICTURE N=\"b\">",
                                        "    <TEXT N=\"a\">",
                                        "      text x",
                                        "    comment  behind the text ",
                                        "  cdata a <raw> note & more",
                                        "  <PAGE NR=\"2\">",
                                        "    pi frame keep",
                                        "    <PICTURE N=\"c\">",
                                        "comment  the end ",
                                    }));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))), QStringLiteral(
        "<!-- made by hand --><ALBUM PICCOUNT=\"0\" LANG=\"de\"><!-- the pages follow --><NOTES WHO=\"us\">Our trip<B>bold</B></NOTES>"
        "<?planner step=\"2\"?><PAGE NR=\"1\"><PICTURE N=\"b\"/><TEXT N=\"a\">x</TEXT><!-- behind the text --></PAGE>"
        "<![CDATA[a <raw> note & more]]><PAGE NR=\"2\"><?frame keep?><PICTURE N=\"c\"/></PAGE></ALBUM><!-- the end -->"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SaveAlbumTest, CommitsThePendingPageBitmaps) {
    WriteText(file(QStringLiteral("3_.bmp")), "new three");
    WriteText(file(QStringLiteral("3.bmp")), "old three");
    WriteText(file(QStringLiteral("12_.BMP")), "new twelve");
    WriteText(file(QStringLiteral("4.bmp")), "four");
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("3.bmp"))), QStringLiteral("new three"));
    EXPECT_EQ(ReadText(file(QStringLiteral("3_.bmp"))), QStringLiteral("new three"));
    EXPECT_EQ(ReadText(file(QStringLiteral("12.bmp"))), QStringLiteral("new twelve"));
    EXPECT_EQ(ReadText(file(QStringLiteral("4.bmp"))), QStringLiteral("four"));
}

// A draft page bitmap planted as a link to a file outside the album folder is not copied in as the
// page's bitmap: the link is refused (reported), the save itself goes through; a link to a file of
// the folder is committed as any draft.
TEST_F(SaveAlbumTest, ADraftBitmapThatLinksOutOfTheFolderIsNotCopiedIn) {
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret"));
    WriteText(secret, "secret");
    ASSERT_TRUE(QFile::link(secret, file(QStringLiteral("3_.bmp"))));
    WriteText(file(QStringLiteral("drawn.bmp")), "drawn");
    ASSERT_TRUE(QFile::link(file(QStringLiteral("drawn.bmp")), file(QStringLiteral("4_.bmp"))));

    EXPECT_TRUE(SaveAlbum(path));

    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("3.bmp"))));
    EXPECT_EQ(ReadText(file(QStringLiteral("4.bmp"))), QStringLiteral("drawn"));
    EXPECT_FALSE(QFileInfo(file(QStringLiteral("4.bmp"))).isSymLink());
    EXPECT_EQ(ReadText(secret), QStringLiteral("secret"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("75 frmVendaro:SaveAlbum")});
    EXPECT_TRUE(bSaved);
}

// The album folder is synced with the renames of a save; where that fails the save is not
// taken for done: the user is told why, and the album stays changed.
TEST_F(SaveAlbumTest, AFolderThatCannotBeSyncedFailsTheSave) {
    platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
    for (const bool coverDoc : {false, true}) {
        SCOPED_TRACE(coverDoc ? "with a cover document" : "album alone");
        bCoverDoc = coverDoc;
        bSaved = true;
        errors.clear();
        testsupport::Dialogs().Reset();
        const testsupport::FailingWrites failing(
            [](platform::SafeFileStep step, const QString&) { return step == platform::SafeFileStep::SyncFolder; });

        EXPECT_FALSE(SaveAlbum(path));

        EXPECT_FALSE(bSaved);
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt,
                  QStringLiteral("Error saving DOM to '") + root.filePath(QStringLiteral("Trip/Trip.aml")) + "'." + IoCause());
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    }
}

// A failed save is no success, and what stands in its way is named: no album folder, or a folder
// where the cover document belongs. Neither is the program's fault.
TEST_F(SaveAlbumTest, AFailedSaveIsNoSuccess) {
    platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
    struct Case {
        const char* label;
        bool coverDoc;
        bool missingFolder;
        QString told;
    };
    const QString crlf = platform::vbCrLf;
    const QString gone = root.path() + QStringLiteral("/Gone/");
    const Case cases[] = {
        {"album", false, true,
         QStringLiteral("Error saving DOM to '") + gone + QStringLiteral("Gone.aml'.") + crlf + crlf + Ini("SaveFolderGone") + crlf + gone + crlf +
             crlf + Ini("SaveKept")},
        {"cover", true, false, Ini("SaveFolder1") + crlf + file(QStringLiteral("Trip.cml")) + crlf + crlf + Ini("SaveBackupFolder2")},
    };
    for (const Case& c : cases) {
        testsupport::Dialogs().Reset();
        errors.clear();
        bSaved = true;
        window.window.title = QStringLiteral("Brand - Trip");
        bCoverDoc = c.coverDoc;
        WriteText(file(QStringLiteral("1_.bmp")), "draft");
        QFile::remove(file(QStringLiteral("1.bmp")));
        const QString target = c.missingFolder ? root.path() + QStringLiteral("\\Gone\\Gone.aml") : path;
        if (c.coverDoc) {
            ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip/Trip.cml")));
        }

        EXPECT_FALSE(SaveAlbum(target)) << c.label;
        EXPECT_FALSE(bSaved) << c.label;
        EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip *")) << c.label;
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << c.label;
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, c.told) << c.label;
        EXPECT_TRUE(errors.isEmpty()) << c.label << errors.join(u',').toStdString();
        // The page bitmaps stay pending with the changes they show.
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("1.bmp")))) << c.label;
    }
}

TEST_F(SaveAlbumTest, TheChangedMarkerStandsInTheTitleOnce) {
    window.window.title = QStringLiteral("Brand - Trip");
    bSaved = true;
    for (int i = 0; i < 3; ++i) DOMChanged();
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip *"));
    EXPECT_FALSE(bSaved);
    DOMSaved();
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip"));
    EXPECT_TRUE(bSaved);
    DOMSaved(); // nothing more to remove
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip"));
    // A title that only ends in the marker's character, without the blank, is not marked.
    window.window.title = QStringLiteral("Brand*");
    DOMSaved();
    EXPECT_EQ(window.window.title, QStringLiteral("Brand*"));
}

TEST_F(SaveAlbumTest, TheFlagChangesWithoutAMainWindow) {
    modGlobal::SetMainWindow(nullptr);
    bSaved = true;
    DOMChanged();
    EXPECT_FALSE(bSaved);
    DOMSaved();
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace

namespace {

// One element as written: its name, its attributes in order and its content.
std::string Printed(const pugi::xml_node& e) {
    std::ostringstream out;
    e.print(out, "", pugi::format_raw);
    return out.str();
}

} // namespace

TEST_F(SaveAlbumTest, EveryFrameKindComesBackWholeFromASavedAlbum) {
    bCoverDoc = true;
    // Every kind with the attributes that make it what it is, in stored order so nothing moves.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM PAGETYPE="20A4"><PAGE NR="1" BACKGROUND="b.jpg">)"
        R"(<PICTURE LEFT="10" TOP="20" WIDTH="300" HEIGHT="200" FILE="a.jpg" ROTATION="12" ELLIPSE="1" SHADOW="1"/>)"
        R"(<CLIPART LEFT="5" TOP="6" WIDTH="70" HEIGHT="80" FILE="star.gif"/>)"
        R"(<FIXED_PICTURE LEFT="0" TOP="0" WIDTH="90" HEIGHT="90" FILE="f.jpg" POLYGON="3;0,0;10,0;5,10"/>)"
        R"(<TEXT LEFT="1" TOP="2" WIDTH="3" HEIGHT="4" FONT="Arial">a &amp; b<B>bold</B></TEXT>)"
        R"(<FIXED_TEXT LEFT="7" TOP="8" WIDTH="9" HEIGHT="10">Monday</FIXED_TEXT>)"
        R"(<MOVABLE_TEXT LEFT="11" TOP="12" WIDTH="13" HEIGHT="14">block</MOVABLE_TEXT>)"
        R"(</PAGE><COVER NR="2"><PICTURE LEFT="1" TOP="1" WIDTH="2" HEIGHT="2" FILE="c.jpg"/>)"
        R"(<TEXT LEFT="3" TOP="3" WIDTH="4" HEIGHT="4">spine</TEXT></COVER></ALBUM>)")));
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(
        R"(<COVER><PAGE NR="1"><PICTURE LEFT="4" TOP="5" WIDTH="6" HEIGHT="7" FILE="front.jpg" ROTATION="90"/>)"
        R"(<TEXT LEFT="8" TOP="9" WIDTH="10" HEIGHT="11">title</TEXT></PAGE></COVER>)")));
    std::vector<std::string> albumFrames, coverFrames;
    for (const pugi::xml_node part : domAlbum.documentElement().children())
        for (const pugi::xml_node f : part.children()) albumFrames.push_back(Printed(f));
    for (const pugi::xml_node part : domCover.documentElement().children())
        for (const pugi::xml_node f : part.children()) coverFrames.push_back(Printed(f));

    ASSERT_TRUE(SaveAlbum(path));
    domAlbum.Clear();
    domCover.Clear();
    ASSERT_TRUE(domAlbum.Load(path));
    ASSERT_TRUE(domCover.Load(file(QStringLiteral("Trip.cml"))));

    std::vector<std::string> albumBack, coverBack;
    QStringList parts;
    for (const pugi::xml_node part : domAlbum.documentElement().children()) {
        parts << QString::fromUtf8(part.name()) + u' ' + Attr(part, "NR");
        for (const pugi::xml_node f : part.children()) albumBack.push_back(Printed(f));
    }
    for (const pugi::xml_node part : domCover.documentElement().children())
        for (const pugi::xml_node f : part.children()) coverBack.push_back(Printed(f));
    EXPECT_EQ(parts, (QStringList{"PAGE 1", "COVER 2"}));
    EXPECT_EQ(Attr(domAlbum.documentElement().first_child(), "BACKGROUND"), QStringLiteral("b.jpg"));
    EXPECT_EQ(albumBack, albumFrames);
    EXPECT_EQ(coverBack, coverFrames);
    EXPECT_EQ(albumBack.size(), 8u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
