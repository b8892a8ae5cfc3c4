// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SCRSYS_H
#define QUAX_DISPLAY_SCRSYS_H

#include <allegro.h>

#include <vector>

#include "display/buffer_mode.h"
#include "display/frame_presenter.h"
#include "display/screen_layout.h"
#include "display/screen_rect.h"

// The screen system: opens the graphics mode and decides, for every frame,
// which bitmap it is drawn into and how it reaches the display. One current
// system at a time, chosen by the buffer mode (display/buffer_mode.h); a
// number that names none of them gives the plain SCRSYS.
// Every frame is drawn at 8 bits at the game's own size. The software
// buffers are shown at the scale of the settings in a window, or filling a
// full screen, through a true-colour screen; the straight and page-flipping
// systems need an 8-bit screen of the game's own size.
class SCRSYS {
public:
    static SCRSYS* scrsys;
    static int bufmode;
    // Whether the software buffers are shown through a true-colour screen
    // of the desktop's depth (the default). Off, or when no such mode can
    // be set, the screen is 8-bit and the library converts it itself.
    static bool true_colour;

    static int set_buffer_mode(int mode);
    static SCRSYS* get_scrsys();

    // Opens the screen for the start-up: a page-flipping mode that cannot get
    // its pages falls back to Memory Blit with a message on stderr. False, with
    // Allegro's error on stderr, when no graphics mode could be set at all.
    static bool open_screen(int mode);

    // The bitmap the current frame is drawn into and the flip that shows it,
    // for every drawing caller: the back buffer of the current system, or
    // Allegro's screen when there is none.
    // The flip also takes the screenshot asked for since the last one. The
    // flips never wait for the retrace: the loops are paced by timers, and
    // on X11 the retrace is only simulated, by a slower timer.
    static BITMAP* frame_target();
    static void show_frame();

    // Whether the frame target still holds the frame last shown, so that a
    // frame may be drawn by redrawing only what changed in it; not so for
    // the page-flipping systems, whose pages take turns.
    static bool frame_kept();
    // Shows a frame in which only the rectangles differ from the one shown
    // before, with the palette of that one: only they are converted and
    // pushed to the screen, where the system can.
    static void show_changes(const std::vector<SCREEN_RECT>& changed);

    // Fades the palette from one to the other with the picture on show, one
    // step of 64 per `speed` retraces' worth, as the library's fades do;
    // fade_in starts from black, fade_out goes from the palette in force to
    // black.
    static void fade(const RGB* from, const RGB* to, int speed);
    static void fade_in(const RGB* to, int speed);
    static void fade_out(int speed);

    // Rests for a while in a wait with the picture on show, taking the
    // screenshot asked for since the last flip of that picture, with the
    // screen's notice put up or taken away as its time says.
    static void rest_on_show(int ms);

    SCRSYS() {}
    virtual ~SCRSYS() {}
    virtual int _set_screen_mode();
    virtual BITMAP* _get_backbuf();
    virtual void _flip();
    virtual bool _keeps_frame();
    virtual void _flip_changes(const std::vector<SCREEN_RECT>& changed);
    // Shows the last frame again, after a palette change that the screen
    // does not follow by itself.
    virtual void _show_again();

protected:
    static BITMAP* last_shown;  // the frame of the last flip, until the next mode

    // After a flip of `shown`: it is the last shown, and the screenshot
    // asked for is taken of it.
    static void note_shown(BITMAP* shown);

    // An 8-bit mode of w x h with the settings' driver.
    static int set_mode(int w, int h);
    // The layouts for a w x h picture with the settings and this display.
    static std::vector<SCREEN_LAYOUT> layouts(int w, int h);
    // Opens the first layout the library accepts, through a true-colour
    // screen when that is on and possible, else an 8-bit one; the screen
    // starts black. After full screen had to give way to a window, says so.
    // The layout opened, or false when none could be.
    static bool open_layout(int w, int h, SCREEN_LAYOUT* opened);
    // Whether the first layout is the game's own size, the only one that
    // video pages suit.
    static bool pages_fit();
};

class SWDB_SCRSYS : public SCRSYS {
public:
    BITMAP* backbuf;

    SWDB_SCRSYS() : backbuf(nullptr), noticed(nullptr), notice_on_screen(false) {}
    ~SWDB_SCRSYS() override;
    int _set_screen_mode() override;
    BITMAP* _get_backbuf() override;
    void _flip() override;
    void _flip_changes(const std::vector<SCREEN_RECT>& changed) override;
    void _show_again() override;

protected:
    FRAME_PRESENTER presenter;
    BITMAP* noticed;        // the frame with the screen's notice on it, while one is up
    bool notice_on_screen;  // whether the display shows the notice now

    // The frame as it goes to the display: the back buffer, or while a
    // notice is up a copy of it with the notice painted on (see
    // screen_notice.h), so that the notice is never part of the frame.
    BITMAP* to_display();
    // Opens the screen for the buffer shown as a w x h picture, places the
    // picture and makes the buffer.
    int open_for(int w, int h);
    // Replaces the memory back buffer by a new 8-bit one of the settings' size.
    void create_backbuf();
    // The two hardware strategies: opens the mode of the settings' size with
    // n video pages, the second one the back buffer; -1, with no pages left,
    // when they do not fit the screen or cannot be made.
    int open_with_pages(BITMAP** pages, int n);
};

// The buffer squeezed into a 320x200 picture, which is then scaled.
class SWSB_SCRSYS : public SWDB_SCRSYS {
public:
    int _set_screen_mode() override;
};

// The page-flipping systems draw into video pages of the game's size and
// show them as they are: they work only where the layout is the game's own
// size, and refuse (for the fallback to Memory Blit) elsewhere.
class HWDB_SCRSYS : public SWDB_SCRSYS {
public:
    BITMAP* pages[2];

    HWDB_SCRSYS() : pages{nullptr, nullptr} {}
    ~HWDB_SCRSYS() override;
    int _set_screen_mode() override;
    void _flip() override;
    bool _keeps_frame() override;
    virtual void delete_buffers();
};

class HWTB_SCRSYS : public SWDB_SCRSYS {
public:
    BITMAP* pages[3];

    HWTB_SCRSYS() : pages{nullptr, nullptr, nullptr} {}
    ~HWTB_SCRSYS() override;
    int _set_screen_mode() override;
    void _flip() override;
    bool _keeps_frame() override;
    virtual void delete_buffers();
};

#endif
