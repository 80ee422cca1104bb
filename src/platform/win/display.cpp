#include "platform/display.h"

#include <QWindow>
#include <dwmapi.h>
#include <windows.h>

QString missingDisplay() {
    return QString();  // a desktop session always has one
}

void keepOffTaskbar(QWindow*) {}  // a tool window is never on the taskbar

void setTitleBarDark(QWindow* window, bool dark) {
    if (!window) return;
    const HWND handle = reinterpret_cast<HWND>(window->winId());
    const BOOL value = dark ? TRUE : FALSE;
    // 20 since Windows 10 20H1; 19 in the builds before it.
    if (FAILED(DwmSetWindowAttribute(handle, 20, &value, sizeof(value))))
        DwmSetWindowAttribute(handle, 19, &value, sizeof(value));
}
