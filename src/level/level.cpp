#include "level/level.h"

#include <cstdio>

#include "app/globals.h"

TILE _standard_tile;

LEVEL::LEVEL()
    : tile_painter(get_std_tile_painter()), bgpainter(get_std_bgpainter()), width(0), height(0), tiles(nullptr),
      owns_tile_painter(false), owns_bgpainter(false) {}

LEVEL::~LEVEL() {
    set_tile_data(nullptr);
    if (owns_bgpainter) delete bgpainter;
    if (owns_tile_painter) delete tile_painter;
}

// Ownership is decided when a painter is handed over, so a standard painter
// made anew later can never make the level delete the one it holds.
void LEVEL::set_tile_painter(TILE_PAINTER* p) {
    if (owns_tile_painter) delete tile_painter;
    tile_painter = p;
    owns_tile_painter = p && p != get_std_tile_painter();
}

void LEVEL::set_bgpainter(BGPAINTER* p) {
    if (owns_bgpainter) delete bgpainter;
    bgpainter = p;
    owns_bgpainter = p && p != get_std_bgpainter();
}

void LEVEL::set_tile_data(BITMAP* image) {
    delete[] tiles;
    tiles = nullptr;
    width = height = 0;
    if (!image || image->w <= 0 || image->h <= 0) return;

    width = image->w;
    height = image->h;
    tiles = new TILE[width * height];
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) tiles[x * height + y].set_type(getpixel(image, x, y) & 0xFF);
}

namespace {

enum PCX_HEADER { PCX_MISSING, PCX_DAMAGED, PCX_READABLE };

// Looks at the 128-byte PCX header before the image loader trusts it: the
// loader makes a bitmap of whatever size the header gives (negative sizes
// included) and reads each row as long as the header's line length says.
// Readable: run-length coded 8-bit samples in one or three planes, sizes
// that are not negative and within MAX_IMAGE_PIXELS, and line lengths no
// shorter than the width nor much longer.
PCX_HEADER check_pcx_header(const char* filename) {
    PACKFILE* f = pack_fopen(filename, "rb");
    if (!f) return PCX_MISSING;
    unsigned char h[128];
    const long got = pack_fread(h, sizeof h, f);
    pack_fclose(f);
    if (got != (long)sizeof h) return PCX_DAMAGED;
    auto word = [&h](int at) { return (long)h[at] | ((long)h[at + 1] << 8); };
    const long width = word(8) - word(4) + 1;
    const long height = word(10) - word(6) + 1;
    const long line = word(66);
    const int planes = h[65];
    const bool readable = h[0] == 10 && h[2] == 1 && h[3] == 8 && (planes == 1 || planes == 3) && width > 0 &&
                          height > 0 && width * height <= LEVEL::MAX_IMAGE_PIXELS && line >= width &&
                          line <= width + 16;
    return readable ? PCX_READABLE : PCX_DAMAGED;
}

}  // namespace

bool LEVEL::load_tile_data(const char* filename) {
    const PCX_HEADER header = check_pcx_header(filename);
    if (header != PCX_READABLE) {
        if (header == PCX_DAMAGED)
            fprintf(stderr, "%s: the level image is damaged or too large; the level is left empty\n", filename);
        set_tile_data(nullptr);
        return false;
    }
    int old_conversion = get_color_conversion();
    set_color_conversion(COLORCONV_NONE);
    BITMAP* image = load_bitmap(filename, nullptr);
    set_color_conversion(old_conversion);

    bool usable = image && bitmap_color_depth(image) == 8;
    if (image && !usable)
        fprintf(stderr, "%s: a level image must be an 8-bit palette image; the level is left empty\n", filename);
    set_tile_data(usable ? image : nullptr);
    if (image) destroy_bitmap(image);
    return usable;
}

void LEVEL::drop_columns(int n) {
    if (n > width - 1) n = width - 1;
    if (n <= 0) return;
    const int new_width = width - n;
    TILE* kept = new TILE[new_width * height];
    for (int i = 0; i < new_width * height; ++i) kept[i] = tiles[n * height + i];
    delete[] tiles;
    tiles = kept;
    width = new_width;
}

int LEVEL::cell(int x, int y) const {
    if (x >= width) x = width - 1;
    if (x < 0) x = 0;
    if (y >= height) y = height - 1;
    if (y < 0) y = 0;
    if (x >= width || y >= height) return -1;
    return x * height + y;
}

const TILE& LEVEL::get_tile(int x, int y) const {
    int i = cell(x, y);
    return i < 0 ? _standard_tile : tiles[i];
}

TILE* LEVEL::get_tilep(int x, int y) {
    int i = cell(x, y);
    return i < 0 ? nullptr : &tiles[i];
}

void LEVEL::paint_col(BITMAP* bmp, int x, int col, int pos) const {
    for (int row = 0, py = 0; py < globals.scr_h; ++row, py += globals.tile_size) {
        const TILE& tile = get_tile(col, row);
        if (bgpainter) bgpainter->paint_tile(bmp, pos, x, py);
        if (tile_painter) tile_painter->paint_tile(bmp, x, py, tile);
    }
}
