#pragma once
// The platform version in the form the documents and the web service know: the platform
// identifier, the major and the minor version as decimal digits ("261" for 6.1). Here the platform
// is identified as 2 and the version is that of the running kernel.

#include <QString>

namespace modGetVersion {

struct WinVersionParts {
    int platformId = 0;
    int major = 0;
    int minor = 0;
};

// The version of the running system; raises 5 when the kernel's release cannot be read.
WinVersionParts QueryWinVersion();
// "2" + major + minor, e.g. "261"; a major version of 10 or more gives four or more digits.
QString GetWinVersion();
// The parts of a kernel release text ("6.1.0-18-amd64" gives 2, 6, 1); raises 5 when it does not
// begin with major.minor.
WinVersionParts WinVersionFromRelease(const QString& release);

// True for a version older than 2, 5, 1, compared part by part as numbers.
bool IsOlderThanXP(const WinVersionParts& v);

// Replaces the kernel release that the query reads (tests); an empty text restores the system's.
void SetKernelReleaseForTesting(const QString& release);

} // namespace modGetVersion
