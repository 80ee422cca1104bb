// Display texts and the shared controls, driven as a user would on the offscreen platform.
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSettings>
#include <QSignalSpy>

#include "blocs/enabled_switch_bloc.h"
#include "platform/color_scheme.h"
#include "platform/window_manager.h"
#include "support/reader_spy.h"
#include "test_support.h"
#include "ui/alert.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/style.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/commons/ui_switch.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/commons/util.h"
#include "ui/display_texts.h"

Q_DECLARE_METATYPE(TextEditingValue)

namespace {
QString repeat(const QString& s, int n) {
    return s.repeated(n);
}
TextEditingValue caret(const QString& text) {
    return TextEditingValue::caretAt(text, int(text.size()));
}
}  // namespace

class TestCommons : public QObject {
    Q_OBJECT

private slots:
    // A text from outside is cut before it is laid out, between whole characters.
    void outsideTextsAreCutToWhatCanBeShown_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("short") << QStringLiteral("Editor") << QStringLiteral("Editor");
        QTest::newRow("exactly the limit")
            << QString(kMaxShownCharacters, 'a') << QString(kMaxShownCharacters, 'a');
        QTest::newRow("1 MB") << QString(1024 * 1024, 'W')
                              << QString(kMaxShownCharacters, 'W') + QChar(0x2026);
        QTest::newRow("clusters kept whole")
            << family.repeated(kMaxShownCharacters + 10)
            << family.repeated(kMaxShownCharacters) + QChar(0x2026);
        QTest::newRow("few long clusters are not cut")
            << family.repeated(200) << family.repeated(200);
    }
    void outsideTextsAreCutToWhatCanBeShown() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(cutToShow(text), shown);
    }

    void displayTextTable() {
        const QStringList ids{"Monitoring",
                              "Settings",
                              "Open",
                              "Close",
                              "Quit",
                              "Name",
                              "PinNumber",
                              "Bitrate",
                              "NameHintText",
                              "NameDuplicated",
                              "Apply",
                              "Client",
                              "Status",
                              "ServiceEmpty",
                              "SystemTrayTitle",
                              "SystemTrayTooltip",
                              "AlertToSave",
                              "Cancel",
                              "Start",
                              "Stop",
                              "SuggestUpdate1",
                              "SuggestUpdate2",
                              "UpdateNow",
                              "Later",
                              "DownloadNowMessage",
                              "DownloadFail",
                              "LaterMessage",
                              "InstallNow",
                              "undo",
                              "Downloading"};
        const QStringList texts{"Monitoring",
                                "Settings",
                                "Open",
                                "Close",
                                "Quit",
                                "Name",
                                "PIN",
                                "Bitrate Limit",
                                "Enter Name",
                                "The name already exists.",
                                "Apply",
                                "Client",
                                "Status",
                                "Please run the program \n you'd like to share.",
                                "system tray",
                                "Varnoth Desktop",
                                "Do you want to apply the changes you've made in this page?",
                                "No",
                                "Start",
                                "Stop",
                                "Varnoth Desktop New Released!!",
                                "Would do you like to update a Latest version?",
                                "Download now",
                                "Later",
                                "Download completed!",
                                "Download failed.",
                                "Some features might not be availagble.",
                                "Install now",
                                "undo",
                                "Downloading..."};
        QCOMPARE(displayTexts().size(), 30);
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(displayTexts()[i].first, ids[i]);
            QCOMPARE(displayTexts()[i].second, texts[i]);
            QCOMPARE(displayTextByName(ids[i]), texts[i]);
        }
        QCOMPARE(displayTextByName("Undo"), QStringLiteral("null"));  // ids are case-sensitive
        QCOMPARE(displayTextByName("missing"), QStringLiteral("null"));
        QCOMPARE(displayText(TextId::ServiceEmpty).split('\n'),
                 (QStringList{"Please run the program ", " you'd like to share."}));
    }

    // The program's own messages are looked up like the labels and never shadow one.
    void messageTextTable() {
        QSet<QString> ids;
        for (const auto& [id, text] : displayTexts()) ids.insert(id);
        for (const auto& [id, text] : messageTexts()) {
            QVERIFY2(!ids.contains(id), qPrintable(id));
            ids.insert(id);
            QCOMPARE(displayTextByName(id), text);
            QVERIFY(!text.isEmpty());
        }
        // Every id of the program names a row, in the tables' order.
        const qsizetype rows = displayTexts().size() + messageTexts().size();
        QCOMPARE(kTextIdCount, rows);
        for (int i = 0; i < kTextIdCount; ++i) {
            const QString name = textIdName(TextId(i));
            QCOMPARE(name, i < displayTexts().size()
                               ? displayTexts()[i].first
                               : messageTexts()[i - displayTexts().size()].first);
        }
        QCOMPARE(displayText(TextId::EngineNotStarted).arg(-3),
                 QStringLiteral("The engine could not start (result code -3)."));
    }

    void bytesLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("ASCII") << "abc" << 3;
        QTest::newRow("accented") << "é" << 2;
        QTest::newRow("CJK") << "中" << 3;
        QTest::newRow("beyond the BMP") << "😀" << 4;
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << 3;
        QTest::newRow("lone low surrogate in text") << QString("a") + QChar(0xDE00) + "b" << 5;
    }
    void bytesLength() {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(LengthLimitFormatter::bytesLength(text), bytes);
    }

    void formatter_data() {
        QTest::addColumn<TextEditingValue>("before");
        QTest::addColumn<TextEditingValue>("after");
        QTest::addColumn<TextEditingValue>("result");
        const QString full = repeat("a", 63);
        QTest::newRow("fits") << caret("abc") << caret("abcd") << caret("abcd");
        QTest::newRow("full field refuses a letter whole")
            << TextEditingValue{full, 10, 20, -1, -1} << caret(full + "b")
            << TextEditingValue{full, 10, 20, -1, -1};
        QTest::newRow("deleting from a full field")
            << caret(full) << caret(repeat("a", 62)) << caret(repeat("a", 62));
        QTest::newRow("paste in the middle keeps the prefix of the whole result")
            << TextEditingValue::caretAt("abc", 1)
            << TextEditingValue::caretAt("a" + repeat("x", 70) + "bc", 71)
            << caret("a" + repeat("x", 62));
        QTest::newRow("62 bytes and a 3-byte letter")
            << caret(repeat("a", 62)) << caret(repeat("a", 62) + "中") << caret(repeat("a", 62));
        QTest::newRow("emoji with skin tone")
            << caret(repeat("a", 60)) << caret(repeat("a", 60) + "👍🏽")
            << caret(repeat("a", 60));
        QTest::newRow("family with joiners")
            << caret(repeat("a", 40)) << caret(repeat("a", 40) + "👨‍👩‍👧‍👦")
            << caret(repeat("a", 40));
        QTest::newRow("flag") << caret(repeat("a", 56)) << caret(repeat("a", 56) + "🇯🇵")
                              << caret(repeat("a", 56));
        QTest::newRow("flag fits, the letter after it not")
            << caret(repeat("a", 55)) << caret(repeat("a", 55) + "🇯🇵b")
            << caret(repeat("a", 55) + "🇯🇵");
        QTest::newRow("combining mark")
            << caret(repeat("a", 61)) << caret(repeat("a", 61) + "e\u0301")
            << caret(repeat("a", 61));
        QTest::newRow("CJK") << caret(repeat("中", 20)) << caret(repeat("中", 22))
                             << caret(repeat("中", 21));
        QTest::newRow("composing range clipped")
            << caret("") << TextEditingValue{repeat("a", 70), 70, 70, 60, 70}
            << TextEditingValue{repeat("a", 63), 63, 63, 60, 63};
        QTest::newRow("composing range past the cut")
            << caret("") << TextEditingValue{repeat("a", 70), 70, 70, 65, 70}
            << caret(repeat("a", 63));
        QTest::newRow("empty composing range")
            << caret("") << TextEditingValue{repeat("a", 70), 70, 70, 20, 20}
            << caret(repeat("a", 63));
    }
    void formatter() {
        QFETCH(TextEditingValue, before);
        QFETCH(TextEditingValue, after);
        QFETCH(TextEditingValue, result);
        const TextEditingValue got = LengthLimitFormatter(63).formatEditUpdate(before, after);
        QCOMPARE(got.text, result.text);
        QCOMPARE(got, result);
    }

    void textFieldTypingAndPasting() {
        EditingBuffer buffer;
        QStringList changes;
        UITextformfield field(
            &buffer, [&](const QString& t) { changes << t; }, "Enter Name");
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QCOMPARE(field.placeholderText(), QStringLiteral("Enter Name"));

        // A full field refuses a typed letter: text, caret and selection stay.
        buffer.setText(repeat("a", 63));
        QVERIFY(changes.isEmpty());  // set by the program, not an edit
        field.setCursorPosition(5);
        QTest::keyClick(&field, Qt::Key_B);
        QCOMPARE(field.text(), repeat("a", 63));
        QCOMPARE(field.cursorPosition(), 5);
        QVERIFY(changes.isEmpty());
        // Replacing a selection by a shorter text fits, and is taken.
        field.setSelection(5, 3);
        QTest::keyClick(&field, Qt::Key_B);
        QCOMPARE(field.text(), repeat("a", 5) + "b" + repeat("a", 55));
        QCOMPARE(changes.size(), 1);
        changes.clear();
        buffer.setText(repeat("a", 63));

        // Deleting is taken and reported.
        field.setCursorPosition(63);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), repeat("a", 62));
        QCOMPARE(changes, QStringList{repeat("a", 62)});

        // 62 bytes and a 3-byte letter: the letter is dropped, the caret ends up at the end.
        QInputMethodEvent commit;  // an input method's commit of a 3-byte letter
        commit.setCommitString(QStringLiteral("中"));
        QApplication::sendEvent(&field, &commit);
        QCOMPARE(field.text(), repeat("a", 62));
        QCOMPARE(field.cursorPosition(), 62);
        QCOMPARE(changes.size(), 1);

        // A paste in the middle that overflows keeps the prefix of the whole result.
        buffer.setText(QStringLiteral("abc"));
        field.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(repeat("x", 70));
        field.paste();
        QCOMPARE(field.text(), "a" + repeat("x", 62));
        QCOMPARE(field.cursorPosition(), 63);
        QCOMPARE(buffer.text(), field.text());
        QCOMPARE(changes.last(), field.text());

        // Setting the buffer's text clears its selection and shows in the field; a focused
        // field shows a caret, and the buffer holds it too.
        buffer.setText(QStringLiteral("Den"));
        QCOMPARE(field.text(), QStringLiteral("Den"));
        QVERIFY(!field.hasSelectedText());
        QCOMPARE(buffer.value().selectionBase, field.hasFocus() ? field.cursorPosition() : -1);
        field.clearFocus();
        buffer.setText(QStringLiteral("Attic"));
        QCOMPARE(field.text(), QStringLiteral("Attic"));
        QCOMPARE(buffer.value().selectionBase, -1);
    }

    void switchRestsAfterAFlip() {
        QList<bool> calls;
        UISwitch sw(false, [&](bool v) { calls << v; });
        sw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sw));
        QTest::mouseClick(&sw, Qt::LeftButton);
        QTest::mouseClick(&sw, Qt::LeftButton);  // within the rest: ignored
        QCOMPARE(calls, QList<bool>{true});
        QVERIFY(!sw.value());  // the owner did not change the value: the old look stays
        QTest::qWait(200);
        QTest::keyClick(&sw, Qt::Key_Space);  // still resting, and this does not prolong it
        QCOMPARE(calls.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(sw.blocEnabledSwitch().state(), 600);
        QTest::mouseClick(&sw, Qt::LeftButton);
        QCOMPARE(calls, (QList<bool>{true, true}));
    }

    // A reader hears the user's own flip as the switch's state; a turn the user did not ask
    // for (the engine stopped, another window turned it) is told whatever has the focus.
    void switchTellsWhatTheUserDidNotAsk() {
        testing::ReaderSpy reader;
        UISwitch sw(true, {});
        sw.setAccessibleName(QStringLiteral("Engine"));
        sw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sw));
        const auto told = [&] {
            flushAnnouncements();
            return std::exchange(reader.announced, {});
        };
        sw.setValue(false);
        QCOMPARE(told(), QStringList{"Engine off."});
        sw.flip();  // asks for on
        sw.setValue(true);
        QCOMPARE(told(), QStringList());
        sw.setValue(false);  // later, by itself
        QCOMPARE(told(), QStringList{"Engine off."});
    }

    void switchGoneDuringItsRest() {
        auto* sw = new UISwitch(true, [](bool) {});
        sw->flip();
        delete sw;
        QTest::qWait(600);  // the pending re-enable must find nothing to touch
    }

    void switchLook() {
        UISwitch on(true, {});
        UISwitch off(false, {});
        const QImage a = on.grab().toImage();
        const QImage b = off.grab().toImage();
        // The track's colour at its left end: accent when on, light grey when off.
        QCOMPARE(a.pixelColor(8, a.height() / 2), style::colors().accent);
        QCOMPARE(b.pixelColor(b.width() - 8, b.height() / 2), QColor(0xE6, 0xE6, 0xE6));
        // On the top bar (of the off track's own colour) the off track is tinted and outlined,
        // so that it reads as a switch, not as a close button; on stays as it is.
        UISwitch marked(false, {});
        marked.setOffTrackMarked(true);
        const QImage c = marked.grab().toImage();
        const QColor bar(0xE6, 0xE6, 0xE6);
        QVERIFY(c.pixelColor(c.width() - 8, c.height() / 2) != bar);
        QVERIFY(qGray(c.pixelColor(c.width() - 8, c.height() / 2).rgb()) < qGray(bar.rgb()) - 12);
        int darkest = 255;  // the outline, across the track's top edge
        for (int y = 2; y < 8; ++y) darkest = qMin(darkest, qGray(c.pixel(c.width() - 8, y)));
        QVERIFY2(darkest < qGray(bar.rgb()) - 30, qPrintable(QString::number(darkest)));
        UISwitch markedOn(true, {});
        markedOn.setOffTrackMarked(true);
        QCOMPARE(markedOn.grab().toImage(), a);
    }

    // Where windows cannot be see-through (X11 without a compositor) the dialog's rounded
    // corners are cut by a mask instead of drawn on a black square.
    void dialogCornersNeedNoTransparency_data() {
        QTest::addColumn<bool>("translucency");
        QTest::newRow("composited") << true;
        QTest::newRow("no compositor") << false;
    }
    void dialogCornersNeedNoTransparency() {
        QFETCH(bool, translucency);
        SettingsAlertDialog::setTranslucencyForTesting(translucency);
        const auto reset = qScopeGuard([] { SettingsAlertDialog::setTranslucencyForTesting({}); });
        SettingsAlertDialog dialog(nullptr, {}, 100, nullptr);
        dialog.adjustSize();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.testAttribute(Qt::WA_TranslucentBackground), translucency);
        if (translucency) {
            QVERIFY(dialog.mask().isEmpty());
        } else {
            QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
            QVERIFY(!dialog.mask().contains(QPoint(dialog.width() - 1, dialog.height() - 1)));
            QVERIFY(dialog.mask().contains(dialog.rect().center()));
        }
    }

    void elevatedButtonFollowsItsFlag() {
        int presses = 0;
        UIElevatedButton button(
            "Apply", [&] { ++presses; }, false);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, 0);
        button.setEnabledFlag(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, 1);
    }

    // The window appears with its content: shown before its pages exist, it is mapped only
    // when they come, never blank first.
    void windowAppearsWithItsContent() {
        QtWindowManager manager;
        manager.setSize(430, 530);
        manager.show();
        QVERIFY(!manager.isVisible());
        auto* content = new QLabel(QStringLiteral("Monitoring"));
        manager.setContent(content);
        QVERIFY(manager.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(content->window()));
        QVERIFY(content->isVisible());
        manager.close();
        manager.destroy();
    }

    // In the system's high-contrast mode our painted texts, the switch and the focus frame
    // take the system's colours (the palette) instead of the program's own.
    void highContrastTakesTheSystemsColours() {
        style::setHighContrastForTesting(true);
        const auto restore = qScopeGuard([] { style::setHighContrastForTesting(false); });
        QWidget host;
        QPalette system;
        system.setColor(QPalette::Window, Qt::black);
        system.setColor(QPalette::WindowText, Qt::yellow);
        system.setColor(QPalette::Highlight, Qt::cyan);
        system.setColor(QPalette::HighlightedText, Qt::black);
        host.setPalette(system);
        host.setAutoFillBackground(true);
        auto* text = new SelectableText(QStringLiteral("WWWW MMMM"), &host);
        text->setColor(&style::Colors::accentText);
        text->setGeometry(0, 0, 200, 40);
        auto* engine = new UISwitch(true, {}, &host);
        engine->move(0, 50);
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const auto count = [](const QImage& image, const std::function<bool(QColor)>& like) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) n += like(image.pixelColor(x, y));
            }
            return n;
        };
        const QImage written = text->grab().toImage();
        QVERIFY(count(written, [](QColor c) {
                    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
                }) > 20);
        QCOMPARE(count(written, [](QColor c) { return c == style::colors().accentText; }), 0);
        const QImage drawn = engine->grab().toImage();
        QCOMPARE(drawn.pixelColor(10, drawn.height() / 2), QColor(Qt::cyan));
    }
    // The accessibility bridge comes up after the window was activated (a quick start): the
    // reader is then told the active window and the focus, which it would never hear else.
    void aReaderArrivingLateIsToldTheWindowAndTheFocus() {
        QWidget window;
        auto* field = new UISwitch(false, {}, &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QList<std::pair<QAccessible::Event, QObject*>> told;
        setReaderListensForTesting(true, [&told](QAccessibleEvent* event) {
            told << std::pair(event->type(), event->object());
        });
        const auto restore = qScopeGuard([] {
            QAccessible::setActive(false);
            setReaderListensForTesting(false);
        });
        QAccessible::setActive(true);
        QTRY_VERIFY(told.contains(std::pair(QAccessible::Focus, static_cast<QObject*>(field))));
        QVERIFY(told.contains(std::pair(QAccessible::StateChanged, static_cast<QObject*>(&window))));
    }

    // Windows: what is announced goes out as Qt's announcement event on the window, said
    // politely (Qt's UI Automation bridge raises it as a notification); no notification
    // object shows.
    void windowsAnnouncementsGoThroughQt() {
#ifndef Q_OS_WIN
        QSKIP("UI Automation is Windows'");
#else
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::ReaderSpy reader;
        announce(&window, QStringLiteral("Engine off"));
        flushAnnouncements();
        QCOMPARE(reader.announced, QStringList{"Engine off."});
        QCOMPARE(window.findChildren<QWidget*>().size(), 0);
#endif
    }

    // Windows' own setting for the apps' mode, written as the Settings app writes it: the
    // watch reads it and follows a change while it runs (the user's value is put back).
    void windowsAppsModeIsFollowed() {
#ifndef Q_OS_WIN
        QSKIP("the apps' mode is Windows' setting");
#else
        QSettings personalize(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                             "CurrentVersion\\Themes\\Personalize"),
                              QSettings::NativeFormat);
        const QVariant before = personalize.value(QStringLiteral("AppsUseLightTheme"));
        const auto restore = qScopeGuard([&] {
            if (before.isValid()) {
                personalize.setValue(QStringLiteral("AppsUseLightTheme"), before);
            } else {
                personalize.remove(QStringLiteral("AppsUseLightTheme"));
            }
            personalize.sync();
        });
        personalize.setValue(QStringLiteral("AppsUseLightTheme"), 0);
        personalize.sync();
        const std::unique_ptr<ColorSchemeWatch> watch = makeSystemColorSchemeWatch();
        QVERIFY(watch->dark());
        QSignalSpy changed(watch.get(), &ColorSchemeWatch::changed);
        personalize.setValue(QStringLiteral("AppsUseLightTheme"), 1);
        personalize.sync();
        QVERIFY(changed.wait(5000));
        QVERIFY(!watch->dark());
        personalize.setValue(QStringLiteral("AppsUseLightTheme"), 0);
        personalize.sync();
        QTRY_VERIFY_WITH_TIMEOUT(watch->dark(), 5000);
#endif
    }
};

VARNOTH_TEST_MAIN(TestCommons, QApplication)
#include "tst_commons.moc"
