// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the presentation path, what showing the game's frames costs
// at the least: a plain Xlib window that converts a full 640x480 8-bit frame
// through a 256-entry colour table into a shared-memory image 40 times a
// second, each row widened and repeated at the scale asked for, pushes it
// with XShmPutImage and waits for the server's completion event before it
// writes the image again. A blocking timerfd paces it; nothing else runs.
//
//   xlib_floor SCALE SECONDS [DISPLAY]
//
// prints "frames N seconds S" when done; DISPLAY names another server than
// the one of the environment.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int W = 640, H = 480, FRAMES_PER_SECOND = 40;

// A frame that changes every time, so that nothing can be skipped.
void draw_frame(std::vector<unsigned char>& frame, int n) {
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) frame[(size_t)y * W + x] = (unsigned char)(x + y + n);
}

void widen_rows(const std::vector<unsigned char>& frame, const uint32_t* colours, XImage* image, int scale) {
    for (int y = 0; y < H; y++) {
        uint32_t* out = (uint32_t*)(image->data + (size_t)y * scale * image->bytes_per_line);
        const unsigned char* in = &frame[(size_t)y * W];
        for (int x = 0; x < W; x++)
            for (int k = 0; k < scale; k++) *out++ = colours[in[x]];
        for (int r = 1; r < scale; r++)
            memcpy(image->data + ((size_t)y * scale + r) * image->bytes_per_line,
                   image->data + (size_t)y * scale * image->bytes_per_line, (size_t)W * scale * 4);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int scale = argc > 1 ? atoi(argv[1]) : 1;
    const double seconds = argc > 2 ? atof(argv[2]) : 10;
    Display* display = XOpenDisplay(argc > 3 ? argv[3] : nullptr);
    if (!display || scale < 1 || !XShmQueryExtension(display)) {
        fprintf(stderr, "xlib_floor: needs an X display with shared memory and a scale of 1 or more\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    const int w = W * scale, h = H * scale;
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, w, h, 0, 0, 0);
    XMapWindow(display, window);
    GC gc = XCreateGC(display, window, 0, nullptr);

    XShmSegmentInfo shm;
    XImage* image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &shm, w, h);
    shm.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * h, IPC_CREAT | 0600);
    shm.shmaddr = image->data = (char*)shmat(shm.shmid, nullptr, 0);
    shm.readOnly = True;
    XShmAttach(display, &shm);
    XSync(display, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);
    const int completion = XShmGetEventBase(display) + ShmCompletion;

    uint32_t colours[256];
    for (int i = 0; i < 256; i++) colours[i] = (uint32_t)(i * 0x010203) & 0xffffff;
    std::vector<unsigned char> frame((size_t)W * H);

    const int timer = timerfd_create(CLOCK_MONOTONIC, 0);
    const long period_ns = 1000000000L / FRAMES_PER_SECOND;
    const itimerspec every{{0, period_ns}, {0, period_ns}};
    timerfd_settime(timer, 0, &every, nullptr);

    const auto begin = std::chrono::steady_clock::now();
    int frames = 0;
    double passed = 0;
    while (passed < seconds) {
        uint64_t expired;
        if (read(timer, &expired, sizeof expired) != sizeof expired) break;
        draw_frame(frame, frames);
        widen_rows(frame, colours, image, scale);
        XShmPutImage(display, window, gc, image, 0, 0, 0, 0, w, h, True);
        XFlush(display);
        // The image is the server's until it says it has copied it.
        for (XEvent e;;) {
            XNextEvent(display, &e);
            if (e.type == completion) break;
        }
        frames++;
        passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    printf("frames %d seconds %f\n", frames, passed);
    XShmDetach(display, &shm);
    shmdt(shm.shmaddr);
    XCloseDisplay(display);
    return 0;
}
