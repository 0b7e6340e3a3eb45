/*
 * Offers the finishes of the current photo book format and carries out what the chosen one
 * requires. Form_Activate rebuilds the options at each showing, LoadPic brings picture and price
 * codes into line with the selection, and Next copies the cover and any new format code from the
 * finish row, whose "then" value names the next step. Rows are found by sNewFormat and option
 * index together, so sNewFormat must hold the plain format while the step is open.
 */
#include "wizard/frm_new3a.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/photo_book_rules.h"
#include "wizard/wizard_state.h"

#include <QFont>

using namespace modGlobal;
namespace finish = wizard::finish;

namespace {

// Finish captions depend on the format, so they are read by key from this section at each showing
// and not taken from the loaded texts.
const QString kSection = QStringLiteral("frmNew3A");

} // namespace

void frmNew3A::CreateControls() {
    CreateStepWindow(6735, 4170);

    Create(frmNewFinish, QStringLiteral("frmNewFinish"));
    frmNewFinish->Move(120, 120, 3255, 3930);
    Create(picNewFinish, QStringLiteral("picNewFinish"), frmNewFinish);
    picNewFinish->SetBorderStyle(0);
    picNewFinish->Move(60, 180, 3135, 3720);

    Create(optNewFinish, QStringLiteral("optNewFinish"), picNewFinish);
    for (int i = 1; i < finish::kOptions; ++i) CreateElement(optNewFinish, i);
    // These are starting positions only; Form_Activate moves the buttons to the layout of the
    // current format.
    const finish::Layout plain = finish::LayoutFor(QString());
    for (int i = 0; i < finish::kOptions; ++i) optNewFinish(i).Move(0, plain.options[i], 2955, 735);
    optNewFinish(0).SetValue(true);

    // The headings are the same in every language.
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPointSizeF(8.25);
    heading.setBold(true);
    struct Heading {
        // A reference to the member pointer, so that Create in the loop below fills the form's own
        // field and not a copy.
        platform::Label*& label;
        const char* name;
        const char* caption;
    };
    const Heading headings[] = {
        {lblClassic, "lblClassic", "CLASSIC:"},
        {lblPro, "lblPro", "PRO:"},
        {lblBooklet, "lblBooklet", "BOOKLET:"},
        {lblPresentation, "lblPresentation", "PRESENTATION:"},
    };
    for (const Heading& h : headings) {
        Create(h.label, QString::fromLatin1(h.name), picNewFinish);
        h.label->Move(0, 0, 2955, 240);
        h.label->SetFont(heading);
        h.label->SetCaption(QString::fromLatin1(h.caption));
        // All headings start hidden at the same spot, until Form_Activate knows which of them the
        // format uses and where.
        h.label->SetVisible(false);
    }

    CreateProductPicture(3480, 120);
    CreatePriceLink(3480, 3330);
    CreateStepButtons(3480, 3720);

    // Wired once option 0 is on, so that the design setting runs no handler.
    for (int i = 0; i < finish::kOptions; ++i) optNewFinish(i).Click = [this, i] { optNewFinish_Click(i); };
}

void frmNew3A::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew3A:Form_Load"));
    // The title is set again at each showing, with the format's caption.
    LoadStepLook(g, {sNew3A_Me_Caption, sNew3A_lblPrices_Caption, sNew3A_lblPrices_ToolTipText, sNew3A_cmdBack_Caption,
                     sNew3A_cmdCancel_Caption, sNew3A_cmdNext_Caption});
    g.Step([&] { frmNewFinish->SetCaption(sNew3A_frmNewFinish_Caption); });
}

void frmNew3A::Form_Activate() {
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew3A:Form_Activate"));
    g.Step([&] { SetCaption(finish::Title(sNew3A_Me_Caption, sNewFormatCaption)); });
    // A PRO finish chosen before changed the format code; the options belong to the plain format.
    sNewFormat = finish::PlainFormat(sNewFormat);

    // Both arrays are filled for all options before one is chosen, because the button still on
    // from the last showing may not be offered for this format.
    std::array<bool, finish::kOptions> offered{};
    std::array<bool, finish::kOptions> selected{};
    for (int i = 0; i < finish::kOptions; ++i) {
        // A caption that cannot be read counts as empty, and Offered then judges the option on
        // that.
        const QString caption = g.Value(QString(), [&] { return GetFromINI(kSection, finish::CaptionKey(sNewFormat, i)); });
        offered[i] = finish::Offered(sNewFormat, i, caption);
        g.Step([&] {
            optNewFinish(i).SetCaption(caption);
            optNewFinish(i).SetVisible(offered[i]);
        });
        selected[i] = g.Value(false, [&] { return optNewFinish(i).Value(); });
    }
    // A negative result leaves the buttons, the picture and the price codes as they are.
    const int chosen = finish::SelectionAfterActivation(selected, offered);
    if (chosen >= 0) {
        g.Step([&] { wizard::SelectOnly(optNewFinish, chosen); });
        // Called even if the same button stays on: the format may have changed since, and with it
        // the row behind that button.
        g.Step([&] { LoadPic(chosen); });
    }

    const finish::Layout layout = finish::LayoutFor(sNewFormat);
    const std::pair<platform::Label*, int> headings[] = {
        {lblClassic, layout.classic},
        {lblPro, layout.pro},
        {lblBooklet, layout.booklet},
        {lblPresentation, layout.presentation},
    };
    for (const auto& [label, top] : headings) {
        // The copies named in the capture are needed because C++17 does not let a lambda capture
        // structured bindings directly.
        g.Step([&, label = label, top = top] {
            // A negative top means the format has no such heading: at -1 the label is hidden and
            // not moved, at 240 it is moved there and shown.
            if (top >= 0) label->SetTop(top);
            label->SetVisible(top >= 0);
        });
    }
    for (int i = 0; i < finish::kOptions; ++i) {
        // A negative place only skips the move; whether the button shows was settled above by
        // offered.
        if (layout.options[i] >= 0) g.Step([&] { optNewFinish(i).SetTop(layout.options[i]); });
    }
}

void frmNew3A::LoadPic(int index) {
    const finish::Row* row = finish::Find(sNewFormat, index);
    // Without a row for this format and index, the picture and both price codes stay unchanged.
    if (!row) return;
    // A picture that cannot be shown leaves the box empty rather than showing another product.
    if (!platform::Ignore([&] { ShowProduct(QString::fromLatin1(row->picture)); }))
        platform::Ignore([&] { imgProduct->SetPicture(QImage()); });
    sPriceCode = QString::fromLatin1(row->priceCode);
    sPriceCover = QString::fromLatin1(row->priceCover);
}

void frmNew3A::optNewFinish_Click(int index) {
    wizard::SelectOnly(optNewFinish, index);
    LoadPic(index);
}

void frmNew3A::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew3A:cmdNext_Click"));
    const finish::Row* row = nullptr;
    for (int i = 0; i < finish::kOptions && !row; ++i) {
        // Being on is not enough: a button hidden for this format may still be on from another
        // one, and its finish must not be taken.
        if (g.Value(false, [&] { return optNewFinish(i).Value() && optNewFinish(i).Visible(); }))
            row = finish::Find(sNewFormat, i);
    }
    if (!row) return; // no finish chosen: the step stays

    sCover = QString::fromLatin1(row->cover);
    // A null newFormat keeps the plain format. The code is replaced only after the row was found,
    // since the lookup needs the plain one; Form_Activate turns it back when the step is shown
    // again.
    if (row->newFormat) sNewFormat = QString::fromLatin1(row->newFormat);
    switch (row->then) {
    case finish::Then::AlbumCreated:
        // Only this branch fixes the page type, because it creates the album without passing a
        // page-count step.
        sPageType = QString::fromLatin1(row->pageType);
        sOrientation.clear(); // no orientation of an earlier card or wall picture goes with the book
        g.Step([&] { Hide(); });
        bTheme = false;
        sTheme.clear();
        g.Step([] { CreateAlbum(sNewAlbumName); });
        break;
    case finish::Then::PageCountN:
        g.Step([&] { GoTo(frmNew4A_N::Instance()); });
        break;
    case finish::Then::PageCount:
        g.Step([&] { GoTo(frmNew4A::Instance()); });
        break;
    }
}

void frmNew3A::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew3A:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew2A::Instance()); });
}
