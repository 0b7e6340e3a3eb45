#include "canvas/guides/guide_overlay.h"
#include "canvas/guides/mark_pictures.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/ui/form.h"

#include <QFont>

#include <utility>


namespace {

constexpr int kHoleTemplate = 225, kRivet = 255;

} // namespace

std::vector<QString> GuideMarkPictureFiles() {
    return {platform::NativePath(platform::ProgramFile(QStringLiteral("Marks\\CoverNumber.png"))),
            platform::NativePath(platform::ProgramFile(QStringLiteral("Marks\\Barcode.png")))};
}

void GuideOverlay::Create(platform::Form& form, platform::Container* parent) {
    using namespace platform;
    // The guides and holes lie on the page, in the program's own colours whatever the desktop shows.
    const int window = OwnColor(vbWindowBackground), text = OwnColor(vbWindowText);
    form.Create(frmLines, QStringLiteral("frmLines"), parent);
    frmLines->SetBorderStyle(0);
    frmLines->SetScaleMode(vbPixels);
    frmLines->SetAutoRedraw(true);
    frmLines->SetBackColor(window);
    // Only shown: a press, a move or a drop on a guide line reaches the frame or the page beneath it.
    frmLines->SetMouseThrough(true);
    form.Create(linLine, QStringLiteral("linLine"), frmLines);
    // Element 0 exists already, so the loop adds 1 to 8 and the nine lines match the slots of
    // GuideLayout::lines.
    for (int i = 1; i <= 8; ++i) form.CreateElement(linLine, i);
    for (int i = 0; i <= 8; ++i) {
        linLine(i).SetBorderStyle(vbBSDashDot);
        linLine(i).SetBorderColor(text);
        linLine(i).SetVisible(i <= 4);
    }
    form.Create(shpRounded, QStringLiteral("shpRounded"), frmLines);
    shpRounded->SetShapeType(vbShapeRoundedRectangle);
    form.Create(shpCircle, QStringLiteral("shpCircle"), frmLines);
    shpCircle->SetShapeType(vbShapeCircle);
    for (Shape* s : {shpRounded, shpCircle}) {
        s->SetBorderStyle(s == shpRounded ? vbBSDashDot : vbBSDot);
        s->SetBorderColor(text);
        s->SetFillStyle(1); // transparent inside
        s->SetVisible(false);
    }

    form.Create(frmHoles, QStringLiteral("frmHoles"), parent);
    frmHoles->SetBorderStyle(0);
    frmHoles->SetBackColor(window);
    frmHoles->Move(0, 0, 3495, 975);
    // Hole marks begin with element 0 alone, while the rivets get their second element here.
    Shape& hole = form.Create(shpHole, QStringLiteral("shpHole"), frmHoles);
    form.Create(shpRevetten, QStringLiteral("shpRevetten"), frmHoles);
    form.CreateElement(shpRevetten, 1);
    for (Shape* s : {&hole, &shpRevetten(0), &shpRevetten(1)}) {
        s->SetShapeType(vbShapeOval);
        s->SetBorderWidth(2);
        s->SetBackStyle(vbOpaque);
        s->SetBackColor(window);
        // A solid fill, unlike the transparent trim shapes above, so a mark covers what lies under
        // it.
        s->SetFillStyle(0);
        s->SetFillColor(window);
        const int side = s == &hole ? kHoleTemplate : kRivet;
        s->Move(0, 0, side, side);
        s->SetVisible(false);
    }
    // Decoded ahead by the window's build; a missing or unreadable picture leaves the label blank, and
    // its place still shows in the marks.
    const std::vector<QImage> marks = platform::TakePictures(GuideMarkPictureFiles());
    // Takes the member pointer by reference because Create fills it in. The null test skips only
    // the picture; size and position are set either way.
    const auto label = [&](platform::Image*& image, const char* name, const QImage& picture, int width, int height) {
        form.Create(image, QString::fromLatin1(name), frmHoles);
        image->SetStretch(true);
        image->SetEnabled(false);
        if (!picture.isNull()) image->SetPicture(picture);
        image->Move(0, 0, width, height);
        image->SetVisible(false);
    };
    // Indexing relies on one entry for each listed file, in the list's order, with a null image
    // where decoding failed.
    label(imgCvrNr, "imgCvrNr", marks[0], 2355, 765);
    label(imgBarcode, "imgBarcode", marks[1], 5310, 3900);

    QFont caption(QStringLiteral("MS Sans Serif"));
    caption.setPointSizeF(8.25);
    caption.setBold(true);
    // Each pair holds the address of a member, so the loop fills lblFront, lblRidge and lblBack
    // themselves and gives them one common font.
    for (auto [l, name] : {std::pair{&lblFront, "lblFront"}, std::pair{&lblRidge, "lblRidge"}, std::pair{&lblBack, "lblBack"}}) {
        form.Create(*l, QString::fromLatin1(name), parent);
        (*l)->SetFont(caption);
        (*l)->SetBackStyle(vbTransparent);
        (*l)->SetAutoSize(true);
    }
    lblRidge->SetAlignment(vbCenter);
}

