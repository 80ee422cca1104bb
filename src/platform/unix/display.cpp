/*
 * Checks the environment for a display and passes two wishes about a window to the X11 desktop as
 * window properties. Both setters use the connection Qt already has, look up the property names as
 * atoms, write the property and flush. Without an X11 connection, as on Wayland, or in a build
 * without xcb, they do nothing.
 */
#include "platform/display.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

QString missingDisplay() {
    // A platform named outright (offscreen, a VNC server…) needs neither.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return QString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QCoreApplication::translate(
        "Texts", "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

#if QT_CONFIG(xcb)
namespace {
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer, one round trip for each name. The 0 has the server create a name
// it does not know yet, so XCB_ATOM_NONE is the result of a failed request, not of a new name.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}
}  // namespace
#endif

void keepOffTaskbar(QWindow* window) {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = x11Connection();
    if (!window || !connection) return;
    // Hides the function of the same name, hence the :: inside; without it the lambda would name
    // itself.
    const auto atom = [connection](const char* name) { return ::atom(connection, name); };
    const xcb_atom_t states[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom("_NET_WM_STATE_SKIP_PAGER")};
    // Appended, so states already set on the window stay; 32 and 2 are the bits per item and the
    // number of atoms.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()),
                        atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

void setTitleBarDark(QWindow* window, bool dark) {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = x11Connection();
    if (!window || !connection) return;
    const QByteArray variant = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
    // Replaced, as the property holds one value: 8-bit items, 4 of them for "dark" and 5 for
    // "light".
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom(connection, "_GTK_THEME_VARIANT"), atom(connection, "UTF8_STRING"), 8,
                        uint32_t(variant.size()), variant.constData());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(dark);
#endif
}
