// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SPRITESYS_H
#define QUAX_DISPLAY_SPRITESYS_H

#include <allegro.h>

class PPCD_MASK;
class SPRITE_RUNS;

// The sprite catalogue: the bitmaps and the palette of the sprite datafile,
// handed out by their index in the file, with one collision mask and the
// opaque runs for drawing per bitmap.
// Any index outside the file, negative included, answers null, and so does
// an object of another kind than asked for.
class SPRITESYS {
public:
    DATAFILE* data;
    PPCD_MASK** masks;
    SPRITE_RUNS** runs;
    int count;

    SPRITESYS();
    ~SPRITESYS();
    SPRITESYS(const SPRITESYS&) = delete;
    SPRITESYS& operator=(const SPRITESYS&) = delete;

    // Unloads what is loaded, loads the file and builds the masks. A file
    // that cannot be loaded leaves the catalogue empty.
    void load(const char* filename);
    void unload();

    BITMAP* get_sprite(int index);
    RGB* get_pal(int index);
    PPCD_MASK* get_ppcd_mask(int index);
    // Draws the bitmap with its top left corner at (x, y) as draw_sprite
    // would, from its runs; nothing for an index that is not a bitmap.
    void paint_sprite(BITMAP* bmp, int index, int x, int y);
    // The object's name, "" for an object without one.
    const char* get_sprite_name(int index);
    // The lowest index with this name (exact) or this object; -1 if none.
    int find_sprite(const char* name);
    int find_sprite(const BITMAP* bmp);

private:
    void* object(int index) const;
    void* object(int index, int type) const;  // null unless of that type
};

extern SPRITESYS spritesys;

// The number of objects of a loaded datafile, in front of its end marker;
// 0 for none.
int datafile_count(const DATAFILE* data);

// Loads a datafile into a catalogue's `slot` (null when it cannot be
// loaded). A file that fails the datafile check is never handed to the
// loader: a damaged one is named on stderr. Objects can only be destroyed while Allegro is installed, and at
// program exit Allegro's atexit handler runs before the catalogues' static
// destructors: so should Allegro be shut down while the slot still holds the
// datafile, its shutdown unloads it and empties the slot.
void hold_datafile(DATAFILE*& slot, const char* filename);

// Unloads the datafile of the slot and empties it (an empty slot is harmless).
void release_datafile(DATAFILE*& slot);

#endif
