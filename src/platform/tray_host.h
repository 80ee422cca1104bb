#pragma once

#include <functional>

class QObject;

// Both answers are what is known now, never waited for: the panel is another program on the
// session bus, which may be slow or never answer (at sign-in it often is). Each asks again in
// the background, and the answer serves the next question.

// Whether the notification area is a StatusNotifierItem host on D-Bus (KDE Plasma, GNOME with
// AppIndicator support, most current Linux panels). There the host draws the icon, shows the
// menu it reads over D-Bus, and reports a click, a middle click and a menu request, never a
// double click; the icon has no geometry the program can read.
bool trayIsStatusNotifierHost();

// Whether there is a notification area now: a StatusNotifierItem host, or on X11 a tray that
// holds the system-tray selection (XEmbed); Windows' taskbar always. Asked without the
// toolkit, which decides once for the process whether its icon goes over D-Bus.
bool trayHostPresent();

// Whether the watcher has answered (or is known to be absent) since the program started.
bool trayHostKnown();
// Calls `then` on `context`'s thread once trayHostKnown(), at once when it is; a watcher that
// does not answer is given up after a short time and taken for no host.
void whenTrayHostKnown(QObject* context, std::function<void()> then);
// Whether a program owns the watcher's name but did not answer in time: the toolkit's own tray
// icon would wait for it (for up to 25 s), so none is made while it does not answer.
bool trayWatcherHangs();
