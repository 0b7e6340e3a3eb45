#pragma once
// The process's peak resident memory as the kernel counts it (VmHWM), and its reset: a test reads
// what a piece of work really took, not what the code says it would take.

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace testsupport {

// Starts the peak afresh at what the process holds now; false where the kernel does not allow it.
inline bool ResetPeakMemory() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

inline int64_t StatusBytes(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// The most resident memory since the last reset, and what is resident now.
inline int64_t PeakMemoryBytes() { return StatusBytes("VmHWM:"); }
inline int64_t ResidentBytes() { return StatusBytes("VmRSS:"); }

} // namespace testsupport
