// SPDX-License-Identifier: GPL-3.0-or-later
// Requests to quit from the signals and the close button, noted in a flag safe for a signal handler.
#include "system/quit_request.h"

#include <allegro.h>
#include <signal.h>

#include <atomic>
#include <initializer_list>

namespace {

// Set from a signal handler or the library's event thread: a lock-free
// atomic is safe in both.
std::atomic<bool> requested(false);
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only set a lock-free flag");

void on_signal(int) { requested.store(true); }

void on_close_button() { requested.store(true); }

}  // namespace

void watch_quit_requests() {
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
    set_close_button_callback(on_close_button);
}

bool quit_requested() { return requested.load(); }
