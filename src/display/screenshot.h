// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SCREENSHOT_H
#define QUAX_DISPLAY_SCREENSHOT_H

#include <allegro.h>

#include <ctime>
#include <string>

// The screenshot key: F12 on any screen saves the picture on show, at the
// game's own size and in its palette, as a PNG file, one per press: the
// key's repeats while it is held take none. The key is taken out of the
// keyboard input as it arrives, so no menu, text line or cheat word ever
// sees it; the screen system takes the shot at its next flip.

// Puts the key's watchers in place (again after each start of the keyboard).
void watch_screenshot_key();
// The filter of the keyboard input: F12 is swallowed, every other key passes.
int screenshot_key_filter(int key);
// The watcher of the keyboard's presses and releases (a scancode, bit 7 set
// for a release): a press of F12 that is not a repeat asks for a shot.
void screenshot_key_event(int scancode);
// Whether a shot was asked for since the last call.
bool screenshot_asked();

// Where shots go from now on: `folder` (made when missing), or the
// player's folder when it is empty, as it is until this is called.
void aim_screenshots(const std::string& folder);
std::string screenshot_folder();
// The file name for a shot taken at `when`: quax-YYYYMMDD-HHMMSS.png, and
// for the n-th one in that second (n from 2) quax-YYYYMMDD-HHMMSS-n.png.
std::string screenshot_name(const struct tm& when, int n);

// Saves the 8-bit frame with the palette in force to a new file of the
// folder, never over an existing one; the path goes to the standard
// output, a failure to the standard error, and either is said on the
// screen for a while (see screen_notice.h). The path, or "" on failure.
std::string save_screenshot(BITMAP* frame);

#endif
