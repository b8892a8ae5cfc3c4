// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "story.txt" (after a first byte that picks the resolution):
// broken into lines of printable bytes that each begin with a blank and fit
// the screen unless they hold one word alone, and drawn as the intro draws
// its frames from the first to past the last line.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_intro.h"
#include "app/globals.h"
#include "frontend/intro_text.h"
#include "input_file.h"

static INPUT_FILE story_file("story.txt");
// The game's fonts when the data is built (QUAX_DATA_DIR), Allegro's own otherwise.
static DATAFILE* font_files[2];

static FONT* story_font(bool lores, int index) {
    DATAFILE* d = font_files[lores];
    return d ? (FONT*)d[index].dat : font;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
#ifdef QUAX_DATA_DIR
    font_files[0] = load_datafile(QUAX_DATA_DIR "/fonts.dat");
    font_files[1] = load_datafile(QUAX_DATA_DIR "/fonts05.dat");
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool lores = data[0] & 1;
    if (!story_file.write(data + 1, size - 1)) return 0;
    if (lores)
        globals.go_lores();
    else
        globals.go_hires();
    FONT* title = story_font(lores, 3);
    FONT* story_face = story_font(lores, 1);

    INTRO_TEXT story(story_file.name(), story_face);
    unsigned lines = 0;
    for (const char* line; (line = story.get_line(lines)); lines++) {
        const size_t n = strlen(line);
        if (n == 0 || line[0] != ' ') abort();
        for (size_t i = 0; i < n; i++) {
            const unsigned char c = line[i];
            if (c < 32 || c > 127) abort();
        }
        // Wider than the screen only as one word alone: " word ".
        const bool one_word = n > 2 && !strchr(line + 1, ' ')[1];
        if (text_length(story_face, line) >= globals.scr_w && !one_word) abort();
    }

    BITMAP* screen_bmp = create_bitmap(globals.scr_w, globals.scr_h);
    const int line_h = text_height(story_face);
    for (int scroll : {-globals.scr_h, 0, (int)(lines / 2) * line_h, (int)lines * line_h})
        draw_intro_frame(screen_bmp, story, scroll, title, story_face);
    destroy_bitmap(screen_bmp);
    return 0;
}
