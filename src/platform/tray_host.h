#pragma once

// Whether the notification area is a StatusNotifierItem host on D-Bus (KDE Plasma, GNOME with
// AppIndicator support, most current Linux panels). There the host draws the icon, shows the
// menu it reads over D-Bus, and reports a click, a middle click and a menu request, never a
// double click; the icon has no geometry the program can read.
bool trayIsStatusNotifierHost();
