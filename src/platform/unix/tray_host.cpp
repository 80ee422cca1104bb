/*
 * Finds out whether the desktop has a place for tray icons, through the StatusNotifier watcher on
 * D-Bus or an X11 tray. The D-Bus question does not block: trayIsStatusNotifierHost() and
 * trayHostPresent() start a new one, unless one is out, and go by the last answer, so a change
 * shows up in a later call. whenTrayHostKnown() serves callers that need the first answer before
 * they go on.
 */
#include "platform/tray_host.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// On X11: whether a tray holds the system-tray selection of the first screen.
bool xembedTrayPresent() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    static const char kName[] = "_NET_SYSTEM_TRAY_S0";
    // The 1 asks for the atom only if it exists, so looking does not create the name; sizeof
    // counts the closing zero, hence the - 1.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!atom) return false;
    const xcb_atom_t selection = atom->atom;
    free(atom);
    if (selection == XCB_ATOM_NONE) return false;  // nobody ever named it: no tray
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    // An atom outlives the tray that named it, so the selection's owner decides.
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    return owned;
#else
    return false;
#endif
}
}  // namespace

namespace {

// The watcher's answer, asked for without waiting; one question out at a time.
class WatcherProbe : public QObject {
public:
    static WatcherProbe& instance() {
        static auto* probe = new WatcherProbe;
        return *probe;
    }

    // known turns true with the first answer and stays so; host and hangs hold the latest answer
    // and are never both true.
    bool known = false;
    bool host = false;
    bool hangs = false;

    void ask() {
        if (_asking) return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            settle(false, false);
            return;
        }
        // The same test the toolkit makes when it chooses its D-Bus tray icon: a watcher that
        // knows of a host.
        QDBusMessage get = QDBusMessage::createMethodCall(
            kWatcher, QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get.setArguments({kWatcher, QStringLiteral("IsStatusNotifierHostRegistered")});
        // A watcher that is not running is not started just to be asked.
        get.setAutoStartService(false);
        _asking = true;
        auto* watch = new QDBusPendingCallWatcher(bus.asyncCall(get, kAnswerMs), this);
        connect(watch, &QDBusPendingCallWatcher::finished, this, [this, watch] {
            watch->deleteLater();
            // Cleared before settle(), so that a callback run from there can ask anew.
            _asking = false;
            const QDBusMessage reply = watch->reply();
            if (reply.type() == QDBusMessage::ReplyMessage) {
                settle(!reply.arguments().isEmpty() &&
                           reply.arguments().first().value<QDBusVariant>().variant().toBool(),
                       false);
            } else {
                // No owner answers at once; an owner that says nothing in time hangs.
                settle(
                    false,
                    reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"));
            }
        });
    }

    void whenKnown(QObject* context, std::function<void()> then) {
        if (known) {
            // Even with the answer at hand the callback waits for the event loop, and it is
            // dropped if context is deleted before its turn.
            QTimer::singleShot(0, context, std::move(then));
            return;
        }
        // Queued before asking: with no session bus ask() settles on the spot and runs the
        // callback inside this call, and one queued after that would be left behind.
        _waiting.push_back({QPointer<QObject>(context), std::move(then)});
        ask();
    }

private:
    static constexpr int kAnswerMs = 500;

    void settle(bool isHost, bool doesHang) {
        host = isHost;
        hangs = doesHang;
        known = true;
        // Moved out first: with no bus, a callback that asks again comes back into settle(), which
        // must find the list empty or it would run the callbacks a second time.
        auto waiting = std::move(_waiting);
        _waiting.clear();
        for (auto& [context, then] : waiting) {
            if (context) then();
        }
    }

    bool _asking = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> _waiting;
};

}  // namespace

bool trayIsStatusNotifierHost() {
    WatcherProbe& probe = WatcherProbe::instance();
    probe.ask();
    return probe.host;
}

bool trayHostPresent() {
    WatcherProbe& probe = WatcherProbe::instance();
    probe.ask();
    // A host on D-Bus is enough. When the watcher hangs, the X11 tray is not looked at and the
    // answer is false; before the first reply the answer rests on X11 alone.
    return probe.host || (!probe.hangs && xembedTrayPresent());
}

bool trayHostKnown() {
    return WatcherProbe::instance().known;
}

void whenTrayHostKnown(QObject* context, std::function<void()> then) {
    WatcherProbe::instance().whenKnown(context, std::move(then));
}

bool trayWatcherHangs() {
    return WatcherProbe::instance().hangs;
}
