// The built program, run as a whole process with an isolated home.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QScopeGuard>
#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/instance_lock.h"
#include "platform/window_channel.h"
#include "services/user_preferences.h"
#include "support/engine_messages.h"
#include "test_support.h"

namespace {

// A program of the build, by its name without the platform's suffix.
QString binary(const QString& name) {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("VARNOTH_BIN_DIR") + QLatin1Char('/') + name + ".exe";
#else
    return qEnvironmentVariable("VARNOTH_BIN_DIR") + QLatin1Char('/') + name;
#endif
}

QString program() {
    return binary(QStringLiteral("varnoth"));
}

// The engine library's file name, and a fixture library's, as the platform names them.
QString engineFile() {
#ifdef Q_OS_WIN
    return QStringLiteral("varnoth-core.dll");
#else
    return QStringLiteral("libvarnoth-core.so");
#endif
}

QString fixtureLibrary(const QString& name) {
#ifdef Q_OS_WIN
    return QStringLiteral("lib") + name + QStringLiteral(".dll");
#else
    return QStringLiteral("lib") + name + QStringLiteral(".so");
#endif
}

// The exit code -1 as the parent sees it: Windows keeps 32 bits, elsewhere 8.
#ifdef Q_OS_WIN
constexpr int kRefusedExit = -1;
#else
constexpr int kRefusedExit = 255;
#endif

struct Run {
    int exitCode = -100;
    QString errors;
    QString output;
};

Run runWithInput(const QString& path, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(path, arguments);
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -99;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

Run runToEnd(const QStringList& arguments, const QString& path = program()) {
    return runWithInput(path, arguments, {});  // nothing on standard input
}

}  // namespace

class TestCli : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QProcess> startEngineMode(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->start(program(), arguments);
        // Wine's process creation fails now and then right after another process of ours was
        // terminated (seen once in CI: FailedToStart at once); one more try tells it apart
        // from a program that cannot start.
        if (!process->waitForStarted(5000) && testing::underWine()) {
            qWarning("retrying a start that failed under Wine: %s",
                     qPrintable(process->errorString()));
            QTest::qWait(500);
            process->start(program(), arguments);
        }
        [&] { QVERIFY2(process->waitForStarted(5000), qPrintable(process->errorString())); }();
        return process;
    }

    void waitForAdminConnection() {
        QTRY_VERIFY_WITH_TIMEOUT(
            !testing::engineRecord(QStringLiteral("admin.connected")).isEmpty(), 10000);
    }

    // The end request: SIGTERM, which the program takes to stop the engine and exit with 0.
    // Windows has nothing of the kind for a program without a window: it is ended for good,
    // as TASKKILL /F does.
    void endGently(QProcess& process) {
#ifdef Q_OS_WIN
        process.kill();
        QVERIFY(process.waitForFinished(10000));
#else
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, qPrintable(errors));
        QVERIFY2(process.exitCode() == 0, qPrintable(errors));
#endif
    }

    // How many times the engine was stopped by a gentle end (never on Windows, see above).
    static qsizetype gentleStops(qsizetype stops) {
#ifdef Q_OS_WIN
        Q_UNUSED(stops);
        return 0;
#else
        return stops;
#endif
    }

    QString startedPin() {
        return testing::engineRecord(QStringLiteral("startup")).value(0)["pairingCode"].toString();
    }

private slots:
    void init() {
        testing::clearEngineRecord();
        testing::clearPreferences();
        qunsetenv("VARNOTH_ENGINE_START_RESULT");
    }

    // A command line that names no mode loads everything and exits with 0, but says what it
    // did not know (controls in it shown as "?", a long one cut).
    void otherCommandLineLoadsAndExitsWithZero_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("/help") << QStringList{"/help"} << "unknown argument \"/help\"";
        QTest::newRow("--bogus -v") << QStringList{"--bogus", "-v"}
                                    << "unknown argument \"--bogus\"; see \"varnoth --help\"";
        QTest::newRow("a control character")
            << QStringList{QStringLiteral("a\x1b[2Jb")} << "unknown argument \"a?[2Jb\"";
        QTest::newRow("a long one") << QStringList{QString(500, u'x')}
                                    << QStringLiteral("\"%1...\"").arg(QString(60, u'x'));
    }
    void otherCommandLineLoadsAndExitsWithZero() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Run run = runToEnd(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(testing::engineRecord().isEmpty());
        QVERIFY(QSettings().contains(UserPreferences::kHostNameKey));  // preferences were created
        QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
        QCOMPARE(run.errors.count(u'\n'), 1);
        QVERIFY(run.output.isEmpty());
    }

    void startWithPinArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pin");
        QTest::newRow("-s and a PIN") << QStringList{"-s", "654321"} << "654321";
        QTest::newRow("leading zeros") << QStringList{"-s", "000000"} << "000000";
    }
    void startWithPinArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pin);
        auto process = startEngineMode(arguments);
        waitForAdminConnection();
        QCOMPARE(startedPin(), pin);
        endGently(*process);
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), gentleStops(1));
    }

    // The pairing code is six digits everywhere: a shorter one falls within the tries that
    // pairing allows. The refusal does not repeat what was typed.
    void pinThatIsNotSixDigitsIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("two digits") << QStringList{"-s", "12"} << QByteArray();
        QTest::newRow("seven digits") << QStringList{"-s", "1234567"} << QByteArray();
        QTest::newRow("letters") << QStringList{"-s", "abcdef"} << QByteArray();
        QTest::newRow("digits of another script")
            << QStringList{"-s", QStringLiteral("\u0661\u0662\u0663\u0664\u0665\u0666")}
            << QByteArray();
        QTest::newRow("a space inside") << QStringList{"-s", "123 456"} << QByteArray();
        QTest::newRow("PIN first, -s second") << QStringList{"777777", "-s"} << QByteArray();
        QTest::newRow("-s multi_window") << QStringList{"-s", "multi_window"} << QByteArray();
        // The -s mode (not -c), whose PIN, the second argument, is "-s".
        QTest::newRow("-c -s") << QStringList{"-c", "-s"} << QByteArray();
        QTest::newRow("short on standard input") << QStringList{"-s", "-"} << QByteArray("4321\n");
    }
    void pinThatIsNotSixDigitsIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const Run run = runWithInput(program(), arguments, input);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QLatin1String("must be six digits from 0 to 9")),
                 qPrintable(run.errors));
        QVERIFY2(!run.errors.contains(QLatin1String("12")) &&
                     !run.errors.contains(QLatin1String("4321")),
                 qPrintable(run.errors));
        QVERIFY(testing::engineRecord(QStringLiteral("startup")).isEmpty());
    }

    void startWithoutPinUsesFallbackThenStoredDigits() {
        // Without a configured fallback the stored digits are used.
        auto process = startEngineMode({QStringLiteral("-s")});
        waitForAdminConnection();
        QSettings settings;
        QCOMPARE(startedPin(),
                 settings.value(UserPreferences::kPinNumberKey).toStringList().join(QString()));
        endGently(*process);

        testing::clearEngineRecord();
        settings.setValue(UserPreferences::kFallbackPinKey, QStringLiteral("246810"));
        settings.sync();
        process = startEngineMode({QStringLiteral("-s")});
        waitForAdminConnection();
        QCOMPARE(startedPin(), QStringLiteral("246810"));
        endGently(*process);
    }

    // Every local user reads command lines: the PIN must not stay in ours, and "-s -" takes
    // it from standard input instead.
    void pinIsKeptOffTheCommandLine() {
        auto process = startEngineMode({QStringLiteral("-s"), QStringLiteral("654321")});
        waitForAdminConnection();
        QCOMPARE(startedPin(), QStringLiteral("654321"));
#ifdef Q_OS_LINUX
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(process->processId()));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        const QByteArray shown = cmdline.readAll();
        QVERIFY2(!shown.contains("654321"), shown.constData());
        QVERIFY(shown.contains("-s"));
#endif
        endGently(*process);

        testing::clearEngineRecord();
        process = startEngineMode({QStringLiteral("-s"), QStringLiteral("-")});
        process->write("135790\n");
        process->closeWriteChannel();
        waitForAdminConnection();
        QCOMPARE(startedPin(), QStringLiteral("135790"));
        endGently(*process);
    }

#ifdef Q_OS_LINUX
    // "-s -" typed at a terminal: the prompt says what to type, and the digits are not shown.
    void pinTypedAtATerminalIsNotShown() {
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0);
        const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
        QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        const QByteArray side = ::ptsname(terminal);
        QProcess process;
        process.setChildProcessModifier([side] {
            const int input = ::open(side.constData(), O_RDWR | O_NOCTTY);
            if (input >= 0) ::dup2(input, STDIN_FILENO);
        });
        process.start(program(), {QStringLiteral("-s"), QStringLiteral("-")});
        QString errors;
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += QString::fromLocal8Bit(process.readAllStandardError()))
                .contains(QLatin1String("Pairing PIN (six digits, not shown): ")),
            10000);
        QCOMPARE(::write(terminal, "135790\n", 7), ssize_t(7));
        waitForAdminConnection();
        QCOMPARE(startedPin(), QStringLiteral("135790"));
        // What the terminal shows: the line end, not the digits.
        QByteArray shown;
        char buffer[256];
        ::fcntl(terminal, F_SETFL, O_NONBLOCK);
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, got);
        QVERIFY2(!shown.contains("135790"), shown.constData());
        endGently(process);
    }
#endif

    // A fallback from the settings must be a whole PIN: "7" would fall within the tries that
    // pairing allows. (A PIN given after -s is the user's own and passes unchanged.)
    void fallbackPinThatIsNotSixDigitsIsRefused_data() {
        QTest::addColumn<QString>("fallback");
        QTest::newRow("one digit") << QStringLiteral("7");
        QTest::newRow("letters") << QStringLiteral("12345a");
        QTest::newRow("seven digits") << QStringLiteral("1234567");
    }
    void fallbackPinThatIsNotSixDigitsIsRefused() {
        QFETCH(QString, fallback);
        QSettings settings;
        settings.setValue(UserPreferences::kFallbackPinKey, fallback);
        settings.sync();
        const Run run = runToEnd({QStringLiteral("-s")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(UserPreferences::kFallbackPinKey) &&
                     run.errors.contains(QLatin1String("not six digits")),
                 qPrintable(run.errors));
        QVERIFY(testing::engineRecord(QStringLiteral("startup")).isEmpty());
    }

    void engineThatDoesNotStartEndsTheProcess() {
        // Two entries to write: the unreadable stored value, then the refused start.
        QSettings settings;
        settings.setValue(UserPreferences::kBitrateKey, QStringLiteral("fast"));
        settings.sync();
        qputenv("VARNOTH_ENGINE_START_RESULT", "-1");
        const Run run = runToEnd({QStringLiteral("-s"), QStringLiteral("123456")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QLatin1String("the engine did not start (code -1)")),
                 qPrintable(run.errors));
    }

    void emptyPinIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("empty PIN argument") << QStringList{"-s", ""} << QString();
        QTest::newRow("empty fallback") << QStringList{"-s"} << QString("");
        QTest::newRow("nothing on standard input") << QStringList{"-s", "-"} << QString();
    }
    void emptyPinIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fallback);
        if (!fallback.isNull()) {
            QSettings settings;
            settings.setValue(UserPreferences::kFallbackPinKey, fallback);
            settings.sync();
        }
        const Run run = runToEnd(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QLatin1String("the pairing PIN is empty")),
                 qPrintable(run.errors));
        QVERIFY(testing::engineRecord(QStringLiteral("startup")).isEmpty());
    }

    void endAllCopies() {
        auto running = startEngineMode({QStringLiteral("-s"), QStringLiteral("111111")});
        waitForAdminConnection();
        testing::clearLog();
        const Run run = runToEnd({QStringLiteral("-c")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(running->waitForFinished(10000));
        // Asked to end (SIGTERM; on Windows its end event), the copy stopped its engine and
        // ended by itself.
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), 1);
        QCOMPARE(running->exitStatus(), QProcess::NormalExit);
        QCOMPARE(running->exitCode(), 0);
        QVERIFY2(run.output.contains(QLatin1String("ended 1 copy")), qPrintable(run.output));
        // Its console is told too.
        const QString told = QString::fromLocal8Bit(running->readAllStandardOutput());
        QVERIFY2(told.contains(QLatin1String("asked to end; the engine is shut down")),
                 qPrintable(told));
        QVERIFY2(testing::logText().contains(
                     QLatin1String("[window_property] Ended 1 other copy of the program")),
                 qPrintable(testing::logText()));
    }

    // A new user's first tries: a usage that says what there is, and no display said as such
    // (the toolkit would abort with exit 134 and a hint to reinstall).
    // In the user's language (LANGUAGE, as Linux desktops set it; on Windows the display
    // language) the command names and the user's own words stay as typed; English where it
    // comes first.
    void helpAndNoDisplay_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withoutDisplay");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("--help") << "" << QStringList{"--help"} << false << 0 << "varnoth -s -";
        QTest::newRow("-h") << "" << QStringList{"-h"} << false << 0 << "varnoth -c";
        QTest::newRow("/? (Windows' own)")
            << "" << QStringList{"/?"} << false << 0 << "varnoth --hidden";
        QTest::newRow("window without display") << "" << QStringList{} << true << 1 << "no display";
        QTest::newRow("popup without display")
            << "" << QStringList{"multi_window", "1", ""} << true << 1 << "no display";
        QTest::newRow("German usage") << "de" << QStringList{"--help"} << false << 0
                                      << "varnoth            das Fenster: startet die Engine";
        QTest::newRow("Japanese, unknown argument")
            << "ja:en" << QStringList{"--bogus"} << false << 0 << "不明な引数「--bogus」";
        QTest::newRow("Arabic, a short PIN") << "ar" << QStringList{"-s", "12"} << false << 2
                                             << "يجب أن يكون رمز الإقران بعد ‎-s ستة أرقام من 0 "
                                                "إلى 9";
        QTest::newRow("Russian, no display")
            << "ru" << QStringList{} << true << 1 << "дисплей не найден";
        QTest::newRow("English before German")
            << "en:de" << QStringList{"--help"} << false << 0 << "Usage:";
    }
    void helpAndNoDisplay() {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(bool, withoutDisplay);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
#ifdef Q_OS_WIN
        if (withoutDisplay) QSKIP("a Windows session always has a display");
        // Windows' display language comes from the system: under Wine, from the locale the
        // program starts with. Read back through a pipe in the child's code page, only plain
        // ASCII compares.
        const QHash<QString, QString> windowsLocales{{"de", "de_DE.UTF-8"},
                                                     { "en:de",
                                                       "en_US.UTF-8" }};
        if (!language.isEmpty() && !windowsLocales.contains(language))
            QSKIP("read back in another code page");
#endif
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (withoutDisplay) {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(QLatin1String(name));
        }
        if (!language.isEmpty()) {
#ifdef Q_OS_WIN
            env.insert(QStringLiteral("LANG"), windowsLocales.value(language));
            env.insert(QStringLiteral("LC_ALL"), windowsLocales.value(language));
#else
            env.insert(QStringLiteral("LANGUAGE"), language);
            env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            env.remove(QStringLiteral("LC_ALL"));
            env.remove(QStringLiteral("LC_MESSAGES"));
#endif
        }
        process.setProcessEnvironment(env);
        process.start(program(), arguments);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QString told = QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                    process.readAllStandardError());
        QVERIFY2(told.contains(said), qPrintable(told));
        QVERIFY(testing::engineRecord(QStringLiteral("startup")).isEmpty());
    }

#ifdef Q_OS_WIN
    // The console program beside the windowed one (what cmd and PowerShell run for "varnoth"):
    // the same modes, its words on its own standard streams, its exit code passed on.
    void consoleProgramRunsTheModes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QStringLiteral("Varnoth Desktop " VARNOTH_VERSION) << "";
        QTest::newRow("/?") << QStringList{"/?"} << 0 << "varnoth --hidden" << "";
        QTest::newRow("short PIN") << QStringList{"-s", "12"} << 2 << ""
                                   << "must be six digits from 0 to 9";
        QTest::newRow("unknown") << QStringList{"--bogus"} << 0 << ""
                                 << "unknown argument \"--bogus\"";
    }
    void consoleProgramRunsTheModes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        const QString console = QFileInfo(program()).dir().filePath(QStringLiteral("varnoth.com"));
        QVERIFY2(QFileInfo::exists(console), qPrintable(console));
        const Run run = runToEnd(arguments, console);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.output.contains(output), qPrintable(run.output));
        QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
    }

    // Typed without arguments at a console, the console program starts the windowed one and
    // gives the prompt back at once.
    void consoleProgramStartsTheWindow() {
        const QString console = QFileInfo(program()).dir().filePath(QStringLiteral("varnoth.com"));
        const Run run = runToEnd({}, console);
        QCOMPARE(run.exitCode, 0);
        waitForAdminConnection();  // the window's engine
        const Run ending = runToEnd({QStringLiteral("-c")});
        QVERIFY2(ending.output.contains(QLatin1String("ended 1 copy")), qPrintable(ending.output));
    }
#endif

    void versionIsPrinted() {
        QProcess process;
        process.start(program(), {QStringLiteral("--version")});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Varnoth Desktop ") + QStringLiteral(VARNOTH_VERSION));
    }

    // The client tool says what went wrong: nobody there, or the engine refused the PIN.
    void clientToolSaysWhyItCouldNotPair_data() {
        QTest::addColumn<bool>("engineRuns");
        QTest::addColumn<QString>("said");
        QTest::newRow("no engine") << false << "no engine answered on port";
        QTest::newRow("wrong PIN") << true << "refused the PIN";
    }
    void clientToolSaysWhyItCouldNotPair() {
        QFETCH(bool, engineRuns);
        QFETCH(QString, said);
        std::unique_ptr<QProcess> engine;
        quint16 port = 0;
        if (engineRuns) {
            engine = startEngineMode({QStringLiteral("-s"), QStringLiteral("111111")});
            waitForAdminConnection();
            engine->setReadChannel(QProcess::StandardError);  // where the engine tells its port
            static const QRegularExpression listening(QStringLiteral("listening on [^ ]+:(\\d+)"));
            QTRY_VERIFY_WITH_TIMEOUT(
                (port = quint16(listening.match(QString::fromLocal8Bit(engine->peek(4096)))
                                    .captured(1)
                                    .toUInt())) != 0,
                5000);
        } else {
            QTcpServer closed;  // a port that was free a moment ago: nobody listens there now
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            port = closed.serverPort();
        }
        const Run run = runToEnd({"--port", QString::number(port), "--pin", "999999"},
                                 binary(QStringLiteral("varnoth-client")));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
        if (engine) endGently(*engine);
    }

    void unusableEngineLibraryIsAClearError_data() {
        QTest::addColumn<QString>("library");  // put beside the program as the engine
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << "cannot load the engine library " + engineFile();
        QTest::newRow("without exports")
            << fixtureLibrary("engine-no-exports") << "lacks the export VarnothStartUp";
        QTest::newRow("start without shutdown")
            << fixtureLibrary("engine-start-only") << "lacks the export VarnothShutDown";
    }
    void unusableEngineLibraryIsAClearError() {
        QFETCH(QString, library);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString lonely = dir.filePath(QFileInfo(program()).fileName());
        QVERIFY(QFile::copy(program(), lonely));
#ifdef Q_OS_WIN
        // What the program needs beside it, but the engine.
        const QDir bin(qEnvironmentVariable("VARNOTH_BIN_DIR"));
        for (const QString& dll : bin.entryList({"*.dll"})) {
            if (dll != engineFile()) QVERIFY(QFile::copy(bin.filePath(dll), dir.filePath(dll)));
        }
        QDir(dir.path()).mkdir("platforms");
        QVERIFY(QFile::copy(bin.filePath("platforms/qoffscreen.dll"),
                            dir.filePath("platforms/qoffscreen.dll")));
#endif
        if (!library.isEmpty()) {
            QVERIFY(QFile::copy(qEnvironmentVariable("VARNOTH_FIXTURE_DIR") + '/' + library,
                                dir.filePath(engineFile())));
        }
        for (const QStringList& arguments : {QStringList{QStringLiteral("/help")}, QStringList{}}) {
            const Run run = runToEnd(arguments, lonely);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        }
        // Ending the copies needs no engine.
        const Run ending = runToEnd({QStringLiteral("-c")}, lonely);
        QCOMPARE(ending.exitCode, 0);
        QVERIFY2(ending.output.contains(QLatin1String("ended 0 copies")),
                 qPrintable(ending.errors));
    }

    void wrongStoredTypeIsToldAndTheProgramGoesOn() {
        QSettings settings;
        settings.setValue(UserPreferences::kBitrateKey, QStringLiteral("fast"));
        settings.sync();
        const Run run = runToEnd({QStringLiteral("/help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.errors.contains(QLatin1String("config.bitrate")) &&
                     run.errors.contains(settings.fileName()),
                 qPrintable(run.errors));
#ifdef Q_OS_WIN
        QVERIFY(QSettings(QCoreApplication::organizationName(),
                          QCoreApplication::applicationName() + " backup")
                    .contains(UserPreferences::kBitrateKey));
#else
        QVERIFY(QFile::exists(settings.fileName() + ".bak"));
        QFile::remove(settings.fileName() + ".bak");
#endif
    }

    // A start next to a running copy: a window comes forward (here this test holds the lock
    // as a window and serves window 0); a copy started with -s is named, with how to end it.
    void windowedStartNextToOtherCopy_data() {
        QTest::addColumn<bool>("otherHasWindow");
        QTest::newRow("a window") << true;
        QTest::newRow("an engine started with -s") << false;
    }
    void windowedStartNextToOtherCopy() {
        QFETCH(bool, otherHasWindow);
        InstanceLock ours;
        std::unique_ptr<QProcess> engine;
        if (otherHasWindow) {
            QVERIFY2(ours.tryTake(InstanceLock::Kind::window), qPrintable(ours.error()));
        } else {
            engine = startEngineMode({QStringLiteral("-s"), QStringLiteral("111111")});
            waitForAdminConnection();
        }
        testing::clearEngineRecord();
        WindowChannel mainWindow(0);
        QVERIFY(mainWindow.listen());
        QStringList calls;
        mainWindow.setHandler([&](const WindowChannel::Call& call) { calls << call.argument; });
        QElapsedTimer clock;
        clock.start();
        QProcess second;
        second.start(program(), {});
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        const Run run{second.exitCode(), QString::fromLocal8Bit(second.readAllStandardError()), {}};
        QCOMPARE(run.exitCode, kRefusedExit);
        QVERIFY(testing::engineRecord(QStringLiteral("startup")).isEmpty());
        if (otherHasWindow) {
            QCOMPARE(calls, QStringList{"Open"});
            QVERIFY2(run.errors.contains(QLatin1String("another copy of the program is running")) &&
                         run.errors.contains(QString::number(QCoreApplication::applicationPid())),
                     qPrintable(run.errors));
        } else {
            // Nobody to ask: it ends at once, saying which copy runs and how to end it.
            QVERIFY(calls.isEmpty());
            QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
            QVERIFY2(run.errors.contains(QLatin1String("started with -s")) &&
                         run.errors.contains(QString::number(engine->processId())) &&
                         run.errors.contains(QLatin1String("varnoth -c")),
                     qPrintable(run.errors));
            endGently(*engine);
        }
    }

    // Two engines at once is never what the user meant: a second -s is refused, and so is
    // -s next to a window.
    void secondEngineIsRefused() {
        auto first = startEngineMode({QStringLiteral("-s"), QStringLiteral("111111")});
        waitForAdminConnection();
        const Run run = runToEnd({QStringLiteral("-s"), QStringLiteral("222222")});
        QCOMPARE(run.exitCode, kRefusedExit);
        QVERIFY2(run.errors.contains(QLatin1String("varnoth -c")) &&
                     run.errors.contains(QString::number(first->processId())),
                 qPrintable(run.errors));
        QCOMPARE(testing::engineRecord(QStringLiteral("startup")).size(), 1);
        endGently(*first);

        InstanceLock window;
        QVERIFY(window.tryTake(InstanceLock::Kind::window));
        const Run next = runToEnd({QStringLiteral("-s"), QStringLiteral("222222")});
        QCOMPARE(next.exitCode, kRefusedExit);
        QVERIFY2(next.errors.contains(QLatin1String("with its window")), qPrintable(next.errors));
    }

#ifndef Q_OS_WIN  // on Windows the lock is a session mutex named with the user's SID
    // Copies of one user started with other runtime folders (a terminal, sudo, a desktop
    // session) meet the same lock: the lock's folder comes from who the user is.
    void lockIsTheUsersWhateverTheEnvironment() {
        const QByteArray named = qgetenv("VARNOTH_RUNTIME_DIR");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] {
            qputenv("VARNOTH_RUNTIME_DIR", named);
            qputenv("XDG_RUNTIME_DIR", runtime);
        });
        qunsetenv("VARNOTH_RUNTIME_DIR");
        {
            InstanceLock probe;  // the user's own folder: a copy of theirs may run there
            if (!probe.tryTake(InstanceLock::Kind::engine))
                QSKIP("a copy of this user runs, or the user's lock cannot be had");
        }
        QTemporaryDir other;
        QVERIFY(chmod(QFile::encodeName(other.path()).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(other.path()));
        auto first = startEngineMode({QStringLiteral("-s"), QStringLiteral("111111")});
        waitForAdminConnection();
        qunsetenv("XDG_RUNTIME_DIR");
        const Run run = runToEnd({QStringLiteral("-s"), QStringLiteral("222222")});
        QCOMPARE(run.exitCode, kRefusedExit);
        QVERIFY2(run.errors.contains(QString::number(first->processId())), qPrintable(run.errors));
        QCOMPARE(testing::engineRecord(QStringLiteral("startup")).size(), 1);
        endGently(*first);
    }

    // A pipe left where the lock file goes is refused at once, never waited on.
    void lockThatIsNoFileIsRefused() {
        QTemporaryDir run;
        QVERIFY(chmod(QFile::encodeName(run.path()).constData(), 0700) == 0);
        QCOMPARE(mkfifo(QFile::encodeName(run.filePath("varnoth-instance.lock")).constData(), 0600),
                 0);
        const QByteArray named = qgetenv("VARNOTH_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { qputenv("VARNOTH_RUNTIME_DIR", named); });
        qputenv("VARNOTH_RUNTIME_DIR", QFile::encodeName(run.path()));
        InstanceLock lock;
        QVERIFY(!lock.tryTake(InstanceLock::Kind::engine));
        QVERIFY2(lock.error().contains(QLatin1String("not a regular file")),
                 qPrintable(lock.error()));
        const Run started = runToEnd({QStringLiteral("-s"), QStringLiteral("111111")});
        QCOMPARE(started.exitCode, 1);
        QVERIFY2(started.errors.contains(QLatin1String("not a regular file")),
                 qPrintable(started.errors));
    }
#endif

    // Two starts at the same moment (a double click on the menu entry) open exactly one
    // window, every time.
    void twoStartsAtOnceOpenOneWindow() {
        for (int round = 0; round < 8; ++round) {
            QProcess a, b;
            a.start(program(), {});
            b.start(program(), {});
            QVERIFY(a.waitForStarted(5000) && b.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(
                a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning, 20000);
            QProcess& refused = a.state() == QProcess::NotRunning ? a : b;
            QProcess& running = &refused == &a ? b : a;
            QCOMPARE(refused.exitCode(), kRefusedExit);
            QTest::qWait(300);
            QCOMPARE(running.state(), QProcess::Running);
            endGently(running);
        }
    }

#ifdef Q_OS_LINUX
    // A tray popup is no copy: one left behind does not stop a start, and a popup whose host
    // dies (killed, crashed) ends with it.
    void popupNeverStopsAStartAndEndsWithItsHost() {
        QProcess host;
        host.start(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("\"$0\" multi_window 1 '' & echo $!; wait"), program()});
        QVERIFY(host.waitForReadyRead(5000));
        const qint64 popup = host.readLine().trimmed().toLongLong();
        QVERIFY(popup > 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            !QDir(WindowChannel::folder()).entryList({"varnoth-window-*-1*"}).isEmpty(), 5000);

        QProcess window;
        window.start(program(), {});
        QVERIFY(window.waitForStarted(5000));
        waitForAdminConnection();
        QCOMPARE(window.state(), QProcess::Running);
        endGently(window);

        // Gone, or a zombie that nobody reaped yet.
        const auto alive = [popup] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(popup));
            if (!stat.open(QIODevice::ReadOnly)) return false;
            const QByteArray text = stat.readAll();
            return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
        };
        QVERIFY(alive());
        host.kill();  // SIGKILL: the host has no say
        QVERIFY(host.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!alive(), 3000);
    }
#endif

    // A log that cannot be written is said once, on standard error, and the program goes on.
    void unwritableLogIsSaidOnce() {
        const QString logFolder =
            QFileInfo(testing::logPath()).absolutePath();  // a file where it should be
        QDir(logFolder).removeRecursively();
        QDir().mkpath(QFileInfo(logFolder).absolutePath());
        {
            QFile blocker(logFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // Two entries to write: the unreadable stored value, then the refused start.
        QSettings settings;
        settings.setValue(UserPreferences::kBitrateKey, QStringLiteral("fast"));
        settings.sync();
        qputenv("VARNOTH_ENGINE_START_RESULT", "-1");
        const Run run = runToEnd({QStringLiteral("-s"), QStringLiteral("123456")});
        qunsetenv("VARNOTH_ENGINE_START_RESULT");
        QFile::remove(logFolder);
        QFile::remove(settings.fileName() + ".bak");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QLatin1String("config.bitrate")), qPrintable(run.errors));
        QCOMPARE(run.errors.count(QLatin1String("the log cannot be written")), 1);
        QVERIFY2(run.errors.contains(QDir::toNativeSeparators(logFolder)), qPrintable(run.errors));
    }

    void windowedStartAloneRunsAndStartsTheEngine() {
        QProcess window;
        window.start(program(), {});
        QVERIFY(window.waitForStarted(5000));
        waitForAdminConnection();
        QVERIFY(window.state() == QProcess::Running);
        endGently(window);
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).isEmpty(), gentleStops(1) == 0);
    }

    // Whatever the engine sends, the window keeps answering: a 1 MB name and 5,000 services
    // arriving at once still let an end request end the program within seconds.
    void windowAnswersTheEndRequestWhateverTheEngineSends() {
#ifdef Q_OS_WIN
        QSKIP("measured where the end request is SIGTERM; the page's cost is the same on Windows");
#else
        QList<QByteArray> messages;
        const QString huge(1024 * 1024, QLatin1Char('W'));
        messages << testing::connected(huge)
                 << testing::clientEvent(huge, QStringLiteral("connected"), huge);
#if defined(__SANITIZE_ADDRESS__)
        // Our code runs unoptimised and instrumented there: a fifth of the list, same bound.
        constexpr int kServices = 1000;
#else
        constexpr int kServices = 5000;
#endif
        for (int i = 0; i < kServices; ++i)
            messages << testing::connected(QStringLiteral("Service %1").arg(i));
        const testing::Scenario flood(messages);
        QSettings settings;  // not the first start: the window opens on Monitoring
        settings.setValue(UserPreferences::kHostNameKey, QStringLiteral("Den"));
        settings.sync();
        QProcess window;
        window.start(program(), {});
        QVERIFY(window.waitForStarted(5000));
        waitForAdminConnection();
        QTest::qWait(1500);  // the messages are in, the list is being built
        QElapsedTimer clock;
        clock.start();
        window.terminate();
        const bool ended = window.waitForFinished(5000);
        const qint64 took = clock.elapsed();
        if (!ended) {
            window.kill();
            window.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after SIGTERM").arg(took)));
        QCOMPARE(window.exitCode(), 0);
#endif
    }

    // What Explorer, the taskbar, the task manager and "Programs and Features" read of the
    // program file: its names, version, icon and manifest.
    void programFileDescribesItself() {
#ifndef Q_OS_WIN
        QSKIP("a Windows program file's resources");
#else
        const std::wstring path = QDir::toNativeSeparators(program()).toStdWString();
        DWORD unused = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
        QVERIFY2(size > 0, "no version resource");
        QByteArray info(int(size), 0);
        QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
        const auto value = [&info](const wchar_t* name) {
            const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
            wchar_t* text = nullptr;
            UINT length = 0;
            if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length))
                return QString();
            return QString::fromWCharArray(text);
        };
        QCOMPARE(value(L"ProductName"), QStringLiteral("Varnoth Desktop"));
        QCOMPARE(value(L"FileDescription"), QStringLiteral("Varnoth Desktop"));
        QCOMPARE(value(L"CompanyName"), QStringLiteral("Varnoth"));
        QCOMPARE(value(L"ProductVersion"), QStringLiteral(VARNOTH_VERSION));
        QCOMPARE(value(L"OriginalFilename"), QStringLiteral("varnoth.exe"));

        HMODULE file = LoadLibraryExW(path.c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        QVERIFY(file);
        const auto close = qScopeGuard([file] { FreeLibrary(file); });
        QVERIFY2(FindResourceW(file, MAKEINTRESOURCEW(1), RT_GROUP_ICON), "no icon");
        HRSRC manifest = FindResourceW(file, MAKEINTRESOURCEW(1), RT_MANIFEST);
        QVERIFY2(manifest, "no manifest");
        const QByteArray text(static_cast<const char*>(LockResource(LoadResource(file, manifest))),
                              int(SizeofResource(file, manifest)));
        QVERIFY2(text.contains("PerMonitorV2"), text.constData());
        QVERIFY2(text.contains("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), text.constData());
        QVERIFY2(text.contains("asInvoker"), text.constData());
#endif
    }

    // Quit from the tray (the popup's Quit reaches the window over its channel) and -c end
    // the program by itself, promptly, with its engine stopped, every time, also after the
    // engine was stopped and started from the switch (its thread ends each time). Under
    // Wine freed memory is overwritten (warn+heap), so that a thread-exit handler reading
    // storage already freed faults at once instead of now and then.
    void quitEndsTheProgramEveryTime_data() {
        QTest::addColumn<bool>("fromTray");
        QTest::newRow("tray Quit") << true;
        QTest::newRow("-c") << false;
    }
    void quitEndsTheProgramEveryTime() {
        QFETCH(bool, fromTray);
        const int tries = testing::underWine() ? 20 : 3;
        const QByteArray debug = qgetenv("WINEDEBUG");
        if (testing::underWine()) qputenv("WINEDEBUG", "warn+heap");
        const auto restore = qScopeGuard([&] { qputenv("WINEDEBUG", debug); });
        WindowChannel caller(3);
        const auto call = [&caller](WindowCall what) {
            bool taken = false;
            caller.send(0, what, [&taken](bool ok, const QString&) { taken = ok; });
            QTRY_VERIFY_WITH_TIMEOUT(taken, 5000);
        };
        const auto stops = [] {
            return testing::logText().count(QLatin1String("varnoth-desktop is stopped"));
        };
        for (int i = 0; i < tries; ++i) {
            testing::clearLog();
            testing::clearEngineRecord();
            auto window = startEngineMode({});
            waitForAdminConnection();
            call(WindowCall::stop);
            QTRY_COMPARE_WITH_TIMEOUT(stops(), 1, 5000);
            testing::clearEngineRecord();
            call(WindowCall::start);
            waitForAdminConnection();

            QElapsedTimer clock;
            clock.start();
            if (fromTray) {
                call(WindowCall::quit);
            } else {
                const Run run = runToEnd({QStringLiteral("-c")});
                QVERIFY2(run.output.contains(QLatin1String("ended 1 copy")),
                         qPrintable(QStringLiteral("try %1: exit %2 (-100: no end in 20 s), "
                                                   "said \"%3\", errors \"%4\"")
                                        .arg(i)
                                        .arg(run.exitCode)
                                        .arg(run.output, run.errors)));
            }
            const bool ended = window->state() == QProcess::NotRunning ||
                               window->waitForFinished(fromTray ? 2000 : 5000);
            const qint64 took = clock.elapsed();
            if (!ended) window->kill();
            QVERIFY2(ended,
                     qPrintable(
                         QStringLiteral("try %1: still running after %2 ms").arg(i + 1).arg(took)));
            // Ended by itself (-c ends by force, with exit code 1, only a copy that hangs).
            QCOMPARE(window->exitStatus(), QProcess::NormalExit);
            QCOMPARE(window->exitCode(), 0);
            QVERIFY2(took < 2000 + (fromTray ? 0 : 1500),
                     qPrintable(QStringLiteral("try %1: %2 ms").arg(i + 1).arg(took)));
            QCOMPARE(stops(), 2);
            QVERIFY2(testing::logText().contains(QLatin1String("Quit: varnoth-desktop is stopped")),
                     qPrintable(testing::logText()));
            QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), 1);
        }
    }

    void popupArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("id 2 runs no screen")
            << QStringList{"multi_window", "2", "{}"} << 0 << QString();
        QTest::newRow("id not a number") << QStringList{"multi_window", "-s"} << 1 << "window id";
        QTest::newRow("map missing")
            << QStringList{"multi_window", "1"} << 1 << "window id and an argument map";
        QTest::newRow("map not an object")
            << QStringList{"multi_window", "1", "[true]"} << 1 << "not a JSON object";
        QTest::newRow("map not JSON")
            << QStringList{"multi_window", "1", "{"} << 1 << "not a JSON object";
    }
    void popupArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = runToEnd(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    }
};

VARNOTH_TEST_MAIN(TestCli, QCoreApplication)
#include "tst_cli.moc"
