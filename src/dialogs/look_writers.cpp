/*
 * Writes a chosen background look into the album and cover documents. A public setter packs its
 * arguments into a LookSetter and hands it to SetOne for a single page or cover part, or to
 * SetScope for the album default and a run of pages. Both end in EditLookOf, which lets
 * elementedits::EditLook call WriteLook on the element. Pictures and patterns are first looked up
 * on disk, so a missing file stops the call before any element changes. The page type, page count,
 * cover kind and the view shown are read from shared state at the time of the call.
 */
#include "dialogs/look_writers.h"

#include "app/folders.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "catalogue/agenda_pages.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <optional>

namespace modGlobal {

namespace {

enum class LookScope { All, Recto, Verso };

// The look alone does not say which kind it is, and PassedOverByAll needs the kind to decide about
// a calendar's first page.
struct LookSetter {
    LookKind kind;
    PageLook look;
};

QString Location(const char* name) { return QStringLiteral("modGlobal:") + QLatin1String(name); }

// The part of `root` with number `nr` (a page, or a part of the cover document).
pugi::xml_node ChildWithNr(const pugi::xml_node& root, int nr) {
    // The first match wins. The numeric test rejects a child whose NR is missing or no number,
    // whatever NrOf makes of it.
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && NrOf(child) == nr && platform::IsNumeric(platform::Attr(child, "NR"))) return child;
    return {};
}

// The element a one-page setter writes: a page, or on a cover tab the cover part (the element after
// the last page of a one-piece cover).
pugi::xml_node OnePageTarget(int page, bool cover) {
    // For the "SP" cover `page` plays no part: the cover part sits in the album document itself
    // and is found by the page count. Other covers have a document of their own, searched by
    // number like the pages.
    if (!cover) return ChildWithNr(domAlbum.documentElement(), page);
    if (sCover == QLatin1String("SP")) return ChildAt(domAlbum.documentElement(), iPages);
    return ChildWithNr(domCover.documentElement(), page);
}

bool CoverShown() { return ShownViewOfWindow() == View::CoverPart; }

// The write runs as a callback inside the entry point, on the element it passes in, so that the
// change is recorded and announced together with the write.
bool EditLookOf(platform::Guard& g, pugi::xml_node element, const PageLook& look) {
    return elementedits::EditLook(g, element, PartLook::Background,
                                  [&look](platform::Guard& g, pugi::xml_node e) { g.Step([&] { WriteLook(e, look); }); });
}

// The refusal comes before the undo step is opened, so a refused page leaves no trace. `cover` is
// read once, and the same answer serves the refusal and the choice of the target.
void SetOne(const QString& location, const LookSetter& k, int16_t iPage) {
    platform::Guard g(location);
    const bool cover = CoverShown();
    if (RefusedPage(iPage, cover)) return;
    const elementedits::OneStep step;
    EditLookOf(g, OnePageTarget(iPage, cover), k.look);
}

// Only the All scope consults the pass-over rule, which is why it alone depends on the kind. Recto
// and verso go by parity: page 7 is a recto, page 8 a verso.
bool InScope(LookScope scope, LookKind kind, int nr) {
    switch (scope) {
    case LookScope::All: return !PassedOverByAll(kind, nr);
    case LookScope::Recto: return nr % 2 == 1;
    case LookScope::Verso: return nr % 2 == 0;
    }
    return false;
}

// The album default (not for the verso pages), then the pages in scope in document order.
void SetScope(const QString& location, const LookSetter& k, LookScope scope) {
    platform::Guard g(location);
    // Held for the whole loop, so that the default and all the pages written below are undone
    // together.
    const elementedits::OneStep step;
    const pugi::xml_node root = domAlbum.documentElement();
    // The root element carries the album default, in the same seven attributes as a page.
    if (scope != LookScope::Verso) EditLookOf(g, root, k.look);
    // Goes from PAGE to PAGE by name, so a one-piece cover standing among the root's children is
    // not touched.
    for (pugi::xml_node page = root.child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE))
        if (InScope(scope, k.kind, NrOf(page))) EditLookOf(g, page, k.look);
}

// The other six fields stay empty, and WriteLook writes them too. That is how choosing a paper
// colour clears an earlier picture, gradient or pattern; the three makers below rely on the same
// effect.
LookSetter PaperColour(const QString& colour) {
    PageLook look;
    look.paperColor = colour;
    return {LookKind::PaperColor, look};
}

LookSetter Gradient(const QString& colour1, const QString& colour2, const QString& direction) {
    PageLook look;
    look.gradient1 = colour1;
    look.gradient2 = colour2;
    look.gradient = direction;
    return {LookKind::Gradient, look};
}

LookSetter Pattern(const QString& file) {
    PageLook look;
    look.pattern = file;
    return {LookKind::Pattern, look};
}

// The percentage is stored as decimal text, so 30 becomes "30". It belongs to the picture: the
// other makers leave it empty.
LookSetter Picture(const QString& file, int16_t transparency) {
    PageLook look;
    look.background = file;
    look.transparency = QString::number(transparency);
    return {LookKind::Picture, look};
}

// The user's own pictures are named by a number ("0012.jpg").
bool OwnPicture(const QString& name) { return IsDigit(name.left(std::max<qsizetype>(0, name.size() - 4))); }

// The chosen picture in its lookup folder, the user's or the shipped one; the user's own numbered
// pictures are copied into the album folder, where the pages read them. A file that is in neither is
// reported and nothing is set.
bool TakePicture(platform::Guard& g, const QString& folder, const QString& file) {
    // An empty path means that the lookup found the file in no folder.
    const QString path = DataFileIn(folder, file);
    if (path.isEmpty()) {
        // Raised inside a step so that the guard handles the error and control still reaches the
        // return below, which tells the caller to stop.
        g.Step([] { platform::Raise(platform::errFileNotFound); });
        return false;
    }
    // The name without its last four characters decides: "0012.jpg" gives "0012" and is copied,
    // while a name with letters before the extension is used from its folder. The copy is made
    // before the caller writes the attribute, so that the pages find the file when they are drawn
    // again.
    if (OwnPicture(file)) g.Step([&] { platform::FileCopy(path, platform::ConfinedPath(sAlbumsRoot + sAlbumName + u'\\', file)); });
    return true;
}

// A tile that is not in the Patterns folder is reported and nothing is set.
bool TakePattern(platform::Guard& g, const QString& file) {
    const QString path = platform::ConfinedPath(DataFolderFor(QStringLiteral("Patterns\\")), file);
    // The empty path is tested first, so that the existence check is only asked about a real one.
    // Unlike a picture, a tile is not copied into the album; only its name is stored.
    if (!path.isEmpty() && platform::FileExists(path)) return true;
    g.Step([] { platform::Raise(platform::errFileNotFound); });
    return false;
}

// The picture and pattern setters of a scope: the file is taken from its folder first.
void SetPictureScope(const char* name, const QString& folder, const QString& file, int16_t transparency, LookScope scope) {
    // No file chosen counts as nothing to do, not as an error. The file is taken once for the
    // whole scope, before the first page is written.
    if (file.isEmpty()) return;
    platform::Guard g(Location(name));
    if (!TakePicture(g, folder, file)) return;
    SetScope(Location(name), Picture(file, transparency), scope);
}
void SetPatternScope(const char* name, const QString& file, LookScope scope) {
    if (file.isEmpty()) return;
    platform::Guard g(Location(name));
    if (!TakePattern(g, file)) return;
    SetScope(Location(name), Pattern(file), scope);
}

// Every caller passes a colour; an empty one would leave the page with no look at all.
void Paper(const char* name, const QString& colour, std::optional<LookScope> scope, int16_t iPage) {
    // Without a scope the call is for one page or cover part; with one, iPage is ignored.
    if (colour.isEmpty()) return;
    if (scope) SetScope(Location(name), PaperColour(colour), *scope);
    else SetOne(Location(name), PaperColour(colour), iPage);
}

void Gradients(const char* name, const QString& c1, const QString& c2, const QString& direction, std::optional<LookScope> scope,
               int16_t iPage) {
    // A gradient needs both colours and a direction; if one is missing, the present look stays as
    // it is.
    if (c1.isEmpty() || c2.isEmpty() || direction.isEmpty()) return;
    if (scope) SetScope(Location(name), Gradient(c1, c2, direction), *scope);
    else SetOne(Location(name), Gradient(c1, c2, direction), iPage);
}

} // namespace

// Empty fields are written as well as filled ones, so an element ends up with exactly the look
// given and nothing left of the one before.
void WriteLook(pugi::xml_node element, const PageLook& look) {
    platform::SetAttr(element, "BACKGROUND", look.background);
    platform::SetAttr(element, "TRANSPARENCY", look.transparency);
    platform::SetAttr(element, "PAPERCOLOR", look.paperColor);
    platform::SetAttr(element, "GRADIENT1", look.gradient1);
    platform::SetAttr(element, "GRADIENT2", look.gradient2);
    platform::SetAttr(element, "GRADIENT", look.gradient);
    platform::SetAttr(element, "PATTERN", look.pattern);
}

bool PassedOverByAll(LookKind kind, int nr) {
    if (sPageType == QLatin1String("11A7") && (nr == 1 || nr == 22)) return true;
    if (sPageType.contains(QLatin1String("AG")) && !AgendaEditablePage(int16_t(nr))) return true;
    // Paper colours and gradients still reach this page. In a 13-page "KALP", page 1 keeps its own
    // picture when a picture is set for all pages, but takes a paper colour set for all.
    const bool calendarTitle = (sPageType == QLatin1String("KALP") || sPageType == QLatin1String("KALA3P")) && iPages == 13 && nr == 1;
    return calendarTitle && (kind == LookKind::Picture || kind == LookKind::Pattern);
}

bool RefusedPage(int page, bool coverShown) {
    // Page numbers only: a cover part 1 is no page 1.
    if (coverShown) return false;
    // The calendar exception of PassedOverByAll is absent here, so a picture can be set on that
    // first page when it is chosen by itself.
    if (sPageType == QLatin1String("11A7") && (page == 1 || page == 22)) return true;
    return sPageType.contains(QLatin1String("AG")) && !AgendaEditablePage(int16_t(page));
}

void SetBackground(const QString& sFile, int16_t iPage, int16_t iTransparency, const QString& folder) {
    if (sFile.isEmpty()) return;
    platform::Guard g(Location("SetBackground"));
    // SetOne tests this again, but the test is needed here too: TakePicture may copy a file into
    // the album folder, and a refused page must not cause that.
    if (RefusedPage(iPage, CoverShown())) return;
    if (!TakePicture(g, folder, sFile)) return;
    SetOne(Location("SetBackground"), Picture(sFile, iTransparency), iPage);
}
// The page argument is unnamed because the scope decides the pages; it only keeps the signature
// like that of the one-page setter.
void SetAllBackgrounds(const QString& sFile, int16_t, int16_t iTransparency) {
    SetPictureScope("SetAllBackgrounds", DataFolderFor(sBGFolder), sFile, iTransparency, LookScope::All);
}
void SetAllRectoBackgrounds(const QString& sFile, int16_t, int16_t iTransparency) {
    SetPictureScope("SetAllRectoBackgrounds", DataFolderFor(sBGFolder), sFile, iTransparency, LookScope::Recto);
}
// The versos have a picture folder of their own; all pages and rectos share the other one.
void SetAllVersoBackgrounds(const QString& sFile, int16_t, int16_t iTransparency) {
    SetPictureScope("SetAllVersoBackgrounds", DataFolderFor(sVersoFolder), sFile, iTransparency, LookScope::Verso);
}

// An absent scope is what sends Paper to the single page iPage.
void SetPaperColor(const QString& sColor, int16_t iPage) { Paper("SetPaperColor", sColor, std::nullopt, iPage); }
void SetAllPaperColors(const QString& sColor, int16_t iPage) { Paper("SetAllPaperColors", sColor, LookScope::All, iPage); }
void SetAllRectoPaperColors(const QString& sColor, int16_t iPage) { Paper("SetAllRectoPaperColors", sColor, LookScope::Recto, iPage); }
void SetAllVersoPaperColors(const QString& sColor, int16_t iPage) { Paper("SetAllVersoPaperColors", sColor, LookScope::Verso, iPage); }

// The refusal is left to SetOne, since taking a tile copies nothing that would have to be held
// back.
void SetPattern(const QString& sFile, int16_t iPage) {
    if (sFile.isEmpty()) return;
    platform::Guard g(Location("SetPattern"));
    if (!TakePattern(g, sFile)) return;
    SetOne(Location("SetPattern"), Pattern(sFile), iPage);
}
void SetAllPatterns(const QString& sFile, int16_t) { SetPatternScope("SetAllPatterns", sFile, LookScope::All); }
void SetAllRectoPatterns(const QString& sFile, int16_t) { SetPatternScope("SetAllRectoPatterns", sFile, LookScope::Recto); }
void SetAllVersoPatterns(const QString& sFile, int16_t) { SetPatternScope("SetAllVersoPatterns", sFile, LookScope::Verso); }

void SetGradient(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage) {
    Gradients("SetGradient", sColor1, sColor2, sDirection, std::nullopt, iPage);
}
void SetAllGradients(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage) {
    Gradients("SetAllGradients", sColor1, sColor2, sDirection, LookScope::All, iPage);
}
void SetAllRectoGradients(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage) {
    Gradients("SetAllRectoGradients", sColor1, sColor2, sDirection, LookScope::Recto, iPage);
}
void SetAllVersoGradients(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage) {
    Gradients("SetAllVersoGradients", sColor1, sColor2, sDirection, LookScope::Verso, iPage);
}

// Each look reads only its own fields: a picture the file and transparency, a paper colour
// colour1, a gradient both colours and the direction, a pattern the file. `folder` matters for a
// picture on one page only; the wider picture scopes use the fixed folders of their setters. A new
// look or scope needs a case here, as there is no default.
void WriteBackground(const BackgroundWrite& w) {
    using Look = BackgroundWrite::Look;
    using Scope = BackgroundWrite::Scope;
    switch (w.look) {
    case Look::Picture:
        switch (w.scope) {
        case Scope::One: SetBackground(w.file, w.page, w.transparency, w.folder); break;
        case Scope::All: SetAllBackgrounds(w.file, w.page, w.transparency); break;
        case Scope::AllRectos: SetAllRectoBackgrounds(w.file, w.page, w.transparency); break;
        case Scope::AllVersos: SetAllVersoBackgrounds(w.file, w.page, w.transparency); break;
        }
        break;
    case Look::PaperColour:
        switch (w.scope) {
        case Scope::One: SetPaperColor(w.colour1, w.page); break;
        case Scope::All: SetAllPaperColors(w.colour1, w.page); break;
        case Scope::AllRectos: SetAllRectoPaperColors(w.colour1, w.page); break;
        case Scope::AllVersos: SetAllVersoPaperColors(w.colour1, w.page); break;
        }
        break;
    case Look::Gradient:
        switch (w.scope) {
        case Scope::One: SetGradient(w.colour1, w.colour2, w.direction, w.page); break;
        case Scope::All: SetAllGradients(w.colour1, w.colour2, w.direction, w.page); break;
        case Scope::AllRectos: SetAllRectoGradients(w.colour1, w.colour2, w.direction, w.page); break;
        case Scope::AllVersos: SetAllVersoGradients(w.colour1, w.colour2, w.direction, w.page); break;
        }
        break;
    case Look::Pattern:
        switch (w.scope) {
        case Scope::One: SetPattern(w.file, w.page); break;
        case Scope::All: SetAllPatterns(w.file, w.page); break;
        case Scope::AllRectos: SetAllRectoPatterns(w.file, w.page); break;
        case Scope::AllVersos: SetAllVersoPatterns(w.file, w.page); break;
        }
        break;
    }
}

} // namespace modGlobal
