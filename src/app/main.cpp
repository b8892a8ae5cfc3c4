// The program entry: reads the command line into the settings and runs the
// application from its start to its stop.
#include <allegro.h>

#include "app/app.h"
#include "app/cmdline.h"
#include "app/globals.h"

int main(int argc, char** argv) {
    APP app;
    globals.gfx_card = 0;
    if (!read_options(argc, argv)) {
        display_help();
        return 0;
    }
    if (!app.init()) return 1;
    app.run();
    app.shutdown();
    return 0;
}
END_OF_MAIN()
