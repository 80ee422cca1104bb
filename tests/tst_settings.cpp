// The Settings page, its Apply state and the apply-changes dialog, driven as a user would,
// with the stand-in engine behind the controller.
#include <QApplication>
#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSlider>
#include <QToolButton>
#include <QWebSocket>

#include "blocs/enabled_apply_bloc.h"
#include "blocs/screen_context.h"
#include "models/settings_config.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "support/reader_spy.h"
#include "test_support.h"
#include "ui/alert.h"
#include "ui/failure_board.h"
#include "ui/commons/notice.h"
#include "ui/commons/readable_group.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/commons/ui_switch.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/pages/monitoring/failure_lines.h"
#include "ui/pages/settings/bitrate_limit.h"
#include "ui/pages/settings/name.h"
#include "ui/pages/settings/pairing_code.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/pages/settings/start_at_sign_in.h"

namespace {
// The PIN that init() saves before each test, one string for each digit box. It has the same shape
// as settings.pinTexts(), so the two can be compared directly.
const QStringList kSavedPin{"1", "2", "3", "4", "5", "6"};

#ifdef Q_OS_WIN
// The Run key and Windows' Startup apps marks, as the installer and Windows keep them.
constexpr wchar_t kRun[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kApproved[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// The same value name is used under both keys, which is how a command under Run and its mark under
// StartupApproved belong together. clearRegistry() has to delete it in both places.
constexpr wchar_t kValue[] = L"Varnoth Desktop";
// Gives an empty string whenever the read fails, a missing value included, so the tests compare
// with QString() to show that nothing is written for the user.
QString runValue(HKEY root) {
    wchar_t text[1024] = {};
    // RegGetValueW counts bytes, not characters: 1024 characters of two bytes make 2048. The call
    // then overwrites size with the number of bytes it used.
    DWORD size = sizeof text;
    if (RegGetValueW(root, kRun, kValue, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return QString();
    return QString::fromWCharArray(text);
}
// Writes a Run value as an installer would have left it. QCOMPARE returns from this helper only,
// so after a failed write the calling test is marked as failed but still runs on.
void setRunValue(HKEY root, const QString& command) {
    const std::wstring text = command.toStdWString();
    // The size is in bytes and must include the terminating null: a command of 2 characters is
    // stored as (2 + 1) * 2 = 6 bytes.
    QCOMPARE(RegSetKeyValueW(root, kRun, kValue, REG_SZ, text.c_str(),
                             DWORD((text.size() + 1) * sizeof(wchar_t))),
             ERROR_SUCCESS);
}
// The results are ignored because a value that is not there is no failure here. That lets the
// tests call this both before they start and from a scope guard when they end. Both roots are
// cleared, since a value left in either one changes what the switch shows.
void clearRegistry() {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        RegDeleteKeyValueW(root, kRun, kValue);
        RegDeleteKeyValueW(root, kApproved, kValue);
    }
}
#else
// The path is worked out on each call. On Linux it is the autostart folder below XDG_CONFIG_HOME,
// or below ~/.config when that variable is not set.
QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}
// The file name carries meaning: in XDG autostart, an entry in the user's folder replaces a
// system-wide one of the same file name.
QString autostartEntry() {
    return autostartFolder() + "/com.varnoth.Desktop.desktop";
}
// What the desktop's own checker says of an entry; empty when it is valid.
QString invalidEntry(const QString& path) {
    QProcess check;
    check.start("desktop-file-validate", {path});
    // This is false when the program is not installed as well as when it takes over ten seconds.
    // The text returned then is not empty, so the caller's check fails instead of passing without
    // a validation.
    if (!check.waitForFinished(10000)) return "desktop-file-validate did not run";
    const QString said =
        QString::fromLocal8Bit(check.readAllStandardOutput() + check.readAllStandardError());
    // An exit code of 0 is not enough: if the checker printed anything, even a mere warning or
    // hint, that text is returned and the entry counts as invalid.
    return check.exitCode() == 0 && said.trimmed().isEmpty() ? QString() : said;
}
#endif
}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private:
    // The preferences and the settings are singletons that outlive each test, so init() must set
    // every value the tests rely on.
    UserPreferences& prefs = UserPreferences::instance();
    SettingsConfig& settings = SettingsConfig::instance();
    // Declared before the window so that it is destroyed after it: the page inside the window
    // holds a ScreenContext that points to this root. cleanup() keeps the same order.
    std::unique_ptr<ScreenRoot> root;
    std::unique_ptr<QWidget> window;
    // Owned by the window, its parent widget, and deleted with it. openPage() sets the pointer
    // again for each test.
    SettingsPage* page = nullptr;

    BlocEnabledApply& apply() { return root->blocEnabledApply(); }
    UITextformfield* field() { return page->nameSection()->field(); }
    // The bloc handles its events later, from the event loop, so its state and the button may only
    // be read after this wait. QTRY_VERIFY keeps the loop running until nothing is pending and
    // gives up after five seconds by default.
    void settle() { QTRY_VERIFY(!apply().hasPendingEvents()); }

    // The page as the home screen shows it: its build and the home's reset.
    void openPage() {
        window = std::make_unique<QWidget>();
        window->resize(430, 480);
        // Sent before the page is built and waited for by settle() below, so the checks at the end
        // see the state after this reset.
        apply().add(DisableApply{
            .checkChanges = true, .restoreName = true, .restorePin = true, .restoreBitrate = true});
        page = new SettingsPage(ScreenContext(root.get()), window.get());
        page->resize(430, 480);
        window->show();
        // A failed check returns from openPage() only. As init() is the caller, Qt Test then skips
        // the test function itself.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        settle();
        // Both the bloc and the button must start disabled, or a later check that Apply became
        // enabled would prove nothing.
        QVERIFY(!apply().state());
        QVERIFY(!page->applyButton()->isEnabled());
    }

    // The text goes in at the cursor and replaces a selection. Typing x on the saved name gives
    // Denx, so a test that wants a wholly new name calls selectAll() first.
    void type(const QString& text) {
        field()->setFocus();
        QTest::keyClicks(field(), text);
        settle();
    }

    // Imitates a drag with the mouse: press, move, release. The slider counts in steps of 10 Mbps,
    // so 150 becomes position 15. Pass multiples of 10 only: 155 would also become position 15,
    // and the comparison with the text would fail.
    void dragSliderTo(int megabits) {
        QSlider* slider = page->bitrateSection()->slider();
        slider->setSliderDown(true);
        slider->setSliderPosition(megabits / 10);
        QCOMPARE(page->bitrateSection()->valueText(), QStringLiteral("%1 Mbps").arg(megabits));
        // The label that follows the drag is checked here because the slider is still held down;
        // after the release it need not be visible.
        QVERIFY(page->bitrateSection()->dragLabel()->isVisible());
        slider->setSliderDown(false);
        emit slider->sliderReleased();
        settle();
    }

    // The start at sign-in: a flip of its switch, waiting out the switch's rest first.
    void flipStartAtSignIn() {
        UISwitch* toggle = page->startAtSignIn()->toggle();
        // The wait comes from the switch's own constant with 50 ms to spare, so a change of the
        // rest time needs no change here.
        QTest::qWait(UISwitch::kRestMs + 50);
        QTest::mouseClick(toggle, Qt::LeftButton);
    }

private slots:
    // Runs once for the whole class. The store is emptied before the preferences are loaded, so
    // values left by an earlier run cannot get in.
    void initTestCase() {
        testing::clearPreferences();
        prefs.init();
        Core::instance().init();
    }

    void init() {
        // The tests expect exactly four admin.message records, or none, so what an earlier test
        // sent must be gone first.
        testing::clearEngineRecord();
        prefs.name = QStringLiteral("Den");
        prefs.pinNumber = kSavedPin;
        prefs.bitrate = 100;
        // The order matters: the preferences are filled and written to the store, then the
        // settings are initialised, and only then is the page built. All of them thus start with
        // the name Den, the PIN 1 2 3 4 5 6 and 100 Mbps.
        prefs.saveData();
        settings.init();
        root = std::make_unique<ScreenRoot>();
        openPage();
    }

    void cleanup() {
        // The window goes first and takes the page with it, as the page still refers to the root
        // that is destroyed next.
        window.reset();
        root.reset();
        // Called after each test, also after those that never called startup(), so it has to be
        // harmless when there is no engine to stop.
        Core::instance().shutdown();
    }

    void pageShowsTheSavedValues() {
        QCOMPARE(field()->text(), QStringLiteral("Den"));
        QCOMPARE(field()->hint(), QStringLiteral("Enter Name"));
        QCOMPARE(field()->placeholderText(), QString());  // a filled field has none
        QStringList digits;
        for (auto* box : page->pinSection()->findChildren<PairingNumber*>()) {
            digits << box->text();
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(digits, kSavedPin);
        QCOMPARE(page->bitrateSection()->valueText(), QStringLiteral("100 Mbps"));
        QCOMPARE(page->bitrateSection()->slider()->value(), 10);
    }

    void typingAndDeletingAgain() {
        type("x");
        QVERIFY(apply().state());
        QVERIFY(page->applyButton()->isEnabled());
        QTest::keyClick(field(), Qt::Key_Backspace);
        settle();
        QCOMPARE(field()->text(), QStringLiteral("Den"));
        // The name is Den again and Apply goes off, so the state depends on a comparison with the
        // saved values and not on whether something was typed.
        QVERIFY(!apply().state());
        QVERIFY(!page->applyButton()->isEnabled());
    }

    void emptiedNameThenRefreshedPin() {
        field()->selectAll();
        QTest::keyClick(field(), Qt::Key_Backspace);
        settle();
        QVERIFY(!apply().state());  // an empty name disables Apply whatever else changed
        QTest::mouseClick(page->pinSection()->refreshButton(), Qt::LeftButton);
        settle();
        // The new PIN enables Apply although the name is still empty. An empty name therefore
        // disables Apply when the name is edited, but does not keep it disabled through a later
        // change of the PIN.
        QVERIFY(apply().state());
        QCOMPARE(field()->text(), QString());
        // A new PIN cannot be known beforehand, so only its form is checked: one decimal digit in
        // each text.
        for (const QString& d : settings.pinTexts()) QVERIFY(d.size() == 1 && d[0].isDigit());
        // Apply then saves and sends the empty name.
        page->_setCoreConfig();
        settle();
        QCOMPARE(prefs.name, QString());
        QVERIFY(!apply().state());
    }

    void sliderAwayAndBack() {
        dragSliderTo(150);
        QVERIFY(apply().state());
        // The drag writes the rate itself into the settings, 150 and not the step 15, and does so
        // before anything is applied.
        QCOMPARE(settings.sliderValue, 150.0);
        dragSliderTo(100);
        QVERIFY(!apply().state());
        // With an edited name, back at the saved rate still leaves something to apply.
        type("y");
        dragSliderTo(70);
        dragSliderTo(100);
        QVERIFY(apply().state());
    }

    void everyDraggedValueIsAStepOfTen() {
        QSlider* slider = page->bitrateSection()->slider();
        QCOMPARE(slider->minimum() * 10, 10);
        QCOMPARE(slider->maximum() * 10, 200);
        slider->setSliderDown(true);
        // Walks through each step from 1 to 20 while the slider is held down, so sliderValue must
        // run 10, 20, 30 and so on up to 200 during a single drag.
        for (int p = slider->minimum(); p <= slider->maximum(); ++p) {
            slider->setSliderPosition(p);
            QCOMPARE(int(settings.sliderValue) % 10, 0);
            QCOMPARE(settings.sliderValue, p * 10.0);
        }
        slider->setSliderDown(false);
    }

    // The keyboard on the real slider: arrows move one step of 10 Mbps, Page Up and Page Down
    // five, Home and End to the ends; each key is a decided value, as a release is.
    void sliderKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("value");
        QTest::newRow("right") << int(Qt::Key_Right) << 110.0;
        QTest::newRow("left") << int(Qt::Key_Left) << 90.0;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 150.0;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 50.0;
        QTest::newRow("end") << int(Qt::Key_End) << 200.0;
        QTest::newRow("home") << int(Qt::Key_Home) << 10.0;
    }
    void sliderKeys() {
        QFETCH(int, key);
        QFETCH(double, value);
        QSlider* slider = page->bitrateSection()->slider();
        QCOMPARE(settings.sliderValue, 100.0);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key(key));
        QCOMPARE(settings.sliderValue, value);
        QCOMPARE(page->bitrateSection()->valueText(), QStringLiteral("%1 Mbps").arg(value));
        // A reader gets the rate the screen shows, not the slider's step, between 10 and 200.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(slider);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Bitrate Limit in Mbps"));
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("%1 Mbps").arg(value));
        QAccessibleValueInterface* rate = read->valueInterface();
        QVERIFY(rate);
        QCOMPARE(rate->currentValue().toDouble(), value);
        QCOMPARE(rate->minimumValue().toInt(), 10);
        QCOMPARE(rate->maximumValue().toInt(), 200);
        QCOMPARE(rate->minimumStepSize().toInt(), 10);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAttributesInterface* attributes = read->attributesInterface();
        QVERIFY(attributes);
        using Custom = QHash<QString, QString>;
        const Custom custom =
            attributes->attributeValue(QAccessible::Attribute::Custom).value<Custom>();
        QCOMPARE(custom.value(QStringLiteral("valuetext")), QStringLiteral("%1 Mbps").arg(value));
        // Qt's own bridges give the value text (UI Automation's value pattern is the Value
        // text): the description does not stand in for it.
        QVERIFY(read->text(QAccessible::Description) != QStringLiteral("%1 Mbps").arg(value));
#endif
        rate->setCurrentValue(70);
        QCOMPARE(settings.sliderValue, 70.0);
    }

    // The PIN is one stop for the keyboard, read as its digits one by one; a new PIN is told
    // while the focus stays on the button.
    void pinIsReadAsOneAndANewOneIsTold() {
        testing::ReaderSpy reader;
        ReadableGroup* digits = page->pinSection()->digits();
        QCOMPARE(digits->focusPolicy(), Qt::StrongFocus);
        // Reads the settings anew on each call, so the same lambda gives 1 2 3 4 5 6 before the
        // refresh and the new digits after it.
        const auto spaced = [this] { return settings.pinTexts().join(QLatin1Char(' ')); };
        QCOMPARE(QAccessible::queryAccessibleInterface(digits)->text(QAccessible::Name),
                 QStringLiteral("PIN ") + spaced());
        QCOMPARE(QAccessible::queryAccessibleInterface(digits)->role(), QAccessible::StaticText);
        QTest::mouseClick(page->pinSection()->refreshButton(), Qt::LeftButton);
        // Announcements are collected before they are spoken, so they have to be flushed before
        // the spy's list is compared.
        flushAnnouncements();
        QCOMPARE(reader.announced, QStringList{QStringLiteral("New PIN: %1.").arg(spaced())});
        QCOMPARE(QAccessible::queryAccessibleInterface(digits)->text(QAccessible::Name),
                 QStringLiteral("PIN ") + spaced());
    }

    void applySavesSendsAndDisablesItself() {
        ScreenContext context(root.get());
        QSignalSpy opened(&Core::instance(), &Core::channelOpened);
        Core::instance().startup(context);
        QVERIFY(opened.wait(5000));

        field()->selectAll();
        type("Attic");
        QTest::mouseClick(page->pinSection()->refreshButton(), Qt::LeftButton);
        dragSliderTo(120);
        const QStringList pin = settings.pinTexts();
        QVERIFY(apply().state());
        QTest::mouseClick(page->applyButton(), Qt::LeftButton);
        settle();
        QVERIFY(!apply().state());
        QVERIFY(!page->applyButton()->enabledFlag());
        QCOMPARE(prefs.prevName, QStringLiteral("Attic"));
        QCOMPARE(prefs.prevPinNumber, pin);
        QCOMPARE(prefs.prevBitrate, 120.0);
        QCOMPARE(field()->text(), QStringLiteral("Attic"));  // the page keeps the applied values

        // The engine got the three changes and the request, in order, and took them.
        QStringList expected = Core::setConfigMessages(120, "Attic", pin);
        expected << Core::instance().getConfigMessage;
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.message").size(), 4, 5000);
        QStringList sent;
        for (const QJsonObject& o : testing::engineRecord("admin.message"))
            sent << o["text"].toString();
        QCOMPARE(sent, expected);
        QTRY_VERIFY_WITH_TIMEOUT(testing::logText().contains(QStringLiteral(
                                     "[core] Get config: {hostName: Attic, maxBitRate: 120000000")),
                                 5000);

        // And the store keeps them for the next start.
        prefs.init();
        QCOMPARE(prefs.name, QStringLiteral("Attic"));
        QCOMPARE(prefs.pinNumber, pin);
        QCOMPARE(prefs.bitrate, 120.0);
    }

#ifndef Q_OS_WIN  // made unwritable through the file system, which the registry is not
    // Settings the store cannot take are not applied: Apply stays enabled with the edits, the
    // engine keeps its PIN, and the page says what failed and where.
    void applyThatCannotSaveKeepsTheEditsAndSaysWhy() {
        testing::ReaderSpy reader;
        ScreenContext context(root.get());
        QSignalSpy opened(&Core::instance(), &Core::channelOpened);
        Core::instance().startup(context);
        QVERIFY(opened.wait(5000));
        const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);  // a file where the folder should be: unwritable for all
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        type("x");
        QTest::mouseClick(page->pinSection()->refreshButton(), Qt::LeftButton);
        settle();
        const QStringList pin = settings.pinTexts();
        QTest::mouseClick(page->applyButton(), Qt::LeftButton);
        settle();
        QVERIFY(apply().state());
        QVERIFY(page->applyButton()->isEnabled());
        QCOMPARE(field()->text(), QStringLiteral("Denx"));
        QCOMPARE(prefs.name, QStringLiteral("Den"));
        QCOMPARE(prefs.pinNumber, kSavedPin);
        QVERIFY(page->failureLines()->isVisible());
        QVERIFY2(page->failureLines()->toolTip().contains(prefs.location()),
                 qPrintable(page->failureLines()->toolTip()));
        QTest::qWait(200);
        QVERIFY(testing::engineRecord("admin.message").isEmpty());
        flushAnnouncements();
        // Told whatever has the focus, the failure first (with the new PIN of a moment before
        // after it).
        QCOMPARE(reader.announced.size(), 1);
        QVERIFY2(reader.announced[0].startsWith(QLatin1String("The settings could not be saved")) &&
                     reader.announced[0].contains(QLatin1String(". New PIN: ")),
                 qPrintable(reader.announced[0]));

        // Once the folder can be written, the same Apply goes through and the line goes.
        QVERIFY(QFile::remove(folder));
        QTest::mouseClick(page->applyButton(), Qt::LeftButton);
        settle();
        QVERIFY(!apply().state());
        QVERIFY(page->failureLines()->isHidden());
        flushAnnouncements();
        QCOMPARE(reader.announced.last(), QStringLiteral("Settings applied."));
        QCOMPARE(prefs.pinNumber, pin);
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.message").size(), 4, 5000);
        QCOMPARE(QSettings().value(UserPreferences::kHostNameKey).toString(),
                 QStringLiteral("Denx"));
    }
#endif

#ifndef Q_OS_WIN
    // On takes effect at once as the user's own XDG autostart entry (valid, private, starting
    // the program hidden); off removes it. Neither is an edit for Apply.
    void startAtSignInTakesEffectAtOnce() {
        QDir(autostartFolder()).removeRecursively();
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(!toggle->value());
        QCOMPARE(toggle->accessibleName(), QStringLiteral("Start at sign-in"));
        flipStartAtSignIn();
        QVERIFY(toggle->value());
        QFile entry(autostartEntry());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(entry.readAll());
        // This program by its whole path (it is not the one on the PATH), started hidden.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        QVERIFY2(content.contains("\nExec=\"" + self + "\" --hidden\n"), qPrintable(content));
        // What it starts runs as the user: nobody else may change it, or read it.
        QVERIFY(!(entry.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther)));
        const QString invalid = invalidEntry(autostartEntry());
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
        QVERIFY(!apply().state());
        QVERIFY(!page->applyButton()->isEnabled());
        flipStartAtSignIn();
        QVERIFY(!toggle->value());
        QVERIFY(!QFileInfo::exists(autostartEntry()));
        QCOMPARE(QDir(autostartFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());  // nothing left beside it
        QVERIFY(!apply().state());
    }

    // An administrator's entry for everyone starts the program, under our name or as the
    // package names the file it keeps for them: the switch shows it on, and off writes the
    // user's override of the same name (Hidden=true), which on again removes.
    void systemWideEntryIsOverriddenForTheUser_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("our name") << QStringLiteral("com.varnoth.Desktop.desktop");
        QTest::newRow("the package's file as it is")
            << QStringLiteral("com.varnoth.Desktop.autostart.desktop");
    }
    void systemWideEntryIsOverriddenForTheUser() {
        QFETCH(QString, name);
        QDir(autostartFolder()).removeRecursively();
        QTemporaryDir system;
        QVERIFY(QDir().mkpath(system.path() + "/autostart"));
        QVERIFY(
            QFile::copy(QFINDTESTDATA("../packaging/linux/com.varnoth.Desktop.autostart.desktop"),
                        system.path() + "/autostart/" + name));
        const QByteArray before = qgetenv("XDG_CONFIG_DIRS");
        // A failed check returns from the test at once. The guard restores the variable on that
        // way out too, so later tests do not search the temporary folder.
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_DIRS", before); });
        // The first folder does not exist, so the search must pass over it and go on to the
        // second, where the entry is.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName("/nonexistent:" + system.path()));
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(toggle->value());
        flipStartAtSignIn();
        QVERIFY(!toggle->value());
        // The override must carry the system file's own name, which differs between the two rows,
        // as that name decides which entry it replaces.
        const QString override = autostartFolder() + "/" + name;
        QFile entry(override);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nHidden=true\n"));
        const QString invalid = invalidEntry(override);
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
        // Exactly one file: in the second row, no further entry may appear under the program's
        // usual name.
        QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files), QStringList{name});
        flipStartAtSignIn();
        QVERIFY(toggle->value());
        // With the override gone the system-wide entry counts again, so turning the switch on
        // needs no entry of the user's own.
        QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files), QStringList());
    }

    // The package's file copied into the user's folder by hand, as an earlier README said:
    // read as on, and off removes it.
    void entryCopiedByHandIsTurnedOff() {
        QDir(autostartFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(autostartFolder()));
        QVERIFY(
            QFile::copy(QFINDTESTDATA("../packaging/linux/com.varnoth.Desktop.autostart.desktop"),
                        autostartFolder() + "/com.varnoth.Desktop.autostart.desktop"));
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(toggle->value());
        flipStartAtSignIn();
        QVERIFY(!toggle->value());
        QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files), QStringList());
    }

    // A change made elsewhere while the page was not shown is what it shows when it is.
    void changeMadeElsewhereIsShownWhenThePageIs() {
        QDir(autostartFolder()).removeRecursively();
        page->startAtSignIn()->refresh();
        flipStartAtSignIn();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(toggle->value());
        window->hide();
        QVERIFY(QFile::remove(autostartEntry()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // This time the test calls no refresh(): showing the window must by itself make the page
        // read the entry again.
        QTRY_VERIFY(!toggle->value());
    }

    // A folder that cannot take the entry: the switch stays off, the page's failure line says
    // which file, and nothing is left half-written.
    void unwritableAutostartIsTold_data() {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("the folder is a file") << QString();
        QTest::newRow("the entry is a folder") << QStringLiteral("/com.varnoth.Desktop.desktop");
    }
    void unwritableAutostartIsTold() {
        QFETCH(QString, blocked);
        QDir(autostartFolder()).removeRecursively();
        // One of the two removals fits each case: the first deletes the file that stands in for
        // the folder, the second a real folder with its contents. The failure board is shared by
        // the whole program, so a line left on it would carry over into later tests.
        const auto restore = qScopeGuard([] {
            QFile::remove(autostartFolder());
            QDir(autostartFolder()).removeRecursively();
            FailureBoard::instance().clear(FailureBoard::Kind::startAtSignIn);
        });
        // Either the autostart folder itself is replaced by a file, so that nothing can be created
        // in it, or a folder takes the entry's own path, so that the file cannot be put in place.
        if (blocked.isEmpty()) {
            QFile file(autostartFolder());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(autostartFolder() + blocked));
        }
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        flipStartAtSignIn();
        QVERIFY(!toggle->value());
        QTRY_VERIFY(page->failureLines()->isVisible());
        const QString line = FailureBoard::instance().line(FailureBoard::Kind::startAtSignIn);
        QVERIFY2(line.startsWith("The start at sign-in could not be changed: ") &&
                     line.contains(autostartEntry() + " cannot be written"),
                 qPrintable(line));
        if (!blocked.isEmpty()) {
            // Only the blocking folder may be there; a second name would be a half-written file
            // left behind.
            QCOMPARE(QDir(autostartFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList{"com.varnoth.Desktop.desktop"});
        }
        QVERIFY(testing::logText().contains(
            "[settings] The start at sign-in could not be turned on: " + autostartEntry() +
            " cannot be written"));
    }
#endif

#ifdef Q_OS_WIN
    // On writes the user's Run value as the installer does for one user; off removes it.
    // Neither is an edit for Apply.
    void startAtSignInWritesTheRunValue() {
        clearRegistry();
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(!toggle->value());
        flipStartAtSignIn();
        QVERIFY(toggle->value());
        // The command names varnoth.exe in the test's own folder, not the test program itself,
        // with Windows separators and quotes around the path in case it contains spaces.
        QCOMPARE(
            runValue(HKEY_CURRENT_USER),
            '"' +
                QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/varnoth.exe") +
                "\" --hidden");
        QVERIFY(!apply().state());
        flipStartAtSignIn();
        QVERIFY(!toggle->value());
        QCOMPARE(runValue(HKEY_CURRENT_USER), QString());
    }

    // Set for every user by the installer: on, not changed from here, and said why.
    void valueForEveryoneIsShownWithItsExplanation() {
        clearRegistry();
        // A value for all users would make the switch show as on and locked in the tests that
        // follow, so it is removed even when a check fails.
        const auto restore = qScopeGuard([] { clearRegistry(); });
        setRunValue(HKEY_LOCAL_MACHINE, "\"C:\\Program Files\\Varnoth\\varnoth.exe\" --hidden");
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(toggle->value());
        QVERIFY(!toggle->isEnabled());
        QVERIFY(page->startAtSignIn()->explanation()->isVisible());
        QCOMPARE(
            toggle->accessibleDescription(),
            QStringLiteral("Set for every user of this computer; the installer can change it."));
        // Showing the setting for everyone must not write a copy of it for this user.
        QCOMPARE(runValue(HKEY_CURRENT_USER), QString());
    }

    // Turned off on Windows' Startup apps page: shown off; on again clears that mark.
    void startupAppsMarkIsFollowed() {
        clearRegistry();
        const auto restore = qScopeGuard([] { clearRegistry(); });
        setRunValue(HKEY_CURRENT_USER, "\"C:\\elsewhere\\varnoth.exe\" --hidden");
        // Twelve bytes, of which only the first is given; the language sets the other eleven to
        // zero. The Run value is present too, so it is this mark that must make the switch show as
        // off.
        const BYTE off[12] = {3};
        QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, kApproved, kValue, REG_BINARY, off, sizeof off),
                 ERROR_SUCCESS);
        page->startAtSignIn()->refresh();
        UISwitch* toggle = page->startAtSignIn()->toggle();
        QVERIFY(!toggle->value());
        flipStartAtSignIn();
        QVERIFY(toggle->value());
        // With no buffers the call only asks whether the value exists. The mark has to be deleted,
        // not overwritten with another one, for this result.
        QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, kApproved, kValue, RRF_RT_ANY, nullptr, nullptr,
                              nullptr),
                 LSTATUS(ERROR_FILE_NOT_FOUND));
    }
#endif

    // What the engine says is shown as it said it, markup included.
    void rejectedSettingsAreShown_data() {
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << QStringLiteral("pairingCode must be six digits");
        QTest::newRow("markup") << QStringLiteral(
            "<h1 style='color:red'>Alert</h1><img src='/etc/hosts'><a href='x:y'>here</a>");
    }
    void rejectedSettingsAreShown() {
        QFETCH(QString, error);
        // The signal is sent by hand, so neither a running engine nor a rejected Apply is needed
        // to see the notice.
        emit Core::instance().configRejected({error});
        Notice* notice = Notice::current(page);
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().contains(error));
        // As plain text the tags appear as characters; with automatic detection Qt could render
        // the heading, load the image and offer the link.
        QCOMPARE(notice->textFormat(), Qt::PlainText);
        // Nobody closes the notice: it has to disappear by itself within seven seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!Notice::current(page), 7000);
    }

    void keyFallback_data() {
        // Each row gives the name and caret as they stand once the field has had its chance, then
        // the key, then the name expected after the fallback. A cursor of -1 means that there is
        // no caret.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("result");
        // The caret is at 1 in abc and no exclamation mark is there, so the fallback puts it in:
        // a!bc. In the next row the mark already stands at that place, and the text must stay as
        // it is.
        QTest::newRow("dropped at the cursor") << "abc" << 1 << int(Qt::Key_Exclam) << 0 << "!"
                                               << "a!bc";
        QTest::newRow("already there") << "a!bc" << 1 << int(Qt::Key_Exclam) << 0 << "!"
                                       << "a!bc";
        QTest::newRow("appended at the end") << "abc" << 3 << int(Qt::Key_3) << 0 << "3"
                                             << "abc3";
        QTest::newRow("not appended twice") << "abc3" << 4 << int(Qt::Key_3) << 0 << "3"
                                            << "abc3";
        QTest::newRow("no cursor: appended") << "abc" << -1 << int(Qt::Key_Space) << 0 << " "
                                             << "abc ";
        QTest::newRow("empty text stays") << "" << -1 << int(Qt::Key_1) << 0 << "1"
                                          << "";
        QTest::newRow("numpad digit")
            << "abc" << 3 << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5"
            << "abc5";
        QTest::newRow("numpad decimal")
            << "abc" << 0 << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "."
            << ".abc";
        QTest::newRow("letter never") << "abc" << 3 << int(Qt::Key_D) << 0 << "d"
                                      << "abc";
        // The name is already at its limit of 63 bytes, as each letter a takes one byte, so the
        // digit must be refused and not make it 64.
        QTest::newRow("63 bytes stay 63")
            << QString(63, 'a') << 63 << int(Qt::Key_7) << 0 << "7" << QString(63, 'a');
    }
    void keyFallback() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(QString, result);
        // Base and extent get the same number, which makes a plain caret without a selection.
        settings.nameController->setValue({text, cursor, cursor, -1, -1});
        // The key reaches the listener but not the field: as if the field had dropped it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), keyText);
        // The filter is called directly through QObject, where eventFilter() is public. No event
        // is sent to the field, so the field cannot insert the character itself.
        static_cast<QObject*>(page->nameSection())->eventFilter(field(), &press);
        // The fallback acts only after its delay. The rows that expect no change need the wait as
        // well, since a check made earlier would pass whatever happened.
        QTest::qWait(Name::kFallbackDelayMs + 20);
        QCOMPARE(settings.nameController->text(), result);
        QCOMPARE(field()->text(), result);
    }

    // Typed into the real field: after the saved name is edited away and back (the buffer is
    // restored and its caret cleared), a character typed in the middle lands once, there.
    void typingAfterARestoreInsertsOnce_data() {
        QTest::addColumn<char>("character");
        QTest::newRow("digit") << '1';
        QTest::newRow("space") << ' ';
        QTest::newRow("punctuation") << '!';
        QTest::newRow("letter") << 'k';
    }
    void typingAfterARestoreInsertsOnce() {
        QFETCH(char, character);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field()->setFocus();
        // The caret is put after the D. Typing x gives Dxen and Backspace gives Den again, which
        // is the saved name and so brings about the restore.
        field()->setCursorPosition(1);
        QTest::keyClick(field(), 'x');
        settle();
        QTest::keyClick(field(), Qt::Key_Backspace);
        settle();
        QCOMPARE(field()->text(), QStringLiteral("Den"));
        // The buffer's caret must be back in step with the field's. Without one the fallback
        // appends, as the row with no cursor in keyFallback shows, and could add the next
        // character a second time at the end.
        QCOMPARE(settings.nameController->value().selectionBase, field()->cursorPosition());
        QTest::keyClick(field(), character);
        // Waits until the fallback has had its turn, as a second copy of the character would
        // appear only then.
        QTest::qWait(Name::kFallbackDelayMs + 30);
        const QString expected = QStringLiteral("D") + QLatin1Char(character) + "en";
        QCOMPARE(field()->text(), expected);
        QCOMPARE(settings.nameController->text(), expected);
        // One character typed at position 1 leaves the caret at 2.
        QCOMPARE(settings.nameController->value().selectionBase, 2);
    }

    // Keys that type no character never reach the fallback; a keypad key inserts what it types.
    void keypadKeysTypeOnlyWhatTheyType_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("result");
        // With the caret after the D, Delete removes the e and leaves Dn. The key carries no text,
        // so the fallback has nothing to insert.
        QTest::newRow("keypad Delete, NumLock off") << int(Qt::Key_Delete) << ""
                                                    << "Dn";
        QTest::newRow("keypad separator typing nothing") << int(Qt::Key_Comma) << ""
                                                         << "Den";
        QTest::newRow("keypad separator typing a comma") << int(Qt::Key_Comma) << ","
                                                         << "D,en";
        QTest::newRow("keypad decimal") << int(Qt::Key_Period) << "."
                                        << "D.en";
        QTest::newRow("keypad digit") << int(Qt::Key_4) << "4"
                                      << "D4en";
    }
    void keypadKeysTypeOnlyWhatTheyType() {
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(QString, result);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field()->setFocus();
        field()->setCursorPosition(1);
        // sendKeyEvent() takes the text along with the key, while keyClick() would derive it from
        // the key. The rows need this to send the same keypad separator once with a comma and once
        // with no text.
        QTest::sendKeyEvent(QTest::Press, field(), Qt::Key(key), keyText, Qt::KeypadModifier);
        QTest::sendKeyEvent(QTest::Release, field(), Qt::Key(key), keyText, Qt::KeypadModifier);
        QTest::qWait(Name::kFallbackDelayMs + 30);
        QCOMPARE(field()->text(), result);
        QCOMPARE(settings.nameController->text(), result);
    }

    void keyLabels() {
        // A letter is labelled in upper case though the event carries a small one, keypad keys get
        // a prefix, and Backspace gives no label although its event carries a control character as
        // text.
        QCOMPARE(Name::keyLabel(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a")),
                 QStringLiteral("A"));
        QCOMPARE(Name::keyLabel(QKeyEvent(QEvent::KeyPress, Qt::Key_9, Qt::KeypadModifier, "9")),
                 QStringLiteral("Numpad 9"));
        QCOMPARE(
            Name::keyLabel(QKeyEvent(QEvent::KeyPress, Qt::Key_Asterisk, Qt::KeypadModifier, "*")),
            QStringLiteral("Numpad Multiply"));
        QCOMPARE(
            Name::keyLabel(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b")),
            QString());
    }

    void savedBitRateOutsideTheSliderIsShownClamped_data() {
        QTest::addColumn<double>("saved");
        QTest::addColumn<int>("shown");
        // The slider covers 10 to 200 in tens, so 500 is shown as 200 and 2 as 10, while 99.5 lies
        // within the range and is shown as the rounded 100.
        QTest::newRow("above") << 500.0 << 200;
        QTest::newRow("below") << 2.0 << 10;
        QTest::newRow("between steps") << 99.5 << 100;
    }
    void savedBitRateOutsideTheSliderIsShownClamped() {
        QFETCH(double, saved);
        QFETCH(int, shown);
        prefs.bitrate = saved;
        settings.sliderValue = saved;
        // A second page is built after the odd rate is set, because the one from init() was made
        // with 100 Mbps.
        SettingsPage other{ScreenContext(root.get())};
        QCOMPARE(other.bitrateSection()->valueText(), QStringLiteral("%1 Mbps").arg(shown));
        // For the three rows the remainder is 0, so the slider stands at steps 20, 1 and 10.
        QCOMPARE(other.bitrateSection()->slider()->value() * 10, shown - shown % 10);
        QCOMPARE(settings.sliderValue, saved);  // nothing is changed until the user moves it
    }

    void dialogNoSavesNothing() {
        type("Garage");
        bool closed = false;
        // The call returns while the dialog is still open, so the test can go on to use it. The
        // callback writes to the local variable closed, which therefore has to outlive the
        // dialog's closing.
        auto* dialog =
            Alert().showSettingsAlert(page, settings.nameController, settings.pinControllers,
                                      settings.sliderValue, [&](bool) { closed = true; });
        QVERIFY(dialog->isModal());
        // Escape and a click beside it leave it open.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(5, 5));
        dialog->close();
        // The key, the click and close() have all been tried by now; only the dialog's own buttons
        // may end it, so that the user has to decide.
        QVERIFY(dialog->isVisible());
        QVERIFY(!closed);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QTRY_VERIFY(closed);
        QCOMPARE(prefs.name, QStringLiteral("Den"));
        // Read from the store directly, since the preferences in memory alone would not show
        // whether something had been written.
        QCOMPARE(QSettings().value(UserPreferences::kHostNameKey).toString(),
                 QStringLiteral("Den"));
    }

    void dialogApplySavesAndSends() {
        ScreenContext context(root.get());
        QSignalSpy opened(&Core::instance(), &Core::channelOpened);
        Core::instance().startup(context);
        QVERIFY(opened.wait(5000));
        field()->selectAll();
        type("Garage");
        dragSliderTo(60);
        bool closed = false;
        auto* dialog =
            Alert().showSettingsAlert(page, settings.nameController, settings.pinControllers,
                                      settings.sliderValue, [&](bool) { closed = true; });
        QCOMPARE(dialog->findChild<SelectableText*>("message")->text(),
                 QStringLiteral("Do you want to apply the changes you've made in this page?"));
        QCOMPARE(dialog->noButton()->text(), QStringLiteral("No"));
        QCOMPARE(dialog->applyButton()->text(), QStringLiteral("Apply"));
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(closed);
        QCOMPARE(prefs.name, QStringLiteral("Garage"));
        QCOMPARE(prefs.bitrate, 60.0);
        QCOMPARE(QSettings().value(UserPreferences::kHostNameKey).toString(),
                 QStringLiteral("Garage"));
        // The dialog's Apply sends the same four messages as the page's button: three changes and
        // the request for the configuration.
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord("admin.message").size(), 4, 5000);
        QVERIFY(apply().state());  // the dialog itself sends no Apply-state event
    }
};

// The tests create real widgets, which need a QApplication and not just a core application.
VARNOTH_TEST_MAIN(TestSettings, QApplication)
#include "tst_settings.moc"
