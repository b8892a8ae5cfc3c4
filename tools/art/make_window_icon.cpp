// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon program: the program's icon drawn at the sizes a title bar
// and a task bar show, written as a C++ source of the game that holds the
// numbers of the window's _NET_WM_ICON property.
//   make_window_icon <source .cpp> <size in pixels>...
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/app_icon.h"
#include "art/palette.h"
#include "art/png_file.h"

namespace {

// Each size as _NET_WM_ICON holds it: width, height, then the pixels row by
// row as 0xAARRGGBB.
std::vector<unsigned long> icon_numbers(const std::vector<int>& sizes, const RGB pal[256]) {
    std::vector<unsigned long> numbers;
    for (int size : sizes) {
        BITMAP* icon = draw_app_icon(size);
        const std::vector<unsigned char> rgba = rgba_pixels(icon, pal);
        numbers.push_back((unsigned long)icon->w);
        numbers.push_back((unsigned long)icon->h);
        for (size_t i = 0; i < rgba.size(); i += 4)
            numbers.push_back((unsigned long)rgba[i + 3] << 24 | (unsigned long)rgba[i] << 16 |
                              (unsigned long)rgba[i + 1] << 8 | rgba[i + 2]);
        destroy_bitmap(icon);
    }
    return numbers;
}

bool write_source(const char* filename, const std::vector<unsigned long>& numbers) {
    FILE* f = fopen(filename, "w");
    if (!f) return false;
    fputs(
        "// Made by make_window_icon from the program's icon art; not to be edited.\n"
        "#include \"display/window_icon.h\"\n\n"
        "const unsigned long window_icon[] = {\n",
        f);
    for (size_t i = 0; i < numbers.size(); i++) fprintf(f, "0x%08lx,%c", numbers[i], i % 8 == 7 ? '\n' : ' ');
    fputs("};\nconst size_t window_icon_length = sizeof window_icon / sizeof window_icon[0];\n", f);
    return fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 2; i < argc; i++) sizes.push_back(atoi(argv[i]));
    bool sizes_ok = !sizes.empty();
    for (int size : sizes) sizes_ok = sizes_ok && size >= 16 && size <= 256;
    if (!sizes_ok) {
        fprintf(stderr, "usage: %s <source.cpp> <size 16..256>...\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(8);
    PALETTE pal;
    build_palette(pal);
    if (!write_source(argv[1], icon_numbers(sizes, pal))) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
