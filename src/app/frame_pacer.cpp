#include "app/frame_pacer.h"

#include <allegro.h>

#include "app/wake_signal.h"

namespace {

// Long enough for several frames: past it the frame is drawn anyway.
const int FRAME_WAIT_MS = 100;

// What every pacer's wait blocks on, posted by the timers and by key
// presses. Never destroyed: the library's threads may post while the
// program ends.
WAKE_SIGNAL& woken() {
    static WAKE_SIGNAL* s = new WAKE_SIGNAL;
    return *s;
}

volatile int keyed = 0;  // key presses since the last wait, counted by the input thread
int pacers = 0;          // living pacers; the keyboard callback is in while there are any
// A low-level keyboard callback that was there before the pacers, still called.
void (*other_key_event)(int) = nullptr;

bool take(volatile int& count) { return __atomic_exchange_n(&count, 0, __ATOMIC_SEQ_CST) > 0; }

void key_event(int scancode) {
    if (other_key_event) other_key_event(scancode);
    // Presses only: a release changes nothing a screen shows.
    if (scancode & 0x80) return;
    __atomic_add_fetch(&keyed, 1, __ATOMIC_SEQ_CST);
    woken().post();
}
END_OF_FUNCTION(key_event)

}  // namespace

FRAME_PACER::FRAME_PACER(int frames_per_second) : due(0) {
    woken();
    if (pacers++ == 0) {
        other_key_event = keyboard_lowlevel_callback;
        keyboard_lowlevel_callback = key_event;
    }
    install_param_int_ex(tick, this, BPS_TO_TIMER(frames_per_second));
}

FRAME_PACER::~FRAME_PACER() {
    remove_param_int(tick, this);
    if (--pacers == 0) keyboard_lowlevel_callback = other_key_event;
}

bool FRAME_PACER::wait() {
    for (;;) {
        if (take(due)) return true;
        if (take(keyed)) return false;
        if (!woken().wait(FRAME_WAIT_MS)) return true;
    }
}

void FRAME_PACER::tick(void* p) {
    __atomic_add_fetch(&static_cast<FRAME_PACER*>(p)->due, 1, __ATOMIC_SEQ_CST);
    woken().post();
}
END_OF_FUNCTION(FRAME_PACER::tick)
