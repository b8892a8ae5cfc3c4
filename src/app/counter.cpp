// The tick counter the timer fills and the play loop empties.
#include "app/counter.h"

#include <allegro.h>

#include "system/wake_signal.h"

volatile int counter = 0;

namespace {

// Never destroyed: the timer may still post while the program ends.
WAKE_SIGNAL& counted() {
    static WAKE_SIGNAL* s = new WAKE_SIGNAL;
    return *s;
}

}  // namespace

void counter_proc() {
    __atomic_add_fetch(&counter, 1, __ATOMIC_SEQ_CST);
    counted().post();
}
END_OF_FUNCTION(counter_proc)

void counter_take_one() { __atomic_sub_fetch(&counter, 1, __ATOMIC_SEQ_CST); }

void wait_for_count(int max_ms) {
    // Wake-ups of ticks that have already run are passed over.
    while (__atomic_load_n(&counter, __ATOMIC_SEQ_CST) <= 0)
        if (!counted().wait(max_ms)) return;
}
