/*
 * Small helpers without shared state: limits of numbers and arrays, text checks and an in-place
 * quick sort. MinArr and MaxArr share one scan that differs only in the comparison passed in.
 * QuickSort picks its order by whether a folder is given, and errors from its comparisons reach
 * the caller.
 */
#include "app/small_routines.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QRandomGenerator>
#include <algorithm>

namespace modGlobal {

int16_t Min(int16_t a, int16_t b) { return b < a ? b : a; }
int16_t Max(int16_t a, int16_t b) { return a >= b ? a : b; }

namespace {
template <class Better>
int32_t bestOf(const std::vector<int32_t>& arr, const QString& location, Better better) {
    return platform::Value<int32_t>(location, 0, [&] {
        // Raised inside Value, so the empty array is reported under the caller's location and the
        // result is the fallback 0.
        if (arr.empty()) platform::Raise(platform::errSubscript);
        int32_t best = arr[0];
        for (size_t i = 1; i < arr.size(); ++i)
            if (better(arr[i], best)) best = arr[i];
        return best;
    });
}
} // namespace

int32_t MinArr(const std::vector<int32_t>& arr) {
    return bestOf(arr, QStringLiteral("modGlobal:MinArr"), [](int32_t a, int32_t b) { return a < b; });
}

int32_t MaxArr(const std::vector<int32_t>& arr) {
    return bestOf(arr, QStringLiteral("modGlobal:MaxArr"), [](int32_t a, int32_t b) { return a > b; });
}

int16_t Bool2Int(bool b) { return b ? 1 : 0; }

bool IsDigit(const QString& s) {
    if (s.isEmpty()) return false;
    // Compared with the plain range because QChar::isDigit also accepts the digits of other
    // scripts; "-1" and "1.5" fail.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool InArray(const QStringList& arr, const QString& s) {
    for (qsizetype i = 1; i < arr.size(); ++i)
        if (arr[i] == s) return true;
    return false;
}

bool IsValidEmail(const QString& sEmail) {
    // 54 characters; capital accented letters are allowed on purpose.
    static const QString forbidden = QStringLiteral(
        "!#$%^&*()=+{}[]|\\;:'/?>,< \u00A8\u00B4`"
        "\u00E2\u00EA\u00FB\u00EE\u00F4"
        "\u00E4\u00EB\u00FF\u00FC\u00EF\u00F6"
        "\u00E1\u00E9\u00FD\u00FA\u00ED\u00F3"
        "\u00E0\u00E8\u00F9\u00EC\u00F2"
        "\u00E3\u00F5\u00F1");
    if (sEmail.contains(u'"')) return false;
    if (sEmail.contains(QStringLiteral(".."))) return false;
    for (QChar c : forbidden)
        if (sEmail.contains(c)) return false;

    const qsizetype at = sEmail.indexOf(u'@');
    // Covers both a missing "@" (-1) and one at the very start (0).
    if (at < 1) return false;
    const QString domain = sEmail.mid(at + 1);
    if (domain.contains(u'@')) return false;
    // Only the first dot of the domain counts: "b.c." passes.
    const qsizetype dot = domain.indexOf(u'.');
    return dot > 0 && dot < domain.size() - 1;
}

namespace {
QString filePath(const QString& folder, const QString& name) {
    const bool separated = folder.endsWith(u'\\') || folder.endsWith(u'/');
    return separated ? folder + name : folder + u'\\' + name;
}
} // namespace

void QuickSort(QStringList& A, long lo, long hi, const QString& folder) {
    const auto less = [&](const QString& a, const QString& b) {
        if (folder.isEmpty()) return a < b;
        return platform::FileDateTime(filePath(folder, a)) < platform::FileDateTime(filePath(folder, b));
    };

    // The larger part is sorted by the loop instead of a recursive call, so the depth stays small
    // even when many keys are equal.
    while (lo < hi) {
        // Checked only for a range of two or more elements, so an empty list with hi = -1 simply
        // returns.
        if (lo < 0 || hi >= A.size()) platform::Raise(platform::errSubscript);

        // A random pivot keeps sorted input from being the slow case. The count is taken in 64
        // bits, as hi - lo + 1 could overflow a 32-bit long.
        const long p = lo + static_cast<long>(QRandomGenerator::global()->bounded(qint64(hi) - lo + 1));
        const QString v = A[p];
        A[p] = A[lo];

        // The pivot's value is out of A while the partition runs: `hole` is the slot it belongs in
        // if a comparison fails, so that A never loses an element.
        long i = lo, j = hi, hole = lo;
        try {
            for (;;) {
                while (!less(A[j], v)) {
                    if (--j <= i) break;
                }
                if (j <= i) {
                    A[i] = v;
                    break;
                }
                // With c, a, b and pivot c, b moves to slot 0 and leaves slot 2 free; i then
                // passes a and meets j at 2, where c goes: b, a, c.
                A[i] = A[j];
                hole = j;
                ++i;
                while (less(A[i], v)) {
                    if (++i >= j) break;
                }
                if (i >= j) {
                    i = j;
                    A[j] = v;
                    break;
                }
                A[j] = A[i];
                hole = i;
            }
        } catch (...) {
            A[hole] = v;
            throw;
        }

        // The pivot at i is final and belongs to neither part, so every pass shrinks the range.
        // The recursive call gets at most half of it: of 1000 elements, 499 at most.
        if (i - lo < hi - i) {
            QuickSort(A, lo, i - 1, folder);
            lo = i + 1;
        } else {
            QuickSort(A, i + 1, hi, folder);
            hi = i - 1;
        }
    }
}

} // namespace modGlobal
