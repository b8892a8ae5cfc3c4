// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line options: the table of them, reading them into the
// settings of the run with getopt_long, and the help made from the table.
#include "app/cmdline.h"

#include <allegro.h>
#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/globals.h"
#include "display/buffer_mode.h"
#include "system/folder_path.h"
#include "system/translation.h"

std::string replay_file;
std::string verify_file;

namespace {

// A file named from where the game was started.
std::string from_here(const char* name) {
    char here[4096];
    return folder_path(getcwd(here, sizeof here) ? here : ".", name);
}

RUN_REQUEST use_driver(int driver) {
    globals.gfx_card = driver;
    return RUN_GAME;
}

RUN_REQUEST use_buffer_mode(int mode) {
    globals.buffer_mode = mode;
    return RUN_GAME;
}

// getopt_long's answer for the long name of row i: past every letter.
const int LONG_NAME_CODE = 256;

// The letters and long names as getopt_long takes them. A letter it cannot
// take ('?', its answer for an unknown letter) is found among the unknown.
struct GETOPT_TABLE {
    std::string letters = ":";  // a missing value answers ':'
    std::vector<option> long_names;

    explicit GETOPT_TABLE(const std::vector<COMMAND_OPTION>& options) {
        for (size_t i = 0; i < options.size(); i++) {
            const COMMAND_OPTION& o = options[i];
            for (const char* l = o.letters; *l; l++) {
                if (*l == '?') continue;
                letters += *l;
                if (o.value) letters += ':';
            }
            long_names.push_back(
                {o.long_name, o.value ? required_argument : no_argument, nullptr, LONG_NAME_CODE + (int)i});
        }
        long_names.push_back({nullptr, 0, nullptr, 0});
    }
};

// The row that getopt_long's answer (or the unknown letter) names; null for none.
const COMMAND_OPTION* row_of(const std::vector<COMMAND_OPTION>& options, int code) {
    if (code >= LONG_NAME_CODE && code < LONG_NAME_CODE + (int)options.size()) return &options[code - LONG_NAME_CODE];
    for (const COMMAND_OPTION& o : options)
        if (code > 0 && code < LONG_NAME_CODE && strchr(o.letters, code)) return &o;
    return nullptr;
}

// The option as the player named it: a letter, or the long name given
// without its value.
std::string as_given(int letter, const char* arg) {
    if (letter > 0 && letter < LONG_NAME_CODE) return std::string("-") + (char)letter;
    const std::string text = arg;
    return text.substr(0, text.find('='));
}

RUN_REQUEST bad_option(const std::string& what) {
    fprintf(stderr, "quax: %s; 'quax --help' lists the options\n", what.c_str());
    return RUN_BAD_OPTION;
}

// The option's names as the help shows them: "-h, -?, --help", "--replay FILE".
std::string names_of(const COMMAND_OPTION& o) {
    std::string names = *o.letters ? "" : "    ";
    for (const char* l = o.letters; *l; l++) names += std::string("-") + *l + ", ";
    names += std::string("--") + o.long_name;
    if (o.value) names += std::string(" ") + o.value;
    return names;
}

}  // namespace

const std::vector<COMMAND_OPTION>& game_options() {
    static const std::vector<COMMAND_OPTION> options = {
        {"window", "w", nullptr, N_("play in a window, at the scale of the settings"),
         [](const char*) { return use_driver(GFX_AUTODETECT_WINDOWED); }},
        {"fullscreen", "f", nullptr, N_("play full screen"),
         [](const char*) { return use_driver(GFX_AUTODETECT_FULLSCREEN); }},
        {"memory-blit", "s", nullptr, N_("software double buffering (\"Memory Blit\", the default)"),
         [](const char*) { return use_buffer_mode(BUFFER_MEMORY_BLIT); }},
        {"stretch", "z", nullptr, N_("a software buffer stretched onto a 320x200 mode"),
         [](const char*) { return use_buffer_mode(BUFFER_STRETCH); }},
        {"page-flip", "2", nullptr, N_("hardware double buffering (\"Page Flip\")"),
         [](const char*) { return use_buffer_mode(BUFFER_PAGE_FLIP); }},
        {"triple-buffer", "3", nullptr, N_("hardware triple buffering"),
         [](const char*) { return use_buffer_mode(BUFFER_TRIPLE); }},
        {"low-res", "l", nullptr, N_("320x240 with the low-resolution data"),
         [](const char*) {
             globals.go_lores();
             return RUN_GAME;
         }},
        {"replay", "", "FILE", N_("play the recorded game of FILE in the window, then exit"),
         [](const char* file) {
             replay_file = from_here(file);
             return RUN_GAME;
         }},
        {"verify", "", "FILE", N_("replay FILE without a window and check the score it claims"),
         [](const char* file) {
             verify_file = from_here(file);
             return RUN_GAME;
         }},
        {"help", "h?", nullptr, N_("print this help and exit"), [](const char*) { return RUN_HELP; }},
        {"version", "", nullptr, N_("print the version and exit"), [](const char*) { return RUN_VERSION; }},
    };
    return options;
}

RUN_REQUEST read_options(int argc, char** argv, const std::vector<COMMAND_OPTION>& options) {
    const GETOPT_TABLE table(options);
    optind = 0;  // getopt_long starts afresh
    opterr = 0;  // the messages are the game's own
    for (;;) {
        optopt = 0;
        const int code = getopt_long(argc, argv, table.letters.c_str(), table.long_names.data(), nullptr);
        if (code == -1) break;
        if (code == ':') return bad_option("option '" + as_given(optopt, argv[optind - 1]) + "' needs a value");
        const COMMAND_OPTION* row = row_of(options, code != '?' ? code : optopt == '?' ? '?' : 0);
        if (!row) {
            // A long name given a value it does not take names its row.
            if (const COMMAND_OPTION* named = optopt >= LONG_NAME_CODE ? row_of(options, optopt) : nullptr)
                return bad_option("option '--" + std::string(named->long_name) + "' takes no value");
            return bad_option("unknown option '" + as_given(optopt, argv[optind - 1]) + "'");
        }
        const RUN_REQUEST request = row->apply(row->value ? optarg : nullptr);
        if (request != RUN_GAME) return request;
    }
    if (optind < argc) return bad_option("'" + std::string(argv[optind]) + "' is not an option");
    return RUN_GAME;
}

void display_help(const std::vector<COMMAND_OPTION>& options) {
    size_t width = 0;
    for (const COMMAND_OPTION& o : options) width = std::max(width, names_of(o).size());
    puts(_("Usage: quax [OPTION]..."));
    puts(_("Q.U.A.X., a horizontally scrolling shoot-'em-up: fly the ore tug Quax through six levels."));
    puts("");
    for (const COMMAND_OPTION& o : options) printf("  %-*s  %s\n", (int)width, names_of(o).c_str(), _(o.help));
    puts("");
    puts(_("Without -w or -f: a window where the desktop has room for one, else full screen."));
}

void display_version() { printf("quax %s\n", QUAX_VERSION); }
