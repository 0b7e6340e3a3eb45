// The preview's page render against the editor's page view of the same page: an A4 landscape page
// with 8 framed 24 MP camera photos (each a file of its own, bordered) and 4 text frames, rendered
// into a page box at full-screen size (1920 x 1080, the page fitted), beside the editor's page view
// built for the same page as a click on its tab builds it. The render of pages spread through a
// book of 20 and of 200 such pages shows whether a page's cost stays flat as the book grows.
//
//   QT_QPA_PLATFORM=offscreen build/bench/preview_bench --benchmark_repetitions=3
//       --benchmark_enable_random_interleaving=true
//
// The window, the albums and the photos are made once, outside the timings.

#include "camera_photo.h"
#include "kept_window.h"

#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "canvas/vendaro_extra.h"
#include "platform/picture_decode.h"
#include "platform/ui/form.h"
#include "preview/page_box.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

constexpr int kPhotos = 8;
const QSize kScreen(1920, 1080);

QString PhotoName(int k) { return QStringLiteral("photo%1.jpg").arg(k + 1); }

// Eight bordered frames in two rows and four texts below them, on a page of the 68A4 book
// (7886 x 5620 units).
QByteArray PageXml(int nr) {
    QByteArray xml = "<PAGE NR=\"" + QByteArray::number(nr) + "\" PAPERCOLOR=\"FFFFFF\">";
    for (int k = 0; k < kPhotos; ++k) {
        const int left = 200 + (k % 4) * 1900, top = 200 + (k / 4) * 1700;
        xml += "<PICTURE LEFT=\"" + QByteArray::number(left) + "\" TOP=\"" + QByteArray::number(top) +
               "\" WIDTH=\"1700\" HEIGHT=\"1400\" FILE=\"" + PhotoName(k).toUtf8() + "\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"000000\"/>";
    }
    for (int t = 0; t < 4; ++t)
        xml += "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"" + QByteArray::number(200 + t * 1900) +
               "\" TOP=\"3700\" WIDTH=\"1700\" HEIGHT=\"1200\">A caption of a few words under the photos of page " +
               QByteArray::number(nr) + ", long enough to break over lines</TEXT>";
    return xml + "</PAGE>";
}

// A window with one page box.
class PreviewForm : public platform::Form {
public:
    PreviewForm() : platform::Form(QStringLiteral("frmPrintPreviewBench")) {}
    preview::PageBox box{false};

protected:
    void CreateControls() override {
        SetClientSizeTwips(kScreen.width() * 15.0, kScreen.height() * 15.0);
        SetScaleMode(platform::vbPixels);
        box.Create(*this, nullptr);
    }
};

class PreviewView : public benchwindow::KeptWindow<PreviewView> {
public:
    // The book of `pages` pages open (written and opened once per size).
    bool use(int pages) {
        if (m_pages == pages) return true;
        m_pages = 0;
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(pages / 2) + "A4\" COVER=\"BP\" VERSION=\"3.7v\">";
        for (int p = 1; p <= pages; ++p) xml += PageXml(p);
        xml += "</ALBUM>";
        const QString name = QStringLiteral("Photos");
        writeFile(platform::NativePath(modGlobal::sAlbumsRoot + name + u'/' + name + QStringLiteral(".cml")),
                  "<COVER><PAGE NR=\"1\"/><PAGE NR=\"2\"/></COVER>");
        if (!openDocument(name, xml) || modGlobal::iPages != pages) return false;
        m_pages = pages;
        return true;
    }
    // The page view of page nr, as a click on its tab after the overview builds it.
    void showPageView(int nr) {
        frmVendaro& w = frmVendaro::Instance();
        w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab1")));
        modGlobal::iCurPage = int16_t(nr);
        w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
    void showOverview() {
        frmVendaro& w = frmVendaro::Instance();
        w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab1")));
    }
    // Page nr rendered into the box, fitted to the screen.
    int render(int nr) {
        const modGlobal::AlbumSpec& a = modGlobal::currentAlbumSpec;
        const double fit = std::min(kScreen.width() * 15.0 / a.lPageWidth, kScreen.height() * 15.0 / a.lPageHeight);
        form.box.frmPage->Move(0, 0, a.lPageWidth * fit / 15, a.lPageHeight * fit / 15);
        form.box.CreatePage(a, modVendaroExtra::ChildWithNr(modGlobal::domAlbum.documentElement(), nr), float(fit));
        return form.box.FrameCount();
    }

    PreviewForm form;

private:
    friend KeptWindow<PreviewView>;
    void Prepare() {
        loadSized();
        const QString folder = platform::NativePath(modGlobal::sAlbumsRoot + QStringLiteral("Photos"));
        QDir().mkpath(folder);
        const QByteArray photo = benchphoto::CameraJpeg();
        for (int k = 0; k < kPhotos; ++k) writeFile(folder + u'/' + PhotoName(k), photo);
        form.Load();
        form.Show();
    }
    // The page box's form goes before the main window.
    void BeforeTearDown() {
        if (form.IsLoaded()) form.Unload();
    }
    int m_pages = 0;
};

// The editor's page view of page 2, shown from the overview (the overview's rebuild not timed).
void BM_EditorPageView(benchmark::State& state) {
    PreviewView& view = PreviewView::Get();
    if (!view.use(20)) return state.SkipWithError("the album did not open");
    view.takeReports();
    std::atomic<int> decodes{0};
    platform::SetDecodeObserverForTesting([&](const QString& path, QSize) {
        if (path.contains(QStringLiteral("photo"))) ++decodes;
    });
    for (auto _ : state) {
        state.PauseTiming();
        view.showOverview();
        decodes = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        view.showPageView(2);
        state.counters["decodes"] = decodes.load();
    }
    platform::SetDecodeObserverForTesting(nullptr);
    view.showOverview();
    view.Skipped(state);
}

// The preview's render of page 2 into its box at full-screen size.
void BM_PreviewRender(benchmark::State& state) {
    PreviewView& view = PreviewView::Get();
    if (!view.use(20)) return state.SkipWithError("the album did not open");
    view.takeReports();
    int frames = 0;
    std::atomic<int> decodes{0};
    platform::SetDecodeObserverForTesting([&](const QString& path, QSize) {
        if (path.contains(QStringLiteral("photo"))) ++decodes;
    });
    for (auto _ : state) {
        // The box emptied of the page before, outside the timing, as the editor's view is.
        state.PauseTiming();
        view.form.box.UnloadPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        decodes = 0;
        state.ResumeTiming();
        frames = view.render(2);
        state.counters["decodes"] = decodes.load();
    }
    platform::SetDecodeObserverForTesting(nullptr);
    view.form.box.UnloadPage();
    if (!view.Skipped(state) && frames != kPhotos) state.SkipWithError("the page did not show its frames");
}

// Five pages spread through a book of state.range(0) pages rendered one after the other; per_page
// should stay flat from 20 to 200 pages.
void BM_PreviewRenderBySize(benchmark::State& state) {
    const int pages = int(state.range(0));
    PreviewView& view = PreviewView::Get();
    if (!view.use(pages)) return state.SkipWithError("the album did not open");
    view.takeReports();
    constexpr int kRendered = 5;
    for (auto _ : state)
        for (int i = 0; i < kRendered; ++i) view.render(1 + i * (pages - 1) / (kRendered - 1));
    view.form.box.UnloadPage();
    state.counters["per_page"] =
        benchmark::Counter(double(kRendered) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    view.Skipped(state);
}

BENCHMARK(BM_EditorPageView)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewRender)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewRenderBySize)->Arg(20)->Arg(200)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return benchwindow::RunBenchmarks<PreviewView>(argc, argv); }
