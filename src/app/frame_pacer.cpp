#include "app/frame_pacer.h"

#include <allegro.h>

#include "app/background_calls.h"
#include "app/wake_signal.h"

namespace {

// Long enough for several frames: past it the frame is drawn anyway.
const int FRAME_WAIT_MS = 100;

// What every pacer's wait blocks on, posted by the timers and when keys
// wait. Never destroyed: the library's threads may post while the program
// ends.
WAKE_SIGNAL& woken() {
    static WAKE_SIGNAL* s = new WAKE_SIGNAL;
    return *s;
}

volatile int keyed = 0;  // set when a key was seen waiting, taken by a wait

int take(volatile int& count) { return __atomic_exchange_n(&count, 0, __ATOMIC_SEQ_CST); }

void see_keys() {
    if (!keypressed()) return;
    __atomic_store_n(&keyed, 1, __ATOMIC_SEQ_CST);
    woken().post();
}

int pacers = 0;  // living pacers: keys are looked for while there are any

}  // namespace

FRAME_PACER::FRAME_PACER(int frames_per_second) : due(0) {
    woken();
    if (pacers++ == 0) after_each_background_round(see_keys);
    install_param_int_ex(tick, this, BPS_TO_TIMER(frames_per_second));
}

FRAME_PACER::~FRAME_PACER() {
    remove_param_int(tick, this);
    if (--pacers == 0) after_each_background_round(nullptr);
}

bool FRAME_PACER::wait() { return wait_for(true) > 0; }

int FRAME_PACER::wait_ticks() { return wait_for(false); }

int FRAME_PACER::wait_for(bool keys_count) {
    for (;;) {
        if (const int ticks = take(due)) return ticks;
        if (keys_count && take(keyed) && keypressed()) return 0;
        if (!woken().wait(FRAME_WAIT_MS)) return 1;
    }
}

void FRAME_PACER::tick(void* p) {
    __atomic_add_fetch(&static_cast<FRAME_PACER*>(p)->due, 1, __ATOMIC_SEQ_CST);
    woken().post();
}
END_OF_FUNCTION(FRAME_PACER::tick)
