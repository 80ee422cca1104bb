// The real window on a screen too small for it: 1280 x 800 pixels at twice the scale leaves
// 640 x 400 logical pixels, less than the window's 430 x 530.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include "fakes.h"
#include "home.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "test_support.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/pages/settings/bitrate_limit.h"
#include "ui/pages/settings/settings_page.h"

namespace {
// Whether the widget is wholly inside the window's visible area (and its scroll area's).
bool whollyInSight(QWidget* widget, QWidget* window) {
    QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            const QRect viewport(area->viewport()->mapTo(window, QPoint(0, 0)),
                                 area->viewport()->size());
            if (!viewport.contains(inWindow)) return false;
        }
    }
    return widget->isVisible() && window->rect().contains(inWindow);
}
}  // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TrayFacility::setInstance(std::make_unique<FakeTrayFacility>());
        WindowManager::setInstance(std::make_unique<FakeWindowManager>());
        testing::clearPreferences();
        UserPreferences::instance().init();
        Core::instance().init();
    }

    void cleanupTestCase() { Core::instance().shutdown(); }

    void smallScreenScrollsThePageInAWindowThatFits() {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        const QSize available = screen->availableGeometry().size();
        QCOMPARE(available, QSize(640, 400));

        MainWindow window;
        auto* app = new App;
        window.setContent(app);
        window.setWantedSize(QSize(430, 530));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The window with its frame fits the screen; its width is kept.
        QCOMPARE(window.width(), 430);
        QVERIFY2(window.frameGeometry().height() <= available.height(),
                 qPrintable(QStringLiteral("%1 high").arg(window.frameGeometry().height())));

        // The first run shows Settings: its heading, Apply and the version line stay in
        // sight, the sections scroll, and the last of them can be scrolled into sight.
        auto* page = qobject_cast<SettingsPage*>(app->home()->page());
        QVERIFY(page);
        QVERIFY(whollyInSight(page->applyButton(), &window));
        auto* version = page->findChild<QLabel*>(QStringLiteral("versionLine"));
        QVERIFY(version);
        QVERIFY(whollyInSight(version, &window));
        auto* area = page->findChild<QScrollArea*>();
        QVERIFY(area);
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        QSlider* slider = page->bitrateSection()->slider();
        QVERIFY(!whollyInSight(slider, &window));
        area->ensureWidgetVisible(slider);
        QTRY_VERIFY(whollyInSight(slider, &window));

        // A window that fits is left as it was asked for.
        window.setWantedSize(QSize(430, 300));
        QCOMPARE(window.size(), QSize(430, 300));
        window.setWantedSize(QSize(430, 530));
        QVERIFY(window.frameGeometry().height() <= available.height());
    }
};

// A screen of our choosing (the offscreen platform reads it from a file), scaled as a user
// would scale it.
int main(int argc, char** argv) {
    testing::isolateUserDirectories();
    const QString config = testing::isolatedHome().filePath(QStringLiteral("small-screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280,
                       "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") <= 0) {
        return 1;
    }
    file.close();
    // By a relative path: platform options are split at colons, and a Windows path has one.
    QDir::setCurrent(testing::isolatedHome().path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=small-screen.json");
    qputenv("QT_SCALE_FACTOR", "2");
    applyApplicationIdentity();
    int result = 0;
    {
        QApplication app(argc, argv);
        TestScreens test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "tst_screens.moc"
