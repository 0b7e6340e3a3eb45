#pragma once
// The spine class of a spread album by its spread count, and what a change of the page count does
// to it: the class tables hold wherever a class is chosen (the new album and the page count).

#include <QString>

#include <cstdint>

namespace spine {

// The format's class for `spreads`; 0 for formats without classes ("C6_2", "B6") and for a
// four-spread format at a count that is none of its three.
int16_t SpineClassOf(const QString& format, int spreads);

// Spreads of an album of `pages` pages: a page is a spread in "_2" formats, else two are.
int SpreadsOf(const QString& format, int pages);

// The cover sheet's width for a class, from the catalogue: a class beyond the last sized one takes
// the last. False for a format without a spread cover sheet.
bool OuterWidthOf(const QString& format, int16_t spineClass, int16_t& mm, int32_t& units);

// The last class the catalogue has a sheet width for; 0 when the sheet has one width for every class.
int16_t LastSizedClassOf(const QString& format);

// The most spreads a format's cover can be sized for: the top of its last sized class; 0 when the
// catalogue sizes every class of the format's class table.
int SizedSpreadsOf(const QString& format);

// After the page count of a spread album went from pagesBefore to pagesAfter.
struct Update {
    bool message = false;      // the cover may have changed: tell the user
    bool writeClass = false;   // store the class in the album (the COVER's NR)
    int16_t spineClass = 0;    // the class to store; 0 keeps the one the album has
    bool width = false;        // the outer cover width follows
    int16_t widthMM = 0;
    int32_t widthUnits = 0;
};
Update SpineUpdate(const QString& format, int pagesBefore, int pagesAfter);

} // namespace spine
