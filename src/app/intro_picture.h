// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_INTRO_PICTURE_H
#define QUAX_APP_INTRO_PICTURE_H

#include <allegro.h>

#include <vector>

#include "app/app_intro.h"
#include "display/made_texts.h"
#include "display/screen_rect.h"

class INTRO_TEXT;

// The intro's frames drawn one after another into the bitmap that keeps
// them: a frame redraws only the rectangles where the story lines were and
// where they are now (they rise, and their colours flicker), the title over
// them, and is the picture draw_intro_frame draws whole. The lines' outlined
// texts are made once. The story and the fonts are borrowed.
class INTRO_PICTURE {
public:
    INTRO_PICTURE(const INTRO_TEXT& story, FONT* title_font, FONT* story_font);

    // Draws the frame at `scroll` (as draw_intro_frame takes it) into bmp:
    // whole, or only what changed when bmp holds the frame drawn last by
    // this. The rectangles that changed.
    std::vector<SCREEN_RECT> draw(BITMAP* bmp, int scroll, bool whole);

private:
    struct LINE {
        const char* text;
        int y;
        INTRO_COLOURS colours;
        SCREEN_RECT box;  // every pixel the line may draw, its outline included
        bool operator==(const LINE& o) const {
            return text == o.text && y == o.y && colours.text == o.colours.text && colours.outline == o.colours.outline;
        }
    };

    // The lines on the screen at `scroll`, from the top, each with its
    // colour drawn from the dither.
    std::vector<LINE> lines_at(int scroll);
    void draw_all(BITMAP* bmp, const std::vector<LINE>& lines);

    const INTRO_TEXT& story;
    FONT* title_font;
    FONT* story_font;
    MADE_TEXTS made;
    std::vector<LINE> shown;
};

#endif
