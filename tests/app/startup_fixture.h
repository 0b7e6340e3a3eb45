#pragma once
// The start-up against local stand-ins: a program folder with its own UI text file, logo and icon;
// the web service and the site on a local HTTP server; the upload server as a local TCP server that
// greets. Dialogs and the browser go to recorders. All servers listen on 127.0.0.1 only.

#include "app/edition.h"
#include "app/fonts.h"
#include "ui/frm_about.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "app_state_reset.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "support/local_http_server.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace startuptest {

// The upload server: greets every connection with its text.
class UploadServer : public QObject {
public:
    explicit UploadServer(QByteArray greeting, bool hangUp = false) : m_greeting(std::move(greeting)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this, hangUp] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                ++connections;
                s->write(m_greeting);
                if (hangUp) s->disconnectFromHost();
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    int connections = 0;

private:
    QTcpServer m_server;
    QByteArray m_greeting;
};

// Lets the message loop run until done() holds or the time is up; returns done().
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline void RunEventsFor(int ms) { RunEventsUntil([] { return false; }, ms); }

struct Reported {
    int number;
    QString location;
};

inline QByteArray TextFile(const QString& partner, const QString& language = QStringLiteral("en")) {
    return QStringLiteral(
               "[Language]\r\nsLanguage=%2\r\n"
               "[Partner]\r\nsPartner=%1\r\n"
               "[clsColorPicker]\r\nToolTip=Pick a color\r\n"
               "[frmAbout]\r\nMe.Caption1a=Welcome to\r\nMe.Caption1b=Loading...\r\nMe.Caption2=About\r\n"
               "lblInfo.Caption2=Write to us at\r\nlblInfo.Caption3=Thank you.\r\nlblVersion.Caption=Version\r\n"
               "[modGlobal]\r\nsPage=Page\r\n"
               "[arrMonth]\r\n1=January\r\n"
               "[frmVendaro]\r\noDOM.parseError=The reply could not be read.\r\noDOM.parseError.Line=Line:\r\n"
               "oDOM.parseError.linepos=Position:\r\noDOM.parseError.srcText=Text:\r\n"
               "oDOM.parseError.errorCode=Error code:\r\noDOM.parseError.reason=Reason:\r\n"
               "[frmProgress]\r\nMe.Caption=Opening Album\r\n")
        .arg(partner, language)
        .toUtf8();
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& location, long) {
            errors.push_back({e.Number, location});
        });
        ResetLoadedTexts();
        ResetEdition();
        modGlobal::bStarting = false;
        modGlobal::bUpdateRequired = false;
        modGlobal::sFTPServer = QStringLiteral("set by the main window");
        modGlobal::fScale = 0;
        modGlobal::bSaved = false;
        modGlobal::sDefaultBackground.clear();
        modGlobal::arrFonts.clear();
        saved = {modGlobal::sSiteTestURL, modGlobal::sServiceURL, modGlobal::sFTPHost};
        savedPort = modGlobal::iFTPPort;
        modGlobal::iWebTimeoutMs = 2000;
        // Nothing listens at the defaults' stand-ins unless a test starts a server.
        modGlobal::sSiteTestURL = testsupport::RefusedUrl();
        modGlobal::sServiceURL = modGlobal::sSiteTestURL + QStringLiteral("vendaro.php");
        modGlobal::sFTPHost = QStringLiteral("127.0.0.1");
        modGlobal::iFTPPort = QUrl(modGlobal::sSiteTestURL).port();

        platform::SetAppPath(dir.path());
        // The user's folders in the temporary home; the program folder holds the installed layouts.
        platform::SetUserFoldersHome(home.path());
        QDir(home.path()).mkpath(QStringLiteral("Documents"));
        QDir(home.path()).mkpath(QStringLiteral("AppData"));
        writeFile(dir.filePath(QStringLiteral("Styles.xml")), "<STYLES></STYLES>");
        writeTextFile(TextFile(QStringLiteral("Brenzo")));
        for (const char* file : {"Logo.bmp", "icon32.ico", "dummy.bmp", "empty.jpg"})
            QFile::copy(QStringLiteral(RESOURCES_DIR "/") + QString::fromLatin1(file), dir.filePath(QString::fromLatin1(file)));

        testsupport::Dialogs().Reset();
        platform::SetShellOpener([this](const QString& target) {
            opened << target;
            return 42;
        });
    }

    void TearDown() override {
        frmAbout::Instance().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A main window keeps its folder, panes and views in the settings when it unloads: the next
        // test's window starts without them.
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        platform::SetShellOpener({});
        testsupport::InstallRecordingDialogs();
        testsupport::Dialogs().Reset();
        platform::SetAppPath({});
        platform::SetUserFoldersHome({});
        modGlobal::sSiteTestURL = saved[0];
        modGlobal::sServiceURL = saved[1];
        modGlobal::sFTPHost = saved[2];
        modGlobal::iFTPPort = savedPort;
        modGlobal::iWebTimeoutMs = platform::kDefaultWebTimeoutMs;
        modGlobal::bStarting = false;
        modGlobal::bUpdateRequired = false;
        modGlobal::arrFonts.clear();
        ResetLoadedTexts();
        ResetEdition();
        platform::SetErrorHandler({});
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    void writeTextFile(const QByteArray& content) {
        QFile f(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // The test's text file with these sections of the shipped one appended, and a line put first
    // under its [modGlobal].
    void addShippedSections(std::initializer_list<const char*> sections, const QByteArray& modGlobalLine) {
        QFile shipped(QStringLiteral(RESOURCES_DIR "/Text.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QByteArray all = shipped.readAll();
        QFile current(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(current.open(QIODevice::ReadOnly));
        QByteArray text = current.readAll();
        current.close();
        for (const char* section : sections) {
            const qsizetype from = all.indexOf(section);
            ASSERT_GE(from, 0) << section;
            text += "\r\n" + all.mid(from, all.indexOf("\n[", from + 1) - from).trimmed() + "\r\n";
        }
        text.replace("[modGlobal]\r\n", "[modGlobal]\r\n" + modGlobalLine + "\r\n");
        writeTextFile(text);
    }
    // The web site and the web service on one local server.
    void useService(testsupport::LocalHttpServer& server) {
        modGlobal::sSiteTestURL = server.url(QStringLiteral("/"));
        modGlobal::sServiceURL = server.url(QStringLiteral("/vendaro.php"));
    }
    template <class Server> void useUpload(const Server& server) { modGlobal::iFTPPort = server.port(); }

    // The splash window's load as the main window starts it.
    frmAbout& runStartup() {
        modGlobal::bStarting = true;
        return frmAbout::Get();
    }

    QStringList messages() const {
        QStringList out;
        for (const auto& d : testsupport::Dialogs().shown) out << d.prompt;
        return out;
    }

    QTemporaryDir dir;  // the program folder
    QTemporaryDir home; // the user's folders
    std::vector<Reported> errors;
    QStringList opened;
    QStringList saved;
    int savedPort = 21;
};

} // namespace startuptest
