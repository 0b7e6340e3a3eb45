// CPU that animated clip-art costs on a shown window: ten animated picture controls of 200 x 200
// pixels, each playing a 100 x 100 GIF of 10 frames at 100 ms (a moving square, transparent ground,
// disposal 2), for two seconds of message loop; beside them opaque frames that keep the controls'
// shape, and the controls hidden and scrolled out of sight. The counter `core_percent` is process CPU time over wall time.
//
// Stepping one control through a GIF of 30 or 100 frames on an 800 x 600 screen (a red ground, then
// 100 x 100 squares of disposals 1, 2 and 3 in turn), shown at 400 x 300: the time of a step with its
// paint, and what the process's resident memory grew by in the load and a whole loop shown (`rss_MB`,
// on the row's first run). Beside it the anchor `BM_StepFrames_Bare`: the same step with giflib and Qt
// alone (the next frame read from an open decoder, composed with its disposal, scaled to the shown
// size by nearest pixel on the calling thread, as the control scales); the program prints the ratio
// of the two rows' medians.
#include "platform/ui/controls.h"

#include "support/animated_gifs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A square moving over a transparent ground, or (opaque) frames that cover the whole picture.
QByteArray MovingSquare(bool opaque) {
    giffixtures::Gif g;
    g.width = g.height = 100;
    for (int i = 0; i < 10; ++i) {
        giffixtures::Frame f = opaque ? giffixtures::Filled(0, 0, 100, 100, uint8_t(1 + i % 3))
                                      : giffixtures::Filled(i * 8, i * 8, 20, 20, uint8_t(1 + i % 3));
        f.delay = 10;
        f.disposal = opaque ? 1 : 2;
        f.transparent = opaque ? -1 : 0;
        if (!opaque) f.pixels[0] = 0;
        g.frames.push_back(f);
    }
    return giffixtures::Write(g);
}

struct BenchForm : FormOf<BenchForm> {
    BenchForm() : FormOf("frmBench") {}
    PictureBox* picPage = nullptr; // the page canvas the clip-art lies on, as in the editor
    ControlArray<ucAniGIF> gif;
    void CreateControls() override {
        Create(picPage, "picPage");
        picPage->SetBorderStyle(0);
        picPage->SetBackColor(0xFF8040);
        picPage->Move(0, 0, 15 * 1100, 15 * 500);
        Create(gif, "gif", picPage);
        gif(0).SetBorderStyle(0);
        gif(0).SetStretch(2);
        gif(0).SetVisible(false);
    }
};

// An 800 x 600 GIF of `frames` frames: the ground, then squares that move and change their disposal.
QByteArray LongAnimation(int frames) {
    giffixtures::Gif g;
    g.width = 800;
    g.height = 600;
    giffixtures::Frame ground = giffixtures::Filled(0, 0, 800, 600, 1);
    ground.disposal = 1;
    g.frames.push_back(ground);
    for (int i = 1; i < frames; ++i) {
        giffixtures::Frame f = giffixtures::Filled((i * 37) % 700, (i * 23) % 500, 100, 100, uint8_t(1 + i % 3));
        for (int y = 0; y < 100; y += 2) f.pixels[size_t(y * 100 + y)] = 0; // a diagonal of dots
        f.disposal = 1 + i % 3;
        f.delay = 4;
        g.frames.push_back(f);
    }
    return giffixtures::Write(g);
}

double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

enum class Where { Shown, ShownOpaque, Hidden, OutOfSight };

void Run(benchmark::State& state, Where where) {
    BenchForm& form = BenchForm::Get();
    form.SetClientSizeTwips(15 * 1100, 15 * 500);
    form.Show();
    const QByteArray gif = MovingSquare(where == Where::ShownOpaque);
    for (int i = 1; i <= 10; ++i) {
        form.gif.Load(i);
        ucAniGIF& c = form.gif(i);
        const int x = where == Where::OutOfSight ? 5000 : 210 * ((i - 1) % 5);
        c.Move(15 * x, 15 * 210 * ((i - 1) / 5), 15 * 200, 15 * 200);
        c.LoadAnimatedGIF_Array(gif);
        c.SetVisible(where != Where::Hidden);
    }
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpu0 = CpuSeconds();
        wall.start();
        // A real loop that sleeps between events, as the editor's does.
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["core_percent"] = 100.0 * (CpuSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
    }
    UnloadAllForms();
    QCoreApplication::processEvents();
}

// One step (the next frame composed, scaled and cut to its opaque pixels) and its paint.
void BM_StepFrames(benchmark::State& state) {
    const int frames = int(state.range(0));
    BenchForm& form = BenchForm::Get();
    form.SetClientSizeTwips(15 * 1100, 15 * 500);
    form.Show();
    form.gif.Load(1);
    ucAniGIF& c = form.gif(1);
    c.Move(0, 0, 15 * 400, 15 * 300);
    c.SetDelayAnimation(0);
    c.SetVisible(true);
    const double before = ResidentMB();
    if (!c.LoadAnimatedGIF_Array(LongAnimation(frames)) || c.FrameCount() != frames) {
        state.SkipWithError("the GIF did not load");
        return;
    }
    c.SetAction(2);
    for (int i = 0; i < frames; ++i) {
        c.SetAction(3);
        QCoreApplication::processEvents();
    }
    // Measured on the row's first run only: later runs reuse what the first one freed.
    static std::map<int, double> grown;
    const auto it = grown.emplace(frames, ResidentMB() - before).first;
    state.counters["rss_MB"] = it->second;
    const QImage first = c.Picture();
    for (auto _ : state) {
        c.SetAction(3);
        QCoreApplication::processEvents();
    }
    c.SetAction(0);
    if (c.Picture() != first) state.SkipWithError("frame 1 is not shown again");
    state.SetItemsProcessed(state.iterations());
    UnloadAllForms();
    QCoreApplication::processEvents();
}

// The bare step: giflib reads the next frame from a decoder kept open over the bytes (opened again
// at the loop's end), the previous frame's disposal is applied and the frame drawn over the canvas,
// and the canvas is scaled to the shown size by nearest pixel, as the control's picture is (Qt's
// smooth scaling would cost several times more, on Qt's thread pool).
class BarePlayer {
public:
    BarePlayer(QByteArray gif, QSize shown) : m_gif(std::move(gif)), m_shown(shown) { Open(); }
    ~BarePlayer() { Close(); }
    bool Step() {
        if (!m_file) return false;
        bool drawn = false;
        for (int attempts = 0; !drawn && attempts < 2; ++attempts) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            while (!drawn && DGifGetRecordType(m_file, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE) {
                if (type == EXTENSION_RECORD_TYPE) {
                    int code = 0;
                    GifByteType* ext = nullptr;
                    if (DGifGetExtension(m_file, &code, &ext) != GIF_OK) return false;
                    if (code == GRAPHICS_EXT_FUNC_CODE && ext) DGifExtensionToGCB(ext[0], ext + 1, &m_gcb);
                    while (ext && DGifGetExtensionNext(m_file, &ext) == GIF_OK) {}
                } else if (type == IMAGE_DESC_RECORD_TYPE) {
                    if (DGifGetImageDesc(m_file) != GIF_OK) return false;
                    drawn = Draw();
                } else {
                    return false;
                }
            }
            if (!drawn) Open(); // the loop's end: frame 1 again
        }
        if (drawn) m_picture = m_canvas.scaled(m_shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return drawn;
    }
    const QImage& Picture() const { return m_picture; }

private:
    void Open() {
        Close();
        m_pos = 0;
        int error = 0;
        m_file = DGifOpen(this, Read, &error);
        if (!m_file) return;
        m_canvas = QImage(m_file->SWidth, m_file->SHeight, QImage::Format_ARGB32_Premultiplied);
        m_canvas.fill(Qt::transparent);
        m_pendingDisposal = 0;
        m_gcb = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    void Close() {
        int error = 0;
        if (m_file) DGifCloseFile(m_file, &error);
        m_file = nullptr;
    }
    static int Read(GifFileType* f, GifByteType* to, int n) {
        auto* self = static_cast<BarePlayer*>(f->UserData);
        const int k = std::min<int>(n, int(self->m_gif.size() - self->m_pos));
        std::memcpy(to, self->m_gif.constData() + self->m_pos, size_t(k));
        self->m_pos += k;
        return k;
    }
    bool Draw() {
        const GifImageDesc& d = m_file->Image;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : m_file->SColorMap;
        if (!map) return false;
        // What the frame before leaves for this one.
        if (m_pendingDisposal == DISPOSE_BACKGROUND) {
            for (int y = m_pendingRect.top(); y <= m_pendingRect.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(m_canvas.scanLine(y)) + m_pendingRect.left(), m_pendingRect.width(), QRgb(0));
        } else if (m_pendingDisposal == DISPOSE_PREVIOUS) {
            for (int y = 0; y < m_under.height(); ++y)
                std::memcpy(m_canvas.scanLine(m_pendingRect.top() + y) + 4 * m_pendingRect.left(), m_under.constScanLine(y),
                            size_t(4 * m_under.width()));
        }
        const QRect rect = QRect(d.Left, d.Top, d.Width, d.Height) & m_canvas.rect();
        m_pendingDisposal = m_gcb.DisposalMode;
        m_pendingRect = rect;
        if (m_pendingDisposal == DISPOSE_PREVIOUS) m_under = m_canvas.copy(rect);
        m_line.resize(size_t(d.Width));
        QRgb colors[256] = {};
        for (int i = 0; i < map->ColorCount && i < 256; ++i)
            colors[i] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
        static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
        const int passes = d.Interlace ? 4 : 1;
        for (int p = 0; p < passes; ++p)
            for (int row = passes == 1 ? 0 : kStart[p]; row < d.Height; row += passes == 1 ? 1 : kStep[p]) {
                if (DGifGetLine(m_file, m_line.data(), d.Width) != GIF_OK) return false;
                const int y = d.Top + row;
                if (y < rect.top() || y > rect.bottom()) continue;
                auto* out = reinterpret_cast<QRgb*>(m_canvas.scanLine(y));
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const int c = m_line[size_t(x - d.Left)];
                    if (c != m_gcb.TransparentColor) out[x] = colors[c];
                }
            }
        m_gcb = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        return true;
    }

    QByteArray m_gif;
    qsizetype m_pos = 0;
    QSize m_shown;
    GifFileType* m_file = nullptr;
    GraphicsControlBlock m_gcb{};
    QImage m_canvas, m_under, m_picture;
    int m_pendingDisposal = 0;
    QRect m_pendingRect;
    std::vector<GifPixelType> m_line;
};

void BM_StepFrames_Bare(benchmark::State& state) {
    const int frames = int(state.range(0));
    BarePlayer player(LongAnimation(frames), QSize(400, 300));
    for (int i = 0; i < frames; ++i)
        if (!player.Step()) {
            state.SkipWithError("the GIF did not decode");
            return;
        }
    for (auto _ : state)
        if (!player.Step()) state.SkipWithError("the GIF did not decode");
    state.SetItemsProcessed(state.iterations());
}

// The load of the GIF into a shown control, with the animation's start.
void BM_LoadAnimation(benchmark::State& state) {
    const int frames = int(state.range(0));
    const QByteArray gif = LongAnimation(frames);
    BenchForm& form = BenchForm::Get();
    form.Show();
    form.gif.Load(1);
    ucAniGIF& c = form.gif(1);
    c.Move(0, 0, 15 * 400, 15 * 300);
    c.SetDelayAnimation(0);
    c.SetVisible(true);
    for (auto _ : state)
        if (!c.LoadAnimatedGIF_Array(gif)) state.SkipWithError("the GIF did not load");
    UnloadAllForms();
    QCoreApplication::processEvents();
}

void BM_TenAnimatedClipart_Shown(benchmark::State& s) { Run(s, Where::Shown); }
void BM_TenAnimatedClipart_ShownOpaque(benchmark::State& s) { Run(s, Where::ShownOpaque); }
void BM_TenAnimatedClipart_Hidden(benchmark::State& s) { Run(s, Where::Hidden); }
void BM_TenAnimatedClipart_OutOfSight(benchmark::State& s) { Run(s, Where::OutOfSight); }
BENCHMARK(BM_TenAnimatedClipart_Shown)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAnimatedClipart_ShownOpaque)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAnimatedClipart_Hidden)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAnimatedClipart_OutOfSight)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepFrames)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StepFrames_Bare)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadAnimation)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console's report, and at the end each step row's median over its anchor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") m_medians[r.run_name.str()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* frames : {"30", "100"}) {
            const auto ours = m_medians.find(std::string("BM_StepFrames/") + frames + "/real_time");
            const auto bare = m_medians.find(std::string("BM_StepFrames_Bare/") + frames + "/real_time");
            if (ours != m_medians.end() && bare != m_medians.end() && bare->second > 0)
                std::printf("step/%s over giflib + nearest-pixel scale: %.2f (medians %.0f and %.0f us)\n", frames,
                            ours->second / bare->second, ours->second, bare->second);
        }
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The font database is loaded before the rows: else the first row that needs a font pays for it.
    (void)QFontDatabase::families();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
