// The close request sent to a window as its close button does.
#include "x_window.h"

#include <X11/Xlib.h>

#include <cstdlib>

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
