// SPDX-License-Identifier: GPL-3.0-or-later
// The level compiler: turns a level source into the level image the game
// loads, an 8-bit PCX with one pixel per tile whose value is the tile type
// byte.
//
//   quax_levelc [--check] [--boss] SOURCE [IMAGE.pcx]
//
// --check prints the level's length and tile counts; --boss demands a level
// that ends with a boss (every played level). Any fault is printed as
// "file:line: text" and makes the exit status 1, with no image written.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "level_check.h"
#include "level_source.h"
#include "tile_kind.h"

namespace {

// The palette only helps a paint program show the map: walls grey,
// shootable walls orange, markers blue, power-ups green, enemies red,
// bosses purple.
void make_palette(PALETTE pal) {
    for (int i = 0; i < 256; ++i) {
        TILE_KIND kind = TILE_KIND::of((unsigned char)i);
        RGB c = {0, 0, 0, 0};
        if (kind.shootable)
            c = {63, 32, 0, 0};
        else if (kind.solid)
            c = {40, 40, 44, 0};
        else if (kind.marker)
            c = {10, 20, 63, 0};
        else if (kind.powerup)
            c = {0, 63, 20, 0};
        else if (kind.boss)
            c = {50, 0, 63, 0};
        else if (kind.enemy >= 0)
            c = {63, 0, 0, 0};
        pal[i] = c;
    }
}

bool write_image(const LEVEL_SOURCE& level, const char* filename) {
    BITMAP* image = create_bitmap_ex(8, level.width, LEVEL_SOURCE::ROWS);
    if (!image) return false;
    for (int y = 0; y < LEVEL_SOURCE::ROWS; ++y)
        for (int x = 0; x < level.width; ++x) putpixel(image, x, y, level.at(x, y));
    PALETTE pal;
    make_palette(pal);
    bool ok = save_pcx(filename, image, pal) == 0;
    destroy_bitmap(image);
    return ok;
}

std::string base_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int usage() {
    fprintf(stderr, "usage: quax_levelc [--check] [--boss] SOURCE [IMAGE.pcx]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false, needs_boss = false;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--check"))
            check = true;
        else if (!strcmp(argv[i], "--boss"))
            needs_boss = true;
        else if (argv[i][0] == '-')
            return usage();
        else
            files.push_back(argv[i]);
    }
    if (files.empty() || files.size() > 2) return usage();

    std::vector<std::string> errors;
    LEVEL_SOURCE level;
    LEVEL_CHECK report;
    if (level.read(files[0], errors)) {
        report.run(level, needs_boss, errors);
        if (check) report.print(stdout, base_name(files[0]));
    }
    fflush(stdout);
    for (const std::string& e : errors) fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;

    if (files.size() == 2) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            fprintf(stderr, "quax_levelc: Allegro cannot start\n");
            return 1;
        }
        if (!write_image(level, files[1])) {
            fprintf(stderr, "%s: cannot be written\n", files[1]);
            return 1;
        }
    }
    return 0;
}
