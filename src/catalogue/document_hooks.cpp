/*
 * Fills the table that Catalogue() returns with lambdas, each forwarding to one catalogue routine,
 * so callers reach those routines through the table.
 */
#include "catalogue/document_hooks.h"

#include "catalogue/album_folder.h"
#include "catalogue/album_spec.h"
#include "catalogue/caption.h"
#include "catalogue/frame_fit.h"
#include "catalogue/new_cover.h"
#include "catalogue/page_limit.h"
#include "document/catalogue_hooks.h"

namespace modGlobal {

void InstallDocumentHooks() {
    CatalogueHooks& hooks = Catalogue();
    hooks.PagesOpened = [](const QString& path) { return PagesWithinProduct(path); };
    hooks.GetAlbumInitialVars = [] { GetAlbumInitialVars(); };
    hooks.SetAlbumSpecs = [] { SetAlbumSpecs(); };
    // Judges the spine class held in currentAlbumSpec, so it must run after that is filled; covers
    // other than "SP" pass without a message.
    hooks.AlbumSpecsOpened = [] { ReportUnsizedSpineClass(); };
    hooks.FramesOpened = [] { return FitOpenedFrames(); };
    hooks.UpdateCaption = [](const QString& path) { UpdateCaption(path); };
    hooks.CreateAlbumFolder = [](const QString& name) { return CreateAlbumFolder(name); };
    hooks.CreateCML = [] { CreateCML(); };
}

} // namespace modGlobal
