// The whole home screen on the offscreen platform, with the stand-in engine behind it.
#include <QAccessible>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRegularExpression>
#include <optional>
#include <QSlider>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QWebSocket>

#include "blocs/enabled_apply_bloc.h"
#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "blocs/tray_start_bloc.h"
#include "fakes.h"
#include "home.h"
#include "models/settings_config.h"
#include "services/core.h"
#include "services/translations.h"
#include "services/user_preferences.h"
#include "support/contrast.h"
#include "support/engine_messages.h"
#include "support/reader_spy.h"
#include "test_support.h"
#include "ui/alert.h"
#include "ui/display_texts.h"
#include "ui/failure_board.h"
#include "ui/commons/notice.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/commons/style.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/commons/ui_switch.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/commons/icons.h"
#include "ui/pages/monitoring/empty_section.h"
#include "ui/pages/monitoring/failure_lines.h"
#include "ui/pages/monitoring/monitoring_page.h"
#include "ui/pages/monitoring/section.h"
#include "ui/pages/monitoring/service_list_view.h"
#include "ui/pages/settings/bitrate_limit.h"
#include "ui/pages/settings/name.h"
#include "ui/pages/settings/pairing_code.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/system_tray/popup_menu.h"
#include "ui/system_tray/popup_menu_content.h"

namespace {
// Notes each widget for which the style drew its own focus rectangle.
class FocusRectSpy : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect && widget) framed.insert(widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable QSet<const QWidget*> framed;
};
// Every object a screen reader reaches under `root`, depth first: role, name and interface.
struct Read {
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* object;
};
QList<Read> readTree(QAccessibleInterface* root) {
    QList<Read> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible) continue;
        all << Read{child->role(), child->text(QAccessible::Name), child};
        all << readTree(child);
    }
    return all;
}
QList<Read> withRole(const QList<Read>& all, QAccessible::Role role) {
    QList<Read> some;
    for (const Read& r : all) {
        if (r.role == role) some << r;
    }
    return some;
}

// The shown texts of `root` and its children that lack the room they need (cut, or drawn
// over their neighbours), as "Class 'text': has WxH, needs WxH; ..."; empty when all fit.
QString textsWithoutRoom(QWidget* root) {
    QStringList cut;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : std::as_const(all)) {
        if (!w->isVisible() || w->size().isEmpty()) continue;
        QString text;
        QSize needs;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                      : label->minimumSizeHint();
        } else if (auto* selectable = qobject_cast<SelectableText*>(w)) {
            text = selectable->text();
            needs = QSize(0, selectable->heightForWidth(selectable->width()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            needs = button->minimumSizeHint();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
            const QMargins m = edit->textMargins() + QMargins(4, 2, 4, 2);  // its frame
            needs = QSize(edit->fontMetrics().horizontalAdvance(text) + m.left() + m.right(),
                          edit->fontMetrics().height() + m.top() + m.bottom());
        }
        if (text.isEmpty()) continue;
        if (w->width() < needs.width() || w->height() < needs.height()) {
            cut << QStringLiteral("%1 '%2': has %3x%4, needs %5x%6")
                       .arg(QString::fromLatin1(w->metaObject()->className()), text.left(30))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(needs.width())
                       .arg(needs.height());
        }
    }
    return cut.join(QStringLiteral("; "));
}

// The popup's window has a size of its own: "has WxH, needs WxH" when its content is given
// less than it needs; empty when it has room.
QString popupShortOfRoom(PopupMenu& popup) {
    const QSize has = popup.content()->size();
    const QSize needs = popup.content()->minimumSizeHint();
    if (has.width() >= needs.width() && has.height() >= needs.height()) return QString();
    return QStringLiteral("has %1x%2, needs %3x%4")
        .arg(has.width())
        .arg(has.height())
        .arg(needs.width())
        .arg(needs.height());
}

using testing::contrast;
using testing::luminance;

// The styles Qt picks on Windows: windows11 on Windows 11, windowsvista before it. None
// elsewhere, where the desktop's style is the one to draw in.
QStringList windowsStyles() {
#ifdef Q_OS_WIN
    return {QStringLiteral("windows11"), QStringLiteral("windowsvista")};
#else
    return {};
#endif
}

// In `area` of `image`: the colour most of it has (what a text or mark sits on), and the pixel
// that stands out most against it (the ink; anti-aliased edges stand out less).
struct Measured {
    QColor ground;
    QColor ink;
    double ratio = 1;
};
Measured measure(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
    }
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.ground = QColor::fromRgb(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(QColor::fromRgb(it.key()), m.ground);
        if (ratio > m.ratio) {
            m.ratio = ratio;
            m.ink = QColor::fromRgb(it.key());
        }
    }
    return m;
}

// The part of `w` that is on screen, in `root`'s coordinates.
QRect shownArea(QWidget* w, QWidget* root) {
    const QRect shown = w->visibleRegion().boundingRect();
    if (shown.isEmpty()) return {};
    return QRect(w->mapTo(root, shown.topLeft()), shown.size()) & root->rect();
}

// Every shown text under `root` that stands out less than 4.5:1 from what it sits on, and
// every icon and control less than 3:1, measured on the rendered window. Buttons that are
// off (a dimmed Apply) are left out, as the guidelines leave them.
QStringList unreadable(QWidget* root) {
    const QImage image = root->grab().toImage();
    QStringList faults;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : std::as_const(all)) {
        if (!w->isVisible() || w->size().isEmpty()) continue;
        QString text;
        double needs = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* selectable = qobject_cast<SelectableText*>(w)) {
            text = selectable->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->isEnabled() && !tool->icon().isNull()) needs = 3;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->isEnabled()) text = button->text();
        } else if (qobject_cast<UISwitch*>(w) || qobject_cast<IconView*>(w) ||
                   qobject_cast<QSlider*>(w)) {
            needs = 3;
        }
        if (!text.isEmpty()) needs = 4.5;
        const QRect area = shownArea(w, root);
        if (needs == 0 || area.isEmpty()) continue;
        const Measured m = measure(image, area);
        if (m.ratio < needs - 0.02) {
            faults << QStringLiteral("%1 '%2': %3 on %4 is %5:1")
                          .arg(QString::fromLatin1(w->metaObject()->className()), text.left(24),
                               m.ink.name(), m.ground.name())
                          .arg(m.ratio, 0, 'f', 2);
        }
    }
    return faults;
}

// Each control under `root` that takes the keyboard focus and whose focus cannot be seen:
// no pixel of the focused control stands 3:1 from what it was without the focus.
QStringList unseenFocus(QWidget* root) {
    QStringList faults;
    root->activateWindow();
    if (!QTest::qWaitFor([root] { return root->isActiveWindow(); }))
        return {QStringLiteral("the window is not active")};
    QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(all)) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QAbstractScrollArea*>(w)) continue;  // the page: its frame is its own
        const QRect area = shownArea(w, root);
        if (area.isEmpty()) continue;
        w->clearFocus();
        const QImage before = root->grab(area).toImage();
        w->setFocus(Qt::TabFocusReason);
        const QImage after = root->grab(area).toImage();
        double most = 1;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x)
                most = qMax(most, contrast(before.pixelColor(x, y), after.pixelColor(x, y)));
        }
        if (most < 3 - 0.02) {
            faults << QStringLiteral("%1: %2:1")
                          .arg(QString::fromLatin1(w->metaObject()->className()))
                          .arg(most, 0, 'f', 2);
        }
    }
    return faults;
}

// Pixels of light colour inside a large light area (7 by 7 at least): what a dark window
// must not have. Light texts are strokes, never that wide.
int lightAreaPixels(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    QList<int> run(w * h, 0);  // light pixels in a row up to here
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool light = luminance(image.pixelColor(x, y)) > 0.5;
            run[y * w + x] = light ? (x > 0 ? run[y * w + x - 1] : 0) + 1 : 0;
        }
    }
    int count = 0;
    for (int x = 0; x < w; ++x) {
        int rows = 0;
        for (int y = 0; y < h; ++y) {
            rows = run[y * w + x] >= 7 ? rows + 1 : 0;
            count += rows >= 7;
        }
    }
    return count;
}
}  // namespace

class TestHome : public QObject {
    Q_OBJECT

private:
    UserPreferences& prefs = UserPreferences::instance();
    std::unique_ptr<App> app;
    FakeColorScheme* _scheme = nullptr;

    Home* home() { return app->home(); }
    SettingsPage* settingsPage() { return qobject_cast<SettingsPage*>(home()->page()); }
    void settle() { QTRY_VERIFY(!app->root().blocEnabledApply().hasPendingEvents()); }

    void open(bool firstRun) {
        if (firstRun) testing::clearPreferences();
        prefs.init();
        app = std::make_unique<App>();
        app->resize(430, 530);
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
        settle();
    }

    // Types into the name field on Settings and asks for Monitoring: the dialog opens.
    SettingsAlertDialog* leaveSettingsWithAnEdit() {
        QTest::keyClicks(settingsPage()->nameSection()->field(), "Z");
        settle();
        QTest::mouseClick(home()->monitoringButton(), Qt::LeftButton);
        return openDialog();
    }

    // The tray popup's content on screen, its actions doing nothing.
    static std::unique_ptr<PopupMenuContent> showPopup(BlocTrayStart& started) {
        const auto nothing = [] {};
        auto popup = std::make_unique<PopupMenuContent>([](bool) {}, nothing, nothing, nothing,
                                                        nothing, nothing, &started);
        popup->show();
        if (!QTest::qWaitForWindowExposed(popup.get())) return nullptr;
        return popup;
    }

    // What the engine says for a list of two entries, one with a client.
    static QList<QByteArray> twoEntries() {
        return {testing::connected("Editor"),
                testing::clientEvent("Editor", "connected", "Laptop", "established"),
                testing::connected("Game")};
    }

    // Whether Monitoring is shown with `entries` entries (within three seconds).
    bool listShown(int entries) {
        return QTest::qWaitFor(
            [&] {
                auto* page = qobject_cast<MonitoringPage*>(home()->page());
                return page && page->shownList()->size() == entries;
            },
            3000);
    }

    SettingsAlertDialog* openDialog() {
        (void)QTest::qWaitFor([this] { return app->findChild<SettingsAlertDialog*>() != nullptr; });
        return app->findChild<SettingsAlertDialog*>();
    }

private slots:
    void initTestCase() {
        auto scheme = std::make_unique<FakeColorScheme>();
        _scheme = scheme.get();
        ColorSchemeWatch::setInstance(std::move(scheme));
        TrayFacility::setInstance(std::make_unique<FakeTrayFacility>());
        WindowManager::setInstance(std::make_unique<FakeWindowManager>());
        testing::clearPreferences();
        prefs.init();
        Core::instance().init();
    }

    void init() { testing::clearEngineRecord(); }

    void cleanup() {
        app.reset();
        Core::instance().shutdown();
        QTest::qWait(50);
        // What a test's engine did wrong is not the next test's.
        FailureBoard::instance().clear(FailureBoard::Kind::engineStart);
        FailureBoard::instance().clear(FailureBoard::Kind::engineLost);
    }

    // Started in the tray the window builds no page: the engine starts and the list fills
    // all the same, and the window's first frame shows the page and the whole list.
    void trayStartBuildsThePagesWhenTheWindowFirstOpens() {
        const testing::Scenario scenario(twoEntries());
        prefs.init();
        app = std::make_unique<App>();
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.connected").size(), 1, 5000);
        QTRY_COMPARE(app->root().blocServices().state()->size(), 2);
        QCOMPARE(app->findChildren<QWidget*>().size(), 0);
        app->resize(430, 530);
        app->show();
        QVERIFY(app->findChild<Home*>());
        auto* page = qobject_cast<MonitoringPage*>(home()->page());
        QVERIFY(page);
        QCOMPARE(page->shownList()->size(), 2);
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
        QCOMPARE(testing::engineRecord("startup").size(), 1);
    }

    void firstRunOpensOnSettingsWithTheSavedValues() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // the machine's
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        open(true);
        QVERIFY(prefs.firstInstalled);
        QVERIFY(!home()->showMonitoring);
        QVERIFY(settingsPage());
        // The focus is on the page shown, not on a page button.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(settingsPage()->nameSection()->field()));
        QCOMPARE(settingsPage()->nameSection()->field()->text(), prefs.name);
        QCOMPARE(SettingsConfig::instance().pinTexts(), prefs.pinNumber);
        QVERIFY(!settingsPage()->applyButton()->isEnabled());
        QCOMPARE(home()->settingsButton()->color(), style::colors().selectedPage);
        QCOMPARE(home()->monitoringButton()->color(), style::colors().unselectedPage);
        // Numbers are written as the user's machine writes them.
        QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
        // Its own icon, not the toolkit's, in several sizes.
        QVERIFY(app->windowIcon().availableSizes().size() > 1);
        // Which version runs, at the foot of Settings.
        auto* version = settingsPage()->findChild<QLabel*>(QStringLiteral("versionLine"));
        QVERIFY(version && version->isVisible());
        QCOMPARE(version->text(), QStringLiteral("Varnoth Desktop " VARNOTH_VERSION));
    }

    // Tab goes through every control of the page in reading order (the PIN and the list are
    // one stop each, the empty list's hint stands in for it), each shows the focus while it
    // has it, and the last hands it back to the first. A stop is named as a reader reads it.
    void everyTabStopShowsWhereTheFocusIs_data() {
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<bool>("entries");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Settings, Apply enabled") << false << false
                                                 << QStringList{"Monitoring",
                                                                "Settings",
                                                                "Engine",
                                                                "Apply",
                                                                "Name",
                                                                "PIN( \\d){6}",
                                                                "New PIN",
                                                                "Bitrate Limit in Mbps",
                                                                "Start at sign-in"};
        QTest::newRow("Monitoring, empty")
            << true << false
            << QStringList{"Monitoring", "Settings", "Engine",
                           "(Please run the program|The engine is stopped)[^\\n]*"};
        QTest::newRow("Monitoring, listed")
            << true << true << QStringList{"Monitoring", "Settings", "Engine", "Shared programs"};
    }

    void everyTabStopShowsWhereTheFocusIs() {
        QFETCH(bool, monitoring);
        QFETCH(bool, entries);
        QFETCH(QStringList, stops);
        std::optional<testing::Scenario> listed;
        if (entries) listed.emplace(twoEntries());
        open(true);
        if (monitoring) {
            QTest::mouseClick(home()->monitoringButton(), Qt::LeftButton);
            QTRY_VERIFY(qobject_cast<MonitoringPage*>(home()->page()) &&
                        home()->page()->findChild<UIScrollView*>()->isVisible());
        } else {
            QTest::keyClicks(settingsPage()->nameSection()->field(), "x");
            QTRY_VERIFY(settingsPage()->applyButton()->isEnabled());
        }
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        home()->monitoringButton()->setFocus(Qt::TabFocusReason);
        if (entries) {
            auto* page = qobject_cast<MonitoringPage*>(home()->page());
            QTRY_COMPARE_WITH_TIMEOUT(page->listView()->entryCount(), 2, 3000);
        }
        const auto describe = [](QWidget* w) {
            if (!w) return QStringLiteral("nothing");
            const QString read =
                QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).simplified();
            return read.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : read;
        };
        QStringList seen;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QWidget* stop = QApplication::focusWidget();
            QVERIFY(stop);
            seen << describe(stop);
            const QImage focused = stop->grab().toImage();
            QTest::keyClick(stop, Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != stop, qPrintable(seen.last()));
            QVERIFY2(stop->grab().toImage() != focused,
                     qPrintable(seen.last() + QStringLiteral(" looks the same with the focus")));
        }
        QCOMPARE(seen.size(), stops.size());
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(stops[i]))
                         .match(seen[i])
                         .hasMatch(),
                     qPrintable(seen.join(QStringLiteral(" / "))));
        }
        QCOMPARE(QApplication::focusWidget(), home()->monitoringButton());
    }

    // A click on the slider takes the keyboard focus from the field that had it.
    void sliderTakesTheFocusWhenClicked() {
        open(true);
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        settingsPage()->nameSection()->field()->setFocus(Qt::TabFocusReason);
        QSlider* slider = settingsPage()->bitrateSection()->slider();
        QTest::mousePress(slider, Qt::LeftButton, {},
                          QPoint(slider->width() - 5, slider->height() / 2));
        QCOMPARE(QApplication::focusWidget(), slider);
        QTest::mouseRelease(slider, Qt::LeftButton, {},
                            QPoint(slider->width() - 5, slider->height() / 2));
    }

    void laterRunOpensOnMonitoringAndStartsTheEngineOnce() {
        open(false);
        QVERIFY(qobject_cast<MonitoringPage*>(home()->page()));
        QCOMPARE(home()->monitoringButton()->color(), style::colors().selectedPage);
        QCOMPARE(home()->settingsButton()->color(), style::colors().unselectedPage);
        QVERIFY(home()->startSwitch()->value());
        QVERIFY(testing::engineRecord("startup").isEmpty());  // 300 ms later
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.connected").size(), 1, 3000);
        QTest::qWait(400);
        QCOMPARE(testing::engineRecord("startup").size(), 1);

        // The switch stops it, and after its rest starts it again.
        QTest::mouseClick(home()->startSwitch(), Qt::LeftButton);
        QTRY_VERIFY(!home()->startSwitch()->value());
        QTRY_VERIFY_WITH_TIMEOUT(testing::engineRecord("shutdown").size() >= 1, 3000);
        QTest::mouseClick(home()->startSwitch(), Qt::LeftButton);  // resting: ignored
        QTest::qWait(100);
        QVERIFY(!home()->startSwitch()->value());
        QTest::qWait(UISwitch::kRestMs);
        QTest::mouseClick(home()->startSwitch(), Qt::LeftButton);
        QTRY_VERIFY(home()->startSwitch()->value());
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.connected").size(), 2, 3000);
    }

    void engineDyingMidStreamTurnsTheSwitchOffAndCanStartAgain() {
        const testing::Scenario scenario(
            QJsonArray{QJsonObject{{"text", QString::fromUtf8(testing::connected("Game"))}},
                       QJsonObject{{"delay", 300}, {"vanish", true}}});
        testing::clearLog();
        open(false);
        auto* page = qobject_cast<MonitoringPage*>(home()->page());
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->shownList()->size(), 1, 3000);

        QTRY_VERIFY_WITH_TIMEOUT(!home()->startSwitch()->value(), 3000);
        QVERIFY(testing::logText().contains(QLatin1String("[core] Websocket is done.")));
        QVERIFY(testing::logText().contains(QLatin1String("[core] Websocket Error: ")));
        QTRY_VERIFY(page->shownList()->isEmpty());
        QTest::qWait(200);
        QCOMPARE(testing::logText().count(QLatin1String("varnoth-desktop is stopped")), 1);

        QTest::qWait(UISwitch::kRestMs);
        QTest::mouseClick(home()->startSwitch(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.connected").size(), 2, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(page->shownList()->size(), 1, 3000);
    }

    // A stop, asked for or not, is told once and stops the engine once; a screen reader is
    // told of the one the user did not ask for, whatever has the focus.
    void eachStopIsToldOnceAndStopsTheEngineOnce_data() {
        QTest::addColumn<bool>("engineVanishes");
        QTest::newRow("the switch") << false;
        QTest::newRow("the engine goes away") << true;
    }

    void eachStopIsToldOnceAndStopsTheEngineOnce() {
        QFETCH(bool, engineVanishes);
        const testing::Scenario scenario(
            engineVanishes ? QJsonArray{QJsonObject{{"delay", 500}, {"vanish", true}}}
                           : QJsonArray{});
        testing::clearLog();
        testing::ReaderSpy reader;
        open(false);
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.connected").size(), 1, 3000);
        QTRY_VERIFY(home()->startSwitch()->value());
        flushAnnouncements();
        reader.announced.clear();
        QSignalSpy running(&Core::instance(), &Core::runningChanged);
        QSignalSpy lost(&Core::instance(), &Core::engineLost);
        if (!engineVanishes) QTest::mouseClick(home()->startSwitch(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!home()->startSwitch()->value(), 3000);
        QTest::qWait(300);
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first().first().toBool(), false);
        QCOMPARE(lost.size(), engineVanishes ? 1 : 0);
        QCOMPARE(testing::engineRecord("shutdown").size(), 1);
        QCOMPARE(testing::logText().count(QLatin1String("varnoth-desktop is stopped")), 1);
        flushAnnouncements();
        const QString said = reader.announced.join(QLatin1Char('|'));
        if (engineVanishes) {
            // What happened first, then what it means.
            QCOMPARE(reader.announced.size(), 1);
            QVERIFY2(said.startsWith(QLatin1String("The engine stopped unexpectedly.")) &&
                         said.contains(QLatin1String("Engine off.")),
                     qPrintable(said));
        } else {
            QVERIFY2(!said.contains(QLatin1String("Engine")), qPrintable(said));
        }
    }

    // Clients coming and going are told whatever the window shows: Settings, and the
    // apply-changes dialog in front of it (where the reader then is).
    void clientsAreToldWhateverIsShown() {
        testing::ReaderSpy reader;
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        QVERIFY(settingsPage());
        BlocServices& list = app->root().blocServices();
        flushAnnouncements();
        reader.announced.clear();
        using testing::isolated;
        const auto heard = [&reader](const QString& text) {
            return QTest::qWaitFor([&] { return reader.announced.contains(text); }, 3000);
        };
        list.add(AddService{"Editor", "-", "closed"});
        list.add(SetService{"Editor", "Laptop", EventStatus::established});
        QVERIFY2(heard(isolated("Laptop") + " is connected to " + isolated("Editor") + "."),
                 qPrintable(reader.announced.join(" / ")));
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        list.add(SetService{"Editor", std::nullopt, EventStatus::closed});
        QVERIFY2(heard(isolated("Laptop") + " left " + isolated("Editor") + "."),
                 qPrintable(reader.announced.join(" / ")));
        // Said in the dialog, the window the reader is in.
        QCOMPARE(reader.announcedIn.last(), static_cast<const QObject*>(dialog));
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
    }

    // The engine dies while its list is shown: the page's hint points to the foot, and the
    // foot is the next Tab stop, read whole.
    void failureAtTheFootIsReachedWithTab() {
        const testing::Scenario scenario(QJsonArray{QJsonObject{{"delay", 300}, {"vanish", true}}});
        open(false);
        auto* page = qobject_cast<MonitoringPage*>(home()->page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->failureLines()->isVisible(), 5000);
        QCOMPARE(page->failureLines()->focusPolicy(), Qt::TabFocus);
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        QTRY_VERIFY(page->emptySection()->focusPolicy() & Qt::TabFocus);
        page->emptySection()->setFocus(Qt::TabFocusReason);
        QVERIFY(page->emptySection()->reading().contains(QLatin1String("(see below)")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->failureLines());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(page->failureLines())->text(QAccessible::Name),
            displayText(TextId::EngineLost));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), home()->monitoringButton());
    }

    // Apply pressed from the keyboard keeps the focus, shown and read as unavailable, so that
    // "Settings applied." is the next thing heard; leaving it, it is an ordinary disabled
    // button again.
    void applyKeepsTheFocusItWasPressedWith() {
        testing::ReaderSpy reader;
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        QTest::keyClicks(settingsPage()->nameSection()->field(), "Q");
        settle();
        UIElevatedButton* apply = settingsPage()->applyButton();
        QVERIFY(apply->enabledFlag());
        apply->setFocus(Qt::BacktabFocusReason);
        flushAnnouncements();
        reader.announced.clear();
        QTest::keyClick(apply, Qt::Key_Space);
        settle();
        QCOMPARE(QApplication::focusWidget(), apply);
        QVERIFY(!apply->enabledFlag());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(apply);
        QVERIFY(read->state().disabled && read->state().focused);
        QCOMPARE(read->role(), QAccessible::Button);
        QCOMPARE(read->text(QAccessible::Name), displayText(TextId::Apply));
        flushAnnouncements();
        QCOMPARE(reader.announced, QStringList{QStringLiteral("Settings applied.")});
        const QString applied = prefs.name;
        QTest::keyClick(apply, Qt::Key_Space);  // pressed again while held: nothing
        settle();
        QCOMPARE(prefs.name, applied);
        QTest::keyClick(apply, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), settingsPage()->nameSection()->field());
        QVERIFY(!apply->isEnabled());
    }

    // With a reader, a filled name field is read as it is: Tab puts the caret at its end (no
    // selection it did not ask for) and its hint shows only when it is empty. Without one,
    // Tab selects the text as usual.
    void nameFieldIsReadWithoutNoise() {
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        UITextformfield* field = settingsPage()->nameSection()->field();
        QVERIFY(!field->text().isEmpty());
        QCOMPARE(field->placeholderText(), QString());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(read->text(QAccessible::Description), QString());
        for (const bool listening : {false, true}) {
            std::optional<testing::ReaderSpy> reader;
            if (listening) reader.emplace();
            // From the switch: Apply, with nothing to apply, is no stop.
            home()->startSwitch()->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(field->hasSelectedText(), !listening);
        }
        // Its text is one run of no attributes (a run per character made Orca read one short).
        QAccessibleTextInterface* text = read->textInterface();
        QVERIFY(text);
        int start = -1;
        int end = -1;
        text->attributes(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, int(field->text().size())));
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), field->text());
        // An edit made through the reader is an edit as a typed one is: the buffer has it.
        const QString before = field->text();
        read->editableTextInterface()->insertText(int(before.size()), QStringLiteral("X"));
        QCOMPARE(field->text(), before + "X");
        QCOMPARE(SettingsConfig::instance().nameController->text(), before + "X");
        field->clear();
        QCOMPARE(field->placeholderText(), field->hint());
        QCOMPARE(read->text(QAccessible::Description), field->hint());
    }

    void pressingTheShownPageRebuildsIt() {
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        QPointer<QWidget> first = home()->page();
        settingsPage()->nameSection()->field()->setCursorPosition(1);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        QVERIFY(!first);
        QVERIFY(settingsPage());
        QCOMPARE(settingsPage()->nameSection()->field()->text(), prefs.name);
        QCOMPARE(SettingsConfig::instance().nameController->value().selectionBase, -1);
    }

    void editsAndTheGearButton() {
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        QTest::keyClicks(settingsPage()->nameSection()->field(), "X");
        settle();
        QVERIFY(app->root().blocEnabledApply().state());
        QPointer<QWidget> page = home()->page();
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(home()->page(), page.data());  // nothing happens, the edit stays
        QVERIFY(!app->findChild<SettingsAlertDialog*>());
        QCOMPARE(settingsPage()->nameSection()->field()->text(), prefs.name + "X");
    }

    // With the system's text enlarged, our texts grow with it and every one of them keeps the
    // room it needs: both pages, the apply-changes dialog and the tray popup.
    // On Windows in each native style, light and dark (Windows 10's style gives way to
    // Fusion in dark).
    void largeTextHasRoomEverywhere_data() {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("nativeStyle");
        QTest::addColumn<bool>("dark");
        const QList<std::pair<const char*, qreal>> scales = {
            {"usual size", 1.0}, {"one and a half", 1.5}, {"twice", 2.0}};
        for (const auto& [name, scale] : scales) {
            const QString row = QString::fromLatin1(name);
            for (const QString& native : windowsStyles()) {
                for (const bool dark : {false, true}) {
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2, %3").arg(row, native, dark ? "dark" : "light")))
                        << scale << native << dark;
                }
            }
            if (windowsStyles().isEmpty()) QTest::newRow(name) << scale << QString() << false;
        }
    }
    void largeTextHasRoomEverywhere() {
        QFETCH(qreal, scale);
        QFETCH(QString, nativeStyle);
        QFETCH(bool, dark);
        const QFont font = QApplication::font();
        const QPalette palette = QApplication::palette();
        const QString styleBefore = QApplication::style()->name();
        const auto restore = qScopeGuard([&] {
            style::setTextScaleForTesting(1.0);
            _scheme->set(false);
            if (!nativeStyle.isEmpty()) style::setSystemStyleForTesting(styleBefore);
            QApplication::setFont(font);
            QApplication::setPalette(palette);
        });
        style::setTextScaleForTesting(scale);
        _scheme->isDark = dark;
        if (!nativeStyle.isEmpty()) style::setSystemStyleForTesting(nativeStyle);
        style::applyApplicationLook();
        QCOMPARE(QApplication::font().pointSizeF(), 10.5 * scale);
        open(false);
        app->resize(430 * scale, 530 * scale);
        QTRY_VERIFY(qobject_cast<MonitoringPage*>(home()->page()));
        QTRY_COMPARE(textsWithoutRoom(app.get()), QString());
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        QTRY_VERIFY(settingsPage());
        settle();
        auto* version = settingsPage()->findChild<QLabel*>(QStringLiteral("versionLine"));
        QCOMPARE(version->font().pointSizeF(), 10.5 * scale * 11 / 14);
        QTRY_COMPARE(textsWithoutRoom(app.get()), QString());
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QTRY_COMPARE(textsWithoutRoom(dialog), QString());
        dialog->reject();
        PopupMenu popup(1, QJsonObject{{"started", true}}, nullptr);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popupShortOfRoom(popup), QString());
        QTRY_COMPARE(textsWithoutRoom(&popup), QString());
        app.reset();
    }

    // Every catalogue, loaded into the real window: the top bar, both pages with a list, the
    // apply-changes dialog and the popup show its texts, and every text has the room it
    // needs, at the usual size and with the system's text twice as large. With
    // VARNOTH_SCREENSHOTS set to a folder, the pages, dialog and popup are saved there as PNG.
    void everyLanguageHasRoomEverywhere_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("scale");
        const QStringList catalogues =
            QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("varnoth_*.qm")});
        QVERIFY(catalogues.size() >= 10);
        for (const QString& file : catalogues) {
            const QString language = file.mid(8).chopped(3);
            QTest::newRow(qPrintable(language)) << language << 1.0;
            QTest::newRow(qPrintable(language + " twice as large")) << language << 2.0;
        }
    }
    void everyLanguageHasRoomEverywhere() {
        QFETCH(QString, language);
        QFETCH(qreal, scale);
        const QFont font = QApplication::font();
        const auto restore = qScopeGuard([&] {
            installLanguage(QStringLiteral("en"));
            QLocale::setDefault(QLocale::system());
            style::setTextScaleForTesting(1.0);
            QApplication::setFont(font);
        });
        style::setTextScaleForTesting(scale);
        style::applyApplicationLook();
#ifndef Q_OS_WIN
        // Measured with the glyphs a user sees, not with boxes for missing ones. (Windows has
        // a font for every script; under Wine the offscreen platform knows only a few.)
        const QHash<QString, QFontDatabase::WritingSystem> scripts{
            {"ja", QFontDatabase::Japanese},
            {"ko", QFontDatabase::Korean},
            {"zh_CN", QFontDatabase::SimplifiedChinese},
            {"ru", QFontDatabase::Cyrillic},
            { "ar",
              QFontDatabase::Arabic }};
        if (scripts.contains(language)) {
            QVERIFY2(!QFontDatabase::families(scripts.value(language)).isEmpty(),
                     "no font for the language (scripts/setup.sh installs one)");
        }
#endif
        installLanguage(language);
        QLocale::setDefault(QLocale(language));
        const QString shots = qEnvironmentVariable("VARNOTH_SCREENSHOTS");
        const testing::Scenario scenario(twoEntries());
        open(false);
        app->resize(430 * scale, 530 * scale);
        QVERIFY(listShown(2));
        settle();
        QTRY_COMPARE(textsWithoutRoom(app.get()), QString());
        // The catalogue's texts are the ones shown: the entries' state words.
        QStringList words;
        for (const char* word : {"Closed", "Ready", "Connecting", "Established"}) {
            words << QCoreApplication::translate("Texts", word);
            QVERIFY(words.last() != QLatin1String(word));
        }
        const auto states = [this] {
            QStringList shown;
            if (auto* monitoring = qobject_cast<MonitoringPage*>(home()->page())) {
                for (Section* section : monitoring->sections())
                    shown << section->statusLabel()->text();
            }
            return shown;
        };
        QTRY_COMPARE(states().size(), 2);
        for (const QString& state : states()) QVERIFY2(words.contains(state), qPrintable(state));
        // The pictures at the usual size.
        const bool shoot = !shots.isEmpty() && scale == 1.0;
        if (shoot) QVERIFY(app->grab().save(shots + "/monitoring-" + language + ".png"));
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        QTRY_VERIFY(settingsPage());
        settle();
        QCOMPARE(settingsPage()->applyButton()->text(), displayText(TextId::Apply));
        QVERIFY(displayText(TextId::Apply) != QLatin1String("Apply"));
        // The rate in the language's digits, its unit as the catalogue writes it.
        QCOMPARE(settingsPage()->bitrateSection()->valueText(),
                 displayText(TextId::BitrateValue).arg(QLocale(language).toString(100)));
        // ...on one line, for every rate.
        SelectableText* rate = nullptr;
        for (auto* text : settingsPage()->bitrateSection()->findChildren<SelectableText*>()) {
            if (text->text() == settingsPage()->bitrateSection()->valueText()) rate = text;
        }
        QVERIFY(rate);
        for (int value : {10, 100, 200}) {
            const QString shown = displayText(TextId::BitrateValue).arg(QLocale().toString(value));
            QVERIFY2(rate->heightForWidth(rate->width()) < 1.5 * rate->fontMetrics().height() &&
                         rate->fontMetrics().horizontalAdvance(shown) <= rate->width(),
                     qPrintable(shown));
        }
        QTRY_COMPARE(textsWithoutRoom(app.get()), QString());
        if (shoot) QVERIFY(app->grab().save(shots + "/settings-" + language + ".png"));
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QTRY_COMPARE(textsWithoutRoom(dialog), QString());
        if (shoot) QVERIFY(dialog->grab().save(shots + "/dialog-" + language + ".png"));
        dialog->reject();
        PopupMenu popup(1, QJsonObject{{"started", true}}, nullptr);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popupShortOfRoom(popup), QString());
        QTRY_COMPARE(textsWithoutRoom(&popup), QString());
        if (shoot) QVERIFY(popup.grab().save(shots + "/popup-" + language + ".png"));
        app.reset();
    }

    // Arabic lays the window out mirrored: the page buttons on the right, the switch on the
    // left, each page's headings on the right; the PIN still reads left to right.
    void rightToLeftMirrorsTheWindow() {
        const auto restore = qScopeGuard([] {
            installLanguage(QStringLiteral("en"));
            QLocale::setDefault(QLocale::system());
        });
        installLanguage(QStringLiteral("ar"));
        QLocale::setDefault(QLocale(QStringLiteral("ar")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        const testing::Scenario scenario(twoEntries());
        open(false);
        QVERIFY(listShown(2));
        const auto x = [this](QWidget* w) { return w->mapTo(app.get(), QPoint()).x(); };
        QVERIFY(x(home()->monitoringButton()) > x(home()->settingsButton()));
        auto* toggle = app->findChild<UISwitch*>();
        QVERIFY(toggle);
        QVERIFY(x(toggle) < x(home()->settingsButton()));
        // On, its thumb is at the end of the line: on the left.
        QVERIFY(toggle->value());
        const QImage knob = toggle->grab().toImage();
        const QRgb thumb = style::colors().onAccent.rgb();
        int left = 0, right = 0;
        for (int y = 0; y < knob.height(); ++y) {
            for (int x = 0; x < knob.width(); ++x) {
                if ((knob.pixel(x, y) | 0xFF000000) == thumb)
                    ++(x < knob.width() / 2 ? left : right);
            }
        }
        QVERIFY2(left > 2 * right,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(right)));
        QVERIFY(x(home()->monitoringButton()) > app->width() / 2);
        // An entry's name is drawn at the right of its line, beside its icon.
        QTRY_COMPARE(qobject_cast<MonitoringPage*>(home()->page())->sections().size(), 2);
        SelectableText* name =
            qobject_cast<MonitoringPage*>(home()->page())->sections().first()->nameLabel();
        const QImage drawn = name->grab().toImage();
        const QRgb ground = drawn.pixel(0, 0);
        int leftmostInk = drawn.width();
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != ground) leftmostInk = std::min(leftmostInk, x);
            }
        }
        QVERIFY2(
            leftmostInk > drawn.width() / 2,
            qPrintable(QStringLiteral("ink from %1 of %2").arg(leftmostInk).arg(drawn.width())));
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        QTRY_VERIFY(settingsPage());
        settle();
        const QList<PairingNumber*> digits = settingsPage()->findChildren<PairingNumber*>();
        QCOMPARE(digits.size(), 6);
        for (qsizetype i = 1; i < digits.size(); ++i) QVERIFY(x(digits[i]) > x(digits[i - 1]));
        app.reset();
        installLanguage(QStringLiteral("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // A flood of scheme changes from the system (another process, which may misbehave) keeps
    // the window answering: one change is taken at once, a flood at most once a frame, and
    // the last one wins.
    void floodOfSchemeChangesRestylesOncePerFrame() {
        const auto restore = qScopeGuard([this] {
            _scheme->isDark = false;
            style::setDark(false);
        });
        style::applyApplicationLook();  // following this test's system setting
        open(false);
        int restyles = 0;
        QObject counter;
        style::follow(&counter, [&restyles] { ++restyles; });
        restyles = 0;
        QTest::qWait(2 * style::kRestyleGapMs);
        _scheme->set(!style::dark());
        QCOMPARE(restyles, 1);  // at once
        QElapsedTimer flood;
        flood.start();
        bool last = false;
        for (int i = 0; i < 2000; ++i) {
            last = i % 2 == 0;
            _scheme->set(last);
            if (i % 100 == 0) QCoreApplication::processEvents();
        }
        QTest::qWait(3 * style::kRestyleGapMs);
        const qint64 frames = flood.elapsed() / style::kRestyleGapMs + 3;
        QVERIFY2(restyles <= frames + 1,
                 qPrintable(QStringLiteral("%1 restyles in %2 frames").arg(restyles).arg(frames)));
        QCOMPARE(style::dark(), last);
    }

    // Light or dark as the system chooses, changed while the window is shown: every text,
    // icon, control and focus frame of both pages, the failure lines, a notice, the dialog and
    // the popup stands out as the guidelines ask (4.5:1 for text, 3:1 for the rest), measured
    // on the rendered pixels, and in dark no light area is left.
    // On Windows in each of its native styles.
    void bothSchemesAreReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("nativeStyle");
        for (const bool dark : {false, true}) {
            const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            for (const QString& native : windowsStyles())
                QTest::newRow(qPrintable(scheme + ", " + native)) << dark << native;
            if (windowsStyles().isEmpty()) QTest::newRow(qPrintable(scheme)) << dark << QString();
        }
    }
    void bothSchemesAreReadable() {
        QFETCH(bool, dark);
        QFETCH(QString, nativeStyle);
        const QFont font = QApplication::font();
        const QPalette palette = QApplication::palette();
        const QString styleBefore = QApplication::style()->name();
        const auto restore = qScopeGuard([&] {
            _scheme->set(false);
            if (!nativeStyle.isEmpty()) style::setSystemStyleForTesting(styleBefore);
            QApplication::setFont(font);
            QApplication::setPalette(palette);
            FailureBoard::instance().clear(FailureBoard::Kind::log);
        });
        _scheme->isDark = !dark;  // shown in the other first
        if (!nativeStyle.isEmpty()) style::setSystemStyleForTesting(nativeStyle);
        style::applyApplicationLook();
        {
            // A list long enough for its scroll bar, which the style draws with the palette.
            QList<QByteArray> entries = twoEntries();
            for (const char* name : {"Music", "Notes", "Photos", "Shell", "Browser", "Mail"})
                entries << testing::connected(name);
            const testing::Scenario scenario(entries);
            open(false);
            QVERIFY(listShown(8));
            QTRY_VERIFY(std::ranges::any_of(
                app->findChildren<QAbstractScrollArea*>(),
                [](auto* area) { return area->verticalScrollBar()->isVisible(); }));
            _scheme->set(dark);
            QTRY_COMPARE(style::dark(), dark);
            if (dark) QCOMPARE(lightAreaPixels(app->grab().toImage()), 0);
            cleanup();
            _scheme->set(!dark);
            QTRY_COMPARE(style::dark(), !dark);
        }
        const testing::Scenario scenario(twoEntries());
        open(false);
        QVERIFY(listShown(2));
        FailureBoard::instance().set(FailureBoard::Kind::log,
                                     QStringLiteral("The log could not be written."));
        _scheme->set(dark);
        QCOMPARE(style::dark(), dark);
        if (!nativeStyle.isEmpty()) {
            const QString drawing = dark && nativeStyle == "windowsvista" ? "fusion" : nativeStyle;
            QCOMPARE(QApplication::style()->name().toLower(), drawing);
        }
        const auto check = [dark](QWidget* shown) {
            QStringList faults = unreadable(shown) + unseenFocus(shown);
            const int light = dark ? lightAreaPixels(shown->grab().toImage()) : 0;
            if (light > 0) faults << QStringLiteral("%1 pixels of light areas").arg(light);
            return faults.join(QStringLiteral("; "));
        };
        QCOMPARE(check(app.get()), QString());
        Notice* notice = Notice::show(home(), QStringLiteral("Settings applied."), 10000);
        QCOMPARE(unreadable(notice).join(QStringLiteral("; ")), QString());
        notice->close();

        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        QTRY_VERIFY(settingsPage());
        settle();
        QCOMPARE(check(app.get()), QString());
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        QCOMPARE(check(dialog), QString());
        dialog->reject();
        BlocTrayStart started(true);
        const std::unique_ptr<PopupMenuContent> popup = showPopup(started);
        QVERIFY(popup);
        QCOMPARE(check(popup.get()), QString());
        app.reset();
    }

    // In high contrast the system's colours draw the whole window, the dialog and the popup:
    // no style sheet of ours, none of our colours anywhere, the system's text colour on all.
    void highContrastLeavesEveryColourToTheSystem() {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] {
            style::setHighContrastForTesting(false);
            QApplication::setPalette(before);
        });
        QPalette system;
        const QColor window(0, 0, 0x40);
        for (auto role :
             {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase})
            system.setColor(role, window);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::ToolTipText, QPalette::PlaceholderText})
            system.setColor(role, Qt::yellow);
        system.setColor(QPalette::Highlight, Qt::cyan);
        system.setColor(QPalette::HighlightedText, window);
        QApplication::setPalette(system);
        style::setHighContrastForTesting(true);
        open(false);
        const QList<QColor> ours{Qt::white,
                                 Qt::black,
                                 style::colors().accent,
                                 style::colors().topBar,
                                 style::colors().page,
                                 style::colors().divider,
                                 style::colors().text,
                                 style::colors().unselectedPage};
        const auto check = [&](QWidget* shown) {
            QStringList sheets;
            QList<QWidget*> all = shown->findChildren<QWidget*>();
            all << shown;
            for (QWidget* w : std::as_const(all)) {
                if (!w->styleSheet().isEmpty())
                    sheets << QString::fromLatin1(w->metaObject()->className());
            }
            const QImage image = shown->grab().toImage();
            QStringList found;
            int yellow = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    yellow += c == QColor(Qt::yellow);
                    if (ours.contains(c) && !found.contains(c.name())) found << c.name();
                }
            }
            return QStringLiteral("sheets on [%1], our colours [%2], %3 text pixels")
                .arg(sheets.join(' '), found.join(' '))
                .arg(yellow > 50 ? QStringLiteral("enough") : QString::number(yellow));
        };
        const QString clean = QStringLiteral("sheets on [], our colours [], enough text pixels");
        QTRY_VERIFY(qobject_cast<MonitoringPage*>(home()->page()));
        QCOMPARE(check(app.get()), clean);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        QTRY_VERIFY(settingsPage());
        settle();
        QCOMPARE(check(app.get()), clean);
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        QCOMPARE(check(dialog), clean);
        dialog->reject();
        BlocTrayStart started(true);
        const std::unique_ptr<PopupMenuContent> popup = showPopup(started);
        QVERIFY(popup);
        QCOMPARE(check(popup.get()), clean);
        app.reset();
    }

    // Each control shows one focus frame, ours: the style's own focus rectangle (dotted, on
    // Windows) is never drawn over it: on both pages, in the dialog and in the tray popup.
    void oneFocusFrameOnEachControl() {
        auto* spy = new FocusRectSpy(QApplication::style()->name());
        QApplication::setStyle(spy);
        open(false);
        QStringList doubled;
        const auto tabThrough = [&](QWidget* window) {
            window->activateWindow();
            QSet<QWidget*> seen;
            for (int i = 0; i < 40; ++i) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                                Qt::Key_Tab);
                QWidget* focused = QApplication::focusWidget();
                if (!focused || seen.contains(focused)) break;
                seen.insert(focused);
                spy->framed.clear();
                focused->grab();
                if (spy->framed.contains(focused))
                    doubled << QStringLiteral("%1 \"%2\"")
                                   .arg(QString::fromLatin1(focused->metaObject()->className()),
                                        focused->accessibleName());
            }
            QVERIFY(seen.size() > 1);
        };
        tabThrough(app.get());
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        tabThrough(app.get());
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        tabThrough(dialog);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<MonitoringPage*>(home()->page()));

        BlocTrayStart started(true);
        const std::unique_ptr<PopupMenuContent> shown = showPopup(started);
        QVERIFY(shown);
        PopupMenuContent& popup = *shown;
        tabThrough(&popup);
        QVERIFY2(doubled.isEmpty(), qPrintable(doubled.join(QStringLiteral(", "))));
    }

    // A screen reader reads the engine switch as a toggle named for the engine, checked while
    // it runs, and its own action stops the engine as a click does.
    void switchIsReadAndWorkedThroughAccessibility() {
        open(false);
        UISwitch* engine = home()->startSwitch();
        QTRY_VERIFY_WITH_TIMEOUT(engine->value(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!testing::engineRecord(QStringLiteral("startup")).isEmpty(), 3000);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(engine);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::CheckBox);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Engine"));
        QVERIFY(reader->state().checkable);
        QVERIFY(reader->state().checked);
        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord(QStringLiteral("shutdown")).size(), 1,
                                  3000);
        QTRY_VERIFY_WITH_TIMEOUT(!reader->state().checked, 3000);
        QVERIFY(!engine->value());
    }

    // What a screen reader reads of both pages: the page tabs with the shown one selected,
    // the switch, the list's entries as one item each in list order, the texts; on Settings
    // the name field, the six PIN digits, the refresh button, the slider with its unit, the
    // version line; a failure at the foot; and every control that takes the focus is named.
    void bothPagesAreReadByAScreenReader() {
        const testing::Scenario scenario(twoEntries());
        open(false);
        QVERIFY(listShown(2));
        auto* page = qobject_cast<MonitoringPage*>(home()->page());
        QTRY_VERIFY_WITH_TIMEOUT(home()->startSwitch()->value(), 3000);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app.get());
        QVERIFY(window);
        const auto unnamedFocusable = [](const QList<Read>& all) {
            QStringList unnamed;
            for (const Read& r : all) {
                if (r.object->state().focusable && r.name.trimmed().isEmpty())
                    unnamed << QString::fromLatin1(r.object->object()->metaObject()->className());
            }
            return unnamed;
        };

        QList<Read> all = readTree(window);
        // The window is a frame (not a filler); rules and icons are not read at all.
        QCOMPARE(window->role(), QAccessible::Window);
        QVERIFY(withRole(all, QAccessible::Separator).isEmpty());
        QVERIFY(withRole(all, QAccessible::Graphic).isEmpty());
        for (const Read& r : all) {
            QVERIFY2(!r.object->object() ||
                         !r.object->object()->property("accessibleDecoration").toBool(),
                     qPrintable(r.object->object()->objectName()));
        }
        const QList<Read> tabs = withRole(all, QAccessible::PageTab);
        QCOMPARE(tabs.size(), 2);
        for (const Read& tab : tabs)
            QCOMPARE(tab.object->state().selected, tab.name == QLatin1String("Monitoring"));
        const QList<Read> toggles = withRole(all, QAccessible::CheckBox);
        QCOMPARE(toggles.size(), 1);
        QCOMPARE(toggles[0].name, QStringLiteral("Engine"));
        QVERIFY(toggles[0].object->state().checked);
        const QList<Read> lists = withRole(all, QAccessible::List);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists[0].name, QStringLiteral("Shared programs"));
        const auto entries = [&lists] {
            QStringList names;
            for (const Read& item : withRole(readTree(lists[0].object), QAccessible::ListItem))
                names << item.name;
            return names;
        };
        QStringList expected;  // the list's own order and texts
        for (const ServicePtr& service : *page->shownList()) {
            expected << (service->client == QLatin1String("-")
                             ? QStringLiteral("%1, no client, %2")
                                   .arg(testing::isolated(service->name),
                                        Section::statusWord(service->status))
                             : QStringLiteral("%1, client %2, %3")
                                   .arg(testing::isolated(service->name),
                                        testing::isolated(service->client),
                                        Section::statusWord(service->status)));
        }
        QCOMPARE(expected.size(), 2);
        QVERIFY2(expected.filter(testing::isolated("Editor") + ", client " +
                                 testing::isolated("Laptop") + ", ")
                         .size() == 1,
                 qPrintable(expected.join(" / ")));
        QTRY_COMPARE_WITH_TIMEOUT(entries(), expected, 3000);  // the list lays out its entries
        QVERIFY2(unnamedFocusable(all).isEmpty(), qPrintable(unnamedFocusable(all).join(", ")));
        // A failure at the foot is read.
        FailureBoard::instance().set(FailureBoard::Kind::engineLost,
                                     QStringLiteral("The engine stopped unexpectedly."));
        bool failureRead = false;
        for (const Read& r : readTree(window)) {
            failureRead |= r.role == QAccessible::AlertMessage &&
                           r.name.contains(QLatin1String("The engine stopped unexpectedly."));
        }
        QVERIFY(failureRead);
        Notice* notice = Notice::show(home(), QStringLiteral("Copied"));
        QAccessibleInterface* noticeRead = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(noticeRead->role(), QAccessible::AlertMessage);
        QCOMPARE(noticeRead->text(QAccessible::Name), QStringLiteral("Copied"));
        FailureBoard::instance().clear(FailureBoard::Kind::engineLost);

        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        all = readTree(window);
        for (const Read& tab : withRole(all, QAccessible::PageTab))
            QCOMPARE(tab.object->state().selected, tab.name == QLatin1String("Settings"));
        QStringList digits;
        for (const Read& r : all) {
            if (r.name.startsWith(QLatin1String("PIN digit")))
                digits << r.name + QLatin1Char('=') + r.object->text(QAccessible::Value);
        }
        QCOMPARE(digits.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(
                digits[i],
                QStringLiteral("PIN digit %1 of 6=%2").arg(i + 1).arg(prefs.pinNumber.value(i)));
        }
        const QList<Read> sliders = withRole(all, QAccessible::Slider);
        QCOMPARE(sliders.size(), 1);
        QCOMPARE(sliders[0].object->text(QAccessible::Value),
                 QStringLiteral("%1 Mbps").arg(qRound(prefs.bitrate)));
        QVERIFY(sliders[0].object->valueInterface());
        bool versionRead = false;
        bool refreshNamed = false;
        for (const Read& r : all) {
            versionRead |= r.name == QStringLiteral("Varnoth Desktop " VARNOTH_VERSION);
            refreshNamed |= r.role == QAccessible::Button && r.name == QLatin1String("New PIN");
        }
        QVERIFY(versionRead);
        QVERIFY(refreshNamed);
        QStringList unnamed = unnamedFocusable(all);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

        // The apply-changes dialog: a dialog with its message and its two buttons.
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(dialog);
        QCOMPARE(asked->role(), QAccessible::Dialog);
        const QList<Read> inDialog = readTree(asked);
        QStringList buttons;
        bool message = false;
        for (const Read& r : inDialog) {
            if (r.role == QAccessible::Button) buttons << r.name;
            message |= r.role == QAccessible::StaticText && r.name.length() > 20;
        }
        QCOMPARE(buttons, (QStringList{dialog->noButton()->text(), dialog->applyButton()->text()}));
        QVERIFY(message);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<MonitoringPage*>(home()->page()));

        // The tray popup: the switch and its two actions.
        BlocTrayStart started(true);
        const std::unique_ptr<PopupMenuContent> shown = showPopup(started);
        QVERIFY(shown);
        PopupMenuContent& popup = *shown;
        QStringList read;
        for (const Read& r : readTree(QAccessible::queryAccessibleInterface(&popup))) {
            if (r.role == QAccessible::CheckBox || r.role == QAccessible::Button) read << r.name;
        }
        QCOMPARE(read, (QStringList{"Engine", "Open", "Quit"}));
    }

    void leavingWithEdits_data() {
        QTest::addColumn<bool>("applyInDialog");
        QTest::newRow("No") << false;
        QTest::newRow("Apply") << true;
    }
    void leavingWithEdits() {
        QFETCH(bool, applyInDialog);
        open(false);
        const QString saved = prefs.name;
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        SettingsAlertDialog* dialog = leaveSettingsWithAnEdit();
        QVERIFY(dialog);
        QVERIFY(settingsPage());  // the page stays until a button is pressed
        QTest::mouseClick(home()->monitoringButton(), Qt::LeftButton);  // modal: ignored
        QTest::mouseClick(applyInDialog ? dialog->applyButton() : dialog->noButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<MonitoringPage*>(home()->page()));
        settle();
        const QString expected = applyInDialog ? saved + "Z" : saved;
        QCOMPARE(prefs.name, expected);
        QCOMPARE(QSettings().value(UserPreferences::kHostNameKey).toString(), expected);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        QCOMPARE(settingsPage()->nameSection()->field()->text(), expected);
        QVERIFY(!settingsPage()->applyButton()->isEnabled());
        prefs.name = saved;
        prefs.saveData();
    }

#ifndef Q_OS_WIN  // made unwritable through the file system, which the registry is not
    // Apply in the dialog with a store that cannot be written: the page and its edits stay.
    void dialogApplyThatCannotSaveStaysOnSettings() {
        open(false);
        const QString saved = prefs.name;
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        QTest::keyClicks(settingsPage()->nameSection()->field(), "Q");
        settle();
        const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QTest::mouseClick(home()->monitoringButton(), Qt::LeftButton);
        SettingsAlertDialog* dialog = openDialog();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(!app->findChild<SettingsAlertDialog*>());
        settle();
        QVERIFY(settingsPage());
        QCOMPARE(settingsPage()->nameSection()->field()->text(), saved + "Q");
        QVERIFY(settingsPage()->applyButton()->isEnabled());
        QVERIFY(settingsPage()->failureLines()->isVisible());
        QCOMPARE(prefs.name, saved);
        QVERIFY(QFile::remove(folder));
        QTest::mouseClick(settingsPage()->applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(prefs.name, saved + "Q");
        prefs.name = saved;
        prefs.saveData();
    }
#endif

    void engineThatCannotStartIsShownAtTheFoot() {
        qputenv("VARNOTH_ENGINE_START_RESULT", "-2");
        open(false);
        auto* page = qobject_cast<MonitoringPage*>(home()->page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->failureLines()->isVisible(), 3000);
        qunsetenv("VARNOTH_ENGINE_START_RESULT");
        QCOMPARE(page->failureLines()->text(),
                 QStringLiteral("The engine could not start (result code -2)."));
        QTRY_VERIFY(!home()->startSwitch()->value());  // published after the line appears
        // A start that works clears it.
        QTest::qWait(UISwitch::kRestMs);
        QTest::mouseClick(home()->startSwitch(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(page->failureLines()->isHidden(), 3000);
    }

    void emptiedNameIsDroppedWithoutDialog() {
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        settingsPage()->nameSection()->field()->selectAll();
        QTest::keyClick(settingsPage()->nameSection()->field(), Qt::Key_Delete);
        settle();
        QTest::mouseClick(home()->monitoringButton(), Qt::LeftButton);
        QVERIFY(qobject_cast<MonitoringPage*>(home()->page()));
        QVERIFY(!app->findChild<SettingsAlertDialog*>());
        QVERIFY(!prefs.name.isEmpty());
    }

    // A bit rate edited, the name emptied (which leaves nothing to apply), the page built anew
    // by its own button: the slider shows what Apply would send, the saved rate.
    void rebuiltSettingsShowWhatApplySends() {
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        const double saved = prefs.bitrate;
        QSlider* slider = settingsPage()->bitrateSection()->slider();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageUp);
        settle();
        QVERIFY(SettingsConfig::instance().sliderValue != saved);
        settingsPage()->nameSection()->field()->selectAll();
        QTest::keyClick(settingsPage()->nameSection()->field(), Qt::Key_Delete);
        settle();
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);  // the page is built anew
        settle();
        const double sent = SettingsConfig::instance().sliderValue;
        QCOMPARE(sent, saved);
        QCOMPARE(settingsPage()->bitrateSection()->slider()->value() * BitrateLimit::kStep,
                 BitrateLimit::shownValue(sent));
        QCOMPARE(settingsPage()->bitrateSection()->valueText(),
                 QStringLiteral("%1 Mbps").arg(BitrateLimit::shownValue(sent)));
    }

    // Everything that can go wrong at once, with long texts: Settings keeps its controls in
    // view (one line per failure, the whole text on demand).
    void failuresLeaveTheSettingsControlsInView() {
        open(false);
        QTest::mouseClick(home()->settingsButton(), Qt::LeftButton);
        settle();
        FailureBoard& board = FailureBoard::instance();
        const QString path = QStringLiteral(
            "/home/someone/.config/Varnoth/a rather long "
            "folder name/Varnoth Desktop.conf");
        const QList<FailureBoard::Kind> kinds{
            FailureBoard::Kind::engineStart, FailureBoard::Kind::status,
            FailureBoard::Kind::settingsNotSaved, FailureBoard::Kind::storedValues,
            FailureBoard::Kind::log};
        for (FailureBoard::Kind kind : kinds) {
            board.set(
                kind,
                QStringLiteral("Something went wrong with %1, and this is why: %1").arg(path) +
                    QStringLiteral("\nand a second line"));
        }
        const auto clear = qScopeGuard([&] {
            for (FailureBoard::Kind kind : kinds) board.clear(kind);
        });
        QCoreApplication::processEvents();
        FailureLines* lines = settingsPage()->failureLines();
        QTRY_VERIFY(lines->isVisible());
        QCOMPARE(lines->text().count(QLatin1Char('\n')), kinds.size() - 1);
        QVERIFY(lines->toolTip().contains(QLatin1String("and a second line")));
        QSlider* slider = settingsPage()->bitrateSection()->slider();
        QVERIFY(!slider->visibleRegion().isEmpty());
        QCOMPARE(slider->visibleRegion().boundingRect().height(), slider->height());
    }

    void channelTroubleIsShownAtTheFoot() {
        open(false);
        emit Core::instance().channelFailed(QStringLiteral("boom"));
        Notice* notice = Notice::current(home());
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("Connection is not smooth."));
        QVERIFY(notice->geometry().bottom() > app->height() - 80);
        QTRY_VERIFY_WITH_TIMEOUT(!Notice::current(home()), 4000);
    }

    void keyboardAndNames() {
        open(false);
        QCOMPARE(home()->monitoringButton()->accessibleName(), QStringLiteral("Monitoring"));
        QCOMPARE(home()->settingsButton()->toolTip(), QStringLiteral("Settings"));
        QVERIFY(!home()->startSwitch()->accessibleName().isEmpty());
        QVERIFY(!home()->startSwitch()->toolTip().isEmpty());
        home()->monitoringButton()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), home()->settingsButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), home()->startSwitch());
        // The gear by keyboard opens Settings.
        home()->settingsButton()->setFocus();
        QTest::keyClick(home()->settingsButton(), Qt::Key_Space);
        settle();
        QVERIFY(settingsPage());
    }
};

VARNOTH_TEST_MAIN(TestHome, QApplication)
#include "tst_home.moc"
