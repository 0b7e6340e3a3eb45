#pragma once
// An object of the shown page or cover part held in the selection frame as a pick-up leaves it: the
// frame takes the object's container and rectangle, the object sits disabled inside it at 0, 0 with
// the frame's size, the Tag names it, the frame shows. The pop-ups are recorded, not shown.
#include "canvas/relayout_fixture.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "editor/interaction/interaction_state.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "support/recording_dialogs.h"

#include <QStringList>

namespace selectiontest {

using namespace modGlobal;
using namespace relayouttest;

struct ShownPopup {
    QString menu;
    std::map<QString, bool> visible; // the entries of the selection frame's pop-up that may change
};

template <class Base>
class Held : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        testsupport::Dialogs().Reset();
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) {
            ShownPopup p{menu.Name(), {}};
            frmVendaro& main = frmVendaro::Instance();
            for (const char* name : {"mnuPopuppicDynSep2", "mnuShowCoords", "mnuHideCoords"})
                p.visible[QString::fromLatin1(name)] = main.Menu(QString::fromLatin1(name))->Visible();
            popups.push_back(p);
            if (onPopup) onPopup();
        });
    }
    void TearDown() override {
        frmVendaro& main = frmVendaro::Instance();
        if (main.picDyn && main.picPages) {
            main.picDyn->Resize = nullptr;
            main.picDyn->SetTag({});
            main.picDyn->SetContainer(main.picPages); // not unloaded with a canvas
        }
        platform::SetPopupMenuHook({});
        testsupport::Dialogs().Reset();
        arrPic = pictures;
        arrPicCvr = coverPictures;
        bDecimalPoint = true;
        iBleed = bleed;
        fZoom = fZoomCvr = 1;
        lViewWidth = viewWidth;
        lViewHeight = viewHeight;
        iPageWidthMM = pageWidthMM;
        iPageHeightMM = pageHeightMM;
        bSnap2Grid = false;
        iGridSize = 10;
        iSelPic = iSelTxt = iSelClipart = 0;
        bSelFrame = false; // a hold the test left open
        modVendaroExtra::bSettingSize = modVendaroExtra::bTypingSize = false;
        Base::TearDown();
    }

    // Page 1 of an album holding `page1`, shown in the page view, with nothing reported, changed or
    // asked yet.
    frmVendaro& openShown(const QByteArray& page1) {
        frmVendaro& main = this->openAlbum(page1);
        this->showPage(main);
        this->errors.clear();
        bSaved = true;
        testsupport::Dialogs().Reset();
        return main;
    }
    static pugi::xml_node firstPage() { return domAlbum.documentElement().child("PAGE"); }
    // The k-th (1-based) child of `kind` on page 1.
    static pugi::xml_node nthOnFirstPage(const char* kind, int k) {
        pugi::xml_node e = firstPage().child(kind);
        while (e && --k > 0) e = e.next_sibling(kind);
        return e;
    }

    // object picked up into the selection frame, with the Tag `tag`.
    static platform::PictureBox& hold(frmVendaro& main, platform::Control& object, const QString& tag) {
        platform::PictureBox& frame = *main.picDyn;
        if (object.Parent() != &frame) { // a commit may leave it inside
            frame.SetContainer(object.Parent());
            frame.Move(object.Left(), object.Top(), object.Width(), object.Height());
            object.SetContainer(&frame);
            object.Move(0, 0, frame.Width(), frame.Height());
        }
        object.SetEnabled(false);
        main.iInfoPic = 0;
        main.lDynLeft = platform::RoundEven(frame.Left());
        main.lDynTop = platform::RoundEven(frame.Top());
        main.lDynWidth = platform::RoundEven(frame.Width());
        main.lDynHeight = platform::RoundEven(frame.Height());
        frame.SetTag(tag);
        frame.SetVisible(true);
        frame.ZOrder(0);
        return frame;
    }
    static QRectF rectOf(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    // The frame's extent in millimetres of the page or cover part, as the read-out computes it.
    static double mmAcross(double twips, bool cover = false) {
        return *typedcoords::MMOfTwips(twips, {double(cover ? iCoverWidthMM : iPageWidthMM), cover ? fZoomCvr : fZoom, double(lViewWidth)});
    }
    static double mmDown(double twips, bool cover = false) {
        return *typedcoords::MMOfTwips(twips, {double(cover ? iCoverHeightMM : iPageHeightMM), cover ? fZoomCvr : fZoom, double(lViewHeight)});
    }

    std::vector<ShownPopup> popups;
    std::function<void()> onPopup;
    QStringList pictures = arrPic, coverPictures = arrPicCvr;
    int16_t bleed = iBleed, pageWidthMM = iPageWidthMM, pageHeightMM = iPageHeightMM;
    int32_t viewWidth = lViewWidth, viewHeight = lViewHeight;
};

using HeldOnPage = Held<CanvasRelayoutTest>;
using HeldOnCover = Held<CoverRelayoutTest>;

} // namespace selectiontest
