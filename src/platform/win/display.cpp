#include "platform/display.h"

QString missingDisplay() {
    return QString();  // a desktop session always has one
}

void keepOffTaskbar(QWindow*) {}  // a tool window is never on the taskbar
