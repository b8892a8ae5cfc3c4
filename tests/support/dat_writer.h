// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_DAT_WRITER_H
#define QUAX_TESTS_DAT_WRITER_H

// Writes small uncompressed Allegro datafiles for tests: 8-bit bitmaps,
// palettes, 8-bit mono samples, one-glyph fonts and objects of any bytes,
// each with an optional name.
#include <allegro.h>

#include <string>
#include <vector>

#include "test_support.h"

class DAT_WRITER {
public:
    // `pixels` row by row, w * h palette indices.
    DAT_WRITER& bitmap(int w, int h, const std::vector<unsigned char>& pixels, const char* name = nullptr) {
        std::vector<unsigned char> body;
        put16(body, 8);
        put16(body, w);
        put16(body, h);
        body.insert(body.end(), pixels.begin(), pixels.end());
        return object(DAT_BITMAP, body, name);
    }

    // A w x h bitmap filled with one colour.
    DAT_WRITER& solid(int w, int h, unsigned char color, const char* name = nullptr) {
        return bitmap(w, h, std::vector<unsigned char>(w * h, color), name);
    }

    DAT_WRITER& palette(const char* name = nullptr) {
        std::vector<unsigned char> body;
        for (int i = 0; i < 256; i++) body.insert(body.end(), {(unsigned char)(i / 4), 0, 0, 0});
        return object(DAT_PALETTE, body, name);
    }

    DAT_WRITER& sample(int length, const char* name = nullptr) {
        std::vector<unsigned char> body;
        put16(body, 8);
        put16(body, 11025);
        put32(body, length);
        for (int i = 0; i < length; i++) body.push_back((unsigned char)(128 + (i % 2 ? 40 : -40)));
        return object(DAT_SAMPLE, body, name);
    }

    // A mono font of one glyph, the blank, `w` pixels wide and `h` high.
    DAT_WRITER& font(int w, int h, const char* name = nullptr) {
        std::vector<unsigned char> body;
        put16(body, 0);     // the format of character ranges
        put16(body, 1);     // one range
        body.push_back(1);  // mono
        put32(body, ' ');
        put32(body, ' ');
        put16(body, w);
        put16(body, h);
        body.insert(body.end(), (size_t)((w + 7) / 8 * h), 0);
        return object(DAT_FONT, body, name);
    }

    DAT_WRITER& object(int type, const std::vector<unsigned char>& body, const char* name = nullptr) {
        if (name) {
            put32(objects, DAT_PROPERTY);
            put32(objects, DAT_NAME);
            put32(objects, (long)std::string(name).size());
            objects.insert(objects.end(), name, name + std::string(name).size());
        }
        put32(objects, type);
        put32(objects, (long)body.size());
        put32(objects, (long)body.size());
        objects.insert(objects.end(), body.begin(), body.end());
        count++;
        return *this;
    }

    // The file's bytes, and the file.
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> file;
        put32(file, F_NOPACK_MAGIC);
        put32(file, DAT_MAGIC);
        put32(file, count);
        file.insert(file.end(), objects.begin(), objects.end());
        return file;
    }

    void save(const std::string& filename) const { write_bytes(filename, bytes()); }

    static void put16(std::vector<unsigned char>& out, int v) {
        out.push_back((unsigned char)(v >> 8));
        out.push_back((unsigned char)v);
    }
    static void put32(std::vector<unsigned char>& out, long v) {
        put16(out, (int)(v >> 16));
        put16(out, (int)(v & 0xFFFF));
    }

private:
    std::vector<unsigned char> objects;
    int count = 0;
};

#endif
