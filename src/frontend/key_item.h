// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_KEY_ITEM_H
#define QUAX_FRONTEND_KEY_ITEM_H

#include "frontend/menus.h"

class KEY_BINDINGS;

// The key of one action of a KEY_BINDINGS, shown "< Fire: Right Ctrl >".
// Enter waits for a key: the next key pressed, a modifier too, binds it
// (swapping with an action that had it); Esc cancels; F12 still takes a
// picture and binds nothing. Left and Right step
// through the free keys, which a gamepad can do as well.
class KEYITEM : public MENUITEM {
public:
    KEYITEM(KEY_BINDINGS* bindings, int action, int x, int y);
    ~KEYITEM() override;
    const char* shown_text() override;
    int execute() override;
    int handle_key(int key) override;
    bool takes_every_key() override;
    void idle() override;

private:
    // Idle; waiting for a key; bound, swallowing for one frame more what the
    // keyboard buffer may still bring of the key that was taken.
    enum STATE { SHOWING, WAITING, SETTLING };

    KEY_BINDINGS* bindings;  // borrowed
    int action;
    STATE state;

    void stop_waiting();
};

#endif
