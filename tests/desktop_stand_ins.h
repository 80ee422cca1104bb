#pragma once

// Stand-ins for a desktop's D-Bus services, for the tests and their helper processes: a
// panel's StatusNotifierWatcher, a notification service and the desktop portal's settings.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QTimer>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The panel's side of the tray protocol: items register here; a host is said to be there.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return registered; }
    QStringList registered;

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
        // An item names its service, or only its path on the caller's connection.
        registered << (service.startsWith(QLatin1Char('/')) ? message.service() : service);
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();
};

// The desktop's notification service: keeps each notification it is asked to show.
class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        uint id;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;
    std::function<void(const Shown&)> onShown;  // told of each as it comes

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString&, uint, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap&, int) {
        const uint id = uint(shown.size()) + 1;
        shown << Shown{id, icon, summary, body, actions};
        if (onShown) onShown(shown.last());
        return id;
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("varnoth tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

// The desktop portal's settings, as far as the colour scheme the user chose: 0 no choice,
// 1 dark, 2 light.
class PortalSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;
    // How long Read takes to answer, as a portal that starts on demand at sign-in; below 0,
    // it never answers.
    int delayMs = 0;
    void choose(uint value) {
        scheme = value;
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                            QStringLiteral("color-scheme"), QDBusVariant(value));
    }

public slots:
    // As the portal answers Read: the value inside one variant more than the signal's.
    QDBusVariant Read(const QString& space, const QString& key) {
        if (space != QLatin1String("org.freedesktop.appearance") ||
            key != QLatin1String("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        const QDBusVariant value(QVariant::fromValue(QDBusVariant(scheme)));
        if (delayMs != 0) {
            setDelayedReply(true);
            if (delayMs > 0) {
                QTimer::singleShot(delayMs, this,
                                   [reply = message().createReply(QVariant::fromValue(value)),
                                    bus = connection()] { bus.send(reply); });
            }
            return {};
        }
        return value;
    }

signals:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);
};
