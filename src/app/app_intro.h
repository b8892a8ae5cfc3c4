// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_APP_INTRO_H
#define QUAX_APP_APP_INTRO_H

#include <allegro.h>

class INTRO_TEXT;

// The pictures of the intro, apart from its loop: the title over a flat
// background and the story rising behind it, each line tinted by its height
// so that it brightens as it enters at the bottom and fades into the
// background towards the top.

// Palette index of the flat background.
const int INTRO_BACKGROUND = 35;
// Colour steps of the height gradient: indices 0 (invisible) to 20 (brightest).
const int INTRO_COLOUR_STEPS = 21;

struct INTRO_COLOURS {
    int text;
    int outline;
};

// The colours of gradient step `index` (0 to 20).
INTRO_COLOURS intro_colours(int index);

// The gradient step of a line at height y, between the height `top` (the
// title's lower edge, so that the story never passes behind the title) and
// the screen height. A line between two steps takes the upper one with a
// chance in proportion to its place between them (one random draw per call), so
// that over the frames it flickers into a smooth gradient.
int intro_colour_index(int y, int top, int scr_h);

// The title "Q.U.A.X." in the title font's own colours, centred on the screen.
void draw_intro_title(BITMAP* bmp, FONT* title_font);

// Whether the story has gone by at scroll position `scroll`: its last line
// has left the top edge.
bool story_gone(const INTRO_TEXT& story, int scroll, FONT* story_font);

// One whole frame: the background, the story lines on the screen at scroll
// position `scroll` (negative: the story's top is still below the top edge
// by -scroll pixels) and the title over them.
void draw_intro_frame(BITMAP* bmp, const INTRO_TEXT& story, int scroll, FONT* title_font, FONT* story_font);

#endif
