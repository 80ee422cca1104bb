#pragma once

#include <QString>

class QWindow;

// Why no window can be shown here (no display to show it on), or nothing when one can.
// Checked before the toolkit starts, which would otherwise abort the program.
QString missingDisplay();

// A flyout of the tray (the popup) is never a task of its own: on X11 it is marked to skip the
// taskbar and the pager, which Qt keeps when it shows the window. Windows leaves tool windows
// off the taskbar itself; Wayland's shell has no way to say it. Call before the first show.
void keepOffTaskbar(QWindow* window);
