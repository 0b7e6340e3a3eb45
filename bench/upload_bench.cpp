// The upload of an order's pictures to a local FTP server with TLS (the tests' pyftpdlib server on
// loopback), beside the curl command line sending the same files to the same server over one
// connection. Runs side by side, in turn (curl, ours), after one warm-up round; the figure is our throughput
// over curl's. 100 pictures of 3 MB unless argv[1] says how many.
#include "platform/ftp_upload.h"
#include "support/local_ftps_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    constexpr int kBytes = 3 * 1024 * 1024;
    QTemporaryDir pictures;
    QByteArray noise(kBytes, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& c : noise) c = char(random.bounded(256));
    QStringList names;
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("_%1.jpg").arg(i);
        QFile f(pictures.filePath(name));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        noise[0] = char(i);
        f.write(noise);
        names << name;
    }
    testsupport::LocalFtpsServer server;
    if (!server.started()) {
        std::fprintf(stderr, "the FTP server did not start: %s\n", qPrintable(server.serverErrors()));
        return 1;
    }
    const double megabytes = double(count) * kBytes / 1e6;
    const auto curlRun = [&](const QString& folder) {
        QDir(server.root()).mkpath(folder);
        QProcess curl;
        curl.setWorkingDirectory(pictures.path());
        QElapsedTimer t;
        t.start();
        curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("--ssl-reqd"), QStringLiteral("--cacert"),
                                            testsupport::CertificateFile(), QStringLiteral("-u"),
                                            server.options.user + u':' + server.options.password, QStringLiteral("-T"),
                                            u'{' + names.join(u',') + u'}',
                                            QStringLiteral("ftp://127.0.0.1:%1/%2/").arg(server.port).arg(folder)});
        curl.waitForFinished(600000);
        return t.elapsed();
    };
    const auto ourRun = [&](const QString& folder) {
        platform::FtpAccount a{QStringLiteral("127.0.0.1"), server.port, server.options.user, server.options.password,
                               testsupport::CertificateFile()};
        platform::FtpClient client(a);
        QElapsedTimer t;
        t.start();
        client.MakeFolders({u'/' + folder});
        for (const QString& name : names)
            if (!client.Send(pictures.filePath(name), folder + u'/' + name).ok) std::fprintf(stderr, "failed: %s\n", qPrintable(name));
        return t.elapsed();
    };
    qint64 curlMs = 0, ourMs = 0;
    // Round 0 warms the server and the file cache and is not counted.
    for (int round = 0; round < 3; ++round) {
        const qint64 c = curlRun(QStringLiteral("curl%1").arg(round));
        const qint64 o = ourRun(QStringLiteral("ours%1").arg(round));
        QDir(server.root()).removeRecursively();
        QDir().mkpath(server.root());
        if (round == 0) continue;
        std::printf("round %d: curl %.1f MB/s, ours %.1f MB/s\n", round + 1, megabytes / (c / 1000.0), megabytes / (o / 1000.0));
        curlMs += c;
        ourMs += o;
    }
    std::printf("%d pictures, %.0f MB: ours at %.0f %% of curl's throughput\n", count, megabytes, 100.0 * curlMs / ourMs);
    return 0;
}
