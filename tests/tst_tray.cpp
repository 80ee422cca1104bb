// The tray icon and its menu, through fakes of the tray and window facilities.
#include <QApplication>

#include "blocs/services_bloc.h"
#include "fakes.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "system/system_tray.h"
#include "test_support.h"

class TestTray : public QObject {
    Q_OBJECT

private:
    FakeTrayFacility* tray = nullptr;
    FakeWindowManager* window = nullptr;
    SystemTray& systemTray = SystemTray::instance();

private slots:
    void initTestCase() {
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

    void iconMenuAndTooltip() {
        QCOMPARE(tray->calls.first(), QStringLiteral("init:system tray"));
        QVERIFY(tray->tooltip.startsWith(QLatin1String("Varnoth Desktop")));
        QCOMPARE(tray->menu.size(), 1);
        QCOMPARE(tray->menu[0].label, QStringLiteral("Quit"));
        QCOMPARE(tray->menu[0].kind, QStringLiteral("label"));
        QVERIFY(tray->menu[0].enabled);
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
        tray->menu[0].action(tray->menu[0]);  // the engine was not running: still told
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

    void establishedClientIsAnnounced() {
        ServiceConfig::instance().removeAll();
        BlocServices bloc;
        systemTray.followClientList(bloc);
        bloc.add(AddService{"Game", "-", "closed"});
        bloc.add(SetService{0, "Pixel 8", EventStatus::connecting});
        bloc.add(SetService{0, std::nullopt, EventStatus::established});
        bloc.add(ResetService{});
        bloc.add(RestoreService{});
        QTRY_VERIFY(!bloc.hasPendingEvents());
        QCOMPARE(tray->messages, QStringList{"Varnoth Desktop: Pixel 8 is connected to Game"});
    }
};

VARNOTH_TEST_MAIN(TestTray, QApplication)
#include "tst_tray.moc"
