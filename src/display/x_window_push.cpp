// SPDX-License-Identifier: GPL-3.0-or-later
// Pushing the library's screen image to its window over the game's own X connection, one completion at a time.
#include "display/x_window_push.h"

#include <allegro.h>
#include <poll.h>
#include <xalleg.h>

// The X11 driver's own call that converts a rectangle of its screen into its
// image and pushes it over the library's connection.
extern "C" void _xwin_update_screen(int x, int y, int w, int h);

namespace {

// A server that has not said within this time that it copied the image is
// not waited for any longer.
const int COPY_WAIT_MS = 100;

Display* own = nullptr;  // the connection whose errors are its own business
int (*other_errors)(Display*, XErrorEvent*) = nullptr;

// A push to a window that the library has just destroyed fails harmlessly;
// every other connection's errors go where they went before.
int ignore_own_errors(Display* d, XErrorEvent* e) {
    if (d == own) return 0;
    return other_errors ? other_errors(d, e) : 0;
}

// The visual of the library's window as this connection knows it.
Visual* same_visual(Display* d, Visual* theirs) {
    XVisualInfo wanted;
    wanted.visualid = XVisualIDFromVisual(theirs);
    int n = 0;
    XVisualInfo* found = XGetVisualInfo(d, VisualIDMask, &wanted, &n);
    Visual* v = n > 0 ? found[0].visual : nullptr;
    if (found) XFree(found);
    return v;
}

}  // namespace

// The image made for a segment keeps a pointer to its account.
struct X_WINDOW_PUSH::SEGMENT {
    XShmSegmentInfo info;
};

X_WINDOW_PUSH::X_WINDOW_PUSH() {}

X_WINDOW_PUSH::~X_WINDOW_PUSH() { close(); }

bool X_WINDOW_PUSH::ready() {
    if (!_xwin.display || !_xwin.ximage || !_xwin.matching_formats) {
        close();
        return false;
    }
    // A new screen has a new image (and window).
    if (display && (source != _xwin.ximage || window != _xwin.window)) close();
    return display || open();
}

bool X_WINDOW_PUSH::open() {
    display = XOpenDisplay(DisplayString(_xwin.display));
    if (!display) return false;
    own = display;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(ignore_own_errors);
    if (previous != ignore_own_errors) other_errors = previous;
    XImage* theirs = _xwin.ximage;
    Visual* visual = same_visual(display, _xwin.visual);
    shared = _xwin.use_shm && XShmQueryExtension(display);
    if (shared) {
        segment.reset(new SEGMENT{_xwin.shminfo});
        image = XShmCreateImage(display, visual, theirs->depth, ZPixmap, theirs->data, &segment->info, theirs->width,
                                theirs->height);
        if (!image || !XShmAttach(display, &segment->info)) segment.reset();
        completion = XShmGetEventBase(display) + ShmCompletion;
    } else if (visual) {
        image = XCreateImage(display, visual, theirs->depth, ZPixmap, 0, theirs->data, theirs->width, theirs->height,
                             theirs->bitmap_pad, theirs->bytes_per_line);
    }
    if (!image || (shared && !segment) || image->bytes_per_line != theirs->bytes_per_line) {
        close();
        return false;
    }
    source = theirs;
    window = _xwin.window;
    gc = XCreateGC(display, window, 0, nullptr);
    copying = false;
    return true;
}

void X_WINDOW_PUSH::close() {
    if (!display) return;
    if (segment) XShmDetach(display, &segment->info);
    if (image) {
        image->data = nullptr;  // the library's pixels
        XDestroyImage(image);
    }
    if (gc) XFreeGC(display, gc);
    XCloseDisplay(display);
    own = nullptr;
    display = nullptr;
    image = nullptr;
    source = nullptr;
    gc = nullptr;
    window = 0;
    segment.reset();
    copying = false;
}

void X_WINDOW_PUSH::before_writing() {
    while (copying && display) {
        while (copying && XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            copying = e.type != completion;
        }
        pollfd answer = {ConnectionNumber(display), POLLIN, 0};
        if (copying && poll(&answer, 1, COPY_WAIT_MS) <= 0) copying = false;
    }
}

void X_WINDOW_PUSH::push(const std::vector<SCREEN_RECT>& parts) {
    if (parts.empty()) return;
    if (!ready()) {
        for (const SCREEN_RECT& p : parts) _xwin_update_screen(p.x, p.y, p.w, p.h);
        XLOCK();
        XFlush(_xwin.display);
        XUNLOCK();
        return;
    }
    for (size_t i = 0; i < parts.size(); i++) {
        const SCREEN_RECT& p = parts[i];
        const int to_x = p.x - _xwin.scroll_x, to_y = p.y - _xwin.scroll_y;
        if (shared)
            XShmPutImage(display, window, gc, image, p.x, p.y, to_x, to_y, p.w, p.h, i + 1 == parts.size());
        else
            XPutImage(display, window, gc, image, p.x, p.y, to_x, to_y, p.w, p.h);
    }
    XFlush(display);
    copying = shared;
}
