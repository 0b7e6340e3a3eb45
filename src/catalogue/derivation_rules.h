#pragma once
// The stages of DeriveAlbumSpec, each a rule table applied to the album specification being derived, and
// the record of what a stage raised: the derivation reports nothing itself, SetAlbumSpecs does.

#include "document/album_spec.h"
#include "platform/errors.h"

#include <vector>

namespace modGlobal {

class Faults {
public:
    explicit Faults(std::vector<platform::ErrObject>& list) : m_list(list) {}
    // Runs a step; what it raises is kept and the derivation goes on.
    template <class F> bool Step(F&& f) {
        platform::ErrObject e = platform::Try(std::forward<F>(f));
        if (!e) return true;
        m_list.push_back(std::move(e));
        return false;
    }

private:
    std::vector<platform::ErrObject>& m_list;
};

void DerivePageDimensions(AlbumSpec& a);
void DeriveProductFlags(AlbumSpec& a); // the flags and the layout type
void DeriveCoverDimensions(AlbumSpec& a);

// The product's commands in the main window's menus, from the current album specification.
void SetProductMenus();

} // namespace modGlobal
