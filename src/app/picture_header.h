#pragma once
// The pixel size of a picture file from its header, without decoding the picture. Called from
// mouse-move handlers, so it reads the file again at every call and keeps no cache.

#include <QString>
#include <cstdint>

class clsResolution {
public:
    int32_t Width() const { return m_width; }   // PNG and BMP sizes take 32 bits
    int32_t Height() const { return m_height; } // a top-down BMP's negative height reads positive
    uint8_t Depth() const { return m_depth; }   // bits per pixel
    // 0 not recognised, 1 GIF, 2 JPEG, 3 PNG, 4 BMP.
    int32_t ImageType() const { return m_type; }

    // Recognises PNG, GIF, BMP and JPEG from the first 256 KB of the file and sets all four fields
    // anew. A file that cannot be read gives all zeros; nothing is raised or reported.
    void ReadImageInfo(const QString& sFileName);

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint8_t m_depth = 0;
    int32_t m_type = 0;
};

// The application-wide instance; a caller may also keep its own.
inline clsResolution oResolution;
