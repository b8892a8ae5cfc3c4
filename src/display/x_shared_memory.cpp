// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the X server whether it maps the game's shared memory, and opening the screen without it where not.
#include "display/x_shared_memory.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <allegro.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

Display* asking = nullptr;  // the connection of the question, while it is asked
bool refused = false;
int (*other_errors)(Display*, XErrorEvent*) = nullptr;

// The refusal comes as an X error on the asking connection; any other
// connection's errors go where they went before.
int note_refusal(Display* d, XErrorEvent* e) {
    if (d == asking) {
        refused = true;
        return 0;
    }
    return other_errors ? other_errors(d, e) : 0;
}

// Attaches a small segment of its own on a connection of its own, and
// gives it back: whether the server could attach it.
bool ask() {
    asking = XOpenDisplay(nullptr);
    if (!asking) return true;
    bool shares = true;
    if (XShmQueryExtension(asking)) {
        XShmSegmentInfo segment{};
        segment.shmid = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
        if (segment.shmid != -1) {
            segment.shmaddr = (char*)shmat(segment.shmid, nullptr, 0);
            if (segment.shmaddr != (char*)-1) {
                segment.readOnly = True;
                refused = false;
                other_errors = XSetErrorHandler(note_refusal);
                XShmAttach(asking, &segment);
                XSync(asking, False);
                shares = !refused;
                if (shares) XShmDetach(asking, &segment);
                XSync(asking, False);
                XSetErrorHandler(other_errors);
                shmdt(segment.shmaddr);
            }
            shmctl(segment.shmid, IPC_RMID, nullptr);
        }
    }
    XCloseDisplay(asking);
    asking = nullptr;
    return shares;
}

}  // namespace

bool x_server_shares_memory() {
    static const bool shares = ask();
    return shares;
}

// The library takes shared memory only for a display named as local
// (":N" or "unix:N"), and reads the name as the screen opens, long after
// it connected. Named otherwise meanwhile, it makes plain images and
// pushes them with XPutImage.
int set_gfx_mode_for_server(int driver, int w, int h) {
    const char* name = getenv("DISPLAY");
    if (!system_driver || system_driver->id != SYSTEM_XWINDOWS || !name || x_server_shares_memory())
        return set_gfx_mode(driver, w, h, 0, 0);
    static bool said = false;
    if (!said)
        fprintf(stderr,
                "quax: the X server cannot share memory with the game (another IPC namespace?); "
                "the picture goes through plain X requests, which is slower\n");
    said = true;
    const std::string local = name;
    setenv("DISPLAY", ("localhost/" + local).c_str(), 1);
    const int status = set_gfx_mode(driver, w, h, 0, 0);
    setenv("DISPLAY", local.c_str(), 1);
    return status;
}
