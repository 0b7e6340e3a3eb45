/*
 * Builds one cover part on its canvas in a fixed order: the look first, then picture frames,
 * clip-art and texts. CreateCover picks the canvas and runs the stages under one guard, so a stage
 * that fails is reported and the later ones still run. DrawCoverLook changes the canvas alone,
 * which lets it serve a redraw of the look without touching the frames.
 */
#include "canvas/cover_canvas.h"
#include "canvas/vendaro_extra.h"

#include "app/colour.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "canvas/pattern.h"
#include "canvas/view_state.h"
#include "canvas/clipart_frames.h"
#include "canvas/canvas_side.h"
#include "canvas/page_look.h"
#include "canvas/picture_frames.h"
#include "canvas/build_pictures.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/xml.h"

#include <QImage>

using namespace modGlobal;

namespace {

// Under a cover part's background picture, whatever its size leaves uncovered.
const QString kUnderPicture = QStringLiteral("D6D3CE");

// The even parts of a four-part cover face the other way; the user's own pictures keep their sides.
bool MirrorCoverBackground(const AlbumSpec& albumSpec, int part, const QString& name) {
    // With "WP", parts 2 and 4 are mirrored and parts 1 and 3 are not; any other cover type is
    // never mirrored.
    return albumSpec.sCover == QStringLiteral("WP") && part % 2 == 0 && !modVendaroExtra::IsOwnBackground(name);
}

} // namespace

namespace modVendaroExtra {

void DrawCoverLook(CanvasSide& side, const AlbumSpec& albumSpec, platform::Guard& g, platform::PictureBox& canvas,
                   const pugi::xml_node& cover, int part, float zoom) {
    switch (LookKindOf(cover)) {
    case PageLookKind::Background: {
        const QString name = platform::Attr(cover, "BACKGROUND");
        const QString file = PageBackgroundFile(name, part, false, side.ShownView());
        // Shown as missing; the cover document keeps the name.
        if (file.isEmpty()) {
            ShowPlain(canvas);
            return;
        }
        ShowBackgroundPicture(g, side, canvas, file, platform::Attr(cover, "TRANSPARENCY"), false, kUnderPicture,
                              MirrorCoverBackground(albumSpec, part, name), double(zoom));
        break;
    }
    case PageLookKind::PaperColor:
        // The picture goes in the same step as the colour comes, so that one from an earlier look
        // does not stay over the paper colour.
        g.Step([&] {
            canvas.SetPicture(QImage());
            canvas.SetBackColor(RGB2VB(platform::Attr(cover, "PAPERCOLOR")));
        });
        break;
    case PageLookKind::Gradient: DrawLookGradient(g, canvas, cover); break;
    case PageLookKind::Pattern: g.Step([&] { DrawLookPattern(side, canvas, cover, false); }); break;
    case PageLookKind::None: break;
    }
}

void CreateCover(CanvasSide& side, const AlbumSpec& albumSpec, pugi::xml_node cover, const PageBuildOptions& options) {
    const QString location = QStringLiteral("modVendaroExtra:CreateCover");
    platform::Guard g(location);
    const PictureBuild build;
    // A spread cover takes canvas 1 without reading NR. Elsewhere an NR that does not convert
    // gives 0, and the next line then leaves before anything is drawn.
    const int n = albumSpec.sCover == QStringLiteral("SP") ? 1 : g.Value(0, [&] { return int(platform::CInt(platform::Attr(cover, "NR"))); });
    if (n < 1 || !side.canvas.Exists(n)) return;
    g.Step([&] { DrawCoverLook(side, albumSpec, g, side.canvas(n), cover, n, side.zoom); });
    PlanFramePictures(picframes::SlotPictures(cover, false, side.DecodeFit()));
    picframes::BuildSlots(cover, n, location, [&](pugi::xml_node picture, int index) {
        // The index arrives from outside and nothing is returned, so leaving a picture out does
        // not shift the slots of later ones.
        if (!options.Builds(picture)) return;
        picframes::BuildPictureFrame(side, picture, index, false, false, QStringLiteral("modVendaroExtra:CreatePicCvr"));
    });
    // The options are not asked here: clip-art is built whatever they say. With a Scale() of 10
    // and a zoom of 0.5, a LEFT of 100 lands at 500 twips.
    clipart::BuildPartClipart(side, cover, n, double(side.Scale()) * side.zoom, location);
    g.Step([&] { BuildCoverTexts(side, albumSpec, int16_t(n), options); });
}

} // namespace modVendaroExtra
