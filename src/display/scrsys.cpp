#include "display/scrsys.h"

#include <cstdio>

#include "app/globals.h"

SCRSYS* SCRSYS::scrsys = nullptr;
int SCRSYS::bufmode = 0;

int SCRSYS::set_buffer_mode(int mode) {
    bufmode = mode;
    delete scrsys;
    scrsys = nullptr;
    if (mode == 0) return 0xDEAF;
    SCRSYS* s = get_scrsys();
    if (!s) return 0xDEAF;
    return s->_set_screen_mode();
}

SCRSYS* SCRSYS::get_scrsys() {
    if (scrsys) return scrsys;
    switch ((unsigned)bufmode) {
        case 0: return nullptr;
        case 2: scrsys = new SWDB_SCRSYS; break;
        case 3: scrsys = new SWSB_SCRSYS; break;
        case 4: scrsys = new HWDB_SCRSYS; break;
        case 5: scrsys = new HWTB_SCRSYS; break;
        default: scrsys = new SCRSYS; break;
    }
    return scrsys;
}

bool SCRSYS::open_screen(int mode) {
    int status = set_buffer_mode(mode);
    if (status < 0 && (mode == 4 || mode == 5) && screen) {
        fprintf(stderr, "quax: the video pages for %s cannot be created here; using Memory Blit\n",
                mode == 4 ? "page flipping" : "triple buffering");
        status = set_buffer_mode(2);
    }
    if (status < 0 || !screen) {
        fprintf(stderr, "quax: cannot set a %dx%d graphics mode: %s\n", globals.scr_w, globals.scr_h,
                allegro_error);
        return false;
    }
    return true;
}

BITMAP* SCRSYS::frame_target() {
    SCRSYS* s = get_scrsys();
    return s ? s->_get_backbuf() : screen;
}

void SCRSYS::show_frame() {
    if (SCRSYS* s = get_scrsys()) s->_flip();
}

bool SCRSYS::frame_kept() {
    SCRSYS* s = get_scrsys();
    return !s || s->_keeps_frame();
}

void SCRSYS::show_changes(const std::vector<SCREEN_RECT>& changed) {
    if (SCRSYS* s = get_scrsys()) s->_flip_changes(changed);
}

int SCRSYS::set_mode(int w, int h) {
    set_color_depth(globals.color_depth);
    return set_gfx_mode(globals.gfx_card, w, h, 0, 0);
}

int SCRSYS::_set_screen_mode() { return set_mode(globals.scr_w, globals.scr_h); }

BITMAP* SCRSYS::_get_backbuf() { return screen; }

void SCRSYS::_flip() {}

bool SCRSYS::_keeps_frame() { return true; }

void SCRSYS::_flip_changes(const std::vector<SCREEN_RECT>&) { _flip(); }

SWDB_SCRSYS::~SWDB_SCRSYS() {
    if (backbuf) destroy_bitmap(backbuf);
}

void SWDB_SCRSYS::create_backbuf() {
    if (backbuf) destroy_bitmap(backbuf);
    backbuf = create_bitmap(globals.scr_w, globals.scr_h);
}

int SWDB_SCRSYS::_set_screen_mode() {
    int r = set_mode(globals.scr_w, globals.scr_h);
    create_backbuf();
    return r;
}

BITMAP* SWDB_SCRSYS::_get_backbuf() { return backbuf; }

void SWDB_SCRSYS::copy_to_screen(bool stretch) {
    acquire_bitmap(screen);
    acquire_bitmap(backbuf);
    if (stretch)
        stretch_blit(backbuf, screen, 0, 0, backbuf->w, backbuf->h, 0, 0, SCREEN_W, SCREEN_H);
    else
        blit(backbuf, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    release_bitmap(backbuf);
    release_bitmap(screen);
}

void SWDB_SCRSYS::_flip() { copy_to_screen(false); }

void SWDB_SCRSYS::_flip_changes(const std::vector<SCREEN_RECT>& changed) {
    acquire_bitmap(screen);
    for (const SCREEN_RECT& r : changed) blit(backbuf, screen, r.x, r.y, r.x, r.y, r.w, r.h);
    release_bitmap(screen);
}

int SWSB_SCRSYS::_set_screen_mode() {
    int r = set_mode(320, 200);
    create_backbuf();
    return r;
}

void SWSB_SCRSYS::_flip() { copy_to_screen(true); }

void SWSB_SCRSYS::_flip_changes(const std::vector<SCREEN_RECT>&) { _flip(); }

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

HWDB_SCRSYS::~HWDB_SCRSYS() { delete_buffers(); }

bool HWDB_SCRSYS::_keeps_frame() { return false; }

void HWDB_SCRSYS::delete_buffers() {
    backbuf = nullptr;
    destroy_pages(pages, 2);
}

int HWDB_SCRSYS::_set_screen_mode() {
    delete_buffers();
    int r = set_mode(globals.scr_w, globals.scr_h);
    if (!create_pages(pages, 2)) {
        delete_buffers();
        return -1;
    }
    backbuf = pages[1];
    show_video_bitmap(pages[0]);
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
    delete_buffers();
    int r = set_mode(globals.scr_w, globals.scr_h);
    if (!create_pages(pages, 3)) {
        delete_buffers();
        return -1;
    }
    backbuf = pages[1];
    request_video_bitmap(pages[0]);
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
