// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_DATAFILE_WRITER_H
#define QUAX_ART_DATAFILE_WRITER_H

#include <allegro.h>

#include <string>
#include <vector>

// Writes an Allegro datafile of bitmaps and palettes, each with a NAME
// property, in the documented format: packed, no dates, no paths, every byte
// decided here, so two runs give identical files.
class DATAFILE_WRITER {
public:
    void add_bitmap(const std::string& name, BITMAP* bmp);  // 8-bit; copied
    void add_palette(const std::string& name, const RGB pal[256]);
    // Any other object (fonts, samples), its bytes already in the format.
    void add_object(const std::string& name, int type, const std::vector<unsigned char>& bytes);
    bool save(const std::string& filename) const;

private:
    struct OBJECT {
        std::string name;
        int type;
        std::vector<unsigned char> bytes;
    };
    std::vector<OBJECT> objects;
};

#endif
