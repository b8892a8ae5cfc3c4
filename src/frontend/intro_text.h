// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_INTRO_TEXT_H
#define QUAX_FRONTEND_INTRO_TEXT_H

#include <allegro.h>

#include <string>
#include <vector>

// The story the intro scrolls up the screen, read from a plain text file and
// broken once, when it is made, into lines narrower than the screen width of
// `globals` in the given font. Blanks and tabs separate words, a line feed
// ends a paragraph, and other control bytes and bytes above 127 are dropped;
// a translated story, read as UTF-8, keeps its letters when the whole file
// is well-formed UTF-8.
// Every line begins with a blank and every word is followed by one; a word
// too wide for the screen stands alone on a line of its own.
class INTRO_TEXT {
public:
    // `font` is only measured, never kept. A file that cannot be read, or
    // anything but a regular file in its place, gives no lines. The layout
    // takes time in proportion to the file's size.
    INTRO_TEXT(const char* filename, FONT* font, bool utf8 = false);
    INTRO_TEXT(const INTRO_TEXT&) = delete;
    INTRO_TEXT& operator=(const INTRO_TEXT&) = delete;

    // Line `index`, valid while the object lives; null past the last line.
    const char* get_line(unsigned index) const;

    // The story is a short text: only the first MAX_FILE_BYTES of the file are
    // read, and a word keeps at most MAX_WORD_BYTES characters, far wider than
    // any screen, so a damaged file cannot make the intro draw giant lines.
    static const long MAX_FILE_BYTES = 1 << 20;
    static const size_t MAX_WORD_BYTES = 256;

private:
    std::vector<std::string> lines;
};

#endif
