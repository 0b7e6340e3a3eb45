#include "document/element_edits.h"

#include "app/colour.h"
#include "document/page_copy.h"
#include "document/rotated_offsets.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace elementedits {

namespace {

// The element is there, else the guard reports it as an unset object, as a write on it would.
bool Present(platform::Guard& g, pugi::xml_node e) {
    if (e) return true;
    g.Step([&] { platform::Require(e); });
    return false;
}

void UndoStep(platform::Guard& g) {
    g.Step([] { modGlobal::PushStack(); });
}

void MarkChanged(platform::Guard& g) {
    g.Step([] { modGlobal::DOMChanged(); });
}

void WriteEach(platform::Guard& g, pugi::xml_node e, const Values& values) {
    // clang 14 cannot capture a structured binding: the lambda takes copies.
    for (const auto& [name, value] : values) g.Step([&, name = name, value = value] { platform::SetAttr(e, name, value); });
}

Values TextsOf(const Numbers& numbers) {
    Values values;
    values.reserve(numbers.size());
    for (const auto& [name, value] : numbers) values.emplace_back(name, QString::number(value));
    return values;
}

} // namespace

bool Edit(platform::Guard& g, pugi::xml_node e, const Write& write) {
    if (!Present(g, e)) return false;
    UndoStep(g);
    if (write) write(g, e);
    MarkChanged(g);
    return true;
}

bool SetAttributes(platform::Guard& g, pugi::xml_node e, const Values& values) {
    if (!Present(g, e)) return false;
    bool differs = false;
    for (const auto& [name, value] : values) differs = differs || platform::Attr(e, name) != value;
    if (!differs) return false;
    return Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) { WriteEach(g, e, values); });
}

bool SetAttributes(platform::Guard& g, pugi::xml_node e, const Numbers& values) { return SetAttributes(g, e, TextsOf(values)); }

bool WriteAttributes(platform::Guard& g, pugi::xml_node e, const Values& values) {
    return Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) { WriteEach(g, e, values); });
}

bool SetFillColour(platform::Guard& g, pugi::xml_node e, int32_t colour, std::initializer_list<const char*> cleared) {
    if (!Present(g, e)) return false;
    if (modGlobal::RGB2VB(platform::Attr(e, "FILLCOLOR")) == colour) return false;
    return Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        g.Step([&] { platform::SetAttr(e, "FILLCOLOR", modGlobal::VB2RGB(colour)); });
        for (const char* name : cleared) g.Step([&] { platform::SetAttr(e, name, QString()); });
    });
}

bool ClearFrames(platform::Guard& g, pugi::xml_node part) {
    return Edit(g, part, [](platform::Guard& g, pugi::xml_node part) { g.Step([&] { pagecopy::ClearFrames(part); }); });
}

bool ClearContent(platform::Guard& g, pugi::xml_node e) {
    return Edit(g, e, [](platform::Guard& g, pugi::xml_node e) {
        g.Step([&] {
            while (e.first_child()) e.remove_child(e.first_child());
        });
    });
}

bool Remove(platform::Guard& g, pugi::xml_node e) {
    return Edit(g, e, [](platform::Guard& g, pugi::xml_node e) { g.Step([&] { e.parent().remove_child(e); }); });
}

pugi::xml_node Append(platform::Guard& g, pugi::xml_node parent, const std::function<pugi::xml_node(pugi::xml_node parent)>& make) {
    pugi::xml_node made;
    Edit(g, parent, [&](platform::Guard& g, pugi::xml_node parent) { g.Step([&] { made = make(parent); }); });
    return made;
}

bool Restack(platform::Guard& g, pugi::xml_node part, const Reorder& reorder, bool undoStep) {
    if (!Present(g, part)) return false;
    bool moved = false;
    // The undo step goes just before the first move, so that nothing moved leaves none.
    g.Step([&] {
        moved = reorder([&] {
            if (undoStep) modGlobal::PushStack();
        });
    });
    if (moved) MarkChanged(g);
    return moved;
}

bool Turn(platform::Guard& g, pugi::xml_node e, int32_t angle, const Values& box, const Values& after) {
    if (!Present(g, e)) return false;
    const QString stored = platform::Attr(e, "ROTATION");
    const int32_t current = platform::IsNumeric(stored) ? g.Value(0, [&] { return platform::CLng(stored); }) : 0;
    if (angle == current) return false;
    return Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        WriteEach(g, e, box);
        g.Step([&] { platform::SetAttr(e, "ROTATION", QString::number(angle)); });
        WriteEach(g, e, after);
        if (angle != 0) g.Step([&] { modGlobal::SetTranslations(e); });
    });
}

bool Mirror(platform::Guard& g, pugi::xml_node e, const QString& file, const std::optional<QString>& points) {
    return Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        g.Step([&] { platform::SetAttr(e, "FILE", file); });
        if (points) g.Step([&] { platform::SetAttr(e, "POINTS", *points); });
    });
}

} // namespace elementedits
