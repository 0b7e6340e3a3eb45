/*
 * Offers the page steps that the pagecount rules allow and applies the chosen one to the open
 * album. Form_Load works out the product family from the album's globals and keeps it in m_family,
 * which cmdOK_Click needs to turn the chosen option into a signed step. That step goes to AddPages
 * or DeletePages, and for spread albums UpdateSpine then compares the old page count with the new
 * one.
 */
#include "dialogs/frm_pages.h"

#include "app/edition.h"
#include "ui/edition_icon.h"
#include "ui/frm_progress.h"
#include "app/ui_texts.h"
#include "catalogue/spine_classes.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/pages.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

QString Text(const QString& key) { return GetFromINI(QStringLiteral("frmPages"), key); }

} // namespace

void frmPages::CreateControls() {
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(3975, 2655);
    Create(frmChangePage, QStringLiteral("frmChangePage"));
    frmChangePage->Move(120, 120, 3735, 1935);
    Create(Picture1, QStringLiteral("Picture1"), frmChangePage);
    Picture1->Move(120, 360, 3450, 1455);
    Picture1->SetBorderStyle(0);
    Create(optChangePages, QStringLiteral("optChangePages"), Picture1);
    // Element 0 exists already, so the loop adds 1 to 3. At 360 twips a row the last option starts
    // at 1080 and ends at 1335, inside the picture box's height of 1455.
    for (int i = 1; i < 4; ++i) CreateElement(optChangePages, i);
    for (int i = 0; i < 4; ++i) {
        optChangePages(i).Move(0, 360 * i, 3450, 255);
        optChangePages(i).SetVisible(i < 2);
        optChangePages(i).Click = [this, i] { optChangePages_Click(i); };
    }
    optChangePages(0).SetValue(true);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 2160, 1815, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2040, 2160, 1815, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmPages::Form_Load() {
    platform::Guard g(QStringLiteral("frmPages:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    // Affects the window title only; how the pages change follows from m_family.
    const bool spread = sCover == u"SP" && sFormat.contains(QLatin1String("_2"));
    g.Step([&] { SetCaption(Text(spread ? QStringLiteral("Me.Caption.Spread") : QStringLiteral("Me.Caption"))); });
    g.Step([&] { frmChangePage->SetCaption(Text(QStringLiteral("frmChangePage.Caption"))); });
    m_family = pagecount::FamilyOf(bRectoOnly, sCover, sFormat, sPageType);
    for (int i = 0; i < m_family.options; ++i) g.Step([&] { optChangePages(i).SetCaption(Text(m_family.captionKeys[i])); });
    // With two options the two lower rows go, 2 x 360 = 720 twips, and every height and button
    // position here shrinks by just that: 2655 to 1935 for the window, 2160 to 1440 for the
    // buttons.
    if (m_family.options == 2) {
        g.Step([&] {
            SetClientSizeTwips(3975, 1935);
            cmdOK->SetTop(1440);
            cmdCancel->SetTop(1440);
            frmChangePage->SetHeight(1215);
            Picture1->SetHeight(735);
        });
    } else {
        g.Step([&] {
            optChangePages(2).SetVisible(true);
            optChangePages(3).SetVisible(true);
        });
    }
    g.Step([&] { cmdOK->SetCaption(Text(QStringLiteral("cmdOK.Caption"))); });
    g.Step([&] { cmdCancel->SetCaption(Text(QStringLiteral("cmdCancel.Caption"))); });
    const pagecount::Options o = pagecount::OptionsFor(m_family, sFormat, iPages);
    for (int i = 0; i < m_family.options; ++i) g.Step([&] { optChangePages(i).SetEnabled(o.enabled[i]); });
    g.Step([&] { optChangePages(o.set).SetValue(true); });
}

void frmPages::optChangePages_Click(int index) {
    platform::Guard g(QStringLiteral("frmPages:optChangePages_Click"));
    for (int i = 0; i < 4; ++i)
        if (i != index && optChangePages(i).Value()) g.Step([&] { optChangePages(i).SetValue(false); });
}

void frmPages::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmPages:cmdOK_Click"));
    // The pages added or removed and the spine's class are one undo step, taken whatever is chosen.
    const elementedits::ActionStep action(g);
    // The first option that is both set and enabled gives the step, so a disabled one counts for
    // nothing even when set. The sign is the direction: 4 would add four pages, -4 would delete
    // four, and 0 leaves the album alone and just closes the dialog.
    int step = 0;
    for (int i = 0; i < m_family.options && step == 0; ++i)
        if (optChangePages(i).Value() && optChangePages(i).Enabled()) step = m_family.steps[i];
    const auto change = [&] {
        if (step > 0) AddPages(int16_t(step), false);
        else if (step < 0) DeletePages(int16_t(-step), false);
    };
    if (step != 0) {
        switch (m_family.kind) {
        case pagecount::Kind::OneSide:
        case pagecount::Kind::BothSides:
        case pagecount::Kind::FixedCoverSpread: g.Step(change); break;
        case pagecount::Kind::Booklet:
            g.Step([&] { Hide(); });
            g.Step(change);
            break;
        case pagecount::Kind::Spread: {
            g.Step([&] { Hide(); });
            // Read before the change, because UpdateSpine takes iPages itself as the new count.
            const int before = iPages;
            g.Step(change);
            g.Step([&] { UpdateSpine(before); });
            break;
        }
        }
    }
    g.Step([&] { Unload(); });
}

void frmPages::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmPages:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

void UpdateSpine(int pagesBefore) {
    platform::Guard g(QStringLiteral("frmPages:cmdOK_Click"));
    // The message, class, width and stored attribute are decided separately, so one may apply
    // without the others.
    const spine::Update u = spine::SpineUpdate(sFormat, pagesBefore, iPages);
    if (u.message)
        g.Step([] {
            platform::MsgBox(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sCoverChanged")), platform::vbExclamation, sBrandName);
        });
    // Zero or less keeps the present class. This must precede the write below, which stores
    // iSpineClass and not u.spineClass.
    if (u.spineClass > 0) iSpineClass = u.spineClass;
    if (u.width) {
        iOuterCoverWidthMM = u.widthMM;
        lOuterCoverWidth = u.widthUnits;
    }
    if (u.writeClass) {
        // The cover is found as the last element of the album, so the pages must already have been
        // added or removed. If the lookup fails, a null node is passed on.
        const pugi::xml_node spine = g.Value(pugi::xml_node(), [] { return platform::LastElement(domAlbum.documentElement()); });
        elementedits::SetAttributes(g, spine, elementedits::Values{{"NR", QString::number(iSpineClass)}});
    }
}
