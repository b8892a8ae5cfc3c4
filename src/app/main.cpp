// The program entry: reads the command line into the settings and runs the
// application. Until the application object arrives this shows one frame
// through the screen system and waits for a key.
#include <allegro.h>

#include <cstdio>

#include "app/cmdline.h"
#include "app/globals.h"
#include "app/player_file.h"
#include "display/scrsys.h"

int main(int argc, char** argv) {
    char name[32] = {0};
    int control = 2;
    globals.gfx_card = 0;
    if (!read_options(argc, argv)) {
        display_help();
        return 0;
    }
    allegro_init();
    install_keyboard();
    install_timer();
    if (!SCRSYS::open_screen(globals.buffer_mode)) {
        allegro_exit();
        return 1;
    }
    read_player_file(player_filename, name, &control);
    BITMAP* frame = SCRSYS::frame_target();
    clear_to_color(frame, 0);
    textout_centre_ex(frame, font, "Q.U.A.X.", globals.scr_w / 2, globals.scr_h / 2, 15, -1);
    SCRSYS::show_frame();
    readkey();
    SCRSYS::set_buffer_mode(0);
    if (!write_player_file(player_filename, name, control))
        fprintf(stderr, "quax: could not save the player settings to %s\n", player_filename);
    allegro_exit();
    return 0;
}
END_OF_MAIN()
