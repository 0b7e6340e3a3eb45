#pragma once
// A real FTP server on 127.0.0.1 for the upload tests (tests/support/ftps_server.py on Debian's
// pyftpdlib): explicit TLS required with a certificate the tests make once per run, one account, its
// home a temporary folder. It starts in the constructor and ends with the object (its standard input
// closes, it exits). Faults are asked for by file name; commands() lists what the server received.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace testsupport {

struct FtpsOptions {
    bool plain = false;    // a server without TLS
    bool readonly = false; // every send refused
    bool silent = false;   // connections accepted and never answered
    QString drop{}, full{}, fullAfter{}, hang{}, shortened{}, refuseOnce{}, cut{}; // file names (see the script)
    QString user = QStringLiteral("tester");
    QString password = QStringLiteral("s3cret-upload");
};

// The certificate (for 127.0.0.1) and its key, made once for the test program.
inline const QTemporaryDir& CertificateDir() {
    static QTemporaryDir dir;
    static const bool made = [] {
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")),
                 QStringLiteral("-out"), dir.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                 QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }();
    (void)made;
    return dir;
}
inline QString CertificateFile() { return CertificateDir().filePath(QStringLiteral("cert.pem")); }

class LocalFtpsServer {
public:
    explicit LocalFtpsServer(FtpsOptions o = {}) : options(std::move(o)) {
        QDir(home.path()).mkpath(QStringLiteral("root"));
        QStringList a{QStringLiteral(FTPS_SERVER_SCRIPT),
                      QStringLiteral("--root"), root(),
                      QStringLiteral("--user"), options.user,
                      QStringLiteral("--password"), options.password,
                      QStringLiteral("--log"), home.filePath(QStringLiteral("commands.log")),
                      QStringLiteral("--lifetime"), QStringLiteral("300")};
        if (options.plain) a << QStringLiteral("--plain");
        else a << QStringLiteral("--cert") << CertificateFile() << QStringLiteral("--key")
               << CertificateDir().filePath(QStringLiteral("key.pem"));
        if (options.readonly) a << QStringLiteral("--readonly");
        if (options.silent) a << QStringLiteral("--silent");
        if (!options.fullAfter.isEmpty()) a << QStringLiteral("--full-after") << options.fullAfter;
        if (!options.drop.isEmpty()) a << QStringLiteral("--drop") << options.drop;
        if (!options.full.isEmpty()) a << QStringLiteral("--full") << options.full;
        if (!options.hang.isEmpty()) a << QStringLiteral("--hang") << options.hang;
        if (!options.shortened.isEmpty()) a << QStringLiteral("--short") << options.shortened;
        if (!options.refuseOnce.isEmpty()) a << QStringLiteral("--refuse-once") << options.refuseOnce;
        if (!options.cut.isEmpty()) a << QStringLiteral("--cut") << options.cut;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"), a);
        if (!m_process.waitForStarted(10000)) return;
        for (int i = 0; i < 200 && !m_process.canReadLine(); ++i) m_process.waitForReadyRead(50);
        const QByteArray line = m_process.readLine().trimmed();
        if (line.startsWith("PORT ")) port = quint16(line.mid(5).toUInt());
    }
    ~LocalFtpsServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
    LocalFtpsServer(const LocalFtpsServer&) = delete;
    LocalFtpsServer& operator=(const LocalFtpsServer&) = delete;

    bool started() const { return port != 0; }
    QString root() const { return home.filePath(QStringLiteral("root")); }
    // The commands received, "secure CMD args" or "clear CMD args" ("PASS" without its value).
    QStringList commands() const {
        QFile f(home.filePath(QStringLiteral("commands.log")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // How many commands began with the text (after the channel word) and contained the other.
    int count(const QString& command, const QString& containing = {}) const {
        int n = 0;
        for (const QString& c : commands())
            if (c.section(u' ', 1).startsWith(command) && c.contains(containing)) ++n;
        return n;
    }
    QString serverErrors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    FtpsOptions options;
    quint16 port = 0;

private:
    QTemporaryDir home;
    QProcess m_process;
};

} // namespace testsupport
