#include "display/soundsys.h"

#include "display/spritesys.h"

SOUNDSYS soundsys;

SOUNDSYS::SOUNDSYS() : data(nullptr), count(0) {}

SOUNDSYS::~SOUNDSYS() { unload(); }

void SOUNDSYS::load(const char* filename) {
    unload();
    hold_datafile(data, filename);
    count = datafile_count(data);
}

void SOUNDSYS::unload() {
    release_datafile(data);
    count = 0;
}

SAMPLE* SOUNDSYS::get_sample(int index) {
    return data && index >= 0 && index < count && data[index].type == DAT_SAMPLE ? (SAMPLE*)data[index].dat
                                                                                  : nullptr;
}
