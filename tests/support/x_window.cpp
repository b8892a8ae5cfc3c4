// SPDX-License-Identifier: GPL-3.0-or-later
// The close request sent to a window as its close button does, and what a
// window tells of itself, read as a window manager reads it.
#include "x_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace {

// A property's items (bytes for format 8, longs for format 32); none when
// the window does not have it.
template <class ITEM>
std::vector<ITEM> property(Display* d, Window w, const char* name) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<ITEM> items;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 22, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        const ITEM* first = reinterpret_cast<const ITEM*>(data);
        items.assign(first, first + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace

// Parses the decimal id, then sends one message over a display connection opened just for this
// call.
bool send_close_request(const std::string& window) {
    const Window w = strtoul(window.c_str(), nullptr, 10);
    // Text without a leading number, such as an empty string, parses to 0.
    if (w == 0) return false;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    // With an empty mask the event goes to the client that created the window.
    const bool sent = XSendEvent(d, w, False, NoEventMask, &e) != 0;
    XSync(d, False);
    XCloseDisplay(d);
    return sent;
}

WINDOW_IDENTITY window_identity(const std::string& window) {
    WINDOW_IDENTITY id;
    const Window w = strtoul(window.c_str(), nullptr, 10);
    Display* d = w ? XOpenDisplay(nullptr) : nullptr;
    if (!d) return id;
    XClassHint hint;
    if (XGetClassHint(d, w, &hint)) {
        id.name = hint.res_name ? hint.res_name : "";
        id.class_name = hint.res_class ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    const std::vector<char> title = property<char>(d, w, "_NET_WM_NAME");
    id.title.assign(title.begin(), title.end());
    const std::vector<char> machine = property<char>(d, w, "WM_CLIENT_MACHINE");
    id.machine.assign(machine.begin(), machine.end());
    const std::vector<long> pid = property<long>(d, w, "_NET_WM_PID");
    if (!pid.empty()) id.pid = pid[0];
    for (long n : property<long>(d, w, "_NET_WM_ICON")) id.icon.push_back((unsigned long)n & 0xffffffffUL);
    XCloseDisplay(d);
    return id;
}
