// The program on today's Linux desktops: its tray icon as a StatusNotifierItem on a D-Bus
// session of the test's own, with a watcher (the panel's side) and a notification service
// written here, on an X display (Xvfb) and on Wayland (Weston's headless back end).
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <xcb/xcb.h>

#include "desktop_stand_ins.h"
#include "support/contrast.h"
#include "support/x_windows.h"
#include "services/user_preferences.h"
#include "test_support.h"

namespace {

using testing::atom;
using testing::closeXWindow;
using testing::forXWindows;
using testing::xWindowShown;

QString program(const QString& name) {
    return qEnvironmentVariable("VARNOTH_BIN_DIR") + QLatin1Char('/') + name;
}

// The id of the menu entry labelled `label` in a dbusmenu layout (ia{sv}av), or -1.
int findEntry(const QDBusArgument& layout, const QString& label) {
    int id = -1;
    QVariantMap properties;
    int found = -1;
    layout.beginStructure();
    layout >> id >> properties;
    if (properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('&')) == label)
        found = id;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const int inChild = findEntry(child.variant().value<QDBusArgument>(), label);
        if (found < 0) found = inChild;
    }
    layout.endArray();
    layout.endStructure();
    return found;
}

// A helper program of the test's, ended with it.
struct Helper {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Helper() {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) process->kill();
            process->waitForFinished();
        }
    }
};

// A display server of a test's own, with the private runtime folder that it and the program
// share.
struct TestDisplay {
    QTemporaryDir runtime;
    Helper server;
    QProcessEnvironment env;  // for the program; empty when the server did not start
};

// A session bus's configuration that starts only the services in `folder`/services: the
// machine's own (a real portal, a notification daemon, a panel) never answer in place of a
// test's, nor take a name first. Answers the file, empty when it could not be written.
QString ownBusConfig(const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("services"));
    QFile config(folder + QStringLiteral("/bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) return QString();
    config.write(
        QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
            "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
            "<servicedir>%1/services</servicedir><policy context=\"default\">"
            "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
            "</policy></busconfig>\n")
            .arg(folder)
            .toUtf8());
    return config.fileName();
}

// A session bus of its own in `folder` (its services in `folder`/services), its daemon run by
// `bus` with `env` (which the services it starts inherit). Answers its address, empty when it
// did not start.
QString startOwnBus(const QString& folder, Helper& bus,
                    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    const QString config = ownBusConfig(folder);
    if (config.isEmpty()) return QString();
    bus.process->setProcessEnvironment(env);
    bus.process->start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    if (!bus.process->waitForReadyRead(10000)) {
        qWarning("%s", bus.process->readAllStandardError().constData());
        return QString();
    }
    return QString::fromLatin1(bus.process->readLine().trimmed());
}

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private:
    const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
    QString _busAddress;
    // D-Bus addresses and service files take no spaces (the default name has one).
    QTemporaryDir _busFolder{QDir::tempPath() + QStringLiteral("/varnoth-bus-XXXXXX")};
    Helper _bus;
    Watcher _watcher;
    Notifications _notifications;
    std::unique_ptr<QDBusConnection> _connection;

    // Each program of ours that a test started, so that a failed check leaves none behind.
    std::vector<std::unique_ptr<QProcess>> _programs;

    QDBusConnection& bus() { return *_connection; }

    // Starts a display server; answers the environment that reaches it, or empty.
    bool startDisplay(const QString& kind, TestDisplay& display) {
        QFile::setPermissions(display.runtime.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner);
        display.env = startServer(kind, display.server, display.runtime);
        return !display.env.isEmpty();
    }

    QProcessEnvironment startServer(const QString& kind, Helper& server, QTemporaryDir& runtime) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), _busAddress);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (kind == QLatin1String("xcb")) {
            server.process->setStandardOutputFile(runtime.filePath(QStringLiteral("display")));
            // Without -noreset the server starts itself anew (its keymap compiled again)
            // each time its last client leaves: the test's short looks at it did that, and
            // under load a program starting meanwhile found no server to connect to.
            server.process->start(
                QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp"), QStringLiteral("-noreset")});
            QFile display(runtime.filePath(QStringLiteral("display")));
            if (!QTest::qWaitFor([&display] { return display.exists() && display.size() > 0; },
                                 10000))
                return {};
            display.open(QIODevice::ReadOnly);
            env.insert(QStringLiteral("DISPLAY"),
                       QLatin1Char(':') + QString::fromLatin1(display.readAll().trimmed()));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        } else {
            server.process->setProcessEnvironment(env);
            server.process->start(
                QStringLiteral("weston"),
                {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                 QStringLiteral("--socket=varnoth-test"), QStringLiteral("--idle-time=0"),
                 QStringLiteral("--debug")});
            if (!QTest::qWaitFor(
                    [&runtime] { return QFile::exists(runtime.filePath("varnoth-test")); }, 10000))
                return {};
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("varnoth-test"));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
#ifdef __SANITIZE_ADDRESS__
            // Mesa's software renderer, which Qt's EGL set-up loads, leaks a little and is
            // unloaded before the leak check: only a full unwind names who asked for it (see
            // tests/lsan.supp).
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":fast_unwind_on_malloc=0"));
#endif
        }
        return env;
    }

    QProcess* startProgram(const QProcessEnvironment& env, const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment withLog = env;
        withLog.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("varnoth.tray.debug=true"));
        process->setProcessEnvironment(withLog);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program(QStringLiteral("varnoth")), arguments);
        _programs.push_back(std::move(process));
        return _programs.back().get();
    }

    // The desktop portal's settings on the test's bus, as `portal` answers them.
    bool offerPortal(PortalSettings& portal) {
        return bus().registerObject(
                   kPortalPath, &portal,
                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               bus().registerService(kPortalService);
    }
    void withdrawPortal() {
        bus().unregisterService(kPortalService);
        bus().unregisterObject(kPortalPath);
    }

    QString itemService() const {
        return _watcher.registered.isEmpty() ? QString() : _watcher.registered.last();
    }

    QDBusMessage callItem(const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(itemService(), QStringLiteral("/StatusNotifierItem"),
                                           QStringLiteral("org.kde.StatusNotifierItem"), method);
        call.setArguments(arguments);
        return bus().call(call, QDBus::Block, 5000);
    }

    QVariant itemProperty(const QString& name) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            itemService(), QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call.setArguments({QStringLiteral("org.kde.StatusNotifierItem"), name});
        const QDBusMessage reply = bus().call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }

    // Popups of the program: its children started with "multi_window".
    static QList<qint64> popupsOf(qint64 pid) {
        QList<qint64> popups;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly)) continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 2 || fields[1].toLongLong() != pid) continue;
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (command.open(QIODevice::ReadOnly) && command.readAll().contains("multi_window"))
                popups << entry.toLongLong();
        }
        return popups;
    }

    // Whether the window says it stays off the taskbar (_NET_WM_STATE_SKIP_TASKBAR).
    static bool xWindowSkipsTaskbar(const QString& display, const QByteArray& title) {
        bool skips = false;
        forXWindows(display, -1, title, [&skips](xcb_connection_t* x, xcb_window_t window) {
            xcb_get_property_reply_t* states = xcb_get_property_reply(
                x, xcb_get_property(x, 0, window, atom(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
                nullptr);
            if (states && states->format == 32) {
                const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(states));
                const int count = xcb_get_property_value_length(states) / 4;
                for (int i = 0; i < count; ++i)
                    skips = skips || values[i] == atom(x, "_NET_WM_STATE_SKIP_TASKBAR");
            }
            free(states);
        });
        return skips;
    }

    // The share of the window's pixels that are light (of luminance over one half), and the
    // theme variant it asks its frame to be drawn in; -1 and nothing without the window.
    // The program started on an X display, its window shown: how the window looks now (its
    // lightness and its frame's variant, see xWindowLook) and what the program said so far.
    struct ShownWindow {
        QProcess* app = nullptr;
        QString display;
        QString said;
        std::pair<double, QByteArray> look() const {
            return xWindowLook(display, app->processId(), "Varnoth Desktop");
        }
        QString output() {
            said += QString::fromLocal8Bit(app->readAll());
            return said;
        }
    };
    bool startShown(const QProcessEnvironment& env, ShownWindow& shown) {
        shown.app = startProgram(env);
        shown.display = env.value(QStringLiteral("DISPLAY"));
        return QTest::qWaitFor(
            [&] { return xWindowShown(shown.display, shown.app->processId(), "Varnoth Desktop"); },
            15000);
    }

    static std::pair<double, QByteArray> xWindowLook(const QString& display, qint64 pid,
                                                     const QByteArray& title) {
        std::pair<double, QByteArray> look{-1, {}};
        forXWindows(display, pid, title, [&look](xcb_connection_t* x, xcb_window_t window) {
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
            xcb_get_image_reply_t* image =
                geometry
                    ? xcb_get_image_reply(x,
                                          xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                        geometry->width, geometry->height, ~0u),
                                          nullptr)
                    : nullptr;
            if (image && geometry->depth == 24) {
                const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
                const int count = xcb_get_image_data_length(image) / 4;
                int light = 0;
                for (int i = 0; i < count; ++i) {
                    const QColor c = QColor::fromRgb(pixels[i]);
                    light += testing::luminance(c) > 0.5;
                }
                look.first = count ? double(light) / count : -1;
            }
            free(image);
            free(geometry);
            xcb_get_property_reply_t* variant =
                xcb_get_property_reply(x,
                                       xcb_get_property(x, 0, window, atom(x, "_GTK_THEME_VARIANT"),
                                                        atom(x, "UTF8_STRING"), 0, 16),
                                       nullptr);
            if (variant) {
                look.second = QByteArray(static_cast<const char*>(xcb_get_property_value(variant)),
                                         xcb_get_property_value_length(variant));
            }
            free(variant);
        });
        return look;
    }

    // The Wayland compositor's view of its windows.
    static QString westonScene(const QProcessEnvironment& env) {
        QProcess debug;
        debug.setProcessEnvironment(env);
        debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
        debug.waitForFinished(5000);
        return QString::fromUtf8(debug.readAllStandardOutput());
    }

private slots:
    void initTestCase() {
        for (const char* tool : {"dbus-daemon", "Xvfb", "weston", "weston-debug"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(tool)));
        }
        // A session bus of the test's own: no panel, portal or notification service of the
        // machine's answers in place of ours.
        _busAddress = startOwnBus(_busFolder.path(), _bus);
        QVERIFY(!_busAddress.isEmpty());
        _connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(_busAddress, QStringLiteral("tst_desktop")));
        QVERIFY2(bus().isConnected(), qPrintable(bus().lastError().message()));
        QVERIFY(bus().registerObject(QStringLiteral("/StatusNotifierWatcher"), &_watcher,
                                     QDBusConnection::ExportAllSlots |
                                         QDBusConnection::ExportAllSignals |
                                         QDBusConnection::ExportAllProperties));
        QVERIFY(bus().registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QVERIFY(bus().registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), &_notifications,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(bus().registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void init() {
        testing::clearEngineRecord();
        testing::clearPreferences();
        testing::clearLog();
        _watcher.registered.clear();
        _notifications.shown.clear();
    }

    void cleanup() {
        for (auto& process : _programs) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished();
        }
        _programs.clear();
    }

    // A start at sign-in (--hidden): with a panel to show the icon the window stays closed
    // until the icon is clicked; without one the window opens, as it is the only way in.
    void hiddenStartOpensTheWindowOnlyWithoutAPanel_data() {
        QTest::addColumn<bool>("panel");
        QTest::newRow("with a panel") << true;
        QTest::newRow("without one") << false;
    }
    void hiddenStartOpensTheWindowOnlyWithoutAPanel() {
        QFETCH(bool, panel);
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        if (!panel) QVERIFY(bus().unregisterService(watcher));
        const auto restore = qScopeGuard([this, panel, watcher] {
            if (!panel) bus().registerService(watcher);
        });
        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        const QProcessEnvironment env = display.env;
        QProcess* app = startProgram(env, {QStringLiteral("--hidden")});
        const QString x = env.value(QStringLiteral("DISPLAY"));
        // The window is shown (or not) before the engine starts.
        QTRY_VERIFY_WITH_TIMEOUT(
            !testing::engineRecord(QStringLiteral("admin.connected")).isEmpty(), 15000);
        if (!panel) {
            QTRY_VERIFY_WITH_TIMEOUT(xWindowShown(x, app->processId(), "Varnoth Desktop"), 10000);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!itemService().isEmpty(), 15000);
        QVERIFY(!xWindowShown(x, app->processId(), "Varnoth Desktop"));
        QCOMPARE(callItem(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(xWindowShown(x, app->processId(), "Varnoth Desktop"), 10000);
    }

    // A panel that owns the watcher's name and never answers (one that hangs at sign-in),
    // beside an X tray: the program starts as fast as without it, shows its window (an icon
    // handed to the toolkit would wait for the watcher), and keeps answering: a second start
    // brings the window forward at once, again and again.
    void hungWatcherHoldsNothingUp() {
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
            QSKIP("trayer is not installed");
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        QVERIFY(bus().unregisterService(watcher));
        Helper hung;
        const auto restore = qScopeGuard([this, watcher, &hung] {
            hung.process->kill();
            hung.process->waitForFinished();
            QTRY_VERIFY(bus().registerService(watcher));
        });
        QProcessEnvironment onBus = QProcessEnvironment::systemEnvironment();
        onBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), _busAddress);
        hung.process->setProcessEnvironment(onBus);
        hung.process->start(program(QStringLiteral("notification-service")),
                            {QStringLiteral("--hung-watcher")});
        QVERIFY(hung.process->waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(bus().interface()->isServiceRegistered(watcher), 5000);

        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        const QString x = display.env.value(QStringLiteral("DISPLAY"));
        Helper tray;
        QProcessEnvironment onDisplay = QProcessEnvironment::systemEnvironment();
        onDisplay.insert(QStringLiteral("DISPLAY"), x);
        tray.process->setProcessEnvironment(onDisplay);
        tray.process->start(QStringLiteral("trayer"),
                            {QStringLiteral("--SetDockType"), QStringLiteral("true")});
        QVERIFY(tray.process->waitForStarted(5000));

        QElapsedTimer started;
        started.start();
        QProcess* app = startProgram(display.env, {QStringLiteral("--hidden")});
        QTRY_VERIFY_WITH_TIMEOUT(
            !testing::engineRecord(QStringLiteral("admin.connected")).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(xWindowShown(x, app->processId(), "Varnoth Desktop"), 10000);
        // Without the hung peer this takes about a second here; waiting for it took 27.
        QVERIFY2(started.elapsed() < 8000, qPrintable(QString::number(started.elapsed())));
        for (int i = 0; i < 3; ++i) {
            QProcess second;
            second.setProcessEnvironment(display.env);
            QElapsedTimer answered;
            answered.start();
            second.start(program(QStringLiteral("varnoth")), {});
            QVERIFY(second.waitForFinished(10000));
            QVERIFY2(answered.elapsed() < 5000, qPrintable(QString::number(answered.elapsed())));
            QTest::qWait(700);  // the watch asks again meanwhile
        }
        QVERIFY(app->state() == QProcess::Running);
    }

    // A panel that comes after the program (at sign-in the two race): the icon comes with it,
    // over D-Bus, and closing the window then keeps the program in the tray.
    void panelThatComesLaterGetsTheIcon() {
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        QVERIFY(bus().unregisterService(watcher));
        auto restore = qScopeGuard([this, watcher] { bus().registerService(watcher); });
        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        const QProcessEnvironment env = display.env;
        QProcess* app = startProgram(env);
        QString said;
        const auto output = [app, &said] {
            said += QString::fromLocal8Bit(app->readAll());
            return said;
        };
        QTRY_VERIFY_WITH_TIMEOUT(output().contains(QLatin1String("tray host: none yet")), 15000);
        QVERIFY(itemService().isEmpty());

        QVERIFY(bus().registerService(watcher));
        restore.dismiss();
        QTRY_VERIFY_WITH_TIMEOUT(!itemService().isEmpty(), 10000);
        QVERIFY2(output().contains(QLatin1String("tray host: StatusNotifierItem on D-Bus")),
                 qPrintable(said));
        const QString x = env.value(QStringLiteral("DISPLAY"));
        QTRY_VERIFY_WITH_TIMEOUT(xWindowShown(x, app->processId(), "Varnoth Desktop"), 10000);
        // Closed once the program is all there (its engine up), as a user would.
        QTRY_VERIFY_WITH_TIMEOUT(
            !testing::engineRecord(QStringLiteral("admin.connected")).isEmpty(), 15000);
        QVERIFY(closeXWindow(x, app->processId(), "Varnoth Desktop"));
        QTRY_VERIFY2_WITH_TIMEOUT(output().contains(QLatin1String("window closed:")),
                                  qPrintable(said), 10000);
        QVERIFY2(output().contains(QLatin1String("window closed: to the tray")), qPrintable(said));
        QTRY_VERIFY_WITH_TIMEOUT(!xWindowShown(x, app->processId(), "Varnoth Desktop"), 10000);
        // Still there, in the tray: the icon brings the window back.
        QCOMPARE(callItem(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY2_WITH_TIMEOUT(xWindowShown(x, app->processId(), "Varnoth Desktop"),
                                  qPrintable(output()), 10000);
    }

    // The desktop's colour scheme through its portal: read at start, then followed while the
    // window is shown; the window's pixels and its frame's variant go with it.
    void portalColourSchemeIsFollowed() {
        PortalSettings portal;
        portal.scheme = 1;
        QVERIFY(offerPortal(portal));
        const auto restore = qScopeGuard([this] { withdrawPortal(); });
        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        ShownWindow window;
        QVERIFY2(startShown(display.env, window), qPrintable(window.output()));
        QTRY_VERIFY2_WITH_TIMEOUT(window.look().first >= 0 && window.look().first < 0.2,
                                  qPrintable(QString::number(window.look().first)), 10000);
        QCOMPARE(window.look().second, QByteArray("dark"));
        portal.choose(2);
        QTRY_VERIFY2_WITH_TIMEOUT(
            window.look().first > 0.7,
            qPrintable(QString::number(window.look().first) + window.output()), 10000);
        QCOMPARE(window.look().second, QByteArray("light"));
    }

    // A portal slow to answer at the start (measured at sign-in: up to 2 s), or one that
    // never answers: the window waits for it without a blocked loop, so a dark desktop never
    // sees a light first frame, and a silent portal delays the window only a moment.
    void slowPortalStillGivesADarkFirstFrame_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("answers after 1.5 s") << 1500 << QByteArray("dark");
        QTest::newRow("never answers") << -1 << QByteArray("light");
    }
    void slowPortalStillGivesADarkFirstFrame() {
        QFETCH(int, delayMs);
        QFETCH(QByteArray, first);
        PortalSettings portal;
        portal.scheme = 1;
        portal.delayMs = delayMs;
        QVERIFY(offerPortal(portal));
        const auto restore = qScopeGuard([this] { withdrawPortal(); });
        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        QElapsedTimer started;
        started.start();
        QProcess* app = startProgram(display.env);
        const QString x = display.env.value(QStringLiteral("DISPLAY"));
        // The first look that can be read is the first the user sees.
        std::pair<double, QByteArray> look{-1, {}};
        QVERIFY(QTest::qWaitFor(
            [&] {
                look = xWindowLook(x, app->processId(), "Varnoth Desktop");
                return look.first >= 0;
            },
            15000));
        QCOMPARE(look.second, first);
        QVERIFY2(started.elapsed() < 8000, qPrintable(QString::number(started.elapsed())));
    }

    // The desktop's own portal (Debian's xdg-desktop-portal with its GTK back end, which reads
    // GNOME's colour-scheme setting from dconf), started by the bus on demand as on a desktop:
    // the window opens dark and follows the setting both ways.
    void realPortalIsFollowed() {
        const QString services = QStringLiteral("/usr/share/dbus-1/services/");
        const QStringList names{QStringLiteral("org.freedesktop.portal.Desktop"),
                                QStringLiteral("org.freedesktop.impl.portal.desktop.gtk"),
                                QStringLiteral("ca.desrt.dconf")};
        for (const QString& name : names) {
            if (!QFile::exists(services + name + QStringLiteral(".service")))
                QSKIP(qPrintable(name + QStringLiteral(" is not installed")));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty())
            QSKIP("gsettings is not installed");
        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/varnoth-bus-XXXXXX"));
        QDir(folder.path()).mkpath(QStringLiteral("services"));
        for (const QString& name : names) {
            QVERIFY(QFile::copy(
                services + name + QStringLiteral(".service"),
                folder.filePath(QStringLiteral("services/") + name + QStringLiteral(".service"))));
        }
        // What the bus starts sees a GNOME session with its settings in the test's folder.
        QProcessEnvironment desktop = display.env;
        desktop.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        desktop.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
        desktop.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("dconf"));
        Helper privateBus;
        const QString address = startOwnBus(folder.path(), privateBus, desktop);
        QVERIFY(!address.isEmpty());
        desktop.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        const auto choose = [&desktop](const char* scheme) {
            QProcess gsettings;
            gsettings.setProcessEnvironment(desktop);
            gsettings.setProcessChannelMode(QProcess::MergedChannels);
            gsettings.start(QStringLiteral("gsettings"),
                            {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                             QStringLiteral("color-scheme"), QString::fromLatin1(scheme)});
            const bool done = gsettings.waitForFinished(10000) && gsettings.exitCode() == 0;
            if (!done) qWarning("gsettings: %s", gsettings.readAll().constData());
            return done;
        };
        QVERIFY(choose("prefer-dark"));
        QProcessEnvironment env = display.env;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        ShownWindow window;
        QVERIFY2(startShown(env, window), qPrintable(window.output()));
        for (const char* scheme : {"", "default", "prefer-dark"}) {
            if (*scheme) QVERIFY(choose(scheme));
            const QByteArray wanted = qstrcmp(scheme, "default") == 0 ? "light" : "dark";
            QTRY_VERIFY2_WITH_TIMEOUT(
                window.look().second == wanted,
                qPrintable(QString::number(window.look().first) + window.output()), 10000);
        }
    }

    // A notification service that the bus starts on demand, as most are: the first
    // notification already goes through it, with the program's icon and its default action.
    void notificationServiceStartedOnDemand() {
        // D-Bus addresses and service files take no spaces (the default name has one).
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/varnoth-bus-XXXXXX"));
        const QString record = folder.filePath(QStringLiteral("record"));
        QDir(folder.path()).mkdir(QStringLiteral("services"));
        QFile service(
            folder.filePath(QStringLiteral("services/org.freedesktop.Notifications.service")));
        QVERIFY(service.open(QIODevice::WriteOnly));
        service.write(QStringLiteral("[D-BUS Service]\nName=org.freedesktop.Notifications\n"
                                     "Exec=%1 %2\n")
                          .arg(program(QStringLiteral("notification-service")), record)
                          .toUtf8());
        service.close();
        Helper privateBus;
        const QString address = startOwnBus(folder.path(), privateBus);
        QVERIFY(!address.isEmpty());
        // A panel there too, so that the window can be closed to the tray: in a process of its
        // own, as the test's connections belong to the test's own bus.
        Helper panel;
        QProcessEnvironment onBus = QProcessEnvironment::systemEnvironment();
        onBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        panel.process->setProcessEnvironment(onBus);
        panel.process->start(program(QStringLiteral("notification-service")),
                             {QStringLiteral("--panel")});
        QVERIFY(panel.process->waitForStarted(5000));

        TestDisplay display;
        QVERIFY2(startDisplay(QStringLiteral("xcb"), display), "the display server did not start");
        QProcessEnvironment env = display.env;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        QSettings settings;
        settings.setValue(UserPreferences::kPinNumberKey,
                          QStringList{"2", "4", "6", "8", "1", "0"});
        settings.sync();
        QProcess* app = startProgram(env, {QStringLiteral("--hidden")});
        QString said;
        const auto output = [app, &said] {
            said += QString::fromLocal8Bit(app->readAll());
            return said;
        };
        static const QRegularExpression listening(QStringLiteral("listening on [^ ]+:(\\d+)"));
        QString port;
        QTRY_VERIFY_WITH_TIMEOUT(!(port = listening.match(output()).captured(1)).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(output().contains(QLatin1String("StatusNotifierItem on D-Bus")),
                                 10000);
        QProcess client;
        client.start(
            program(QStringLiteral("varnoth-client")),
            {"--port", port, "--pin", "246810", "--service", "Editor", "--agent", "Laptop"});
        const auto endClient = qScopeGuard([&client] {
            client.kill();
            client.waitForFinished();
        });
        QFile shown(record);
        QTRY_VERIFY_WITH_TIMEOUT(shown.exists() && shown.size() > 0, 15000);
        QVERIFY(shown.open(QIODevice::ReadOnly));
        const QStringList first = QString::fromUtf8(shown.readLine()).trimmed().split(u'\t');
        QCOMPARE(first.value(0), QStringLiteral("com.varnoth.Desktop"));
        QVERIFY2(first.value(1).split(u',').contains(QLatin1String("default")),
                 qPrintable(first.join(u'|')));
    }

    // What a panel that hosts StatusNotifierItems sees and does (KDE Plasma, GNOME with
    // AppIndicator support, Ubuntu, most current panels), on X and on Wayland: the item
    // registers; a click brings the window forward; a middle click opens the tray popup; a
    // notification arrives over D-Bus and a click on it opens the window; the menu read over
    // D-Bus holds Quit, whose click ends the program and stops the engine.
    void statusNotifierItem_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("X (Xvfb)") << QStringLiteral("xcb");
        QTest::newRow("Wayland (Weston)") << QStringLiteral("wayland");
    }
    void statusNotifierItem() {
        QFETCH(QString, platform);
        TestDisplay display;
        QVERIFY2(startDisplay(platform, display), "the display server did not start");
        const QProcessEnvironment env = display.env;
        // A later run with a known PIN, so that a client can pair.
        QSettings settings;
        settings.setValue(UserPreferences::kHostNameKey, QStringLiteral("Den"));
        settings.setValue(UserPreferences::kPinNumberKey,
                          QStringList{"2", "4", "6", "8", "1", "0"});
        settings.sync();

        QProcess* app = startProgram(env);
        QString said;  // all the program wrote
        const auto output = [app, &said] {
            said += QString::fromLocal8Bit(app->readAll());
            return said;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!itemService().isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !testing::engineRecord(QStringLiteral("admin.connected")).isEmpty(), 15000);
        QCOMPARE(itemProperty(QStringLiteral("Status")).toString(), QStringLiteral("Active"));

        if (platform == QLatin1String("wayland")) {
            // A native Wayland toplevel with its title, drawn into (a buffer of its own size).
            QString scene;
            QTRY_VERIFY_WITH_TIMEOUT(
                (scene = westonScene(env))
                    .contains(QLatin1String("top-level window 'Varnoth Desktop'")),
                10000);
            QVERIFY2(scene.contains(QLatin1String("xdg_toplevel")), qPrintable(scene));
        }

        // Known as a StatusNotifierItem host (the menu is the host's, drawn from ours).
        QVERIFY2(output().contains(QLatin1String("tray host: StatusNotifierItem on D-Bus")),
                 qPrintable(said));
        // A click (Activate) brings the window forward.
        QCOMPARE(callItem(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(output().contains(QLatin1String("tray event click")), 3000);
        // A middle click (SecondaryActivate) opens the popup.
        QCOMPARE(callItem(QStringLiteral("SecondaryActivate"), {0, 0}).type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(popupsOf(app->processId()).size(), 1, 10000);
        if (platform == QLatin1String("wayland")) {
            QTRY_VERIFY_WITH_TIMEOUT(
                westonScene(env).contains(QLatin1String("'Varnoth Desktop menu'")), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(
                xWindowShown(env.value(QStringLiteral("DISPLAY")), -1, "Varnoth Desktop menu"),
                10000);
            // A flyout of the tray, not a task of its own.
            QVERIFY(
                xWindowSkipsTaskbar(env.value(QStringLiteral("DISPLAY")), "Varnoth Desktop menu"));
        }
        // Another middle click: the popup that shows makes way for a new one, which shows.
        const QList<qint64> first = popupsOf(app->processId());
        QCOMPARE(callItem(QStringLiteral("SecondaryActivate"), {0, 0}).type(),
                 QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(
            popupsOf(app->processId()).size() == 1 && popupsOf(app->processId()) != first, 10000);
        if (platform == QLatin1String("xcb")) {
            QTRY_VERIFY_WITH_TIMEOUT(
                xWindowShown(env.value(QStringLiteral("DISPLAY")), -1, "Varnoth Desktop menu"),
                10000);
        }

        if (platform == QLatin1String("xcb")) {
            // Closed, the window goes to the tray; a client that pairs meanwhile is announced
            // through the desktop's notification service, and a click on it opens the window.
            const QString x = env.value(QStringLiteral("DISPLAY"));
            const qint64 pid = app->processId();
            QVERIFY(closeXWindow(x, pid, "Varnoth Desktop"));
            QTRY_VERIFY2_WITH_TIMEOUT(!xWindowShown(x, pid, "Varnoth Desktop"),
                                      qPrintable(output()), 10000);
            static const QRegularExpression listening(QStringLiteral("listening on [^ ]+:(\\d+)"));
            const QString port = listening.match(output()).captured(1);
            QVERIFY2(!port.isEmpty(), qPrintable(said));
            QProcess client;
            client.start(
                program(QStringLiteral("varnoth-client")),
                {"--port", port, "--pin", "246810", "--service", "Editor", "--agent", "Laptop"});
            const auto endClient = qScopeGuard([&client] {
                client.kill();
                client.waitForFinished();
            });
            QTRY_VERIFY_WITH_TIMEOUT(!_notifications.shown.isEmpty(), 10000);
            const Notifications::Shown shown = _notifications.shown.last();
            QVERIFY2(shown.body.contains(QLatin1String("Laptop")), qPrintable(shown.body));
            QVERIFY2(shown.actions.contains(QLatin1String("default")),
                     qPrintable(shown.actions.join(',')));
            emit _notifications.ActionInvoked(shown.id, QStringLiteral("default"));
            QTRY_VERIFY_WITH_TIMEOUT(output().contains(QLatin1String("tray event message-click")),
                                     5000);
            QTRY_VERIFY_WITH_TIMEOUT(xWindowShown(x, pid, "Varnoth Desktop"), 5000);
            // The icon does not stay asking for attention.
            QTRY_COMPARE_WITH_TIMEOUT(itemProperty(QStringLiteral("Status")).toString(),
                                      QStringLiteral("Active"), 10000);
        }

        // The menu a host reads over D-Bus: Quit, which ends the program and its engine.
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QVERIFY2(!menuPath.isEmpty() && menuPath != QLatin1String("/NO_DBUSMENU"),
                 qPrintable(menuPath));
        QDBusMessage layoutCall = QDBusMessage::createMethodCall(
            itemService(), menuPath, QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("GetLayout"));
        layoutCall.setArguments({0, -1, QStringList()});
        const QDBusMessage layout = bus().call(layoutCall, QDBus::Block, 5000);
        QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
        const int quit =
            findEntry(layout.arguments().at(1).value<QDBusArgument>(), QStringLiteral("Quit"));
        QVERIFY2(quit > 0, "no Quit in the menu");
        QDBusMessage event = QDBusMessage::createMethodCall(
            itemService(), menuPath, QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("Event"));
        event.setArguments(
            {quit, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
        bus().call(event, QDBus::NoBlock);
        QVERIFY2(app->waitForFinished(10000), qPrintable(output()));
        QVERIFY2(app->exitStatus() == QProcess::NormalExit && app->exitCode() == 0,
                 qPrintable(output()));
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(popupsOf(app->processId()).size(), 0, 5000);
    }
};

VARNOTH_TEST_MAIN(TestDesktop, QCoreApplication)
#include "tst_desktop.moc"
