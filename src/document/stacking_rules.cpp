/*
 * Reorders the children of one page or cover part so that a chosen frame rises or sinks in the
 * stacking. Each move first works out whether anything would change, then runs the caller's
 * callback, then relinks the nodes within the part. Nodes are neither copied nor deleted. Handles
 * found before the callback are used after it, so the callback must leave the part's nodes in
 * place.
 */
#include "document/stacking_rules.h"

#include "document/album_documents.h"
#include "platform/xml.h"

#include <cstring>
#include <vector>

namespace stacking {

namespace {

bool Named(const pugi::xml_node& n, const char* name) { return std::strcmp(n.name(), name) == 0; }

int CountOf(const pugi::xml_node& part, const char* kind) {
    int n = 0;
    for (pugi::xml_node c = part.child(kind); c; c = c.next_sibling(kind)) ++n;
    return n;
}

// The callback defaults to an empty std::function, which would throw when called.
void Before(const BeforeChange& f) {
    if (f) f();
}

constexpr const char* kPageKinds[] = {modGlobal::xmlel::FIXED_PICTURE, modGlobal::xmlel::PICTURE,    modGlobal::xmlel::CLIPART,
                                      modGlobal::xmlel::MOVABLE_TEXT,  modGlobal::xmlel::FIXED_TEXT, modGlobal::xmlel::TEXT};
constexpr const char* kCoverKinds[] = {modGlobal::xmlel::PICTURE, modGlobal::xmlel::CLIPART, modGlobal::xmlel::TEXT};

} // namespace

std::span<const char* const> PageKinds() { return kPageKinds; }
std::span<const char* const> CoverKinds() { return kCoverKinds; }

void RegroupByKind(pugi::xml_node part, std::span<const char* const> kinds) {
    platform::Require(part);
    // The children are listed first because append_move changes the sibling links that a running
    // loop would follow.
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : part.children()) children.push_back(child);
    const auto known = [&](const pugi::xml_node& n) {
        if (n.type() != pugi::node_element) return false;
        for (const char* kind : kinds)
            if (Named(n, kind)) return true;
        return false;
    };
    // Moving the nodes keeps every attribute and all content, and the part stays the same node, so
    // a caller holding it still holds the page.
    for (const char* kind : kinds)
        for (const pugi::xml_node& child : children)
            if (child.type() == pugi::node_element && Named(child, kind)) part.append_move(child);
    for (const pugi::xml_node& child : children)
        if (!known(child)) part.append_move(child);
}

Moved ToFront(pugi::xml_node part, const char* kind, int k, bool cover, const BeforeChange& beforeChange) {
    const int n = CountOf(part, kind);
    const pugi::xml_node chosen = modGlobal::NthChildNamed(part, kind, k - 1);
    // With k below n another frame of the kind follows, so chosen is not itself the last child it
    // is moved behind.
    if (k < 1 || !chosen || k >= n) return {};
    Before(beforeChange);
    part.insert_move_after(chosen, part.last_child());
    RegroupByKind(part, cover ? CoverKinds() : PageKinds());
    // Of 4 frames, moving the 2nd changes slots 2 to 4: the old 3rd and 4th slide down one and the
    // chosen one takes slot 4.
    return {k, n};
}

Moved ToBack(pugi::xml_node part, const char* kind, int k, const BeforeChange& beforeChange) {
    const pugi::xml_node chosen = modGlobal::NthChildNamed(part, kind, k - 1);
    if (k < 1 || !chosen || k == 1) return {};
    Before(beforeChange);
    // For k = 3, A B C D becomes C A B D: slots 1 to 3 change and D keeps its place.
    part.insert_move_before(chosen, part.child(kind));
    return {1, k};
}

bool TextToFront(pugi::xml_node part, int k, const BeforeChange& beforeChange) {
    const pugi::xml_node chosen = modGlobal::NthChildNamed(part, modGlobal::xmlel::TEXT, k - 1);
    if (k < 1 || !chosen || k >= CountOf(part, modGlobal::xmlel::TEXT)) return false;
    Before(beforeChange);
    part.insert_move_after(chosen, part.last_child());
    return true;
}

bool TextToBack(pugi::xml_node part, int k, const BeforeChange& beforeChange) {
    using namespace modGlobal;
    std::vector<pugi::xml_node> pictures, texts, calendar, others, now;
    pugi::xml_node chosen;
    int t = 0;
    for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        now.push_back(c);
        if (Named(c, xmlel::FIXED_PICTURE) || Named(c, xmlel::PICTURE) || Named(c, xmlel::CLIPART)) pictures.push_back(c);
        else if (Named(c, xmlel::TEXT)) {
            if (++t == k) chosen = c;
            else texts.push_back(c);
        }
        else if (Named(c, xmlel::FIXED_TEXT) || Named(c, xmlel::MOVABLE_TEXT)) calendar.push_back(c);
        else others.push_back(c);
    }
    std::vector<pugi::xml_node> order = pictures;
    if (chosen) order.push_back(chosen);
    for (const auto* group : {&texts, &calendar, &others}) order.insert(order.end(), group->begin(), group->end());
    // Handles compare by node identity, so equal lists mean an unchanged order. Without a k-th
    // TEXT chosen stays null, and the part is still regrouped if its kinds are out of order.
    if (order == now) return false;
    Before(beforeChange);
    // Moving each element to the end in turn leaves them in exactly this order, behind non-element
    // nodes.
    for (const pugi::xml_node& c : order) part.append_move(c);
    return true;
}

} // namespace stacking
