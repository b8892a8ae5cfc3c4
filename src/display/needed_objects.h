// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_NEEDED_OBJECTS_H
#define QUAX_DISPLAY_NEEDED_OBJECTS_H

class FONTS;
class SPRITESYS;

// What the game draws with from its loaded datafiles, by index: fonts 0 to
// 3 of the font datafile, and every bitmap of the sprite datafile that a
// screen, a tile or an actor shows. An object that is missing or of another
// kind makes the answer false, after the file and the first such object
// are named on stderr.
bool has_needed_fonts(FONTS& fonts, const char* filename);
bool has_needed_sprites(SPRITESYS& sprites, const char* filename);

#endif
