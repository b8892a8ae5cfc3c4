#include "display/spritesys.h"

#include "actors/ppcd_mask.h"

SPRITESYS spritesys;

int datafile_count(const DATAFILE* data) {
    int n = 0;
    if (data)
        while (data[n].type != DAT_END) n++;
    return n;
}

void release_datafile(DATAFILE* data) {
    if (data && system_driver) unload_datafile(data);
}

SPRITESYS::SPRITESYS() : data(nullptr), masks(nullptr), count(0) {}

SPRITESYS::~SPRITESYS() { unload(); }

void SPRITESYS::load(const char* filename) {
    unload();
    // Sprites arrive in the screen's depth; dithering would spoil the
    // transparent colour and the palette rows the painters step through.
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_KEEP_TRANS);
    data = load_datafile(filename);
    count = datafile_count(data);
    masks = new PPCD_MASK*[count];
    for (int i = 0; i < count; i++)
        masks[i] = data[i].type == DAT_BITMAP ? new PPCD_MASK((BITMAP*)data[i].dat) : nullptr;
}

void SPRITESYS::unload() {
    if (masks) {
        for (int i = 0; i < count; i++) delete masks[i];
        delete[] masks;
        masks = nullptr;
    }
    release_datafile(data);
    data = nullptr;
    count = 0;
}

void* SPRITESYS::object(int index) const {
    return data && index >= 0 && index < count ? data[index].dat : nullptr;
}

BITMAP* SPRITESYS::get_sprite(int index) { return (BITMAP*)object(index); }

RGB* SPRITESYS::get_pal(int index) { return (RGB*)object(index); }

PPCD_MASK* SPRITESYS::get_ppcd_mask(int index) {
    return masks && object(index) ? masks[index] : nullptr;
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

int SPRITESYS::find_sprite(const BITMAP* bmp) {
    for (int i = 0; i < count; i++)
        if (data[i].dat == bmp) return i;
    return -1;
}
