#pragma once
// The product catalogue's routines that the document store needs. The catalogue builds on this
// library, so it cannot be called from here: it installs these at start-up
// (modGlobal::InstallDocumentHooks in catalogue/document_hooks.h). Until then a call does nothing
// (CreateAlbumFolder answers false).

#include <QString>

#include <functional>

namespace modGlobal {

struct CatalogueHooks {
    std::function<bool(const QString& path)> PagesOpened; // the album read: false when it has more pages than a product
    std::function<void()> GetAlbumInitialVars;            // product globals from domAlbum's root
    std::function<void()> SetAlbumSpecs;                  // the product values derived from them
    std::function<void()> AlbumSpecsOpened;               // once an album is opened: what its values lack
    std::function<bool()> FramesOpened;                   // then frames no page holds fitted; true if one was
    std::function<void(const QString& path)> UpdateCaption;
    std::function<bool(const QString& name)> CreateAlbumFolder;
    std::function<void()> CreateCML; // a fresh cover document for the open album's cover
};

inline CatalogueHooks& Catalogue() {
    static CatalogueHooks hooks;
    return hooks;
}

inline void CallGetAlbumInitialVars() { if (Catalogue().GetAlbumInitialVars) Catalogue().GetAlbumInitialVars(); }
inline void CallSetAlbumSpecs() { if (Catalogue().SetAlbumSpecs) Catalogue().SetAlbumSpecs(); }
inline void CallAlbumSpecsOpened() { if (Catalogue().AlbumSpecsOpened) Catalogue().AlbumSpecsOpened(); }
inline bool CallPagesOpened(const QString& path) { return !Catalogue().PagesOpened || Catalogue().PagesOpened(path); }
inline bool CallFramesOpened() { return Catalogue().FramesOpened && Catalogue().FramesOpened(); }
inline void CallUpdateCaption(const QString& path) { if (Catalogue().UpdateCaption) Catalogue().UpdateCaption(path); }
inline void CallCreateCML() { if (Catalogue().CreateCML) Catalogue().CreateCML(); }
inline bool CallCreateAlbumFolder(const QString& name) {
    return Catalogue().CreateAlbumFolder ? Catalogue().CreateAlbumFolder(name) : false;
}

} // namespace modGlobal
