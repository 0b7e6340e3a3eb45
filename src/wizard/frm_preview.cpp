/*
 * Shows a theme's numbered page pictures one at a time in a window sized to the product. Loading
 * counts the files in the theme's folder, fits the page box, the window and the buttons to each
 * other, and shows page 1. The four button handlers only check and change the current page number;
 * LoadPage does the drawing and the caption. The theme and product globals must be set before the
 * window loads, and sTheme must stay the same while it is open, because each page looks its folder
 * up again.
 */
#include "wizard/frm_preview.h"

#include "app/startup_state.h"
#include "ui/edition_icon.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "wizard/theme_rules.h"
#include "wizard/wizard_state.h"

#include <QPainter>
#include <QPolygonF>

using namespace modGlobal;
namespace themes = wizard::themes;

namespace {

constexpr double kButtonWidth = 510;
constexpr double kButtonHeight = 450;
// The colour is packed with blue in the high byte and red in the low one; with 192 in each the
// result is a neutral grey.
constexpr int kPageGrey = 192 * 65536 + 192 * 256 + 192;

// The navigation arrows, 24 x 24 on magenta: `triangles` pointing left (negative) or right, with a
// bar at the far end when `bar` is set.
QImage Arrow(int triangles, bool bar) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    const bool right = triangles > 0;
    const int count = right ? triangles : -triangles;
    const double w = 8;
    // Centres the row of triangles on x = 12: two of width 8 start at 4 and end at 20, a single
    // one runs from 8 to 16.
    double x = 12 - count * w / 2;
    for (int i = 0; i < count; ++i, x += w) {
        if (right) p.drawPolygon(QPolygonF({QPointF(x, 5), QPointF(x + w, 12), QPointF(x, 19)}));
        else p.drawPolygon(QPolygonF({QPointF(x + w, 5), QPointF(x, 12), QPointF(x + w, 19)}));
    }
    // After the loop x is the right edge of the last triangle, so for two triangles the right bar
    // covers 20 to 22. The left bar covers 1 to 3, just before the first triangle at 4.
    if (bar) p.drawRect(right ? QRectF(x, 5, 2, 14) : QRectF(12 - count * w / 2 - 3, 5, 2, 14));
    return image;
}

} // namespace

void frmPreview::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(2535, 2610);

    Create(frmPage, QStringLiteral("frmPage"));
    frmPage->Move(120, 120, 2295, 1815);
    frmPage->SetBorderStyle(0);
    frmPage->SetBackColor(kPageGrey);
    frmPage->SetEnabled(false);
    // The box stays hidden until LoadPage has put a page into it.
    frmPage->SetVisible(false);
    Create(jpgFG, QStringLiteral("jpgFG"), frmPage);
    jpgFG->SetStretch(true);
    jpgFG->SetVisible(false);
    Create(gifFG, QStringLiteral("gifFG"), frmPage);
    gifFG->SetStretch(2);
    gifFG->SetDelayAnimation(2);
    gifFG->SetEnabled(false);
    gifFG->SetVisible(false);

    const struct {
        platform::CommandButton** slot;
        const char* name;
        int triangles;
        bool bar;
        void (frmPreview::*click)();
    } buttons[] = {
        {&cmdFirst, "cmdFirst", -2, true, &frmPreview::cmdFirst_Click},
        {&cmdPrevious, "cmdPrevious", -1, false, &frmPreview::cmdPrevious_Click},
        {&cmdNext, "cmdNext", 1, false, &frmPreview::cmdNext_Click},
        {&cmdLast, "cmdLast", 2, true, &frmPreview::cmdLast_Click},
    };
    // The handler is copied into each lambda because the table is local to this function and is
    // gone when a button is clicked.
    for (const auto& b : buttons) {
        Create(*b.slot, QString::fromLatin1(b.name));
        (*b.slot)->Move(120, 2040, kButtonWidth, kButtonHeight);
        (*b.slot)->SetPicture(Arrow(b.triangles, b.bar));
        (*b.slot)->SetVisible(false);
        (*b.slot)->Click = [this, click = b.click] { (this->*click)(); };
    }
    cmdNext->SetDefault(true);
}

// Gives the folder for the current value of sTheme. Form_Load treats an empty result like a folder
// that does not exist.
QString frmPreview::VariantFolder() const {
    return platform::ConfinedPath(themes::ForegroundsFolder(),
                                  themes::KeyFolder(sTheme) + u'\\' + themes::KeyVariant(sTheme));
}

void frmPreview::Form_Load() {
    platform::Guard g(QStringLiteral("frmPreview:Form_Load"));
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { sThemeString = GetFromINI(QStringLiteral("frmPreview"), QStringLiteral("sThemeString")); });
    // Reset before the step below, so that a missing folder, which raises before the listing,
    // leaves the count at zero.
    iPageCount = 0;
    g.Step([&] {
        const QString folder = VariantFolder();
        if (folder.isEmpty() || !platform::FolderExists(folder)) platform::Raise(platform::errPathNotFound, QStringLiteral("Path not found: ") + folder);
        // The count is the number of files, while LoadPage finds pages by number. The two agree
        // when the pages are numbered from 1 without gaps, one file each.
        iPageCount = int(platform::ListFiles(folder).size());
    });
    iPreviewPage = 1;

    // The box size is in pixels and is converted to twips. An invalid size keeps the page box as
    // CreateControls placed it.
    const QSize box = themes::PreviewBox(sPageType, sNewFormat);
    if (box.isValid()) g.Step([&] { frmPage->Move(120, 120, box.width() * iTwipsPerPixelX, box.height() * iTwipsPerPixelY); });
    const double left = frmPage->LeftTwips(), top = frmPage->TopTwips();
    const double width = frmPage->WidthTwips(), height = frmPage->HeightTwips();
    // Three margins in height: above the page, between page and buttons, and below the buttons.
    // With margins of 120 and a page of 2295 x 1815 the client area is 2535 x 2625.
    g.Step([&] { SetClientSizeTwips(2 * left + width, 3 * top + height + kButtonHeight); });
    g.Step([&] { jpgFG->Move(0, 0, width, height); });
    g.Step([&] { gifFG->Move(0, 0, width, height); });

    LoadPage(iPreviewPage);

    // Half the button row is two buttons and one and a half gaps: 2 * 510 + 1.5 * 120 = 1200,
    // taken from the middle of the page so that the row is centred under it.
    double x = left + width / 2 - 2 * kButtonWidth - 1.5 * left;
    for (platform::CommandButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) {
        g.Step([&] { b->Move(x, 2 * top + height); });
        x += kButtonWidth + left;
    }
    for (platform::CommandButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) g.Step([&] { b->SetVisible(true); });
    // Nothing to leaf through: the buttons stay disabled.
    if (iPageCount == 0) Busy();
}

void frmPreview::cmdFirst_Click() {
    if (iPreviewPage != 1) LoadPage(iPreviewPage = 1);
}
void frmPreview::cmdPrevious_Click() {
    if (iPreviewPage > 1) LoadPage(--iPreviewPage);
}
void frmPreview::cmdNext_Click() {
    if (iPreviewPage < iPageCount) LoadPage(++iPreviewPage);
}
void frmPreview::cmdLast_Click() {
    // The check for zero keeps the current page at 1 in an empty folder; without it the page would
    // become 0.
    if (iPageCount > 0 && iPreviewPage != iPageCount) LoadPage(iPreviewPage = iPageCount);
}

// Draws the given page without checking its range or storing it, so the caller updates
// iPreviewPage first.
void frmPreview::LoadPage(int page) {
    platform::Guard g(QStringLiteral("frmPreview:LoadPage"));
    Busy();
    g.Step([&] { frmPage->SetVisible(false); });
    g.Step([&] { gifFG->SetVisible(false); });
    g.Step([&] { jpgFG->SetVisible(false); });
    // What the box held is let go first, so that a page without a picture of its own shows nothing.
    g.Step([&] { jpgFG->SetPicture(QImage()); });
    g.Step([&] { gifFG->LoadAnimatedGIF_Array(QByteArray("", 0)); });
    if (iPageCount > 0) {
        const QString folder = VariantFolder();
        const QString base = folder + u'\\' + themes::PageBaseName(page);
        // When a page has both files, the ".jpg" is shown and the ".gif" is ignored.
        if (platform::FileExists(base + QStringLiteral(".jpg"))) {
            g.Step([&] { jpgFG->LoadPictureFile(base + QStringLiteral(".jpg")); });
            g.Step([&] { jpgFG->SetVisible(true); });
        } else if (platform::FileExists(base + QStringLiteral(".gif"))) {
            g.Step([&] { gifFG->LoadAnimatedGIF_File(base + QStringLiteral(".gif")); });
            g.Step([&] { gifFG->SetVisible(true); });
        }
    }
    g.Step([&] { frmPage->SetVisible(true); });
    if (iPageCount > 0) NotBusy();
    g.Step([&] {
        SetCaption(sThemeString + QStringLiteral(": ") + sThemeCaption + QStringLiteral(" (") + QString::number(page) + u'/' +
                   QString::number(iPageCount) + u')');
    });
}

void frmPreview::Busy() {
    platform::Guard g(QStringLiteral("frmPreview:Busy"));
    g.Step([&] { SetMousePointer(platform::vbHourglass); });
    for (platform::CommandButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) g.Step([&] { b->SetEnabled(false); });
}

void frmPreview::NotBusy() {
    platform::Guard g(QStringLiteral("frmPreview:NotBusy"));
    // All four buttons are enabled even on the first and last page; the click handlers ignore a
    // move that leads nowhere.
    for (platform::CommandButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) g.Step([&] { b->SetEnabled(true); });
    g.Step([&] { SetMousePointer(platform::vbDefault); });
}
