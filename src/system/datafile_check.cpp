// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a datafile before Allegro loads it: its structure and objects walked against its bytes.
#include "system/datafile_check.h"

#include <allegro.h>

#include <cstdint>

#include "system/file_io.h"
#include "system/lzss_unpack.h"

namespace {

// Nested datafiles deeper than this are taken for damage rather than
// followed.
const int MAX_NESTING = 16;

// A big-endian reader over bytes that fails, and stays failed, once a read
// reaches past their end.
class CURSOR {
public:
    CURSOR(const unsigned char* p, size_t n) : p(p), n(n) {}
    explicit CURSOR(const std::vector<unsigned char>& b) : p(b.data()), n(b.size()) {}

    int64_t get(int bytes) {
        if (!take(bytes)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < bytes; i++) v = (v << 8) | p[pos - bytes + i];
        return v;
    }
    int32_t get32() { return (int32_t)(uint32_t)get(4); }
    int get16s() { return (int16_t)(uint16_t)get(2); }
    int get16() { return (int)get(2); }
    int get8() { return (int)get(1); }
    bool take(int64_t bytes) {
        if (bytes < 0 || (uint64_t)bytes > left()) {
            ok = false;
            pos = n;
            return false;
        }
        pos += (size_t)bytes;
        return ok;
    }
    size_t left() const { return n - pos; }
    const unsigned char* here() const { return p + pos; }
    bool good() const { return ok; }

private:
    const unsigned char* p;
    size_t n;
    size_t pos = 0;
    bool ok = true;
};

bool objects_whole(CURSOR& in, int32_t count, int depth);

// The bytes of a pixel of a bitmap of this colour depth as the loader
// reads it (32 bits without alpha come as three), 0 for a depth it has not.
int pixel_bytes(int bits) {
    switch (bits) {
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 24:
    case 32: return 3;
    case -32: return 4;
    default: return 0;
    }
}

bool bitmap_whole(CURSOR& in) {
    const int bytes = pixel_bytes(in.get16s());
    const int64_t w = in.get16(), h = in.get16();
    return bytes > 0 && in.take(w * h * bytes);
}

// A run-length coded sprite keeps its runs as they are only at 8 bits:
// those of any other depth are decoded to be converted, unchecked.
bool rle_sprite_whole(CURSOR& in) {
    const int bits = in.get16s();
    in.get16();
    in.get16();
    const int32_t size = in.get32();
    return bits == 8 && in.take(size);
}

// Fonts in the format of character ranges; the older formats are not taken.
// The loader gives the whole font the kind of its last range, so the ranges
// must all be of one kind: mono (1 bit a pixel) or colour (8 bits).
bool font_whole(CURSOR& in) {
    if (in.get16s() != 0) return false;
    const int ranges = in.get16();
    if (ranges == 0) return false;
    int kind = -1;
    for (int r = 0; r < ranges && in.good(); r++) {
        const int mono = in.get8();
        const int64_t first = in.get32(), last = in.get32();
        if ((mono != 0 && mono != 1) || (kind >= 0 && mono != kind) || first < 0 || last < first) return false;
        kind = mono;
        // Every glyph takes at least its four bytes of size.
        if ((uint64_t)(last - first + 1) > in.left() / 4) return false;
        for (int64_t c = first; c <= last && in.good(); c++) {
            const int64_t w = in.get16(), h = in.get16();
            in.take(mono ? (w + 7) / 8 * h : w * h);
        }
    }
    return in.good();
}

bool sample_whole(CURSOR& in) {
    const int bits = in.get16s();
    const int freq = in.get16();
    const int64_t length = in.get32();
    const int channels = bits < 0 ? 2 : 1;
    const int bytes = bits == 8 || bits == -8 ? 1 : bits == 16 || bits == -16 ? 2 : 0;
    return bytes > 0 && freq > 0 && length > 0 && in.take(length * channels * bytes);
}

bool midi_whole(CURSOR& in) {
    in.get16();
    for (int track = 0; track < 32; track++) in.take(in.get32());
    return in.good();
}

// What the loader makes of an object's contents by its kind.
bool contents_whole(int32_t type, CURSOR in, int depth) {
    switch (type) {
    case DAT_FILE: {
        const int32_t count = in.get32();
        return in.good() && objects_whole(in, count, depth + 1);
    }
    case DAT_BITMAP:
    case DAT_C_SPRITE:
    case DAT_XC_SPRITE: return bitmap_whole(in);
    case DAT_RLE_SPRITE: return rle_sprite_whole(in);
    case DAT_FONT: return font_whole(in);
    case DAT_SAMPLE: return sample_whole(in);
    case DAT_MIDI: return midi_whole(in);
    // 256 entries of red, green, blue and a padding byte.
    case DAT_PALETTE: return in.left() == 256 * 4;
    default: return true;
    }
}

// One object after its type: the two sizes, then its contents, which a
// negative size says are packed and unpack to that many bytes.
bool object_whole(CURSOR& in, int32_t type, int depth) {
    in.get32();  // the size in the file, which the loader does not go by
    const int64_t size = in.get32();
    if (!in.good()) return false;
    if (size >= 0) {
        const unsigned char* start = in.here();
        return in.take(size) && contents_whole(type, CURSOR(start, (size_t)size), depth);
    }
    if ((uint64_t)-size > MAX_DATAFILE_BYTES) return false;
    std::vector<unsigned char> unpacked;
    in.take((int64_t)lzss_unpack(in.here(), in.left(), (size_t)-size, unpacked));
    return unpacked.size() == (size_t)-size && contents_whole(type, CURSOR(unpacked), depth);
}

// `count` objects, each after any number of properties.
bool objects_whole(CURSOR& in, int32_t count, int depth) {
    if (count < 0 || depth > MAX_NESTING) return false;
    for (int32_t c = 0; c < count;) {
        const int32_t type = in.get32();
        if (!in.good() || type == DAT_END) return false;
        if (type == DAT_PROPERTY) {
            in.get32();  // which property
            if (!in.take(in.get32())) return false;
            continue;
        }
        if (!object_whole(in, type, depth)) return false;
        c++;
    }
    return true;
}

}  // namespace

bool datafile_bytes_whole(const std::vector<unsigned char>& file) {
    if (file.size() < 4) return false;
    const int32_t magic = CURSOR(file).get32();
    std::vector<unsigned char> unpacked;
    CURSOR in(file.data() + 4, file.size() - 4);
    if (magic == (int32_t)F_PACK_MAGIC) {
        lzss_unpack(in.here(), in.left(), MAX_DATAFILE_BYTES + 1, unpacked);
        if (unpacked.size() > MAX_DATAFILE_BYTES) return false;
        in = CURSOR(unpacked);
    } else if (magic != (int32_t)F_NOPACK_MAGIC) {
        return false;
    }
    if (in.get32() != DAT_MAGIC) return false;
    const int32_t count = in.get32();
    return in.good() && objects_whole(in, count, 0);
}

DATAFILE_CHECK check_datafile(const char* filename) {
    std::vector<unsigned char> file;
    if (!read_whole_file(filename, file, MAX_DATAFILE_BYTES + 1)) return DATAFILE_MISSING;
    if (file.size() > MAX_DATAFILE_BYTES) return DATAFILE_DAMAGED;
    return datafile_bytes_whole(file) ? DATAFILE_WHOLE : DATAFILE_DAMAGED;
}
