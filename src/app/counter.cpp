// The tick counter the timer fills and the play loop empties.
#include "app/counter.h"

#include <allegro.h>

volatile int counter = 0;

void counter_proc() { __atomic_add_fetch(&counter, 1, __ATOMIC_SEQ_CST); }
END_OF_FUNCTION(counter_proc)

void counter_take_one() { __atomic_sub_fetch(&counter, 1, __ATOMIC_SEQ_CST); }
