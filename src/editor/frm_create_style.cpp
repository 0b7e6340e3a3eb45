/*
 * Reads a number of rows and columns and two distances from a small dialog and turns them into
 * picture frames on the page or cover part on show. Form_Load sets the fixed captions,
 * Form_Activate whatever depends on the album and the view. cmdOK_Click then works in a fixed
 * order: read the fields, correct the distance, measure the canvas, compute the frames, clear the
 * page and insert them one by one.
 */
#include "editor/frm_create_style.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "ui/edition_icon.h"
#include "app/ui_texts.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/pages/object_insertion.h"
#include "document/album_documents.h"
#include "layouts/grid_layout.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

using namespace modGlobal;

namespace {

QString Text(const char* key) { return GetFromINI(QStringLiteral("frmCreateStyle"), QLatin1String(key)); }

// The page or cover part the grid goes on, in twips and millimetres; no canvas in the overview.
gridlayout::Canvas ShownCanvas(frmVendaro& w, bool marginTicked) {
    gridlayout::Canvas c;
    const View view = w.ShownView();
    const bool cover = view == View::CoverPart;
    // Any view but a single page or cover part gives back the canvas as default-built, without
    // sizes.
    if (view != View::Page && !cover) return c;
    const int part = cover ? iCurCover : iCurPage;
    platform::PictureBox& canvas = cover ? w.frmCvr(part) : w.frmPage(part);
    c.widthTwips = canvas.WidthTwips();
    c.heightTwips = canvas.HeightTwips();
    c.widthMM = cover ? iCoverWidthMM : iPageWidthMM;
    c.heightMM = cover ? iCoverHeightMM : iPageHeightMM;
    // A cover keeps a binding margin only where it is bound like the pages.
    const double marginMM = cover && sCover != u"WP" ? 0 : iBindingMarginMM;
    // Three things must hold for a margin: the tick, facing pages and a margin other than zero.
    // Otherwise the margin fields keep their defaults. The side follows from the page or part
    // number.
    if (marginTicked && bFacingPages && marginMM != 0) {
        c.marginMM = marginMM;
        c.marginLeft = gridlayout::MarginAtLeft(part);
    }
    return c;
}

} // namespace

void frmCreateStyle::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(3735, 3015);
    Create(lblInfo, QStringLiteral("lblInfo"));
    lblInfo->Move(120, 120, 3495, 495);
    lblInfo->SetWordWrap(true);
    // The rows hold the addresses of the member pointers, so that Create in the loop fills in the
    // members themselves. The tops stand 360 twips apart, from 600 to 1680.
    const struct {
        platform::Label** label;
        platform::TextBox** field;
        const char* labelName;
        const char* fieldName;
        int top;
    } rows[] = {
        {&lblRows, &txtRows, "lblRows", "txtRows", 600},
        {&lblCols, &txtCols, "lblCols", "txtCols", 960},
        {&lblFromSide, &txtFromSide, "lblFromSide", "txtFromSide", 1320},
        {&lblBetweenFrames, &txtBetweenFrames, "lblBetweenFrames", "txtBetweenFrames", 1680},
    };
    for (const auto& r : rows) {
        Create(*r.label, QString::fromLatin1(r.labelName));
        (*r.label)->Move(120, r.top, 3015, 255);
        (*r.label)->SetAlignment(platform::vbRightJustify);
        Create(*r.field, QString::fromLatin1(r.fieldName));
        (*r.field)->Move(3240, r.top, 375, 285);
    }
    // The defaults are set here and not in Form_Activate, which runs on later showings too and
    // would wipe what the user typed.
    txtRows->SetText(QStringLiteral("1"));
    txtCols->SetText(QStringLiteral("1"));
    txtFromSide->SetText(QStringLiteral("0"));
    txtBetweenFrames->SetText(QStringLiteral("0"));
    Create(chkMargin, QStringLiteral("chkMargin"));
    chkMargin->Move(120, 2040, 3495, 375);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 2520, 1695, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1920, 2520, 1695, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmCreateStyle::Form_Load() {
    platform::Guard g(QStringLiteral("frmCreateStyle:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sCreateStyle_Me_Caption); });
    g.Step([&] { lblRows->SetCaption(sCreateStyle_lblRows_Caption); });
    g.Step([&] { lblCols->SetCaption(sCreateStyle_lblCols_Caption); });
    g.Step([&] { lblFromSide->SetCaption(sCreateStyle_lblFromSide_Caption); });
    g.Step([&] { lblBetweenFrames->SetCaption(sCreateStyle_lblBetweenFrames_Caption); });
    g.Step([&] { chkMargin->SetCaption(sCreateStyle_chkMargin_Caption); });
    g.Step([&] { cmdOK->SetCaption(sCreateStyle_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sCreateStyle_cmdCancel_Caption); });
}

void frmCreateStyle::Form_Activate() {
    platform::Guard g(QStringLiteral("frmCreateStyle:Form_Activate"));
    // The loaded text has to end in an open bracket: the current iMaxPic and "):" are put behind
    // it.
    g.Step([&] { lblInfo->SetCaption(Text("lblInfo.Caption") + QString::number(iMaxPic) + QStringLiteral("):")); });
    const bool cover = frmVendaro::Instance().ShownView() == View::CoverPart;
    const bool offered = gridlayout::MarginOffered(cover, sCover, bHoles);
    g.Step([&] {
        chkMargin->SetVisible(offered);
        // Without the margin box the buttons move up by 360 twips (2520 to 2160) and the window
        // loses the same height (3015 to 2655), so no gap stays where the box was.
        const double top = offered ? 2520 : 2160;
        cmdOK->SetTop(top);
        cmdCancel->SetTop(top);
        SetClientSizeTwips(3735, offered ? 3015 : 2655);
    });
}

void frmCreateStyle::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmCreateStyle:cmdOK_Click"));
    frmVendaro& w = frmVendaro::Instance();
    std::optional<gridlayout::Grid> grid =
        gridlayout::ReadFields({txtRows->Text(), txtCols->Text(), txtFromSide->Text(), txtBetweenFrames->Text()});
    // What is not a number, or out of range, is left for the user to put right.
    if (!grid) return;
    const View view = w.ShownView();
    // A value comes back only if the distance has to be raised. The grid and the field both take
    // it, so the user sees the distance the frames are built with.
    const std::optional<int> raised =
        gridlayout::RaisedDistance(grid->fromSideMM, view == View::CoverPart, sCover == u"SP", iBleed);
    if (raised) {
        grid->fromSideMM = *raised;
        g.Step([&] { txtFromSide->SetText(QString::number(*raised)); });
    }
    // A hidden box keeps its tick from an earlier showing, so its visibility counts as well: a
    // tick set for a page must not bring a margin to a cover that is not offered one.
    const bool ticked = chkMargin->Visible() && chkMargin->Value() == platform::vbChecked;
    const gridlayout::Canvas canvas = g.Value(gridlayout::Canvas{}, [&] { return ShownCanvas(w, ticked); });
    // Computed before anything is deleted, so a grid that does not fit ends with the message and
    // the page's content untouched.
    const std::optional<std::vector<gridlayout::Frame>> frames = gridlayout::Frames(*grid, canvas, iMaxPic);
    if (!frames) {
        platform::MsgBox(Text("sImpossibleDistribution"), platform::vbExclamation | platform::vbOKOnly, sBrandName);
        return;
    }
    // A page whose content the user keeps gets no grid over it: the dialog stays for another try.
    if (g.Value(true, [&] { return w.DeletePage(); })) return;
    for (const gridlayout::Frame& f : *frames)
        g.Step([&] {
            float left = float(f.left), top = float(f.top), width = float(f.width), height = float(f.height);
            modVendaroExtra::cmdPicture(QString(), left, top, width, height);
        });
    g.Step([&] { Hide(); });
}

void frmCreateStyle::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmCreateStyle:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}
