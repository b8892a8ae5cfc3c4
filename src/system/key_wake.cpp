// SPDX-License-Identifier: GPL-3.0-or-later
// Waits of the frame loops woken early by keys waiting in the buffer, seen after each background round.
#include "system/key_wake.h"

#include <allegro.h>

#include "system/background_calls.h"
#include "system/wake_signal.h"

namespace {

// What every wait blocks on, posted when keys wait. Never destroyed: the
// background thread may post while the program ends.
WAKE_SIGNAL& woken() {
    static WAKE_SIGNAL* s = new WAKE_SIGNAL;
    return *s;
}

volatile int keyed = 0;  // set when a key was seen waiting, taken by a wait

void see_keys() {
    if (!keypressed()) return;
    __atomic_store_n(&keyed, 1, __ATOMIC_SEQ_CST);
    woken().post();
}

int living = 0;  // keys are looked for while there are any

}  // namespace

KEY_WAKE::KEY_WAKE() {
    woken();
    if (living++ == 0) after_each_background_round(see_keys);
}

KEY_WAKE::~KEY_WAKE() {
    if (--living == 0) after_each_background_round(nullptr);
}

bool KEY_WAKE::wait_until(long long ns) {
    if (__atomic_exchange_n(&keyed, 0, __ATOMIC_SEQ_CST) && keypressed()) return true;
    woken().wait_until(ns);
    return __atomic_exchange_n(&keyed, 0, __ATOMIC_SEQ_CST) && keypressed();
}
