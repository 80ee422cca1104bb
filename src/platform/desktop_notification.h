#pragma once

#include <QString>
#include <functional>

// Shows a notification through the desktop's own notification service (on Linux the
// org.freedesktop.Notifications service of the session bus), with a click on it reported to
// `onClick`. A service that the bus starts on demand counts as one. Answers false where there
// is no such service: the caller then shows it itself; `unshown` is called where the service
// was there to start but could not be reached, for the same.
bool showDesktopNotification(const QString& title, const QString& text,
                             std::function<void()> onClick, std::function<void()> unshown);
