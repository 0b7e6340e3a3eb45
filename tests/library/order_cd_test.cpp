// The order on CD, driven through the dialog's handlers against a temporary albums root and desktop:
// what lands in the order folder (documents under the stamp, used pictures under their own names, the
// order text byte for byte), what leaves the album folder, and a folder that cannot be made.
#include "library/frm_order_cd.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "ui/control_routines.h"
#include "app/ui_texts.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

// The clock the dialog sees in these tests. Its stamp is year to second without separators,
// 20261228194507, which names both the order folder and the documents in it, so expected paths can
// be written out as literals.
const QDateTime kWhen(QDate(2026, 12, 28), QTime(19, 45, 7));

// Tests here share process-wide state (album globals, settings, the dialog instance, the recorded
// dialogs), so SetUp fills it and TearDown puts it back. A test starts with the album "Summer"
// loaded, with a WP cover and its cover document on disk.
class OrderCDTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(albums.isValid());
        ASSERT_TRUE(home.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        platform::SetUserFoldersHome(home.path());
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("de");
        SelectEdition();
        LoadLateTexts();
        Dialogs().Reset();
        // The handler captures this fixture, so it must be replaced before the fixture is
        // destroyed; TearDown does that.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
        // Settings can outlive a test. Emptying them first means that a mail address read back
        // later was stored by the order just placed.
        for (const char* k : {"First", "Last", "Mail"}) platform::SaveSetting(sBrandName, QStringLiteral("Order"), QString::fromLatin1(k), QString());
        frmOrderCD::now = [] { return kWhen; };
        // The program's root ends in a backslash, while the tests' own file access uses the slash
        // form in folder; both point at the same album.
        sAlbumsRoot = albums.path() + u'\\';
        sAlbumName = QStringLiteral("Summer");
        folder = albums.filePath(sAlbumName) + u'/';
        QDir(albums.path()).mkpath(sAlbumName);
        // The names cover the cases of the clean-up: "_2.JPG" differs in case from the album's
        // "_2.jpg", "photo.JPG" is used nowhere, and the rest are kinds of file that stay. Each
        // file holds its own name, so a copy can be traced to its source.
        for (const char* name : {"0001.jpg", "_2.JPG", "photo.JPG", "a.jpeg", "page.bmp", "Summer.aml.bak", "Summer.cml"})
            Write(QString::fromLatin1(name), QByteArray("bytes of ") + name);
        Album("WP");
    }
    void TearDown() override {
        UnloadObject(frmOrderCD::Instance());
        // Deferred deletion waits for an event loop, and TearDown does not return to one between
        // tests. Sending the events by hand destroys what was scheduled before the globals below
        // are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmOrderCD::now = [] { return QDateTime::currentDateTime(); };
        platform::SetErrorHandler({});
        platform::SetScreenMousePointer(platform::vbDefault);
        platform::SetUserFoldersHome({});
        platform::SetAppPath({});
        Dialogs().Reset();
        domAlbum.Clear();
        sAlbumsRoot.clear();
        sAlbumName.clear();
        sPartner.clear();
        sLanguage.clear();
    }
    // Replaces the whole content of a file in the album folder, which must exist already. A failed
    // ASSERT leaves only this helper, not the calling test.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Writes the album file and loads it again, so the document in memory and the one on disk
    // agree. A null cover leaves the COVER attribute out altogether, which is a different case
    // from an empty one.
    void Album(const char* cover) {
        QByteArray xml = "<ALBUM PAGETYPE=\"20A4\"";
        if (cover) xml += QByteArray(" COVER=\"") + cover + "\"";
        xml += "><PAGE NR=\"1\" BACKGROUND=\"0001.jpg\"><PICTURE FILE=\"_2.jpg\"/></PAGE></ALBUM>";
        Write(QStringLiteral("Summer.aml"), xml);
        ASSERT_TRUE(domAlbum.Load(platform::StoredPath(folder + QStringLiteral("Summer.aml"))));
    }
    // Types the customer's data into the shown dialog and runs the OK handler directly. The
    // handler has finished on return, so callers can look at the folders and recorded dialogs at
    // once.
    void Order(const QString& first, const QString& last, const QString& mail) {
        frmOrderCD::ShowFor();
        frmOrderCD& d = frmOrderCD::Instance();
        d.txtFirst->SetText(first);
        d.txtLast->SetText(last);
        d.txtMail->SetText(mail);
        d.cmdOK_Click();
    }
    // Holds only while the dialog's clock returns kWhen and the user folders lie under home.
    QString OrderFolder() const {
        return home.path() + QStringLiteral("/Desktop/") + sOrderCDDir + QStringLiteral("/20261228194507/");
    }
    // The marker keeps a file that cannot be opened apart from one that is empty.
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir albums, home;
    QString folder;
    QStringList errors;
};

TEST_F(OrderCDTest, TheOrderFolderHoldsTheDocumentsTheUsedPicturesAndTheOrderText) {
    // With an empty name the expected path would fall together with the desktop itself, and the
    // folder checks would prove little.
    ASSERT_FALSE(sOrderCDDir.isEmpty());
    // Read before the order, so that the copy and the file left behind can both be compared with
    // the original bytes.
    const QByteArray album = Bytes(folder + QStringLiteral("Summer.aml"));
    Order(QStringLiteral("J\u00fcrgen"), QStringLiteral("Berg"), QStringLiteral("Jo@Example.org"));

    // The picture arrives as "_2.JPG", the name on disk, although the album writes "_2.jpg".
    EXPECT_EQ(QDir(OrderFolder()).entryList(QDir::Files, QDir::Name),
              (QStringList{"0001.jpg", "20261228194507.aml", "20261228194507.cml", "20261228194507.txt", "_2.JPG"}));
    EXPECT_EQ(Bytes(OrderFolder() + QStringLiteral("20261228194507.aml")), album);
    EXPECT_EQ(Bytes(OrderFolder() + QStringLiteral("_2.JPG")), QByteArray("bytes of _2.JPG"));
    // The text is Latin-1 with CRLF line ends: the u-umlaut is the single byte FC, where UTF-8
    // would give C3 BC. The escape ends before the "r", which is no hex digit.
    EXPECT_EQ(Bytes(OrderFolder() + QStringLiteral("20261228194507.txt")),
              QByteArray("First name: J\xFCrgen\r\nLast name: Berg\r\nMail: Jo@Example.org\r\nPartner: Brenzo\r\nLanguage: de\r\n"));
    // The unused picture is gone from the album folder; other kinds of file stay; the album is unchanged.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"0001.jpg", "Summer.aml", "Summer.aml.bak", "Summer.cml", "_2.JPG", "a.jpeg", "page.bmp"}));
    EXPECT_EQ(Bytes(folder + QStringLiteral("Summer.aml")), album);
    EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Order"), QStringLiteral("Mail")), QStringLiteral("Jo@Example.org"));
    // ASSERT rather than EXPECT, since the lines below index the first entry.
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(Dialogs().shown[0].style, platform::vbInformation);
    EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(GetFromINI(QStringLiteral("frmOrderCD"), QStringLiteral("lblInfo.Caption4"))));
    EXPECT_EQ(Dialogs().shown[0].title, QStringLiteral("'Summer' Order on CD"));
    EXPECT_FALSE(frmOrderCD::Instance().IsLoaded());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(OrderCDTest, OnlyAPhotoCoverWithItsFileGetsACoverDocument) {
    // A cover document is expected when the cover is WP or BP and the file exists; the third row
    // has the right cover but no file.
    const struct {
        const char* cover;
        bool file;
        bool copied;
    } cases[] = {{"WP", true, true}, {"BP", true, true}, {"WP", false, false}, {"SP", true, false},
                 {"W", true, false}, {"B", true, false}, {nullptr, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover ? c.cover : "none");
        // The fixed clock gives each case the same folder. Without this, the .cml copied for BP
        // would still be there when the WP case without a file expects none.
        QDir(OrderFolder()).removeRecursively();
        // Both branches are needed, because SetUp and earlier cases leave a Summer.cml behind.
        if (c.file) Write(QStringLiteral("Summer.cml"), "<COVER/>");
        else QFile::remove(folder + QStringLiteral("Summer.cml"));
        Album(c.cover);
        Order(QStringLiteral("Jo"), QStringLiteral("Berg"), QStringLiteral("jo@example.org"));
        EXPECT_EQ(QFile::exists(OrderFolder() + QStringLiteral("20261228194507.cml")), c.copied);
        // Shows that the order went through, so a missing .cml comes from the cover rule and not
        // from a failed order.
        EXPECT_TRUE(QFile::exists(OrderFolder() + QStringLiteral("20261228194507.aml")));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// kWhen does not advance, so both orders get the stamp 20261228194507. The second must accept the
// existing folder and replace "Berg" with "Lind" in the text.
TEST_F(OrderCDTest, TwoOrdersInOneSecondShareTheFolderAndTheTextIsWrittenAnew) {
    Order(QStringLiteral("Jo"), QStringLiteral("Berg"), QStringLiteral("jo@example.org"));
    Order(QStringLiteral("Jo"), QStringLiteral("Lind"), QStringLiteral("jo@example.org"));
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/Desktop/") + sOrderCDDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("20261228194507")});
    EXPECT_TRUE(Bytes(OrderFolder() + QStringLiteral("20261228194507.txt")).contains("Last name: Lind\r\n"));
    EXPECT_EQ(Dialogs().shown.size(), 2);
}

// A folder that cannot be made is named, with the files that could not go into it, and no success
// is claimed.
TEST_F(OrderCDTest, WhatCouldNotBeMadeIsNamedAndNoSuccessShown) {
    const QString root = home.path() + QStringLiteral("/Desktop/") + sOrderCDDir;
    // The parent must exist first, since opening a QFile for writing does not create directories.
    QDir().mkpath(root);
    QFile blocker(root + QStringLiteral("/20261228194507")); // a file where the order folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Order(QStringLiteral("Jo"), QStringLiteral("Berg"), QStringLiteral("jo@example.org"));
    // Several files fail here, yet they are gathered in one message.
    ASSERT_EQ(Dialogs().shown.size(), 1);
    const QString message = Dialogs().shown[0].prompt;
    EXPECT_EQ(Dialogs().shown[0].style, platform::vbCritical);
    EXPECT_TRUE(message.startsWith(GetFromINI(QStringLiteral("frmOrderCD"), QStringLiteral("CDFailed"))));
    for (const char* name : {"20261228194507", "20261228194507.aml", "0001.jpg", "_2.JPG", "20261228194507.txt"})
        EXPECT_TRUE(message.contains(QString::fromLatin1(name))) << name;
}

// An album that names an album-folder picture its folder lacks is not ordered: the message names
// the picture, no order folder is made and nothing leaves the album folder (the renamed picture is
// not taken for an unused one). The product's own backgrounds and clip-art are not the folder's.
TEST_F(OrderCDTest, AnAlbumThatNamesAMissingPictureIsNotOrdered) {
    const struct {
        const char* what;
        // This text continues inside the PAGE start tag, so it must supply the closing ">" itself:
        // a row without a background begins with it, the others with a space and the attribute.
        const char* page; // the page's frames after its background attribute
        const char* missing; // nullptr: nothing is missing, the order goes on
    } cases[] = {
        {"a frame's picture renamed", R"( BACKGROUND="0001.jpg"><PICTURE FILE="_17.jpg"/>)", "_17.jpg"},
        {"the album's background", R"( BACKGROUND="0003.jpg"><PICTURE FILE="_2.jpg"/>)", "0003.jpg"},
        {"a clip-art copy", R"( BACKGROUND="0001.jpg"><CLIPART FILE="_5.gif"/>)", "_5.gif"},
        {"a fixed picture's copy", R"(><FIXED_PICTURE FILE="_6.jpg"/>)", "_6.jpg"},
        {"a name out of the folder", R"(><PICTURE FILE="..\Other\_2.JPG"/>)", "..\\Other\\_2.JPG"},
        {"the product's background and clip-art", R"( BACKGROUND="White.jpg"><CLIPART FILE="Animals\cat.gif"/><PICTURE FILE="_2.jpg"/>)", nullptr},
    };
    Write(QStringLiteral("_17-renamed.jpg"), "bytes of the renamed picture");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The parent of the stamped folders goes too, because a refused order is checked by the
        // absence of that parent.
        QDir(home.path() + QStringLiteral("/Desktop/") + sOrderCDDir).removeRecursively();
        Dialogs().Reset();
        Write(QStringLiteral("Summer.aml"), QByteArray(R"(<ALBUM PAGETYPE="20A4" COVER="B"><PAGE NR="1")") + c.page + "</PAGE></ALBUM>");
        ASSERT_TRUE(domAlbum.Load(platform::StoredPath(folder + QStringLiteral("Summer.aml"))));
        // Taken after the album file is written, so that the order is the only thing that could
        // change the list.
        const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
        Order(QStringLiteral("Jo"), QStringLiteral("Berg"), QStringLiteral("jo@example.org"));
        ASSERT_EQ(Dialogs().shown.size(), 1);
        if (!c.missing) {
            EXPECT_EQ(Dialogs().shown[0].style, platform::vbInformation) << Dialogs().shown[0].prompt.toStdString();
            // "_2.jpg" is found as "_2.JPG", while White.jpg and Animals\cat.gif are absent from
            // the album folder and still do not stop the order.
            EXPECT_TRUE(QFile::exists(OrderFolder() + QStringLiteral("_2.JPG")));
            continue;
        }
        // The whole prompt is compared, so nothing but the one missing picture may be named. The
        // name is appended as the album writes it, "..\Other\_2.JPG" included.
        EXPECT_EQ(Dialogs().shown[0].prompt, GetFromINI(QStringLiteral("frmOrderCD"), QStringLiteral("PictureMissing")) +
                                                  QStringLiteral("\r\n\r\n") + platform::ShownPath(sAlbumsRoot + QStringLiteral("Summer\\") + QString::fromLatin1(c.missing)))
            << "an order on CD names the picture its album lacks";
        EXPECT_EQ(Dialogs().shown[0].style, platform::vbCritical);
        EXPECT_FALSE(QDir(home.path() + QStringLiteral("/Desktop/") + sOrderCDDir).exists()) << "no order folder for an album that lacks a picture";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before) << "nothing leaves the album folder";
        EXPECT_FALSE(frmOrderCD::Instance().IsLoaded());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Both cases use one showing of the dialog, relying on a failed check to leave it open. With first
// name and mail both empty only CheckFirst is told; "jo@examplecom" has no dot after the @ and
// gets the text from the frmOrderInternet section.
TEST_F(OrderCDTest, TheChecksUseTheirOwnTextsAndTheAddressTextOfTheInternetOrder) {
    frmOrderCD::ShowFor();
    frmOrderCD& d = frmOrderCD::Instance();
    const struct {
        const char* first;
        const char* mail;
        const char* section;
        const char* key;
    } cases[] = {{"", "", "frmOrderCD", "CheckFirst"}, {"Jo", "jo@examplecom", "frmOrderInternet", "InvalidMail"}};
    for (const auto& c : cases) {
        Dialogs().Reset();
        d.txtFirst->SetText(QString::fromLatin1(c.first));
        d.txtLast->SetText(QStringLiteral("Berg"));
        d.txtMail->SetText(QString::fromLatin1(c.mail));
        d.cmdOK_Click();
        ASSERT_EQ(Dialogs().shown.size(), 1);
        EXPECT_EQ(Dialogs().shown[0].prompt, GetFromINI(QString::fromLatin1(c.section), QString::fromLatin1(c.key)));
    }
    EXPECT_FALSE(QDir(OrderFolder()).exists());
    // The unused picture is still there, so the clean-up does not run ahead of the checks.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("photo.JPG")));
}

} // namespace
