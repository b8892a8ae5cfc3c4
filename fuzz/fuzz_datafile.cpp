// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a datafile: the check that the catalogues run first, then,
// for what it passes, Allegro's loader and the uses the game makes of the
// objects (a font's text measured and drawn, a bitmap's pixels read), all
// without a fault under the sanitizers.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "input_file.h"
#include "system/datafile_check.h"

static INPUT_FILE dat_file("input.dat");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    // As the sprite catalogue loads: everything converted to the screen's depth.
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_KEEP_TRANS);
    return 0;
}

static void use(const DATAFILE& object, BITMAP* canvas) {
    switch (object.type) {
    case DAT_FONT: {
        FONT* f = (FONT*)object.dat;
        if (text_height(f) < 0 || text_length(f, "Quax 0123") < 0) abort();
        textout_ex(canvas, f, "Quax 0123", 0, 0, 15, -1);
        break;
    }
    case DAT_BITMAP: {
        BITMAP* b = (BITMAP*)object.dat;
        if (b->w > 0 && b->h > 0) getpixel(b, b->w - 1, b->h - 1);
        break;
    }
    case DAT_FILE:
        for (const DATAFILE* inner = (const DATAFILE*)object.dat; inner->type != DAT_END; inner++) use(*inner, canvas);
        break;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!dat_file.write(data, size)) return 0;
    const bool whole = datafile_bytes_whole(std::vector<unsigned char>(data, data + size));
    if (check_datafile(dat_file.name()) != (whole ? DATAFILE_WHOLE : DATAFILE_DAMAGED)) abort();
    if (!whole) return 0;
    DATAFILE* loaded = load_datafile(dat_file.name());
    if (!loaded) return 0;
    BITMAP* canvas = create_bitmap(64, 32);
    for (const DATAFILE* object = loaded; object->type != DAT_END; object++) use(*object, canvas);
    destroy_bitmap(canvas);
    unload_datafile(loaded);
    return 0;
}
