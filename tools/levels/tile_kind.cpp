#include "tile_kind.h"

TILE_KIND TILE_KIND::of(unsigned char type) {
    static const int powerups[] = {0x80, 1, 4, 3, 2, 0x81, 0x82, 0x83, 5};
    TILE_KIND kind;
    if ((type >= 1 && type <= 14) || (type >= 26 && type <= 31)) kind.solid = true;
    else if (type == 15) kind.solid = kind.shootable = true;
    else if (type == 16) kind.marker = true;
    else if (type >= 17 && type <= 25) kind.powerup = powerups[type - 17];
    else if (type >= 32) {
        kind.enemy = type <= 47 ? type - 32 : 0;
        kind.boss = kind.enemy == 10 || kind.enemy == 11;
    }
    return kind;
}

std::string powerup_name(int kind) {
    switch (kind) {
    case 1: return "EXTRA LIFE";
    case 2: return "SHIELD UP";
    case 3: return "INVULNERABLE!";
    case 4: return "JET UP";
    case 5: return "PASS WALLS!";
    case 0x80: return "GUN UP";
    case 0x81: return "FRAP RAY";
    case 0x82: return "MAG RAY";
    case 0x83: return "LASER BEAM";
    default: return "kind " + std::to_string(kind);
    }
}
