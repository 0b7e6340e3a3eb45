// Start-up to the start dialog: the editor (build/bin/vendaro) beside a bare Qt program that shows a
// main window with menus, a folder tree and tabs and then a modal dialog (startup_bare). Both run on a
// virtual X server the bench starts (Xvfb); a start ends when the window with the dialog's title is
// mapped, seen from outside through the X server, and the program is then killed. Each start gets a
// fresh home: a copy of one prepared by a first run of the editor, as a returning user has it. Every
// home's settings point the service at a loopback port on which nothing listens, so no start asks
// the network.
// Prints the ratio of the medians, the load average before and after, and, per row, the shared objects
// mapped when the dialog showed, the size of the main window beneath it (both programs' alike) and
// the scheduler's counts of the program's threads then (main_cpu_ms, main_queued_ms: the main
// thread's time on a core and waiting for one; all_cpu_ms: all live threads' time on a core).
// --busy=N runs N processes that loop on a core beside the starts, in the bench's own session (so
// the scheduler shares the cores between their threads and the program's, as under any load).
// --before=PROGRAM adds a row that starts another build (BM_Start_VendaroBefore), interleaved with the
// others, and its ratio: a copy of main's build in the same program folder gives before and after
// in one run.
//
//   startup_bench [program] [--busy=N] [--before=PROGRAM] [benchmark flags]
//   (program: build/bin/vendaro unless named)
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include "support/refused_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Display {
    pid_t server = 0;
    std::string name;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmName = 0;
} g;

fs::path g_work;          // the bench's temporary folder
fs::path g_templateHome;  // the returning user's home

xcb_atom_t Atom(const char* name) {
    auto* r = xcb_intern_atom_reply(g.c, xcb_intern_atom(g.c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

bool StartDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    g.server = fork();
    if (g.server == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    std::string number;
    // The server writes its display's number and a newline, and keeps the pipe open.
    for (ssize_t n; number.find('\n') == std::string::npos && (n = read(fds[0], buf, sizeof buf)) > 0;)
        number.append(buf, size_t(n));
    close(fds[0]);
    number = number.substr(0, number.find('\n'));
    if (number.empty()) return false;
    g.name = ":" + number;
    g.c = xcb_connect(g.name.c_str(), nullptr);
    if (xcb_connection_has_error(g.c)) return false;
    g.root = xcb_setup_roots_iterator(xcb_get_setup(g.c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(g.c, g.root, XCB_CW_EVENT_MASK, &mask);
    g.netWmName = Atom("_NET_WM_NAME");
    xcb_flush(g.c);
    return true;
}

std::string WindowName(xcb_window_t w) {
    for (const auto& [atom, type] : {std::pair{g.netWmName, xcb_atom_t(XCB_GET_PROPERTY_TYPE_ANY)}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_GET_PROPERTY_TYPE_ANY)}}) {
        auto* r = xcb_get_property_reply(g.c, xcb_get_property(g.c, 0, w, atom, type, 0, 256), nullptr);
        std::string name;
        if (r && xcb_get_property_value_length(r) > 0)
            name.assign(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
        std::free(r);
        if (!name.empty()) return name;
    }
    return {};
}

void Drain() {
    while (auto* e = xcb_poll_for_event(g.c)) std::free(e);
}

// Waits until a mapped window has the title (its name may come after the map); false after 60 s.
// mapped: the windows mapped meanwhile and still mapped.
bool WaitForWindow(const std::string& title, std::set<xcb_window_t>& mapped) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* e = xcb_poll_for_event(g.c);
        if (!e) {
            pollfd p{xcb_get_file_descriptor(g.c), POLLIN, 0};
            poll(&p, 1, 100);
            if (xcb_connection_has_error(g.c)) return false;
            continue;
        }
        xcb_window_t check = 0;
        switch (e->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            check = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            mapped.insert(check);
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(g.c, check, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(g.c);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (mapped.count(p->window) && (p->atom == g.netWmName || p->atom == XCB_ATOM_WM_NAME)) check = p->window;
            break;
        }
        case XCB_UNMAP_NOTIFY: mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window); break;
        default: break;
        }
        std::free(e);
        if (check && WindowName(check) == title) return true;
    }
    return false;
}

// The size of the mapped window with this title, or 0 x 0.
std::pair<int, int> WindowSize(const std::set<xcb_window_t>& mapped, const std::string& title) {
    for (const xcb_window_t w : mapped) {
        if (WindowName(w) != title) continue;
        auto* r = xcb_get_geometry_reply(g.c, xcb_get_geometry(g.c, w), nullptr);
        const std::pair<int, int> size = r ? std::pair<int, int>{r->width, r->height} : std::pair{0, 0};
        std::free(r);
        return size;
    }
    return {0, 0};
}

// What the scheduler counted for the program's threads when the dialog showed, in ms: the main
// thread's time on a core and its time runnable but waiting for one, and all live threads' time on
// a core (/proc/PID/task/TID/schedstat).
struct Schedule {
    double mainRun = 0, mainQueued = 0, allRun = 0;
};

Schedule ReadSchedule(pid_t pid) {
    Schedule s;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        double run = 0, queued = 0;
        std::ifstream(task.path() / "schedstat") >> run >> queued;
        s.allRun += run / 1e6;
        if (task.path().filename() == std::to_string(pid)) {
            s.mainRun = run / 1e6;
            s.mainQueued = queued / 1e6;
        }
    }
    return s;
}

int CountSharedObjects(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos) objects.insert(path);
    }
    return int(objects.size());
}

// The home's settings name the service at the refused port, unless they already name one.
bool PointServiceAtLoopback(const fs::path& home) {
    const fs::path folder = home / ".config" / "Vendaro", file = folder / "Vendaro.conf";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("[Service]") != std::string::npos) return true;
    if (testsupport::RefusedLoopbackPort() == 0) return false;
    fs::create_directories(folder);
    const std::string site = "http://127.0.0.1:" + std::to_string(testsupport::RefusedLoopbackPort()) + "/";
    std::ofstream out(file, std::ios::app);
    out << "\n[Service]\nServiceURL=" << site << "vendaro.php\nSiteURL=" << site << "\nUploadHost=127.0.0.1\nUploadPort="
        << testsupport::RefusedLoopbackPort() << "\n";
    out.close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    return bool(out);
}

// One start in a fresh copy of the prepared home; the time from the start to the dialog on screen.
struct Start {
    bool shown = false;
    double seconds = 0;
    int objects = 0;
    std::pair<int, int> mainWindow{0, 0};
    Schedule schedule;
};

// With keptHome the start runs in that home and leaves it (the first start that makes the template).
Start RunOnce(const char* program, const std::string& title, const std::string& mainTitle, const fs::path& homeTemplate,
              const fs::path& keptHome = {}) {
    static int run = 0;
    const fs::path root = g_work / ("run" + std::to_string(++run));
    const fs::path home = keptHome.empty() ? root / "home" : keptHome, runtime = root / "runtime", cwd = root / "cwd";
    fs::create_directories(root);
    if (!homeTemplate.empty()) fs::copy(homeTemplate, home, fs::copy_options::recursive);
    fs::create_directories(home);
    if (!PointServiceAtLoopback(home)) {
        std::fprintf(stderr, "the home's settings could not name a loopback service\n");
        return {};
    }
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    fs::create_directories(cwd);
    Drain();
    Start result;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const char* v : {"VENDARO_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DATA_DIRS",
                              "XDG_CONFIG_DIRS", "WAYLAND_DISPLAY", "SESSION_MANAGER"})
            unsetenv(v);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("DISPLAY", g.name.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::set<xcb_window_t> mapped;
    result.shown = WaitForWindow(title, mapped);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (result.shown) {
        result.schedule = ReadSchedule(pid);
        result.objects = CountSharedObjects(pid);
        result.mainWindow = WindowSize(mapped, mainTitle);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    Drain();
    fs::remove_all(root);
    return result;
}

void Row(benchmark::State& state, const char* program, const std::string& mainTitle) {
    const std::string title = mainTitle + " - Start";
    double objects = 0, width = 0, height = 0, mainRun = 0, mainQueued = 0, allRun = 0;
    for (auto _ : state) {
        const Start s = RunOnce(program, title, mainTitle, g_templateHome);
        if (!s.shown) {
            state.SkipWithError((std::string("no window '") + title + "' from " + program).c_str());
            break;
        }
        state.SetIterationTime(s.seconds);
        objects += s.objects;
        width += s.mainWindow.first;
        height += s.mainWindow.second;
        mainRun += s.schedule.mainRun;
        mainQueued += s.schedule.mainQueued;
        allRun += s.schedule.allRun;
    }
    state.counters["objects"] = benchmark::Counter(objects, benchmark::Counter::kAvgIterations);
    state.counters["width"] = benchmark::Counter(width, benchmark::Counter::kAvgIterations);
    state.counters["height"] = benchmark::Counter(height, benchmark::Counter::kAvgIterations);
    state.counters["main_cpu_ms"] = benchmark::Counter(mainRun, benchmark::Counter::kAvgIterations);
    state.counters["main_queued_ms"] = benchmark::Counter(mainQueued, benchmark::Counter::kAvgIterations);
    state.counters["all_cpu_ms"] = benchmark::Counter(allRun, benchmark::Counter::kAvgIterations);
}

void BM_Start_BareQt(benchmark::State& state) { Row(state, STARTUP_BARE, "Bare"); }
const char* g_program = VENDARO_PROGRAM;
void BM_Start_Vendaro(benchmark::State& state) { Row(state, g_program, "Vendaro"); }

BENCHMARK(BM_Start_BareQt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Start_Vendaro)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The console report, and the ratio of the two rows' medians at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
            if (r.run_type == Run::RT_Iteration) singles[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median of the repetitions, or the one run without repetitions.
    double Median(const std::string& row) const {
        if (const auto m = medians.find(row); m != medians.end()) return m->second;
        const auto s = singles.find(row);
        return s == singles.end() ? 0 : s->second;
    }
    std::map<std::string, double> medians, singles;
};

// The machine's load beside the starts: processes that loop until the bench kills them.
std::vector<pid_t> g_busy;

void StartBusy(int count) {
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            volatile unsigned long n = 0;
            for (;;) n = n + 1;
        }
        if (pid > 0) g_busy.push_back(pid);
    }
}

void StopBusy() {
    for (const pid_t pid : g_busy) kill(pid, SIGKILL);
    for (const pid_t pid : g_busy) waitpid(pid, nullptr, 0);
    g_busy.clear();
}

double LoadAverage() {
    double one = 0;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

// With a load asked for, the one-minute average is given time to show it (at most a minute).
void WaitForLoad(int busy) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (busy > 0 && LoadAverage() < busy && std::chrono::steady_clock::now() < deadline) sleep(1);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Another build of the program may be named (one in the same folder shares its program folder).
    static std::string named, before;
    int busy = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--busy=", 0) == 0)
            busy = std::atoi(arg.c_str() + 7);
        else if (arg.rfind("--before=", 0) == 0)
            before = fs::absolute(arg.substr(9)).string();
        else
            g_program = (named = fs::absolute(arg).string()).c_str(); // the start runs elsewhere
    }
    // The homes lie beside the bench program, not in /tmp: the folder tree lists a home's parents, and
    // like /home theirs hold few entries, where a shared /tmp holds hundreds.
    std::string pattern = (fs::canonical("/proc/self/exe").parent_path() / "startup_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    g_work = pattern;
    const bool displayStarted = StartDisplay();
    // The server goes with the bench, however it ends.
    std::atexit([] {
        if (g.server > 0) kill(g.server, SIGTERM);
        StopBusy();
    });
    if (!displayStarted) {
        std::fprintf(stderr, "the virtual X server (Xvfb) did not start\n");
        return 1;
    }
    // The returning user: the home that a first start left, its data folder made.
    g_templateHome = g_work / "template";
    if (!RunOnce(g_program, "Vendaro - Start", "Vendaro", {}, g_templateHome).shown) {
        std::fprintf(stderr, "the first start did not show the start dialog\n");
        return 1;
    }
    if (!before.empty())
        benchmark::RegisterBenchmark("BM_Start_VendaroBefore", [](benchmark::State& state) { Row(state, before.c_str(), "Vendaro"); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    StartBusy(busy);
    WaitForLoad(busy);
    const double loadBefore = LoadAverage();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double loadAfter = LoadAverage();
    StopBusy();
    const double bare = reporter.Median("BM_Start_BareQt"), ours = reporter.Median("BM_Start_Vendaro");
    std::printf("busy processes: %d; load average (1 minute) before and after the rows: %.2f, %.2f\n", busy, loadBefore,
                loadAfter);
    if (bare > 0 && ours > 0) std::printf("start-up ratio (Vendaro / bare Qt, medians): %.2f\n", ours / bare);
    if (const double earlier = reporter.Median("BM_Start_VendaroBefore"); bare > 0 && earlier > 0)
        std::printf("start-up ratio of the build before (medians): %.2f\n", earlier / bare);
    kill(g.server, SIGTERM);
    waitpid(g.server, nullptr, 0);
    g.server = 0;
    fs::remove_all(g_work);
    benchmark::Shutdown();
    return 0;
}
