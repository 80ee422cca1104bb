#include "platform/display.h"

QString missingDisplay() {
    // A platform named outright (offscreen, a VNC server…) needs neither.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return QString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QStringLiteral("no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}
