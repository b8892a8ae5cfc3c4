// SPDX-License-Identifier: GPL-3.0-or-later
// A level's tile map: loaded from its image once the file is checked, cut for a later start, and its
// painters.
#include "level/level.h"

#include <cstdio>
#include <vector>

#include "app/globals.h"
#include "system/file_io.h"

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

enum PCX_CHECK { PCX_MISSING, PCX_DAMAGED, PCX_READABLE };

// Only so much of a file is looked at: more than the largest image allowed
// can take, even run-length coded at its worst.
const size_t MAX_PCX_FILE_BYTES = 32 << 20;

// Whether the run-length coded rows of the image, `line` bytes in each of
// `planes` planes, are all there from `pos` on, as the image loader reads
// them: a row ends once its bytes are counted, and a run that reaches past
// its end loses the rest.
bool rows_complete(const std::vector<unsigned char>& b, size_t pos, long height, long line, int planes) {
    for (long row = 0; row < height; row++) {
        for (long x = 0; x < line * planes;) {
            if (pos >= b.size()) return false;
            const unsigned char c = b[pos++];
            if ((c & 0xC0) != 0xC0) {
                x++;
                continue;
            }
            if (pos++ >= b.size()) return false;  // the run's value
            x += c & 0x3F;
        }
    }
    return true;
}

// Looks at a PCX file before the image loader trusts it: the loader makes a
// bitmap of whatever size the 128-byte header gives (negative sizes
// included), reads each row as long as the header's line length says, and
// takes missing bytes for pixels. Readable: a regular file with run-length
// coded 8-bit samples in one or three planes, sizes that are not negative
// and within MAX_IMAGE_PIXELS, line lengths no shorter than the width nor
// much longer, and every row's data present.
PCX_CHECK check_pcx(const char* filename) {
    std::vector<unsigned char> h;
    if (!read_whole_file(filename, h, MAX_PCX_FILE_BYTES)) return PCX_MISSING;
    if (h.size() < 128) return PCX_DAMAGED;
    auto word = [&h](int at) { return (long)h[at] | ((long)h[at + 1] << 8); };
    const long width = word(8) - word(4) + 1;
    const long height = word(10) - word(6) + 1;
    const long line = word(66);
    const int planes = h[65];
    const bool readable = h[0] == 10 && h[2] == 1 && h[3] == 8 && (planes == 1 || planes == 3) && width > 0 &&
                          height > 0 && width * height <= LEVEL::MAX_IMAGE_PIXELS && line >= width &&
                          line <= width + 16;
    return readable && rows_complete(h, 128, height, line, planes) ? PCX_READABLE : PCX_DAMAGED;
}

}  // namespace

bool LEVEL::load_tile_data(const char* filename) {
    const PCX_CHECK check = check_pcx(filename);
    if (check != PCX_READABLE) {
        if (check == PCX_DAMAGED)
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

void LEVEL::paint_cols(BITMAP* bmp, int x, int col, int n, int pos) const {
    const int ts = globals.tile_size;
    // Behind a wall nothing shows.
    auto covered = [&](int i, int row) { return tile_painter && tile_painter->covers(get_tile(col + i, row)); };
    for (int row = 0, py = 0; py < globals.scr_h; ++row, py += ts) {
        for (int i = 0; i < n;) {
            int end = i + 1;
            const bool wall = covered(i, row);
            const TILE& first = get_tile(col + i, row);
            while (end < n && covered(end, row) == wall &&
                   (!wall || get_tile(col + end, row).is_shootable() == first.is_shootable()))
                end++;
            if (!wall && bgpainter) bgpainter->paint_span(bmp, pos, x + i * ts, py, (end - i) * ts);
            if (wall) tile_painter->paint_walls(bmp, x + i * ts, py, end - i, first);
            i = end;
        }
    }
    if (!tile_painter) return;
    for (int i = 0; i < n; i++)
        for (int row = 0, py = 0; py < globals.scr_h; ++row, py += ts)
            if (!covered(i, row)) tile_painter->paint_tile(bmp, x + i * ts, py, get_tile(col + i, row));
}
