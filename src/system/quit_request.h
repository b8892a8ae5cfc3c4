// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_QUIT_REQUEST_H
#define QUAX_SYSTEM_QUIT_REQUEST_H

// A request from outside to end the game: SIGTERM, SIGINT or SIGHUP (a
// logout, Ctrl+C in the terminal, a system going down) or the window's
// close button. The handlers only note it; the intro, the menus, the play
// loop and the hall of fame screens look at the note and end the game in
// order, as "Exit" does, so that the files are saved and the library is
// shut down (which gives back the X server's shared memory).

// Takes the three signals and the close button over from the library; done
// once the library is started, as starting it takes the signals for itself.
void watch_quit_requests();

// Whether a request came since the program started.
bool quit_requested();

#endif
