#include "platform/desktop_notification.h"

bool showDesktopNotification(const QString&, const QString&, std::function<void()>,
                             std::function<void()>) {
    return false;  // the tray icon's own balloon is Windows's notification
}
