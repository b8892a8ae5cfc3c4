// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite catalogue: the sprite datafile loaded with its masks and runs, bitmaps and palettes by index.
#include "display/spritesys.h"

#include <allegro/internal/aintern.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "actors/ppcd_mask.h"
#include "display/sprite_runs.h"
#include "system/datafile_check.h"

// Loads a datafile through a checked slot and builds, for each bitmap in it, a collision mask and
// drawing runs in arrays parallel to the objects. Lookups go through one bounds and type test, so
// painting and mask queries share the same rule for a bad index. Slots in use are also listed
// centrally, which lets Allegro's shutdown empty them before the catalogues are destroyed.
SPRITESYS spritesys;

int datafile_count(const DATAFILE* data) {
    int n = 0;
    if (data)
        while (data[n].type != DAT_END) n++;
    return n;
}

namespace {

// The slots holding a datafile; made on first use and never destroyed, so
// that catalogues destroyed at exit in any order still find it.
std::vector<DATAFILE**>& held_slots() {
    static std::vector<DATAFILE**>* slots = new std::vector<DATAFILE**>;
    return *slots;
}

// Ends because each release takes its own slot off the list; the reference passed is the
// catalogue's own pointer, so that becomes null too.
void release_all_held() {
    while (!held_slots().empty()) release_datafile(*held_slots().back());
}

}  // namespace

void hold_datafile(DATAFILE*& slot, const char* filename) {
    // Emptied first, so every early return below leaves the slot null.
    release_datafile(slot);
    const DATAFILE_CHECK check = check_datafile(filename);
    if (check == DATAFILE_DAMAGED) fprintf(stderr, "quax: the datafile %s is damaged and is not loaded\n", filename);
    if (check != DATAFILE_WHOLE) return;
    slot = load_datafile(filename);
    if (!slot) return;
    // Registered with the first held slot only; release_datafile removes it with the last.
    if (held_slots().empty()) _add_exit_func(release_all_held, "catalogue datafiles");
    held_slots().push_back(&slot);
}

void release_datafile(DATAFILE*& slot) {
    if (!slot) return;
    std::vector<DATAFILE**>& slots = held_slots();
    // Must compare the slot's address, not the datafile, as the list holds addresses.
    slots.erase(std::remove(slots.begin(), slots.end(), &slot), slots.end());
    if (slots.empty()) _remove_exit_func(release_all_held);
    unload_datafile(slot);
    slot = nullptr;
}

SPRITESYS::SPRITESYS() : data(nullptr), masks(nullptr), runs(nullptr), count(0) {}

SPRITESYS::~SPRITESYS() { unload(); }

void SPRITESYS::load(const char* filename) {
    unload();
    // Sprites arrive in the screen's depth; dithering would spoil the
    // transparent colour and the palette rows the painters step through.
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_KEEP_TRANS);
    hold_datafile(data, filename);
    count = datafile_count(data);
    // With nothing loaded, count is 0 and both arrays are empty but not null; unload still frees
    // them.
    masks = new PPCD_MASK*[count];
    runs = new SPRITE_RUNS*[count];
    for (int i = 0; i < count; i++) {
        const bool bitmap = data[i].type == DAT_BITMAP;
        masks[i] = bitmap ? new PPCD_MASK((BITMAP*)data[i].dat) : nullptr;
        runs[i] = bitmap ? new SPRITE_RUNS((BITMAP*)data[i].dat) : nullptr;
    }
}

void SPRITESYS::unload() {
    if (masks) {
        // Relies on count from load, which stays even when Allegro's shutdown has already emptied
        // data; hence count is reset last.
        for (int i = 0; i < count; i++) delete masks[i];
        delete[] masks;
        masks = nullptr;
    }
    if (runs) {
        for (int i = 0; i < count; i++) delete runs[i];
        delete[] runs;
        runs = nullptr;
    }
    release_datafile(data);
    data = nullptr;
    count = 0;
}

// Testing data as well as count matters after such a shutdown, when count may still be above 0.
void* SPRITESYS::object(int index) const { return data && index >= 0 && index < count ? data[index].dat : nullptr; }

void* SPRITESYS::object(int index, int type) const {
    // The bounds test has to come first, since it guards the read of data[index].type.
    return object(index) && data[index].type == type ? data[index].dat : nullptr;
}

BITMAP* SPRITESYS::get_sprite(int index) { return (BITMAP*)object(index, DAT_BITMAP); }

RGB* SPRITESYS::get_pal(int index) { return (RGB*)object(index, DAT_PALETTE); }

PPCD_MASK* SPRITESYS::get_ppcd_mask(int index) { return masks && get_sprite(index) ? masks[index] : nullptr; }

void SPRITESYS::paint_sprite(BITMAP* bmp, int index, int x, int y) {
    if (runs && get_sprite(index) && runs[index]) runs[index]->draw(bmp, get_sprite(index), x, y);
}

const char* SPRITESYS::get_sprite_name(int index) {
    if (!object(index)) return nullptr;
    return get_datafile_property(&data[index], DAT_NAME);
}

int SPRITESYS::find_sprite(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < count; i++)
        if (ustrcmp(get_sprite_name(i), name) == 0) return i;
    return -1;
}

// Compares addresses, not pixels: a copy of a catalogue bitmap gives -1.
int SPRITESYS::find_sprite(const BITMAP* bmp) {
    for (int i = 0; i < count; i++)
        if (data[i].dat == bmp) return i;
    return -1;
}
