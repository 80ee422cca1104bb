#pragma once

#include <QString>
#include <functional>

// Shows a notification through the desktop's own notification service (on Linux the
// org.freedesktop.Notifications service of the session bus), with a click on it reported to
// `onClick`. Answers false where there is no such service: the caller then shows it itself.
bool showDesktopNotification(const QString& title, const QString& text,
                             std::function<void()> onClick);
