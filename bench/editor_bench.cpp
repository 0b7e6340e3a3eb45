// Building the editor view of a large album: every page's canvas and strip button of a 136-page
// book with four pictures a page, offscreen. The same album is built once with its pictures and
// once with every picture name emptied; the difference is the time the pictures take (reading,
// decoding, stretching into their frames).
//
//   editor_bench --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
//
// The window, the album and its picture files are made once, outside the timings; the page bitmaps
// a build stores are removed before each build, so that every build draws every page.

#include "editor/main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "editor/vendaro_extra.h"
#include "platform/settings.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>


namespace {

constexpr int kPages = 136;
constexpr int kPicturesPerPage = 4;
constexpr int kPictureFiles = 4;
// 136 pages in the catalogue: 68 sheets of A4 landscape (7886 x 5620 units) printed on both sides.
constexpr const char* kProduct = "68A4";

QString PictureName(int k) { return QStringLiteral("photo%1.jpg").arg(k + 1); }

// A camera-sized JPEG with detail, so that decoding costs what a photo costs.
bool WritePicture(const QString& path, int seed) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator noise(quint32(seed + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise.bounded(48));
            line[x] = qRgb((x / 7 + seed * 60 + n) & 255, (y / 5 + n) & 255, ((x + y) / 9 + n) & 255);
        }
    }
    return image.save(path, "JPG", 90);
}

// The main window with the album open, made on first use and kept for the whole run.
class EditorView : public mainwindowtest::MainWindowTest {
public:
    static EditorView& Get() {
        if (!s_view) {
            s_view.reset(new EditorView);
            s_view->SetUp();
            s_view->openAlbum();
        }
        return *s_view;
    }
    // Unloads the window and removes the temporary folders.
    static void Close() {
        if (!s_view) return;
        s_view->TearDown();
        s_view.reset();
    }
    void TestBody() override {}

    bool ready() const { return m_ready; }
    // What the builds since the last call reported (errors and message boxes); empty when all went well.
    QString takeReports() {
        QStringList out;
        for (const auto& e : errors) out << QStringLiteral("error %1 in %2").arg(e.number).arg(e.location);
        for (const auto& d : testsupport::Dialogs().shown) out << d.prompt;
        errors.clear();
        testsupport::Dialogs().Reset();
        return out.join(QStringLiteral("; "));
    }

    // Every PICTURE names its file, or none.
    void setPictures(bool with) {
        int k = 0;
        for (pugi::xml_node page : modGlobal::domAlbum.documentElement().children("PAGE"))
            for (pugi::xml_node pic : page.children("PICTURE")) {
                const QByteArray name = with ? PictureName(k++ % kPictureFiles).toUtf8() : QByteArray();
                pugi::xml_attribute file = pic.attribute("FILE");
                if (!file) file = pic.append_attribute("FILE");
                file.set_value(name.constData());
            }
    }

    // Stored page bitmaps let the build skip pages; without them every build draws every page.
    // Returns how many there were.
    int removePageBitmaps() const {
        static const QRegularExpression bitmap(QStringLiteral("^\\d+_?\\.bmp$"), QRegularExpression::CaseInsensitiveOption);
        QDir dir(m_folder);
        int removed = 0;
        for (const QString& file : dir.entryList(QDir::Files))
            if (bitmap.match(file).hasMatch() && dir.remove(file)) ++removed;
        return removed;
    }

    // Whether the first page's stored bitmap shows a photo in its first frame: an empty frame is
    // one flat colour, the photos are noisy.
    bool firstPageShowsPicture() const {
        const QImage page(m_folder + u'/' + modGlobal::PageBitmapFile(1));
        if (page.isNull()) return false;
        const int x = int(page.width() * 2100.0 / 7886), y = int(page.height() * 1450.0 / 5620);
        QSet<QRgb> colours;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) colours.insert(page.pixel(x + dx, y + dy));
        return colours.size() > 3;
    }

private:
    void openAlbum() {
        const QString name = QStringLiteral("Holidays");
        loadSized();
        m_folder = platform::NativePath(modGlobal::sAlbumsRoot + name);
        QDir().mkpath(m_folder);
        for (int k = 0; k < kPictureFiles; ++k)
            if (!WritePicture(m_folder + u'/' + PictureName(k), k)) return;
        // Every frame has a file of its own, as in an album of photos: copies of the few drawn.
        for (int k = kPictureFiles; k < kPages * kPicturesPerPage; ++k)
            if (!QFile::copy(m_folder + u'/' + PictureName(k % kPictureFiles), m_folder + u'/' + PictureName(k))) return;

        // Two rows of two pictures with a caption below, inside the page.
        QByteArray xml = QByteArray("<ALBUM PAGETYPE=\"") + kProduct + "\" COVER=\"W\" VERSION=\"3.7v\">";
        int k = 0;
        for (int p = 1; p <= kPages; ++p) {
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
            for (int i = 0; i < kPicturesPerPage; ++i) {
                xml += "<PICTURE LEFT=\"" + QByteArray::number(400 + (i % 2) * 3700) + "\" TOP=\"" +
                       QByteArray::number(300 + (i / 2) * 2400) + "\" WIDTH=\"3400\" HEIGHT=\"2300\" FILE=\"" +
                       PictureName(k++).toUtf8() + "\"/>";
            }
            xml += "<TEXT LEFT=\"400\" TOP=\"5100\" WIDTH=\"7000\" HEIGHT=\"400\">Page " + QByteArray::number(p) + "</TEXT>";
            xml += "</PAGE>";
        }
        xml += "</ALBUM>";
        writeFile(m_folder + u'/' + name + QStringLiteral(".aml"), xml);
        m_ready = open(name, modGlobal::sAlbumsRoot + name + u'/' + name + QStringLiteral(".aml")) &&
                  modGlobal::iPages == kPages;
        removePageBitmaps();
    }

    static inline std::unique_ptr<EditorView> s_view;
    QString m_folder;
    bool m_ready = false;
};

void BM_BuildEditorView(benchmark::State& state, bool pictures) {
    EditorView& view = EditorView::Get();
    if (!view.ready()) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    view.setPictures(pictures);
    view.takeReports();
    for (auto _ : state) {
        state.PauseTiming();
        view.removePageBitmaps();
        // The widgets of the last build go now, not inside the next timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        modVendaroExtra::CreatePageThumbs();
    }
    // Each built page leaves its bitmap; the first one shows whether the photos were drawn.
    const bool shown = view.firstPageShowsPicture();
    const int bitmaps = view.removePageBitmaps();
    state.counters["pages"] = modGlobal::iPages;
    state.counters["bitmaps"] = bitmaps;
    static std::string reports;
    reports = view.takeReports().toStdString();
    if (!reports.empty()) state.SkipWithError(reports.c_str());
    else if (modGlobal::iPages != kPages || bitmaps < kPages) state.SkipWithError("not every page was built");
    else if (shown != pictures) state.SkipWithError(pictures ? "the pictures were not drawn" : "a picture was drawn");
}

// Flattening pages into their page bitmaps: each of the first 40 pages is built at overview scale
// (not timed) and then rendered off-screen, written and shown (timed). Time per page = time / 40.
void BM_SavePageBitmaps(benchmark::State& state) {
    constexpr int kFlattened = 40;
    EditorView& view = EditorView::Get();
    if (!view.ready()) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    view.setPictures(true);
    view.takeReports();
    frmVendaro& w = frmVendaro::Instance();
    for (auto _ : state) {
        for (int n = 1; n <= kFlattened; ++n) {
            state.PauseTiming();
            w.UnloadPage(int16_t(n));
            modVendaroExtra::CreatePage(modVendaroExtra::ChildAt(modGlobal::domAlbum.documentElement(), n - 1), true);
            state.ResumeTiming();
            modGlobal::SaveThumb(int16_t(n));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kFlattened);
    const int bitmaps = view.removePageBitmaps();
    static std::string reports;
    reports = view.takeReports().toStdString();
    if (!reports.empty()) state.SkipWithError(reports.c_str());
    else if (bitmaps < kFlattened) state.SkipWithError("not every page was written");
}

BENCHMARK(BM_SavePageBitmaps)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEditorView, pictures, true)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEditorView, no_pictures, false)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    platform::SetSettingsFolder(settingsDir.path());
    // Dialogs are recorded and answered with their default; modal windows (the start dialog) hidden.
    testsupport::InstallRecordingDialogs();
    testsupport::InstallModalAnswers();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    EditorView::Close();
    benchmark::Shutdown();
    return 0;
}
