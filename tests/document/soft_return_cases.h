#pragma once
// Texts with the line starts a print-size layout gives them, and the markup that marks them: shared
// by the markup's own test and the test that lays the texts out in a real text box.

#include <QString>

#include <vector>

namespace testsupport {

struct SoftReturnCase {
    QString text;
    std::vector<int> starts; // where the layout starts its lines
    QString stored;          // StringToXML(SetSoftReturnTags(...))
    QString readBack;        // GetSoftReturnTags(XMLToString(stored))
};

inline const std::vector<SoftReturnCase>& SoftReturnCases() {
    static const std::vector<SoftReturnCase> cases = {
        {"ab cd", {3}, "ab<SOFT_RETURN/>cd", "ab cd"},
        {"abcdefgh", {4}, "abcd<SOFT_RETURN/>efgh", "abcd efgh"},          // a word broken after its 4th letter
        {"a b", {2}, "a<RETURN/>b", "a\r\nb"},                            // a line of one character ends hard
        {"ab\r\ncd", {4}, "ab<RETURN/>cd", "ab\r\ncd"},                   // a hard break stays
        {"ab\r\n\r\ncd", {4, 6}, "ab<RETURN/><RETURN_BLANK/>cd", "ab\r\n\r\ncd"}, // and an empty line
        {"one two three", {}, "one<NBSP/>two<NBSP/>three", "one two three"},
        {"ab cdef\r\ngh", {3, 9}, "ab<SOFT_RETURN/>cdef<RETURN/>gh", "ab cdef\r\ngh"},
        {"ab cd e\r\ngh", {9}, "ab<NBSP/>cd<NBSP/>e<RETURN/>gh", "ab cd e\r\ngh"},
        {"ab  cd", {4}, "ab<NBSP/><SOFT_RETURN/>cd", "ab  cd"},
    };
    return cases;
}

} // namespace testsupport
