// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own timer driver for the library: its callbacks on one sleeping thread, its rest on the clock.
#include "system/timer_calls.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <cerrno>

#include "system/monotonic_clock.h"
#include "system/recursive_mutex.h"

namespace {

const int MAX_CALLS = 16;            // as many as the library holds
const int RETRACES_PER_SECOND = 70;  // the library's simulated retrace

struct CALL {
    void (*proc)(void*);  // null: a free place
    void* param;
    bool with_param;  // a plain callback is kept as taking none
    long long period_ns, next_ns;
};

pthread_mutex_t lock;
pthread_cond_t changed;  // a callback came or went, or the thread is to end
pthread_t thread;
bool running = false;
CALL calls[MAX_CALLS];
long long start_ns = 0;

void run(CALL& c) {
    if (c.with_param)
        c.proc(c.param);
    else
        ((void (*)())c.proc)();
}

// The callbacks that are due, each as often as it has come due; the time
// the next one is due, or 0 for none.
long long run_due(long long now) {
    long long next = 0;
    for (CALL& c : calls) {
        if (!c.proc) continue;
        if (now - c.next_ns > SECOND_NS) c.next_ns = now;
        while (c.proc && c.next_ns <= now) {
            c.next_ns += c.period_ns;
            run(c);
        }
        if (c.proc && (!next || c.next_ns < next)) next = c.next_ns;
    }
    return next;
}

void* callbacks(void*) {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    pthread_mutex_lock(&lock);
    while (running) {
        const long long next = run_due(monotonic_ns());
        if (!running) break;
        if (!next) {
            pthread_cond_wait(&changed, &lock);
        } else {
            const timespec until = monotonic_moment(next);
            pthread_cond_timedwait(&changed, &lock, &until);
        }
    }
    pthread_mutex_unlock(&lock);
    return nullptr;
}

int start() {
    // A callback may itself install or remove one.
    init_recursive_mutex(lock);
    pthread_condattr_t clock;
    pthread_condattr_init(&clock);
    pthread_condattr_setclock(&clock, CLOCK_MONOTONIC);
    pthread_cond_init(&changed, &clock);
    pthread_condattr_destroy(&clock);
    for (CALL& c : calls) c = CALL{nullptr, nullptr, false, 0, 0};
    start_ns = monotonic_ns();
    running = true;
    if (pthread_create(&thread, nullptr, callbacks, nullptr) == 0) return 0;
    running = false;
    pthread_cond_destroy(&changed);
    pthread_mutex_destroy(&lock);
    return -1;
}

void stop() {
    pthread_mutex_lock(&lock);
    running = false;
    pthread_cond_signal(&changed);
    pthread_mutex_unlock(&lock);
    pthread_join(thread, nullptr);
    pthread_cond_destroy(&changed);
    pthread_mutex_destroy(&lock);
}

// A callback installed again keeps its place and takes the new speed.
int install(void (*proc)(void*), void* param, bool with_param, long speed) {
    pthread_mutex_lock(&lock);
    CALL* place = nullptr;
    for (CALL& c : calls)
        if (c.proc == proc && c.param == param && c.with_param == with_param) place = &c;
    for (CALL& c : calls)
        if (!place && !c.proc) place = &c;
    if (place) {
        const long long period = speed * SECOND_NS / TIMERS_PER_SECOND;
        *place = CALL{proc, param, with_param, period > 0 ? period : 1, monotonic_ns() + period};
        pthread_cond_signal(&changed);
    }
    pthread_mutex_unlock(&lock);
    return place ? 0 : -1;
}

void remove(void (*proc)(void*), void* param, bool with_param) {
    pthread_mutex_lock(&lock);
    for (CALL& c : calls)
        if (c.proc == proc && c.param == param && c.with_param == with_param) c.proc = nullptr;
    pthread_cond_signal(&changed);
    pthread_mutex_unlock(&lock);
}

int install_int(void (*proc)(), long speed) { return install((void (*)(void*))proc, nullptr, false, speed); }
void remove_int(void (*proc)()) { remove((void (*)(void*))proc, nullptr, false); }
int install_param_int(void (*proc)(void*), void* param, long speed) { return install(proc, param, true, speed); }
void remove_param_int(void (*proc)(void*), void* param) { remove(proc, param, true); }

void rest_for(unsigned int ms, void (*callback)()) {
    const long long until = monotonic_ns() + ms * 1000000LL;
    if (callback) {
        while (monotonic_ns() < until) callback();
    } else {
        const timespec t = monotonic_moment(until);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {}
    }
    const int retraces = (int)((monotonic_ns() - start_ns) * RETRACES_PER_SECOND / SECOND_NS);
    if (retraces > retrace_count) retrace_count = retraces;
}

TIMER_DRIVER own_timer = {
    AL_ID('Q', 'T', 'I', 'M'), "",      "",      "quax timer", start, stop, install_int, remove_int, install_param_int,
    remove_param_int,          nullptr, nullptr, rest_for,
};

}  // namespace

void use_own_timer() {
    // The X11 system driver offers its timer drivers from this table.
    _xwin_timer_driver_list[0].id = own_timer.id;
    _xwin_timer_driver_list[0].driver = &own_timer;
}
