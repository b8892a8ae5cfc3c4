#include "app/wake_signal.h"

#include <cerrno>
#include <ctime>

WAKE_SIGNAL::WAKE_SIGNAL() { sem_init(&sem, 0, 0); }

WAKE_SIGNAL::~WAKE_SIGNAL() { sem_destroy(&sem); }

void WAKE_SIGNAL::post() { sem_post(&sem); }

bool WAKE_SIGNAL::wait(int ms) {
    // The semaphore's deadline is on the wall clock; a jump of that clock
    // only makes this one wait shorter or longer.
    timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    long long n = until.tv_nsec + ms * 1000000LL;
    until.tv_sec += (time_t)(n / 1000000000LL);
    until.tv_nsec = (long)(n % 1000000000LL);
    for (;;) {
        if (sem_timedwait(&sem, &until) == 0) return true;
        if (errno != EINTR) return false;
    }
}
