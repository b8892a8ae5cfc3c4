// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window named for the desktop: the class through the library
// before it makes the window, the rest with Xlib on the library's own
// connection, under its lock.
#include "display/window_identity.h"

#include <allegro.h>
#include <unistd.h>
#include <xalleg.h>

#include <X11/Xatom.h>

#include <climits>
#include <cstring>

namespace {

const char* const TITLE = "Q.U.A.X.";
const char* const CLASS_NAME = "quax";  // the desktop entry's StartupWMClass
const char* const CLASS = "Quax";

const unsigned long* icon = nullptr;
size_t icon_count = 0;

void put_property(Window w, const char* name, Atom type, int format, const void* data, size_t count) {
    XChangeProperty(_xwin.display, w, XInternAtom(_xwin.display, name, False), type, format, PropModeReplace,
                    static_cast<const unsigned char*>(data), (int)count);
}

// The machine the process runs on, which gives _NET_WM_PID its meaning.
void put_machine(Window w) {
    char host[HOST_NAME_MAX + 1] = "";
    if (gethostname(host, sizeof host) != 0) return;
    host[HOST_NAME_MAX] = '\0';
    put_property(w, "WM_CLIENT_MACHINE", XA_STRING, 8, host, strlen(host));
}

}  // namespace

void use_window_icon(const unsigned long* numbers, size_t count) {
    icon = numbers;
    icon_count = count;
}

void name_window_class() { xwin_set_window_name(CLASS_NAME, CLASS); }

void mark_window() {
    if (system_driver == nullptr || system_driver->id != SYSTEM_XWINDOWS || !_xwin.display) return;
    set_window_title(TITLE);
    XLOCK();
    const Window w = _xwin.wm_window;
    if (w) {
        // 32-bit properties are handed to Xlib as longs.
        const long pid = (long)getpid();
        put_property(w, "_NET_WM_PID", XA_CARDINAL, 32, &pid, 1);
        put_machine(w);
        put_property(w, "_NET_WM_NAME", XInternAtom(_xwin.display, "UTF8_STRING", False), 8, TITLE, strlen(TITLE));
        if (icon_count) put_property(w, "_NET_WM_ICON", XA_CARDINAL, 32, icon, icon_count);
        XFlush(_xwin.display);
    }
    XUNLOCK();
}
