// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's frames kept in their bitmap: the story lines, their changed rectangles, the title over them.
#include "app/intro_picture.h"

#include <algorithm>

#include "app/globals.h"
#include "frontend/intro_text.h"

namespace {

// Room for every line of a screen of the small font, and the lines about to come.
const size_t KEPT_LINES = 80;

}  // namespace

INTRO_PICTURE::INTRO_PICTURE(const INTRO_TEXT& story, FONT* title_font, FONT* story_font)
    : story(story), title_font(title_font), story_font(story_font), made(KEPT_LINES) {}

std::vector<INTRO_PICTURE::LINE> INTRO_PICTURE::lines_at(int scroll) {
    const int line_h = text_height(story_font);
    // The story fades out towards the title's lower edge: no line passes
    // behind the title.
    const int title_bottom = (globals.scr_h + text_height(title_font)) / 2;
    unsigned nr = 0;
    int y = -scroll;
    if (scroll >= 0) {
        nr = scroll / line_h;
        y = -(scroll % line_h);
    }
    std::vector<LINE> lines;
    for (; y < globals.scr_h; y += line_h, nr++) {
        const char* text = story.get_line(nr);
        const INTRO_COLOURS c = intro_colours(intro_colour_index(y, title_bottom, globals.scr_h));
        const OUTL_TEXT& t = made.get(story_font, text ? text : "");
        SCREEN_RECT box{0, 0, 0, 0};
        if (t.w > 0)
            box = {globals.scr_w / 2 - t.w / 2 - t.reach, y - t.reach, t.w + 2 * t.reach, line_h + 2 * t.reach};
        lines.push_back({text ? text : "", y, c, box});
    }
    return lines;
}

void INTRO_PICTURE::draw_all(BITMAP* bmp, const std::vector<LINE>& lines) {
    clear_to_color(bmp, INTRO_BACKGROUND);
    for (const LINE& l : lines)
        made.get(story_font, l.text).draw(bmp, globals.scr_w / 2, l.y, 0, l.colours.text, l.colours.outline);
    draw_intro_title(bmp, title_font);
}

std::vector<SCREEN_RECT> INTRO_PICTURE::draw(BITMAP* bmp, int scroll, bool whole) {
    std::vector<LINE> now = lines_at(scroll);
    std::vector<SCREEN_RECT> changed;
    if (whole) {
        draw_all(bmp, now);
        changed.push_back({0, 0, bmp->w, bmp->h});
    } else {
        // A line that was shown and is not any more, and one shown anew.
        auto among = [](const LINE& l, const std::vector<LINE>& lines) {
            return std::find(lines.begin(), lines.end(), l) != lines.end();
        };
        for (const LINE& l : shown)
            if (!among(l, now)) changed.push_back(l.box.within(bmp->w, bmp->h));
        for (const LINE& l : now)
            if (!among(l, shown)) changed.push_back(l.box.within(bmp->w, bmp->h));
        merge(changed);
        for (const SCREEN_RECT& r : changed) {
            set_clip_rect(bmp, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
            draw_all(bmp, now);
        }
        set_clip_rect(bmp, 0, 0, bmp->w - 1, bmp->h - 1);
    }
    shown = std::move(now);
    return changed;
}
