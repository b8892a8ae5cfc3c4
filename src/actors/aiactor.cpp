// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted enemy: its machine's share of instructions every tick, then the tick every actor has.
#include "actors/aiactor.h"

#include "app/globals.h"

AIACTOR::AIACTOR() : ACTOR(), vm(this) {}

AIACTOR::AIACTOR(ACTOR_TYPE const& t) : ACTOR(t), vm(this) {}

AIACTOR::AIACTOR(const AIACTOR& a) : ACTOR(a), vm(this) {}

AIACTOR::~AIACTOR() = default;

std::unique_ptr<ACTOR> AIACTOR::ghost() const { return std::unique_ptr<ACTOR>(new AIACTOR(*this)); }

int AIACTOR::get_dx() const { return 0; }

int AIACTOR::get_dy() const { return 0; }

// The machine runs a sixtieth of the machine speed in instructions per tick.
void AIACTOR::tick(GAME* game) {
    vm.tick(game, globals.vm_speed / 60);
    ACTOR::tick(game);
}

void AIACTOR::load_ai(const char* filename) { vm.load_program_file(filename); }
