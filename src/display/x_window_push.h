// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_X_WINDOW_PUSH_H
#define QUAX_DISPLAY_X_WINDOW_PUSH_H

#include <memory>
#include <vector>

#include "display/screen_rect.h"

struct _XDisplay;
struct _XGC;
struct _XImage;

// The library's X image of its screen pushed to its window over a
// connection of the game's own, as the frames are written into the image
// straight. With shared memory each push asks for the server's completion
// event, which says when the image may be written again: no round trip per
// frame, and the library's connection stays quiet, so its events alone wake
// the background thread. Without shared memory the image goes in plain
// PutImage requests. Where the library converts its screen into the image
// itself (formats that differ) it pushes through the library instead.
class X_WINDOW_PUSH {
public:
    X_WINDOW_PUSH();
    ~X_WINDOW_PUSH();
    X_WINDOW_PUSH(const X_WINDOW_PUSH&) = delete;
    X_WINDOW_PUSH& operator=(const X_WINDOW_PUSH&) = delete;

    // Waits until the server has copied what was pushed last, so that the
    // screen's rows may be written.
    void before_writing();
    // Pushes the rectangles of the screen to the window at once.
    void push(const std::vector<SCREEN_RECT>& parts);

private:
    _XDisplay* display = nullptr;  // the connection of its own
    _XImage* image = nullptr;      // over the library's image's pixels
    _XImage* source = nullptr;     // the library's image it was made for
    _XGC* gc = nullptr;
    unsigned long window = 0;  // the library's
    struct SEGMENT;
    std::unique_ptr<SEGMENT> segment;  // the library's shared memory as attached here
    bool shared = false;
    bool copying = false;  // a push whose completion has not come yet
    int completion = 0;    // the completion event's type

    // Opened for the library's image and window of now; false where the
    // library converts into its image or there is none.
    bool ready();
    bool open();
    void close();
};

#endif
