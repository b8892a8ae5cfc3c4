// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_X_WINDOW_H
#define QUAX_TESTS_X_WINDOW_H

// Talking to a window on the test display as a window manager would.
#include <string>
#include <vector>

// Asks the window (its id as xdotool prints it) to close, as its close
// button does: a WM_PROTOCOLS client message with WM_DELETE_WINDOW, which
// xdotool cannot send. False when the display or the window is not there.
bool send_close_request(const std::string& window);

// What a window tells the desktop of itself; empty where it tells nothing.
struct WINDOW_IDENTITY {
    std::string name, class_name;     // WM_CLASS
    std::string title;                // _NET_WM_NAME
    long pid = 0;                     // _NET_WM_PID
    std::string machine;              // WM_CLIENT_MACHINE
    std::vector<unsigned long> icon;  // _NET_WM_ICON: per size width, height, pixels
};
WINDOW_IDENTITY window_identity(const std::string& window);

#endif
