// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own thread for the library's background calls, put in place of the library's thread manager.
#include "system/background_calls.h"

#include <allegro.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>
#include <xalleg.h>

#include <cerrno>

namespace {

const long LIBRARY_ROUND_NS = 10 * 1000000L;  // the library's own pace
// A round that comes this late is not made up for: the rounds go on from now.
const long LATE_NS = 18 * 1000000L;
const int MAX_CALLS = 16;  // as many as the library's manager holds
// Without events, a round at least this often all the same: it sends what
// the library's own X calls left in the connection's buffer.
const int QUIET_ROUND_MS = 500;

// The state of the manager; the library starts and stops it with the
// system driver. The mutex is held through each round and every change.
pthread_mutex_t lock;
pthread_cond_t enabled;  // signalled when the calls are no longer held off
pthread_t thread;
bool running = false;
int held_off = 0;  // the library's count of disabled "interrupts"
bg_func calls[MAX_CALLS];
void (*after_round)() = nullptr;
void (*feeding)() = nullptr;       // wants the rounds on the clock
long round_ns = LIBRARY_ROUND_NS;  // the pace of the rounds on the clock
int waking = -1;                   // an eventfd that ends a wait for X events: the thread is to end, or to feed

long long ns(const timespec& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; }

timespec at(long long n) { return timespec{(time_t)(n / 1000000000LL), (long)(n % 1000000000LL)}; }

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return ns(t);
}

bool still_running() {
    pthread_mutex_lock(&lock);
    const bool r = running;
    pthread_mutex_unlock(&lock);
    return r;
}

// On X11 the first call is the system driver's, which reads the window's
// events; any other (a sound driver's mixing) wants the rounds on the clock.
bool only_x_events() {
    pthread_mutex_lock(&lock);
    bool only = _xwin.display != nullptr && calls[0] != nullptr && !feeding;
    for (int i = 1; i < MAX_CALLS && only; i++) only = calls[i] == nullptr;
    pthread_mutex_unlock(&lock);
    return only;
}

// The library's X connection as this round finds it, under the library's
// X lock, since the library may close it at any time: its file descriptor
// (-1 when it is gone), after sending what the library's calls left
// buffered, and whether events that Xlib has already read wait in its queue.
struct X_CONNECTION {
    int fd = -1;
    bool queued = false;

    static X_CONNECTION now() {
        X_CONNECTION c;
        XLOCK();
        if (_xwin.display) {
            XFlush(_xwin.display);
            c.fd = ConnectionNumber(_xwin.display);
            c.queued = XEventsQueued(_xwin.display, QueuedAlready) > 0;
        }
        XUNLOCK();
        return c;
    }
};

// Until the X server sends the window something, a quiet while has passed,
// or the thread is to end or to feed.
void wait_for_x_events() {
    const X_CONNECTION x = X_CONNECTION::now();
    if (x.queued || x.fd < 0) return;
    pollfd fds[2] = {{x.fd, POLLIN, 0}, {waking, POLLIN, 0}};
    while (poll(fds, 2, QUIET_ROUND_MS) < 0 && errno == EINTR) {}
    uint64_t count;
    if ((fds[1].revents & POLLIN) && read(waking, &count, sizeof count) != sizeof count) {}
}

// In a round on the clock, whether the window's events want reading: the
// server has sent something, Xlib holds some already, or a quiet while has
// passed since they were last read. Reading them costs a round trip.
bool x_events_due(long long& last_read) {
    const long long now = now_ns();
    const X_CONNECTION x = X_CONNECTION::now();
    pollfd sent = {x.fd, POLLIN, 0};
    const bool due = x.fd < 0 || x.queued || poll(&sent, 1, 0) > 0 || now - last_read >= QUIET_ROUND_MS * 1000000LL;
    if (due) last_read = now;
    return due;
}

void wait_for_the_clock(long long& next) {
    next += __atomic_load_n(&round_ns, __ATOMIC_SEQ_CST);
    const timespec wake = at(next);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {}
    const long long now = now_ns();
    if (now - next > LATE_NS) next = now;
}

void* rounds(void*) {
    // Signals are for the game's own thread, as in the library's manager.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    long long next = now_ns(), x_read = next;
    while (still_running()) {
        bool x_due = true;  // the first call, the window's events', is made this round
        if (only_x_events()) {
            wait_for_x_events();
            next = now_ns();
        } else {
            wait_for_the_clock(next);
            x_due = x_events_due(x_read);
        }
        pthread_mutex_lock(&lock);
        while (held_off > 0 && running) pthread_cond_wait(&enabled, &lock);
        for (int i = x_due ? 0 : 1; i < MAX_CALLS && running; i++)
            if (calls[i]) calls[i](1);
        if (feeding) feeding();
        if (void (*call)() = __atomic_load_n(&after_round, __ATOMIC_SEQ_CST)) call();
        pthread_mutex_unlock(&lock);
    }
    return nullptr;
}

int start() {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    // A background call may itself take a call off the list.
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&lock, &attr);
    pthread_mutexattr_destroy(&attr);
    pthread_cond_init(&enabled, nullptr);
    for (bg_func& c : calls) c = nullptr;
    held_off = 0;
    running = true;
    waking = eventfd(0, EFD_CLOEXEC);
    if (pthread_create(&thread, nullptr, rounds, nullptr) == 0) return 0;
    running = false;
    close(waking);
    pthread_cond_destroy(&enabled);
    pthread_mutex_destroy(&lock);
    return -1;
}

void stop() {
    pthread_mutex_lock(&lock);
    if (!running) {
        pthread_mutex_unlock(&lock);
        return;
    }
    running = false;
    pthread_cond_broadcast(&enabled);
    pthread_mutex_unlock(&lock);
    const uint64_t one = 1;
    if (write(waking, &one, sizeof one) != sizeof one) {}  // a wait for X events ends at once
    pthread_join(thread, nullptr);
    close(waking);
    pthread_cond_destroy(&enabled);
    pthread_mutex_destroy(&lock);
}

int add_call(bg_func f) {
    pthread_mutex_lock(&lock);
    int placed = -1;
    for (int i = 0; i < MAX_CALLS && placed < 0; i++)
        if (!calls[i]) {
            calls[i] = f;
            placed = 0;
        }
    pthread_mutex_unlock(&lock);
    return placed;
}

int remove_call(bg_func f) {
    pthread_mutex_lock(&lock);
    for (bg_func& c : calls)
        if (c == f) c = nullptr;
    pthread_mutex_unlock(&lock);
    return 0;
}

void hold_off() {
    pthread_mutex_lock(&lock);
    held_off++;
    pthread_mutex_unlock(&lock);
}

void go_on() {
    pthread_mutex_lock(&lock);
    if (--held_off == 0) pthread_cond_signal(&enabled);
    pthread_mutex_unlock(&lock);
}

int is_held_off() { return held_off; }

}  // namespace

void background_rounds_every(int ms) {
    __atomic_store_n(&round_ns, ms > 0 ? ms * 1000000L : LIBRARY_ROUND_NS, __ATOMIC_SEQ_CST);
}

void after_each_background_round(void (*call)()) { __atomic_store_n(&after_round, call, __ATOMIC_SEQ_CST); }

bool feed_in_each_background_round(void (*call)()) {
    if (!still_running()) return false;
    // Taken between rounds; a round waiting for X events goes on the clock.
    pthread_mutex_lock(&lock);
    feeding = call;
    pthread_mutex_unlock(&lock);
    const uint64_t one = 1;
    if (call && write(waking, &one, sizeof one) != sizeof one) {}
    return true;
}

void use_own_background_calls() {
    // The library's system drivers reach their thread manager through this
    // table, which the library exports for its drivers.
    _bg_man_pthreads.multi_threaded = 1;
    _bg_man_pthreads.init = start;
    _bg_man_pthreads.exit = stop;
    _bg_man_pthreads.register_func = add_call;
    _bg_man_pthreads.unregister_func = remove_call;
    _bg_man_pthreads.enable_interrupts = go_on;
    _bg_man_pthreads.disable_interrupts = hold_off;
    _bg_man_pthreads.interrupts_disabled = is_held_off;
}
