#pragma once
// The edits of the album's elements, one entry point per kind of edit, from dialogs and handlers
// alike. Each takes the undo step, writes the element in the caller's guard (a failing write is
// reported as the caller's and the other writes go on), marks the album changed (announced as
// unsaved), announces what it wrote (document/document_changes.h) and answers whether it changed
// the album. An edit that would leave the element as it is takes no undo step, marks nothing and
// announces nothing; a missing element is reported and changes nothing. No entry point rebuilds a
// view: the views follow the announcements.

#include "document/document_changes.h"
#include "document/stacking_rules.h"
#include "platform/errors.h"

#include <QString>
#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace elementedits {

using Values = std::vector<std::pair<const char*, QString>>;
using Numbers = std::vector<std::pair<const char*, int32_t>>;
// A write of several attributes or children, each a step of the guard it is given.
using Write = std::function<void(platform::Guard& g, pugi::xml_node e)>;

// Where an element lives: the page or cover part it is a child of, with its rank there. None for
// the documents' roots (the album's defaults) and the parts themselves.
std::optional<modGlobal::ElementPlace> PlaceOf(const pugi::xml_node& e);
// Which page or cover part a part element is; none for anything else. A spread album's cover is its
// COVER element (or the last element where the page count puts it), so that a spread added before
// it is a page while the count is still the old one.
std::optional<modGlobal::PartPlace> PartOf(const pugi::xml_node& part);

// The edits made while one lives are one user action: only the first takes the undo step (none
// when `stepTaken`: the caller took it already). Nested ones add nothing.
class OneStep {
public:
    explicit OneStep(bool stepTaken = false);
    ~OneStep();
    OneStep(const OneStep&) = delete;
    OneStep& operator=(const OneStep&) = delete;

private:
    bool m_outer;
};

// The edits made while one lives are shown already by the view they were made on (a frame dragged
// on the canvas and redrawn by the handler): their announcements say so, and only the other views
// follow.
class DrawnByCaller {
public:
    DrawnByCaller();
    ~DrawnByCaller();
    DrawnByCaller(const DrawnByCaller&) = delete;
    DrawnByCaller& operator=(const DrawnByCaller&) = delete;
};

// The edit every other one is made of: one undo step, `write` on the element, the album marked
// changed, the element announced changed; false (reported) when there is no element. A page or
// cover part written is announced changed as a whole. A write of a document's root (the album's
// attributes and defaults) is announced as the album's attributes changed (album document), then
// as changed each page or cover part the write left with other content (the start month moves the
// pages): told by comparing the parts before and after, a cost of the album's size.
bool Edit(platform::Guard& g, pugi::xml_node e, const Write& write);

// An edit of a page's or cover part's look (`part` the PAGE or cover element): one undo step,
// `write` (on the part, or on its frames for their borders), the album marked changed, the part's
// look announced; false (reported) when there is no part.
bool EditLook(platform::Guard& g, pugi::xml_node part, modGlobal::PartLook look, const Write& write);

// A frame's attributes (a dragged object's place, a committed rectangle): when any value differs
// from the element's, every one is written in order as one undo step; else nothing.
bool SetAttributes(platform::Guard& g, pugi::xml_node e, const Values& values);
bool SetAttributes(platform::Guard& g, pugi::xml_node e, const Numbers& values);
// Attributes written whatever the element holds (a picture taken out of its frame, a calendar cell
// emptied or pasted into): always one undo step. An attribute the element lacks is added at its end,
// an empty value too.
bool WriteAttributes(platform::Guard& g, pugi::xml_node e, const Values& values);

// The fill colour (a window colour) as FILLCOLOR, then the attributes of `cleared` emptied (a
// calendar cell shows the colour and names no picture). Nothing when the element has that colour
// already.
bool SetFillColour(platform::Guard& g, pugi::xml_node e, int32_t colour, std::initializer_list<const char*> cleared = {});

// A page or cover part emptied of its pictures, clip-art and texts; its look and calendar cells stay.
// One undo step even when it held none (the command asked no question then).
bool ClearFrames(platform::Guard& g, pugi::xml_node part);
// Everything inside the element goes (a text emptied); its attributes stay.
bool ClearContent(platform::Guard& g, pugi::xml_node e);
// The element out of its page or cover part (a frame, a clip-art or a text deleted or cut),
// announced as removed from its part.
bool Remove(platform::Guard& g, pugi::xml_node e);
// A new last child of `parent` made by `make` (a duplicate, a paste), after the undo step; the new
// element, or none when `make` made none or failed (the album is marked changed all the same, as the
// undo step was taken).
pugi::xml_node Append(platform::Guard& g, pugi::xml_node parent, const std::function<pugi::xml_node(pugi::xml_node parent)>& make);

// The children of a page or cover part put in another order by `reorder`, which calls its argument
// just before it moves anything and answers the slots of `kind` (PICTURE, CLIPART, TEXT) that
// changed. Nothing moved takes no step and announces nothing; else the slots are announced as
// restacked. Without `undoStep` the caller has taken the album's undo step already (a restack that
// ends a bigger edit).
using Reorder = std::function<stacking::Moved(const std::function<void()>& beforeChange)>;
bool Restack(platform::Guard& g, pugi::xml_node part, const char* kind, const Reorder& reorder, bool undoStep = true);

// A picture frame turned to `angle`: `box` (its turned box, or its unturned size back) written, then
// ROTATION, then `after` (a polygon's extents, which the translations read), then for a turned
// frame its translations. Nothing when the frame has that angle already.
bool Turn(platform::Guard& g, pugi::xml_node e, int32_t angle, const Values& box, const Values& after = {});

// A picture frame's picture mirrored: its new FILE, then a polygon's mirrored POINTS.
bool Mirror(platform::Guard& g, pugi::xml_node e, const QString& file, const std::optional<QString>& points);

} // namespace elementedits

// Actions whose undo step is taken as they start, the album's own attributes, and the writers
// that complete or keep what no edit of the product is.
namespace elementedits {

// A user action whose undo step is taken as it starts, even when it then writes nothing (a dialog's
// OK, which always leaves a step); with the cover document in the step when `withCover` (a change
// of the cover, which an undo gives back whole). The edits made while it lives belong to that step;
// within another action it takes none of its own.
class ActionStep {
public:
    explicit ActionStep(platform::Guard& g, bool withCover = false);
    ActionStep(const ActionStep&) = delete;
    ActionStep& operator=(const ActionStep&) = delete;
    // The action's writes went through a writer of the document store that marks nothing (pages
    // copied within the album): the album is marked changed.
    void Changed();

private:
    platform::Guard& m_guard;
    OneStep m_step;
};

// The album document's root attributes (its settings: the cover code, the order number), written
// whatever the root holds, in order: the undo step (none when not `undoStep`: a fact the service
// gave, which no undo is to take back), the album marked changed, its attributes announced.
bool WriteAlbumAttributes(platform::Guard& g, const Values& values, bool undoStep = true);

// The cover document made anew by `make` (a cover change that needs another cover): the undo step
// with both documents, the album marked changed, every part of the new cover announced as new
// content (PartChanged).
void ReplaceCover(platform::Guard& g, const std::function<void()>& make);

// A setting the album keeps on its root that is no edit of the product (the last picture folder):
// written when the root has the attribute and another value, without an undo step, the album marked
// changed, its attributes announced. False when nothing was written.
bool SetAlbumSetting(platform::Guard& g, const char* name, const QString& value);

// A user action that counts as one undo step and a change of the album although it found nothing to
// write (a standard layout offered to pages that all have content, a themed picture's slot without
// its element): the step (none when the action took it already) and the changed mark; nothing is
// announced.
void NothingWritten(platform::Guard& g);

// What older documents lack (modGlobal::CompleteOpenedDefaults), written once as the window takes
// an album opened or made, before it builds any view of it: no undo step, no changed mark (the next
// save keeps it), nothing announced. The views read what is still missing as its default.
void CompleteDefaults(platform::Guard& g);

// The album's frames in the order a save writes them (modGlobal::OrderFramesAsSaved), as the print
// preview renders them: no undo step, no changed mark, nothing announced (every frame keeps its
// slot, so no view shows anything new).
void OrderFramesAsSaved(platform::Guard& g);

// Within a Write: the values written in order, each a step of the guard; an attribute the element
// lacks is added at its end.
void WriteValues(platform::Guard& g, pugi::xml_node e, const Values& values);

} // namespace elementedits
