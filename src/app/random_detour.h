#ifndef QUAX_APP_RANDOM_DETOUR_H
#define QUAX_APP_RANDOM_DETOUR_H

// While one lives, the C library's random numbers (rand() draws from the
// same state as random()) come from a sequence of their own, seeded by the
// caller; afterwards the sequence in use before goes on exactly where it
// stood, as if nothing had drawn from it.
class RANDOM_DETOUR {
public:
    explicit RANDOM_DETOUR(unsigned seed);
    ~RANDOM_DETOUR();
    RANDOM_DETOUR(const RANDOM_DETOUR&) = delete;
    RANDOM_DETOUR& operator=(const RANDOM_DETOUR&) = delete;

private:
    char own_state[128];
    char* previous_state;
};

#endif
