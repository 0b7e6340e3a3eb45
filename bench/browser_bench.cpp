// The picture browser's pane drawn again on the main window, offscreen, with the open album's pages
// using 10, 100 and 1000 pictures: every cell in view asks whether its file is in use and is
// marked. A folder of 200 small JPEGs is listed in the pane; the album's frames name pictures of
// other folders first and then the first 60 of the listed one (in the stored form, every fourth in
// capitals), as an album that gathered pictures from many folders does; 32 frames a page.
//
//   browser_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true
//
// `BM_PaneRepaint/n` times one repaint with the album unchanged (the pointer passing over, a
// scroll, a tip); `per_cell` is the time per cell drawn, which should not grow with n.
// `BM_PaneRepaintAfterSlotChange/n` writes one frame's source before each round (not timed), then
// times what the program does after such an edit: the announcement of the written element (which
// the used set follows) and the renewal it posts to the pane, which draws the cells again;
// `per_change_ms` is the announcement alone. `BM_EachCellAgainstEverySlot/n` is what a cell cost before the set:
// the cells of one repaint, each compared as a file with every slot.

#include "kept_window.h"

#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/element_edits.h"
#include "document/pages.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFiles = 200;
constexpr int kFramesPerPage = 32; // a book's iMaxPic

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
    // The cells the pane draws when the calls posted to it run, as the event loop runs them (its
    // window's paint is left for later, as the plain repaint leaves it).
    int drawnByEvents() {
        m_cells = 0;
        QCoreApplication::sendPostedEvents(frmVendaro::Instance().IkThumb1->widget(), QEvent::MetaCall);
        return m_cells;
    }

    // The album open with frames naming the sources of slotsNaming(used), opened as the start
    // dialog opens one (once per count: rows of the same count share it); false when it did not open.
    bool useAlbum(int used) {
        if (m_albumUses == used) {
            restoreSources();
            return true;
        }
        const QStringList slotList = slotsNaming(used);
        const int pages = std::max(2, (used + kFramesPerPage - 1) / kFramesPerPage);
        QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">";
        for (int p = 0, slot = 1; p < pages; ++p) {
            xml += "<PAGE NR=\"" + QByteArray::number(p + 1) + "\">";
            for (int k = 0; k < kFramesPerPage && slot < slotList.size(); ++k, ++slot) {
                const QString& entry = slotList.at(slot);
                xml += "<PICTURE FILE=\"_1.jpg\" SOURCE=\"" + entry.mid(entry.indexOf(u'|') + 1).toUtf8() +
                       "\" LEFT=\"" + QByteArray::number(100 + 300 * (k % 8)) + "\" TOP=\"" + QByteArray::number(100 + 300 * (k / 8)) +
                       "\" WIDTH=\"250\" HEIGHT=\"250\" BORDERWIDTH=\"0.0\"/>";
            }
            xml += "</PAGE>";
        }
        xml += "</ALBUM>";
        const QString name = QStringLiteral("Uses%1").arg(used);
        const QString folder = modGlobal::sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QFile::copy(m_dir.filePath(QStringLiteral("Photos/photo000.jpg")), platform::NativePath(folder + QStringLiteral("/_1.jpg")));
        modGlobal::bSaved = true;
        m_albumUses = 0;
        m_frames.clear();
        if (!openDocument(name, xml)) return false;
        for (pugi::xml_node page : modGlobal::domAlbum.documentElement().children("PAGE"))
            for (pugi::xml_node frame : page.children("PICTURE")) m_frames.push_back(frame);
        if (int(m_frames.size()) != used) return false;
        m_albumUses = used;
        return true;
    }
    // The frame that names the k-th source of slotsNaming.
    pugi::xml_node frame(int k) const { return m_frames.at(size_t(k)); }
    // Writes a frame's source without an edit's undo step, as a round's preparation.
    static void writeSource(pugi::xml_node frame, const QString& source) { platform::SetAttr(frame, "SOURCE", source); }
    // Announces the frame written, as the edits do (the canvas draws itself, as after a drop).
    static void announce(pugi::xml_node frame) {
        platform::Guard g(QStringLiteral("browser_bench"));
        std::optional<modGlobal::ElementPlace> place = elementedits::PlaceOf(frame);
        if (!place) return;
        place->drawnByCaller = true;
        modGlobal::AnnounceElementChanged(g, *place);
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

    // The sources the rounds of a row changed, put back and announced.
    void restoreSources() {
        for (pugi::xml_node f : m_frames) {
            const QString source = platform::Attr(f, "SOURCE");
            if (!source.endsWith(u'x')) continue;
            writeSource(f, source.chopped(1));
            announce(f);
        }
        drawnByEvents();
    }

    QTemporaryDir m_dir;
    QString m_folder, m_elsewhere;
    int m_cells = 0;
    bool m_ready = false;
    int m_albumUses = 0;
    std::vector<pugi::xml_node> m_frames;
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
    if (!b.useAlbum(used)) return state.SkipWithError("the album did not open with its frames");
    b.repaint(); // the set is made here, once for this album
    int cells = 0;
    for (auto _ : state) cells += b.repaint();
    state.counters["cells"] = double(cells) / double(state.iterations());
    state.counters["per_cell"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (cells == 0) state.SkipWithError("no cell was drawn");
    else if (!MarksAsUsed(used)) state.SkipWithError("the used pictures in view are not all marked");
    else b.Skipped(state);
}

void BM_PaneRepaintAfterSlotChange(benchmark::State& state) {
    Browser& b = Browser::Get();
    if (!b.ready()) return state.SkipWithError("the pane did not list the folder");
    const int used = int(state.range(0));
    if (!b.useAlbum(used)) return state.SkipWithError("the album did not open with its frames");
    b.repaint(); // the set is made here, once for this album
    int cells = 0, k = 0, rounds = 0;
    long long announced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One frame's source written: another file name every time (the x-ended one is missing).
        const pugi::xml_node frame = b.frame(k % used);
        const QString source = platform::Attr(frame, "SOURCE");
        Browser::writeSource(frame, k++ % (2 * used) < used ? source + u'x' : source.chopped(1));
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        Browser::announce(frame);
        announced += t.nsecsElapsed();
        cells += b.drawnByEvents();
        ++rounds;
    }
    state.counters["per_cell"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_change_ms"] = rounds ? double(announced) / 1e6 / rounds : 0.0;
    if (cells == 0) state.SkipWithError("the pane drew no cell again after the changes");
    else b.Skipped(state);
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
