#ifndef QUAX_TOOLS_MUSIC_PNG_FILE_H
#define QUAX_TOOLS_MUSIC_PNG_FILE_H

#include <allegro.h>

// Writes a true-colour memory bitmap as an 8-bit RGB PNG with no time or
// text chunks, so the same picture gives the same file on every build.
bool write_png(const char* filename, BITMAP* bmp);

#endif
