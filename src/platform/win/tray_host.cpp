#include "platform/tray_host.h"

#include <QSystemTrayIcon>

bool trayIsStatusNotifierHost() {
    return false;  // the taskbar's notification area
}

bool trayHostPresent() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}
