#pragma once
// One canvas side of the main window following the document: the pages or the cover parts that the
// document store announces changed are built again on that side, through the window's build
// procedures, and no other part of it. The window holds one for its page side and one for its cover
// side; both observe the store while the window is installed. What the window answers besides
// (menus, captions, the undo buttons, the grid after an undo) stays the window's.

#include "document/document_changes.h"

class CanvasSide;
class frmVendaro;

class SideFollower : public modGlobal::DocumentObserver {
public:
    SideFollower(frmVendaro& window, const CanvasSide& side);
    SideFollower(const SideFollower&) = delete;
    SideFollower& operator=(const SideFollower&) = delete;

    // Page n again as the overview shows it: its frame controls, its picture list and its bitmap.
    // (Also what a page that joined the album with its own look is built by.)
    void RebuildOverviewPage(platform::Guard& g, int page);

    void PartChanged(platform::Guard& g, const modGlobal::PartPlace& part) override;
    void ElementChanged(platform::Guard& g, const modGlobal::ElementPlace& place) override;
    void PartLookChanged(platform::Guard& g, const modGlobal::PartPlace& part, modGlobal::PartLook look) override;
    void FramesRestacked(platform::Guard& g, const modGlobal::PartPlace& part, const char* kind, int first, int last) override;
    void PagesRebuilt(platform::Guard& g) override;
    void ViewSettingsChanged(platform::Guard& g) override;

private:
    bool FollowsPages() const;
    // Whether part n of this side has its controls built for editing: the page the page view shows
    // (also while a cover tab is over it), or the cover part shown.
    bool EditedHere(int part) const;
    // Every control of part n built again for editing on its wiped canvas, stacked, with its marks,
    // guides and the grid when it is on.
    void RebuildEditedPart(platform::Guard& g, int part);
    // The cover part shown (the spread cover in the album document, else the cover document's part).
    void RebuildEditedCoverPart(platform::Guard& g, int part);
    frmVendaro& m_window;
    const CanvasSide& m_side;
};
