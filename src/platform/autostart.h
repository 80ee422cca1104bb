#pragma once

#include "models/phrase.h"

// Starting the program at sign-in, as the system keeps it for this user: an XDG autostart
// entry on Linux, the Run key on Windows. Always read from the system, so that a change made
// elsewhere (the desktop's own settings, the installer, a file removed) is what it answers.
namespace autostart {

struct State {
    bool on = false;
    // Set for every user of the computer (by the installer): told, not changed from here.
    bool forEveryone = false;
};

State read();
// Turns the start at sign-in on or off for this user; an empty phrase when it is done, else
// why not.
Phrase set(bool on);

}  // namespace autostart
