/*
 * Shows notifications through the session bus's notification service and runs a callback when one
 * is clicked. A request is refused at once when the service neither runs nor can be started;
 * otherwise it is queued until the service has told its capabilities, an answer that is then
 * remembered. Sending empties the queue, and the id in the reply ties a notification to its
 * callback until it is clicked or closed. If the capabilities cannot be had, the queued requests
 * are handed back through their unshown callbacks.
 */
#include "platform/desktop_notification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QObject>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Our notifications that are still shown, and what a click on each does.
class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier& instance() {
        static Notifier* notifier = new Notifier(QCoreApplication::instance());
        return *notifier;
    }

    // True means accepted, not shown: unshown may still be called later, when the capabilities
    // request fails.
    bool show(const QString& title, const QString& text, std::function<void()> onClick,
              std::function<void()> unshown) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()) return false;
        // Most services are started by the bus on their first call (D-Bus activation): one
        // that can be is as good as one that runs.
        if (!bus.interface()->isServiceRegistered(kService) &&
            !bus.interface()->activatableServiceNames().value().contains(kService)) {
            return false;
        }
        _waiting.append({title, text, std::move(onClick), std::move(unshown)});
        // The first request moves Unknown to Asking, so the next test fails and it waits; a second
        // one in the meantime just joins the queue. Once the state is Known, a request is sent
        // straight away.
        if (_state == State::Unknown) askCapabilities(bus);
        if (_state == State::Known) sendWaiting();
        return true;
    }

private:
    enum class State { Unknown, Asking, Known };
    struct Waiting {
        QString title;
        QString text;
        std::function<void()> onClick;
        std::function<void()> unshown;
    };

    // Asked without blocking: a service being started may take its time to answer.
    void askCapabilities(QDBusConnection bus) {
        _state = State::Asking;
        // Subscribed before the first Notify goes out, so that an early click or closing is not
        // missed.
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                    SLOT(closed(uint, uint)));
        auto* watcher = new QDBusPendingCallWatcher(
            bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kService,
                                                         QStringLiteral("GetCapabilities"))),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            const QDBusPendingReply<QStringList> reply = *watcher;
            watcher->deleteLater();
            if (reply.isError()) {
                // The service could not be reached after all: the caller shows them itself.
                _state = State::Unknown;
                // The state is reset and the queue emptied before the callbacks run, so one that
                // calls show() again starts a new list and a new question instead of changing the
                // list being walked.
                for (Waiting& waiting : std::exchange(_waiting, {}))
                    if (waiting.unshown) waiting.unshown();
                return;
            }
            _markup = reply.value().contains(QStringLiteral("body-markup"));
            _state = State::Known;
            sendWaiting();
        });
    }

    void sendWaiting() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        for (Waiting& waiting : std::exchange(_waiting, {})) {
            // An id of 0 asks for a new notification rather than replacing one, and -1 leaves the
            // time on screen to the service. The action named "default" is the one that a click on
            // the notification itself invokes.
            QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                                 QStringLiteral("Notify"));
            // Names from the engine and its clients are shown as typed, also where the service
            // reads markup in the body.
            notify.setArguments({QStringLiteral("Varnoth Desktop"), 0u,
                                 QStringLiteral("com.varnoth.Desktop"), waiting.title,
                                 _markup ? waiting.text.toHtmlEscaped() : waiting.text,
                                 QStringList{QStringLiteral("default"),
                                             QCoreApplication::translate("Texts", "Open")},
                                 QVariantMap{{QStringLiteral("desktop-entry"),
                                              QStringLiteral("com.varnoth.Desktop")}},
                                 -1});
            auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this,
                    [this, watcher, onClick = std::move(waiting.onClick)] {
                        const QDBusPendingReply<uint> reply = *watcher;
                        // The service picks the id, so the callback can be filed only once the
                        // reply is here; a failed call files nothing.
                        if (reply.isValid()) _clicks.insert(reply.value(), onClick);
                        watcher->deleteLater();
                    });
        }
    }

private slots:
    void actionInvoked(uint id, const QString& action) {
        // Taken out, not just looked up, so a click runs its callback once at most. An id not in
        // the table gives an empty function, which the test skips.
        const auto click = _clicks.take(id);
        if (click && action == QLatin1String("default")) click();
    }
    // Drops the callback of a notification closed without a click, so the table does not keep
    // growing.
    void closed(uint id, uint) { _clicks.remove(id); }

private:
    using QObject::QObject;
    QHash<uint, std::function<void()>> _clicks;
    QList<Waiting> _waiting;  // until the service's capabilities are known
    State _state = State::Unknown;
    bool _markup = false;
};

}  // namespace

bool showDesktopNotification(const QString& title, const QString& text,
                             std::function<void()> onClick, std::function<void()> unshown) {
    return Notifier::instance().show(title, text, std::move(onClick), std::move(unshown));
}

#include "desktop_notification.moc"
