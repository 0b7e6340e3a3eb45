#pragma once
// Decoding a picture file safely. The size a file declares is read from its header first: a small
// file may declare billions of pixels, and the decoder would allocate for them before finding the
// data missing. A picture above kMaxPicturePixels is refused unread, and so is a file whose data are
// too short for what it declares (DataCannotFill). A JPEG is decoded by TurboJPEG, scaled by 1/8 to
// 7/8 inside the decoder when a smaller size is asked for; one that TurboJPEG does not take (CMYK,
// odd sampling) by Qt's reader, scaled inside the decoder by 1/2 to 1/8 likewise; other formats go
// through Qt's reader. Decodes run on several threads (the album build's prefetch) and each one
// holds a share of one process-wide memory budget while it runs, so that many large pictures on one
// page decode a few at a time instead of all at once. A decode whose own need is larger than the
// whole budget is refused before it starts: the budget bounds every single decode too.

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Above the largest photos cameras and phones take (200 MP phone sensors give 16320 x 12240,
// 150 MP medium-format backs 14204 x 10652) and far above what any product prints: wall art at
// 200 x 100 cm and its 100 dpi needs about 31 MP, an A3 spread at 300 dpi about 35 MP.
inline constexpr int64_t kMaxPicturePixels = 250'000'000;
// The working memory that all decodes in flight hold together at most, and the most one decode may
// need: enough for the largest photo the pixel limit lets through, decoded whole at 8 bits a channel.
inline constexpr int64_t kDecodeMemoryBudget = int64_t(1) << 30;

// The width and height a picture file declares in its header, without decoding it; invalid when the
// file cannot be read or names no size.
QSize DeclaredPictureSize(const QString& nativePath);
// True when a declared size is over the pixel limit.
bool TooManyPixels(QSize declared);
// True when a picture file's data are too short for the pixels its header declares, judged where the
// format gives a floor: a Huffman-coded JPEG takes at least a bit for each block of its first
// component, an uncompressed BMP all of its rows. Such a file is unreadable: decoding it would fill
// gigabytes from a few bytes.
bool DataCannotFill(const QByteArray& data);

// The size a picture declared as `declared` is handed out at when at least `atLeast` is asked for:
// the smallest that still covers atLeast with the proportions kept, never larger than the file.
QSize DecodeTargetSize(QSize declared, QSize atLeast);
// Whether decoding a JPEG keeps the coefficients of the whole picture at once, read from its
// markers up to the first scan: a progressive file does, and so does a sequential one whose first
// scan holds fewer components than its frame. A baseline file is decoded a row of blocks at a time.
// True when the markers cannot be read that far, so that a doubtful file is counted in full.
bool JpegKeepsWholeCoefficients(const QByteArray& data);
// The bytes a colour JPEG's decode holds while it runs: the decoded pixels, the scaled copy, and for
// a JPEG that keeps its whole coefficients, 6 bytes a declared pixel for them (16 bits for each of
// three full-size components). The decode itself counts the coefficients as JpegCoefficientBytes
// finds them and a grey JPEG at a byte a pixel.
int64_t DecodeWorkingBytes(QSize declared, QSize decoded, QSize handedOut, bool wholeCoefficients);

// The bytes a JPEG's decoder keeps for its coefficients: none for a baseline file, decoded a row of
// blocks at a time; for one that keeps them whole (JpegKeepsWholeCoefficients), 2 bytes a
// coefficient for every block of every component, padded to whole sampling units as the decoder
// pads them. 6 bytes a declared pixel when the frame header cannot be read.
int64_t JpegCoefficientBytes(const QByteArray& data);

// The bytes a decode through Qt's readers holds: the picture decoded whole at the depth of the
// reader's own format, a band of rows converted for the resampling, and the picture handed out
// where it cannot be written over the decoded one. A picture asked for small (or a colour one of
// 16 bits a channel, narrowed to 8) is resampled over the decoded pixels, so it never holds more than the
// same picture decoded whole.
int64_t ReaderWorkingBytes(QSize declared, QImage::Format decoded, QSize handedOut);

// The limits of one decode from bytes.
struct DecodeRequest {
    QSize AtLeast;                          // as for DecodePicture
    int64_t MaxPixels = kMaxPicturePixels;  // a declared size above it is refused unread
    bool DecoderScaleOnly = false;          // as for DecodePicture
};
// Decodes a picture held in memory (a JPEG's EXIF preview, a thumbnail cache entry, an icon) as
// DecodePicture decodes a file: its declared size read first and checked against the request's
// limit, its share of the budget held before the decoder starts. Throws nothing.
QImage DecodePictureData(const QByteArray& data, const DecodeRequest& request = {}, bool* partial = nullptr);

// Decodes a picture file, at DecodeTargetSize(declared, atLeast) when atLeast is valid; a null
// image when the file cannot be read, its header names no size or one over the pixel limit. Waits
// for its share of the memory budget. Throws nothing. Qt's process-wide allocation limit is left as
// it is: a reader decodes into an image made beforehand at its declared size and format, which the
// limit does not cover. A colour picture of 16 bits a channel is handed out at 8. A JPEG whose data end early still gives its picture, grey where data are
// missing; `partial`, when given, tells whether that happened. With decoderScaleOnly a JPEG is
// handed out at the decoder's own scale that covers atLeast, unresampled, and other formats whole.
// A decode whose cheapest read needs more than the whole budget (a 16-bit PNG or TIFF, which Qt's
// readers decode whole at 16 bits whatever size is asked, or a JPEG whose coefficients are kept
// whole) gives a null image unread; `overBudget`, when given, is then the bytes it would need, and 0
// otherwise. A picture over the pixel limit sets it too, to the bytes of its whole decode, so that
// both are told as too large.
QImage DecodePicture(const QString& nativePath, QSize atLeast = QSize(), bool* partial = nullptr,
                     bool decoderScaleOnly = false, int64_t* overBudget = nullptr);
// DecodePicture of each file, whole, on a few threads: the pictures in the order of the paths, a
// null image for each that cannot be read. For the many small pictures of the controls.
std::vector<QImage> DecodePictures(const std::vector<QString>& nativePaths);
// DecodePictures of a list started ahead on a thread of its own (the start-up's, beside the building
// of the windows); TakePictures of the same list takes it, once, decoding itself the pictures the
// thread has not begun and waiting only for the one in hand. TakePictures of any other list decodes
// it then.
void DecodePicturesAhead(const std::vector<QString>& nativePaths);
std::vector<QImage> TakePictures(const std::vector<QString>& nativePaths);

// A budget of bytes shared by threads: Hold waits until its bytes fit beside what others hold. A
// request larger than the whole budget is refused at once and holds nothing.
class MemoryBudget {
public:
    explicit MemoryBudget(int64_t bytes) : m_total(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    class Hold {
    public:
        Hold(MemoryBudget& budget, int64_t bytes);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // False for a request larger than the whole budget: the work it was asked for must not run.
        bool Granted() const { return m_granted; }

    private:
        MemoryBudget& m_budget;
        int64_t m_bytes;
        bool m_granted;
    };
    int64_t Total() const { return m_total; }
    // The most bytes held at one time since the budget was made.
    int64_t Peak() const;

private:
    const int64_t m_total;
    mutable std::mutex m_lock;
    std::condition_variable m_freed;
    int64_t m_held = 0;
    int64_t m_peak = 0;
};

// The budget the decodes share.
MemoryBudget& DecodeBudget();
// Tests: replace the shared budget by one of `bytes` (0 puts the real one back), and watch each
// decode of a file as it starts, after its budget is held, with the path and the size it decodes at.
void SetDecodeBudgetForTesting(int64_t bytes);
void SetDecodeObserverForTesting(std::function<void(const QString& nativePath, QSize decoded)> observer);

} // namespace platform
