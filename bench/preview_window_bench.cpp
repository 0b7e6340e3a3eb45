// Leafing through a book in the print preview: the window opened on the real main window (File >
// Print Preview) on page 1 of a 100-page A4 book with 4 framed photos and 2 texts a page, then the
// next-page button pressed 99 times, beside preview::RenderPage of the same 100 pages at the size the
// window shows them. What the window adds to a page's render (its busy state, the page number box,
// the back colour, the panel brought to the front) shows in the difference of the two per-page costs;
// both paint each page once (the window's box grabbed after each step, as RenderPage grabs its own).
// Those steps are the button's handler called one after the other, so the message loop never runs
// between them. BM_WindowKeysEarlyAndLate leafs as the user does instead: the next-page key posted to
// the window's own loop, page after page, with the time of the early pages beside that of the late
// ones in the same pass.
//
//   QT_QPA_PLATFORM=offscreen build/bench/preview_window_bench --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
//
// The album and its photos are made once, outside the timings.

#include "kept_window.h"

#include "document/album_documents.h"
#include "platform/ui/menu.h"
#include "preview/frm_print_preview.h"
#include "preview/page_box.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 100;
constexpr int kPhotos = 4;

QString PhotoName(int k) { return QStringLiteral("photo%1.jpg").arg(k + 1); }

// A 3000 x 2000 photo-like JPEG: a gradient with a few shapes, so that it does not compress to
// nothing.
QByteArray Photo(int k) {
    QImage image(3000, 2000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 3000, 2000);
    g.setColorAt(0, QColor::fromHsv(60 * k, 160, 230));
    g.setColorAt(1, QColor::fromHsv(60 * k + 120, 200, 90));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 40; ++i) p.fillRect(QRect((i * 397) % 2800, (i * 211) % 1800, 180, 120), QColor::fromHsv((i * 37) % 360, 200, 200));
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return jpeg;
}

// Four bordered frames in a row and two texts below them, on a page of the A4 book (7886 x 5620
// units).
QByteArray PageXml(int nr) {
    QByteArray xml = "<PAGE NR=\"" + QByteArray::number(nr) + "\" PAPERCOLOR=\"FFFFFF\">";
    for (int k = 0; k < kPhotos; ++k)
        xml += "<PICTURE LEFT=\"" + QByteArray::number(300 + k * 1850) + "\" TOP=\"400\" WIDTH=\"1700\" HEIGHT=\"1200\" FILE=\"" +
               PhotoName(k).toUtf8() + "\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"000000\"/>";
    for (int t = 0; t < 2; ++t)
        xml += "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"" + QByteArray::number(300 + t * 3700) +
               "\" TOP=\"2000\" WIDTH=\"3400\" HEIGHT=\"900\">Page " + QByteArray::number(nr) +
               ": a caption of a few words under the photos, long enough to break over lines</TEXT>";
    return xml + "</PAGE>";
}

// The time a page took, in ms, the median of pages 2 to 11 and of pages 91 to 100 (the median, so
// that a page stalled by the shared machine does not move the figure), from the times (ns) at which
// pages 2 to 100 were done, counted from the step to page 2.
std::pair<double, double> EarlyLate(const std::vector<qint64>& doneAt) {
    const auto at = [&](int page) { return page < 2 ? qint64(0) : doneAt[size_t(page - 2)]; };
    const auto median = [&](int from) {
        std::vector<qint64> took;
        for (int page = from; page < from + 10; ++page) took.push_back(at(page) - at(page - 1));
        std::sort(took.begin(), took.end());
        return double(took[4] + took[5]) / 2 / 1e6;
    };
    return {median(2), median(91)};
}

// The widgets in the window, shown or not (also those of unloaded controls that wait there for
// their deletion).
double WidgetsIn(const frmPrintPreview& p) { return double(p.widget()->findChildren<QWidget*>().size()); }

// What the window gained in widgets from page 2 to the last page.
double WidgetsGained(const std::vector<double>& widgets) { return widgets.size() == 2 ? widgets[1] - widgets[0] : -1; }

class Book : public benchwindow::KeptWindow<Book> {
public:
    bool opened = false;
    QSize shown; // the first box's size in the window, pixels

private:
    friend KeptWindow<Book>;
    void Prepare() {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Leaf");
        const QString folder = platform::NativePath(modGlobal::sAlbumsRoot + name);
        QDir().mkpath(folder);
        for (int k = 0; k < kPhotos; ++k) writeFile(folder + u'/' + PhotoName(k), Photo(k));
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(kPages / 2) + "A4\" COVER=\"BP\" VERSION=\"3.7v\">";
        for (int p = 1; p <= kPages; ++p) xml += PageXml(p);
        xml += "</ALBUM>";
        writeFile(folder + u'/' + name + QStringLiteral(".cml"), "<COVER><PAGE NR=\"1\"/><PAGE NR=\"2\"/></COVER>");
        opened = openDocument(name, xml) && modGlobal::iPages == kPages;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
};

// The window opened on page 1, then Next pressed until the last page: the 99 steps timed. The same
// early and late figures as the row by keys, of this row's steps without the loop.
void BM_WindowLeafForward(benchmark::State& state) {
    Book& book = Book::Get();
    if (!book.opened) return state.SkipWithError("the album did not open");
    book.takeReports();
    frmVendaro::Instance().NextPage(); // away from page 1 and back, so the window opens on page 1
    frmVendaro::Instance().FirstPage();
    bool reached = true;
    double early = 0, late = 0;
    std::vector<double> widgets; // in the window at page 2 and at the last page, last pass
    testsupport::AnswerModal([&](platform::Form& f) {
        auto& p = dynamic_cast<frmPrintPreview&>(f);
        book.shown = QSize(int(p.pageBox.frmPage->WidthTwips() / 15), int(p.pageBox.frmPage->HeightTwips() / 15));
        for (auto _ : state) {
            state.PauseTiming();
            p.cmdFirst_Click();
            widgets.clear();
            state.ResumeTiming();
            // doneAt[i]: when page i + 2 was painted, ns from the first step.
            std::vector<qint64> doneAt;
            QElapsedTimer clock;
            clock.start();
            for (int i = 1; i < kPages; ++i) {
                p.cmdNext_Click();
                // Painted as the screen shows it, as RenderPage paints into its image.
                benchmark::DoNotOptimize(p.pageBox.frmPage->widget()->grab());
                doneAt.push_back(clock.nsecsElapsed());
                if (p.iThisPage == 2 || p.iThisPage == kPages) widgets.push_back(WidgetsIn(p));
            }
            const auto [e, l] = EarlyLate(doneAt);
            early += e;
            late += l;
            reached = reached && p.iThisPage == kPages;
        }
        p.cmdClose_Click();
    });
    frmVendaro::Instance().Menu(QStringLiteral("mnuPrintPreview"))->Click();
    testsupport::AnswerModal({});
    state.counters["per_page"] =
        benchmark::Counter(double(kPages - 1) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["early_ms"] = early / double(state.iterations());
    state.counters["late_ms"] = late / double(state.iterations());
    state.counters["late_over_early"] = early > 0 ? late / early : 0;
    state.counters["widgets_gained"] = WidgetsGained(widgets);
    if (!book.Skipped(state) && !reached) state.SkipWithError("the window did not reach the last page");
}

// The same pages rendered by preview::RenderPage at the size the window showed them.
void BM_RenderPageSamePages(benchmark::State& state) {
    Book& book = Book::Get();
    if (!book.opened) return state.SkipWithError("the album did not open");
    book.takeReports();
    const QSize size = book.shown.isValid() && !book.shown.isEmpty() ? book.shown : QSize(1200, 855);
    const pugi::xml_node root = modGlobal::domAlbum.documentElement();
    for (auto _ : state)
        for (int i = 2; i <= kPages; ++i)
            benchmark::DoNotOptimize(preview::RenderPage(modGlobal::currentAlbumSpec, modGlobal::ChildAt(root, i - 1), size));
    state.counters["per_page"] =
        benchmark::Counter(double(kPages - 1) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    book.Skipped(state);
}

// Leafing as the user does it: the window opened by File > Print Preview on page 1 runs its own
// modal loop, and the next-page key (Page Down) is posted to it 99 times, one key after the page
// of the last is painted (its box grabbed), as a held key repeats. A page's time runs from its key
// to the next key, so what the loop does between keys counts too. `early_ms` is the median page of
// pages 2 to 11, `late_ms` of pages 91 to 100, `late_over_early` their ratio, all of the same pass;
// `widgets_gained` what the window holds more at the last page than at page 2.
void BM_WindowKeysEarlyAndLate(benchmark::State& state) {
    Book& book = Book::Get();
    if (!book.opened) return state.SkipWithError("the album did not open");
    book.takeReports();
    double early = 0, late = 0;
    std::vector<double> widgets; // in the window at page 2 and at the last page
    bool reached = true;
    for (auto _ : state) {
        frmVendaro::Instance().NextPage(); // away from page 1 and back, so the window opens on page 1
        frmVendaro::Instance().FirstPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        widgets.clear();
        std::vector<qint64> keyAt; // when each key was posted, ns; then when the last page was done
        QElapsedTimer clock;
        std::function<void()> next; // lives until the window has closed: Click returns only then
        testsupport::AnswerModal([&](platform::Form& f) {
            auto& p = dynamic_cast<frmPrintPreview&>(f);
            const auto key = [&p](QEvent::Type type) {
                QWidget* target = QApplication::focusWidget();
                if (!target || target->window() != p.widget()) target = p.widget();
                QCoreApplication::postEvent(target, new QKeyEvent(type, Qt::Key_PageDown, Qt::NoModifier));
            };
            next = [&, key] {
                if (!p.IsLoaded()) return;
                if (keyAt.size() == size_t(kPages - 1)) {
                    keyAt.push_back(clock.nsecsElapsed());
                    reached = reached && p.iThisPage == kPages;
                    p.cmdClose_Click();
                    return;
                }
                keyAt.push_back(clock.nsecsElapsed());
                key(QEvent::KeyPress);
                key(QEvent::KeyRelease);
                // After the key, in the loop's order: the page painted, then the next key.
                QTimer::singleShot(0, p.widget(), [&] {
                    if (!p.IsLoaded()) return;
                    benchmark::DoNotOptimize(p.pageBox.frmPage->widget()->grab());
                    if (p.iThisPage == 2 || p.iThisPage == kPages) widgets.push_back(WidgetsIn(p));
                    QTimer::singleShot(0, p.widget(), next);
                });
            };
            QTimer::singleShot(0, p.widget(), [&] {
                clock.start();
                next();
            });
        });
        frmVendaro::Instance().Menu(QStringLiteral("mnuPrintPreview"))->Click();
        testsupport::AnswerModal({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (keyAt.size() != size_t(kPages)) {
            reached = false;
            state.SetIterationTime(0);
            continue;
        }
        // keyAt[i] is the key that shows page i + 2, so page n ends at keyAt[n - 1].
        std::vector<qint64> doneAt;
        for (size_t i = 1; i < keyAt.size(); ++i) doneAt.push_back(keyAt[i] - keyAt[0]);
        std::tie(early, late) = EarlyLate(doneAt);
        state.SetIterationTime(double(keyAt.back() - keyAt.front()) / 1e9);
    }
    state.counters["early_ms"] = early;
    state.counters["late_ms"] = late;
    state.counters["late_over_early"] = early > 0 ? late / early : 0;
    state.counters["widgets_gained"] = WidgetsGained(widgets);
    if (!book.Skipped(state) && !reached) state.SkipWithError("the window did not reach the last page");
}

BENCHMARK(BM_WindowLeafForward)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderPageSamePages)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowKeysEarlyAndLate)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) { return benchwindow::RunBenchmarks<Book>(argc, argv); }
