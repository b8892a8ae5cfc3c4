// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted enemies: the program file drives the machine inside a real game,
// at the machine speed's budget, while the actor part ages, animates and
// fires as every actor does, but no movement pattern moves it.
#include "actors/actor_types.h"
#include "actors/aiactor.h"
#include "app/globals.h"
#include "game_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// R[0] += 1; yield; jump to 0.
const Bytes count_ticks = {17, 0, 0, 1, 6, 0, 0, 0, 74, 0, 0, 0};
// R[0] += 1; jump to 0, without yielding.
const Bytes busy_loop = {17, 0, 0, 1, 74, 0, 0, 0};

TEST_F(ActorTest, ScriptedEnemyRunsItsProgramEachTick) {
    write_bytes("count.ai", count_ticks);
    AIACTOR* enemy = static_cast<AIACTOR*>(add(new AIACTOR()));
    EXPECT_EQ(enemy->vm.actor, enemy);
    enemy->load_ai("count.ai");
    enemy->locate(300, 200);
    run_ticks(3);
    EXPECT_EQ(enemy->vm.regs[0], 3);
    // A plain actor drifts left with the ground; this one stays where its
    // program leaves it, and still ages.
    EXPECT_EQ(enemy->get_cx(), 300);
    EXPECT_EQ(enemy->get_cy(), 200);
    EXPECT_EQ(enemy->phi, 3);

    // A file that cannot be read keeps the program running.
    enemy->load_ai("missing.ai");
    run_ticks(2);
    EXPECT_EQ(enemy->vm.regs[0], 5);
}

TEST_F(ActorTest, ScriptedEnemyBudgetIsASixtiethOfTheMachineSpeed) {
    write_bytes("busy.ai", busy_loop);
    const int saved = globals.vm_speed;
    for (auto [speed, count] : {std::pair{10000, 83}, {600, 5}, {59, 0}}) {
        globals.vm_speed = speed;
        AIACTOR enemy;
        enemy.load_ai("busy.ai");
        enemy.tick(&game);
        EXPECT_EQ(enemy.vm.regs[0], count) << "speed " << speed;
    }
    globals.vm_speed = saved;
}

TEST_F(ActorTest, ScriptedEnemyFromATypeRowFires) {
    AIACTOR* gunner = static_cast<AIACTOR*>(add(new AIACTOR(*find_actor_type(9))));
    EXPECT_EQ(gunner->vm.actor, gunner);
    EXPECT_EQ(gunner->score_val, 150);
    ASSERT_EQ(gunner->weapons.size(), 1u);
    gunner->fire_mode = FIRE_ALWAYS;
    gunner->locate(400, 200);
    gunner->tick(&game);
    EXPECT_EQ(game.actors.size(), 2u);
}

}  // namespace
