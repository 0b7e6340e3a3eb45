// The internet order against real servers on loopback: an FTP server with TLS (pyftpdlib, started
// and stopped by each test) and the local HTTP server answering the registration. The album folder,
// the order dialog and the progress window are the program's own; faults come from the server.
#include "library/frm_order_internet.h"
#include "library/frm_progress_ftp.h"
#include "library/order_rules.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "document/album_io.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/ui/form.h"
#include "platform/xml.h"
#include "support/local_ftps_server.h"
#include "support/local_http_server.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;
using testsupport::FtpsOptions;
using testsupport::LocalFtpsServer;
using testsupport::LocalHttpServer;

const QString kMail = QStringLiteral("anna.berg@example.org");

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray Noise(int size, quint32 seed) {
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator g(seed);
    for (char& c : b) c = char(g.bounded(256));
    return b;
}

// An album folder as an editor leaves it: used pictures with numbered names and one with its own
// name, an unused picture, a picture named "_" alone, a left-over cover document and a note.
class OrderUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(albums.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("en");
        SelectEdition();
        LoadLateTexts();
        Dialogs().Reset();
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where + u' ' + e.Description;
        });
        sAlbumsRoot = albums.path() + u'\\';
        sAlbumName = QStringLiteral("Summer");
        folder = albums.filePath(sAlbumName) + u'/';
        QDir(albums.path()).mkpath(sAlbumName);
        files = {
            {QStringLiteral("0001.jpg"), Noise(30000, 1)},
            {QStringLiteral("_2.JPG"), Noise(20000, 2)},
            {QStringLiteral("_3.jpg"), Noise(400000, 3)}, // big enough to be cut in the middle
            {QStringLiteral("photo.jpg"), Noise(1000, 4)},
            {QStringLiteral("_.jpg"), Noise(1000, 5)},
            {QStringLiteral("_9.jpg"), Noise(1000, 6)}, // not used
            {QStringLiteral("Summer.cml"), "<COVER/>"},
            {QStringLiteral("notes.txt"), "keep"},
        };
        for (const auto& [name, bytes] : files) Write(name, bytes);
        WriteSummer();
        sCover = QStringLiteral("W");
        sOrientation = QStringLiteral("H");
        bTheme = false;
        sTheme.clear();
        sOrderNr.clear();
        sFTPServer = QStringLiteral("127.0.0.1");
        sFTPUser = QStringLiteral("tester");
        sFTPPassword = QStringLiteral("s3cret-upload");
        sFTPCAFile = testsupport::CertificateFile();
        iFTPTimeoutMs = 5000; // short for the hanging server, long enough for a loaded machine
        savedService = sServiceURL;
        sServiceURL = registration.url(QStringLiteral("/vendaro.php"));
    }
    void TearDown() override {
        UnloadObject(frmProgressFTP::Instance());
        UnloadObject(frmOrderInternet::Instance());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        sCover.clear();
        sOrientation.clear();
        bTheme = false;
        sTheme.clear();
        sOrderNr.clear();
        bSaved = true;
        sFTPServer.clear();
        sServiceURL = savedService;
        sFTPCAFile.clear();
        iFTPTimeoutMs = 15000;
    }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void WriteAlbum(const QByteArray& xml) {
        Write(sAlbumName + QStringLiteral(".aml"), xml);
        ASSERT_TRUE(domAlbum.Load(platform::StoredPath(folder + sAlbumName + QStringLiteral(".aml"))));
    }
    void WriteSummer() {
        WriteAlbum(R"(<ALBUM PAGETYPE="20A4" COVER="W" PICCOUNT="4"><PAGE NR="1" BACKGROUND="0001.jpg">)"
                   R"(<PICTURE FILE="_2.jpg"/><PICTURE FILE="_3.jpg"/><PICTURE FILE="photo.jpg"/>)"
                   R"(<PICTURE FILE="_.jpg"/></PAGE></ALBUM>)");
    }
    void Order(LocalFtpsServer& server, const QString& mail = kMail) {
        ASSERT_TRUE(server.started()) << server.serverErrors().toStdString();
        iFTPPort = server.port;
        frmProgressFTP::Instance().FTPAlbum(QStringLiteral("Anna"), QStringLiteral("Berg"), mail);
    }
    // The order as the order dialog's Send places it, with the customer's data typed.
    void OrderFromTheDialog(LocalFtpsServer& server) {
        ASSERT_TRUE(server.started()) << server.serverErrors().toStdString();
        iFTPPort = server.port;
        frmOrderInternet& d = frmOrderInternet::Get();
        d.txtFirst->SetText(QStringLiteral("Anna"));
        d.txtLast->SetText(QStringLiteral("Berg"));
        d.txtMail->SetText(kMail);
        d.cmdOK->Click();
    }
    // The one order folder the upload made on the server.
    QString OrderFolder(const LocalFtpsServer& server) const {
        const QStringList stamps = QDir(server.root() + u'/' + kMail).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return stamps.size() == 1 ? server.root() + u'/' + kMail + u'/' + stamps[0] : QString();
    }
    QStringList Messages() const {
        QStringList out;
        for (const auto& d : Dialogs().shown) out << d.prompt;
        return out;
    }
    QString AlbumOrder() const {
        platform::XmlDocument saved;
        if (!saved.Load(platform::StoredPath(folder + sAlbumName + QStringLiteral(".aml")))) return QStringLiteral("<unreadable>");
        return platform::Attr(saved.documentElement(), "ORDER");
    }

    QTemporaryDir albums;
    QString folder;
    std::vector<std::pair<QString, QByteArray>> files;
    LocalHttpServer registration{"<REPLY TYPE=\"OK\">A-20261228-77</REPLY>"};
    QString savedService;
    QStringList errors;
};

TEST_F(OrderUploadTest, AWholeOrderArrivesByteForByteAndItsNumberIsStored) {
    const QByteArray albumBefore = Bytes(folder + QStringLiteral("Summer.aml"));
    LocalFtpsServer server;
    Order(server);

    const QString order = OrderFolder(server);
    ASSERT_FALSE(order.isEmpty()) << Messages().join(u'\n').toStdString();
    // The numbered pictures in lower case, nothing else; the album document beside the folder.
    EXPECT_EQ(QDir(order).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("0001.jpg"), QStringLiteral("_2.jpg"), QStringLiteral("_3.jpg")}));
    for (const auto& [name, bytes] : files)
        if (orderrules::PictureToSend(name) && name != u"_9.jpg") {
            EXPECT_TRUE(Bytes(order + u'/' + name.toLower()) == bytes) << name.toStdString() << " arrived with " << Bytes(order + u'/' + name.toLower()).size() << " of " << bytes.size() << " bytes";
        }
    EXPECT_EQ(Bytes(order + QStringLiteral(".aml")), albumBefore);
    EXPECT_FALSE(QFile::exists(order + QStringLiteral(".cml")));
    // The clean-up: the unused picture and the cover document of a cover without photo are gone.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("_9.jpg")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Summer.cml")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("photo.jpg")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("notes.txt")));

    // Everything after the greeting's AUTH went over TLS.
    for (const QString& c : server.commands()) if (!c.startsWith(QStringLiteral("clear AUTH"))) { EXPECT_TRUE(c.startsWith(QStringLiteral("secure "))) << c.toStdString(); }
    ASSERT_EQ(registration.targets().size(), 1);
    const QString stamp = QFileInfo(order).fileName();
    EXPECT_EQ(registration.targets()[0],
              QStringLiteral("/vendaro.php?ACTION=album.submit&EMAIL=anna.berg%40example.org&NAME=Anna+Berg&FILE=") + stamp +
                  QStringLiteral("&PAGETYPE=20A4&COVER=W&ALBUMNAME=Summer&VERSION=3.7v&LANG=en&PARTNER=Brenzo&ORIENTATION=H"));
    EXPECT_EQ(sOrderNr, QStringLiteral("A-20261228-77"));
    EXPECT_EQ(AlbumOrder(), QStringLiteral("A-20261228-77"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].endsWith(QStringLiteral("A-20261228-77"))) << Messages()[0].toStdString();
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// An animated clip-art's copy in the album folder goes with the pictures, but the album's picture
// count leaves it out: the progress counts every file it sends against the number of them.
TEST_F(OrderUploadTest, TheProgressCountsTheClipArtCopiesItSends) {
    Write(QStringLiteral("_4.gif"), Noise(3000, 7));
    WriteAlbum(R"(<ALBUM PAGETYPE="20A4" COVER="W" PICCOUNT="3"><PAGE NR="1" BACKGROUND="0001.jpg">)"
               R"(<PICTURE FILE="_2.jpg" SOURCE="C:\a.jpg"/><PICTURE FILE="_3.jpg" SOURCE="C:\b.jpg"/>)"
               R"(<CLIPART FILE="_4.gif"/></PAGE></ALBUM>)");
    ASSERT_EQ(CntFigsInDom(domAlbum), 3) << "the count a save writes";
    QStringList counts, totals;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        frmProgressFTP& p = frmProgressFTP::Instance();
        if (!p.IsLoaded() || !p.Visible()) return;
        const QString count = p.lblProgress->Caption(), total = p.frmTotalProgress->Caption();
        if (counts.isEmpty() || counts.back() != count) counts << count;
        if (totals.isEmpty() || totals.back() != total) totals << total;
    });
    watch.start();
    LocalFtpsServer server;
    Order(server);
    watch.stop();
    ASSERT_FALSE(OrderFolder(server).isEmpty()) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(QDir(OrderFolder(server)).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("0001.jpg"), QStringLiteral("_2.jpg"), QStringLiteral("_3.jpg"), QStringLiteral("_4.gif")}));
    // One count per file, none past the total.
    // The waiting texts before them are another test's.
    counts.removeIf([](const QString& t) { return !t.startsWith(QStringLiteral("Sending picture")); });
    EXPECT_EQ(counts, (QStringList{QStringLiteral("Sending picture 1/4"),
                                   QStringLiteral("Sending picture 2/4"), QStringLiteral("Sending picture 3/4"),
                                   QStringLiteral("Sending picture 4/4")}));
    const QString total = sProgressFTP_frmTotalProgress_Caption;
    EXPECT_EQ(totals, (QStringList{total + QStringLiteral(": 0%"), total + QStringLiteral(": 25%"), total + QStringLiteral(": 50%"),
                                   total + QStringLiteral(": 75%"), total + QStringLiteral(": 100%")}));
    EXPECT_EQ(sOrderNr, QStringLiteral("A-20261228-77"));
}

TEST_F(OrderUploadTest, APhotoCoverSendsItsCoverDocumentUnderTheStamp) {
    WriteAlbum(R"(<ALBUM PAGETYPE="20A4" COVER="WP" PICCOUNT="1"><PAGE NR="1" BACKGROUND="0001.jpg"/></ALBUM>)");
    LocalFtpsServer server;
    Order(server);
    const QString order = OrderFolder(server);
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(Bytes(order + QStringLiteral(".cml")), QByteArray("<COVER/>"));
    EXPECT_EQ(registration.targets().size(), 1);
}

// Each file has six tries; one that fails them all stops the order unregistered and names the file,
// with what happened in words.
TEST_F(OrderUploadTest, AFileThatFailsEveryTryStopsTheOrderAndIsNamed) {
    const QString sendFailed = QStringLiteral("Your order was not placed: this file could not be sent. Please try again later.\r\n\r\n");
    const struct {
        const char* what;
        FtpsOptions options;
        const char* file;
        int stores; // sends the server saw
        const char* detail;
    } cases[] = {
        {"every send refused", {.readonly = true}, "Summer.aml", 6,
         "The upload server did not accept the file."},
        {"a full disk, told when the send begins", {.full = QStringLiteral("_3.jpg")}, "_3.jpg", 6,
         "The upload server has no room for the file."},
        {"a full disk, told when the data have arrived", {.fullAfter = QStringLiteral("_3.jpg")}, "_3.jpg", 6,
         "The upload server has no room for the file."},
        {"every send cut in the middle", {.cut = QStringLiteral("_3.jpg")}, "_3.jpg", 6,
         "The connection to the upload server was cut."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs().Reset();
        registration.ClearTargets();
        LocalFtpsServer server(c.options);
        Order(server);
        const QString sent = QString::fromLatin1(c.file) == u"Summer.aml" ? QStringLiteral(".aml") : QString::fromLatin1(c.file);
        EXPECT_EQ(server.count(QStringLiteral("STOR"), sent), c.stores);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0], sendFailed + QString::fromLatin1(c.file) + QStringLiteral("\r\n") + QString::fromUtf8(c.detail));
        EXPECT_TRUE(registration.targets().isEmpty());
        EXPECT_EQ(AlbumOrder(), QString());
        EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    }
}

// The cover document has tries of its own, however many the album document needed.
TEST_F(OrderUploadTest, TheCoverDocumentHasItsOwnSixTries) {
    WriteAlbum(R"(<ALBUM PAGETYPE="20A4" COVER="WP" PICCOUNT="1"><PAGE NR="1" BACKGROUND="0001.jpg"/></ALBUM>)");
    LocalFtpsServer server({.full = QStringLiteral("*.cml"), .refuseOnce = QStringLiteral("*.aml")});
    Order(server);
    EXPECT_EQ(server.count(QStringLiteral("STOR"), QStringLiteral(".aml")), 2);
    EXPECT_EQ(server.count(QStringLiteral("STOR"), QStringLiteral(".cml")), 6);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("Summer.cml")));
    EXPECT_TRUE(registration.targets().isEmpty());
}

// A try that fails in passing (cut connection, a server that stops answering) is made again, and the
// order arrives whole.
TEST_F(OrderUploadTest, AnInterruptedTryIsMadeAgainAndTheOrderArrivesWhole) {
    const struct {
        const char* what;
        FtpsOptions options;
    } cases[] = {
        {"connection cut in the middle of a picture", {.drop = QStringLiteral("_3.jpg")}},
        {"no answer until the time-out", {.hang = QStringLiteral("_3.jpg")}},
        {"a send that the server cut short and answered as complete", {.shortened = QStringLiteral("_3.jpg")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        registration.ClearTargets();
        Dialogs().Reset();
        LocalFtpsServer server(c.options);
        QElapsedTimer clock;
        clock.start();
        Order(server);
        const QString order = OrderFolder(server);
        ASSERT_FALSE(order.isEmpty());
        EXPECT_TRUE(Bytes(order + QStringLiteral("/_3.jpg")) == files[2].second);
        // The cut try and at least one after it, within the six tries (a loaded machine may make a
        // further try run into the short time-out of these tests).
        const int tries = server.count(QStringLiteral("STOR"), QStringLiteral("/_3.jpg"));
        EXPECT_GE(tries, 2) << server.commands().join(u'\n').toStdString();
        EXPECT_LE(tries, 6) << server.commands().join(u'\n').toStdString();
        EXPECT_EQ(registration.targets().size(), 1);
        EXPECT_LT(clock.elapsed(), 15000);
        EXPECT_EQ(AlbumOrder(), QStringLiteral("A-20261228-77"));
    }
}

// The session cannot be made: nothing is sent, nothing registered, and the message says in words
// what happened, without a secret. The fixed firewall advice stands only over the failures a
// firewall can cause.
TEST_F(OrderUploadTest, ARefusedSessionSendsNothing) {
    const QString firewall = QStringLiteral(
        "FTP-error, possibly due to firewall. Please abort this order, disable your firewall and try again.\r\n\r\n");
    const struct {
        const char* what;
        FtpsOptions options;
        bool trustTheTestCertificate;
        const char* host;
        const char* message;
    } cases[] = {
        {"login refused", {.password = QStringLiteral("another-one")}, true, "127.0.0.1",
         "The upload server refused the user name or password."},
        {"TLS refused by the server", {.plain = true}, true, "127.0.0.1",
         "The upload server offers no encryption, so nothing was sent to it."},
        {"a certificate the system does not trust", {}, false, "127.0.0.1",
         "The upload server's certificate is not trusted, so nothing was sent to it: it is signed only by the server itself."},
        // A reason without words of its own comes after them as the TLS library gives it.
        {"a trusted certificate made out for another name", {}, true, "localhost",
         "The upload server's certificate is not trusted, so nothing was sent to it: SSL: no alternative certificate subject "
         "name matches target host name 'localhost'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs().Reset();
        sFTPCAFile = c.trustTheTestCertificate ? testsupport::CertificateFile() : QString();
        sFTPServer = QString::fromLatin1(c.host);
        LocalFtpsServer server(c.options);
        Order(server);
        EXPECT_EQ(server.count(QStringLiteral("STOR")), 0);
        EXPECT_EQ(server.count(QStringLiteral("MKD")), 0);
        EXPECT_TRUE(registration.targets().isEmpty());
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0], QString::fromUtf8(c.message));
        EXPECT_FALSE(Messages()[0].contains(sFTPPassword));
        EXPECT_EQ(AlbumOrder(), QString());
    }
    sFTPServer = QStringLiteral("127.0.0.1");
    // Without TLS the server never saw the account.
    sFTPCAFile = testsupport::CertificateFile();
    LocalFtpsServer plain({.plain = true});
    Order(plain);
    for (const QString& command : plain.commands()) EXPECT_TRUE(command.startsWith(QStringLiteral("clear AUTH"))) << command.toStdString();
}

// A picture the album uses was renamed in the album folder: the order names it and stops before
// anything happens, no connection to the server, nothing registered, nothing cleaned away (neither
// the renamed picture nor the unused one).
TEST_F(OrderUploadTest, AnAlbumThatNamesAMissingPictureSendsNothing) {
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("_3.jpg"), folder + QStringLiteral("_3-renamed.jpg")));
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
    LocalFtpsServer server;
    Order(server);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], GetFromINI(QStringLiteral("frmOrderInternet"), QStringLiteral("PictureMissing")) + QStringLiteral("\r\n\r\n") +
                                 platform::ShownPath(sAlbumsRoot + QStringLiteral("Summer\\_3.jpg")))
        << "an online order names the picture its album lacks";
    EXPECT_EQ(Dialogs().shown[0].style, platform::vbCritical);
    EXPECT_EQ(server.commands(), QStringList{}) << "nothing is sent for an album that lacks a picture";
    EXPECT_TRUE(registration.targets().isEmpty()) << "nothing is registered for an album that lacks a picture";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before) << "nothing leaves the album folder";
    EXPECT_EQ(AlbumOrder(), QString());
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    EXPECT_FALSE(bOrderRunning);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A server that takes the connection and never answers: one wait for the time-out, then the order
// stops with the firewall advice; the album document is not tried on a session never made.
TEST_F(OrderUploadTest, AServerThatNeverAnswersStopsTheOrderAfterOneWait) {
    iFTPTimeoutMs = 1500;
    LocalFtpsServer server({.silent = true});
    Order(server);
    EXPECT_EQ(server.count(QStringLiteral("<connected>")), 1) << server.commands().join(u'\n').toStdString();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], QStringLiteral("FTP-error, possibly due to firewall. Please abort this order, disable your firewall and "
                                            "try again.\r\n\r\nThe upload server did not answer."));
    EXPECT_TRUE(registration.targets().isEmpty());
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
}

// Nothing listens on the upload port.
TEST_F(OrderUploadTest, AnUnreachableServerIsSaidSo) {
    iFTPPort = testsupport::RefusedPort();
    ASSERT_NE(iFTPPort, 0);
    frmProgressFTP::Instance().FTPAlbum(QStringLiteral("Anna"), QStringLiteral("Berg"), kMail);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], QStringLiteral("FTP-error, possibly due to firewall. Please abort this order, disable your firewall and "
                                            "try again.\r\n\r\nThe upload server could not be reached."));
    EXPECT_TRUE(registration.targets().isEmpty());
}

TEST_F(OrderUploadTest, CancelDuringAPictureEndsTheOrderWithoutRegistration) {
    LocalFtpsServer server({.hang = QStringLiteral("_3.jpg")});
    iFTPTimeoutMs = 10000;
    QTimer cancel;
    cancel.setSingleShot(true);
    QObject::connect(&cancel, &QTimer::timeout, [] { frmProgressFTP::Instance().cmdCancel->Click(); });
    cancel.start(1500);
    QElapsedTimer clock;
    clock.start();
    Order(server);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_TRUE(registration.targets().isEmpty());
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(AlbumOrder(), QString());
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    // The clean-up before the upload stays done.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("_9.jpg")));
}

// The registration names the album as it was when the order started, whatever changes the open
// album's values while its pictures are sent.
TEST_F(OrderUploadTest, TheRegistrationTakesTheAlbumAsTheOrderStarted) {
    LocalFtpsServer server({.hang = QStringLiteral("_3.jpg")});
    iFTPTimeoutMs = 3000; // the unanswered try ends with it, and the next one goes through
    sOrientation = QStringLiteral("V");
    bool changed = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        frmProgressFTP& p = frmProgressFTP::Instance();
        if (changed || !p.IsLoaded() || !p.frmProgress->Caption().startsWith(QStringLiteral("'_3.jpg'"))) return;
        changed = true;
        platform::SetAttr(domAlbum.documentElement(), "PAGETYPE", QStringLiteral("40A4"));
        sCover = QStringLiteral("WP");
        sOrientation = QStringLiteral("H");
        sLanguage = QStringLiteral("de");
        bTheme = true;
        sTheme = QStringLiteral("Sea");
    });
    watch.start();
    Order(server);
    ASSERT_TRUE(changed);
    const QString order = OrderFolder(server);
    ASSERT_FALSE(order.isEmpty());
    ASSERT_EQ(registration.targets().size(), 1);
    EXPECT_EQ(registration.targets()[0],
              QStringLiteral("/vendaro.php?ACTION=album.submit&EMAIL=anna.berg%40example.org&NAME=Anna+Berg&FILE=") +
                  QFileInfo(order).fileName() +
                  QStringLiteral("&PAGETYPE=20A4&COVER=W&ALBUMNAME=Summer&VERSION=3.7v&LANG=en&PARTNER=Brenzo&ORIENTATION=V"));
}

// One order at a time: an order asked for while one runs is refused, and the running one goes on
// with its own transfer and window to its number.
TEST_F(OrderUploadTest, AnOrderAskedForWhileOneRunsIsRefused) {
    LocalFtpsServer server({.hang = QStringLiteral("_3.jpg")});
    iFTPTimeoutMs = 3000; // the unanswered try ends with it, and the next one goes through
    bool asked = false, refusedUnheard = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        frmProgressFTP& p = frmProgressFTP::Instance();
        if (asked || !p.IsLoaded() || !p.frmProgress->Caption().startsWith(QStringLiteral("'_3.jpg'"))) return;
        asked = true;
        // First an order that, once started, would stop at its address with a message: a refused
        // one says nothing. Only then one that, started, would take over the running transfer.
        const qsizetype before = Dialogs().shown.size();
        p.FTPAlbum(QStringLiteral("Bert"), QStringLiteral("Ernst"), QStringLiteral("bert\x01@example.org"));
        refusedUnheard = Dialogs().shown.size() == before;
        if (refusedUnheard) p.FTPAlbum(QStringLiteral("Bert"), QStringLiteral("Ernst"), QStringLiteral("bert@example.org"));
    });
    watch.start();
    Order(server);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(refusedUnheard) << "a second order started while one runs";
    EXPECT_FALSE(QDir(server.root() + QStringLiteral("/bert@example.org")).exists());
    EXPECT_EQ(server.count(QStringLiteral("MKD")), 2) << "the first order's two folders only";
    EXPECT_FALSE(OrderFolder(server).isEmpty());
    ASSERT_EQ(registration.targets().size(), 1);
    EXPECT_TRUE(registration.targets()[0].contains(QStringLiteral("NAME=Anna+Berg"))) << registration.targets()[0].toStdString();
    EXPECT_EQ(AlbumOrder(), QStringLiteral("A-20261228-77"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Thank you! Your order has arrived. Your order number is A-20261228-77")});
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
}

// The order is placed once the service gave its number: a save that cannot store it says so, and
// the number is still told, since the user has no other way to learn it.
TEST_F(OrderUploadTest, AnOrderWhoseNumberCannotBeSavedStillTellsIt) {
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Summer.aml.bak"))); // the save's backup cannot be made
    LocalFtpsServer server;
    bSaved = true; // the order command saved the album before the upload
    const int16_t steps = iStack;
    Order(server);
    EXPECT_EQ(registration.targets().size(), 1);
    EXPECT_EQ(AlbumOrder(), QString());
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("A-20261228-77"));
    EXPECT_FALSE(bSaved) << "the album holds a number its file lacks";
    EXPECT_EQ(iStack, steps) << "no undo takes the order back";
    ASSERT_EQ(Messages().size(), 2) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(Messages()[0], GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("SaveBackupFolder1")) + QStringLiteral("\r\n") +
                                 platform::NativePath(folder + QStringLiteral("Summer.aml.bak")) + QStringLiteral("\r\n\r\n") +
                                 GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("SaveBackupFolder2")));
    EXPECT_EQ(Messages()[1], QStringLiteral("Thank you! Your order has arrived. Your order number is A-20261228-77"));
}

// A reply that the service does not send is told once, in words, as not the service's answer,
// with what it held and what to do; nothing of it is stored and nothing goes to the error handler.
QString Malformed(const char* cause) {
    return QStringLiteral("Your album and its pictures have arrived, but the answer to your order is not one the print service "
                          "sends, so your order was not registered and cannot be printed yet.\r\n\r\n") +
           QString::fromUtf8(cause) +
           QStringLiteral("\r\n\r\nA network that asks you to sign in first (in a hotel, a cafe or on a train) or a proxy on the way to "
                          "the print service can cause this. Please sign in or use another network and order the album again, "
                          "or write to ") +
           sSupportMail + u'.';
}

// Entities nested ten deep, each ten of the one below: a thousand million laughs when expanded.
QByteArray BillionLaughs() {
    QByteArray d = "<!DOCTYPE REPLY [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 10; ++i) {
        d += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k) d += "&l" + QByteArray::number(i - 1) + ';';
        d += "\">";
    }
    return d + "]><REPLY TYPE=\"OK\">&l10;</REPLY>";
}

// Only a well-formed reply of a success status whose number could be the service's registers the
// order; the order is sent from the order dialog, as its Send button does.
TEST_F(OrderUploadTest, AReplyWithoutAUsableOrderNumberIsAFailedRegistration) {
    const QString notRegistered = QStringLiteral("Your album and its pictures have arrived, but your order was not registered, "
                                                 "so it cannot be printed yet. Please order the album again later, or write to ") +
                                  sSupportMail + u'.';
    const QString notXml = Malformed("The answer is not a well-formed XML document.");
    const QString entity = Malformed("The answer holds a document type or an entity reference (such as \"&name;\").");
    const QString control = Malformed("The order number in the answer holds control characters or line breaks.");
    const QString page = Malformed("The answer is a web page, such as the sign-in page of a network.");
    const struct {
        const char* what;
        QByteArray reply;
        QByteArray status;
        QString message; // the one message
    } cases[] = {
        {"the service's error", "<REPLY TYPE=\"ERR\">The album is empty.</REPLY>", "200 OK", QStringLiteral("The album is empty.")},
        {"not well-formed", "<REPLY TYPE=\"OK\">A-20261228-77</REPL", "200 OK", notXml},
        {"60,000 digits", "<REPLY TYPE=\"OK\">" + QByteArray(60000, '7') + "</REPLY>", "200 OK",
         Malformed("The order number in the answer is longer than 40 characters.")},
        {"a path and control characters", "../../A\x01\x07\r\n../../B", "200 OK", notXml},
        {"a path in a reply", "<REPLY TYPE=\"OK\">../../A-1</REPLY>", "200 OK", Malformed("The order number in the answer holds a slash or a backslash.")},
        {"a reference to a control character", "<REPLY TYPE=\"OK\">A-1&#x7;</REPLY>", "200 OK", notXml},
        {"a reference to NUL", "<REPLY TYPE=\"OK\">A-1&#0;../B</REPLY>", "200 OK", notXml},
        {"a server error that says OK", "<REPLY TYPE=\"OK\">A-20261228-77</REPLY>", "500 Internal Server Error", notRegistered},
        // Entities are never expanded: each would stand in the number as its name.
        {"a declared entity", "<!DOCTYPE REPLY [<!ENTITY n \"A-1\">]><REPLY TYPE=\"OK\">&n;</REPLY>", "200 OK", entity},
        {"a billion laughs", BillionLaughs(), "200 OK", entity},
        {"an external entity", "<!DOCTYPE REPLY [<!ENTITY n SYSTEM \"file:///etc/hostname\">]><REPLY TYPE=\"OK\">&n;</REPLY>", "200 OK", entity},
        {"an undeclared entity", "<REPLY TYPE=\"OK\">&zz;</REPLY>", "200 OK", entity},
        {"an entity in the service's error", "<REPLY TYPE=\"ERR\">&zz;</REPLY>", "200 OK", entity},
        {"a bare ampersand", "<REPLY TYPE=\"OK\">A&B</REPLY>", "200 OK", entity},
        {"not UTF-8", "<REPLY TYPE=\"OK\">A-\xE9</REPLY>", "200 OK", Malformed("The order number in the answer is not UTF-8 text.")},
        {"a line separator inside", "<REPLY TYPE=\"OK\">A-1\xE2\x80\xA8" "B</REPLY>", "200 OK", control},
        {"a paragraph separator at the end", "<REPLY TYPE=\"OK\">A-1\xE2\x80\xA9</REPLY>", "200 OK", control},
        {"an escape character", "<REPLY TYPE=\"OK\">A-1\x1b[2J</REPLY>", "200 OK", control},
        {"a right-to-left override", "<REPLY TYPE=\"OK\">\xE2\x80\xAE" "77-1-A</REPLY>", "200 OK", control},
        {"a sign-in page", "<html>Sign in to the hotspot</html>", "200 OK", page},
        {"a sign-in page as HTML5", "<!DOCTYPE html>\n<HTML><head><meta charset=utf-8></head><body>Sign in<br></body></HTML>", "200 OK", page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs().Reset();
        errors.clear();
        WriteSummer();
        sOrderNr.clear();
        LocalHttpServer service(c.reply, true, c.status);
        sServiceURL = service.url(QStringLiteral("/vendaro.php"));
        LocalFtpsServer server;
        OrderFromTheDialog(server);
        EXPECT_EQ(service.targets().size(), 1);
        EXPECT_FALSE(OrderFolder(server).isEmpty()) << "the pictures arrived";
        ASSERT_EQ(Messages().size(), 1) << Messages().join(u'\n').left(300).toStdString();
        EXPECT_EQ(Messages()[0], c.message);
        EXPECT_EQ(AlbumOrder(), QString());
        EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QString());
        EXPECT_EQ(sOrderNr, QString());
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    }
}

// The root's text is the order number, also when it is empty: the order is registered without one.
TEST_F(OrderUploadTest, AReplyWithAnEmptyNumberRegistersTheOrder) {
    for (const QByteArray& reply : {QByteArray("<REPLY/>"), QByteArray("<REPLY TYPE=\"OK\">  \r\n </REPLY>")}) {
        SCOPED_TRACE(reply.constData());
        Dialogs().Reset();
        errors.clear();
        sOrderNr = QStringLiteral("before");
        WriteAlbum(R"(<ALBUM PAGETYPE="20A4" COVER="W" ORDER="old"><PAGE NR="1" BACKGROUND="0001.jpg"/></ALBUM>)");
        LocalHttpServer service(reply);
        sServiceURL = service.url(QStringLiteral("/vendaro.php"));
        LocalFtpsServer server;
        OrderFromTheDialog(server);
        EXPECT_EQ(service.targets().size(), 1);
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Thank you! Your order has arrived. Your order number is")});
        EXPECT_EQ(sOrderNr, QString());
        EXPECT_EQ(AlbumOrder(), QString()) << "the saved album holds the empty number";
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// The service's error text is shown as a few printable lines, however long or odd the reply.
TEST_F(OrderUploadTest, TheServicesErrorIsShownAsAShortPrintableExcerpt) {
    QByteArray twenty;
    for (int i = 1; i <= 20; ++i) twenty += "Line " + QByteArray::number(i) + '\n';
    const struct {
        const char* what;
        QByteArray text;
        QString shown;
    } cases[] = {
        {"60,000 characters with an escape", "Not registered.\x1b[2J" + QByteArray(60000, 'x'),
         QStringLiteral("Not registered.[2J") + QString(400 - 18, u'x') + QStringLiteral("...")},
        {"breaks, a tab and a separator", "First line\r\nSecond\tline\xE2\x80\xA8Third\x07 line",
         QStringLiteral("First line\r\nSecond line\r\nThird line")},
        {"twenty lines", twenty,
         QStringLiteral("Line 1\r\nLine 2\r\nLine 3\r\nLine 4\r\nLine 5\r\nLine 6\r\nLine 7\r\nLine 8...")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs().Reset();
        WriteSummer();
        sOrderNr.clear();
        LocalHttpServer service("<REPLY TYPE=\"ERR\">" + c.text + "</REPLY>");
        sServiceURL = service.url(QStringLiteral("/vendaro.php"));
        LocalFtpsServer server;
        OrderFromTheDialog(server);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0], c.shown);
        EXPECT_EQ(AlbumOrder(), QString());
        EXPECT_EQ(sOrderNr, QString());
    }
}

TEST_F(OrderUploadTest, AnAddressWithAControlCharacterNamesNoRemoteFolder) {
    LocalFtpsServer server;
    Order(server, QStringLiteral("anna\n@example.org"));
    EXPECT_EQ(server.count(QStringLiteral("MKD")), 0);
    EXPECT_TRUE(registration.targets().isEmpty());
    EXPECT_EQ(Messages().size(), 1);
}

// The file's bar shows the send's percentage within its range; a count beyond the file's size or
// below nothing shows as full or empty, never as the value before it.
TEST_F(OrderUploadTest, TheFileBarKeepsThePercentageWithinItsRange) {
    frmProgressFTP& window = frmProgressFTP::Get();
    const struct {
        int percent, bar;
        const char* caption; // the end of the frame's caption
    } cases[] = {{40, 40, "': 40%"}, {130, 100, "': 100%"}, {57, 57, "': 57%"}, {-5, 0, "': 0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        window.FileProgress(c.percent);
        EXPECT_EQ(window.PB2->Value(), c.bar);
        EXPECT_TRUE(window.frmProgress->Caption().endsWith(QString::fromLatin1(c.caption))) << window.frmProgress->Caption().toStdString();
    }
}

TEST_F(OrderUploadTest, EmptyCustomerDataDoNothing) {
    LocalFtpsServer server;
    iFTPPort = server.port;
    frmProgressFTP::Instance().FTPAlbum(QString(), QStringLiteral("Berg"), kMail);
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("_9.jpg")));
    EXPECT_TRUE(server.commands().isEmpty());
}

// ---- the order dialog

class OrderDialogTest : public OrderUploadTest {
protected:
    static frmOrderInternet& Dialog() { return frmOrderInternet::Get(); }
    static QString Setting(const char* key) {
        return platform::GetSetting(sBrandName, QStringLiteral("Order"), QString::fromLatin1(key));
    }
    void SetUp() override {
        OrderUploadTest::SetUp();
        for (const char* k : {"First", "Last", "Mail"}) platform::SaveSetting(sBrandName, QStringLiteral("Order"), QString::fromLatin1(k), QString());
    }
    void Type(const char* first, const char* last, const char* mail) {
        Dialog().txtFirst->SetText(QString::fromUtf8(first));
        Dialog().txtLast->SetText(QString::fromUtf8(last));
        Dialog().txtMail->SetText(QString::fromUtf8(mail));
    }
};

TEST_F(OrderDialogTest, TheChecksStopAtTheFirstFailureAndSaveNothing) {
    const struct {
        const char* first;
        const char* last;
        const char* mail;
        const char* message;
    } cases[] = {
        {"", "", "", "CheckFirst"},
        {"Anna", "", "", "CheckLast"},
        {"Anna", "Berg", "", "CheckMail"},
        {"Anna", "Berg", "anna@examplecom", "InvalidMail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Dialogs().Reset();
        Type(c.first, c.last, c.mail);
        Dialog().cmdOK_Click();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0], GetFromINI(QStringLiteral("frmOrderInternet"), QString::fromLatin1(c.message)));
        EXPECT_EQ(Setting("First"), QString());
        EXPECT_TRUE(Dialog().IsLoaded());
        EXPECT_TRUE(Dialog().cmdOK->Enabled());
    }
    EXPECT_EQ(Dialog().txtMail->SelStart(), 0);
    EXPECT_EQ(Dialog().txtMail->SelLength(), 15);
}

TEST_F(OrderDialogTest, AddressKeptAsTypedAndSentInLowerCase) {
    LocalFtpsServer server;
    ASSERT_TRUE(server.started());
    iFTPPort = server.port;
    Type("  ", "Berg", "Anna.Berg@Example.ORG");
    Dialog().cmdOK_Click();
    EXPECT_EQ(Setting("Mail"), QStringLiteral("Anna.Berg@Example.ORG"));
    EXPECT_EQ(Setting("First"), QStringLiteral("  "));
    EXPECT_FALSE(OrderFolder(server).isEmpty()); // the lower-case folder
    ASSERT_EQ(registration.targets().size(), 1);
    EXPECT_TRUE(registration.targets()[0].contains(QStringLiteral("EMAIL=anna.berg%40example.org&NAME=%20%20+Berg&")))
        << registration.targets()[0].toStdString();
    EXPECT_FALSE(frmOrderInternet::Instance().IsLoaded());
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);

    // The next showing offers the data of that order, for the album now current.
    sAlbumName = QStringLiteral("Winter");
    frmOrderInternet::ShowFor();
    EXPECT_EQ(Dialog().txtMail->Text(), QStringLiteral("Anna.Berg@Example.ORG"));
    EXPECT_EQ(Dialog().Caption(), QStringLiteral("'Winter' ") + GetFromINI(QStringLiteral("frmOrderInternet"), QStringLiteral("Me.Caption")));
}

// Cancel saves nothing; the next showing is built again for the album current then.
TEST_F(OrderDialogTest, CancelSavesNothingAndTheNextShowingIsBuiltAfresh) {
    frmOrderInternet::ShowFor();
    Type("Anna", "Berg", "anna@example.org");
    Dialog().cmdCancel_Click();
    EXPECT_EQ(Setting("Mail"), QString());
    sAlbumName = QStringLiteral("Winter");
    frmOrderInternet::ShowFor();
    EXPECT_TRUE(Dialog().Caption().startsWith(QStringLiteral("'Winter' ")));
    EXPECT_EQ(Dialog().txtFirst->Text(), QString());
    EXPECT_TRUE(registration.targets().isEmpty());
}

// ---- the rules without a window

TEST(OrderRules, WhichFilesAreSentAsPictures) {
    const struct {
        const char* name;
        const char* sent; // null: not sent
    } cases[] = {
        {"_.jpg", nullptr},   {"_12.JPG", "_12.jpg"}, {"0007.gif", "0007.gif"}, {"photo.jpg", nullptr},
        {".jpg", nullptr},    {"12a.jpg", nullptr},   {"__1.jpg", nullptr},     {"0001.png", nullptr},
        {"1.jpeg", nullptr},  {"_7.Gif", "_7.gif"},   {"x_1.jpg", nullptr},     {"0001.jpg.bak", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> sent = orderrules::PictureToSend(QString::fromLatin1(c.name));
        EXPECT_EQ(sent.has_value(), c.sent != nullptr);
        if (sent && c.sent) { EXPECT_EQ(*sent, QString::fromLatin1(c.sent)); }
    }
}

TEST(OrderRules, WhatTheCleanUpDoes) {
    using orderrules::Cleanup;
    const struct {
        const char* name;
        std::optional<QString> cover;
        Cleanup what;
    } cases[] = {
        {"photo.JPG", QStringLiteral("W"), Cleanup::DeleteWhenUnused},
        {"0001.gif", std::nullopt, Cleanup::DeleteWhenUnused},
        {"Summer.cml", QStringLiteral("W"), Cleanup::Delete},
        {"Summer.CML", QStringLiteral(""), Cleanup::Delete},
        {"Summer.cml", QStringLiteral("WP"), Cleanup::Keep},
        {"Summer.cml", QStringLiteral("BP"), Cleanup::Keep},
        {"Summer.cml", std::nullopt, Cleanup::Keep},
        {"Summer.aml", QStringLiteral("W"), Cleanup::Keep},
        {"notes.txt", QStringLiteral("W"), Cleanup::Keep},
    };
    for (const auto& c : cases) EXPECT_EQ(orderrules::CleanupOf(QString::fromLatin1(c.name), c.cover), c.what) << c.name;
}

TEST(OrderRules, TheRegistrationQueryForAFixedInput) {
    orderrules::Registration r{QStringLiteral("a&b@x.de"), QStringLiteral("Jo Ann"), QStringLiteral("M\u00fcller+Co"),
                               QStringLiteral("20261228193005"), QStringLiteral("30A4"), QStringLiteral("WP"),
                               QStringLiteral("Our trip & more"), QStringLiteral("de"), QStringLiteral("Orlanza"),
                               QStringLiteral("V")};
    const QString plain = QStringLiteral(
        "ACTION=album.submit&EMAIL=a%26b%40x.de&NAME=Jo%20Ann+M%C3%BCller%2BCo&FILE=20261228193005&PAGETYPE=30A4&COVER=WP"
        "&ALBUMNAME=Our%20trip%20%26%20more&VERSION=3.7v&LANG=de&PARTNER=Orlanza&ORIENTATION=V");
    EXPECT_EQ(orderrules::RegistrationQuery(r), plain);
    r.themeName = QStringLiteral("Sea/Blue");
    EXPECT_EQ(orderrules::RegistrationQuery(r), plain) << "no THEME without a theme";
    r.theme = true;
    EXPECT_EQ(orderrules::RegistrationQuery(r), plain + QStringLiteral("&THEME=Sea%2FBlue"));
}

TEST(OrderRules, TotalPercentStampAndReply) {
    const int percents[][3] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {328, 400, 82}, {400, 400, 100}, {1, 0, 0}};
    for (const auto& p : percents) EXPECT_EQ(orderrules::TotalPercent(p[0], p[1]), p[2]) << p[0] << '/' << p[1];
    EXPECT_EQ(orderrules::Stamp(QDateTime(QDate(2026, 1, 2), QTime(21, 4, 5))), QStringLiteral("20260102210405"));

    using K = orderrules::Reply::Kind;
    const struct {
        const char* xml;
        K kind;
        const char* text;
    } replies[] = {
        {"<R TYPE=\"ERR\">Sorry</R>", K::Error, "Sorry"}, {"<R>4711</R>", K::Number, "4711"},
        {"<R TYPE=\"OK\"> 12 </R>", K::Number, "12"},     {"<R/>", K::Number, ""},
        {"not xml", K::Malformed, ""},                      {"<R TYPE=\"err\">5</R>", K::Number, "5"},
        {"<R>A-1\\B</R>", K::Malformed, ""},               {"<R>A 1</R>", K::Number, "A 1"},
        {"<R>1234567890123456789012345678901234567890</R>", K::Number, "1234567890123456789012345678901234567890"},
        {"<R>12345678901234567890123456789012345678901</R>", K::Malformed, ""},
        {" \r\n", K::Unreadable, ""},                      {"<R>A&amp;B&#x41;&lt;</R>", K::Number, "A&BA<"},
    };
    for (const auto& r : replies) {
        const orderrules::Reply got = orderrules::ReadReply(QString::fromLatin1(r.xml));
        EXPECT_EQ(got.kind, r.kind) << r.xml;
        EXPECT_EQ(got.text, QString::fromLatin1(r.text)) << r.xml;
    }
    // A number only with a success status.
    for (const long status : {0L, 199L, 301L, 404L, 500L}) EXPECT_EQ(orderrules::ReadReply(QStringLiteral("<R>4711</R>"), status).kind, K::Unreadable) << status;
    EXPECT_EQ(orderrules::ReadReply(QStringLiteral("<R>4711</R>"), 201).kind, K::Number);
    EXPECT_FALSE(orderrules::IsUsableMailFolder(QStringLiteral("a\tb@c.de")));
    EXPECT_TRUE(orderrules::IsUsableMailFolder(QStringLiteral("a.b@c.de")));
}

} // namespace
