#include "calendar.h"

#include "platform/xml.h"

namespace datagen {

namespace {

int32_t Part(int32_t length, int num, int den) { return static_cast<int32_t>((int64_t(length) * num) / den); }

void SetBox(pugi::xml_node n, const Box& b) {
    platform::SetAttr(n, "LEFT", QString::number(b.left));
    platform::SetAttr(n, "TOP", QString::number(b.top));
    platform::SetAttr(n, "WIDTH", QString::number(b.width));
    platform::SetAttr(n, "HEIGHT", QString::number(b.height));
}

void AddPictureCell(pugi::xml_node style, const Box& b) {
    pugi::xml_node n = style.append_child("FIXED_PICTURE");
    SetBox(n, b);
    for (const char* a : {"FILE", "SOURCE", "DPI", "JPG", "FILLCOLOR"}) platform::SetAttr(n, a, QString());
}

void AddTextCell(pugi::xml_node style, const Box& b, int points, const char* emph, const char* color) {
    pugi::xml_node n = style.append_child("FIXED_TEXT");
    SetBox(n, b);
    platform::SetAttr(n, "FONT", QStringLiteral("Arial"));
    platform::SetAttr(n, "SIZE", QStringLiteral("%1pt").arg(points));
    platform::SetAttr(n, "EMPH", QLatin1String(emph));
    platform::SetAttr(n, "UNDERLINE", QStringLiteral("0"));
    platform::SetAttr(n, "HALIGN", QStringLiteral("CENTER"));
    platform::SetAttr(n, "COLOR", QLatin1String(color));
}

// Six week rows of seven days below a row of day names.
struct Grid {
    Box title;
    Box dayNames;
    Box days;
};

Box Cell(const Box& area, int col, int row, int cols, int rows) {
    const int32_t l = area.left + Part(area.width, col, cols);
    const int32_t r = area.left + Part(area.width, col + 1, cols);
    const int32_t t = area.top + Part(area.height, row, rows);
    const int32_t b = area.top + Part(area.height, row + 1, rows);
    return {l, t, r - l, b - t};
}

// The wall calendars: photo above, month title, day names and the weeks below.
Grid WallGrid(const Box& safe) {
    const int32_t top = safe.top + Part(safe.height, 60, 100);
    const Box rest{safe.left, top, safe.width, safe.bottom() - top};
    const int32_t titleH = Part(rest.height, 14, 100);
    const int32_t namesH = Part(rest.height, 9, 100);
    return {{rest.left, rest.top, rest.width, titleH},
            {rest.left, rest.top + titleH, rest.width, namesH},
            {rest.left, rest.top + titleH + namesH, rest.width, rest.height - titleH - namesH}};
}

// The desk calendar: photo on the left, the month on the right (in its block), room under it.
Grid DeskGrid(const Box& safe) {
    const int32_t left = safe.left + Part(safe.width, 55, 100);
    const Box rest{left, safe.top, safe.right() - left, Part(safe.height, 75, 100)};
    const int32_t titleH = Part(rest.height, 14, 100);
    const int32_t namesH = Part(rest.height, 10, 100);
    return {{rest.left, rest.top, rest.width, titleH},
            {rest.left, rest.top + titleH, rest.width, namesH},
            {rest.left, rest.top + titleH + namesH, rest.width, rest.height - titleH - namesH}};
}

bool IsDesk(const LayoutType& t) { return t.type == u"KALBUR"; }

} // namespace

bool HasCalendarTemplate(const QString& type) {
    return type == u"KALBUR" || type == u"KALP" || type == u"KALA3P";
}

Box CalendarPhotoArea(const LayoutType& t) {
    const Box safe = SafeArea(t);
    const int32_t gap = Part(std::min(t.width, t.height), 3, 100);
    if (IsDesk(t)) {
        const Grid g = DeskGrid(safe);
        return {safe.left, safe.top, g.title.left - gap - safe.left, safe.height};
    }
    const Grid g = WallGrid(safe);
    return {safe.left, safe.top, safe.width, g.title.top - gap - safe.top};
}

void AppendCalendarTemplate(pugi::xml_node root, const LayoutType& t) {
    pugi::xml_node style = root.append_child("FIXED_STYLE");
    platform::SetAttr(style, "TYPE", t.type);
    const Box safe = SafeArea(t);
    const int32_t pad = Part(std::min(t.width, t.height), 4, 1000);
    auto inset = [&](Box b) { return Box{b.left + pad, b.top + pad, b.width - 2 * pad, b.height - 2 * pad}; };

    if (IsDesk(t)) {
        // The block holds the month and moves with it: its texts stand in the block's own coordinates,
        // from the corner of its inside. Text cells: 1 the month title, 2 to 8 the short day names, 9
        // to 45 the days (a month's day 1 falls in cells 9 to 15, on its weekday).
        const Grid g = DeskGrid(safe);
        const Box block{g.title.left, g.title.top, g.title.width, g.days.bottom() - g.title.top};
        pugi::xml_node movable = style.append_child("MOVABLE_TEXT");
        SetBox(movable, block);
        platform::SetAttr(movable, "FILLCOLOR", QStringLiteral("FFFFFF"));
        platform::SetAttr(movable, "BORDERWIDTH", QStringLiteral("1.0"));
        platform::SetAttr(movable, "BORDERCOLOR", QStringLiteral("000000"));
        platform::SetAttr(movable, "ROUNDRECT", QStringLiteral("0"));
        const auto inBlock = [&](Box b) { return Box{b.left - block.left, b.top - block.top, b.width, b.height}; };
        AddTextCell(style, inBlock(g.title), 16, "BOLD", "000000");
        for (int d = 0; d < 7; ++d) AddTextCell(style, inBlock(inset(Cell(g.dayNames, d, 0, 7, 1))), 8, "BOLD", "000000");
        for (int k = 0; k < 37; ++k) AddTextCell(style, inBlock(inset(Cell(g.days, k % 7, k / 7, 7, 6))), 9, "", "000000");
        return;
    }

    // Picture cells behind the days first, so that the day numbers lie above them. Text cells: 1 to 7
    // the day names, 8 to 44 the days (Mondays in the first column), 45 the month title.
    const Grid g = WallGrid(safe);
    for (int k = 0; k < 37; ++k) AddPictureCell(style, inset(Cell(g.days, k % 7, k / 7, 7, 6)));
    for (int d = 0; d < 7; ++d) AddTextCell(style, inset(Cell(g.dayNames, d, 0, 7, 1)), 10, "BOLD", "000000");
    for (int k = 0; k < 37; ++k) AddTextCell(style, inset(Cell(g.days, k % 7, k / 7, 7, 6)), 14, "", "000000");
    AddTextCell(style, g.title, 24, "BOLD", "000000");
}

} // namespace datagen
