#include "canvas/page_bitmaps.h"

#include "ui/frm_about.h"
#include "app/settings_state.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/canvas_side.h"
#include "platform/errors.h"
#include "platform/safe_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

using namespace modGlobal;

namespace {

// A page drawn as it was last drawn leaves its bitmap file alone: each open of an album that was
// not saved draws every page again, and replacing a file costs the file system far more than
// writing a new one. A link standing at the name is never read; the safe writer refuses it.
void WriteUnlessSame(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(platform::NativePath(path));
    if (target.isFile() && !target.isSymLink() && target.size() == bytes.size()) {
        QFile file(target.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return;
    }
    platform::WriteFileSafely(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, platform::Durability::Redrawable);
}

} // namespace

namespace modGlobal {

void SaveThumb(CanvasSide& side, int16_t iPage, const std::function<void(int16_t)>& unloadPage) {
    if (!side.canvas.Exists(iPage)) return;
    platform::Guard g(QStringLiteral("modGlobal:SaveThumb"));
    platform::PictureBox& page = side.canvas(iPage);
    // The page is rendered from its own controls, off the screen: what lies over it there, where it
    // is scrolled to and whether the strip is shown do not matter. The foreground lies above the
    // bitmap as a control of its own, so the bitmap holds the page alone.
    const bool foreground = side.gifFG.Exists(iPage) && side.gifFG(iPage).Visible();
    if (foreground) g.Step([&] { side.gifFG(iPage).SetVisible(false); });
    // Animated clip-art shows its first frame in the bitmap.
    std::vector<platform::ucAniGIF*> held;
    for (platform::Control* c : page.Children())
        if (auto* a = dynamic_cast<platform::ucAniGIF*>(c); a && !a->HoldsFirstFrame()) held.push_back(a);
    for (platform::ucAniGIF* a : held) a->SetHoldFirstFrame(true);
    QImage shot;
    g.Step([&] {
        QWidget* surface = page.SurfaceWidget() ? page.SurfaceWidget() : page.widget();
        shot = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    for (platform::ucAniGIF* a : held) a->SetHoldFirstFrame(false);
    if (foreground) g.Step([&] { side.gifFG(iPage).SetVisible(true); });
    if (shot.isNull()) return;
    g.Step([&] { frmAbout::Get().imgPage->SetPicture(shot); });
    // A bitmap that cannot be written is reported; the page still shows what was rendered.
    if (!sAlbumsRoot.isEmpty() && !sAlbumName.isEmpty())
        g.Step([&] {
            QByteArray bmp;
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            if (!shot.save(&buffer, "BMP")) platform::Raise(platform::errPathFileAccess, QStringLiteral("The page bitmap could not be made"));
            WriteUnlessSame(sAlbumsRoot + sAlbumName + u'\\' + PageBitmapFile(iPage), bmp);
        });
    g.Step([&] { unloadPage(iPage); });
    g.Step([&] { page.SetPicture(shot); });
}

} // namespace modGlobal
