#ifndef QUAX_TESTS_X_WINDOW_H
#define QUAX_TESTS_X_WINDOW_H

// Talking to a window on the test display as a window manager would.
#include <string>

// Asks the window (its id as xdotool prints it) to close, as its close
// button does: a WM_PROTOCOLS client message with WM_DELETE_WINDOW, which
// xdotool cannot send. False when the display or the window is not there.
bool send_close_request(const std::string& window);

#endif
