// The program entry: reads the command line into the settings, settles the
// data and per-user folders and runs the application from its start to its
// stop.
#include <allegro.h>

#include "app/app.h"
#include "app/cmdline.h"
#include "app/game_folders.h"
#include "app/globals.h"
#include "app/standard_streams.h"
#include "app/user_folder.h"

int main(int argc, char** argv) {
    make_standard_streams_safe();
    APP app;
    globals.gfx_card = 0;
    if (!read_options(argc, argv)) {
        display_help();
        return 0;
    }
    if (!settle_game_folders(globals.sprite_file)) return 1;
    if (!app.init()) return 1;
    app.run();
    app.shutdown();
    user_folder.report_at_exit();
    return 0;
}
END_OF_MAIN()
