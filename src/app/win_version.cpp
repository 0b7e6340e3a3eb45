/*
 * Takes the leading major.minor of the kernel release, or of a text set for tests, and gives it as
 * parts, as joined digits or as an age test.
 */
#include "app/win_version.h"

#include "platform/errors.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <tuple>

namespace modGetVersion {

namespace {
QString& releaseOverride() {
    static QString release;
    return release;
}
} // namespace

WinVersionParts WinVersionFromRelease(const QString& release) {
    static const QRegularExpression kLeading(QStringLiteral("^\\s*(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = kLeading.match(release);
    bool okMajor = false, okMinor = false;
    WinVersionParts v;
    if (m.hasMatch()) {
        v.major = m.captured(1).toInt(&okMajor);
        v.minor = m.captured(2).toInt(&okMinor);
    }
    // A text without a match and a number too large for int both leave a flag false.
    if (!okMajor || !okMinor) platform::Raise(platform::errInvalidCall);
    v.platformId = 2;
    return v;
}

WinVersionParts QueryWinVersion() {
    const QString release = releaseOverride().isEmpty() ? QSysInfo::kernelVersion() : releaseOverride();
    return WinVersionFromRelease(release);
}

QString GetWinVersion() {
    const WinVersionParts v = QueryWinVersion();
    return QString::number(v.platformId) + QString::number(v.major) + QString::number(v.minor);
}

bool IsOlderThanXP(const WinVersionParts& v) {
    // Tuples compare from the left, by number: 2, 5, 0 is older, while 2, 10, 0 is not, since 10
    // exceeds 5.
    return std::tie(v.platformId, v.major, v.minor) < std::make_tuple(2, 5, 1);
}

void SetKernelReleaseForTesting(const QString& release) { releaseOverride() = release; }

} // namespace modGetVersion
