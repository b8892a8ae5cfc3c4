// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a score: instruments, channels, bars of notes and chords into patterns, with its errors by line.
#include "score.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// The error messages below spell these limits out as text ("more than 32 tracks", "longer than 256
// rows"), so a changed limit needs its message changed too.
const int MAX_TRACKS = 32;
const int MAX_ROWS = 256;
const int MAX_PATTERNS = 256;
// The module writer numbers a note as MIDI minus 11, so this range becomes 1 to 96 and stays just
// under 97, which it writes for a key off.
const int LOWEST_NOTE = 12;    // C0, the module's first note
const int HIGHEST_NOTE = 107;  // B7, its last

// The kinds an instrument may name. Which of the two sets holds the kind also decides the envelope
// an instrument starts from.
const std::set<std::string> drum_kinds = {"kick", "snare", "hat", "openhat", "crash", "tom", "clap"};
const std::set<std::string> tonal_kinds = {"bass", "pulse", "saw", "pad", "pluck", "bell", "organ"};

// Chord qualities as semitones above the root.
const std::map<std::string, std::vector<int>> chord_tones = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},      {"5", {0, 7, 12}},         {"add9", {0, 4, 7, 14}}, {"6", {0, 4, 7, 9}},
    {"m6", {0, 3, 7, 9}},    {"m9", {0, 3, 7, 10, 14}},
};

// Words are parted by white space alone, so a bar mark needs a space on both sides: "|C4" is one
// word and does not count as a mark.
std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A whole decimal number, or false.
bool number_of(const std::string& s, int& out) {
    // strtol reads an empty string as 0 and stops at its end, so without this test a missing
    // number would pass as zero.
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // Anything left over after the digits makes the word no number. A value too big for long is
    // clamped by strtol and then falls outside the bounds, which also keep the cast to int exact.
    if (*end || v < -100000 || v > 100000) return false;
    out = (int)v;
    return true;
}

// "C", "C#", "Db" ... at the front of s: the pitch class and how many
// characters it took, or -1.
int pitch_class_of(const std::string& s, size_t& used) {
    static const int naturals[] = {9, 11, 0, 2, 4, 5, 7};  // A .. G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return -1;
    int pc = naturals[s[0] - 'A'];
    used = 1;
    if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
        // Only a small b is a flat, the note B being a capital: "Bb" is 11 - 1 = 10.
        pc += s[1] == '#' ? 1 : -1;
        used = 2;
    }
    // C flat comes to -1 and B sharp to 12; the wrap brings them to 11 and 0.
    return (pc + 12) % 12;
}

// A note such as "C4", "F#2" or "Bb5" as a MIDI number (C4 is 60), or -1.
int note_of(const std::string& s) {
    size_t used = 0;
    int pc = pitch_class_of(s, used);
    int octave = 0;
    // The sign is refused here because number_of() takes one, and "C-1" would otherwise pass as a
    // note. The octave has no upper limit at this point, so callers check the range of the result.
    if (pc < 0 || used >= s.size() || !number_of(s.substr(used), octave) || s[used] == '-' || s[used] == '+') return -1;
    // "F#2" has pitch class 6 and octave 2, which gives 6 + 12 * 3 = 42.
    return pc + 12 * (octave + 1);
}

// Reads the score in a single pass, so a name must be defined before a line uses it. Each
// statement changes `score` directly, except that the steps of a pattern gather in maps until
// finish_pattern() lays them out as rows. An error is noted and reading goes on, so one run can
// report several.
class PARSER {
public:
    PARSER(const std::string& filename, std::vector<std::string>& errors) : errors(errors) { score.file = filename; }

    SCORE run() {
        std::ifstream in(score.file);
        if (!in) {
            errors.push_back(score.file + ": cannot read the score");
            return score;
        }
        std::string text;
        for (line = 1; std::getline(in, text); line++) {
            // A semicolon starts a comment, in a title too. Without one, find() gives npos and the
            // whole line is kept.
            text = text.substr(0, text.find(';'));
            std::vector<std::string> words = words_of(text);
            if (!words.empty()) statement(words, text);
        }
        line = std::max(1, line - 1);  // what is missing at the end is told at the last line
        // No statement follows the last pattern to close it, and finish_score() walks the finished
        // tracks, so this has to come first.
        finish_pattern();
        finish_score();
        return score;
    }

private:
    SCORE score;
    std::vector<std::string>& errors;
    int line = 0;
    bool looped = false, once = false;
    // The loop position can only be checked once the whole order is known; this lets that error
    // still point at the loop statement.
    int loop_line = 0;
    // The pattern being read: per channel its steps so far and the line of
    // its last bar.
    PATTERN* pattern = nullptr;
    std::map<int, std::vector<std::vector<EVENT>>> steps;  // channel -> [step][voice]
    std::map<int, std::vector<std::string>> last_bar;      // channel -> the tokens of its last bar
    std::map<int, int> channel_line;

    void error(const std::string& message) {
        errors.push_back(score.file + ":" + std::to_string(line) + ": " + message);
    }

    // Counts from 1, as EVENT and CHANNEL do, so that 0 can mean no such instrument. Channels and
    // patterns count from 0 and use -1 instead.
    int instrument_index(const std::string& name) const {
        for (size_t i = 0; i < score.instruments.size(); i++)
            if (score.instruments[i].name == name) return (int)i + 1;
        return 0;
    }
    int channel_index(const std::string& name) const {
        for (size_t i = 0; i < score.channels.size(); i++)
            if (score.channels[i].name == name) return (int)i;
        return -1;
    }
    int pattern_index(const std::string& name) const {
        for (size_t i = 0; i < score.patterns.size(); i++)
            if (score.patterns[i].name == name) return (int)i;
        return -1;
    }

    // A number outside the range is still stored in `out`; only the return value tells whether it
    // may be used. A word that is no number leaves `out` as it was.
    bool ranged(const std::string& word, const char* what, int lo, int hi, int& out) {
        if (number_of(word, out) && out >= lo && out <= hi) return true;
        error(std::string(what) + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
              ", not \"" + word + "\"");
        return false;
    }

    void statement(const std::vector<std::string>& w, const std::string& text) {
        static const std::set<std::string> keywords = {"title",   "tempo", "bar",  "instrument", "channel",
                                                       "pattern", "order", "loop", "once"};
        const std::string& key = w[0];
        // Channels are looked up before keywords, so inside a pattern a channel named "bar" gets
        // its notes rather than setting the bar length.
        if (pattern && channel_index(key) >= 0) return pattern_line(channel_index(key), w);
        if (pattern && !keywords.count(key)) return error("\"" + key + "\" is not a channel of this score");
        // The other statements close the open pattern first. A channel added while it was open
        // would get tracks past the count start_pattern() fixed, and finish_pattern() would write
        // outside them. The three left out touch neither tracks nor steps, so channel lines may go
        // on after them.
        if (key != "order" && key != "loop" && key != "once") finish_pattern();
        if (key == "title") return title(text);
        if (key == "tempo" && w.size() == 2) {
            ranged(w[1], "the tempo", 32, 255, score.tempo);
            return;
        }
        if (key == "bar" && w.size() == 2) {
            ranged(w[1], "the steps of a bar", 1, 64, score.steps_per_bar);
            return;
        }
        if (key == "instrument") return instrument(w);
        if (key == "channel") return channel(w);
        if (key == "pattern" && w.size() == 2) return start_pattern(w[1]);
        if (key == "order") return order(w);
        if (key == "loop" && w.size() == 2) return loop(w[1]);
        if (key == "once" && w.size() == 1) {
            once = true;
            return;
        }
        // A known keyword with the wrong number of words ends up here as well, such as "tempo"
        // alone.
        error("cannot read \"" + text.substr(text.find_first_not_of(" \t")) + "\"");
    }

    // Works on the raw line, since splitting into words would lose runs of spaces inside the
    // title. Blanks at both ends are dropped, and a bare "title" gives an empty one.
    void title(const std::string& text) {
        size_t from = text.find("title") + 5;
        from = text.find_first_not_of(" \t", from);
        score.title = from == std::string::npos ? "" : text.substr(from, text.find_last_not_of(" \t") + 1 - from);
        // The module's header has a field of 20 bytes for the title.
        if (score.title.size() > 20) error("the title is longer than 20 characters");
    }

    void instrument(const std::vector<std::string>& w) {
        if (w.size() < 3) return error("an instrument needs a name and a kind");
        if (instrument_index(w[1])) return error("instrument \"" + w[1] + "\" is defined twice");
        INSTRUMENT in;
        in.name = w[1];
        in.kind = w[2];
        in.line = line;
        if (!drum_kinds.count(in.kind) && !tonal_kinds.count(in.kind))
            return error("unknown instrument kind \"" + in.kind + "\"");
        // Drums start at once and fade quickly unless told otherwise. This must come before the
        // settings are read, so that an attack or release in the score wins.
        if (drum_kinds.count(in.kind)) {
            in.attack = 0;
            in.release = 40;
        }
        // Settings come in pairs of name and value. One bad setting drops the whole instrument, so
        // channels that name it later are reported too.
        for (size_t i = 3; i < w.size(); i += 2) {
            if (i + 1 >= w.size()) return error("\"" + w[i] + "\" needs a value");
            const std::string& k = w[i];
            const std::string& v = w[i + 1];
            bool ok = k == "volume"    ? ranged(v, "the volume", 0, 64, in.volume)
                      : k == "pan"     ? ranged(v, "the pan", 0, 255, in.pan)
                      : k == "attack"  ? ranged(v, "the attack", 0, 5000, in.attack)
                      : k == "decay"   ? ranged(v, "the decay", 0, 10000, in.decay)
                      : k == "sustain" ? ranged(v, "the sustain", 0, 64, in.sustain)
                      : k == "release" ? ranged(v, "the release", 0, 10000, in.release)
                      : k == "duty"    ? ranged(v, "the duty", 5, 95, in.duty)
                      : k == "bright"  ? ranged(v, "the brightness", 0, 100, in.bright)
                      : k == "vibrato" ? vibrato(w, i, in)
                                       : (error("unknown instrument setting \"" + k + "\""), false);
            if (!ok) return;
            // Vibrato has two values, so one more word is skipped: in "vibrato 4 20 pan 100" the
            // next round starts at "pan".
            if (k == "vibrato") i++;
        }
        score.instruments.push_back(in);
    }

    bool vibrato(const std::vector<std::string>& w, size_t i, INSTRUMENT& in) {
        if (i + 2 >= w.size()) {
            error("vibrato needs a depth and a rate");
            return false;
        }
        return ranged(w[i + 1], "the vibrato depth", 0, 15, in.vibrato_depth) &&
               ranged(w[i + 2], "the vibrato rate", 0, 63, in.vibrato_rate);
    }

    // Reports an unknown name itself and gives 0, so callers only have to stop.
    int instrument_named(const std::string& name) {
        int i = instrument_index(name);
        if (!i) error("no instrument \"" + name + "\"");
        return i;
    }

    void channel(const std::vector<std::string>& w) {
        if (w.size() < 4) return error("a channel needs a name, a type and its instrument");
        if (channel_index(w[1]) >= 0) return error("channel \"" + w[1] + "\" is defined twice");
        CHANNEL c;
        c.name = w[1];
        c.type = w[2];
        if (c.type == "note" && w.size() == 4) {
            // The assignment inside the condition is meant: index 0 says the name was not found,
            // and the error is already noted.
            if (!(c.instrument = instrument_named(w[3]))) return;
        } else if (c.type == "arp" && w.size() == 5) {
            if (!(c.instrument = instrument_named(w[3])) || !low_note(w[4], c)) return;
        } else if (c.type == "chord" && w.size() == 6) {
            if (!ranged(w[3], "the voices of a chord", 1, 5, c.voices) || !low_note(w[4], c) ||
                !(c.instrument = instrument_named(w[5])))
                return;
        } else if (c.type == "drums") {
            for (size_t i = 3; i < w.size(); i++) {
                const std::string& d = w[i];
                // At least three characters means a letter, the equals sign and a name that is not
                // empty. The key is one letter because drum() compares a single character.
                if (d.size() < 3 || d[1] != '=' || !std::isalpha((unsigned char)d[0]))
                    return error("a drum is written letter=instrument, not \"" + d + "\"");
                int in = instrument_named(d.substr(2));
                if (!in) return;
                c.drums.push_back({d[0], in});
            }
        } else {
            return error(
                "a channel is \"note INSTRUMENT\", \"arp INSTRUMENT LOW\", \"chord VOICES LOW INSTRUMENT\""
                " or \"drums L=INSTRUMENT...\"");
        }
        // Tracks are handed out in the order of the channels. A bass, a chord of three voices and
        // drums begin at tracks 0, 1 and 4, five tracks in all.
        c.first_track = score.tracks;
        score.tracks += c.voices;
        if (score.tracks > MAX_TRACKS) return error("more than 32 tracks");
        score.channels.push_back(c);
    }

    bool low_note(const std::string& word, CHANNEL& c) {
        c.low_note = note_of(word);
        // The 24 leaves room for what chord() adds: up to 11 semitones to place a tone within the
        // octave, and 12 more for a tone past the octave or a second round of voices. With five
        // voices at most these two never add up on one tone, so the highest is low_note + 23.
        if (c.low_note >= LOWEST_NOTE && c.low_note + 24 <= HIGHEST_NOTE) return true;
        error("\"" + word + "\" is not a note from C0 to B5");
        return false;
    }

    void start_pattern(const std::string& name) {
        if (pattern_index(name) >= 0) return error("pattern \"" + name + "\" is defined twice");
        if ((int)score.patterns.size() == MAX_PATTERNS) return error("more than 256 patterns");
        score.patterns.push_back(PATTERN{});
        // Points into the vector, so it holds only until another pattern is added.
        // finish_pattern() clears it before that happens.
        pattern = &score.patterns.back();
        pattern->name = name;
        pattern->tracks.assign(score.tracks, {});
        // Errors about the pattern as a whole are told at its heading, not at the line where its
        // end was noticed.
        pattern_line_number = line;
    }
    int pattern_line_number = 0;

    // "NAME | tokens | tokens |": bars of exactly one bar's steps.
    void pattern_line(int ch, const std::vector<std::string>& w) {
        // A channel may have several lines in one pattern; their bars are joined, and the last
        // line is the one a wrong length is reported at.
        channel_line[ch] = line;
        std::vector<std::string> bar;
        bool open = false;
        for (size_t i = 1; i < w.size(); i++) {
            if (w[i] != "|") {
                if (!open) return error("bars are written between | marks");
                bar.push_back(w[i]);
                continue;
            }
            // The first mark only opens a bar. Each later one closes the bar before it and opens
            // the next, so "| a | b |" takes two bars.
            if (open && !take_bar(ch, bar)) return;
            bar.clear();
            open = true;
        }
        if (!bar.empty()) error("the last bar is not closed with |");
    }

    bool take_bar(int ch, std::vector<std::string> bar) {
        if (bar.size() == 1 && bar[0] == "%") {
            // Asked with count() because last_bar[ch] would create an empty entry. The map is
            // emptied after each pattern, so % cannot reach back into the one before.
            if (!last_bar.count(ch)) {
                error("% repeats the bar before, and there is none");
                return false;
            }
            bar = last_bar[ch];
        }
        if ((int)bar.size() != score.steps_per_bar) {
            error("a bar of " + score.channels[ch].name + " has " + std::to_string(bar.size()) + " steps, not " +
                  std::to_string(score.steps_per_bar));
            return false;
        }
        for (const std::string& token : bar)
            if (!take_step(ch, token)) return false;
        // Kept only once every step was read. A bar that came from % is stored as well, so several
        // % in a row repeat the same bar.
        last_bar[ch] = bar;
        return true;
    }

    bool take_step(int ch, const std::string& token) {
        const CHANNEL& c = score.channels[ch];
        // One event per voice. A "." leaves them all empty, so the row starts nothing and releases
        // nothing.
        std::vector<EVENT> step(c.voices);
        std::string body = token;
        int volume = -1;
        size_t colon = token.find(':');
        if (colon != std::string::npos) {
            body = token.substr(0, colon);
            // In "C4:40" the 40 is the volume. Without a colon it stays -1, the instrument's own.
            if (!ranged(token.substr(colon + 1), "a step's volume", 0, 64, volume)) return false;
        }
        bool ok = body == "."         ? true
                  : body == "-"       ? key_off(step)
                  : c.type == "note"  ? note(c, body, step)
                  : c.type == "drums" ? drum(c, body, step)
                                      : chord(c, body, step);
        if (!ok) {
            error("\"" + token + "\" is not a step of " + c.type + " channel " + c.name);
            return false;
        }
        // Only events that start a note take the volume; on "." or "-" it is checked for range and
        // then dropped.
        for (EVENT& e : step)
            if (e.note) e.volume = volume;
        steps[ch].push_back(step);
        return true;
    }

    // Each voice of a chord has a track to itself, so every one needs its own release.
    static bool key_off(std::vector<EVENT>& step) {
        for (EVENT& e : step) e.off = true;
        return true;
    }

    bool note(const CHANNEL& c, const std::string& body, std::vector<EVENT>& step) {
        int n = note_of(body);
        // The -1 of an unreadable note fails the lower bound, so this one test covers both cases.
        if (n < LOWEST_NOTE || n > HIGHEST_NOTE) return false;
        step[0].note = n;
        step[0].instrument = c.instrument;
        return true;
    }

    bool drum(const CHANNEL& c, const std::string& body, std::vector<EVENT>& step) {
        if (body.size() != 1) return false;
        for (auto& d : c.drums)
            if (d.first == body[0]) {
                // Every drum is played at middle C; the letter chooses the instrument, not the
                // pitch.
                step[0].note = 60;
                step[0].instrument = d.second;
                return true;
            }
        return false;
    }

    // A chord name: its tones from the channel's low note up an octave, one
    // per voice (an arpeggio plays the root with the next two as its effect).
    bool chord(const CHANNEL& c, const std::string& body, std::vector<EVENT>& step) {
        size_t used = 0;
        int root = pitch_class_of(body, used);
        // What follows the root is the quality, and nothing at all means major. So on these
        // channels "C5" is C with the quality "5", a root, fifth and octave, not a C in octave 5.
        auto quality = chord_tones.find(body.substr(used));
        if (root < 0 || quality == chord_tones.end()) return false;
        const std::vector<int>& tones = quality->second;
        // A tone past the octave (an added ninth, a doubled root) stays that far above.
        auto place = [&](int semis) {
            // The inner remainder can be negative, hence the added 12. For "Am" with a low note of
            // 48 the root gives -39 % 12 = -3, then 9, so 57; the third lands on 48 and the fifth
            // on 52.
            return c.low_note + ((root + semis - c.low_note) % 12 + 12) % 12 + 12 * (semis / 12);
        };
        if (c.type == "arp") {
            int base = place(0);
            step[0].note = base;
            step[0].instrument = c.instrument;
            // Two distances above the root, four bits each, so neither may pass 15: "Am" gives
            // 0x37. A fourth tone has no place here, so "7" and "maj7" both play as 0x47.
            step[0].arpeggio = (std::min(15, tones[1]) << 4) | std::min(15, tones[2]);
            return true;
        }
        std::vector<int> notes;
        for (int v = 0; v < c.voices; v++) {
            int k = v % (int)tones.size();
            // With more voices than tones the chord starts over an octave higher: C major from 48
            // on five voices is 48, 52, 55, 60, 64. With fewer voices the last tones are left out,
            // so "m7" on three voices loses its seventh.
            notes.push_back(place(tones[k]) + 12 * (v / (int)tones.size()));
        }
        // Placing the tones can put the root on top, as in 57, 48, 52 for "Am". Sorted, the first
        // track of the channel has the lowest note of each chord.
        std::sort(notes.begin(), notes.end());
        for (int v = 0; v < c.voices; v++) {
            step[v].note = notes[v];
            step[v].instrument = c.instrument;
        }
        return true;
    }

    // The steps read become the pattern's rows; an arpeggio goes on for as
    // long as its chord holds.
    void finish_pattern() {
        if (!pattern) return;
        int rows = 0;
        for (auto& s : steps) rows = std::max(rows, (int)s.second.size());
        // The errors below point at the heading or at a channel's line, so the current line is put
        // back afterwards.
        int saved_line = line;
        if (rows == 0) {
            line = pattern_line_number;
            error("pattern " + pattern->name + " has no steps");
        } else if (rows > MAX_ROWS) {
            line = pattern_line_number;
            error("pattern " + pattern->name + " is longer than 256 rows");
        }
        // Only channels that have steps are compared. One with no line in this pattern is not in
        // the map and simply stays silent.
        for (auto& s : steps)
            if ((int)s.second.size() != rows && rows <= MAX_ROWS) {
                line = channel_line[s.first];
                error("channel " + score.channels[s.first].name + " has " + std::to_string(s.second.size()) +
                      " steps in pattern " + pattern->name + ", the longest has " + std::to_string(rows));
            }
        line = saved_line;
        pattern->rows = rows;
        // Every track gets all the rows, so those no channel wrote to hold empty events.
        for (auto& t : pattern->tracks) t.assign(rows, EVENT{});
        for (auto& s : steps) {
            const CHANNEL& c = score.channels[s.first];
            int arp = 0;
            for (int r = 0; r < (int)s.second.size() && r < rows; r++)
                for (int v = 0; v < c.voices; v++) {
                    EVENT e = s.second[r][v];
                    if (c.type == "arp") {
                        // The effect works only on rows that carry it, so it is copied onto the
                        // rows after the chord until a key off. "Am . - ." becomes 0x37, 0x37, 0,
                        // 0. It starts from 0 in each pattern and does not carry over from the one
                        // before.
                        if (e.note) arp = e.arpeggio;
                        if (e.off) arp = 0;
                        e.arpeggio = arp;
                    }
                    pattern->tracks[c.first_track + v][r] = e;
                }
        }
        steps.clear();
        last_bar.clear();
        channel_line.clear();
        pattern = nullptr;
    }

    // Adds to the order already there, so a long one may be spread over several lines. A name must
    // belong to a pattern begun further up, which may still be open.
    void order(const std::vector<std::string>& w) {
        for (size_t i = 1; i < w.size(); i++) {
            int p = pattern_index(w[i]);
            if (p < 0) return error("no pattern \"" + w[i] + "\"");
            score.order.push_back(p);
        }
    }

    void loop(const std::string& word) {
        if (!ranged(word, "the loop position", 1, 256, score.loop_to)) return;
        // The score counts positions from 1 and the module from 0, so "loop 3" returns to position
        // 2.
        score.loop_to -= 1;
        looped = true;
        loop_line = line;
    }

    void finish_score() {
        if (score.order.empty()) error("the score has no order of patterns");
        // The two are equal when both were given and also when neither was, and both cases are
        // errors.
        if (looped == once) error("a score says either \"loop POSITION\" or \"once\"");
        if (looped && score.loop_to >= (int)score.order.size()) {
            line = loop_line;
            error("the loop position is past the end of the order");
        }
        if (score.order.size() > 256) error("the order is longer than 256 patterns");
        // Notes each instrument's highest tone over all patterns, used in the order or not. An
        // arpeggio sounds above its written note, so its larger distance counts: 57 with 0x37
        // reaches 64.
        for (const PATTERN& p : score.patterns)
            for (size_t t = 0; t < p.tracks.size(); t++)
                for (const EVENT& e : p.tracks[t])
                    if (e.note && e.instrument) {
                        int top = e.note + std::max(e.arpeggio >> 4, e.arpeggio & 15);
                        int& known = score.instruments[e.instrument - 1].top_note;
                        known = std::max(known, top);
                    }
    }
};

}  // namespace

// Errors are added to whatever the vector already holds, and a score comes back even when there
// are some, so the caller has to look at `errors` before using it.
SCORE read_score(const std::string& filename, std::vector<std::string>& errors) {
    return PARSER(filename, errors).run();
}
