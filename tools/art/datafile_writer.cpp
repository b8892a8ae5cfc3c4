// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a datafile of bitmaps and palettes byte by byte, so every build gives the same file.
#include "art/datafile_writer.h"

namespace {

// High byte first: 300 goes out as 0x01, 0x2C. Only the low 16 bits survive, so x has to lie in
// 0..65535.
void put16(std::vector<unsigned char>& v, int x) {
    v.push_back((unsigned char)(x >> 8));
    v.push_back((unsigned char)x);
}

}  // namespace

void DATAFILE_WRITER::add_bitmap(const std::string& name, BITMAP* bmp) {
    OBJECT o{name, DAT_BITMAP, {}};
    put16(o.bytes, 8);
    put16(o.bytes, bmp->w);
    put16(o.bytes, bmp->h);
    // Pixels are read straight from the line pointers, one byte each, so this needs an 8-bit
    // memory bitmap.
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) o.bytes.push_back((unsigned char)bmp->line[y][x]);
    objects.push_back(o);
}

void DATAFILE_WRITER::add_palette(const std::string& name, const RGB pal[256]) {
    OBJECT o{name, DAT_PALETTE, {}};
    for (int i = 0; i < 256; i++) {
        o.bytes.push_back(pal[i].r);
        o.bytes.push_back(pal[i].g);
        o.bytes.push_back(pal[i].b);
        // Each entry takes four bytes, 1024 in all. The filler is a fixed 0, not whatever the RGB
        // struct holds there, so it cannot vary between runs.
        o.bytes.push_back(0);
    }
    objects.push_back(o);
}

void DATAFILE_WRITER::add_object(const std::string& name, int type, const std::vector<unsigned char>& bytes) {
    objects.push_back(OBJECT{name, type, bytes});
}

bool DATAFILE_WRITER::save(const std::string& filename) const {
    PACKFILE* f = pack_fopen(filename.c_str(), F_WRITE_PACKED);
    if (!f) return false;
    pack_mputl(DAT_MAGIC, f);
    pack_mputl((long)objects.size(), f);
    for (const OBJECT& o : objects) {
        pack_mputl(DAT_PROPERTY, f);
        pack_mputl(DAT_NAME, f);
        pack_mputl((long)o.name.size(), f);
        pack_fwrite(o.name.data(), (long)o.name.size(), f);
        pack_mputl(o.type, f);
        // Packed size, then unpacked size. They are equal because objects are not compressed one
        // by one; F_WRITE_PACKED compresses the whole stream.
        pack_mputl((long)o.bytes.size(), f);
        pack_mputl((long)o.bytes.size(), f);
        pack_fwrite(o.bytes.data(), (long)o.bytes.size(), f);
    }
    // Read before pack_fclose, which frees f. Closing also flushes, so its result counts too, and
    // it stands first in the && so that the file is closed even after an error.
    bool ok = !pack_ferror(f);
    return pack_fclose(f) == 0 && ok;
}
