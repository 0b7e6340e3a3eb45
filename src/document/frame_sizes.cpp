/*
 * Replaces frame geometry that no page could hold and then fits the frame's box to its page.
 * FitFrame first checks the position and size attributes one by one and overwrites the absurd
 * ones. Only when it found one does it read the box back as whole numbers, scale and move it, and
 * write the sides that changed. FitFramesOf runs this over the picture and text frames of one part
 * and counts those put right.
 */
#include "document/frame_sizes.h"

#include "document/album_documents.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace framesizes {

namespace {

// The largest page of the catalogue is about 74 000 units: the bound for a product that gives none.
constexpr int32_t kUnknownPage = 74000;

enum class Axis { X, Y };
// One attribute to check: a size is replaced by the page's extent along its axis, anything else by
// 0.
struct Value {
    const char* name;
    bool size;
    Axis axis;
};
constexpr Value kValues[] = {
    {"LEFT", false, Axis::X},          {"TOP", false, Axis::Y},          {"WIDTH", true, Axis::X},  {"HEIGHT", true, Axis::Y},
    {"WIDTH2", true, Axis::X},         {"HEIGHT2", true, Axis::Y},       {"TRANSLATION_X", false, Axis::X},
    {"TRANSLATION_Y", false, Axis::Y},
};

// A text that a reader converting with the C library would take as not-a-number or infinity.
bool NotFinite(const QString& text) {
    QString t = text.trimmed().toLower();
    if (t.startsWith(u'+') || t.startsWith(u'-')) t = t.mid(1);
    return t == u"nan" || t == u"inf" || t == u"infinity";
}

// Whether the attribute's text is a value no page allows; nothing for a missing or empty one.
bool Absurd(const pugi::xml_node& frame, const char* name, double bound, Overflow overflow) {
    const QString text = platform::Attr(frame, name);
    if (text.trimmed().isEmpty()) return false;
    if (NotFinite(text)) return true;
    double v = 0;
    try {
        v = platform::CDbl(text);
    } catch (const platform::RuntimeError& e) {
        // An overflow counts as absurd only under PutRight; text that is no number raises another
        // error and is left as it is.
        return overflow == Overflow::PutRight && e.number() == platform::errOverflow;
    }
    return !std::isfinite(v) || std::fabs(v) > bound;
}

std::optional<int32_t> Whole(const pugi::xml_node& frame, const char* name) {
    const QString text = platform::Attr(frame, name);
    if (!platform::IsNumeric(text)) return std::nullopt;
    return platform::CLng(platform::CDbl(text));
}

int32_t R(double v) { return int32_t(platform::RoundHalfEven(v)); }

// The size and page-box rules of a turned text's check, on whole layout units.
void FitBox(int32_t& left, int32_t& top, int32_t& width, int32_t& height, Extent page) {
    // The width is settled first, and the height may then shrink both again. On a page of 1000 by
    // 800, a box of 2000 by 1000 has ratio 2 and becomes 1000 by 500, which needs no second step.
    if (width > page.width && page.width > 0) {
        const float r = float(double(width) / page.width);
        width = page.width;
        height = R(height / double(r));
    }
    if (height > page.height && page.height > 0) {
        const float r = float(double(height) / page.height);
        height = page.height;
        width = R(width / double(r));
    }
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    // The sum is taken in 64 bits so that it cannot wrap. The right and bottom edges come after
    // the tests for negative positions, when the size has already been cut to the page.
    if (int64_t(left) + width > page.width) left = page.width - width;
    if (int64_t(top) + height > page.height) top = page.height - height;
}

} // namespace

bool FitFrame(pugi::xml_node frame, Extent page, Overflow overflow) {
    if (page.width <= 0 || page.height <= 0) page = {kUnknownPage, kUnknownPage};
    // For a page of 1000 by 800 the bound is 2000: a WIDTH of 2000 passes, while 2001 is replaced
    // by 1000.
    const double bound = 2.0 * std::max(page.width, page.height);
    bool wrong = false;
    for (const Value& v : kValues) {
        if (!Absurd(frame, v.name, bound, overflow)) continue;
        wrong = true;
        const int32_t put = !v.size ? 0 : v.axis == Axis::X ? page.width : page.height;
        platform::SetAttr(frame, v.name, QString::number(put));
    }
    // A frame that is merely larger than the page, but within the bound, leaves here without being
    // fitted.
    if (!wrong) return false;
    std::optional<int32_t> l = Whole(frame, "LEFT"), t = Whole(frame, "TOP"), w = Whole(frame, "WIDTH"), h = Whole(frame, "HEIGHT");
    // The box cannot be fitted with a side missing or unreadable, but an absurd value has been
    // written by now, so the answer is still true.
    if (!l || !t || !w || !h) return true;
    int32_t box[] = {*l, *t, *w, *h};
    FitBox(box[0], box[1], box[2], box[3], page);
    const char* const names[] = {"LEFT", "TOP", "WIDTH", "HEIGHT"};
    // Comparing with the values read keeps untouched sides as written, so a fractional text is not
    // rewritten as a whole number just because another side changed.
    const int32_t was[] = {*l, *t, *w, *h};
    for (int i = 0; i < 4; ++i)
        if (box[i] != was[i]) platform::SetAttr(frame, names[i], QString::number(box[i]));
    return true;
}

int FitFramesOf(pugi::xml_node part, Extent page, Overflow overflow) {
    int fitted = 0;
    for (pugi::xml_node frame = part.first_child(); frame; frame = frame.next_sibling())
        if (frame.type() == pugi::node_element && (modGlobal::IsPictureKind(frame.name()) || modGlobal::IsTextKind(frame.name())))
            fitted += FitFrame(frame, page, overflow) ? 1 : 0;
    return fitted;
}

} // namespace framesizes
