// SPDX-License-Identifier: GPL-3.0-or-later
// What showing the frames costs the whole machine, the game beside the
// floor of xlib_floor.cpp at the same scale. The built game runs as a child
// process in a window at 1x, 2x and 3x, silent and with its music on
// ALSA's null device, and is taken through the main menu, play, the pause
// and the pause of a window left. The floor runs all the while on an X
// server of its own beside the game's, so that in each measuring window
// both meet the same shared machine. In each state the CPU of the game
// (all its threads) and of its X server, the same for the floor and its
// server, the wake-ups of the game's threads (voluntary and involuntary
// context switches) and the pixels pushed to the server (its PutImage and
// ShmPutImage requests, seen through the RECORD extension) are taken in
// five windows of a few seconds each; the rows give the medians, and the
// ratio is the median over the windows of the game's CPU with its server's
// divided by the floor's with its server's in the same window. A table of
// every row follows the benchmark's own report. QUAX_BENCH_GAME names
// another build of the game to measure (an older one, for a comparison in
// one run). Needs the X server `make bench` starts (its process named by
// QUAX_X_SERVER_PID, room for a 3x window) and starts the floor's.
// Before the X headers, whose None the test library's headers also name.
#include "private_x_server.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/record.h>
#include <X11/extensions/shmproto.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_window.h"

extern char** environ;

namespace {

const int WINDOWS = 5;              // measuring windows per state
const double WINDOW_SECONDS = 2;    // each
const double SETTLE_SECONDS = 1.5;  // after a state is entered, before measuring

void sleep_s(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

std::string read_file(const std::string& path) {
    std::string text;
    if (FILE* f = fopen(path.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        fclose(f);
    }
    return text;
}

void write_file(const std::string& path, const std::string& text) {
    if (FILE* f = fopen(path.c_str(), "w")) {
        fputs(text.c_str(), f);
        fclose(f);
    }
}

std::vector<std::string> tasks_of(int pid) {
    std::vector<std::string> tasks;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') tasks.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    return tasks;
}

// A process's account so far, summed over its living threads: CPU time from
// the scheduler (nanoseconds, finer than the clock ticks of stat) and its
// context switches.
struct ACCOUNT {
    double cpu_s = 0;
    long long switches = 0;

    static ACCOUNT of(int pid) {
        ACCOUNT a;
        for (const std::string& task : tasks_of(pid)) {
            a.cpu_s += atof(read_file(task + "/schedstat").c_str()) / 1e9;
            const std::string status = read_file(task + "/status");
            for (const char* key : {"\nvoluntary_ctxt_switches:", "\nnonvoluntary_ctxt_switches:"}) {
                const size_t at = status.find(key);
                if (at != std::string::npos) a.switches += atoll(status.c_str() + at + strlen(key));
            }
        }
        return a;
    }
};

// Counts the pixels every client pushes with PutImage and ShmPutImage,
// through a RECORD context of two connections of its own.
class PIXEL_COUNTER {
public:
    explicit PIXEL_COUNTER(const char* display = nullptr)
        : control(XOpenDisplay(display)), data(XOpenDisplay(display)) {
        int major, event, error;
        if (!control || !data || !XQueryExtension(control, "MIT-SHM", &major, &event, &error)) return;
        XRecordRange* range = XRecordAllocRange();
        range->core_requests.first = range->core_requests.last = X_PutImage;
        range->ext_requests.ext_major.first = range->ext_requests.ext_major.last = (unsigned char)major;
        range->ext_requests.ext_minor.first = range->ext_requests.ext_minor.last = X_ShmPutImage;
        shm_major = major;
        XRecordClientSpec all = XRecordAllClients;
        context = XRecordCreateContext(control, 0, &all, 1, &range, 1);
        XFree(range);
        XSync(control, False);
        if (context)
            recorder = std::thread([this] { XRecordEnableContext(this->data, context, seen, (XPointer)this); });
    }
    ~PIXEL_COUNTER() {
        if (recorder.joinable()) {
            XRecordDisableContext(control, context);
            XSync(control, False);
            recorder.join();
            XRecordFreeContext(control, context);
        }
        if (data) XCloseDisplay(data);
        if (control) XCloseDisplay(control);
    }
    bool works() const { return recorder.joinable(); }
    long long pixels() const { return counted.load(); }

private:
    Display *control, *data;
    XRecordContext context = 0;
    int shm_major = 0;
    std::thread recorder;
    std::atomic<long long> counted{0};

    static void seen(XPointer self, XRecordInterceptData* d) {
        PIXEL_COUNTER* c = (PIXEL_COUNTER*)self;
        if (d->category == XRecordFromClient && d->data_len * 4 >= sizeof(xShmPutImageReq)) {
            const unsigned char op = d->data[0];
            if (op == X_PutImage) {
                const xPutImageReq* r = (const xPutImageReq*)d->data;
                c->counted += (long long)r->width * r->height;
            } else if (op == c->shm_major && d->data[1] == X_ShmPutImage) {
                const xShmPutImageReq* r = (const xShmPutImageReq*)d->data;
                c->counted += (long long)r->srcWidth * r->srcHeight;
            }
        }
        XRecordFreeData(d);
    }
};

// One state's medians.
struct FIGURES {
    double program_pct = 0, server_pct = 0, wakeups = 0, pixels = 0;
    double total() const { return program_pct + server_pct; }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A program that shows frames, its X server and the pixels pushed there.
struct SHOWING {
    int pid, server_pid;
    const PIXEL_COUNTER& counter;
};

// One measuring window's figures of a program.
struct WINDOW_FIGURES {
    ACCOUNT program, server;
    long long pixels;
    static WINDOW_FIGURES now(const SHOWING& s) {
        return {ACCOUNT::of(s.pid), ACCOUNT::of(s.server_pid), s.counter.pixels()};
    }
};

// The windows' figures of a program, one list per column, and their medians.
struct WINDOW_LISTS {
    std::vector<double> program, server, wakeups, pixels;

    double add(const WINDOW_FIGURES& a, const WINDOW_FIGURES& b, double t) {
        program.push_back(100 * (b.program.cpu_s - a.program.cpu_s) / t);
        server.push_back(100 * (b.server.cpu_s - a.server.cpu_s) / t);
        wakeups.push_back((b.program.switches - a.program.switches) / t);
        pixels.push_back((b.pixels - a.pixels) / t);
        return program.back() + server.back();  // the window's total
    }
    FIGURES medians() const { return {median(program), median(server), median(wakeups), median(pixels)}; }
};

// A state's figures, the floor's beside them and the median of the
// windows' ratios.
struct PAIRED {
    FIGURES game, floor;
    double ratio = 0;
};

int server_pid() {
    const char* p = getenv("QUAX_X_SERVER_PID");
    return p ? atoi(p) : 0;
}

// The game and the floor measured in the same windows; every floor window
// is added to all_floor as well.
PAIRED measure(const SHOWING& game, const SHOWING& floor, WINDOW_LISTS& all_floor) {
    WINDOW_LISTS g, f;
    std::vector<double> ratios;
    for (int i = 0; i < WINDOWS; i++) {
        const WINDOW_FIGURES g0 = WINDOW_FIGURES::now(game), f0 = WINDOW_FIGURES::now(floor);
        const auto t0 = std::chrono::steady_clock::now();
        sleep_s(WINDOW_SECONDS);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const WINDOW_FIGURES g1 = WINDOW_FIGURES::now(game), f1 = WINDOW_FIGURES::now(floor);
        const double game_total = g.add(g0, g1, t), floor_total = f.add(f0, f1, t);
        all_floor.add(f0, f1, t);
        ratios.push_back(floor_total > 0 ? game_total / floor_total : 0);
    }
    return {g.medians(), f.medians(), median(ratios)};
}

pid_t spawn(const std::vector<std::string>& args, const std::string& err_file = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Every row's figures, for the table at the end, with the floor's total
// beside them and the ratio.
struct ROW {
    std::string state;
    int scale, music;
    FIGURES f;
    double floor_total, ratio;
};
std::vector<ROW> table;

bool ready(benchmark::State& state) {
    if (!getenv("DISPLAY") || server_pid() <= 0) {
        state.SkipWithError("needs the X server of `make bench` (DISPLAY and QUAX_X_SERVER_PID)");
        return false;
    }
    return true;
}

// The floor at a scale on its own X server, running until it is ended.
class FLOOR_BESIDE {
public:
    FLOOR_BESIDE(int scale) : counter(server.display().c_str()) {
        if (!server.display().empty())
            pid = spawn({QUAX_XLIB_FLOOR, std::to_string(scale), "100000", server.display()});
    }
    ~FLOOR_BESIDE() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool running() const { return pid > 0 && counter.works() && waitpid(pid, nullptr, WNOHANG) == 0; }
    SHOWING showing() const { return {pid, server.process(), counter}; }

private:
    PRIVATE_X_SERVER server{"3000x2000x24", PRIVATE_X_SERVER::LEAVE_DISPLAY};
    PIXEL_COUNTER counter;
    pid_t pid = -1;
};

// The game running in a folder of its own, at a scale, silent or with its
// music on ALSA's null device, driven through its states by key presses
// and focus changes sent as the X server delivers a player's.
class GAME_SESSION {
public:
    GAME_SESSION(int scale, bool music) {
        char tmpl[] = "/tmp/quax-bench-XXXXXX";
        folder = mkdtemp(tmpl);
        link_data();
        write_file(folder + "/quax.cfg",
                   "[screen]\nscale = " + std::to_string(scale) + "\n[game]\ndifficulty = easy\ndemo_after = 0\n");
        // HOME holds the ALSA settings: none (so no sound device) or null.
        if (music) write_file(folder + "/.asoundrc", "pcm.!default { type null }\n");
        setenv("HOME", folder.c_str(), 1);
        setenv("QUAX_SAVE_DIR", folder.c_str(), 1);
        if (chdir(folder.c_str()) != 0) return;
        const char* other = getenv("QUAX_BENCH_GAME");
        pid = spawn({other ? other : QUAX_BINARY, "-w"}, folder + "/stderr.txt");
        display = XOpenDisplay(nullptr);
        for (int i = 0; i < 100 && display && !window; i++, sleep_s(0.1))
            window = find_game_window(display, DefaultRootWindow(display));
        if (window) {
            elsewhere = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
            XMapWindow(display, elsewhere);
            XSync(display, False);
        }
    }
    ~GAME_SESSION() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status;
            waitpid(pid, &status, 0);
        }
        if (display) XCloseDisplay(display);
        if (chdir("/") == 0) system(("rm -rf '" + folder + "'").c_str());
    }
    bool running() const { return window != 0; }
    int process() const { return pid; }

    void press(KeySym sym) { send_key(display, window, sym); }
    // The input focus given to the game's window, then to another, as a
    // window manager does when the player clicks elsewhere.
    void leave() {
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        sleep_s(0.2);
        XSetInputFocus(display, elsewhere, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }

    // Goes on to the state named: the states come in this order.
    void enter(const std::string& state) {
        if (state == "menu") press(XK_Return);  // leaves the intro
        if (state == "play") press(XK_Return);  // "Play"
        if (state == "pause") press(XK_Escape);
        if (state == "window_left") press(XK_Return), sleep_s(0.5), leave();  // resumes, then leaves
        sleep_s(state == "play" ? 2 * SETTLE_SECONDS : SETTLE_SECONDS);
    }

private:
    std::string folder;
    pid_t pid = -1;
    Display* display = nullptr;
    Window window = 0, elsewhere = 0;

    void link_data() {
        if (DIR* d = opendir(QUAX_DATA_DIR)) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    if (symlink((std::string(QUAX_DATA_DIR) + "/" + e->d_name).c_str(),
                                (folder + "/" + e->d_name).c_str()) != 0)
                        continue;
            closedir(d);
        }
    }
};

const char* const STATES[] = {"menu", "play", "pause", "window_left"};

// The rows of one session share its game, which goes through the states in
// turn: one benchmark per scale and music, a row per state inside it, and
// a row of the floor's figures over the whole session.
void BM_Game(benchmark::State& state) {
    if (!ready(state)) return;
    const int scale = (int)state.range(0), music = (int)state.range(1);
    for (auto _ : state) {
        FLOOR_BESIDE floor(scale);
        PIXEL_COUNTER counter;
        GAME_SESSION game(scale, music != 0);
        if (!game.running() || !counter.works()) return state.SkipWithError("the game's window did not appear");
        sleep_s(SETTLE_SECONDS);
        if (!floor.running()) return state.SkipWithError("the floor program failed");
        const SHOWING shown{game.process(), server_pid(), counter};
        WINDOW_LISTS all_floor;
        std::vector<ROW> rows;
        for (const char* s : STATES) {
            game.enter(s);
            const PAIRED f = measure(shown, floor.showing(), all_floor);
            rows.push_back({s, scale, music, f.game, f.floor.total(), f.ratio});
            state.counters[std::string(s) + "_vs_floor"] = f.ratio;
            state.counters[std::string(s) + "_wakeups"] = f.game.wakeups;
        }
        const FIGURES whole_floor = all_floor.medians();
        table.push_back({"floor", scale, 0, whole_floor, whole_floor.total(), 1});
        table.insert(table.end(), rows.begin(), rows.end());
    }
}
BENCHMARK(BM_Game)
    ->ArgNames({"scale", "music"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void print_table() {
    printf(
        "\n| state | scale | music | program %% | server %% | together %% | floor %% | ratio | wake-ups/s | "
        "Mpixels/s |\n|---|---|---|---|---|---|---|---|---|---|\n");
    for (const ROW& r : table) {
        printf("| %s | %dx | %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.0f | %.2f |\n", r.state.c_str(), r.scale,
               r.music ? "on" : "off", r.f.program_pct, r.f.server_pct, r.f.total(), r.floor_total, r.ratio,
               r.f.wakeups, r.f.pixels / 1e6);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    print_table();
    benchmark::Shutdown();
    return 0;
}
