#pragma once
// The thumbnail browser control: a picture surface that knows which picture file the user works
// with and where its thumbnails are cached. Drag targets recognise it by its type; the browser
// starts its drag itself on a left press.

#include "platform/ui/picture_box.h"

namespace platform {

class ThumbnailView : public PictureBox {
public:
    using PictureBox::PictureBox;

    // The bare name (no folder) of the thumbnail the user works with.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& name) { m_fileName = name; }
    // The thumbnail cache file; cleared before a forced rebuild.
    const QString& CacheFile() const { return m_cacheFile; }
    void SetCacheFile(const QString& path) { m_cacheFile = path; }

private:
    QString m_fileName;
    QString m_cacheFile;
};

} // namespace platform
