// Desktop services on a test's private session bus, in a process of their own:
//   notification-service RECORD
// a notification service that the bus starts on demand (D-Bus activation), as most desktops'
// are: registers org.freedesktop.Notifications and appends each notification to RECORD as a
// line: app_icon <TAB> actions (comma-separated) <TAB> summary;
//   notification-service --panel
// a StatusNotifierWatcher with a host, as a panel has;
//   notification-service --hung-watcher
// a program that owns the StatusNotifierWatcher's name and never answers, as a panel that
// hangs at sign-in does;
//   notification-service --dark
// the desktop portal's settings with the dark colour scheme chosen (run beside the program on
// one session bus, it shows the dark scheme, as for docs/schemes-window.png). Each ends after
// a minute.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTimer>
#include <QVariantMap>

#include "desktop_stand_ins.h"

namespace {
// Takes every call and answers none.
class Silent : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};
}  // namespace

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
    if (qstrcmp(argv[1], "--hung-watcher") == 0) {
        Silent silent;
        if (!bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &silent) ||
            !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
            return 1;
        }
        return app.exec();
    }
    if (qstrcmp(argv[1], "--dark") == 0) {
        PortalSettings portal;
        portal.scheme = 1;
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                QDBusConnection::ExportAllSlots |
                                    QDBusConnection::ExportAllSignals) ||
            !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
            return 1;
        }
        return app.exec();
    }
    Notifications service;
    const QString record = QString::fromLocal8Bit(argv[1]);
    service.onShown = [record](const Notifications::Shown& shown) {
        QFile file(record);
        if (file.open(QIODevice::Append)) {
            file.write((shown.icon + u'\t' + shown.actions.join(u',') + u'\t' + shown.summary +
                        u'\n')
                           .toUtf8());
        }
    };
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        return 1;
    }
    return app.exec();
}

