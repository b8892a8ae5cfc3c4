// The waits that block: the wake-up they block on, the play loop's wait for
// a counted tick, the front end's frame pacer, and the background thread
// that makes the library's calls in place of its own.
#include <allegro.h>
#include <allegro/platform/aintunix.h>

#include <chrono>
#include <thread>

#include "app/counter.h"
#include "app/frame_pacer.h"
#include "app/wake_signal.h"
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

    // Without a timer the bound ends it; with one, the next tick does.
    counter = 0;
    wait_for_count(1);
    EXPECT_EQ(counter, 0);
    install_int_ex(counter_proc, BPS_TO_TIMER(40));
    wait_for_count(10000);
    remove_int(counter_proc);
    EXPECT_GE(counter, 1);
}

// Key presses reach the pacer through the library's low-level keyboard
// callback, called here as the keyboard driver calls it.
TEST_F(Pacing, FramePacerWakesForTicksAndKeyPresses) {
    int earlier_keys = 0;
    static int* seen = nullptr;
    seen = &earlier_keys;
    keyboard_lowlevel_callback = [](int) { ++*seen; };
    {
        FRAME_PACER pacer(40);
        EXPECT_TRUE(pacer.wait()) << "the first frame";
        keyboard_lowlevel_callback(KEY_DOWN);
        EXPECT_FALSE(pacer.wait()) << "a press comes before the next frame";
        keyboard_lowlevel_callback(KEY_DOWN | 0x80);
        EXPECT_TRUE(pacer.wait()) << "a release wakes nothing";
        {
            FRAME_PACER inner(40);
            keyboard_lowlevel_callback(KEY_UP);
            EXPECT_FALSE(inner.wait()) << "the pacer that waits takes the keys";
        }
        EXPECT_TRUE(pacer.wait());
        EXPECT_EQ(earlier_keys, 3) << "the callback that was there still hears every key";
    }
    keyboard_lowlevel_callback(KEY_LEFT);
    EXPECT_EQ(earlier_keys, 4) << "and is the callback again after the pacers";
    keyboard_lowlevel_callback = nullptr;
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
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

}  // namespace
