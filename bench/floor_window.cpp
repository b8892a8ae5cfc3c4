// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the presentation path, the reference the play-pacing
// benchmark compares the game with: a bare Allegro 4 window that shows one
// full 640x480 8-bit frame per tick of a 40-per-second timer and does
// nothing else. It waits for each tick blocked on a semaphore the timer
// callback posts, the cheapest wait there is, so the floor is the cost of
// the window and its pushes alone.
//
//   floor_window SECONDS
//
// prints "frames N seconds S largest_gap_ms G" when done.
#include <allegro.h>
#include <semaphore.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

sem_t tick_posted;

void tick() { sem_post(&tick_posted); }
END_OF_FUNCTION(tick)

// Blocks until the next tick, at most 100 ms.
void wait_for_tick() {
    timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_nsec += 100 * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    while (sem_timedwait(&tick_posted, &until) != 0 && errno == EINTR) {}
}

// A picture that uses the whole palette, so that the push converts every
// pixel as a game frame makes it.
void draw_pattern(BITMAP* b) {
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) b->line[y][x] = (unsigned char)(x + 3 * y);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? atof(argv[1]) : 10;
    if (allegro_init() != 0 || install_keyboard() != 0 || install_timer() != 0) return 1;
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        fprintf(stderr, "floor_window: %s\n", allegro_error);
        return 1;
    }
    set_palette(default_palette);
    BITMAP* frame = create_bitmap(640, 480);
    draw_pattern(frame);
    sem_init(&tick_posted, 0, 0);
    LOCK_FUNCTION(tick);
    install_int_ex(tick, BPS_TO_TIMER(40));

    using CLOCK = std::chrono::steady_clock;
    const CLOCK::time_point begin = CLOCK::now();
    CLOCK::time_point last = begin;
    double gap = 0, elapsed = 0;
    int frames = 0;
    while (elapsed < seconds) {
        wait_for_tick();
        blit(frame, screen, 0, 0, 0, 0, 640, 480);
        const CLOCK::time_point now = CLOCK::now();
        const double since = std::chrono::duration<double>(now - last).count();
        if (frames > 0 && since > gap) gap = since;
        last = now;
        frames++;
        elapsed = std::chrono::duration<double>(now - begin).count();
    }
    remove_int(tick);
    destroy_bitmap(frame);
    printf("frames %d seconds %.3f largest_gap_ms %.1f\n", frames, elapsed, gap * 1000);
    allegro_exit();
    return 0;
}
END_OF_MAIN()
