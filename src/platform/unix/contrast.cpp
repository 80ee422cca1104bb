#include "platform/contrast.h"

bool highContrastOn() {
    // Qt 6.4 tells no high-contrast mode on Linux, and desktops keep it in settings of their
    // own; the program's colours stay.
    return false;
}

double systemTextScale(double) {
    return 1.0;
}
