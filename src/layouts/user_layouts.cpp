/*
 * Edits layout entries in memory: one path stores an album page as a new layout, the other mirrors
 * an existing one. TakePage copies the frames, gets one common shift from Overhangs and SaveShift,
 * and strips the attributes a layout does not keep. MirrorLayout reflects each frame's position
 * and passes its turn to the rule for pictures or for texts.
 */
#include "layouts/user_layouts.h"

#include "document/album_documents.h"
#include "document/rotated_offsets.h"
#include "platform/xml.h"

#include <array>
#include <span>
#include <string_view>

namespace userlayouts {

using modGlobal::AlbumSpec;

namespace {

// Overhangs, TakePage and MirrorLayout share this test, so an element that is not copied cannot
// influence the shift either.
bool IsFrame(const pugi::xml_node& e) {
    const std::string_view name = e.name();
    return e.type() == pugi::node_element && (name == modGlobal::xmlel::PICTURE || name == modGlobal::xmlel::TEXT);
}

int32_t Whole(const pugi::xml_node& e, const char* name) { return modGlobal::AttrLeadingWhole(e, name); }

// What a layout does not keep of a page's frames: the picture, its border and look, the text's
// format and the text itself (the copy takes attributes only).
constexpr std::array kPictureDropped = {"FILE",        "SOURCE",    "DPI",      "JPG",       "BORDERCOLOR",
                                        "BORDERWIDTH", "ELLIPSE",   "ROUNDRECT", "FILLCOLOR", "SHADOW"};
constexpr std::array kTextDropped = {"SIZE",      "FONT",        "COLOR",       "EMPH",           "HALIGN",
                                     "UNDERLINE", "BORDERWIDTH", "BORDERCOLOR", "BACKGROUNDCOLOR"};

// The shift rows in the order they are tried; no row: no shift.
enum class Shift { None, AddMargin, SubtractMargin };
struct ShiftCase {
    bool spread, facing, odd, rectoOnly, overhang;
};
struct ShiftRow {
    bool (*applies)(const ShiftCase&);
    Shift shift;
};
// The first row that applies decides, so the order matters: an even spread page with an overhang
// also meets the second row and would be moved by the margin if that row came first.
constexpr ShiftRow kShiftRows[] = {
    {[](const ShiftCase& c) { return c.spread && c.overhang; }, Shift::None},
    {[](const ShiftCase& c) { return c.spread && !c.odd; }, Shift::AddMargin},
    {[](const ShiftCase& c) { return !c.spread && c.facing && (c.odd || c.rectoOnly || c.overhang); }, Shift::SubtractMargin},
};

} // namespace

// With a margin of 300, an even spread page without overhang gives 300. With facing pages and no
// spread, page 3 gives -300, and page 2 gives 0 unless it overhangs or bRectoOnly is set.
int32_t SaveShift(const AlbumSpec& albumSpec, int page, bool overhang) {
    const ShiftCase c{albumSpec.sCover == u"SP", albumSpec.bFacingPages, page % 2 != 0, albumSpec.bRectoOnly, overhang};
    for (const ShiftRow& row : kShiftRows) {
        if (!row.applies(c)) continue;
        if (row.shift == Shift::AddMargin) return albumSpec.lBindingMargin;
        if (row.shift == Shift::SubtractMargin) return -albumSpec.lBindingMargin;
        return 0;
    }
    return 0;
}

bool Overhangs(const AlbumSpec& albumSpec, const pugi::xml_node& pageNode, int page) {
    if (page % 2 != 0) return false;
    // Summed in 64 bits, so a large LEFT and WIDTH cannot overflow. A frame ending exactly on the
    // line does not count: with page width 3000 and margin 300, the right edge must reach 2701.
    for (const pugi::xml_node& e : pageNode.children())
        if (IsFrame(e) && int64_t(Whole(e, "LEFT")) + Whole(e, "WIDTH") > int64_t(albumSpec.lPageWidth) - albumSpec.lBindingMargin)
            return true;
    return false;
}

pugi::xml_node TakePage(pugi::xml_node parent, const pugi::xml_node& pageNode, int page, const AlbumSpec& albumSpec) {
    pugi::xml_node style = parent.append_child("STYLE");
    for (const pugi::xml_node& e : pageNode.children()) {
        if (!IsFrame(e)) continue;
        pugi::xml_node copy = style.append_child(e.name());
        for (const pugi::xml_attribute& a : e.attributes()) copy.append_copy(a);
    }
    platform::SetAttr(style, "TYPE", albumSpec.sStyleType);
    // Measured on the page itself, before any LEFT changes, and used for every frame, so the
    // frames keep their distances from each other.
    const int32_t shift = SaveShift(albumSpec, page, Overhangs(albumSpec, pageNode, page));
    for (pugi::xml_node frame : style.children()) {
        if (platform::HasAttr(frame, "LEFT")) platform::SetAttr(frame, "LEFT", QString::number(int64_t(Whole(frame, "LEFT")) + shift));
        const bool picture = std::string_view(frame.name()) == modGlobal::xmlel::PICTURE;
        // The spans give two arrays of different length one type, which the conditional needs.
        for (const char* name : picture ? std::span<const char* const>(kPictureDropped) : std::span<const char* const>(kTextDropped))
            frame.remove_attribute(name);
    }
    return style;
}

// Adding 360 lifts a negative remainder, and the second remainder brings 360 back to 0: 90 gives
// 270, 450 also gives 270, and -90 gives 90.
int MirroredPictureRotation(int rotation) { return ((-rotation) % 360 + 360) % 360; }

QString MirroredTextRotation(const QString& rotation, Mirror mirror) {
    bool number = false;
    // Only whole numbers are mirrored; "90.5" fails the conversion and is returned as it came.
    const int r = rotation.trimmed().toInt(&number);
    if (!number) return rotation;
    if (mirror == Mirror::LeftToRight && (r == 90 || r == -90 || r == 270 || r == -270)) return QString::number(-r);
    if (mirror == Mirror::TopToBottom && (r == 180 || r == -180)) return QStringLiteral("0");
    return rotation;
}

void MirrorLayout(pugi::xml_node entry, Mirror mirror, const AlbumSpec& albumSpec) {
    const bool leftToRight = mirror == Mirror::LeftToRight;
    // The room the layout is drawn in: beside the binding margin when the pages face each other.
    const int64_t room = leftToRight ? int64_t(albumSpec.lPageWidth) - (albumSpec.bFacingPages ? albumSpec.lBindingMargin : 0) : albumSpec.lPageHeight;
    const char* position = leftToRight ? "LEFT" : "TOP";
    const char* size = leftToRight ? "WIDTH" : "HEIGHT";
    for (pugi::xml_node frame : entry.children()) {
        if (!IsFrame(frame)) continue;
        // Reflecting swaps the gaps on the two sides: in a room of 2700, LEFT 200 and WIDTH 1000
        // give 1500, and mirroring again gives 200.
        platform::SetAttr(frame, position, QString::number(room - Whole(frame, position) - Whole(frame, size)));
        const QString rotation = platform::Attr(frame, "ROTATION");
        if (!platform::HasAttr(frame, "ROTATION") || rotation.isEmpty() || rotation == u"0") continue;
        if (std::string_view(frame.name()) == modGlobal::xmlel::TEXT) {
            platform::SetAttr(frame, "ROTATION", MirroredTextRotation(rotation, mirror));
            continue;
        }
        platform::SetAttr(frame, "ROTATION", QString::number(MirroredPictureRotation(Whole(frame, "ROTATION"))));
        // The offsets follow from the turn, which has changed.
        if (platform::HasAttr(frame, "WIDTH2")) modGlobal::SetTranslations(frame);
    }
}

} // namespace userlayouts
