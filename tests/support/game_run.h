// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_GAME_RUN_H
#define QUAX_TESTS_GAME_RUN_H

// Runs the built game in the current folder as a child process, with its
// standard error kept in a file, and drives its window with xdotool.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "display/sprite_index.h"
#include "menu_keys.h"
#include "shared_memory.h"
#include "test_support.h"
#include "x_window.h"

extern char** environ;

// The output of a shell command.
inline std::string shell_output(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

// Sets an environment variable (or unsets it, for null) for the scope; the
// games started meanwhile see it.
class ENV_VAR {
public:
    ENV_VAR(const char* name, const char* value) : name(name) {
        const char* old = getenv(name);
        had = old != nullptr;
        if (had) previous = old;
        set(value);
    }
    ENV_VAR(const char* name, const std::string& value) : ENV_VAR(name, value.c_str()) {}
    ~ENV_VAR() { set(had ? previous.c_str() : nullptr); }
    ENV_VAR(const ENV_VAR&) = delete;
    ENV_VAR& operator=(const ENV_VAR&) = delete;

private:
    void set(const char* value) {
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    std::string name, previous;
    bool had = false;
};

// Whether the game is installed on this machine in the prefix it was built
// for: a start without data in reach would find that data then.
inline bool data_installed_here() {
    return access(QUAX_INSTALLED_DATA_DIR "/sprites.dat", F_OK) == 0 ||
           access(QUAX_INSTALLED_DATA_DIR "/sprites05.dat", F_OK) == 0;
}

// Whether a file of the data folder is one a game played there wrote (by
// `make run`, say): a test starts from the data alone.
inline bool written_by_a_game(const std::string& name) {
    auto ends_with = [&name](const std::string& end) {
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return name == "quax.hof" || name == "quax.player" || name == "quax.cfg" || ends_with(".qrp") ||
           ends_with(".tmp") || (name.rfind("quax-", 0) == 0 && ends_with(".png"));
}

// Symlinks every file of the built data folder into the current folder,
// except the names given and the files a game played there wrote.
inline void link_data(const std::set<std::string>& except = {}) {
    DIR* d = opendir(QUAX_DATA_DIR);
    ASSERT_NE(d, nullptr);
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == ".." || except.count(name) || written_by_a_game(name)) continue;
        EXPECT_EQ(symlink(data_path(name).c_str(), name.c_str()), 0) << name;
    }
    closedir(d);
}

inline std::string file_text(const std::string& name) {
    std::vector<unsigned char> b = read_bytes(name);
    return std::string(b.begin(), b.end());
}

// Where the whole-program tests keep the pictures they take: build/tests.
inline std::string shots_dir() {
    const std::string binary = QUAX_BINARY;
    return binary.substr(0, binary.rfind('/')) + "/tests/";
}

// Polls `condition` every 100 ms for up to `seconds`; whether it came true.
inline bool wait_until(const std::function<bool()>& condition, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A picture taken with xwd of what `target` names ("-id N" for a window,
// "-root" for the whole display), also saved as `png` when given.
struct WINDOW_SHOT {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[3 * ((size_t)y * w + x)]; }
};

inline WINDOW_SHOT xwd_shot(const std::string& target, const std::string& png = "") {
    WINDOW_SHOT s;
    std::string ppm = "shot.ppm";
    shell_output("xwd -silent " + target + " | /usr/bin/convert xwd:- -depth 8 ppm:" + ppm);
    if (!png.empty()) shell_output("/usr/bin/convert " + ppm + " png:" + png);
    std::vector<unsigned char> b = read_bytes(ppm);
    // The header: "P6", width, height, 255, with '#' comment lines between.
    size_t pos = 2;
    int fields[3] = {0, 0, 0};
    for (int& field : fields) {
        while (pos < b.size() && (isspace(b[pos]) || b[pos] == '#')) {
            if (b[pos] == '#')
                while (pos < b.size() && b[pos] != '\n') pos++;
            else
                pos++;
        }
        while (pos < b.size() && isdigit(b[pos])) field = field * 10 + (b[pos++] - '0');
    }
    pos++;
    s.w = fields[0];
    s.h = fields[1];
    size_t size = 3 * (size_t)s.w * s.h;
    if (b.size() >= 2 && b[0] == 'P' && b[1] == '6' && fields[2] == 255 && b.size() >= pos + size)
        s.rgb.assign(b.begin() + pos, b.begin() + pos + size);
    if (s.rgb.empty()) s.w = s.h = 0;
    return s;
}

inline WINDOW_SHOT window_shot(const std::string& window, const std::string& png = "") {
    return xwd_shot("-id " + window, png);
}

class GAME_RUN {
public:
    // Starts the game (the built one unless another program is named) with
    // the arguments; its stderr goes to "game.err", its stdout to the file
    // named (nowhere unless asked; "" leaves it the test's own).
    explicit GAME_RUN(const std::vector<std::string>& args, const std::string& program = QUAX_BINARY,
                      const std::string& out = "/dev/null")
        : program(program), out(out), args(args) {
        spawn();
    }

    void spawn() {
        std::vector<std::string> argv_s = {program};
        argv_s.insert(argv_s.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argv_s) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 2, "game.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!out.empty()) posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&fa);
    }

    // A game still running at the end of a test is ended as a logout ends
    // it; one that does not end even then is killed outright, and the X
    // server's shared memory that it held is given back for it.
    ~GAME_RUN() {
        if (!running()) return;
        kill(pid, SIGTERM);
        wait_exit(30);
        if (!running()) return;
        fprintf(stderr, "the game did not end on SIGTERM: killed\n");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        remove_shared_memory_created_by(pid);
    }

    // Looks once whether the game is still running.
    bool running() {
        if (!exited && pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return pid > 0 && !exited;
    }

    // Waits up to `seconds` for the game to end; its exit code, or -1 when
    // it is still running or did not end normally.
    int wait_exit(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return exited ? code : -1;
    }

    // Waits up to `seconds` for the game to end with the exit code; on
    // failure says how it ended, or that it did not, with its errors.
    ::testing::AssertionResult exits_with(int expected, double seconds) {
        wait_exit(seconds);
        if (pid <= 0) return ::testing::AssertionFailure() << "the game could not be started";
        if (!exited)
            return ::testing::AssertionFailure() << "the game did not end within " << seconds << " s; its errors:\n"
                                                 << file_text("game.err");
        if (WIFSIGNALED(status))
            return ::testing::AssertionFailure() << "the game ended by signal " << WTERMSIG(status) << "; its errors:\n"
                                                 << file_text("game.err");
        if (code != expected)
            return ::testing::AssertionFailure()
                   << "the game ended with exit status " << code << ", not " << expected << "; its errors:\n"
                   << file_text("game.err");
        return ::testing::AssertionSuccess();
    }

    // Finds the game's window and puts the pointer into it, so that it gets
    // the keys; false when no window showed within the time, with the reason
    // on stderr (the game never started, or how it ended).
    bool find_window(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (window.empty() && std::chrono::steady_clock::now() < until) {
            if (!running()) {
                if (pid <= 0) {
                    fprintf(stderr, "the game could not be started\n");
                    return false;
                }
                fprintf(stderr, "the game ended before its window showed: %s %d\n",
                        WIFSIGNALED(status) ? "signal" : "exit status",
                        WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
                return false;
            }
            std::string found = shell_output("xdotool search --onlyvisible --classname quax 2>/dev/null");
            if (!found.empty())
                window = found.substr(0, found.find('\n'));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (window.empty()) {
            fprintf(stderr, "no window of the game showed within %g s\n", seconds);
            return false;
        }
        shell_output("xdotool mousemove --window " + window + " 20 20");
        return true;
    }

    // Waits for the game's window in its new size after a restart (the new
    // window may get the old one's id) and moves into it.
    bool find_window_of_size(int w, int h) {
        return wait_until(
            [&] {
                window.clear();
                if (!find_window(1)) return false;
                WINDOW_SHOT s = window_shot(window);
                return s.w == w && s.h == h;
            },
            20);
    }

    // Ends the intro with a key and waits until it has faded out. The key
    // must not reach the main menu: pass one that would show there.
    void end_intro(const std::string& key = "Down") {
        keys(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }

    // The window's close button, as a window manager passes it on.
    bool close_window() { return send_close_request(window); }

    // Real X key events, e.g. "Down Down Return", or those of a way through
    // the menus by the captions of their lines (menu_keys.h).
    void keys(const std::string& names) {
        shell_output("xdotool key --delay 60 " + names);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void keys(const MENU_KEYS& way) { keys(way.names()); }

    // A picture of the window's contents, also saved as `png` when given.
    using SHOT = WINDOW_SHOT;
    SHOT shot(const std::string& png = "") { return window_shot(window, png); }

    pid_t pid = -1;
    std::string window;

private:
    std::string program;
    std::string out;
    std::vector<std::string> args;
    bool exited = false;
    int code = -1;
    int status = 0;  // as waitpid gave it
};

// The score's digits in the status line of a 640x480 window, inside the
// dark box that the status line draws over everything (actors and the
// stars behind never show there): they change only when the score does.
inline std::vector<unsigned char> score_digits(const WINDOW_SHOT& s) {
    std::vector<unsigned char> digits;
    if (s.w != 640 || s.h != 480) return digits;
    for (int y = 27; y < 37; y++) digits.insert(digits.end(), s.at(33, y), s.at(88, y));
    return digits;
}

// Points for a game just begun, which a game of 0 never takes a row with:
// the fire key held while the ship sweeps up and down, until the score's
// digits change (the level skip would cost the row). Whether it scored
// within the time.
inline bool score_points(GAME_RUN& game, double seconds = 40) {
    // The digits of no score once the game has faded in: the fade takes
    // the first two seconds.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::vector<unsigned char> nothing = score_digits(game.shot());
    if (nothing.empty()) return false;
    // Digits that differ now and a moment later: the score rose.
    auto risen = [&] {
        if (score_digits(game.shot()) == nothing) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return score_digits(game.shot()) != nothing;
    };
    shell_output("xdotool keydown Control_R");
    bool scored = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int half = 0; !scored && std::chrono::steady_clock::now() < until; half++) {
        const char* way = half % 2 ? "Down" : "Up";
        for (int step = 0; step < 5 && !scored; step++) {
            shell_output(std::string("xdotool keydown ") + way + " sleep 0.5");
            scored = risen();
        }
        shell_output(std::string("xdotool keyup ") + way);
    }
    shell_output("xdotool keyup Up keyup Down keyup Control_R");
    return scored;
}

// While a 640x480 game is playing at full brightness, the status line's white
// text shows in the top left corner of the window.
inline bool in_play(const GAME_RUN::SHOT& s) {
    if (s.w != 640) return false;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 200; x++)
            if (s.at(x, y)[0] >= 200 && s.at(x, y)[1] >= 200 && s.at(x, y)[2] >= 200) return true;
    return false;
}

// Whether the window shows the main menu: its top rows are the menu
// picture through the game palette.
inline bool shows_main_menu(GAME_RUN& game) {
    static std::vector<RGB> expected;
    if (expected.empty()) {
        use_allegro_memory();
        DATAFILE* sprites = load_datafile(data_path("sprites.dat").c_str());
        if (!sprites) return false;
        BITMAP* picture = (BITMAP*)sprites[SPRITE_MENU_BACKGROUND].dat;
        const RGB* pal = (const RGB*)sprites[SPRITE_PALETTE].dat;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 640; x += 8) expected.push_back(pal[getpixel(picture, x, y)]);
        unload_datafile(sprites);
    }
    GAME_RUN::SHOT s = game.shot();
    if (s.w != 640 || s.h != 480) return false;
    size_t i = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 640; x += 8, i++) {
            const unsigned char* p = s.at(x, y);
            const int want[3] = {expected[i].r * 255 / 63, expected[i].g * 255 / 63, expected[i].b * 255 / 63};
            for (int k = 0; k < 3; k++)
                if (std::abs(p[k] - want[k]) > 4) return false;
        }
    return true;
}

inline bool wait_for_main_menu(GAME_RUN& game, double seconds) {
    return wait_until([&] { return shows_main_menu(game); }, seconds);
}

// A game just started, from its window through the intro to the main menu.
inline void start_to_main_menu(GAME_RUN& game) {
    ASSERT_TRUE(game.find_window(30)) << file_text("game.err");
    game.end_intro();
    ASSERT_TRUE(wait_for_main_menu(game, 20)) << "the main menu";
}

// ... and on to a game in play.
inline void start_playing(GAME_RUN& game) {
    ASSERT_NO_FATAL_FAILURE(start_to_main_menu(game));
    game.keys(menu_choice({"Play"}));
    ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 20)) << "the game fades in";
}

// From the main menu, "Exit", then confirmed.
inline MENU_KEYS exit_keys() { return menu_choice({"Exit", "Exit"}); }

// Runs the game (the built one unless another program is named) in the
// current folder through its intro to the main menu and out through
// "Exit"; its exit code. The exit keys wait for the menu, since keys
// pressed before it shows are dropped. `while_in_menu`, when given, looks
// at the running game in its main menu.
inline int run_to_exit(const std::string& program = QUAX_BINARY,
                       const std::function<void(GAME_RUN&)>& while_in_menu = nullptr) {
    GAME_RUN game({"-w"}, program);
    EXPECT_TRUE(game.find_window(30)) << file_text("game.err");
    game.end_intro();
    EXPECT_TRUE(wait_for_main_menu(game, 20)) << "the main menu within 20 s";
    if (while_in_menu) while_in_menu(game);
    game.keys(exit_keys());
    return game.wait_exit(20);
}

#endif
