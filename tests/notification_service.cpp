// Desktop services on a test's private session bus, in a process of their own:
//   notification-service RECORD
// a notification service that the bus starts on demand (D-Bus activation), as most desktops'
// are: registers org.freedesktop.Notifications and appends each notification to RECORD as a
// line: app_icon <TAB> actions (comma-separated) <TAB> summary;
//   notification-service --panel
// a StatusNotifierWatcher with a host, as a panel has. Each ends after a minute.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QTimer>
#include <QVariantMap>

class Service : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit Service(QString record) : _record(std::move(record)) {}

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString&, uint, const QString& icon, const QString& summary,
                const QString&, const QStringList& actions, const QVariantMap&, int) {
        QFile file(_record);
        if (file.open(QIODevice::Append)) {
            file.write((icon + u'\t' + actions.join(u',') + u'\t' + summary + u'\n').toUtf8());
        }
        return ++_last;
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("varnoth tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification_service");
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QString _record;
    uint _last = 0;
};

class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return _items; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        _items << service;
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QStringList _items;
};

int main(int argc, char** argv) {
    // Started by the bus, the bus to answer on is the one that started it: the session bus
    // named in the environment is the test's own.
    if (qEnvironmentVariableIsSet("DBUS_STARTER_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv("DBUS_STARTER_ADDRESS"));
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (qstrcmp(argv[1], "--panel") == 0) {
        Watcher watcher;
        if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                QDBusConnection::ExportAllSlots |
                                    QDBusConnection::ExportAllSignals |
                                    QDBusConnection::ExportAllProperties) ||
            !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
            return 1;
        }
        return app.exec();
    }
    Service service(QString::fromLocal8Bit(argv[1]));
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        return 1;
    }
    return app.exec();
}

#include "notification_service.moc"
