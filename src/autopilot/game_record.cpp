// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game's start, events and tick inputs, packed compactly into a replay file and read back with
// every field checked.
#include "autopilot/game_record.h"

#include <cstring>
#include <map>

#include "actors/actor.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "app/player.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "system/file_io.h"

namespace {

// The array also holds a terminating zero, so MAGIC_SIZE keeps to the eight letters that bytes()
// writes and parse() compares.
const char MAGIC[] = "QUAXRPL1";
const size_t MAGIC_SIZE = 8;
const size_t MAX_TEXT = 64;               // a version or a name
const size_t MAX_STREAM_BYTES = 1 << 20;  // far more than any game makes
// The extra 4096 bytes leave room for the fields that stand ahead of the stream.
const size_t MAX_FILE_BYTES = MAX_STREAM_BYTES + 4096;
// At 40 ticks a second this makes 1,440,000; parse() refuses a record that claims more.
const int MAX_TICKS = 10 * 3600 * 40;  // ten hours of play

// The stream's codes: each is one byte, then its numbers as base-128
// varints (signed ones zigzagged).
enum OP : unsigned char {
    // These values stand in saved replays, so changing one makes CURSOR::next() misread existing
    // files. Scancodes and the digital directions follow their code as one plain byte, not as a
    // varint.
    OP_TICKS = 1,    // n: n ticks of the input as it stands
    OP_PRESS = 2,    // scancode held from now
    OP_RELEASE = 3,  // scancode let go
    OP_STICK = 4,    // x, y (signed), the digital directions
    OP_BUTTONS = 5,  // the buttons held
    OP_KEY = 6,      // a key typed: its readkey() value
    OP_PAD_PAUSE = 7,
    OP_FOCUS_PAUSE = 8,
    OP_LEVEL_SKIP = 9,
    OP_QUIT = 10,
};

// Writes seven bits at a time, lowest first, with the top bit set on each byte that another
// follows. 300 becomes 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 300 >> 7
// leaves 2.
void put_varint(std::vector<unsigned char>& out, uint32_t v) {
    while (v >= 0x80) {
        out.push_back((unsigned char)(v | 0x80));
        v >>= 7;
    }
    out.push_back((unsigned char)v);
}

// Interleaves the signs so that small negative numbers stay short as varints: 0, -1, 1, -2 become
// 0, 1, 2, 3. Cast directly to unsigned, -1 would take five bytes.
uint32_t zigzag(int v) { return ((uint32_t)v << 1) ^ (uint32_t)(v >> 31); }
// The lowest bit carries the sign: 3 gives 1 ^ -1, which is -2.
int unzigzag(uint32_t v) { return (int)(v >> 1) ^ -(int)(v & 1); }

// Highest byte first, whatever the byte order of the machine.
void put_long(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(v >> shift));
}

void put_text(std::vector<unsigned char>& out, const std::string& s) {
    put_long(out, (uint32_t)s.size());
    out.insert(out.end(), s.begin(), s.end());
}

// The length is checked for sign and size before it is used, and the bytes must be valid UTF-8. On
// failure `s` keeps its old value.
bool get_text(BYTE_READER& in, std::string& s) {
    int32_t n;
    const unsigned char* start;
    if (!in.get_long(n) || n < 0 || (size_t)n > MAX_TEXT || !in.get_bytes((size_t)n, start)) return false;
    if (!is_utf8_text(start, (size_t)n)) return false;
    s.assign((const char*)start, (size_t)n);
    return true;
}

// At most the characters a name is typed with (the text is UTF-8).
std::string cut_to_name(const std::string& s) {
    // Counts characters, not bytes: an accented letter of two bytes uses up one of NAME_CHARS, and
    // the cut never falls inside a character.
    size_t end = 0;
    for (int chars = 0; end < s.size() && chars < NAME_CHARS; chars++) {
        end++;  // the character's first byte, then its continuation bytes
        while (end < s.size() && ((unsigned char)s[end] & 0xC0) == 0x80) end++;
    }
    return s.substr(0, end);
}

// Both bounds are allowed values; `v` is left alone when the number is missing or out of range.
bool get_int(BYTE_READER& in, int& v, int min, int max) {
    int32_t n;
    if (!in.get_long(n) || n < min || n > max) return false;
    v = n;
    return true;
}

// FNV-1a, 64 bits: enough to tell one set of data files from another.
void hash_bytes(uint64_t& h, const unsigned char* p, size_t n) {
    // Goes on from the value in `h`, so several calls in a row hash their data as one sequence,
    // and the order of the calls matters.
    for (size_t i = 0; i < n; i++) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

// The name goes in with its terminating zero, which marks it off from the contents. A file that
// cannot be read adds its name alone and raises no error.
void hash_file(uint64_t& h, const char* filename) {
    hash_bytes(h, (const unsigned char*)filename, strlen(filename) + 1);
    std::vector<unsigned char> bytes;
    if (read_whole_file(filename, bytes)) hash_bytes(h, bytes.data(), bytes.size());
}

}  // namespace

// Sets `paused` rather than toggling it for a lost focus, so a repeated event leaves the game
// paused. `event.key` has a meaning for KEY only.
void apply_play_event(GAME& game, const PLAY_EVENT& event) {
    switch (event.kind) {
    case PLAY_EVENT::KEY: game.handle_key(event.key); break;
    case PLAY_EVENT::PAD_PAUSE: game.pad_pause(); break;
    case PLAY_EVENT::FOCUS_PAUSE: game.paused = true; break;
    case PLAY_EVENT::LEVEL_SKIP: game.skip_level(); break;
    case PLAY_EVENT::QUIT: game.end_at_once(); break;
    }
}

// A fingerprint for telling whether two runs ended alike. The order of the fields and of the
// actors counts, and so does the choice of what is mixed in: changing it makes the end_state in
// existing records differ from a faithful replay's.
uint32_t end_state_of(const GAME& game) {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](int v) { hash_bytes(h, (const unsigned char*)&v, sizeof v); };
    mix(game.player.score);
    mix(game.player.lives);
    mix(game.level_nr);
    mix(game.scroll_total);
    mix(game.tick_count);
    for (const ACTOR* a : game.actors) {
        mix(a->get_cx());
        mix(a->get_cy());
    }
    // Folds the upper half into the lower, so that all 64 bits have a say in the 32 kept.
    return (uint32_t)(h ^ (h >> 32));
}

const char* game_version() { return QUAX_VERSION; }

uint64_t play_data_hash() {
    // The data does not change while the game runs: each resolution's files
    // are read once, however often the hall of fame and the demo ask.
    static std::map<std::string, uint64_t> known;
    // The sprite file's name stands for the resolution, so switching resolution gets a hash of its
    // own instead of the cached one.
    auto found = known.find(globals.sprite_file);
    if (found != known.end()) return found->second;
    uint64_t h = 14695981039346656037ull;
    hash_file(h, globals.sprite_file);
    hash_file(h, "sounds.dat");
    for (int row = 0; row <= NR_LEVELS; row++) hash_file(h, leveldef[row].file);  // the lead-in too
    return known[globals.sprite_file] = h;
}

// Takes the random state as it is at the call, so it must be called at the very point of the
// random sequence from which the replayed game is to start. A null name is stored as an empty one.
GAME_RECORD GAME_RECORD::starting(int difficulty, int control, const char* name) {
    GAME_RECORD r;
    r.version = game_version();
    r.data_hash = play_data_hash();
    r.difficulty = difficulty;
    r.lores = globals.lores;
    r.control = control;
    for (int a = 0; a < NR_KEY_ACTIONS; a++) r.keys[a] = custom_keys.key_of(a);
    r.name = name ? name : "";
    r.random_state = game_random.state();
    return r;
}

// Tries the keys in a local set first and reads them back once all are bound; a set that does not
// come out as recorded is refused. The global custom_keys changes last, so on failure the player's
// own keys stay.
bool GAME_RECORD::restore_start() const {
    KEY_BINDINGS bindings;
    for (int a = 0; a < NR_KEY_ACTIONS; a++) bindings.bind(a, keys[a]);
    for (int a = 0; a < NR_KEY_ACTIONS; a++)
        if (bindings.key_of(a) != keys[a]) return false;
    if (!game_random.set_state(random_state)) return false;
    custom_keys = bindings;
    return true;
}

// The caller owns the game returned. Keys and random state are not set here: restore_start() has
// to come before.
GAME* GAME_RECORD::new_game() const {
    GAME* game = new GAME(difficulty);
    game->player.set_name(name.c_str());
    game->player.control = control;
    // The ship already exists by now, so setting the player's control alone would not tell it.
    if (SHIP* ship = dynamic_cast<SHIP*>(game->ship)) ship->set_control(control);
    return game;
}

void GAME_RECORD::event(const PLAY_EVENT& e) {
    // The ticks counted so far came before the event, so they must stand before it in the stream.
    flush();
    switch (e.kind) {
    case PLAY_EVENT::KEY:
        stream.push_back(OP_KEY);
        put_varint(stream, (uint32_t)e.key);
        break;
    case PLAY_EVENT::PAD_PAUSE: stream.push_back(OP_PAD_PAUSE); break;
    case PLAY_EVENT::FOCUS_PAUSE: stream.push_back(OP_FOCUS_PAUSE); break;
    case PLAY_EVENT::LEVEL_SKIP: stream.push_back(OP_LEVEL_SKIP); break;
    case PLAY_EVENT::QUIT: stream.push_back(OP_QUIT); break;
    }
}

// Writes only what differs from `last`, and equal ticks merely raise `pending`: 100 ticks with
// unchanged input end up as two bytes, OP_TICKS and 100. A reader must therefore start from the
// same input as `last` did.
void GAME_RECORD::tick(const TICK_INPUT& input) {
    ticks++;
    if (input != last) {
        // The waiting ticks ran with the old input and have to be written before the changes.
        flush();
        for (int k = 0; k < TICK_INPUT::KEYS; k++) {
            if (input.keys[k] == last.keys[k]) continue;
            stream.push_back(input.keys[k] ? OP_PRESS : OP_RELEASE);
            stream.push_back((unsigned char)k);
        }
        // The three stick values go together even if one changed. With x at -3, y at 0 that is
        // OP_STICK, 5, 0 and the directions byte.
        if (input.stick_x != last.stick_x || input.stick_y != last.stick_y || input.stick_dirs != last.stick_dirs) {
            stream.push_back(OP_STICK);
            put_varint(stream, zigzag(input.stick_x));
            put_varint(stream, zigzag(input.stick_y));
            stream.push_back(input.stick_dirs);
        }
        if (input.buttons != last.buttons) {
            stream.push_back(OP_BUTTONS);
            put_varint(stream, input.buttons);
        }
        last = input;
    }
    // Counted after the changes are written, so this tick is replayed with the new input.
    pending++;
}

void GAME_RECORD::flush() {
    // An empty run must not be written: CURSOR::next() takes a count of zero for damage.
    if (pending == 0) return;
    stream.push_back(OP_TICKS);
    put_varint(stream, (uint32_t)pending);
    pending = 0;
}

// Has to come before bytes() or save(), or the last run of ticks would be missing from the stream.
void GAME_RECORD::finish(const GAME& game) {
    flush();
    score = game.player.score;
    level = game.level_nr;
    end_state = end_state_of(game);
}

bool GAME_RECORD::CURSOR::get_byte(unsigned char& b) {
    if (pos >= stream.size()) return false;
    b = stream[pos++];
    return true;
}

// Accepts at most five bytes, at shifts 0 to 28, which covers 32 bits. On failure `v` may hold
// part of a number.
bool GAME_RECORD::CURSOR::get_varint(uint32_t& v) {
    v = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        unsigned char b;
        if (!get_byte(b)) return false;
        v |= (uint32_t)(b & 0x7F) << shift;
        if (!(b & 0x80)) return true;
    }
    return false;
}

// Hands out one tick or event per call. Changes of input are gathered in `input` without
// returning, and a run of ticks is counted down in `ticks_left` before another code is read. The
// stream may end between two codes, but an end inside one is damage. Callers must stop at DAMAGED,
// since a broken count may be left in `ticks_left`.
GAME_RECORD::STEP GAME_RECORD::CURSOR::next() {
    const STEP damaged{STEP::DAMAGED, {PLAY_EVENT::KEY, 0}, input};
    for (;;) {
        if (ticks_left > 0) {
            ticks_left--;
            return {STEP::TICK, {PLAY_EVENT::KEY, 0}, input};
        }
        unsigned char op, b;
        uint32_t v, x, y;
        if (!get_byte(op)) return {STEP::END, {PLAY_EVENT::KEY, 0}, input};
        switch (op) {
        case OP_TICKS:
            if (!get_varint(ticks_left) || ticks_left == 0) return damaged;
            break;
        case OP_PRESS:
        case OP_RELEASE:
            // The scancode indexes `keys`, so it is checked before use.
            if (!get_byte(b) || b >= TICK_INPUT::KEYS) return damaged;
            input.keys[b] = op == OP_PRESS;
            break;
        case OP_STICK:
            if (!get_varint(x) || !get_varint(y) || !get_byte(b)) return damaged;
            input.stick_x = unzigzag(x);
            input.stick_y = unzigzag(y);
            input.stick_dirs = b;
            if (input.stick_x < -128 || input.stick_x > 128 || input.stick_y < -128 || input.stick_y > 128)
                return damaged;
            break;
        case OP_BUTTONS:
            if (!get_varint(v)) return damaged;
            input.buttons = v;
            break;
        case OP_KEY:
            if (!get_varint(v) || v > 0xFFFF) return damaged;
            return {STEP::EVENT, {PLAY_EVENT::KEY, (int)v}, input};
        case OP_PAD_PAUSE: return {STEP::EVENT, {PLAY_EVENT::PAD_PAUSE, 0}, input};
        case OP_FOCUS_PAUSE: return {STEP::EVENT, {PLAY_EVENT::FOCUS_PAUSE, 0}, input};
        case OP_LEVEL_SKIP: return {STEP::EVENT, {PLAY_EVENT::LEVEL_SKIP, 0}, input};
        case OP_QUIT: return {STEP::EVENT, {PLAY_EVENT::QUIT, 0}, input};
        default: return damaged;
        }
    }
}

// Applies the events up to the next tick, then plays that tick. Events after the last tick are
// still applied before END is returned.
GAME_RECORD::STEP::KIND GAME_RECORD::CURSOR::play_tick(GAME& game) {
    for (;;) {
        const STEP step = next();
        if (step.kind != STEP::EVENT) {
            if (step.kind == STEP::TICK) {
                // The recorded input has to be in place before the game's tick runs.
                step.input.put();
                game.tick();
            }
            return step.kind;
        }
        apply_play_event(game, step.event);
    }
}

// True also when `on_tick` ends the run early, so it does not show that the rest of the stream is
// sound.
bool GAME_RECORD::play(const std::function<void(const PLAY_EVENT&)>& on_event,
                       const std::function<bool(const TICK_INPUT&)>& on_tick) const {
    CURSOR cursor(*this);
    for (;;) {
        const STEP step = cursor.next();
        switch (step.kind) {
        case STEP::EVENT: on_event(step.event); break;
        case STEP::TICK:
            if (!on_tick(step.input)) return true;
            break;
        case STEP::END: return true;
        case STEP::DAMAGED: return false;
        }
    }
}

// The order and width of the fields are the file format; parse() reads them in the same order, so
// the two must change together.
std::vector<unsigned char> GAME_RECORD::bytes() const {
    std::vector<unsigned char> out(MAGIC, MAGIC + MAGIC_SIZE);
    put_text(out, version);
    put_long(out, (uint32_t)(data_hash >> 32));
    put_long(out, (uint32_t)data_hash);
    put_long(out, (uint32_t)difficulty);
    put_long(out, lores ? 1 : 0);
    put_long(out, (uint32_t)control);
    for (int k : keys) put_long(out, (uint32_t)k);
    put_text(out, name);
    for (uint32_t w : random_state) put_long(out, w);
    put_long(out, (uint32_t)score);
    put_long(out, (uint32_t)level);
    put_long(out, (uint32_t)ticks);
    put_long(out, end_state);
    put_long(out, (uint32_t)stream.size());
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

// Returns an empty string on success, else the reason. The fields are gathered in `r` and copied
// over at the end, so a failed parse leaves a blank record, not a half-filled one.
std::string GAME_RECORD::parse(const std::vector<unsigned char>& bytes) {
    *this = GAME_RECORD();
    BYTE_READER in(bytes);
    const unsigned char* start;
    if (!in.get_bytes(MAGIC_SIZE, start) || memcmp(start, MAGIC, MAGIC_SIZE) != 0) return "not a Q.U.A.X. replay";
    GAME_RECORD r;
    int32_t hi = 0, lo = 0, end = 0, stream_size = 0;
    int lores_flag = 0;
    // The first field that fails stops the reading, and `whole` carries that through the loops
    // below.
    bool whole = get_text(in, r.version) && in.get_long(hi) && in.get_long(lo) &&
                 get_int(in, r.difficulty, DIFFICULTY_EASY, DIFFICULTY_HARD) && get_int(in, lores_flag, 0, 1) &&
                 get_int(in, r.control, 0, NR_CONTROLS - 1);
    for (int& k : r.keys) whole = whole && get_int(in, k, 1, TICK_INPUT::KEYS - 1);
    whole = whole && get_text(in, r.name);
    for (uint32_t& w : r.random_state) {
        int32_t v;
        whole = whole && in.get_long(v);
        w = (uint32_t)v;
    }
    // Bytes left over after the stream count as damage too.
    whole = whole && get_int(in, r.score, 0, INT32_MAX) && get_int(in, r.level, 0, INT32_MAX) &&
            get_int(in, r.ticks, 0, MAX_TICKS) && in.get_long(end) && in.get_long(stream_size) && stream_size >= 0 &&
            (size_t)stream_size <= MAX_STREAM_BYTES && in.get_bytes((size_t)stream_size, start) && in.left() == 0;
    if (!whole || r.random_state[GAME_RANDOM::STATE_WORDS - 1] >= GAME_RANDOM::STATE_WORDS - 1)
        return "the replay is damaged";
    r.name = cut_to_name(r.name);
    // The low half goes through uint32_t because a negative `lo` would otherwise spread its sign
    // over the high half.
    r.data_hash = (uint64_t)(uint32_t)hi << 32 | (uint32_t)lo;
    r.lores = lores_flag != 0;
    r.end_state = (uint32_t)end;
    // Only the stream's size has been checked here; its codes are checked by CURSOR::next() as
    // they are played.
    r.stream.assign(start, start + stream_size);
    *this = r;
    return "";
}

bool GAME_RECORD::save(const char* filename) const {
    const std::vector<unsigned char> out = bytes();
    // A short write makes the callback return false.
    return save_replacing(
        filename, [&out](PACKFILE* f) { return pack_fwrite(out.data(), (long)out.size(), f) == (long)out.size(); });
}

std::string GAME_RECORD::load(const char* filename) {
    std::vector<unsigned char> in;
    // Asks for one byte beyond the limit, so that a file that is too large can be told from one
    // that just fits.
    if (!read_whole_file(filename, in, MAX_FILE_BYTES + 1)) return "cannot be read";
    if (in.size() > MAX_FILE_BYTES) return "is too large for a replay";
    return parse(in);
}

// An empty string means the record fits. The data hash is that of the resolution now set, so a
// record made at the other one counts as other data until the resolution is switched.
std::string GAME_RECORD::mismatch() const {
    if (version != game_version())
        return "it was recorded by quax " + version + " and needs that version (this is " + game_version() + ")";
    if (data_hash != play_data_hash()) return "it was recorded on other game data";
    return "";
}
