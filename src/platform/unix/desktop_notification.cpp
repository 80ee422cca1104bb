#include "platform/desktop_notification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QObject>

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

    bool show(const QString& title, const QString& text, std::function<void()> onClick) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface() ||
            !bus.interface()->isServiceRegistered(kService)) {
            return false;
        }
        if (!_listening) {
            bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                        SLOT(actionInvoked(uint, QString)));
            bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                        SLOT(closed(uint, uint)));
            const QDBusMessage capabilities =
                bus.call(QDBusMessage::createMethodCall(kService, kPath, kService,
                                                        QStringLiteral("GetCapabilities")),
                         QDBus::Block, 1000);
            _markup = capabilities.arguments().value(0).toStringList().contains(
                QStringLiteral("body-markup"));
            _listening = true;
        }
        QDBusMessage notify =
            QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
        // Names from the engine and its clients are shown as typed, also where the service
        // reads markup in the body.
        notify.setArguments(
            {QStringLiteral("Varnoth Desktop"), 0u, QStringLiteral("com.varnoth.Desktop"), title,
             _markup ? text.toHtmlEscaped() : text,
             QStringList{QStringLiteral("default"), QStringLiteral("Open")},
             QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("com.varnoth.Desktop")}},
             -1});
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, watcher, onClick = std::move(onClick)] {
                    const QDBusPendingReply<uint> reply = *watcher;
                    if (reply.isValid()) _clicks.insert(reply.value(), onClick);
                    watcher->deleteLater();
                });
        return true;
    }

private slots:
    void actionInvoked(uint id, const QString& action) {
        const auto click = _clicks.take(id);
        if (click && action == QLatin1String("default")) click();
    }
    void closed(uint id, uint) { _clicks.remove(id); }

private:
    using QObject::QObject;
    QHash<uint, std::function<void()>> _clicks;
    bool _listening = false;
    bool _markup = false;
};

}  // namespace

bool showDesktopNotification(const QString& title, const QString& text,
                             std::function<void()> onClick) {
    return Notifier::instance().show(title, text, std::move(onClick));
}

#include "desktop_notification.moc"
