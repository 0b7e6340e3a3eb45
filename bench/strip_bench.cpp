// The layout strip of the main window built for 30, 60 and 120 layouts (120 is the largest library
// of the products), offscreen: the library read from the user's file, one button per layout with its
// miniature painted (four picture frames, one of them turned, and two text frames each), the grid
// arranged. `per_layout` is the time per layout, which should stay flat as the library grows; the
// build of 120 layouts should take well under a second.
//
//   strip_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true
//
// `BM_PaintMiniature` times the painting of one miniature alone, the part of a layout's cost that the
// miniatures add to a bare button.

#include "kept_window.h"

#include "app/folders.h"
#include "app/startup_state.h"
#include "editor/layout_strip.h"
#include "layouts/layout_miniature.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kLayout = R"(<STYLE TYPE="T">)"
                                R"(<PICTURE LEFT="200" TOP="200" WIDTH="3500" HEIGHT="2500"/>)"
                                R"(<PICTURE LEFT="4100" TOP="200" WIDTH="3500" HEIGHT="2500"/>)"
                                R"(<PICTURE LEFT="200" TOP="2900" WIDTH="3500" HEIGHT="2500"/>)"
                                R"(<PICTURE LEFT="4100" TOP="2900" WIDTH="3500" HEIGHT="2500" ROTATION="30" WIDTH2="2500" HEIGHT2="1800"/>)"
                                R"(<TEXT LEFT="300" TOP="2700" WIDTH="3000" HEIGHT="150"/>)"
                                R"(<TEXT LEFT="4200" TOP="5450" WIDTH="3000" HEIGHT="150"/>)"
                                R"(</STYLE>)";

// The main window with a four-page album open, made on first use and kept for the run.
class Strip : public benchwindow::KeptWindow<Strip> {
public:
    // The user's file holding n layouts of the album's type.
    void library(int n) {
        QByteArray entries;
        for (int i = 0; i < n; ++i) entries += kLayout;
        entries.replace("\"T\"", "\"" + modGlobal::sStyleType.toUtf8() + "\"");
        writeFile(platform::NativePath(modGlobal::sStyles2File), "<STYLES>" + entries + "</STYLES>");
    }

private:
    friend KeptWindow<Strip>;
    void Prepare() {
        loadSized();
        ready = this->mainwindowtest::MainWindowTest::open(
            QStringLiteral("Strip"), writeAlbum(QStringLiteral("Strip"), QStringLiteral("20A4"), QStringLiteral("W"), 4));
    }
    bool ready = false;
};

void BM_BuildStrip(benchmark::State& state) {
    Strip& s = Strip::Get();
    const int n = int(state.range(0));
    s.library(n);
    frmVendaro& main = frmVendaro::Instance();
    for (auto _ : state) main.RebuildStyles();
    if (!main.optStyle.Exists(n) || main.optStyle.Exists(n + 1)) state.SkipWithError("the strip lacks its buttons");
    state.counters["per_layout"] =
        benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PaintMiniature(benchmark::State& state) {
    Strip::Get();
    platform::XmlDocument doc;
    doc.LoadXML(QString::fromUtf8(kLayout));
    const miniature::Sizes sizes{modGlobal::fScale, 15, 15};
    for (auto _ : state) {
        const QImage mini = layoutstrip::PaintMiniature(miniature::BoxesOf(doc.documentElement(), modGlobal::currentAlbumSpec, sizes),
                                                        135, 96, 15, 15);
        benchmark::DoNotOptimize(layoutstrip::ButtonPicture(mini, 147).constBits());
    }
}

BENCHMARK(BM_BuildStrip)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintMiniature)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return benchwindow::RunBenchmarks<Strip>(argc, argv); }
