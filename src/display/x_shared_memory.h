// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_X_SHARED_MEMORY_H
#define QUAX_DISPLAY_X_SHARED_MEMORY_H

// Whether the X server can map the game's shared memory. A server in
// another IPC namespace (a container, a sandbox) refuses to, and the
// library, which takes a refusal for a fatal X error, would abort as the
// screen opens. Asked once, on a connection of its own, before the first
// screen; true where there is no X display to ask.
bool x_server_shares_memory();

// set_gfx_mode, with the library kept to plain X images where the server
// refuses shared memory (said once on stderr): slower, but it runs.
int set_gfx_mode_for_server(int driver, int w, int h);

#endif
