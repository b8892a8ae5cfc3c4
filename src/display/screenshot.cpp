// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot key: F12 caught as it arrives, and the shot saved as a numbered, dated PNG file.
#include "display/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "display/png_file.h"
#include "display/screen_notice.h"
#include "system/translation.h"
#include "system/user_folder.h"

namespace {

volatile int asked = 0;  // set by the keyboard's context, taken by the game's
std::string aimed_at;

// How long the screen says that a shot was saved, or not.
const int NOTICE_MS = 2000;

// The path, or "" on failure, said on the screen.
std::string noticed(const std::string& path) {
    show_screen_notice(path.empty() ? _("Screenshot not saved") : _("Screenshot saved"), NOTICE_MS);
    return path;
}
volatile int held = 0;  // F12 is down: a press now is its repeat

}  // namespace

int screenshot_key_filter(int key) { return (key >> 8) == KEY_F12 ? 0 : key; }
END_OF_FUNCTION(screenshot_key_filter)

void screenshot_key_event(int scancode) {
    if ((scancode & 0x7F) != KEY_F12) return;
    const bool press = !(scancode & 0x80);
    if (press && !__atomic_load_n(&held, __ATOMIC_SEQ_CST)) __atomic_store_n(&asked, 1, __ATOMIC_SEQ_CST);
    __atomic_store_n(&held, press ? 1 : 0, __ATOMIC_SEQ_CST);
}
END_OF_FUNCTION(screenshot_key_event)

void watch_screenshot_key() {
    LOCK_FUNCTION(screenshot_key_filter);
    LOCK_FUNCTION(screenshot_key_event);
    LOCK_VARIABLE(asked);
    LOCK_VARIABLE(held);
    keyboard_callback = screenshot_key_filter;
    keyboard_lowlevel_callback = screenshot_key_event;
}

bool screenshot_asked() { return __atomic_exchange_n(&asked, 0, __ATOMIC_SEQ_CST) != 0; }

void aim_screenshots(const std::string& folder) { aimed_at = folder; }

std::string screenshot_folder() {
    if (aimed_at.empty()) return user_folder.path().empty() ? "." : user_folder.path();
    // A folder that cannot be made shows in the failure to save into it.
    std::error_code err;
    std::filesystem::create_directories(aimed_at, err);
    return aimed_at;
}

std::string screenshot_name(const struct tm& when, int n) {
    char name[64];
    strftime(name, sizeof name, "quax-%Y%m%d-%H%M%S", &when);
    std::string s = name;
    if (n > 1) s += "-" + std::to_string(n);
    return s + ".png";
}

std::string save_screenshot(BITMAP* frame) {
    PALETTE pal;
    get_palette(pal);
    const time_t now = time(nullptr);
    struct tm when;
    localtime_r(&now, &when);
    const std::string folder = screenshot_folder();
    // The first free name: "x" opens only a file that does not exist yet.
    for (int n = 1; n < 1000; n++) {
        const std::string path = folder + "/" + screenshot_name(when, n);
        FILE* f = fopen(path.c_str(), "wbx");
        if (!f && errno == EEXIST) continue;
        bool saved = f && write_png8(f, frame, pal);
        if (f && fclose(f) != 0) saved = false;
        if (saved) {
            printf("%s\n", path.c_str());
            fflush(stdout);
            return noticed(path);
        }
        if (f) remove(path.c_str());
        fprintf(stderr, "quax: could not save the screenshot %s\n", path.c_str());
        return noticed("");
    }
    fprintf(stderr, "quax: no free screenshot name left in %s\n", folder.c_str());
    return noticed("");
}
