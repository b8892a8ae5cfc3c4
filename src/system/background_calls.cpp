// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own thread for the library's background calls, put in place of the library's thread manager.
#include "system/background_calls.h"

#include <allegro.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>
#include <xalleg.h>

#include <algorithm>
#include <cerrno>

#include "system/monotonic_clock.h"
#include "system/recursive_mutex.h"

namespace {

const long LIBRARY_ROUND_NS = 10 * 1000000L;  // the library's own pace
const int MAX_CALLS = 16;                     // as many as the library's manager holds
// A round put off for a thread that wakes later comes this long after the
// wake it waits for, so that the wake takes it first.
const long TAKER_LATE_NS = 5 * 1000000L;
// Without events, a round of the window's events at least this often all
// the same: it sends what the library's own X calls left in the
// connection's buffer.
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
void (*feeding)() = nullptr;            // wants the rounds on the clock
long round_ns = LIBRARY_ROUND_NS;       // the pace of the rounds on the clock
long longest_ns = LIBRARY_ROUND_NS;     // the longest a taker may put a round off
long this_round_ns = LIBRARY_ROUND_NS;  // until the next round, from the one under way
int waking = -1;                        // an eventfd that ends a wait at once: the thread is to end
int clock_due = -1;                     // a timerfd that expires when a round on the clock is due

void rest_a_library_round() {
    const timespec round{0, LIBRARY_ROUND_NS};
    while (nanosleep(&round, nullptr) < 0 && errno == EINTR) {}
}

bool still_running() {
    pthread_mutex_lock(&lock);
    const bool r = running;
    pthread_mutex_unlock(&lock);
    return r;
}

// On X11 the first call is the system driver's, which reads the window's
// events; any other (a sound driver's mixing), or a feeding, wants rounds on
// the clock. Under the lock.
bool clock_wanted() {
    bool wanted = feeding != nullptr;
    for (int i = 1; i < MAX_CALLS && !wanted; i++) wanted = calls[i] != nullptr;
    return wanted;
}

// The next round on the clock `first_ns` from now (a round when 0), then
// a round apart, or none. Setting the timer does not wake the thread
// waiting on it. Under the lock.
void set_clock(long first_ns = 0) {
    const long pace = __atomic_load_n(&round_ns, __ATOMIC_SEQ_CST);
    const bool wanted = clock_wanted();
    const itimerspec t{{0, wanted ? pace : 0}, {0, wanted ? (first_ns > 0 ? first_ns : pace) : 0}};
    timerfd_settime(clock_due, 0, &t, nullptr);
}

// The library's X connection as this round finds it: its file descriptor
// (-1 when there is none to watch), after sending what the library's calls
// left buffered, and whether events that Xlib has already read wait in its
// queue. Only while the window's events have their call: the library takes
// that call off before it closes the connection, without its X lock, and
// registers it only once the connection is open. Our lock, then the
// library's X lock, the order in which the rounds take them.
struct X_CONNECTION {
    int fd = -1;
    bool queued = false;

    static X_CONNECTION now() {
        X_CONNECTION c;
        pthread_mutex_lock(&lock);
        if (calls[0]) {
            XLOCK();
            if (Display* d = _xwin.display) {
                XFlush(d);
                c.fd = ConnectionNumber(d);
                c.queued = XEventsQueued(d, QueuedAlready) > 0;
            }
            XUNLOCK();
        }
        pthread_mutex_unlock(&lock);
        return c;
    }
};

// What a round is to do.
struct WORK {
    bool x_events = false;  // the first call, the window's events'
    bool clock = false;     // the others and the feeding
};

// Sleeps until there is work: the X server has sent the window something,
// a quiet while has passed since its events were read, or a round on the
// clock is due. Without an X connection, or a call that reads it (which
// would leave it sending), every round does everything, at the library's
// pace.
WORK wait_for_work(long long& x_read) {
    const X_CONNECTION x = X_CONNECTION::now();
    if (x.fd < 0) {
        rest_a_library_round();
        return {true, true};
    }
    WORK w;
    const long long now = monotonic_ns();
    const int quiet_ms = QUIET_ROUND_MS - (int)((now - x_read) / 1000000);
    pollfd fds[3] = {{x.fd, POLLIN, 0}, {clock_due, POLLIN, 0}, {waking, POLLIN, 0}};
    if (!x.queued && quiet_ms > 0)
        while (poll(fds, 3, quiet_ms) < 0 && errno == EINTR) {}
    // A connection the library is closing: rounds at the library's pace.
    if (fds[0].revents & POLLNVAL) {
        rest_a_library_round();
    }
    uint64_t count;
    if ((fds[1].revents & POLLIN) && read(clock_due, &count, sizeof count) == sizeof count) w.clock = true;
    if ((fds[2].revents & POLLIN) && read(waking, &count, sizeof count) != sizeof count) {}
    // A connection the server ended is the library's call to find out.
    w.x_events = x.queued || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ||
                 monotonic_ns() - x_read >= QUIET_ROUND_MS * 1000000LL;
    if (w.x_events) x_read = monotonic_ns();
    return w;
}

// The calls on the clock and the feeding, for a round that lasts
// `lasting_ns`. Under the lock.
void clock_calls(long lasting_ns) {
    __atomic_store_n(&this_round_ns, lasting_ns, __ATOMIC_SEQ_CST);
    for (int i = 1; i < MAX_CALLS && running; i++)
        if (calls[i]) calls[i](1);
    if (feeding) feeding();
}

void* rounds(void*) {
    // Signals are for the game's own thread, as in the library's manager.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    long long x_read = monotonic_ns();
    while (still_running()) {
        const WORK w = wait_for_work(x_read);
        if (!w.x_events && !w.clock) continue;
        pthread_mutex_lock(&lock);
        while (held_off > 0 && running) pthread_cond_wait(&enabled, &lock);
        if (w.x_events && running && calls[0]) calls[0](1);
        if (w.clock) clock_calls(__atomic_load_n(&round_ns, __ATOMIC_SEQ_CST));
        if (void (*call)() = __atomic_load_n(&after_round, __ATOMIC_SEQ_CST)) call();
        pthread_mutex_unlock(&lock);
    }
    return nullptr;
}

int start() {
    // A background call may itself take a call off the list.
    init_recursive_mutex(lock);
    pthread_cond_init(&enabled, nullptr);
    for (bg_func& c : calls) c = nullptr;
    held_off = 0;
    running = true;
    waking = eventfd(0, EFD_CLOEXEC);
    clock_due = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (pthread_create(&thread, nullptr, rounds, nullptr) == 0) return 0;
    running = false;
    close(waking);
    close(clock_due);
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
    close(clock_due);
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
    set_clock();
    pthread_mutex_unlock(&lock);
    return placed;
}

int remove_call(bg_func f) {
    pthread_mutex_lock(&lock);
    for (bg_func& c : calls)
        if (c == f) c = nullptr;
    set_clock();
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

void background_rounds_every(int ms, int longest_ms) {
    const long pace = ms > 0 ? ms * 1000000L : LIBRARY_ROUND_NS;
    __atomic_store_n(&round_ns, pace, __ATOMIC_SEQ_CST);
    __atomic_store_n(&longest_ns, std::max(pace, longest_ms * 1000000L), __ATOMIC_SEQ_CST);
    if (!still_running()) return;
    pthread_mutex_lock(&lock);
    set_clock();
    pthread_mutex_unlock(&lock);
}

void after_each_background_round(void (*call)()) { __atomic_store_n(&after_round, call, __ATOMIC_SEQ_CST); }

bool feed_in_each_background_round(void (*call)()) {
    if (!still_running()) return false;
    // Taken between rounds.
    pthread_mutex_lock(&lock);
    feeding = call;
    set_clock();
    pthread_mutex_unlock(&lock);
    return true;
}

int background_round_ms() { return (int)(__atomic_load_n(&this_round_ns, __ATOMIC_SEQ_CST) / 1000000L); }

void take_background_round(int next_wake_ms) {
    if (!still_running()) return;
    pthread_mutex_lock(&lock);
    // Held off by this thread, maybe: the background thread makes the
    // round once they are let go.
    if (held_off == 0 && clock_wanted()) {
        // No shorter than a round, no longer than the driver allows: the
        // driver sets the two one after the other.
        const long pace = __atomic_load_n(&round_ns, __ATOMIC_SEQ_CST);
        const long longest = __atomic_load_n(&longest_ns, __ATOMIC_SEQ_CST);
        const long lasting = std::max(pace, std::min(next_wake_ms * 1000000L + TAKER_LATE_NS, longest));
        clock_calls(lasting);
        set_clock(lasting);
    }
    pthread_mutex_unlock(&lock);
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
