// The tray icon and its menu, through fakes of the tray and window facilities.
#include <QApplication>
#include <QCursor>
#include <QImageReader>
#include <QScreen>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "blocs/services_bloc.h"
#include "fakes.h"
#include "home.h"
#include "platform/tray_facility.h"
#include "system/popup_host.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "system/system_tray.h"
#include "system/windowed_shell.h"
#include "support/contrast.h"
#include "support/outside_names.h"
#include "test_support.h"

class TestTray : public QObject {
    Q_OBJECT

private:
    FakeTrayFacility* tray = nullptr;
    FakeWindowManager* window = nullptr;
    SystemTray& systemTray = SystemTray::instance();

private slots:
    void initTestCase() {
        SystemTray::noticeGapMs = 300;
        UserPreferences::instance().init();
        Core::instance().init();
    }

    void init() {
        auto t = std::make_unique<FakeTrayFacility>();
        auto w = std::make_unique<FakeWindowManager>();
        tray = t.get();
        window = w.get();
        TrayFacility::setInstance(std::move(t));
        WindowManager::setInstance(std::move(w));
        testing::clearEngineRecord();
        systemTray.init();
    }

    // Every size of the program's icons, as the toolkit's icon reader gives it, without the
    // image plug-ins that reader loads (it tries each of them on every PNG inside an icon
    // file). First of the tests, before anything else could have loaded one.
    void iconsDecodeWithoutImagePlugins() {
        const auto pluginsLoaded = [] {
#ifdef Q_OS_LINUX
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
#else
            return false;  // the Windows installer's round trip checks what is loaded
#endif
        };
        QVERIFY(!pluginsLoaded());
        QHash<QString, QList<QImage>> ours;
        for (const QString& path : SystemTray::_iconPathList) {
            const QIcon icon = assetIcon(path);
            for (const QSize& size : icon.availableSizes())
                ours[path] << icon.pixmap(size).toImage();
        }
        QVERIFY(!pluginsLoaded());
        for (const QString& path : SystemTray::_iconPathList) {
            QImageReader reader(QStringLiteral(":/") + path);
            QCOMPARE(ours[path].size(), reader.imageCount());
            for (int i = 0; i < reader.imageCount(); ++i) {
                QVERIFY(reader.jumpToImage(i));
                // As a pixmap holds it (premultiplied), which a round trip cannot undo.
                const QImage expected =
                    reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(ours[path][i].convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         expected);
            }
        }
    }

    // Closing the window keeps the program in the tray when there is one; without one the
    // window is the only way in, so the program ends and stops the engine.
    void closingTheWindow_data() {
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<QStringList>("windowCalls");
        QTest::newRow("with a tray") << true << QStringList{"hide"};
        QTest::newRow("without a tray") << false << QStringList{"close", "destroy"};
    }
    void closingTheWindow() {
        QFETCH(bool, trayAvailable);
        QFETCH(QStringList, windowCalls);
        tray->available = trayAvailable;
        {
            WindowedShell shell;
            QCOMPARE(window->content.get(), static_cast<QWidget*>(shell.root()));
            // The window's screen starts the engine.
            QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("startup").size(), 1, 3000);
            window->calls.clear();
            tray->calls.clear();
            window->requestClose();
            QCOMPARE(window->calls, windowCalls);
            QCOMPARE(testing::engineRecord("shutdown").size(), trayAvailable ? 0 : 1);
            QCOMPARE(tray->calls.contains("remove"), !trayAvailable);
        }
        Core::instance().shutdown();
        window->content.reset();
    }

    void iconMenuAndTooltip() {
        QCOMPARE(tray->calls.first(), QStringLiteral("init:system tray"));
        QVERIFY(tray->tooltip.startsWith(QLatin1String("Varnoth Desktop")));
        QCOMPARE(tray->menu.size(), 2);
        QCOMPARE(tray->menu[0].label, QStringLiteral("Quick controls"));
        QCOMPARE(tray->menu[1].label, QStringLiteral("Quit"));
        QCOMPARE(tray->menu[1].kind, QStringLiteral("label"));
        QVERIFY(tray->menu[0].enabled && tray->menu[1].enabled);
        QVERIFY(systemTray.menuItems.has_value());
    }

    void clicks_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("windowCalls");
        QTest::addColumn<QStringList>("trayCalls");
        QTest::newRow("click, window visible")
            << "click" << true << QStringList{"focus"} << QStringList{};
        QTest::newRow("click, window hidden")
            << "click" << false << QStringList{"show", "focus"} << QStringList{};
        QTest::newRow("right click")
            << "right-click" << true << QStringList{} << QStringList{"popup"};
        QTest::newRow("other event") << "mouse-over" << false << QStringList{} << QStringList{};
        QTest::newRow("notification clicked")
            << "message-click" << false << QStringList{"show", "focus"} << QStringList{};
    }
    void clicks() {
        QFETCH(QString, event);
        QFETCH(bool, visible);
        QFETCH(QStringList, windowCalls);
        QFETCH(QStringList, trayCalls);
        window->visible = visible;
        window->calls.clear();
        tray->calls.clear();
        tray->handler(event);
        QCOMPARE(window->calls, windowCalls);
        QCOMPARE(tray->calls, trayCalls);
    }

    void quitStopsTheEngineRemovesTheIconAndEndsTheWindow() {
        window->calls.clear();
        tray->menu.last().action(tray->menu.last());  // the engine was not running: still told
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), 1);
        QCOMPARE(tray->calls.last(), QStringLiteral("remove"));
        QCOMPARE(window->calls, (QStringList{"close", "destroy"}));
    }

    void iconFollowsTheEngine() {
        emit Core::instance().runningChanged(true);
        QCOMPARE(tray->iconPath, QStringLiteral("assets/images/varnoth_symbol_start.ico"));
        QVERIFY(tray->tooltip.contains(QLatin1String("running")));
        emit Core::instance().runningChanged(false);
        QCOMPARE(tray->iconPath, QStringLiteral("assets/images/varnoth_symbol_stop.ico"));
        QVERIFY(tray->tooltip.contains(QLatin1String("stopped")));
        QVERIFY(QFile::exists(QStringLiteral(":/assets/images/varnoth_symbol_start.ico")));
        QVERIFY(!QIcon(QStringLiteral(":/assets/images/varnoth_symbol_start.ico"))
                     .availableSizes()
                     .isEmpty());
    }

    // With the window hidden only the tray can tell that the engine failed; a stop that the
    // user asked for is no failure.
    void engineFailuresAreToldWhileTheWindowIsHidden_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("message");
        QTest::newRow("start refused, hidden")
            << "start" << false << "Varnoth Desktop: The engine could not start (result code -3).";
        QTest::newRow("start refused, visible") << "start" << true << QString();
        QTest::newRow("engine went away, hidden")
            << "vanish" << false << "Varnoth Desktop: The engine stopped unexpectedly.";
        QTest::newRow("stopped by the user, hidden") << "stop" << false << QString();
    }
    void engineFailuresAreToldWhileTheWindowIsHidden() {
        QFETCH(QString, failure);
        QFETCH(bool, visible);
        QFETCH(QString, message);
        window->visible = visible;
        tray->messages.clear();
        Core& core = Core::instance();
        QTemporaryDir dir;
        if (failure == "start") {
            qputenv("VARNOTH_ENGINE_START_RESULT", "-3");
            core.startup({});
            qunsetenv("VARNOTH_ENGINE_START_RESULT");
        } else {
            const QString scenario = dir.filePath("vanish.json");
            QFile file(scenario);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(failure == "vanish" ? R"([{"delay": 100, "vanish": true}])" : "[]");
            file.close();
            qputenv("VARNOTH_ENGINE_SCENARIO", scenario.toLocal8Bit());
            QSignalSpy opened(&core, &Core::channelOpened);
            core.startup({});
            QVERIFY(opened.wait(5000));
            qputenv("VARNOTH_ENGINE_SCENARIO", "none");
            QSignalSpy running(&core, &Core::runningChanged);
            if (failure == "stop") core.shutdown();
            // Once, whether the stop was asked for or the engine went away; the end of the
            // channel after a stop tells nothing more.
            QTRY_COMPARE_WITH_TIMEOUT(running.size(), 1, 3000);
            QTest::qWait(300);
            QCOMPARE(running.size(), 1);
        }
        core.shutdown();
        if (message.isEmpty()) {
            QVERIFY2(tray->messages.isEmpty(), qPrintable(tray->messages.join('|')));
        } else {
            QCOMPARE(tray->messages.size(), 1);
            QVERIFY2(tray->messages[0].startsWith(message), qPrintable(tray->messages[0]));
        }
    }

    void tooltipSaysWhenTheStatusCannotBeRead() {
        qputenv("VARNOTH_ENGINE_REFUSE_AUTH", "1");
        QSignalSpy problem(&Core::instance(), &Core::monitoringProblemChanged);
        Core::instance().startup({});
        QVERIFY(problem.wait(5000));
        qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
        QVERIFY2(tray->tooltip.startsWith(QLatin1String(
                     "Varnoth Desktop\nThe engine is running, but its status cannot be read: ")),
                 qPrintable(tray->tooltip));
        QVERIFY(tray->tooltip.contains(QLatin1String("401")));
        QCOMPARE(tray->iconPath, QStringLiteral("assets/images/varnoth_symbol_start.ico"));
        Core::instance().shutdown();
        QCOMPARE(tray->tooltip, QStringLiteral("Varnoth Desktop\nThe engine is stopped"));
    }

    // A click acts at once; a double click, which Windows and an XEmbed tray report as a
    // click and then the double click (about 200 ms later on Windows' defaults), does no more
    // than the click did; the popup comes from the middle click or the menu, never from a
    // gesture that had to be waited for.
    void clickActsAtOnceAndADoubleClickAddsNothing() {
        QStringList others;
        systemTray.otherEvent = [&others](const QString& event) { others << event; };
        const auto clear = qScopeGuard([this] { systemTray.otherEvent = nullptr; });
        window->visible = false;
        window->calls.clear();
        tray->handler(QStringLiteral("click"));
        QCOMPARE(window->calls, (QStringList{"show", "focus"}));  // before any wait
        window->visible = true;
        QTest::qWait(200);
        tray->handler(QStringLiteral("double-click"));
        QCOMPARE(window->calls, (QStringList{"show", "focus", "focus"}));
        QVERIFY(others.isEmpty());

        tray->handler(QStringLiteral("middle-click"));
        QCOMPARE(others, QStringList{"middle-click"});
        QCOMPARE(tray->menu.first().label, QStringLiteral("Quick controls"));
        tray->menu.first().action(tray->menu.first());
        QCOMPARE(others, (QStringList{"middle-click", "quick-controls"}));
    }

    // The popup opens beside the icon where the tray says where it is; where it does not (a
    // D-Bus host) beside the pointer that clicked, away from the nearest screen edges; always
    // wholly on the screen.
    void popupOpensBesideTheIconOrThePointer_data() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("where");
        QTest::newRow("icon at the bottom right")
            << QRect(area.right() - 40, area.bottom() - 24, 24, 24) << area.center()
            << "above icon";
        QTest::newRow("icon at the top left")
            << QRect(area.left() + 4, area.top() + 2, 24, 24) << area.center() << "below icon";
        QTest::newRow("no icon, pointer at the bottom right")
            << QRect() << area.bottomRight() - QPoint(30, 10) << "up left of pointer";
        QTest::newRow("no icon, pointer at the top left")
            << QRect() << area.topLeft() + QPoint(30, 10) << "down right of pointer";
    }
    void popupOpensBesideTheIconOrThePointer() {
        QFETCH(QRect, icon);
        QFETCH(QPoint, pointer);
        QFETCH(QString, where);
        tray->iconGeometry = icon;
        QCursor::setPos(pointer);
        QCOMPARE(QCursor::pos(), pointer);
        PopupHost host(ScreenContext{}, nullptr);
        const QRect popup(host.popupPosition(), QSize(220, 140));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(popup));
        if (where == QLatin1String("above icon")) {
            QVERIFY(popup.bottom() < icon.top());
            QVERIFY(popup.bottom() >= icon.top() - 8);
        } else if (where == QLatin1String("below icon")) {
            QVERIFY(popup.top() > icon.bottom());
            QVERIFY(popup.top() <= icon.bottom() + 8);
        } else if (where == QLatin1String("up left of pointer")) {
            QCOMPARE(popup.bottomRight() + QPoint(1, 1), pointer);
        } else {
            QCOMPARE(popup.topLeft(), pointer);
        }
        tray->iconGeometry = QRect();
    }

    void iconKeepsItsShapeInAWideSlot() {
        const QIcon icon = assetIcon(QStringLiteral("assets/images/varnoth_symbol_start.ico"));
        QCOMPARE(icon.actualSize(QSize(32, 22)), QSize(22, 22));
        QImage slot(32, 22, QImage::Format_ARGB32);
        slot.fill(Qt::transparent);
        {
            QPainter painter(&slot);
            icon.paint(&painter, slot.rect());
        }
        for (int y = 0; y < slot.height(); ++y) {  // the sides stay empty
            QCOMPARE(qAlpha(slot.pixel(0, y)), 0);
            QCOMPARE(qAlpha(slot.pixel(slot.width() - 1, y)), 0);
        }
        QVERIFY(qAlpha(slot.pixel(16, 11)) > 0);
    }

    // A client that connects is announced while the window is hidden; the open window's list
    // shows it itself.
    void establishedClientIsAnnouncedWhileHidden_data() {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("hidden") << false
                                << QStringList{"Varnoth Desktop: " + testing::isolated("Pixel 8") +
                                               " is connected to " + testing::isolated("Game")};
        QTest::newRow("window open") << true << QStringList{};
    }
    void establishedClientIsAnnouncedWhileHidden() {
        QFETCH(bool, visible);
        QFETCH(QStringList, messages);
        QTest::qWait(2 * SystemTray::noticeGapMs);
        window->visible = visible;
        tray->messages.clear();
        ServiceConfig::instance().removeAll();
        BlocServices bloc;
        systemTray.followClientList(bloc);
        bloc.add(AddService{"Game", "-", "closed"});
        bloc.add(SetService{"Game", "Pixel 8", EventStatus::connecting});
        bloc.add(SetService{"Game", std::nullopt, EventStatus::established});
        bloc.add(ResetService{});
        bloc.add(RestoreService{});
        QTRY_VERIFY(!bloc.hasPendingEvents());
        QCOMPARE(tray->messages, messages);
    }

    // Each client that becomes established is announced, also when it leaves again before any
    // list is read; within the gap after a notification each service is told once, at its
    // end, and a burst of several as their count.
    void establishmentsAreAnnouncedWithinBounds() {
        window->visible = false;
        QTest::qWait(2 * SystemTray::noticeGapMs);  // an earlier test's gap is over
        tray->messages.clear();
        ServiceConfig::instance().removeAll();
        BlocServices bloc;
        systemTray.followClientList(bloc);
        bloc.add(AddService{"Game", "-", "closed"});
        bloc.add(AddService{"Chat", "-", "closed"});
        bloc.add(SetService{"Game", "Pixel 8", EventStatus::established});
        bloc.add(SetService{"Game", std::nullopt, EventStatus::ready});
        bloc.add(SetService{"Chat", "Laptop", EventStatus::established});
        bloc.add(SetService{"Chat", "Laptop", EventStatus::established});
        bloc.add(SetService{"Chat", std::nullopt, EventStatus::ready});
        bloc.add(SetService{"Chat", "Laptop", EventStatus::established});
        QTRY_VERIFY(!bloc.hasPendingEvents());
        const auto told = [](const char* client, const char* service) {
            return QStringLiteral("Varnoth Desktop: %1 is connected to %2")
                .arg(testing::isolated(client), testing::isolated(service));
        };
        QCOMPARE(tray->messages, QStringList{told("Pixel 8", "Game")});
        QTRY_COMPARE(tray->messages,
                     (QStringList{told("Pixel 8", "Game"), told("Laptop", "Chat")}));

        // A flapping crowd: 50 services, each established and dropped 40 times.
        QTest::qWait(2 * SystemTray::noticeGapMs);  // the gap is over
        tray->messages.clear();
        for (int round = 0; round < 40; ++round) {
            for (int i = 0; i < 50; ++i) {
                const QString name = QStringLiteral("Service %1").arg(i);
                if (round == 0) bloc.add(AddService{name, "-", "closed"});
                bloc.add(SetService{name, "Phone", EventStatus::established});
                bloc.add(SetService{name, std::nullopt, EventStatus::ready});
            }
        }
        QTRY_VERIFY(!bloc.hasPendingEvents());
        QTRY_COMPARE(tray->messages.size(), 2);
        QCOMPARE(tray->messages[0], told("Phone", "Service 0"));
        // Service 0, told first, came again within the gap: fifty services.
        QCOMPARE(tray->messages[1], QStringLiteral("Varnoth Desktop: 50 clients connected"));
        QTest::qWait(2 * SystemTray::noticeGapMs);
        QCOMPARE(tray->messages.size(), 2);  // nothing more after a quiet gap
    }

    // A client's name reaches the notification whole, whatever it holds: a NUL does not end
    // the body there, controls arrive as marks, and the name cannot reorder the words around it.
    void outsideNamesReachNotificationsWhole_data() {
        testing::outsideNamesData();
    }
    void outsideNamesReachNotificationsWhole() {
        QFETCH(QString, sent);
        QFETCH(QString, given);
        window->visible = false;
        QTest::qWait(2 * SystemTray::noticeGapMs);
        tray->messages.clear();
        ServiceConfig::instance().removeAll();
        BlocServices bloc;
        systemTray.followClientList(bloc);
        bloc.add(AddService{sent, "-", "closed"});
        bloc.add(SetService{sent, sent, EventStatus::established});
        QTRY_COMPARE(tray->messages.size(), 1);
        QCOMPARE(tray->messages[0],
                 QStringLiteral("Varnoth Desktop: %1 is connected to %2").arg(given, given));
    }
    // The icon, running and stopped, stands out from light and dark taskbars and panels
    // (Windows 11's light and dark, Windows 10's dark, a black panel) at 3:1, and its mark
    // from its badge: one pair of icons serves both.
    void iconReadsOnLightAndDarkTaskbars() {
        QStringList faults;
        for (const QString& path : SystemTray::_iconPathList) {
            const QImage icon = assetIcon(path).pixmap(32, 32).toImage();
            QHash<QRgb, int> opaque;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    if (qAlpha(icon.pixel(x, y)) == 255) ++opaque[icon.pixel(x, y)];
                }
            }
            QRgb badge = 0;
            for (auto it = opaque.cbegin(); it != opaque.cend(); ++it) {
                if (it.value() > opaque.value(badge)) badge = it.key();
            }
            double mark = 1;
            for (auto it = opaque.cbegin(); it != opaque.cend(); ++it)
                mark = qMax(mark,
                            testing::contrast(QColor::fromRgb(it.key()), QColor::fromRgb(badge)));
            if (mark < 3) faults << QStringLiteral("%1: mark %2:1").arg(path).arg(mark, 0, 'f', 2);
            for (const char* bar : {"#F3F3F3", "#EEEEEE", "#202020", "#101010", "#000000"}) {
                const double ratio = testing::contrast(QColor::fromRgb(badge), QColor(bar));
                if (ratio < 3)
                    faults << QStringLiteral("%1 on %2: %3:1").arg(path, bar).arg(ratio, 0, 'f', 2);
            }
        }
        QCOMPARE(faults.join(QStringLiteral("; ")), QString());
    }
};

VARNOTH_TEST_MAIN(TestTray, QApplication)
#include "tst_tray.moc"
