// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_GAME_RECORD_H
#define QUAX_AUTOPILOT_GAME_RECORD_H

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_random.h"
#include "settings/key_bindings.h"
#include "system/tick_input.h"

class GAME;

// Something the play loop hands a game between its ticks: a key typed
// (pause, self-destruction, cheat words and keys, the custom pause key),
// the gamepad's pause button pressed, the window left (which pauses), the
// level skip of keypad plus, and a request to quit (which ends the game).
struct PLAY_EVENT {
    enum KIND { KEY, PAD_PAUSE, FOCUS_PAUSE, LEVEL_SKIP, QUIT };
    KIND kind;
    int key;  // the readkey() value of a KEY

    bool operator==(const PLAY_EVENT& o) const { return kind == o.kind && key == o.key; }
};

// What the event does to the game: the one path for a game being played
// and for one being replayed.
void apply_play_event(GAME& game, const PLAY_EVENT& event);

// A whole game as played: what it started from (the version and data it ran
// on, difficulty, resolution, control device, custom keys, name and where
// the game's generator stood), every event and every tick's input, and the
// score and level it ended with. The game is deterministic, so playing the
// events and inputs again from the same start ends with the same score.
//
// The file "QUAXRPL1": the start, the claims and the length of the input
// stream as 32-bit big-endian numbers and short texts, then the stream: runs
// of equal ticks, the keys pressed and let go, stick and button changes and
// the events in their places, a few bytes each, so a whole game stays well
// under 64 KiB.
class GAME_RECORD {
public:
    std::string version;
    uint64_t data_hash = 0;
    int difficulty = 0;
    bool lores = false;
    int control = 0;
    std::array<int, NR_KEY_ACTIONS> keys{};
    std::string name;
    std::array<uint32_t, GAME_RANDOM::STATE_WORDS> random_state{};
    // What the game showed at its end.
    int score = 0;
    int level = 0;
    int ticks = 0;
    uint32_t end_state = 0;  // a hash of where everything stood at the end

    // A record of a game about to start in this run: the version, the data
    // of its resolution, the custom keys and the generator as they are now.
    static GAME_RECORD starting(int difficulty, int control, const char* name);

    // Puts the run where the recorded game started: the custom keys and the
    // game's generator. False, nothing changed, for keys no run can have.
    bool restore_start() const;
    // The game as the application starts it: the difficulty, the name and
    // the control device. The caller owns it.
    GAME* new_game() const;

    void event(const PLAY_EVENT& e);
    void tick(const TICK_INPUT& input);  // after each tick
    void finish(const GAME& game);       // notes the score and level

    // One step of the game as recorded: an event, a tick with its input, the
    // end, or bytes that make no sense.
    struct STEP {
        enum KIND { EVENT, TICK, END, DAMAGED } kind;
        PLAY_EVENT event;
        TICK_INPUT input;
    };
    // Walks the record step by step, for a game replayed at its own pace.
    class CURSOR {
    public:
        explicit CURSOR(const GAME_RECORD& record) : stream(record.stream) {}
        STEP next();
        // Hands the game the events up to the next tick, then plays that
        // tick with its input: TICK, or END or DAMAGED with nothing played.
        STEP::KIND play_tick(GAME& game);

    private:
        const std::vector<unsigned char>& stream;
        size_t pos = 0;
        TICK_INPUT input;
        uint32_t ticks_left = 0;  // of the run of equal ticks under way
        bool get_byte(unsigned char& b);
        bool get_varint(uint32_t& v);
    };

    // Hands every event and tick to the callbacks in the order they came;
    // stops when on_tick answers false. False for a stream that is damaged.
    bool play(const std::function<void(const PLAY_EVENT&)>& on_event,
              const std::function<bool(const TICK_INPUT&)>& on_tick) const;

    // The file's bytes, and back: "" when read, else what is wrong with it.
    std::vector<unsigned char> bytes() const;
    std::string parse(const std::vector<unsigned char>& bytes);
    bool save(const char* filename) const;
    std::string load(const char* filename);

    // Why this run cannot replay the record ("" when it can): another
    // version of the game, or other data.
    std::string mismatch() const;

private:
    std::vector<unsigned char> stream;
    TICK_INPUT last;  // the input the stream stands at
    int pending = 0;  // ticks of `last` not yet written
    void flush();
};

// The game's version, and a hash of the data a game's course depends on in
// the resolution in force: the sprites (their outlines are the collision
// masks), the sounds (a sample that plays draws a random pitch) and the
// level images.
// A hash of what a game shows at a moment: score, lives, level, scroll, the
// ship and every actor's place. Two games that went differently almost
// never end with the same one.
uint32_t end_state_of(const GAME& game);

const char* game_version();
uint64_t play_data_hash();

#endif
