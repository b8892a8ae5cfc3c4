#ifndef QUAX_DISPLAY_SCRSYS_H
#define QUAX_DISPLAY_SCRSYS_H

#include <allegro.h>

#include <vector>

#include "display/screen_rect.h"

// The screen system: opens the graphics mode and decides, for every frame,
// which bitmap it is drawn into and how it reaches the display. One current
// system at a time, chosen by the buffer mode:
//   0 none, 1 SCRSYS (straight to the screen), 2 SWDB_SCRSYS "Memory Blit",
//   3 SWSB_SCRSYS "Stretch to 320x200", 4 HWDB_SCRSYS "Page Flip",
//   5 HWTB_SCRSYS triple buffering, anything else SCRSYS.
class SCRSYS {
public:
    static SCRSYS* scrsys;
    static int bufmode;

    static int set_buffer_mode(int mode);
    static SCRSYS* get_scrsys();

    // Opens the screen for the start-up: a page-flipping mode that cannot get
    // its pages falls back to Memory Blit with a message on stderr. False, with
    // Allegro's error on stderr, when no graphics mode could be set at all.
    static bool open_screen(int mode);

    // The bitmap the current frame is drawn into and the flip that shows it,
    // for every drawing caller: the back buffer of the current system, or
    // Allegro's screen when there is none. The flips never wait for the
    // retrace: the loops are paced by timers, and on X11 the retrace is
    // only simulated, by a slower timer.
    static BITMAP* frame_target();
    static void show_frame();

    // Whether the frame target still holds the frame last shown, so that a
    // frame may be drawn by redrawing only what changed in it; not so for
    // the page-flipping systems, whose pages take turns.
    static bool frame_kept();
    // Shows a frame in which only the rectangles differ from the one shown
    // before: only they are pushed to the screen, where the system can.
    static void show_changes(const std::vector<SCREEN_RECT>& changed);

    SCRSYS() {}
    virtual ~SCRSYS() {}
    virtual int _set_screen_mode();
    virtual BITMAP* _get_backbuf();
    virtual void _flip();
    virtual bool _keeps_frame();
    virtual void _flip_changes(const std::vector<SCREEN_RECT>& changed);

protected:
    // set_color_depth and set_gfx_mode at w x h with the settings' driver.
    static int set_mode(int w, int h);
};

class SWDB_SCRSYS : public SCRSYS {
public:
    BITMAP* backbuf;

    SWDB_SCRSYS() : backbuf(nullptr) {}
    ~SWDB_SCRSYS() override;
    int _set_screen_mode() override;
    BITMAP* _get_backbuf() override;
    void _flip() override;
    void _flip_changes(const std::vector<SCREEN_RECT>& changed) override;

protected:
    // Replaces the memory back buffer by a new one of the settings' size.
    void create_backbuf();
    // The software copy, bracketed by acquiring both bitmaps.
    void copy_to_screen(bool stretch);
};

// Stretched, a changed rectangle does not map onto whole screen pixels:
// every flip stretches the whole buffer.
class SWSB_SCRSYS : public SWDB_SCRSYS {
public:
    int _set_screen_mode() override;
    void _flip() override;
    void _flip_changes(const std::vector<SCREEN_RECT>& changed) override;
};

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
