// Typing into the text editor as the user types: the real dialog on a virtual X server of the
// bench's own (Xvfb, with openbox managing the windows as on a desktop), each key pressed and
// released through the X server (XTest) and timed from its send to the end of its repaint: the
// box's viewport painted after the text changed, and the painted image on the server (a round trip
// on the program's own connection after the backing store's flush). Between two keys the program
// idles a moment, as between a typist's keys, so that what it defers is not counted on the next key.
//
// The album is an A4 landscape photo book whose first page holds one text frame of 28.6 x 19.9 cm,
// Times New Roman 8 pt justified, with one paragraph of 2,000 words. Edit Text opens the editor on it
// from the page view, and the caret goes to the end of the word in the middle of the text.
//
// BM_TypeWords/2000: " the quick brown fox" typed there, letters and spaces as words, then as many
// backspaces; every key timed. BM_TypeLongWord/n: a space and a word of n letters without a break
// typed there, each letter timed as the word grows, then backspaced away. BM_BareLayout/2000, the
// anchor: the same paragraph laid out once in a bare QTextLayout at its print size. Each row gives
// the time per key (per_key, and letters and backspaces apart), the paints per key and the main
// thread's processor time per key, pauses included; after the rows, each row's median per key over
// the anchor's median.
//
//   editor_keys_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include "kept_window.h"

#include "canvas/handle_text.h"
#include "dialogs/frm_text_processor.h"
#include "document/album_spec.h"
#include "editor/frm_vendaro.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/rich_text_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// --- the desktop: a virtual X server with a window manager, and the user's keyboard ------------

// Runs a program with a few more environment variables, its output to /dev/null; a descriptor the
// caller made without close-on-exec stays open in it.
pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::pair<const char*, std::string>>& environment) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The desktop goes with the bench, however the bench ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& [name, value] : environment) setenv(name, value.c_str(), 1);
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd : {0, 1, 2}) dup2(null, fd);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

// Xvfb on a display it picks itself, and openbox on it; both end with the object.
class Desktop {
public:
    ~Desktop() {
        if (m_probe) xcb_disconnect(m_probe);
        Stop(m_manager);
        Stop(m_server);
        if (!m_managerHome.empty()) std::filesystem::remove_all(m_managerHome);
    }
    // Empty when the desktop runs; otherwise what failed.
    std::string Start() {
        int numberPipe[2];
        if (pipe(numberPipe) != 0) return "no pipe for the X server's display number";
        m_server = Spawn({"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {});
        close(numberPipe[1]);
        // The server writes its display number and a newline once it accepts connections.
        std::string number;
        char chunk[16];
        pollfd readable{numberPipe[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&readable, 1, 30000) > 0) {
            const ssize_t n = read(numberPipe[0], chunk, sizeof chunk);
            if (n <= 0) break;
            number.append(chunk, size_t(n));
        }
        close(numberPipe[0]);
        if (number.find('\n') == std::string::npos) return "the virtual X server (Xvfb) did not start";
        m_name = ":" + number.substr(0, number.find('\n'));

        // openbox with a configuration of its own, so that nothing of the user's desktop takes part.
        char home[] = "/tmp/editor_keys_bench.XXXXXX";
        if (!mkdtemp(home)) return "no folder for the window manager's settings";
        m_managerHome = home;
        m_manager = Spawn({"openbox", "--sm-disable"}, {{"DISPLAY", m_name}, {"HOME", m_managerHome}, {"XDG_CONFIG_HOME", m_managerHome}});
        m_probe = xcb_connect(m_name.c_str(), nullptr);
        if (xcb_connection_has_error(m_probe)) return "no connection to the virtual X server";
        for (int k = 0; k < 200; ++k) {
            if (WindowManagerRuns()) return {};
            usleep(50000);
        }
        return "openbox did not start on the virtual X server";
    }
    const std::string& Name() const { return m_name; }

private:
    bool WindowManagerRuns() {
        static const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(m_probe, xcb_intern_atom(m_probe, 0, sizeof kCheck - 1, kCheck), nullptr), &std::free);
        if (!atom) return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_probe)).data->root;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
            xcb_get_property_reply(m_probe, xcb_get_property(m_probe, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
            &std::free);
        return property && xcb_get_property_value_length(property.get()) == 4;
    }

    pid_t m_server = 0, m_manager = 0;
    std::string m_name, m_managerHome;
    xcb_connection_t* m_probe = nullptr;
};

constexpr xcb_keysym_t kBackSpace = 0xff08;

// The user's keyboard: fake key presses and releases through the X server's XTest extension, on a
// connection of its own, so they reach the program as a real keyboard's do: to the window with the
// input focus.
class Keyboard {
public:
    ~Keyboard() {
        if (m_c) xcb_disconnect(m_c);
    }
    bool Open(const std::string& display) {
        m_c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_c)) return false;
        std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> version(
            xcb_test_get_version_reply(m_c, xcb_test_get_version(m_c, 2, 2), nullptr), &std::free);
        if (!version) return false;
        // The key of each symbol unshifted (the first symbol of its keycode), as the server maps them.
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)), nullptr),
            &std::free);
        if (!map) return false;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int k = 0; k < count; ++k) {
            const xcb_keysym_t sym = symbols[k * map->keysyms_per_keycode];
            if (sym && !m_codes.count(sym)) m_codes[sym] = xcb_keycode_t(setup->min_keycode + k);
        }
        return true;
    }
    // A symbol's key pressed and released, sent off; false when the keyboard has no such key.
    bool Type(xcb_keysym_t sym) {
        const auto code = m_codes.find(sym);
        if (code == m_codes.end()) return false;
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, code->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
        return true;
    }
    // The window the server gives the keys to.
    xcb_window_t Focus() {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> r(
            xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr), &std::free);
        return r ? r->focus : XCB_NONE;
    }

private:
    xcb_connection_t* m_c = nullptr;
    std::map<xcb_keysym_t, xcb_keycode_t> m_codes;
};

Keyboard g_keyboard;

// Waits until the program's requests so far are done by the server: what it painted is on screen.
void RoundTripOnProgramConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// --- the album and its text -----------------------------------------------------------------------

constexpr int kWords = 2000;
// The A4 landscape page of a "24A4" book, with its bleed, is 301 x 214 mm in 7886 x 5620 units; the
// frame prints 28.6 x 19.9 cm, in the middle of the page.
constexpr int kPageUnitsWide = 7886, kPageUnitsHigh = 5620, kPageWidthMM = 301, kPageHeightMM = 214;
const int kFrameWidth = int(std::lround(286.0 * kPageUnitsWide / kPageWidthMM));
const int kFrameHeight = int(std::lround(199.0 * kPageUnitsHigh / kPageHeightMM));

// One paragraph of running text: words of many lengths in an order that does not repeat soon, so
// that the justified lines stretch their spaces differently.
QString Paragraph(int words) {
    static const QStringList kVocabulary =
        QStringLiteral("we drove along the coast early in morning and stopped at a small harbour where fishermen were "
                       "mending their nets grandmother told us stories about summers by lake when she was young "
                       "children swam until sunset afterwards everyone gathered for dinner under old chestnut trees "
                       "of village square photographs remember laughter light mountains beyond")
            .split(u' ');
    QString text;
    unsigned pick = 7;
    for (int w = 0; w < words; ++w) {
        pick = (pick * 1103515245u + 12345u) & 0x7fffffffu;
        if (w > 0) text += u' ';
        text += kVocabulary[int((pick >> 8) % unsigned(kVocabulary.size()))];
    }
    return text;
}

QByteArray FrameXml(const QString& text) {
    return "<TEXT FONT=\"Times New Roman\" SIZE=\"8pt\" COLOR=\"000000\" HALIGN=\"JUSTIFY\" UNDERLINE=\"0\" EMPH=\"\" "
           "ROTATION=\"0\" LEFT=\"" +
           QByteArray::number((kPageUnitsWide - kFrameWidth) / 2) + "\" TOP=\"" + QByteArray::number((kPageUnitsHigh - kFrameHeight) / 2) +
           "\" WIDTH=\"" + QByteArray::number(kFrameWidth) + "\" HEIGHT=\"" + QByteArray::number(kFrameHeight) +
           "\" BORDERWIDTH=\"0.0\">" + text.toUtf8() + "</TEXT>";
}

// --- typing ---------------------------------------------------------------------------------------

double MainThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Between two keys: a fast typist's pace is about eight keys a second; the program gets less.
constexpr int kPauseMs = 30;
// A key whose effect is not on screen by then did not arrive.
constexpr int kKeyLimitMs = 10000;

// What the keys of a row took, in seconds, by kind.
struct Typed {
    std::vector<double> letters, backspaces;
    int paints = 0;
    // The main thread's processor time over the keys and the pauses after them: what a key defers
    // to the idle event loop shows here, not in its time.
    double cpu = 0;
    double Total() const {
        double sum = 0;
        for (const auto* kind : {&letters, &backspaces})
            for (double t : *kind) sum += t;
        return sum;
    }
};

// The main window with the frame's album in the page view and the text editor open on the frame,
// shown on the virtual desktop; made once and kept for the run.
class TypingView : public benchwindow::KeptWindow<TypingView> {
public:
    // The editor shows the paragraph with the caret at its place and has the keyboard; otherwise the
    // row ends with why not.
    bool Ready(benchmark::State& state) {
        if (!m_fault.isEmpty()) return Fail(state, m_fault);
        frmTextProcessor& editor = frmTextProcessor::Instance();
        if (!editor.IsLoaded() || !editor.Visible()) return Fail(state, QStringLiteral("the text editor is not open"));
        if (editor.txtText->Text() != m_text) return Fail(state, QStringLiteral("the editor's text is not the paragraph"));
        editor.txtText->SetSelStart(m_caret);
        Pause();
        if (editor.txtText->SelStart() != m_caret) return Fail(state, QStringLiteral("the caret did not go to the middle"));
        if (QApplication::focusWidget() != editor.txtText->Editor())
            return Fail(state, QStringLiteral("the editor's text box does not have the focus"));
        if (g_keyboard.Focus() != xcb_window_t(editor.widget()->window()->winId()))
            return Fail(state, QStringLiteral("the X server does not give the keys to the editor"));
        return true;
    }

    // Types the keys ('\b' a backspace), each timed to the end of its repaint; false, with the row
    // ended, when a key did not arrive or nothing was painted after it.
    bool Type(benchmark::State& state, const QString& keys, Typed& into) {
        QTextEdit* box = frmTextProcessor::Instance().txtText->Editor();
        bool changed = false;
        int paints = 0;
        // The document tells of a change here before the box acts on it: the fit check and its paint
        // run from the later contentsChanged.
        const QMetaObject::Connection watch =
            QObject::connect(box->document(), &QTextDocument::contentsChange, [&](int, int, int) { changed = true; });
        struct Paints : QObject {
            const bool* changed = nullptr;
            int* count = nullptr;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint && *changed) ++*count;
                return false;
            }
        } painted;
        painted.changed = &changed;
        painted.count = &paints;
        box->viewport()->installEventFilter(&painted);
        // Wakes the wait now and then, so that a key that never arrives ends it.
        QTimer wake;
        wake.start(20);

        const double cpuBefore = MainThreadSeconds();
        QString fault;
        for (QChar key : keys) {
            const bool back = key == u'\b';
            const qsizetype before = frmTextProcessor::Instance().txtText->Text().size();
            changed = false;
            paints = 0;
            QElapsedTimer limit;
            limit.start();
            const auto t0 = std::chrono::steady_clock::now();
            if (!g_keyboard.Type(back ? kBackSpace : xcb_keysym_t(key.unicode()))) {
                fault = QStringLiteral("the keyboard has no key for '%1'").arg(key);
                break;
            }
            while (!(changed && paints > 0) && limit.elapsed() < kKeyLimitMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // What the key left queued (a second update) belongs to it too.
            QCoreApplication::processEvents();
            RoundTripOnProgramConnection();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (!changed || frmTextProcessor::Instance().txtText->Text().size() != before + (back ? -1 : 1)) {
                fault = QStringLiteral("a key did not arrive in the text: '%1'").arg(back ? QStringLiteral("backspace") : QString(key));
                break;
            }
            if (paints == 0) {
                fault = QStringLiteral("nothing was painted after a key");
                break;
            }
            (back ? into.backspaces : into.letters).push_back(seconds);
            into.paints += paints;
            Pause();
        }
        into.cpu += MainThreadSeconds() - cpuBefore;
        box->viewport()->removeEventFilter(&painted);
        QObject::disconnect(watch);
        if (fault.isEmpty()) fault = takeReports();
        return fault.isEmpty() || Fail(state, fault);
    }

    // Each run's time per key, by row ("BM_TypeWords/2000"), and each run's bare layout, in seconds.
    std::map<std::string, std::vector<double>> perKey;
    std::vector<double> anchor;

private:
    friend KeptWindow<TypingView>;

    bool Fail(benchmark::State& state, const QString& why) {
        // The library may keep the pointer until it reports the row.
        static std::string kept;
        kept = why.toStdString();
        state.SkipWithError(kept.c_str());
        return false;
    }
    static void Pause() {
        QEventLoop idle;
        QTimer::singleShot(kPauseMs, &idle, &QEventLoop::quit);
        idle.exec();
    }

    // The album opened, the page view shown, Edit Text on the frame; the editor waited for until it
    // has the keyboard.
    void Prepare() {
        addShippedSections({"[frmTextProcessor]"}, "");
        m_text = Paragraph(kWords);
        m_caret = int(m_text.indexOf(u' ', m_text.size() / 2));
        frmVendaro& main = openPageView(QStringLiteral("Typing"), FrameXml(m_text));
        if (modGlobal::lPageWidth != kPageUnitsWide || modGlobal::lPageHeight != kPageUnitsHigh ||
            modGlobal::iPageWidthMM != kPageWidthMM || modGlobal::iPageHeightMM != kPageHeightMM || !main.txtPage.Exists(1)) {
            m_fault = QStringLiteral("the album did not open with its text frame on a page of %1 x %2 mm in %3 x %4 units")
                          .arg(kPageWidthMM)
                          .arg(kPageHeightMM)
                          .arg(kPageUnitsWide)
                          .arg(kPageUnitsHigh);
            return;
        }
        modGlobal::iSelTxt = 1;
        main.Menu(QStringLiteral("mnuEditText"))->Click();
        frmTextProcessor& editor = frmTextProcessor::Instance();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && !(editor.IsLoaded() && editor.widget()->isActiveWindow() &&
                                             QApplication::focusWidget() == editor.txtText->Editor() &&
                                             g_keyboard.Focus() == xcb_window_t(editor.widget()->window()->winId())))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        m_fault = takeReports();
        if (m_fault.isEmpty() && !editor.IsLoaded()) m_fault = QStringLiteral("Edit Text did not open the editor");
    }
    // Printed when the run ends: each row's median per key, and that over the anchor's median.
    void BeforeTearDown() {
        if (frmTextProcessor::Instance().IsLoaded()) frmTextProcessor::Instance().cmdCancel_Click();
        const double bare = Median(anchor);
        for (const auto& [row, runs] : perKey) {
            std::printf("%s: %.2f ms a key (median of %zu)", row.c_str(), Median(runs) * 1000, runs.size());
            if (bare > 0) std::printf(", %.2f bare layouts of the paragraph (%.2f ms)", Median(runs) / bare, bare * 1000);
            std::printf("\n");
        }
    }
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

    QString m_text, m_fault;
    int m_caret = 0;
};

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double t : v) sum += t;
    return v.empty() ? 0 : sum / double(v.size());
}

// The row's counters, and its time per key kept for the ratios printed at the end.
void Count(benchmark::State& state, const Typed& typed, const char* row) {
    const double keys = double(typed.letters.size() + typed.backspaces.size());
    if (keys == 0 || state.error_occurred()) return;
    TypingView::Get().perKey[std::string(row) + '/' + std::to_string(state.range(0))].push_back(typed.Total() / keys);
    state.counters["per_key"] = benchmark::Counter(keys, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["letter_ms"] = 1000 * Mean(typed.letters);
    state.counters["backspace_ms"] = 1000 * Mean(typed.backspaces);
    state.counters["paints"] = typed.paints / keys;
    state.counters["cpu_ms"] = 1000 * typed.cpu / keys;
}

// A phrase typed at the end of the middle word, and backspaced away.
void BM_TypeWords(benchmark::State& state) {
    TypingView& view = TypingView::Get();
    if (!view.Ready(state)) return;
    const QString phrase = QStringLiteral(" the quick brown fox");
    const QString keys = phrase + QString(phrase.size(), u'\b');
    Typed typed;
    for (auto _ : state) {
        const double before = typed.Total();
        if (!view.Type(state, keys, typed)) break;
        state.SetIterationTime(typed.Total() - before);
    }
    Count(state, typed, "BM_TypeWords");
}

// A word of n letters without a break typed after a space at the end of the middle word, letter by
// letter as it grows; then backspaced away with its space. last_ms: the last ten letters, the word
// at its longest.
void BM_TypeLongWord(benchmark::State& state) {
    TypingView& view = TypingView::Get();
    if (!view.Ready(state)) return;
    const int n = int(state.range(0));
    static const QString kSyllables = QStringLiteral("donaudampfschifffahrtsgesellschaftskapitaenswitwe");
    QString word;
    while (word.size() < n) word += kSyllables;
    word.truncate(n);
    const QString keys = u' ' + word + QString(n + 1, u'\b');
    Typed typed;
    std::vector<double> last;
    for (auto _ : state) {
        const double before = typed.Total();
        const size_t from = typed.letters.size();
        if (!view.Type(state, keys, typed)) break;
        state.SetIterationTime(typed.Total() - before);
        last.insert(last.end(), typed.letters.end() - std::min<size_t>(10, typed.letters.size() - from), typed.letters.end());
    }
    Count(state, typed, "BM_TypeLongWord");
    state.counters["last_ms"] = 1000 * Mean(last);
}

// The anchor: the paragraph laid out once in a bare QTextLayout at its print size, as the editor's
// fit check lays it out (a device of one twip a dot, the frame's print width).
void BM_BareLayout(benchmark::State& state) {
    TypingView::Get(); // the same fonts found and loaded as for the typing rows
    const QString text = Paragraph(int(state.range(0)));
    const double width = *modHandleText::PrintSizeFromUnits(kFrameWidth, kPageWidthMM, kPageUnitsWide);
    QImage twips(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(1440 / 0.0254);
    twips.setDotsPerMeterX(dotsPerMeter);
    twips.setDotsPerMeterY(dotsPerMeter);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextOption justified(Qt::AlignJustify);
    justified.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    justified.setUseDesignMetrics(true);
    int lines = 0;
    QElapsedTimer took;
    took.start();
    for (auto _ : state) {
        QTextLayout layout(text, QFont(font, &twips), &twips);
        layout.setTextOption(justified);
        layout.beginLayout();
        double top = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += line.height();
        }
        layout.endLayout();
        benchmark::DoNotOptimize(top);
    }
    TypingView::Get().anchor.push_back(double(took.nsecsElapsed()) / 1e9 / double(state.iterations()));
    state.counters["lines"] = benchmark::Counter(lines, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_TypeWords)->Arg(kWords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypeLongWord)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareLayout)->Arg(kWords)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    Desktop desktop;
    if (const std::string fault = desktop.Start(); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    if (!g_keyboard.Open(desktop.Name())) {
        std::fprintf(stderr, "the virtual X server has no XTest keyboard\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(desktop.Name()));
    // The common main makes the application offscreen by its environment; the platform named on the
    // command line goes before that (and the application takes it out of the arguments).
    std::vector<char*> arguments(argv, argv + argc);
    static char platform[] = "-platform", xcb[] = "xcb";
    arguments.insert(arguments.begin() + 1, {platform, xcb});
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return benchwindow::RunBenchmarks<TypingView>(count, arguments.data());
}
