// SPDX-License-Identifier: GPL-3.0-or-later
// The intro: the title fading in and the story rising behind it in its height gradient, until the story
// has gone by or a key or button ends it.
#include "app/app_intro.h"

#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/globals.h"
#include "app/intro_picture.h"
#include "audio/music_choice.h"
#include "display/fonts.h"
#include "display/scrsys.h"
#include "frontend/intro_text.h"
#include "system/frame_pacer.h"
#include "system/gamepad.h"
#include "system/press_watch.h"
#include "system/quit_request.h"
#include "system/translation.h"

namespace {

// A colour step is 32767 units high, and the dither draws from 0 to 32767:
// the C library's rand() may reach further (2^31 - 1 here), so only its low
// fifteen bits are used. Painting draws from the C library, never from the
// game's generator: however long the intro runs, no game changes.
const long long STEP_UNITS = 32767;

int dither_draw() { return rand() & 32767; }

}  // namespace

INTRO_COLOURS intro_colours(int index) {
    // Just above the text's bright range the steps darken through the
    // background's own row down to black, then the menu ramp brightens.
    static const INTRO_COLOURS dark[] = {{35, 35}, {34, 34}, {33, 33}, {32, 32}, {0, 0}};
    if (index < 5) return dark[index < 0 ? 0 : index];
    return {(index > 20 ? 20 : index) + 139, 0};
}

int intro_colour_index(int y, int top, int scr_h) {
    const int span = scr_h - top;
    const int draw = dither_draw();
    if (span <= 0) return 0;
    const long long q = (long long)(y - top) * INTRO_COLOUR_STEPS * STEP_UNITS / span;
    int index = (int)(q / STEP_UNITS);
    if (draw < q - STEP_UNITS * index) index++;
    if (index < 0) return 0;
    return index >= INTRO_COLOUR_STEPS ? INTRO_COLOUR_STEPS - 1 : index;
}

void draw_intro_title(BITMAP* bmp, FONT* title_font) {
    const int title_h = text_height(title_font);
    textprintf_centre_ex(bmp, title_font, globals.scr_w / 2, (globals.scr_h - title_h) / 2, -1, -1, "Q.U.A.X.");
}

bool story_gone(const INTRO_TEXT& story, int scroll, FONT* story_font) {
    return scroll >= 0 && !story.get_line(scroll / text_height(story_font));
}

void draw_intro_frame(BITMAP* bmp, const INTRO_TEXT& story, int scroll, FONT* title_font, FONT* story_font) {
    INTRO_PICTURE(story, title_font, story_font).draw(bmp, scroll, true);
}

bool APP::intro_sequence() {
    follow_music({MUSIC_SCENE::INTRO});
    PRESS_WATCH watch;  // Shift, Ctrl, Alt and a click end it too
    const RGB* target_palette = palette ? palette : default_palette;
    clear_to_color(SCRSYS::frame_target(), INTRO_BACKGROUND);
    set_palette(black_palette);

    FONT* title_font = fonts ? fonts->get_font(3) : font;
    FONT* story_font = fonts ? fonts->get_font(1) : font;
    // TRANSLATORS: the story's file in this language, story.<language>.txt.
    const char* translated_story = _("story.txt");
    const bool translated = strcmp(translated_story, "story.txt") != 0 && exists(translated_story);
    INTRO_TEXT* story = new INTRO_TEXT(translated ? translated_story : "story.txt", story_font, translated);

    draw_intro_title(SCRSYS::frame_target(), title_font);
    SCRSYS::show_frame();
    SCRSYS::fade_in(target_palette, 2);

    // The story rises one pixel every second frame from just below the
    // bottom edge; the first frame does not move it. It has gone by when
    // its last line has left the top edge.
    int scroll = -globals.scr_h;
    bool key_pressed = false;
    FRAME_PACER pacer;
    INTRO_PICTURE picture(*story, title_font, story_font);
    for (bool first = true, second_frame = false; !story_gone(*story, scroll, story_font);
         first = false, second_frame = !second_frame) {
        if (second_frame) scroll++;
        const bool whole = first || !SCRSYS::frame_kept();
        const std::vector<SCREEN_RECT> changed = picture.draw(SCRSYS::frame_target(), scroll, whole);
        if (whole)
            SCRSYS::show_frame();
        else
            SCRSYS::show_changes(changed);
        poll_joystick();
        key_pressed = keypressed() || watch.pressed() || pad_button_held();
        if (key_pressed || quit_requested()) break;
        // A key that comes before the next frame is due ends the intro with
        // that frame, drawn at once.
        while (!pacer.wait() && !keypressed() && !watch.pressed()) {}
    }

    delete story;
    // The key that ended the intro is not meant for the main menu.
    clear_keybuf();
    SCRSYS::fade_out(2);
    // Twice, so that both pages of a page-flipping screen end up cleared.
    for (int i = 0; i < 2; i++) {
        clear_bitmap(SCRSYS::frame_target());
        SCRSYS::show_frame();
    }
    set_palette(target_palette);
    return key_pressed;
}
