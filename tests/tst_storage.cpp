// The stored settings and the log file, on real files in an isolated home.
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QSignalSpy>
#include <QScopeGuard>
#include <cerrno>
#include <csignal>
#include <cstring>
#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "services/clock.h"
#include "services/log_editor.h"
#include "services/secure_random.h"
#include "services/user_preferences.h"
#include "test_support.h"
#include "ui/failure_board.h"

class TestStorage : public QObject {
    Q_OBJECT

private:
    UserPreferences& prefs = UserPreferences::instance();

    void store(const QString& key, const QVariant& value) {
        QSettings settings;
        settings.setValue(key, value);
        settings.sync();
    }

private slots:
    void init() {
        testing::clearPreferences();
        testing::clearLog();
        UserPreferences::hostName = [] { return QStringLiteral("studio-pc"); };
        SecureRandom::setForTesting({});
        Clock::setForTesting({});
    }

    void emptyStoreMakesAndStoresDefaults() {
        prefs.init();
        QVERIFY(prefs.firstInstalled);
        QCOMPARE(prefs.name, QStringLiteral("studio-pc"));
        QVERIFY(UserPreferences::isValidPin(prefs.pinNumber));
        QCOMPARE(prefs.bitrate, 100.0);
        QSettings stored;
        QCOMPARE(stored.value(UserPreferences::kHostNameKey).toString(),
                 QStringLiteral("studio-pc"));
        QCOMPARE(stored.value(UserPreferences::kPinNumberKey).toStringList(), prefs.pinNumber);
        QCOMPARE(stored.value(UserPreferences::kBitrateKey).toDouble(), 100.0);
        QVERIFY(!stored.contains(UserPreferences::kFallbackPinKey));
    }

#ifndef Q_OS_WIN  // the registry is the user's own; files have modes
    // The store holds the pairing PIN: nobody but its user may read it, nor the log.
    void storeAndLogAreForTheUserOnly() {
        prefs.init();
        prefs.name = QStringLiteral("changed");
        prefs.saveData();  // a later write keeps the file private too
        LogEditor log;
        log.createLogFile();
        log.editLog(QStringLiteral("entry"));
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto mode = [](const QString& path) {
            // Only the owner's and the others' bits: the "user" bits repeat the owner's.
            return QFileInfo(path).permissions() &
                   ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        };
        const QString store = QSettings().fileName();
        QCOMPARE(mode(store), owner);
        QCOMPARE(mode(QFileInfo(store).absolutePath()), owner | QFileDevice::ExeOwner);
        QCOMPARE(mode(testing::logPath()), owner);
    }
#endif

    void storedValuesSurviveAndPinIsRegeneratedWhenMissing() {
        store(UserPreferences::kHostNameKey, QStringLiteral("Living room"));
        store(UserPreferences::kBitrateKey, 99.5);
        prefs.init();
        QVERIFY(!prefs.firstInstalled);
        QCOMPARE(prefs.name, QStringLiteral("Living room"));
        QCOMPARE(prefs.bitrate, 99.5);
        QVERIFY(UserPreferences::isValidPin(prefs.pinNumber));
        QCOMPARE(QSettings().value(UserPreferences::kPinNumberKey).toStringList(), prefs.pinNumber);

        const QStringList pin = prefs.pinNumber;
        prefs.init();  // a later start reads the same values back
        QCOMPARE(prefs.pinNumber, pin);
        QCOMPARE(prefs.name, QStringLiteral("Living room"));
    }

    void emptyHostNameGivesVarnothAndADigitBelowThree() {
        UserPreferences::hostName = [] { return QString(); };
        QSet<QString> seen;
        for (int i = 0; i < 60; ++i) {
            testing::clearPreferences();
            prefs.init();
            seen << prefs.name;
        }
        QCOMPARE(seen, (QSet<QString>{"Varnoth-0", "Varnoth-1", "Varnoth-2"}));
    }

    // A long machine name is cut as the name field cuts: 63 UTF-8 bytes, whole characters.
    void longMachineNameIsCutToWhatTheFieldAllows_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QStringLiteral("studio-pc") << QStringLiteral("studio-pc");
        QTest::newRow("ASCII") << QString(80, 'a') << QString(63, 'a');
        // 31 two-byte letters are 62 bytes: a 32nd would make 64.
        QTest::newRow("two-byte letters") << QString(40, QChar(0xE9)) << QString(31, QChar(0xE9));
        const QString accented = QStringLiteral("e\u0301");  // 3 bytes, one character
        QTest::newRow("combining marks kept whole")
            << accented.repeated(30) << accented.repeated(21);
    }
    void longMachineNameIsCutToWhatTheFieldAllows() {
        QFETCH(QString, machine);
        QFETCH(QString, name);
        static QString given;  // a function pointer takes no captures
        given = machine;
        UserPreferences::hostName = [] { return given; };
        prefs.init();
        QCOMPARE(prefs.name, name);
        QCOMPARE(QSettings().value(UserPreferences::kHostNameKey).toString(), name);
    }

    void malformedPinIsReplaced_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("five digits") << QVariant(QStringList{"1", "2", "3", "4", "5"});
        QTest::newRow("letter") << QVariant(QStringList{"1", "2", "3", "4", "5", "x"});
        QTest::newRow("two characters") << QVariant(QStringList{"1", "2", "3", "4", "5", "66"});
        QTest::newRow("one text") << QVariant(QStringLiteral("123456"));
        QTest::newRow("three digits") << QVariant(QStringList{"1", "2", "3"});
        QTest::newRow("non-ASCII digits") << QVariant(QStringList{
            QStringLiteral("\u0661"), QStringLiteral("\u0662"), QStringLiteral("\u0663"),
            QStringLiteral("\u0664"), QStringLiteral("\u0665"), QStringLiteral("\u0666")});
    }
    // Clients paired with the old PIN stop pairing: the user is told, as for any stored value
    // that cannot be read, and the store as it was is kept.
    void malformedPinIsReplaced() {
        QFETCH(QVariant, stored);
        store(UserPreferences::kPinNumberKey, stored);
        prefs.init();
        QVERIFY(UserPreferences::isValidPin(prefs.pinNumber));
        QCOMPARE(QSettings().value(UserPreferences::kPinNumberKey).toStringList(), prefs.pinNumber);
        QCOMPARE(prefs.loadProblems.size(), 1);
        const QString problem = prefs.loadProblems.first();
        QVERIFY2(problem.contains(UserPreferences::kPinNumberKey) &&
                     problem.contains(prefs.location()) &&
                     problem.contains(QLatin1String("kept in")),
                 qPrintable(problem));
        QVERIFY(testing::logText().contains(problem));
    }

    // A value of the wrong type takes its default, that key only; the message names the file
    // and the key, and the file as it was is kept beside it.
    void wrongTypeTakesItsDefaultAndKeepsTheOriginal_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text bit rate")
            << UserPreferences::kBitrateKey << QVariant(QStringLiteral("fast"));
        QTest::newRow("list host name")
            << UserPreferences::kHostNameKey << QVariant(QStringList{"a", "b"});
    }
    void wrongTypeTakesItsDefaultAndKeepsTheOriginal() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        store(UserPreferences::kHostNameKey, QStringLiteral("Living room"));
        store(UserPreferences::kPinNumberKey, QStringList{"9", "8", "7", "6", "5", "4"});
        store(UserPreferences::kBitrateKey, 150.0);
        store(key, value);
        const QString location = QSettings().fileName();
        QMap<QString, QVariant> before;
        for (const QString& k : QSettings().allKeys()) before.insert(k, QSettings().value(k));

        prefs.init();
        QCOMPARE(prefs.loadProblems.size(), 1);
        const QString problem = prefs.loadProblems.first();
        QVERIFY2(problem.contains(key) && problem.contains(QDir::toNativeSeparators(location)),
                 qPrintable(problem));
        QVERIFY(testing::logText().contains(problem));
        // The copy (a file beside the store, or a registry key beside it) holds it all as it was.
        const qsizetype at = problem.lastIndexOf(QLatin1String("kept in ")) + 8;
        QString copyPath = problem.mid(at, problem.size() - at - 1);
        while (copyPath.startsWith(QLatin1Char('\\'))) copyPath.remove(0, 1);
        const QSettings copy(copyPath, QSettings::NativeFormat);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(copy.value(it.key()), it.value());
#ifndef Q_OS_WIN
        QVERIFY(
            !(QFile(copyPath).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)));
        QFile::remove(copyPath);
#endif
        // The other keys keep what was stored.
        QCOMPARE(prefs.pinNumber, (QStringList{"9", "8", "7", "6", "5", "4"}));
        QCOMPARE(prefs.name, key == UserPreferences::kHostNameKey ? QStringLiteral("studio-pc")
                                                                  : QStringLiteral("Living room"));
        QCOMPARE(prefs.bitrate, key == UserPreferences::kBitrateKey ? 100.0 : 150.0);
    }

#ifndef Q_OS_WIN  // a file that cannot be parsed; the registry has no such state
    // A store file that cannot be parsed is said once, for what it is, and made anew from what
    // could be read: later saves do not report a failure that did not happen.
    void unparsableStoreIsSaidOnceAndMadeAnew() {
        const QString file = QSettings().fileName();
        QDir().mkpath(QFileInfo(file).absolutePath());
        {
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("[General\nconfig.hostName=Den\n");
        }
        prefs.init();
        QCOMPARE(prefs.loadProblems.size(), 1);
        QVERIFY2(
            prefs.loadProblems.first().contains(QLatin1String("not in a form that can be read")) &&
                prefs.loadProblems.first().contains(QLatin1String("kept in")),
            qPrintable(prefs.loadProblems.first()));
        QCOMPARE(prefs.name, QStringLiteral("Den"));
        QVERIFY2(prefs.saveError.isEmpty(), qPrintable(prefs.saveError));
        prefs.bitrate = 150;
        QVERIFY(prefs.saveData());
        const QSettings stored;
        QCOMPARE(stored.status(), QSettings::NoError);
        QCOMPARE(stored.value(UserPreferences::kHostNameKey).toString(), QStringLiteral("Den"));
        QCOMPARE(stored.value(UserPreferences::kBitrateKey).toDouble(), 150.0);
        QVERIFY(QFile::exists(file + QStringLiteral(".bak")));
        QFile::remove(file + QStringLiteral(".bak"));
    }

    // A store that is no file is never opened (a pipe would block the start for ever): told
    // like an unreadable store, the defaults stand in, nothing is saved until it is mended.
    void storeThatIsNoFileIsNeverOpened_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
    }
    void storeThatIsNoFileIsNeverOpened() {
        QFETCH(QString, kind);
        const QString file = QSettings().fileName();
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(file), 0600), 0);
        else
            QVERIFY(QDir().mkpath(file));
        prefs.init();
        QCOMPARE(prefs.loadProblems.size(), 1);
        QVERIFY2(prefs.loadProblems.first().contains(file) &&
                     prefs.loadProblems.first().contains(QLatin1String("cannot be used")),
                 qPrintable(prefs.loadProblems.first()));
        QCOMPARE(prefs.name, QStringLiteral("studio-pc"));
        QCOMPARE(prefs.pinNumber.size(), 6);
        QCOMPARE(prefs.bitrate, 100.0);
        QVERIFY(prefs.fallbackPin() == std::nullopt);
        prefs.bitrate = 150;
        QVERIFY(!prefs.saveData());
        QVERIFY(!prefs.saveError.isEmpty());
        QCOMPARE(prefs.location(), QDir::toNativeSeparators(file));
        // Mended: the next save writes the store.
        if (kind == "pipe")
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(QDir(file).removeRecursively());
        QVERIFY(prefs.saveData());
        QCOMPARE(QSettings().value(UserPreferences::kBitrateKey).toDouble(), 150.0);
    }
#endif

    // The engine gets what the slider shows.
    void storedBitRateOutsideTheSliderIsTakenAsShown_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("used");
        QTest::newRow("far above") << 99999.0 << 200.0;
        QTest::newRow("below") << 2.0 << 10.0;
        QTest::newRow("negative") << -50.0 << 10.0;
        QTest::newRow("between steps stays") << 99.5 << 99.5;
        QTest::newRow("rounds into range") << 200.4 << 200.4;
    }
    void storedBitRateOutsideTheSliderIsTakenAsShown() {
        QFETCH(double, stored);
        QFETCH(double, used);
        store(UserPreferences::kBitrateKey, stored);
        prefs.init();
        QCOMPARE(prefs.bitrate, used);
        QVERIFY(prefs.loadProblems.isEmpty());
    }

#ifndef Q_OS_WIN  // made unwritable through the file system, which the registry is not
    // A store that cannot be written is told, never reported as saved.
    void unwritableStoreIsTold() {
        prefs.init();
        // A file where the store's folder should be: nobody, root included, can write there.
        const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        prefs.name = QStringLiteral("elsewhere");
        QVERIFY(!prefs.saveData());
        QVERIFY(!prefs.saveError.isEmpty());
        QVERIFY(testing::logText().contains(QStringLiteral("could not be saved to ") +
                                            prefs.location()));
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY2(prefs.saveData(), qPrintable(prefs.saveError));  // writable again
        QVERIFY(prefs.saveError.isEmpty());
        QCOMPARE(QSettings().value(UserPreferences::kHostNameKey).toString(),
                 QStringLiteral("elsewhere"));
    }
#endif

    // A log that cannot be written is told once, with the system's reason, and shown until an
    // entry is written again.
    void unwritableLogIsToldOnceAndShownUntilMended_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder blocked") << "folder" << QString();
#ifdef Q_OS_LINUX
        // The system's own reason for a write that fails (as a full disk's would).
        QTest::newRow("file size limit") << "limit" << QString::fromLocal8Bit(std::strerror(EFBIG));
        // Opening a pipe to write would wait for a reader for ever.
        QTest::newRow("a pipe") << "pipe" << QStringLiteral("it is not a regular file");
        QTest::newRow("a device") << "device" << QStringLiteral("it is not a regular file");
#endif
    }
    void unwritableLogIsToldOnceAndShownUntilMended() {
        QFETCH(QString, cause);
        QFETCH(QString, reason);
        const QString folder = QFileInfo(testing::logPath()).absolutePath();
        QDir(folder).removeRecursively();
        if (cause == "folder") {
            QFile blocker(folder);  // a file where the log's folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
#ifdef Q_OS_LINUX
        if (cause == "pipe") QCOMPARE(mkfifo(QFile::encodeName(testing::logPath()), 0600), 0);
        if (cause == "device")
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), testing::logPath()));
        // The log may grow no further than it is.
        struct rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, SIG_DFL);
        });
        if (cause == "limit") {
            LogEditor().saveLine(QStringLiteral("the last entry that fits"));
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit = before;
            limit.rlim_cur = rlim_t(QFileInfo(testing::logPath()).size());
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
#endif
        QSignalSpy failed(&LogHealth::instance(), &LogHealth::failed);
        FailureBoard& board = FailureBoard::instance();
        LogEditor log;
        for (int i = 0; i < 3; ++i) log.saveLine(QStringLiteral("entry %1").arg(i));
        QCOMPARE(failed.size(), 1);
        const QString line = board.line(FailureBoard::Kind::log);
        QVERIFY2(line.startsWith(
                     QStringLiteral("The log cannot be written: ") +
                     QDir::toNativeSeparators(cause == "folder" ? folder : testing::logPath())),
                 qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("Unknown error")) && line.contains(reason),
                 qPrintable(line));
        // Mended: the next entry is written and the line goes.
        if (cause == "folder") {
            QFile::remove(folder);
        } else if (cause == "limit") {
#ifdef Q_OS_LINUX
            setrlimit(RLIMIT_FSIZE, &before);
#endif
        } else {
            QFile::remove(testing::logPath());
        }
        log.saveLine(QStringLiteral("written again"));
        QVERIFY(board.line(FailureBoard::Kind::log).isEmpty());
        QVERIFY(testing::logText().endsWith(QLatin1String("written again")));
        QVERIFY(LogHealth::instance().failure().isEmpty());
    }

    // A log that grew to its limit is moved aside once (a huge one found at start too, unread),
    // and a flood of one entry is written a few times and then counted.
    void logIsBoundedInSizeAndFloods() {
        LogEditor first;
        first.saveLine(QStringLiteral("old"));
        {
            QFile grown(testing::logPath());
            QVERIFY(grown.open(QIODevice::Append));
            QVERIFY(grown.resize(LogEditor::kMaxLogBytes * 3));  // left by an older version
        }
        LogEditor log;
        log.saveLine(QStringLiteral("after the move"));
        QCOMPARE(QFileInfo(testing::logPath() + ".1").size(), LogEditor::kMaxLogBytes * 3);
        QVERIFY(testing::logText().endsWith(QLatin1String("]after the move")));
        QVERIFY(QFileInfo(testing::logPath()).size() < 100);
        // Once more: the predecessor is replaced, never a third file.
        QVERIFY(QFile::resize(testing::logPath(), LogEditor::kMaxLogBytes - 10));
        log.saveLine(QStringLiteral("second move"));
        QCOMPARE(QFileInfo(testing::logPath() + ".1").size(), LogEditor::kMaxLogBytes - 10);
        QVERIFY(!QFileInfo::exists(testing::logPath() + ".2"));

        for (int i = 0; i < 1000; ++i) log.saveLine(QStringLiteral("service is connected."));
        log.saveLine(QStringLiteral("something else"));
        const QString text = testing::logText();
        QCOMPARE(text.count(QLatin1String("]service is connected.")), LogEditor::kRepeatsWritten);
        QVERIFY2(text.contains(QStringLiteral("](the entry before was repeated %1 more times)")
                                   .arg(1000 - LogEditor::kRepeatsWritten)),
                 qPrintable(text.right(400)));
        QVERIFY(text.endsWith(QLatin1String("]something else")));
    }

    void logLineFormat() {
        Clock::setForTesting([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)); });
        LogEditor log;
        log.createLogFile();
        log.editLog(QStringLiteral("service is connected."));
        log.editLog(QStringLiteral("[start_bloc] varnoth-desktop is started\n"));
        log.editLog(QStringLiteral("[core] Websocket is done."));
        // The packaged template is empty, so the file begins with an empty line.
        QCOMPARE(testing::logText(),
                 QStringLiteral("\n[2024/3/7][9:5:3]service is connected."
                                "\n[2024/3/7][9:5:3][start_bloc] varnoth-desktop is started\n"
                                "\n[2024/3/7][9:5:3][core] Websocket is done."));
        QCOMPARE(LogEditor::formatEntry(QDateTime(QDate(2031, 12, 25), QTime(23, 59, 0)), "x"),
                 QStringLiteral("\n[2031/12/25][23:59:0]x"));
    }

    void removedLogDirectoryIsMadeAgainBeforeTheNextEntry() {
        LogEditor log;
        log.createLogFile();
        log.editLog(QStringLiteral("first"));
        QVERIFY(QDir(QFileInfo(testing::logPath()).path()).removeRecursively());
        log.createLogFile();
        log.editLog(QStringLiteral("second"));
        const QString text = testing::logText();
        QVERIFY(!text.contains(QLatin1String("first")));
        QVERIFY(text.endsWith(QLatin1String("second")));
    }

    void entryWithoutLogFileIsDropped() {
        LogEditor log;  // no createLogFile: nothing to write to
        log.editLog(QStringLiteral("lost"));
        QVERIFY(!QFile::exists(testing::logPath()));
    }

    void existingLogKeepsItsText() {
        QDir().mkpath(QFileInfo(testing::logPath()).path());
        QFile file(testing::logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
        file.close();
        LogEditor log;
        log.createLogFile();
        log.editLog(QStringLiteral("later"));
        QVERIFY(testing::logText().startsWith(QLatin1String("earlier\n[")));
    }
};

VARNOTH_TEST_MAIN(TestStorage, QCoreApplication)
#include "tst_storage.moc"
