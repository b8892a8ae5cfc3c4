// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on an X display, for the benchmarks that send it keys or
// watch what it shows: the window below `w` whose class hint names it
// "quax", and a key pressed and let go in it.
#ifndef QUAX_BENCH_GAME_WINDOW_H
#define QUAX_BENCH_GAME_WINDOW_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

inline Window find_game_window(Display* display, Window w) {
    XClassHint hint;
    if (XGetClassHint(display, w, &hint)) {
        const bool ours = hint.res_name && strcmp(hint.res_name, "quax") == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (ours) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window hit = 0;
    if (XQueryTree(display, w, &root, &parent, &children, &n))
        for (unsigned i = 0; i < n && !hit; i++) hit = find_game_window(display, children[i]);
    if (children) XFree(children);
    return hit;
}

inline void send_key(Display* display, Window window, KeySym sym) {
    XKeyEvent e;
    memset(&e, 0, sizeof e);
    e.display = display;
    e.window = window;
    e.root = DefaultRootWindow(display);
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(display, sym);
    for (int type : {KeyPress, KeyRelease}) {
        e.type = type;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, (XEvent*)&e);
    }
    XFlush(display);
}

#endif
