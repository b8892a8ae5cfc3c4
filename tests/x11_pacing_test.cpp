// SPDX-License-Identifier: GPL-3.0-or-later
// The waits that block: the wake-up they block on, the play loop's wait for
// a counted tick, the front end's frame pacer, and the background thread
// that makes the library's calls in place of its own.
#include <allegro.h>
#include <allegro/platform/aintunix.h>

#include <chrono>
#include <thread>

#include "app/counter.h"
#include "system/background_calls.h"
#include "system/frame_pacer.h"
#include "system/wake_signal.h"
#include "test_support.h"

namespace {

class Pacing : public ::testing::Test {
protected:
    void SetUp() override { use_allegro_x11(); }
    void TearDown() override { counter = 0; }
};

TEST_F(Pacing, WakeSignalWakesOneWaitPerPost) {
    WAKE_SIGNAL s;
    EXPECT_FALSE(s.wait(1)) << "nothing posted";
    s.post();
    s.post();
    EXPECT_TRUE(s.wait(1000));
    EXPECT_TRUE(s.wait(1000));
    EXPECT_FALSE(s.wait(1));
    std::thread poster([&] { s.post(); });
    EXPECT_TRUE(s.wait(10000)) << "a post from another thread";
    poster.join();
}

TEST_F(Pacing, WaitForCountReturnsOnATickOrAfterItsBound) {
    counter = 2;
    wait_for_count(10000);  // ticks are waiting: no wait at all
    EXPECT_EQ(counter, 2);

    // Without the clock counting the bound ends it; with it, the next tick does.
    counter = 0;
    wait_for_count(1);
    EXPECT_EQ(counter, 0);
    start_counting(40);
    wait_for_count(10000);
    stop_counting();
    EXPECT_GE(counter, 1);
}

// A wait for several ticks (a paused game's frame) counts them all, and
// ends at once when a key waits in the buffer, clock or no clock.
TEST_F(Pacing, AWaitForSeveralTicksEndsForAKey) {
    clear_keybuf();
    counter = 0;
    start_counting(40);
    wait_for_count(10000, 3);
    stop_counting();
    EXPECT_GE(counter, 3);

    counter = 0;
    simulate_keypress((KEY_SPACE << 8) | ' ');
    const auto start = std::chrono::steady_clock::now();
    wait_for_count(20000, 3);  // no clock: only the key ends it
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(readkey() >> 8, KEY_SPACE);
}

// A pacer's wait ends at its frame, or earlier when a key waits in the
// buffer: the background thread looks after each of its rounds.
TEST_F(Pacing, FramePacerWakesForTicksAndWaitingKeys) {
    clear_keybuf();
    FRAME_PACER pacer(40);
    EXPECT_TRUE(pacer.wait()) << "no key: a frame";
    auto frames_before_a_key = [](FRAME_PACER& p) {
        int frames = 0;
        while (p.wait() && ++frames < 100) {}
        return frames;
    };
    simulate_keypress((KEY_DOWN << 8));
    EXPECT_LT(frames_before_a_key(pacer), 100);
    EXPECT_EQ(readkey() >> 8, KEY_DOWN);
    EXPECT_TRUE(pacer.wait()) << "the key was taken: a frame again";
    {
        FRAME_PACER inner(40);
        simulate_keypress((KEY_UP << 8));
        EXPECT_LT(frames_before_a_key(inner), 100) << "the pacer that waits sees the keys";
        readkey();
    }
    EXPECT_TRUE(pacer.wait());
}

// Frames that fell due while the loop was busy: a menu's wait takes them
// as one frame; the fades' wait tells how many.
TEST_F(Pacing, FramesThatFellDueMeanwhile) {
    clear_keybuf();
    FRAME_PACER pacer(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GE(pacer.wait_ticks(), 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(pacer.wait());
}

// The background thread calls what the library gives it, every round,
// never while the calls are held off and never after one is taken away.
volatile int calls = 0;
void counted_call(int threaded) {
    if (threaded) __atomic_add_fetch(&calls, 1, __ATOMIC_SEQ_CST);
}

int calls_now() { return __atomic_load_n(&calls, __ATOMIC_SEQ_CST); }

bool calls_pass(int count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (calls_now() < count)
        if (std::chrono::steady_clock::now() > until)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

TEST_F(Pacing, BackgroundCallsRunInRoundsUntilHeldOffOrTakenAway) {
    ASSERT_EQ(_unix_bg_man, &_bg_man_pthreads);
    ASSERT_EQ(_unix_bg_man->register_func(counted_call), 0);
    ASSERT_TRUE(calls_pass(calls_now() + 3)) << "rounds come one after another";

    _unix_bg_man->disable_interrupts();
    EXPECT_TRUE(_unix_bg_man->interrupts_disabled());
    const int held = calls_now();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls_now(), held) << "no round while the calls are held off";
    _unix_bg_man->enable_interrupts();
    EXPECT_FALSE(_unix_bg_man->interrupts_disabled());
    EXPECT_TRUE(calls_pass(held + 1)) << "the rounds go on";

    ASSERT_EQ(_unix_bg_man->unregister_func(counted_call), 0);
    const int gone = calls_now();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls_now(), gone);
}

// A round that a thread takes for a wake of its own further off lasts
// until just after it, as far as the driver's buffers allow; the
// background thread's own rounds last a round.
volatile int round_ms_seen = 0;
void round_length_call(int) { __atomic_store_n(&round_ms_seen, background_round_ms(), __ATOMIC_SEQ_CST); }

TEST_F(Pacing, ARoundTakenForALaterWakeLastsUntilJustAfterIt) {
    background_rounds_every(30, 90);
    ASSERT_EQ(_unix_bg_man->register_func(round_length_call), 0);
    const struct { int next_wake_ms, lasting_ms; } takes[] = {{75, 80}, {0, 30}, {20, 30}, {500, 90}};
    for (const auto& t : takes) {
        take_background_round(t.next_wake_ms);
        EXPECT_EQ(__atomic_load_n(&round_ms_seen, __ATOMIC_SEQ_CST), t.lasting_ms) << t.next_wake_ms;
    }
    __atomic_store_n(&round_ms_seen, 0, __ATOMIC_SEQ_CST);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (__atomic_load_n(&round_ms_seen, __ATOMIC_SEQ_CST) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(__atomic_load_n(&round_ms_seen, __ATOMIC_SEQ_CST), 30) << "the background thread's own round";
    ASSERT_EQ(_unix_bg_man->unregister_func(round_length_call), 0);
    background_rounds_every(0);
}

}  // namespace
