// SPDX-License-Identifier: GPL-3.0-or-later
// The screen systems: opening the graphics mode with its fallbacks, and drawing straight to the screen,
// through memory buffers, or through two or three video pages; fades and frames shown.
#include "display/scrsys.h"

#include <cstdio>

#include "app/globals.h"
#include "display/buffer_mode.h"
#include "display/screen_notice.h"
#include "display/screenshot.h"
#include "display/window_focus.h"
#include "display/x_shared_memory.h"
#include "system/frame_pacer.h"

SCRSYS* SCRSYS::scrsys = nullptr;
int SCRSYS::bufmode = 0;
bool SCRSYS::true_colour = true;
BITMAP* SCRSYS::last_shown = nullptr;

namespace {

const int RETRACES_PER_SECOND = 70;

// The depth of a true-colour screen that the desktop shows without
// converting: its own when it has 15 or 16 bits, else 32.
int true_colour_depth() {
    const int d = desktop_color_depth();
    return d == 15 || d == 16 ? d : 32;
}

// The library shows an 8-bit screen on a true-colour display through the
// colour layouts it starts with; a true-colour mode sets them to the
// display's, after which an 8-bit screen would show red and blue swapped.
// They go back before every 8-bit mode.
struct COLOUR_LAYOUTS {
    int r15, g15, b15, r16, g16, b16, r24, g24, b24, r32, g32, b32, a32;

    static COLOUR_LAYOUTS now() {
        return {_rgb_r_shift_15, _rgb_g_shift_15, _rgb_b_shift_15, _rgb_r_shift_16, _rgb_g_shift_16,
                _rgb_b_shift_16, _rgb_r_shift_24, _rgb_g_shift_24, _rgb_b_shift_24, _rgb_r_shift_32,
                _rgb_g_shift_32, _rgb_b_shift_32, _rgb_a_shift_32};
    }
    void put_back() const {
        _rgb_r_shift_15 = r15, _rgb_g_shift_15 = g15, _rgb_b_shift_15 = b15;
        _rgb_r_shift_16 = r16, _rgb_g_shift_16 = g16, _rgb_b_shift_16 = b16;
        _rgb_r_shift_24 = r24, _rgb_g_shift_24 = g24, _rgb_b_shift_24 = b24;
        _rgb_r_shift_32 = r32, _rgb_g_shift_32 = g32, _rgb_b_shift_32 = b32, _rgb_a_shift_32 = a32;
    }
};
const COLOUR_LAYOUTS start_layouts = COLOUR_LAYOUTS::now();

// An 8-bit mode with the library's own conversion; 0 on success.
int set_indexed_mode(int driver, int w, int h) {
    start_layouts.put_back();
    set_color_depth(8);
    return set_gfx_mode_for_server(driver, w, h);
}

// Whether the display lists a full-screen mode of w x h.
bool offers_mode(int w, int h) {
    const GFX_MODE_LIST* list = get_gfx_mode_list(GFX_XWINDOWS_FULLSCREEN);
    bool found = false;
    for (int i = 0; list && i < list->num_modes; i++)
        found = found || (list->mode[i].width == w && list->mode[i].height == h);
    if (list) destroy_gfx_mode_list(const_cast<GFX_MODE_LIST*>(list));
    return found;
}

}  // namespace

int SCRSYS::set_buffer_mode(int mode) {
    bufmode = mode;
    delete scrsys;
    scrsys = nullptr;
    last_shown = nullptr;
    if (mode == BUFFER_NONE) return NO_SCREEN_SYSTEM;
    SCRSYS* s = get_scrsys();
    if (!s) return NO_SCREEN_SYSTEM;
    return s->_set_screen_mode();
}

SCRSYS* SCRSYS::get_scrsys() {
    if (scrsys) return scrsys;
    switch ((unsigned)bufmode) {
    case BUFFER_NONE: return nullptr;
    case BUFFER_MEMORY_BLIT: scrsys = new SWDB_SCRSYS; break;
    case BUFFER_STRETCH: scrsys = new SWSB_SCRSYS; break;
    case BUFFER_PAGE_FLIP: scrsys = new HWDB_SCRSYS; break;
    case BUFFER_TRIPLE: scrsys = new HWTB_SCRSYS; break;
    default: scrsys = new SCRSYS; break;
    }
    return scrsys;
}

bool SCRSYS::open_screen(int mode) {
    int status = set_buffer_mode(mode);
    // Pages that could not be made, or a layout that they do not suit.
    if (status < 0 && (mode == BUFFER_PAGE_FLIP || mode == BUFFER_TRIPLE) && (screen || !pages_fit())) {
        fprintf(stderr, "quax: the video pages for %s cannot be created here; using Memory Blit\n",
                mode == BUFFER_PAGE_FLIP ? "page flipping" : "triple buffering");
        status = set_buffer_mode(BUFFER_MEMORY_BLIT);
    }
    if (status < 0 || !screen) {
        fprintf(stderr, "quax: cannot set a %dx%d graphics mode: %s\n", globals.scr_w, globals.scr_h, allegro_error);
        return false;
    }
    watch_screenshot_key();
    watch_window_focus();
    return true;
}

BITMAP* SCRSYS::frame_target() {
    SCRSYS* s = get_scrsys();
    return s ? s->_get_backbuf() : screen;
}

void SCRSYS::show_frame() {
    BITMAP* shown = frame_target();
    if (SCRSYS* s = get_scrsys()) s->_flip();
    note_shown(shown);
}

bool SCRSYS::frame_kept() {
    SCRSYS* s = get_scrsys();
    return !s || s->_keeps_frame();
}

void SCRSYS::show_changes(const std::vector<SCREEN_RECT>& changed) {
    BITMAP* shown = frame_target();
    if (SCRSYS* s = get_scrsys()) s->_flip_changes(changed);
    note_shown(shown);
}

void SCRSYS::note_shown(BITMAP* shown) {
    last_shown = shown;
    if (screenshot_asked()) save_screenshot(shown);
}

void SCRSYS::fade(const RGB* from, const RGB* to, int speed) {
    if (speed < 1) speed = 1;
    PALETTE step;
    // The library's fades step with its retrace, simulated 70 times a
    // second where there is none to wait for; this one blocks on a timer
    // at that rate instead of polling for the retrace.
    FRAME_PACER retraces(RETRACES_PER_SECOND);
    for (int passed = 0, pos = 0; pos < 64; pos = passed * speed / 2) {
        fade_interpolate(from, to, step, pos, 0, 255);
        set_palette_range(step, 0, 255, FALSE);
        if (SCRSYS* s = get_scrsys()) s->_show_again();
        passed += retraces.wait_ticks();
    }
    set_palette_range(to, 0, 255, FALSE);
    if (SCRSYS* s = get_scrsys()) s->_show_again();
}

void SCRSYS::fade_in(const RGB* to, int speed) { fade(black_palette, to, speed); }

void SCRSYS::fade_out(int speed) {
    PALETTE now;
    get_palette(now);
    fade(now, black_palette, speed);
}

void SCRSYS::rest_on_show(int ms) {
    if (screenshot_asked() && last_shown) save_screenshot(last_shown);
    // The notice of a shot comes and goes while the picture rests.
    SCRSYS* s = get_scrsys();
    if (s && frame_kept()) s->_flip_changes({});
    rest(ms);
}

int SCRSYS::set_mode(int w, int h) { return set_indexed_mode(globals.gfx_card, w, h); }

std::vector<SCREEN_LAYOUT> SCRSYS::layouts(int w, int h) {
    DISPLAY_FACTS facts;
    facts.driver = globals.gfx_card;
    facts.scale_setting = globals.scale;
    facts.w = w;
    facts.h = h;
    if (get_desktop_resolution(&facts.desktop_w, &facts.desktop_h) != 0) facts.desktop_w = facts.desktop_h = 0;
    facts.offers_own_mode = facts.driver != GFX_AUTODETECT_WINDOWED && offers_mode(w, h);
    return screen_layouts(facts);
}

bool SCRSYS::open_layout(int w, int h, SCREEN_LAYOUT* opened) {
    for (const SCREEN_LAYOUT& l : layouts(w, h)) {
        bool open = false;
        if (true_colour) {
            set_color_depth(true_colour_depth());
            open = set_gfx_mode_for_server(l.driver, l.w, l.h) == 0;
        }
        if (!open) open = set_indexed_mode(l.driver, l.w, l.h) == 0;
        if (!open) continue;
        // Everything the game makes or loads stays 8-bit, whatever the screen.
        set_color_depth(8);
        clear_bitmap(screen);
        if (globals.gfx_card == GFX_AUTODETECT_FULLSCREEN && l.driver == GFX_AUTODETECT_WINDOWED)
            fprintf(stderr, "quax: full screen is not possible here; playing in a window\n");
        *opened = l;
        return true;
    }
    return false;
}

int SCRSYS::_set_screen_mode() { return set_mode(globals.scr_w, globals.scr_h); }

BITMAP* SCRSYS::_get_backbuf() { return screen; }

void SCRSYS::_flip() {}

bool SCRSYS::_keeps_frame() { return true; }

void SCRSYS::_flip_changes(const std::vector<SCREEN_RECT>&) { _flip(); }

void SCRSYS::_show_again() {}

SWDB_SCRSYS::~SWDB_SCRSYS() {
    if (backbuf) destroy_bitmap(backbuf);
    if (noticed) destroy_bitmap(noticed);
}

void SWDB_SCRSYS::create_backbuf() {
    if (backbuf) destroy_bitmap(backbuf);
    backbuf = create_bitmap_ex(8, globals.scr_w, globals.scr_h);
}

int SWDB_SCRSYS::open_for(int w, int h) {
    SCREEN_LAYOUT l;
    if (!open_layout(w, h, &l)) return -1;
    presenter.place(l.x, l.y, w * l.scale, h * l.scale);
    create_backbuf();
    return 0;
}

int SWDB_SCRSYS::_set_screen_mode() { return open_for(globals.scr_w, globals.scr_h); }

BITMAP* SWDB_SCRSYS::_get_backbuf() { return backbuf; }

BITMAP* SWDB_SCRSYS::to_display() {
    notice_on_screen = screen_notice_up();
    if (!notice_on_screen) return backbuf;
    if (noticed && (noticed->w != backbuf->w || noticed->h != backbuf->h)) {
        destroy_bitmap(noticed);
        noticed = nullptr;
    }
    if (!noticed) noticed = create_bitmap_ex(8, backbuf->w, backbuf->h);
    if (!noticed) return backbuf;
    blit(backbuf, noticed, 0, 0, 0, 0, backbuf->w, backbuf->h);
    paint_screen_notice(noticed);
    return noticed;
}

void SWDB_SCRSYS::_flip() { presenter.show(to_display()); }

// Where the notice is or was just now, its place goes along with the
// changes: painted over or painted away.
void SWDB_SCRSYS::_flip_changes(const std::vector<SCREEN_RECT>& changed) {
    const bool notice_was_on_screen = notice_on_screen;
    BITMAP* shown = to_display();
    if (!notice_was_on_screen && !notice_on_screen) {
        if (!changed.empty()) presenter.show(backbuf, changed);
        return;
    }
    std::vector<SCREEN_RECT> parts = changed;
    parts.push_back(screen_notice_rect());
    merge(parts);
    presenter.show(shown, parts);
}

void SWDB_SCRSYS::_show_again() {
    if (backbuf && screen && bitmap_color_depth(screen) != 8) presenter.show(to_display());
}

int SWSB_SCRSYS::_set_screen_mode() { return open_for(320, 200); }

bool SCRSYS::pages_fit() {
    const SCREEN_LAYOUT l = layouts(globals.scr_w, globals.scr_h).front();
    return l.scale == 1 && l.w == globals.scr_w && l.h == globals.scr_h;
}

// Creates the video pages in index order; on the first that cannot be made,
// frees them all again. True when every page exists.
static bool create_pages(BITMAP** pages, int n) {
    for (int i = 0; i < n; i++) {
        pages[i] = create_video_bitmap(globals.scr_w, globals.scr_h);
        if (!pages[i]) return false;
    }
    return true;
}

static void destroy_pages(BITMAP** pages, int n) {
    for (int i = 0; i < n; i++) {
        if (pages[i]) destroy_bitmap(pages[i]);
        pages[i] = nullptr;
    }
}

int SWDB_SCRSYS::open_with_pages(BITMAP** pages, int n) {
    backbuf = nullptr;
    destroy_pages(pages, n);
    if (!pages_fit()) return -1;
    int r = set_mode(globals.scr_w, globals.scr_h);
    if (!create_pages(pages, n)) {
        destroy_pages(pages, n);
        return -1;
    }
    backbuf = pages[1];
    return r;
}

HWDB_SCRSYS::~HWDB_SCRSYS() { delete_buffers(); }

bool HWDB_SCRSYS::_keeps_frame() { return false; }

void HWDB_SCRSYS::delete_buffers() {
    backbuf = nullptr;
    destroy_pages(pages, 2);
}

int HWDB_SCRSYS::_set_screen_mode() {
    const int r = open_with_pages(pages, 2);
    if (backbuf) show_video_bitmap(pages[0]);
    return r;
}

void HWDB_SCRSYS::_flip() {
    if (backbuf == pages[0]) {
        show_video_bitmap(pages[0]);
        backbuf = pages[1];
    } else {
        show_video_bitmap(pages[1]);
        backbuf = pages[0];
    }
}

HWTB_SCRSYS::~HWTB_SCRSYS() { delete_buffers(); }

bool HWTB_SCRSYS::_keeps_frame() { return false; }

void HWTB_SCRSYS::delete_buffers() {
    backbuf = nullptr;
    destroy_pages(pages, 3);
}

int HWTB_SCRSYS::_set_screen_mode() {
    const int r = open_with_pages(pages, 3);
    if (backbuf) request_video_bitmap(pages[0]);
    return r;
}

void HWTB_SCRSYS::_flip() {
    if (backbuf == pages[0]) {
        request_video_bitmap(pages[0]);
        backbuf = (screen == pages[2]) ? pages[1] : pages[2];
    } else if (backbuf == pages[1]) {
        request_video_bitmap(pages[1]);
        backbuf = (screen == pages[2]) ? pages[0] : pages[2];
    } else {
        request_video_bitmap(pages[2]);
        backbuf = (screen == pages[0]) ? pages[1] : pages[0];
    }
}
