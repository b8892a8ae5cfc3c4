// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: reads the command line into the settings, settles the
// data and per-user folders and runs the application from its start to its
// stop.
#include <allegro.h>

#include "app/app.h"
#include "app/cmdline.h"
#include "app/globals.h"
#include "autopilot/game_record.h"
#include "autopilot/record_check.h"
#include "display/window_icon.h"
#include "display/window_identity.h"
#include "settings/game_folders.h"
#include "system/standard_streams.h"
#include "system/translation.h"
#include "system/user_folder.h"

int main(int argc, char** argv) {
    make_standard_streams_safe();
    start_game_translations();
    APP app;
    globals.gfx_card = GFX_AUTODETECT;  // the window mode "Auto" unless -w or -f
    switch (read_options(argc, argv)) {
    case RUN_HELP: display_help(); return 0;
    case RUN_VERSION: display_version(); return 0;
    case RUN_BAD_OPTION: return 2;
    case RUN_GAME: break;
    }
    use_window_icon(window_icon, window_icon_length);
    if (!settle_game_folders(globals.sprite_file)) return verify_file.empty() ? 1 : 2;
    if (!verify_file.empty()) return verify_replay_file(verify_file.c_str());
    GAME_RECORD replay;
    if (!replay_file.empty() && !check_replay_file(replay_file.c_str(), replay)) return 2;
    if (!app.init()) return 1;
    if (replay_file.empty())
        app.run();
    else
        app.watch(replay, _("Replay: ") + replay.name);
    app.shutdown();
    report_user_folders_at_exit();
    return 0;
}
END_OF_MAIN()
