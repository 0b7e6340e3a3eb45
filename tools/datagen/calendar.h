#pragma once
// The calendar templates of the desk calendar "KALBUR" and the wall calendars "KALP" and "KALA3P":
// where the month's cells go, and the part of the page left to the photo layouts.

#include "layouts.h"

#include <pugixml.hpp>

namespace datagen {

// True for the three products whose library holds a calendar template after the layouts.
bool HasCalendarTemplate(const QString& type);

// The part of the page that the photo layouts of a calendar type may use; the cells take the rest.
Box CalendarPhotoArea(const LayoutType& t);

// Appends the FIXED_STYLE entry of the type to the library root.
void AppendCalendarTemplate(pugi::xml_node root, const LayoutType& t);

} // namespace datagen
