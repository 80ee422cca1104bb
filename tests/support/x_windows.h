#pragma once

// The program's windows as an X server knows them: found by title and process, shown or not,
// asked to close as a title bar's button does. For the tests and benches that run the real
// program on a display of their own.
#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <xcb/xcb.h>

namespace testing {

inline xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    free(reply);
    return value;
}

// Runs `act` on each top-level window of the X display titled `title` that the process
// `pid` made (a popup may bear the same title for a moment; -1: any process); false when
// there is no display.
inline bool forXWindows(const QString& display, qint64 pid, const QByteArray& title,
                        const std::function<void(xcb_connection_t*, xcb_window_t)>& act) {
    xcb_connection_t* x = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return false;
    }
    const xcb_atom_t utf8Name = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(x, xcb_query_tree(x, screen->root), nullptr);
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t window = xcb_query_tree_children(tree)[i];
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, utf8Name, utf8, 0, 256), nullptr);
        const QByteArray text =
            name ? QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                              xcb_get_property_value_length(name))
                 : QByteArray();
        free(name);
        xcb_get_property_reply_t* owner = xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours =
            pid < 0 ||
            (owner && xcb_get_property_value_length(owner) == 4 &&
             *static_cast<const uint32_t*>(xcb_get_property_value(owner)) == uint32_t(pid));
        free(owner);
        if (text == title && ours) act(x, window);
    }
    free(tree);
    // A round trip before leaving: the server may drop requests still unread from a
    // connection that has closed (under load, a close now and then never arrived).
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    xcb_disconnect(x);
    return true;
}

// Asks the window to close, as its title bar's close button does.
inline bool closeXWindow(const QString& display, qint64 pid, const QByteArray& title) {
    bool sent = false;
    forXWindows(display, pid, title, [&sent](xcb_connection_t* x, xcb_window_t window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(x, "WM_PROTOCOLS");
        event.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        sent = true;
    });
    return sent;
}

inline bool xWindowShown(const QString& display, qint64 pid, const QByteArray& title) {
    bool shown = false;
    forXWindows(display, pid, title, [&shown](xcb_connection_t* x, xcb_window_t window) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) shown = true;
        free(attributes);
    });
    return shown;
}

}  // namespace testing
