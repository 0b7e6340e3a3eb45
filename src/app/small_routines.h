#pragma once
// Small shared routines of the windows: comparisons, array searches, the digit test, the e-mail
// check of the order forms and the quick sort by name or by file date.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace modGlobal {

// b when b is less than a, else a (ties give a).
int16_t Min(int16_t a, int16_t b);
// a when a is greater than or equal to b, else b.
int16_t Max(int16_t a, int16_t b);

// The smallest / largest element; an empty array is reported (error 9) and gives 0.
int32_t MinArr(const std::vector<int32_t>& arr);
int32_t MaxArr(const std::vector<int32_t>& arr);

int16_t Bool2Int(bool b);

// True when the text is not empty and holds only the characters "0" to "9".
bool IsDigit(const QString& s);

// True when an element from index 1 on equals the text exactly; element 0 is never compared.
bool InArray(const QStringList& arr, const QString& s);

// The address check of the order forms.
bool IsValidEmail(const QString& sEmail);

// Sorts A(lo..hi) ascending in place. With an empty folder the elements are compared as texts in
// code-unit order (capitals first); otherwise they are file names in that folder, compared by
// modification time (oldest first), read from the file system at every comparison.
// Errors (a missing file, indices outside A) pass to the caller; A then still holds all its elements.
void QuickSort(QStringList& A, long lo, long hi, const QString& folder);

} // namespace modGlobal
