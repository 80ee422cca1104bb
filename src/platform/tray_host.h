#pragma once

// Whether the notification area is a StatusNotifierItem host on D-Bus (KDE Plasma, GNOME with
// AppIndicator support, most current Linux panels). There the host draws the icon, shows the
// menu it reads over D-Bus, and reports a click, a middle click and a menu request, never a
// double click; the icon has no geometry the program can read.
bool trayIsStatusNotifierHost();

// Whether there is a notification area now: a StatusNotifierItem host, or on X11 a tray that
// holds the system-tray selection (XEmbed); Windows' taskbar always. Asked without the
// toolkit, which decides once for the process whether its icon goes over D-Bus.
bool trayHostPresent();
