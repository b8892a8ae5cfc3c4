// SPDX-License-Identifier: GPL-3.0-or-later
// What many tests share: starting Allegro, temporary folders, file bytes, time-limited children, images.
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "display/window_identity.h"
#include "system/background_calls.h"
#include "system/timer_calls.h"

// Gives tests a library started once per process, a temporary working directory, byte helpers, a
// time limit by way of a child process, and bitmap comparison. Both starters remember success in a
// static flag, so repeated calls do nothing. A failed ASSERT leaves them before the flag is set,
// and the next call tries again.
void use_allegro_memory() {
    static bool installed = false;
    if (installed) return;
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(8);
    installed = true;
}

void use_allegro_x11() {
    static bool installed = false;
    if (installed) return;
    ASSERT_NE(getenv("DISPLAY"), nullptr) << "x11 tests run under the test command's Xvfb";
    use_own_background_calls();  // as the game starts the library, with its window
    name_window_class();
    use_own_timer();
    ASSERT_EQ(allegro_init(), 0);
    mark_window();
    ASSERT_EQ(install_keyboard(), 0);
    ASSERT_EQ(install_timer(), 0);
    installed = true;
}

TEMP_DIR::TEMP_DIR() {
    char tmpl[] = "/tmp/quax-test-XXXXXX";
    // mkdtemp writes the name over the X's, so tmpl has to be an array of its own.
    dir = mkdtemp(tmpl);
    char cwd[4096];
    old_cwd = getcwd(cwd, sizeof cwd);
    EXPECT_EQ(chdir(dir.c_str()), 0);
}

TEMP_DIR::~TEMP_DIR() {
    // Leaves the directory before it is removed.
    EXPECT_EQ(chdir(old_cwd.c_str()), 0);
    std::string cmd = "rm -rf '" + dir + "'";
    EXPECT_EQ(system(cmd.c_str()), 0);
}

// Highest byte first: 258 gives 0, 0, 1, 2.
Bytes be(int v) {
    return {(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v};
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<unsigned char> read_bytes(const std::string& filename) {
    std::ifstream in(filename, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string& filename, const std::vector<unsigned char>& bytes) {
    std::ofstream out(filename, std::ios::binary);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

void write_text(const std::string& filename, const std::string& text) {
    write_bytes(filename, std::vector<unsigned char>(text.begin(), text.end()));
}

bool in_child_within(int seconds, const std::function<bool()>& f) {
    // Empties the output buffers, so that the child has no copy to print a second time.
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // When time runs out, SIGALRM kills the child, which then has not exited normally, and the
        // result is false. Zero seconds sets no limit.
        alarm((unsigned)seconds);
        // _exit skips the atexit handlers inherited from the parent, among them the library's.
        _exit(f() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string data_path(const std::string& name) { return std::string(QUAX_DATA_DIR) + "/" + name; }

void fill_pattern(BITMAP* b) {
    // Values run from 100 to 199: at x 10, y 35 it is 100 + 115 % 100 = 115. Neighbours differ
    // both ways, so a shifted copy shows up.
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) putpixel(b, x, y, 100 + (x + 3 * y) % 100);
}

int differing_pixels(BITMAP* a, BITMAP* b) {
    int n = 0;
    // Only the area of a is compared. Where b is smaller, getpixel gives -1 there and the pixel
    // counts as different.
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++) n += getpixel(a, x, y) != getpixel(b, x, y);
    return n;
}
