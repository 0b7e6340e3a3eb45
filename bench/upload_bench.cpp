// The upload of an order's pictures to a local FTP server with TLS (the tests' pyftpdlib server on
// loopback), beside the curl command line sending the same files to the same server over one
// connection, a server of its own for each round. After one warm-up round, rounds of ours then
// curl's in turn; each round gives the ratio of our throughput to curl's, and the figure is the
// median of those ratios, so that one stalled transfer moves one round only. argv[1]: the number of
// pictures of 3 MB (100); argv[2]: the number of rounds counted (7, at least 5).
//
// curl's own trace times what it waits between the server's passive reply and the start of the data
// connection: this libcurl (7.88) reads a quick reply and then waits for its loop's time-out, a whole
// second, before it connects. The rounds are compared with curl as timed and with curl less those
// waits, the work it does for the transfer.
#include "platform/ftp_upload.h"
#include "support/local_ftps_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    const int rounds = std::max(5, argc > 2 ? std::atoi(argv[2]) : 7);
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
    // A server for each round: the test server ends itself after five minutes, which a slow round
    // of curl's comes near.
    std::unique_ptr<testsupport::LocalFtpsServer> server;
    const double megabytes = double(count) * kBytes / 1e6;
    struct CurlRound {
        qint64 ms = 0;
        double waitedMs = 0; // between a passive reply and the data connection's start
        int longWaits = 0;   // of them, those over half a second
    };
    const auto curlRun = [&](const QString& folder) {
        QDir(server->root()).mkpath(folder);
        QProcess curl;
        curl.setWorkingDirectory(pictures.path());
        QElapsedTimer t;
        t.start();
        curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("-v"), QStringLiteral("--trace-time"),
                                            QStringLiteral("--ssl-reqd"), QStringLiteral("--cacert"),
                                            testsupport::CertificateFile(), QStringLiteral("-u"),
                                            server->options.user + u':' + server->options.password, QStringLiteral("-T"),
                                            u'{' + names.join(u',') + u'}',
                                            QStringLiteral("ftp://127.0.0.1:%1/%2/").arg(server->port).arg(folder)});
        curl.waitForFinished(600000);
        CurlRound r;
        r.ms = t.elapsed();
        const QByteArray trace = curl.readAllStandardError();
        if (curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) std::fprintf(stderr, "curl failed (%d)\n", curl.exitCode());
        // Lines "hh:mm:ss.uuuuuu * Connecting to ..." and then "hh:mm:ss.uuuuuu *   Trying ...".
        const auto secondsOf = [](const QByteArray& line) {
            const QList<QByteArray> hms = line.left(15).split(':');
            return hms.size() == 3 ? hms[0].toInt() * 3600.0 + hms[1].toInt() * 60.0 + hms[2].toDouble() : -1.0;
        };
        double replied = -1;
        for (const QByteArray& line : trace.split('\n')) {
            if (line.contains("* Connecting to ")) {
                replied = secondsOf(line);
            } else if (line.contains("Trying ") && replied >= 0) {
                double waited = secondsOf(line) - replied;
                if (waited < 0) waited += 86400; // past midnight
                r.waitedMs += 1000 * waited;
                if (waited > 0.5) ++r.longWaits;
                replied = -1;
            }
        }
        return r;
    };
    const auto ourRun = [&](const QString& folder) {
        platform::FtpAccount a{QStringLiteral("127.0.0.1"), server->port, server->options.user, server->options.password,
                               testsupport::CertificateFile()};
        platform::FtpClient client(a);
        QElapsedTimer t;
        t.start();
        client.MakeFolders({u'/' + folder});
        for (const QString& name : names)
            if (!client.Send(pictures.filePath(name), folder + u'/' + name).ok) std::fprintf(stderr, "failed: %s\n", qPrintable(name));
        return t.elapsed();
    };
    const auto clearServer = [&] {
        QDir(server->root()).removeRecursively();
        QDir().mkpath(server->root());
    };
    const auto rate = [&](qint64 ms) { return megabytes / (std::max<qint64>(ms, 1) / 1000.0); };
    // Round 0 warms the file cache and is not counted.
    std::vector<double> ratios, ratiosLessWaits;
    for (int round = 0; round <= rounds; ++round) {
        server.reset();
        server = std::make_unique<testsupport::LocalFtpsServer>();
        if (!server->started()) {
            std::fprintf(stderr, "the FTP server did not start: %s\n", qPrintable(server->serverErrors()));
            return 1;
        }
        const qint64 o = ourRun(QStringLiteral("ours%1").arg(round));
        clearServer();
        const CurlRound c = curlRun(QStringLiteral("curl%1").arg(round));
        clearServer();
        if (round == 0) continue;
        const double worked = std::max(1.0, double(c.ms) - c.waitedMs);
        ratios.push_back(double(c.ms) / double(std::max<qint64>(o, 1)));
        ratiosLessWaits.push_back(worked / double(std::max<qint64>(o, 1)));
        std::printf("round %d: ours %.1f MB/s, curl %.1f MB/s (%.1f MB/s less its %d waits of over 0.5 s, %.0f ms in all), "
                    "ours / curl %.0f %% (%.0f %%)\n",
                    round, rate(o), rate(c.ms), megabytes / (worked / 1000.0), c.longWaits, c.waitedMs, 100.0 * ratios.back(),
                    100.0 * ratiosLessWaits.back());
        std::fflush(stdout);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    const auto [low, high] = std::minmax_element(ratiosLessWaits.begin(), ratiosLessWaits.end());
    std::printf("%d pictures, %.0f MB, %zu rounds: ours at %.0f %% of curl's throughput as timed, %.0f %% of curl's less its "
                "waits (medians of the rounds; %.0f to %.0f %%)\n",
                count, megabytes, ratios.size(), 100.0 * median(ratios), 100.0 * median(ratiosLessWaits), 100.0 * *low, 100.0 * *high);
    return 0;
}
