#include "editor/canvas/page_decoration.h"

#include "app/colour.h"
#include "app/folders.h"
#include "app/settings_state.h"
#include "catalogue/agenda_pages.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "editor/canvas/canvas_side.h"
#include "editor/canvas/cover_canvas.h"
#include "editor/canvas/page_bitmaps.h"
#include "editor/canvas/page_look.h"
#include "editor/canvas/pattern.h"
#include "editor/canvas/view_state.h"
#include "editor/canvas/vendaro_extra.h"
#include "editor/canvas/frame_shadow.h"
#include "imaging/gradient.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <functional>
#include <optional>

namespace modGlobal {

namespace {

// The look of one kind shown on a canvas that keeps its controls: the page being edited or the
// cover part shown, from the element just written.
using ShowInPlace = std::function<void(platform::Guard& g, CanvasSide& side, platform::PictureBox& canvas,
                                       const pugi::xml_node& element, int part)>;

struct LookSetter {
    LookKind kind;
    PageLook look;
    ShowInPlace show;
    // Paper colours and gradients show on the page being edited as the walk writes it; pictures and
    // patterns after the walk, on the page view only.
    bool inWalk = true;
};

// The element a one-page setter writes: a page, or on a cover tab the cover part (the element after
// the last page of a one-piece cover).
pugi::xml_node OnePageTarget(const AlbumSpec& albumSpec, int page, bool cover) {
    if (!cover) return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), page);
    if (albumSpec.sCover == QLatin1String("SP")) return ChildAt(domAlbum.documentElement(), albumSpec.iPages);
    return modVendaroExtra::ChildWithNr(domCover.documentElement(), page);
}

// A canvas's colour changed under its frames: their drop shadows take it up again.
void RedrawShadows(platform::Guard& g, CanvasSide& side, const AlbumSpec& albumSpec, int part) {
    const SlotRange range = SlotRangeOf(part, iMaxPic);
    for (int i : side.frmPic.Indices()) {
        if (i < 1 || i < range.first || i > range.last) continue;
        if (!side.PictureAt(i).shadow) continue;
        g.Step([&] { modDropShadow::RemoveFrameShadow(side, albumSpec, i, 1.0f); });
        g.Step([&] { modDropShadow::DrawFrameShadow(side, i); });
    }
}

void ShowOnCanvas(platform::Guard& g, const LookSetter& k, CanvasSide& side, const AlbumSpec& albumSpec, const pugi::xml_node& element,
                  int part) {
    g.Step([&] { k.show(g, side, side.canvas(part), element, part); });
    RedrawShadows(g, side, albumSpec, part);
}

// What the setters of one call share: the side they show on, the product, the window.
struct Setting {
    CanvasSide& side;
    const AlbumSpec& albumSpec;
    const SetterWindow& window;
};

void SetOne(const Setting& on, const QString& location, const LookSetter& k, int16_t iPage) {
    platform::Guard g(location);
    const View view = on.window.shown;
    const bool cover = view == View::CoverPart;
    if (RefusedPage(iPage, cover)) return;
    pugi::xml_node element;
    g.Step([&] {
        element = platform::Require(OnePageTarget(on.albumSpec, iPage, cover));
        WriteLook(element, k.look);
    });
    if (cover) ShowOnCanvas(g, k, on.side, on.albumSpec, element, iPage);
    else if (view == View::Overview) RebuildOverviewPage(g, on.side, on.window.unloadPage, element);
    else ShowOnCanvas(g, k, on.side, on.albumSpec, element, iPage);
    g.Step([] { DOMChanged(); });
}

bool InScope(LookScope scope, LookKind kind, int nr) {
    switch (scope) {
    case LookScope::All: return !PassedOverByAll(kind, nr);
    case LookScope::Recto: return nr % 2 == 1;
    case LookScope::Verso: return nr % 2 == 0;
    }
    return false;
}

// The album default (not for the verso pages), then the pages in scope in document order; the page
// being edited keeps its controls and takes the look in place. In the page view that is the page
// shown, also when the command came for all pages (page 0): flattened for the overview, it would lose
// its frames, guides and marks under the view.
void SetScope(const Setting& on, const QString& location, const LookSetter& k, LookScope scope, int16_t iPage) {
    platform::Guard g(location);
    const pugi::xml_node root = domAlbum.documentElement();
    if (scope != LookScope::Verso) g.Step([&] { WriteLook(platform::Require(root), k.look); });
    const View view = on.window.shown;
    const bool overview = view == View::Overview;
    const int editedNr = view == View::Page ? int(iCurPage) : int(iPage);
    CanvasSide& pages = on.side;
    pugi::xml_node edited;
    for (pugi::xml_node page = root.child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE)) {
        const int nr = NrOf(page);
        if (!InScope(scope, k.kind, nr)) continue;
        g.Step([&] { WriteLook(page, k.look); });
        if (nr == iCurPage) edited = page;
        if (nr != editedNr || overview) RebuildOverviewPage(g, pages, on.window.unloadPage, page);
        else if (k.inWalk) ShowOnCanvas(g, k, pages, on.albumSpec, page, editedNr);
    }
    // Only a page the walk wrote takes the new look.
    if (!k.inWalk && view == View::Page && edited) ShowOnCanvas(g, k, pages, on.albumSpec, edited, iCurPage);
    g.Step([] { DOMChanged(); });
}

LookSetter PaperColour(const QString& colour) {
    PageLook look;
    look.paperColor = colour;
    return {LookKind::PaperColor, look, [colour](platform::Guard&, CanvasSide&, platform::PictureBox& canvas, const pugi::xml_node&, int) {
                canvas.SetPicture(QImage());
                canvas.SetBackColor(RGB2VB(colour));
            }};
}

LookSetter Gradient(const QString& colour1, const QString& colour2, const QString& direction) {
    PageLook look;
    look.gradient1 = colour1;
    look.gradient2 = colour2;
    look.gradient = direction;
    return {LookKind::Gradient, look, [=](platform::Guard&, CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node&, int) {
                // A cover part is painted over; a page starts from an empty picture.
                if (!side.cover) canvas.SetPicture(QImage());
                const bool h = direction == QLatin1String("H"), v = direction == QLatin1String("V");
                if (!h && !v) return;
                const int32_t c1 = RGB2VB(colour1), c2 = RGB2VB(colour2);
                (h ? modGradient::DrawGradientH : modGradient::DrawGradientV)(canvas, ExtractR(c1), ExtractG(c1), ExtractB(c1),
                                                                             ExtractR(c2), ExtractG(c2), ExtractB(c2));
            }};
}

LookSetter Pattern(const QString& file) {
    PageLook look;
    look.pattern = file;
    return {LookKind::Pattern, look,
            [file](platform::Guard&, CanvasSide&, platform::PictureBox& canvas, const pugi::xml_node&, int) {
                DrawPattern(canvas, file, false);
            },
            false};
}

// A picture background at the view's size (the cover zoom on a cover tab), faded and mirrored as
// the page or part shows it.
LookSetter Picture(const AlbumSpec& albumSpec, const QString& file, int16_t transparency) {
    PageLook look;
    look.background = file;
    look.transparency = QString::number(transparency);
    return {LookKind::Picture, look,
            [&albumSpec](platform::Guard& g, CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node& element, int part) {
                if (side.cover) modVendaroExtra::DrawCoverLook(side, albumSpec, g, canvas, element, part, side.zoom);
                else modVendaroExtra::DrawPageLook(side, canvas, element, false);
            },
            false};
}

// The chosen picture in its lookup folder; the user's own numbered pictures are copied into the
// album folder, where the pages read them. A file that is not there is reported and nothing is set.
bool TakePicture(platform::Guard& g, const QString& folder, const QString& file) {
    const QString path = platform::ConfinedPath(folder, file);
    if (path.isEmpty() || !platform::FileExists(path)) {
        g.Step([] { platform::Raise(platform::errFileNotFound); });
        return false;
    }
    if (modVendaroExtra::IsOwnBackground(file))
        g.Step([&] { platform::FileCopy(path, platform::ConfinedPath(sAlbumsRoot + sAlbumName + u'\\', file)); });
    return true;
}

// A tile that is not in the Patterns folder is reported and nothing is set.
bool TakePattern(platform::Guard& g, const QString& file) {
    const QString path = PatternPath(file);
    if (!path.isEmpty() && platform::FileExists(path)) return true;
    g.Step([] { platform::Raise(platform::errFileNotFound); });
    return false;
}

bool AnyEmpty(std::initializer_list<const QString*> values) {
    for (const QString* v : values)
        if (v->isEmpty()) return true;
    return false;
}

QString Location(const char* name) { return QStringLiteral("modGlobal:") + QLatin1String(name); }

// The picture and pattern setters of a scope: the file is taken from its folder first.
void SetPictureScope(const Setting& on, const char* name, const QString& folder, const QString& file, int16_t transparency,
                     LookScope scope, int16_t iPage) {
    if (file.isEmpty()) return;
    platform::Guard g(Location(name));
    if (!TakePicture(g, folder, file)) return;
    SetScope(on, Location(name), Picture(on.albumSpec, file, transparency), scope, iPage);
}
void SetPatternScope(const Setting& on, const char* name, const QString& file, LookScope scope, int16_t iPage) {
    if (file.isEmpty()) return;
    platform::Guard g(Location(name));
    if (!TakePattern(g, file)) return;
    SetScope(on, Location(name), Pattern(file), scope, iPage);
}

} // namespace

void RebuildOverviewPage(platform::Guard& g, CanvasSide& pages, const std::function<void(int16_t)>& unloadPage,
                         const pugi::xml_node& page) {
    g.Step([&] { unloadPage(int16_t(NrOf(page))); });
    g.Step([&] { modVendaroExtra::BuildPage(pages, currentAlbumSpec, page, true); });
    g.Step([&] { SaveThumb(pages, int16_t(NrOf(page)), unloadPage); });
}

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
    const bool calendarTitle = (sPageType == QLatin1String("KALP") || sPageType == QLatin1String("KALA3P")) && iPages == 13 && nr == 1;
    return calendarTitle && (kind == LookKind::Picture || kind == LookKind::Pattern);
}

bool RefusedPage(int page, bool coverShown) {
    // Page numbers only: a cover part 1 is no page 1.
    if (coverShown) return false;
    if (sPageType == QLatin1String("11A7") && (page == 1 || page == 22)) return true;
    return sPageType.contains(QLatin1String("AG")) && !AgendaEditablePage(int16_t(page));
}

void SetLook(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, LookSetterName setter, const LookValue& value,
             int16_t iPage) {
    const Setting on{side, albumSpec, window};
    const QString& file = value.file;
    const QString& colour = value.colour1;
    using N = LookSetterName;
    // Every caller passes a colour; an empty one would leave the page with no look at all.
    const auto paper = [&](const char* name, std::optional<LookScope> scope) {
        if (colour.isEmpty()) return;
        if (scope) SetScope(on, Location(name), PaperColour(colour), *scope, iPage);
        else SetOne(on, Location(name), PaperColour(colour), iPage);
    };
    const auto gradient = [&](const char* name, std::optional<LookScope> scope) {
        if (AnyEmpty({&value.colour1, &value.colour2, &value.direction})) return;
        const LookSetter k = Gradient(value.colour1, value.colour2, value.direction);
        if (scope) SetScope(on, Location(name), k, *scope, iPage);
        else SetOne(on, Location(name), k, iPage);
    };
    switch (setter) {
    case N::SetPaperColor: paper("SetPaperColor", std::nullopt); break;
    case N::SetAllPaperColors: paper("SetAllPaperColors", LookScope::All); break;
    case N::SetAllRectoPaperColors: paper("SetAllRectoPaperColors", LookScope::Recto); break;
    case N::SetAllVersoPaperColors: paper("SetAllVersoPaperColors", LookScope::Verso); break;
    case N::SetBackground: {
        if (file.isEmpty()) return;
        platform::Guard g(Location("SetBackground"));
        if (RefusedPage(iPage, window.shown == View::CoverPart)) return;
        if (!TakePicture(g, GetBGPath(iPage), file)) return;
        SetOne(on, Location("SetBackground"), Picture(albumSpec, file, value.transparency), iPage);
        break;
    }
    case N::SetAllBackgrounds:
        SetPictureScope(on, "SetAllBackgrounds", sDataFolder + albumSpec.sBGFolder, file, value.transparency, LookScope::All, iPage);
        break;
    case N::SetAllRectoBackgrounds:
        SetPictureScope(on, "SetAllRectoBackgrounds", sDataFolder + albumSpec.sBGFolder, file, value.transparency, LookScope::Recto, iPage);
        break;
    case N::SetAllVersoBackgrounds:
        SetPictureScope(on, "SetAllVersoBackgrounds", sDataFolder + albumSpec.sVersoFolder, file, value.transparency, LookScope::Verso, iPage);
        break;
    case N::SetPattern: {
        if (file.isEmpty()) return;
        platform::Guard g(Location("SetPattern"));
        if (!TakePattern(g, file)) return;
        SetOne(on, Location("SetPattern"), Pattern(file), iPage);
        break;
    }
    case N::SetAllPatterns: SetPatternScope(on, "SetAllPatterns", file, LookScope::All, iPage); break;
    case N::SetAllRectoPatterns: SetPatternScope(on, "SetAllRectoPatterns", file, LookScope::Recto, iPage); break;
    case N::SetAllVersoPatterns: SetPatternScope(on, "SetAllVersoPatterns", file, LookScope::Verso, iPage); break;
    case N::SetGradient: gradient("SetGradient", std::nullopt); break;
    case N::SetAllGradients: gradient("SetAllGradients", LookScope::All); break;
    case N::SetAllRectoGradients: gradient("SetAllRectoGradients", LookScope::Recto); break;
    case N::SetAllVersoGradients: gradient("SetAllVersoGradients", LookScope::Verso); break;
    }
}

} // namespace modGlobal
