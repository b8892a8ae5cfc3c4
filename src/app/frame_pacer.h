#ifndef QUAX_APP_FRAME_PACER_H
#define QUAX_APP_FRAME_PACER_H

// The frame rate of the screens outside play (the menus, the hall of fame,
// the intro): the game's own tick rate, close to the 36 frames a second the
// library's simulated retrace gave them on X11.
const int FRONT_END_FRAMES_PER_SECOND = 40;

// Paces a loop of frames by a timer of its own, for as long as it lives:
// the loop blocks between its frames and wakes at each tick, or as soon as
// a key waits in the keyboard buffer (seen after each round of the game's
// own background thread, which reads the window's key events), so that the
// key is handled without waiting for the next frame. Pacers may nest (a
// menu opened from a menu): the loop that waits takes the keys.
class FRAME_PACER {
public:
    explicit FRAME_PACER(int frames_per_second = FRONT_END_FRAMES_PER_SECOND);
    ~FRAME_PACER();
    FRAME_PACER(const FRAME_PACER&) = delete;
    FRAME_PACER& operator=(const FRAME_PACER&) = delete;

    // Blocks until the next frame is due: true then, or false when a key
    // came first. Frames that fell due meanwhile count as one; a tick that
    // never comes is taken as come after a while.
    bool wait();
    // Blocks until the timer has ticked since the last wait, whatever the
    // keys: how many times it did (1 when a tick never comes).
    int wait_ticks();

private:
    static void tick(void* pacer);
    // The ticks that ended the wait, or 0 when a key did (when keys count).
    int wait_for(bool keys_count);

    volatile int due;  // ticks since the last frame, counted by the timer
};

#endif
