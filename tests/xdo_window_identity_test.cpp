// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window as a desktop sees it: the class its desktop entry names,
// the title, the process and machine, and the program's icon at every size
// it carries, pixel for pixel the icon files' where they have the size.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game_run.h"
#include "test_support.h"
#include "x_window.h"

namespace {

// The icon's sizes in _NET_WM_ICON's numbers, each with its pixels; empty
// when the numbers do not divide into whole pictures.
std::map<int, std::vector<unsigned long>> icon_sizes(const std::vector<unsigned long>& numbers) {
    std::map<int, std::vector<unsigned long>> sizes;
    for (size_t at = 0; at < numbers.size();) {
        const unsigned long w = numbers[at], h = at + 1 < numbers.size() ? numbers[at + 1] : 0;
        const size_t end = at + 2 + w * h;
        if (w == 0 || w != h || end > numbers.size()) return {};
        sizes[(int)w].assign(numbers.begin() + at + 2, numbers.begin() + end);
        at = end;
    }
    return sizes;
}

// The icon file of that size as 0xAARRGGBB pixels; empty when there is none.
std::vector<unsigned long> icon_file_pixels(int size) {
    const std::string n = std::to_string(size);
    const std::string png = std::string(QUAX_BUILD_DIR) + "/icons/" + n + "x" + n + "/quax.png";
    if (access(png.c_str(), R_OK) != 0) return {};
    shell_output("/usr/bin/convert " + png + " -depth 8 rgba:icon.rgba");
    const std::vector<unsigned char> rgba = read_bytes("icon.rgba");
    std::vector<unsigned long> pixels;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        pixels.push_back((unsigned long)rgba[i + 3] << 24 | (unsigned long)rgba[i] << 16 |
                         (unsigned long)rgba[i + 1] << 8 | rgba[i + 2]);
    return pixels;
}

// The value of a key of the desktop entry.
std::string desktop_entry(const std::string& key) {
    const std::vector<unsigned char> bytes = read_bytes(std::string(QUAX_SOURCE_DIR) + "/packaging/quax.desktop");
    const std::string entry(bytes.begin(), bytes.end());
    const size_t at = entry.find("\n" + key + "=");
    if (at == std::string::npos) return "";
    const size_t value = at + key.size() + 2;
    return entry.substr(value, entry.find('\n', value) - value);
}

TEST(WindowIdentity, TheWindowCarriesTheGamesClassTitleProcessAndIcon) {
    TEMP_DIR dir;
    link_data();
    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(30)) << file_text("game.err");
    const WINDOW_IDENTITY id = window_identity(game.window);
    EXPECT_EQ(id.name, "quax");
    EXPECT_EQ(id.class_name, "Quax");
    EXPECT_EQ(desktop_entry("StartupWMClass"), id.name) << "the launcher groups the window by its class";
    EXPECT_EQ(id.title, "Q.U.A.X.");
    EXPECT_EQ(id.pid, game.pid);
    char host[HOST_NAME_MAX + 1] = "";
    gethostname(host, sizeof host);
    EXPECT_EQ(id.machine, host);

    const std::map<int, std::vector<unsigned long>> sizes = icon_sizes(id.icon);
    ASSERT_FALSE(sizes.empty()) << id.icon.size() << " numbers in _NET_WM_ICON";
    EXPECT_TRUE(sizes.count(16) && sizes.count(32)) << "the sizes of title bars and task bars";
    int compared = 0;
    for (const auto& [size, pixels] : sizes) {
        EXPECT_EQ(pixels.front() >> 24, 0u) << size << ": the corners are transparent";
        const std::vector<unsigned long> file = icon_file_pixels(size);
        if (file.empty()) continue;
        EXPECT_TRUE(pixels == file) << size << "x" << size << " differs from the icon file";
        compared++;
    }
    EXPECT_GE(compared, 2) << "sizes shared with the icon files";
}

}  // namespace
