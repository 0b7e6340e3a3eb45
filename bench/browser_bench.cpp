// The picture browser's pane drawn again on the main window, offscreen, with the album's page slots
// naming 10, 100 and 1000 pictures: every cell in view asks whether its file is in use and is
// marked. A folder of 200 small JPEGs is listed in the pane; the slots name pictures of other
// folders first and then the first 60 of the listed one (in the stored form, every fourth in
// capitals), as an album that gathered pictures from many folders does.
//
//   browser_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
//       --benchmark_report_aggregates_only=true
//
// `BM_PaneRepaint/n` times one repaint with the slots unchanged (the pointer passing over, a
// scroll, a tip); `per_cell` is the time per cell drawn, which should not grow with n.
// `BM_PaneRepaintAfterSlotChange/n` writes one slot before each repaint (not timed), so each
// repaint first makes the set of used files again. `BM_EachCellAgainstEverySlot/n` is what a cell
// cost before the set: the cells of one repaint, each compared as a file with every slot.

#include "kept_window.h"

#include "document/pages.h"
#include "platform/files.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kFiles = 200;

QString Stored(QString path) { return path.replace(u'/', u'\\'); }

// The main window with the pane listing the folder, made on first use and kept for the run.
class Browser : public benchwindow::KeptWindow<Browser> {
public:
    bool ready() const { return m_ready; }
    QString folder() const { return m_folder; }

    // The slots of an album whose pages use `used` pictures: those of other folders first, then
    // the first 60 of the listed folder (every fourth in capitals, as another computer stored it).
    QStringList slotsNaming(int used) const {
        QStringList slotList{QString()};
        const int here = std::min(used, 60);
        for (int k = 0; k < used - here; ++k)
            slotList << QStringLiteral("_%1.jpg|").arg(slotList.size()) + m_elsewhere + QStringLiteral("\\trip%1\\IMG_%2.JPG").arg(k % 7).arg(k);
        for (int k = 0; k < here; ++k) {
            const QString name = QStringLiteral("photo%1.jpg").arg(k, 3, 10, QChar(u'0'));
            slotList << QStringLiteral("_%1.jpg|").arg(slotList.size()) + m_folder + u'\\' + (k % 4 == 3 ? name.toUpper() : name);
        }
        return slotList;
    }

    // Draws the cells in view now; the number drawn.
    int repaint() {
        m_cells = 0;
        frmVendaro::Instance().IkThumb1->Refresh();
        return m_cells;
    }

private:
    friend KeptWindow<Browser>;
    void Prepare() {
        frmVendaro& main = loadSized();
        m_folder = Stored(m_dir.filePath(QStringLiteral("Photos")));
        m_elsewhere = Stored(m_dir.filePath(QStringLiteral("Travels")));
        for (const char* trip : {"0", "1", "2", "3", "4", "5", "6"}) QDir(m_dir.path()).mkpath(QStringLiteral("Travels/trip") + QLatin1String(trip));
        QDir(m_dir.path()).mkpath(QStringLiteral("Photos"));
        QImage image(120, 80, QImage::Format_RGB32);
        for (int k = 0; k < kFiles; ++k) {
            image.fill(qRgb(40 + k % 200, 120, 200 - k % 150));
            if (!image.save(m_dir.filePath(QStringLiteral("Photos/photo%1.jpg").arg(k, 3, 10, QChar(u'0'))), "JPG", 80)) return;
        }
        main.SetFolderView(m_folder);
        // Cells counted as the pane draws them, the window's own handler still run.
        auto drawn = main.IkThumb1->ThumbInfo;
        main.IkThumb1->ThumbInfo = [this, drawn](const QString& folder, const QString& name, int number, int count) {
            ++m_cells;
            drawn(folder, name, number, count);
        };
        m_ready = main.IkThumb1->Count() == kFiles && errors.empty();
    }

    QTemporaryDir m_dir;
    QString m_folder, m_elsewhere;
    int m_cells = 0;
    bool m_ready = false;
};

// The marked cells of one repaint: the used ones of the first 60 in view are marked.
bool MarksAsUsed(int used) {
    frmVendaro& main = frmVendaro::Instance();
    int marked = 0;
    for (int n = 1; n <= 12; ++n) {
        main.IkThumb1_ThumbInfo(main.IkThumb1->Folder(), main.IkThumb1->FileNameOf(n), n, main.IkThumb1->Count());
        marked += main.IkThumb1->DrawColor() != 0;
    }
    return marked == std::min(used, 12);
}

void BM_PaneRepaint(benchmark::State& state) {
    Browser& b = Browser::Get();
    if (!b.ready()) return state.SkipWithError("the pane did not list the folder");
    const int used = int(state.range(0));
    modGlobal::arrPic = b.slotsNaming(used);
    b.repaint(); // the set is made here, once for these slots
    int cells = 0;
    for (auto _ : state) cells += b.repaint();
    state.counters["cells"] = double(cells) / double(state.iterations());
    state.counters["per_cell"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (cells == 0) state.SkipWithError("no cell was drawn");
    else if (!MarksAsUsed(used)) state.SkipWithError("the used pictures in view are not all marked");
}

void BM_PaneRepaintAfterSlotChange(benchmark::State& state) {
    Browser& b = Browser::Get();
    if (!b.ready()) return state.SkipWithError("the pane did not list the folder");
    const int used = int(state.range(0));
    modGlobal::arrPic = b.slotsNaming(used);
    int cells = 0, k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One slot's source written: another file name every time.
        QString& source = modGlobal::arrPic[1 + k % used];
        source = k++ % 2 == 0 ? source + u'x' : source.chopped(1);
        state.ResumeTiming();
        cells += b.repaint();
    }
    state.counters["per_cell"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (cells == 0) state.SkipWithError("no cell was drawn");
}

void BM_EachCellAgainstEverySlot(benchmark::State& state) {
    Browser& b = Browser::Get();
    if (!b.ready()) return state.SkipWithError("the pane did not list the folder");
    const QStringList slotList = b.slotsNaming(int(state.range(0)));
    modGlobal::arrPic = slotList;
    const int cells = b.repaint();
    frmVendaro& main = frmVendaro::Instance();
    int found = 0;
    for (auto _ : state)
        for (int n = 1; n <= cells; ++n) {
            const QString path = b.folder() + u'\\' + main.IkThumb1->FileNameOf(n);
            for (int slot = 1; slot < slotList.size(); ++slot) {
                const QString& entry = slotList.at(slot);
                if (platform::SameFilePath(entry.mid(entry.indexOf(u'|') + 1), path)) {
                    ++found;
                    break;
                }
            }
        }
    benchmark::DoNotOptimize(found);
    state.counters["per_cell"] =
        benchmark::Counter(double(cells) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PaneRepaint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaneRepaintAfterSlotChange)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EachCellAgainstEverySlot)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return benchwindow::RunBenchmarks<Browser>(argc, argv); }
