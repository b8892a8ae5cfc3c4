// The detour of the C library's random numbers through a state of its own, and the way back.
#include "app/random_detour.h"

#include <cstdlib>

RANDOM_DETOUR::RANDOM_DETOUR(unsigned seed) : previous_state(initstate(seed, own_state, sizeof own_state)) {}

RANDOM_DETOUR::~RANDOM_DETOUR() { setstate(previous_state); }
