// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the X pointer is hidden, from its cursor image.
#include "x_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

bool pointer_hidden() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    bool hidden = false;
    if (XFixesCursorImage* c = XFixesGetCursorImage(d)) {
        hidden = true;
        for (int i = 0; i < c->width * c->height; i++) hidden = hidden && (c->pixels[i] >> 24) == 0;
        XFree(c);
    }
    XCloseDisplay(d);
    return hidden;
}
