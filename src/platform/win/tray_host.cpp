#include "platform/tray_host.h"

#include <QSystemTrayIcon>
#include <QTimer>

bool trayIsStatusNotifierHost() {
    return false;  // the taskbar's notification area
}

bool trayHostPresent() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool trayHostKnown() {
    return true;  // the taskbar answers at once
}

void whenTrayHostKnown(QObject* context, std::function<void()> then) {
    QTimer::singleShot(0, context, std::move(then));
}

bool trayWatcherHangs() {
    return false;
}
