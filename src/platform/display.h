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

// The frame the system draws around the window (its title bar) in the dark or the light
// scheme: Windows' immersive dark mode; on X11 the variant GTK's window managers read.
void setTitleBarDark(QWindow* window, bool dark);
