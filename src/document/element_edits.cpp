#include "document/element_edits.h"

#include "app/colour.h"
#include "app/startup_state.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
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

// The user action under way: whether edits are gathered into one step, and whether its step was
// taken; whether its view draws what it writes.
int oneStepDepth = 0;
bool oneStepTaken = false;
int drawnByCallerDepth = 0;

// Whether this edit takes the user action's undo step.
bool StepDue() {
    if (oneStepDepth == 0) return true;
    return !std::exchange(oneStepTaken, true);
}

void UndoStep(platform::Guard& g) {
    if (StepDue()) g.Step([] { modGlobal::PushStack(); });
}

// The position (0-based) of an element among its parent's element children.
int PositionOf(const pugi::xml_node& e) {
    int position = 0;
    for (pugi::xml_node n = e.previous_sibling(); n; n = n.previous_sibling())
        if (n.type() == pugi::node_element) ++position;
    return position;
}

void AnnounceWritten(platform::Guard& g, const pugi::xml_node& e) {
    if (std::optional<modGlobal::ElementPlace> place = PlaceOf(e)) modGlobal::AnnounceElementChanged(g, *place);
}

bool IsDocumentRoot(const pugi::xml_node& e) {
    return e && (e == modGlobal::domAlbum.documentElement() || e == modGlobal::domCover.documentElement());
}

// A document root's pages and cover parts as they were before a write of the root, so that the
// parts it gave other content (the start month moves every page) are told after it. Copied, as the
// write may move the very elements.
class PartsBefore {
public:
    explicit PartsBefore(const pugi::xml_node& root) {
        for (pugi::xml_node part : root.children())
            if (part.type() == pugi::node_element) m_copy.append_copy(part);
    }
    void AnnounceChanged(platform::Guard& g, const pugi::xml_node& root) const {
        pugi::xml_node was = m_copy.first_child();
        for (pugi::xml_node part : root.children()) {
            if (part.type() != pugi::node_element) continue;
            if (!platform::SameNode(part, was))
                if (std::optional<modGlobal::PartPlace> place = PartOf(part)) modGlobal::AnnouncePartChanged(g, *place);
            if (was) was = was.next_sibling();
        }
    }

private:
    pugi::xml_document m_copy;
};

void MarkChanged(platform::Guard& g) {
    g.Step([] { modGlobal::DOMChanged(); });
}

// One undo step, the write, the changed mark; the caller announces.
void WriteUnannounced(platform::Guard& g, pugi::xml_node e, const Write& write) {
    UndoStep(g);
    if (write) write(g, e);
    MarkChanged(g);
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

std::optional<modGlobal::PartPlace> PartOf(const pugi::xml_node& part) {
    if (!part || part.type() != pugi::node_element) return std::nullopt;
    const pugi::xml_node root = part.parent();
    const int position = PositionOf(part);
    if (root && root == modGlobal::domAlbum.documentElement()) {
        // The spread cover follows the pages: its element, or the last one where the page count puts
        // it. While spreads are added the count lags behind: the spread just put before the cover
        // stands at that place then, and is a page.
        const bool spreadCover = std::string_view(part.name()) == modGlobal::xmlel::COVER ||
                                 (position == modGlobal::iPages && !platform::NextElement(part));
        if (modGlobal::sCover == QLatin1String("SP") && spreadCover) return modGlobal::PartPlace{true, 1};
        return modGlobal::PartPlace{false, position + 1};
    }
    if (root && root == modGlobal::domCover.documentElement()) return modGlobal::PartPlace{true, position + 1};
    return std::nullopt;
}

std::optional<modGlobal::ElementPlace> PlaceOf(const pugi::xml_node& e) {
    if (!e) return std::nullopt;
    const std::optional<modGlobal::PartPlace> part = PartOf(e.parent());
    if (!part) return std::nullopt;
    int rank = 1;
    for (pugi::xml_node n = e.previous_sibling(e.name()); n; n = n.previous_sibling(e.name())) ++rank;
    return modGlobal::ElementPlace{*part, e, rank, drawnByCallerDepth > 0};
}

OneStep::OneStep(bool stepTaken) : m_outer(oneStepDepth == 0) {
    if (m_outer) oneStepTaken = stepTaken;
    ++oneStepDepth;
}
OneStep::~OneStep() {
    --oneStepDepth;
    if (m_outer) oneStepTaken = false;
}

DrawnByCaller::DrawnByCaller() { ++drawnByCallerDepth; }
DrawnByCaller::~DrawnByCaller() { --drawnByCallerDepth; }

bool Edit(platform::Guard& g, pugi::xml_node e, const Write& write) {
    if (!Present(g, e)) return false;
    if (IsDocumentRoot(e)) {
        const PartsBefore before(e);
        WriteUnannounced(g, e, write);
        if (e == modGlobal::domAlbum.documentElement()) modGlobal::AnnounceAlbumAttributesChanged(g);
        before.AnnounceChanged(g, e);
        return true;
    }
    WriteUnannounced(g, e, write);
    if (std::optional<modGlobal::PartPlace> part = PartOf(e)) {
        modGlobal::AnnouncePartChanged(g, *part);
    } else {
        AnnounceWritten(g, e);
    }
    return true;
}

bool EditLook(platform::Guard& g, pugi::xml_node part, modGlobal::PartLook look, const Write& write) {
    if (!Present(g, part)) return false;
    UndoStep(g);
    if (write) write(g, part);
    MarkChanged(g);
    if (std::optional<modGlobal::PartPlace> place = PartOf(part)) modGlobal::AnnouncePartLookChanged(g, *place, look);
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

// The element is gone once written: its removal is announced by part and name, as the slots
// behind it move and the caller's view builds them again.
bool Remove(platform::Guard& g, pugi::xml_node e) {
    if (!Present(g, e)) return false;
    const std::optional<modGlobal::PartPlace> part = PartOf(e.parent());
    const QString name = QString::fromUtf8(e.name());
    UndoStep(g);
    const bool removed = g.Step([&] { e.parent().remove_child(e); });
    MarkChanged(g);
    if (removed && part) modGlobal::AnnounceElementRemoved(g, *part, name);
    return true;
}

pugi::xml_node Append(platform::Guard& g, pugi::xml_node parent, const std::function<pugi::xml_node(pugi::xml_node parent)>& make) {
    pugi::xml_node made;
    if (!Present(g, parent)) return made;
    WriteUnannounced(g, parent, [&](platform::Guard& g, pugi::xml_node parent) { g.Step([&] { made = make(parent); }); });
    if (made) AnnounceWritten(g, made);
    return made;
}

bool Restack(platform::Guard& g, pugi::xml_node part, const char* kind, const Reorder& reorder, bool undoStep) {
    if (!Present(g, part)) return false;
    stacking::Moved moved;
    // The undo step goes just before the first move, so that nothing moved leaves none.
    g.Step([&] {
        moved = reorder([&] {
            if (undoStep && StepDue()) modGlobal::PushStack();
        });
    });
    if (!moved) return false;
    MarkChanged(g);
    if (std::optional<modGlobal::PartPlace> place = PartOf(part)) modGlobal::AnnounceFramesRestacked(g, *place, kind, moved.first, moved.last);
    return true;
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

// Actions whose undo step is taken as they start, the album's own attributes, and the writers
// that complete or keep what no edit of the product is.
namespace elementedits {

namespace {
void UndoStepWithCover(platform::Guard& g) {
    if (StepDue()) g.Step([] { modGlobal::PushStackWithCover(); });
}
} // namespace

ActionStep::ActionStep(platform::Guard& g, bool withCover) : m_guard(g) {
    if (withCover) UndoStepWithCover(g);
    else UndoStep(g);
}

void ActionStep::Changed() { MarkChanged(m_guard); }

bool WriteAlbumAttributes(platform::Guard& g, const Values& values, bool undoStep) {
    const pugi::xml_node root = modGlobal::domAlbum.documentElement();
    if (!Present(g, root)) return false;
    if (undoStep) UndoStep(g);
    WriteEach(g, root, values);
    MarkChanged(g);
    modGlobal::AnnounceAlbumAttributesChanged(g);
    return true;
}

bool SetAlbumSetting(platform::Guard& g, const char* name, const QString& value) {
    pugi::xml_node root = modGlobal::domAlbum.documentElement();
    if (!root || !platform::HasAttr(root, name) || platform::Attr(root, name) == value) return false;
    return WriteAlbumAttributes(g, {{name, value}}, false);
}

void ReplaceCover(platform::Guard& g, const std::function<void()>& make) {
    UndoStepWithCover(g);
    g.Step(make);
    MarkChanged(g);
    for (const pugi::xml_node part : modGlobal::domCover.documentElement().children())
        if (const std::optional<modGlobal::PartPlace> place = PartOf(part)) modGlobal::AnnouncePartChanged(g, *place);
}

void NothingWritten(platform::Guard& g) {
    UndoStep(g);
    MarkChanged(g);
}

void CompleteDefaults(platform::Guard& g) {
    g.Step([] {
        modGlobal::CompleteOpenedDefaults(modGlobal::domAlbum.documentElement(), modGlobal::domCover.documentElement(), modGlobal::bDecimalPoint);
    });
}

void WriteValues(platform::Guard& g, pugi::xml_node e, const Values& values) { WriteEach(g, e, values); }

void OrderFramesAsSaved(platform::Guard& g) {
    g.Step([] { modGlobal::OrderFramesAsSaved(modGlobal::domAlbum.documentElement()); });
}

} // namespace elementedits
