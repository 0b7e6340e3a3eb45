// The raster effects beside the same work done with plain QImage and QPainter calls in the same run,
// so that the figures read as ratios: a 3000 x 2000 picture turned by 15 degrees with smooth
// filtering, a drop shadow on a 2000 x 1500 frame, and a fade of a 2000 x 1500 picture. Each effect
// should take no longer than its *_Qt row.
//
//   QT_QPA_PLATFORM=offscreen imaging_bench --benchmark_min_time=1

#include "imaging/drop_shadow.h"
#include "imaging/fade_picture.h"
#include "imaging/raster.h"
#include "imaging/rotate_image.h"
#include "catalogue/album_spec.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Every pixel is computed from its coordinates, so each call with the same size gives the same
// picture and the rows work on equal input. The & 255 wraps each channel: x = 10, y = 20 gives red
// 90, green 60 and blue 10 ^ 20 = 30.
QImage Photo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Format_RGB32 keeps a pixel in one 32-bit QRgb, which is what allows a scan line to be
        // written as an array.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
    }
    return img;
}

// --- turning ---------------------------------------------------------------------------------

void BM_Rotate15_Effect(benchmark::State& state) {
    const QImage src = Photo(3000, 2000);
    QImage dst(3000, 2000, QImage::Format_RGB32);
    for (auto _ : state) {
        // The turned picture leaves corners of dst uncovered, so each pass starts again from
        // white. The fill is timed in both rotation rows and weighs on both alike.
        dst.fill(Qt::white);
        modRotateImage::DrawRotatedPicture(dst, 0, 0, 15.0f, src);
        benchmark::DoNotOptimize(dst.constBits());
    }
}

void BM_Rotate15_Qt(benchmark::State& state) {
    const QImage src = Photo(3000, 2000);
    QImage dst(3000, 2000, QImage::Format_RGB32);
    for (auto _ : state) {
        dst.fill(Qt::white);
        QPainter p(&dst);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter applies these steps to the picture in reverse: it is drawn with its centre
        // on the origin, turned there, then moved to the middle of dst. The centre pixel (1500,
        // 1000) goes to (0, 0) and back to (1500, 1000). In another order the picture would not
        // turn about its own centre.
        p.translate(1500, 1000);
        p.rotate(15);
        p.drawImage(-1500, -1000, src);
        p.end();
        benchmark::DoNotOptimize(dst.constBits());
    }
}

// --- drop shadow -----------------------------------------------------------------------------

struct ShadowForm : platform::FormOf<ShadowForm> {
    ShadowForm() : FormOf("frmShadow") {}
    platform::PictureBox* frmPage = nullptr;
    platform::PictureBox* frmPicPage = nullptr;
    void CreateControls() override {
        Create(frmPage, "frmPage");
        frmPage->SetBorderStyle(0);
        frmPage->SetAutoRedraw(true);
        // Positions and sizes are in twips, 15 to a pixel here: 15 * 2400 = 36000 twips hold the
        // 2400 pixel wide photo.
        frmPage->MoveTwips(0, 0, 15 * 2400, 15 * 1800);
        frmPage->SetPicture(Photo(2400, 1800));
        Create(frmPicPage, "frmPicPage", frmPage);
        frmPicPage->SetBorderStyle(0);
        frmPicPage->SetAutoRedraw(true);
        frmPicPage->SetBackColor(0x808080);
    }
};

void BM_DropShadow_Effect(benchmark::State& state) {
    const QStringList pictures;
    const modDropShadow::ShadowPart page{300, pictures}; // 1800 pixels: a depth of 15
    auto& form = ShadowForm::Get();
    platform::PictureBox& box = *form.frmPicPage;
    for (auto _ : state) {
        // Puts the box back to the same place and size, so that each pass starts from the same
        // geometry.
        box.MoveTwips(15 * 100, 15 * 100, 15 * 2000, 15 * 1500);
        modDropShadow::DrawDropShadow(box, page);
    }
}

// The same strips read from a picture of the canvas and written with QImage's pixel calls.
void BM_DropShadow_Qt(benchmark::State& state) {
    auto& form = ShadowForm::Get();
    // These repeat in pixels the position and size that the effect's row sets in twips; change
    // both together or the two rows no longer compare.
    const int d = 15, L = 100, T = 100, W0 = 2000, H0 = 1500;
    QImage box(W0 + d, H0 + d, QImage::Format_RGB32);
    for (auto _ : state) {
        box.fill(Qt::gray);
        const QImage canvas = form.frmPage->Image();
        // Both strips reach into the corner: bottom is 2015 x 15 from (100, 1600), right is 15 x
        // 1515 from (2100, 100). Both lie inside the 2400 x 1800 canvas.
        const QImage bottom = canvas.copy(L, T + H0, d + W0, d), right = canvas.copy(L + W0, T, d, d + H0);
        const int W = W0 + d, H = H0 + d;
        const auto dark = [](int a, QRgb c) {
            // Takes the share a / 255 off a channel: v = 200 with a = 225 gives 200 - 176.47,
            // rounded to 24. The largest a used below is 15 * 15 = 225.
            const auto ch = [a](int v) { return std::max(0, int(std::nearbyint(v - v * a / 255.0))); };
            return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
        };
        // k counts inwards from the outer edge, so the shadow is faintest at k = 1 (a = 15) and
        // darkest beside the frame at k = 15 (a = 225).
        for (int k = 1; k <= d; ++k) {
            for (int t = 0; t < H; ++t) {
                // The first d rows get a = 0, which shows the canvas unchanged. Four rows then
                // ramp up, and the last four ramp down: for k = 10 the values are 30, 60, 90, 120,
                // then 150, and at the end 120, 90, 60, 30.
                const int a = t < d ? 0 : t < d + 4 ? 3 * k * (t - d + 1) : t < H - 4 ? 15 * k : 3 * k * (H - t);
                box.setPixel(W - k, t, dark(a, right.pixel(d - k, t)));
            }
            // Runs after the right strip and overwrites the corner it shares with it, except the
            // last three columns, which keep the values written above.
            for (int t = 0; t < W - 3; ++t) {
                const int a = t < d ? 0 : t < d + 4 ? 3 * k * (t - d + 1) : 15 * k;
                box.setPixel(t, H - k, dark(a, bottom.pixel(t, d - k)));
            }
        }
        benchmark::DoNotOptimize(box.constBits());
    }
}

// --- fade ------------------------------------------------------------------------------------

void BM_Fade_Effect(benchmark::State& state) {
    const QImage photo = Photo(2000, 1500);
    const QImage white = [] {
        QImage w(2000, 1500, QImage::Format_RGB32);
        w.fill(Qt::white);
        return w;
    }();
    // The faded picture as a new image, the original kept: the Qt row copies it and paints over the copy.
    for (auto _ : state) {
        const QImage dst = modFadePicture::Faded(photo, white, modFadePicture::FadeAlpha(30));
        benchmark::DoNotOptimize(dst.constBits());
    }
}

void BM_Fade_Qt(benchmark::State& state) {
    const QImage photo = Photo(2000, 1500);
    const QImage white = [] {
        QImage w(2000, 1500, QImage::Format_RGB32);
        w.fill(Qt::white);
        return w;
    }();
    for (auto _ : state) {
        // A deep copy in each pass, so photo stays unfaded and the cost of a new image is counted.
        QImage dst = photo.copy();
        QPainter p(&dst);
        // 30 per cent of 255 is 76.5, taken as 76. A channel of 100 becomes about 100 * 179 / 255
        // + 76 = 146.
        p.setOpacity(76 / 255.0);
        p.drawImage(QRect(0, 0, 2000, 1500), white);
        p.end();
        benchmark::DoNotOptimize(dst.constBits());
    }
}

// The whole fade between two picture boxes, against the same done with QPainter on their images.
struct FadeForm : platform::FormOf<FadeForm> {
    FadeForm() : FormOf("frmFade") {}
    platform::PictureBox* picDst = nullptr;
    platform::PictureBox* picWhite = nullptr;
    void CreateControls() override {
        // Walks over the addresses of the members, because Create fills in the pointer itself; the
        // address also picks the name.
        for (auto* slot : {&picDst, &picWhite}) {
            Create(*slot, slot == &picDst ? "picDst" : "picWhite");
            (*slot)->SetBorderStyle(0);
            (*slot)->SetAutoRedraw(true);
            (*slot)->MoveTwips(0, 0, 15 * 2000, 15 * 1500);
        }
        picWhite->SetBackColor(0xFFFFFF);
        picDst->SetPicture(Photo(2000, 1500));
    }
};

void BM_FadeBoxes_Effect(benchmark::State& state) {
    auto& form = FadeForm::Get();
    for (auto _ : state) modFadePicture::FadePicture(*form.picDst, *form.picWhite, 30);
}

void BM_FadeBoxes_Qt(benchmark::State& state) {
    auto& form = FadeForm::Get();
    for (auto _ : state) {
        QImage dst = form.picDst->Image();
        {
            // The inner block ends the painter before dst is handed on, since copying a QImage
            // that is still being painted makes a deep copy.
            QPainter p(&dst);
            p.setOpacity(76 / 255.0);
            p.drawImage(QRect(QPoint(0, 0), dst.size()), form.picWhite->Image());
        }
        imaging::StoreImage(*form.picDst, dst);
        form.picDst->Refresh();
    }
}

// Wall time is measured because the effects may spread over several threads, and the main thread's
// processor time would leave the others out.
BENCHMARK(BM_Rotate15_Effect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rotate15_Qt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DropShadow_Effect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DropShadow_Qt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fade_Effect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fade_Qt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FadeBoxes_Effect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FadeBoxes_Qt)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which reads the variable when it is built. A platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // picture boxes are widgets
    // IMAGING_THREADS=1 runs the effects on one core, to see what the bands bring.
    if (const int n = qEnvironmentVariableIntValue("IMAGING_THREADS")) imaging::SetMaxThreads(n);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The forms hold widgets, so they are unloaded while the QApplication still exists.
    platform::UnloadAllForms();
    benchmark::Shutdown();
    return 0;
}
