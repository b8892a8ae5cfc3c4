// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_BUFFER_MODE_H
#define QUAX_DISPLAY_BUFFER_MODE_H

// The buffering strategies of the screen system, by the numbers the
// settings, the command line and the screen options give them.
enum BUFFER_MODE {
    BUFFER_NONE = 0,         // no screen system: the one in force torn down
    BUFFER_STRAIGHT = 1,     // SCRSYS: straight to the screen
    BUFFER_MEMORY_BLIT = 2,  // SWDB_SCRSYS "Memory Blit", the default
    BUFFER_STRETCH = 3,      // SWSB_SCRSYS "Stretch to 320x200"
    BUFFER_PAGE_FLIP = 4,    // HWDB_SCRSYS "Page Flip"
    BUFFER_TRIPLE = 5,       // HWTB_SCRSYS triple buffering
};

// What SCRSYS::set_buffer_mode answers when it makes no screen system.
const int NO_SCREEN_SYSTEM = 0xDEAF;

#endif
