// SPDX-License-Identifier: GPL-3.0-or-later
// Painting one frame of the game: the level columns, the actors, the level
// banner, the status line and the pause texts.
#include "game/game.h"

#include "actors/actor.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "display/fonts.h"
#include "display/outl_text.h"
#include "display/scrsys.h"
#include "level/level.h"
#include "system/translation.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

FONT* small_font() { return fonts ? fonts->get_font(0) : font; }
FONT* large_font() { return fonts ? fonts->get_font(3) : font; }

const int BANNER_SLIDE = 30;  // ticks of sliding in and of sliding out
const int STATUS_TILES = 2;   // the status line's height
const char* const PAUSE_HINT = N_("Press <Esc> to end the game, any other key to continue");
const char* const END_HINT = N_("Enter ends the game, Esc or any other key goes on");

// The name as the status line shows it, right-aligned in ten places; a name
// too wide for its room is cut short and ends with an ellipsis.
std::string fitted_name(FONT* f, const char* name, int room) {
    char text[64];
    usprintf(text, "%10s", name);
    if (text_length(f, text) <= room) return text;
    for (int n = ustrlen(name) - 1; n > 0; n--) {
        std::string cut(name, uoffset(name, n));
        cut += "...";
        if (text_length(f, cut.c_str()) <= room) return cut;
    }
    return "...";
}

// The score in seven digits. In low resolution, where the outlines of
// neighbouring digits would run together, the digits stand a pixel further
// apart: every outline first, then the digits over them.
void paint_score(BITMAP* bmp, FONT* f, int score, int x, int y) {
    char text[16];
    usprintf(text, "%07i", score);
    if (!globals.lores) {
        outl_textout(bmp, f, text, x, y, 1, 15, 0);
        return;
    }
    for (bool outlines : {true, false}) {
        int digit_x = x;
        for (const char* p = text; *p; p++) {
            const char digit[2] = {*p, 0};
            if (outlines)
                outl_textout(bmp, f, digit, digit_x, y, 1, 1, 0);
            else
                textout_ex(bmp, f, digit, digit_x, y, 15, -1);
            digit_x += text_length(f, digit) + 1;
        }
    }
}

}  // namespace

void GAME::paint(const char* caption) const {
    BITMAP* bmp = SCRSYS::frame_target();
    if (!bmp) return;  // no screen to draw on
    // While the game stands paused only its texts change.
    if (stands_paused() && !caption) return show_paused(bmp);
    pause_shown = false;
    acquire_bitmap(bmp);
    paint_frame(bmp);
    if (caption) paint_caption(bmp, caption);
    release_bitmap(bmp);
    SCRSYS::show_frame();
}

void GAME::show_paused(BITMAP* bmp) const {
    const bool whole = !pause_shown || !SCRSYS::frame_kept();
    if (!whole && title_shown == pause_title() && hint_shown == hint_color()) return;
    const std::vector<SCREEN_RECT> parts = whole ? std::vector<SCREEN_RECT>() : changed_text_parts();
    acquire_bitmap(bmp);
    if (whole) {
        paint_scene(bmp);
        if (pause_under && (pause_under->w != bmp->w || pause_under->h != bmp->h)) {
            destroy_bitmap(pause_under);
            pause_under = nullptr;
        }
        if (!pause_under) pause_under = create_bitmap_ex(8, bmp->w, bmp->h);
        blit(bmp, pause_under, 0, 0, 0, 0, bmp->w, bmp->h);
        paint_pause(bmp, true);
    } else {
        // The texts drawn again only where they change; the rest of the
        // frame still shows them.
        for (const SCREEN_RECT& p : parts) {
            set_clip_rect(bmp, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1);
            blit(pause_under, bmp, p.x, p.y, p.x, p.y, p.w, p.h);
            paint_pause(bmp, false);
        }
        set_clip_rect(bmp, 0, 0, bmp->w - 1, bmp->h - 1);
    }
    release_bitmap(bmp);
    if (whole)
        SCRSYS::show_frame();
    else
        SCRSYS::show_changes(parts);
    pause_shown = true;
    title_shown = pause_title();
    hint_shown = hint_color();
}

std::vector<SCREEN_RECT> GAME::changed_text_parts() const {
    const int w = globals.scr_w, h = globals.scr_h, reach = outline_reach();
    FONT* f = small_font();
    const int small = text_height(f), big = text_height(large_font());
    auto band = [&](int top, int height) { return SCREEN_RECT{0, top - reach, w, height + 2 * reach}; };
    const int hint_w = std::max(text_length(f, _(PAUSE_HINT)), text_length(f, _(END_HINT))) + 2 * reach + 2;
    std::vector<SCREEN_RECT> parts = {{w / 2 - hint_w / 2 - 1, h - small - reach, hint_w + 2, small + 2 * reach}};
    if (title_shown != pause_title()) parts.push_back(band((h - big) / 2, big));
    for (SCREEN_RECT& p : parts) p = p.within(w, h);
    merge(parts);
    return parts;
}

void GAME::show_notice(const char* text, int ticks) {
    notice = text ? text : "";
    notice_time = ticks;
}

void GAME::paint_frame(BITMAP* bmp) const {
    paint_scene(bmp);
    paint_texts(bmp);
}

void GAME::paint_scene(BITMAP* bmp) const {
    const int t = globals.tile_size;
    // The columns cover the whole screen, background included. A level
    // that is missing (after the last one) leaves its columns as they were:
    // a game that is done keeps showing its last frame.
    // Columns left of the level's first are the previous level's last
    // (its clamped columns past the end).
    const int n = (globals.scr_w + scroll_fine + t - 1) / t;
    const int before = std::min(std::max(-scroll_col, 0), n);
    if (prev_level && before > 0)
        prev_level->paint_cols(bmp, -scroll_fine, prev_level->get_width(), before, scroll_total);
    if (level && before < n)
        level->paint_cols(bmp, before * t - scroll_fine, scroll_col + before, n - before, scroll_total);
    for (ACTOR* a : actors) a->paint(bmp);  // later ones over earlier ones
    paint_level_display(bmp);
    paint_status(bmp);
}

void GAME::paint_texts(BITMAP* bmp) const {
    // The pause shows the controls in the notice's place.
    if (notice_time > 0 && !paused) paint_notice(bmp);
    if (paused) paint_pause(bmp);
}

// Above the pause hint's line, in the colours of an extra life's caption.
void GAME::paint_notice(BITMAP* bmp) const {
    FONT* f = small_font();
    made_texts.get(f, notice.c_str()).draw(bmp, globals.scr_w / 2, globals.scr_h - 3 * text_height(f), 0, 159, 144);
}

// Over the middle of the screen's lower half.
void GAME::paint_caption(BITMAP* bmp, const char* caption) const {
    FONT* big = large_font();
    textprintf_centre_ex(bmp, big, globals.scr_w / 2, globals.scr_h * 3 / 4 - text_height(big) / 2, -1, -1, "%s",
                         caption);
}

void GAME::paint_status(BITMAP* bmp) const {
    const int t = globals.tile_size;
    // While the ship's explosion stands in for it there is no ship status.
    SHIP const* s = ship && ship->is_player() ? dynamic_cast<SHIP const*>(ship) : nullptr;
    std::vector<int> shown = {player.score};
    if (s) {
        std::vector<int> values = s->status_values();
        shown.insert(shown.end(), values.begin(), values.end());
    }
    if (!status_line || shown != status_shown || status_name != player.get_name()) {
        // Two tiles high: the texts and the ship's icons, outlines included.
        if (!status_line) status_line = create_bitmap(globals.scr_w, STATUS_TILES * t);
        clear_bitmap(status_line);
        FONT* f = small_font();
        const int h = text_height(f);
        const int icons_x = 5 * t;
        // The name ends before the first icon's place, its outline too.
        const int room = icons_x + SHIP::status_indent() - t - 2 * outline_reach();
        outl_textout(status_line, f, fitted_name(f, player.get_name(), room).c_str(), t, t / 2 - h / 2, 1, 15, 0);
        paint_score(status_line, f, player.score, t, t - h / 2);
        if (s) s->paint_status(status_line, icons_x, t / 2);
        status_shown = shown;
        status_name = player.get_name();
        status_runs = SPRITE_RUNS(status_line);
    }
    status_runs.draw(bmp, status_line, 0, 0);
}

// The pause's large line: none, "- Paused -" blinking, or the question.
int GAME::pause_title() const {
    if (asking_end) return 2;
    return (tick_count & 32) ? 1 : 0;
}

// The hint runs down and up through one palette row every 32 ticks.
int GAME::hint_color() const {
    const int step = tick_count & 15;
    return (tick_count & 31) <= 15 ? 159 - step : 144 + step;
}

void GAME::paint_pause(BITMAP* bmp, bool with_controls) const {
    const int w = globals.scr_w, h = globals.scr_h;
    FONT* big = large_font();
    static const char* const titles[] = {nullptr, N_("- Paused -"), N_("End this game?")};
    if (const char* title = titles[pause_title()])
        textprintf_centre_ex(bmp, big, w / 2, (h - text_height(big)) / 2, -1, -1, "%s", _(title));
    FONT* f = small_font();
    made_texts.get(f, _(asking_end ? END_HINT : PAUSE_HINT)).draw(bmp, w / 2, h - text_height(f), 0, hint_color(), 0);
    if (with_controls && !controls.empty())
        made_texts.get(f, (_("Controls: ") + controls).c_str())
            .draw(bmp, w / 2, h - 5 * text_height(f) / 2, 0, 159, 144);
}

void GAME::paint_level_display(BITMAP* bmp) const {
    const int time = banner_time;
    if (time <= 0) {
        if (banner) destroy_bitmap(banner);
        banner = nullptr;
        return;
    }
    FONT* big = large_font();
    char text[32];
    // Counted from 1: the first row of the level set is the lead-in.
    usprintf(text, _("Level %i"), level_nr);
    if (!banner) {
        // Drawn once per level start and reused every frame; only the text,
        // as the rest of the line would be transparent.
        banner = create_bitmap(std::max(1, text_length(big, text)), text_height(big));
        clear_bitmap(banner);
        textout_ex(banner, big, text, 0, 0, -1, -1);
        banner_runs = SPRITE_RUNS(banner);
    }
    // The line is the screen's width; the text sits centred in it.
    const int w = globals.scr_w;
    const int text_x = w / 2 - text_length(big, text) / 2;
    int x = 0;
    if (time > BANNER_TICKS - BANNER_SLIDE)
        x = (BANNER_TICKS - time) * w / BANNER_SLIDE - w;
    else if (time < BANNER_SLIDE)
        x = time * w / BANNER_SLIDE - w;
    // Just below the status line, which would cover it.
    banner_runs.draw(bmp, banner, x + text_x, STATUS_TILES * globals.tile_size);
}
