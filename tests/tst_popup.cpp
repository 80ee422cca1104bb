// The tray popup window against a stand-in for the main window (window 0), and the window
// channel between real processes.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtEndian>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "blocs/tray_start_bloc.h"
#include "platform/window_channel.h"
#include "platform/window_channel_os.h"
#include "test_support.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/ui_switch.h"
#include "ui/system_tray/popup_menu.h"
#include "ui/system_tray/popup_menu_content.h"

namespace {

// Window 0 as the popup sees it: it takes every call and remembers it.
struct MainWindowPeer {
    MainWindowPeer() : channel(0) {
        QVERIFY(channel.listen());
        channel.setHandler([this](const WindowChannel::Call& call) {
            received << QStringLiteral("%1:%2").arg(call.from).arg(call.argument);
        });
    }
    WindowChannel channel;
    QStringList received;
};

// Calls `seen` for each event of one type that reaches an object.
class EventWatch : public QObject {
public:
    EventWatch(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : _type(type), _seen(std::move(seen)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == _type) _seen();
        return false;
    }

private:
    QEvent::Type _type;
    std::function<void()> _seen;
};

QByteArray rawFrame(const QByteArray& body, qint32 length) {
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(length, out.data());
    return out + body;
}

}  // namespace

class TestPopup : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowPeer> main;
    std::unique_ptr<WindowChannel> channel;
    std::unique_ptr<PopupMenu> popup;
    // Short ticks keep the test quick; Wine turns timers and pipes around more slowly.
    const int tick = testing::underWine() ? 250 : 60;

    void openPopup(const QJsonObject& args = {}) {
        channel = std::make_unique<WindowChannel>(1);
        QVERIFY(channel->listen());
        popup = std::make_unique<PopupMenu>(1, args, channel.get());
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
        QTRY_VERIFY(main->received.contains("1:Already"));
        main->received.clear();
    }

    void sendToPopup(const QString& text) {
        bool answered = false;
        main->channel.send(1, "onSend", text, [&](bool ok, const QString&) { answered = ok; });
        QTRY_VERIFY(answered);
    }

private slots:
    void initTestCase() { PopupMenu::tickMs = tick; }

    void init() { main = std::make_unique<MainWindowPeer>(); }

    void cleanup() {
        popup.reset();
        channel.reset();
        main.reset();
    }

    void switchFromTheArgumentMap_data() {
        QTest::addColumn<QJsonObject>("args");
        QTest::addColumn<bool>("on");
        QTest::newRow("true under any key") << QJsonObject{{"whatever", true}} << true;
        QTest::newRow("true among others") << QJsonObject{{"x", 4}, {"running", true}} << true;
        QTest::newRow("false") << QJsonObject{{"started", false}} << false;
        QTest::newRow("the text true") << QJsonObject{{"started", "true"}} << false;
        QTest::newRow("empty") << QJsonObject{} << false;
    }
    void switchFromTheArgumentMap() {
        QFETCH(QJsonObject, args);
        QFETCH(bool, on);
        openPopup(args);
        QCOMPARE(popup->_started, on);
        QCOMPARE(popup->content()->startSwitch()->value(), on);
    }

    // Sends StartTimer and answers how long after the popup's answer (given once it began
    // counting) it hid itself: a busy machine can only make the countdown look longer, never
    // shorter. 0: hidden before it answered; -1: not hidden within 20 ticks.
    qint64 hiddenAfterStartTimer() {
        QElapsedTimer sinceAnswer;
        qint64 hiddenAfter = -1;
        EventWatch hides(popup.get(), QEvent::Hide,
                         [&] { hiddenAfter = sinceAnswer.isValid() ? sinceAnswer.elapsed() : 0; });
        main->channel.send(1, "onSend", "StartTimer", [&](bool ok, const QString&) {
            if (ok) sinceAnswer.start();
        });
        (void)QTest::qWaitFor([&] { return hiddenAfter >= 0; }, 20 * PopupMenu::tickMs);
        return hiddenAfter;
    }

    void countdownHidesAfterThreeTicks() {
        openPopup();
        const int longTick = qMax(tick, 200);
        PopupMenu::tickMs = longTick;
        const auto restore = qScopeGuard([this] { PopupMenu::tickMs = tick; });
        const qint64 hiddenAfter = hiddenAfterStartTimer();
        // A coarse timer may fire up to 5% early; a tick short would be two ticks.
        QVERIFY2(hiddenAfter >= longTick * 5 / 2,
                 qPrintable(QStringLiteral("hidden after %1 ms").arg(hiddenAfter)));
        QTRY_COMPARE(main->received, QStringList{"1:MenuClosed"});
        QTest::qWait(longTick * 4);
        QCOMPARE(main->received, QStringList{"1:MenuClosed"});  // once
    }

    void pointerStopsTheCountdownAndLeavingCloses() {
        openPopup();
        sendToPopup("StartTimer");
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(popup.get(), &enter);
        QTest::qWait(tick * 5);
        QVERIFY(popup->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(popup.get(), &leave);
        QVERIFY(!popup->isVisible());
        QTRY_COMPARE(main->received, QStringList{"1:MenuClosed"});
    }

    // The countdown is for the pointer: a key stops it, it never starts while a screen reader
    // listens, and Escape closes the popup as it closes a menu.
    void keyboardAndReaderKeepThePopup_data() {
        QTest::addColumn<bool>("reader");
        QTest::newRow("a key") << false;
        QTest::newRow("a reader") << true;
    }
    void keyboardAndReaderKeepThePopup() {
        QFETCH(bool, reader);
        openPopup();
        setReaderListensForTesting(reader);
        const auto quiet = qScopeGuard([] { setReaderListensForTesting(false); });
        if (!reader) QTest::keyClick(popup->content(), Qt::Key_Tab);
        sendToPopup("StartTimer");
        QVERIFY(!popup->closeTimer || !popup->closeTimer->isActive());
        QTest::qWait(tick * 5);
        QVERIFY(popup->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(popup.get()),
                        Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QTRY_COMPARE(main->received, QStringList{"1:MenuClosed"});
    }

    // The second call comes in the countdown's last tick, whatever the machine's pace, and
    // the popup then stays for a whole countdown more.
    void secondStartTimerStartsAgain() {
        openPopup();
        const int longTick = qMax(tick, 400);
        PopupMenu::tickMs = longTick;
        const auto restore = qScopeGuard([this] { PopupMenu::tickMs = tick; });
        sendToPopup("StartTimer");
        QTRY_COMPARE_WITH_TIMEOUT(popup->_ticks, 2, 20 * longTick);
        const qint64 hiddenAfter = hiddenAfterStartTimer();
        QVERIFY2(hiddenAfter >= longTick * 5 / 2,
                 qPrintable(QStringLiteral("hidden %1 ms after the second call").arg(hiddenAfter)));
    }

    void switchSendsStartOnceAndIncomingStartSendsNothing() {
        openPopup();
        QTest::mouseClick(popup->content()->startSwitch(), Qt::LeftButton);
        QTRY_VERIFY(popup->content()->startSwitch()->value());
        QTRY_COMPARE(main->received, QStringList{"1:Start"});
        QTest::qWait(UISwitch::kRestMs + 50);
        sendToPopup("Stop");
        QTRY_VERIFY(!popup->content()->startSwitch()->value());
        sendToPopup("Start");
        QTRY_VERIFY(popup->content()->startSwitch()->value());
        QTest::qWait(100);
        QCOMPARE(main->received, QStringList{"1:Start"});
    }

    void openAndQuit_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Open") << "Open";
        QTest::newRow("Quit") << "Quit";
    }
    void openAndQuit() {
        QFETCH(QString, button);
        openPopup();
        QPushButton* b =
            button == "Open" ? popup->content()->openButton() : popup->content()->quitButton();
        QCOMPARE(b->text(), button);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QTRY_COMPARE(main->received.size(), 2);
        QCOMPARE(main->received, (QStringList{"1:" + button, "1:MenuClosed"}));
    }

    void alreadyClosesThePopup() {
        openPopup();
        QSignalSpy closed(popup.get(), &PopupMenu::closedForGood);
        sendToPopup("Already");
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(!popup->isVisible());
    }

    void waitedCallsToAMissingWindowFail() {
        openPopup();
        main.reset();  // window 0 is gone
        popup->_onStop();
        popup->_closeMenu();
        QTRY_COMPARE(popup->failures.size(), 2);
        QVERIFY(popup->failures[0].startsWith("Stop: "));
        QVERIFY(popup->failures[1].startsWith("MenuClosed: "));
    }

    void peerGoneWhileACallWaitsFailsThatCallAtOnce() {
        if (testing::underWine())
            QSKIP("Wine's named pipes do not report a peer that closed while a read waits");
        // A window that takes the call and disappears before it answers.
        QLocalServer vanishing;
        QLocalServer::removeServer(WindowChannel::serverName(7));
        QVERIFY(vanishing.listen(WindowChannel::serverName(7)));
        connect(&vanishing, &QLocalServer::newConnection, &vanishing, [&] {
            QLocalSocket* peer = vanishing.nextPendingConnection();
            connect(peer, &QLocalSocket::readyRead, peer, [peer] {
                peer->readAll();
                peer->abort();
                peer->deleteLater();
            });
        });
        WindowChannel::setTimeoutForTesting(20000);
        QElapsedTimer clock;
        clock.start();
        bool done = false, ok = true;
        QString error;
        main->channel.send(7, "onSend", "Open", [&](bool o, const QString& e) {
            done = true;
            ok = o;
            error = e;
        });
        QTRY_VERIFY(done);
        WindowChannel::setTimeoutForTesting(3000);
        QVERIFY(!ok);
        QVERIFY2(error.contains("window 7 went away"), qPrintable(error));
        QVERIFY(clock.elapsed() < 2000);  // not the timeout
        // The channel still serves the next call.
        WindowChannel other(3);
        bool served = false;
        other.send(0, "onSend", "Open", [&](bool o, const QString&) { served = o; });
        QTRY_VERIFY(served);
    }

    // A lock left by a holder that died names a process id that may now be anyone's, this
    // very process's too (named as a program names itself before it sets its name): the
    // channel still opens. A live holder's lock stays.
    void channelTakesTheLockOfAHolderThatDied() {
        {
            QFile left(WindowChannel::lockPath(6));
            QVERIFY(left.open(QIODevice::WriteOnly));
            const QString image =
                QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
            left.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                       image.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
        }
        {
            WindowChannel reused(6);
            QVERIFY2(reused.listen(), qPrintable(reused.listenError()));
            WindowChannel second(6);
            QVERIFY(!second.listen());
            QVERIFY2(second.listenError().contains("window 6 is already open"),
                     qPrintable(second.listenError()));
        }
        QVERIFY(!QFile::exists(WindowChannel::lockPath(6)));
    }

    void windowWithoutHandlerRefusesCalls() {
        WindowChannel silent(5);
        QVERIFY(silent.listen());
        bool done = false, ok = true;
        QString error;
        main->channel.send(5, "onSend", "Start", [&](bool o, const QString& e) {
            done = true;
            ok = o;
            error = e;
        });
        QTRY_VERIFY(done);
        QVERIFY(!ok);
        QVERIFY(error.contains("takes no calls"));
    }

    void frameReader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::newRow("short header")
            << QByteArray("\0\0", 2) << int(FrameReader::Result::needMore);
        QTest::newRow("partial body") << rawFrame("{}", 10) << int(FrameReader::Result::needMore);
        QTest::newRow("whole") << rawFrame("{}", 2) << int(FrameReader::Result::frame);
        QTest::newRow("zero length") << rawFrame("", 0) << int(FrameReader::Result::bad);
        QTest::newRow("negative length") << rawFrame("x", -5) << int(FrameReader::Result::bad);
        QTest::newRow("oversized")
            << rawFrame("x", WindowChannel::kMaxFrameBytes + 1) << int(FrameReader::Result::bad);
    }
    void frameReader() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QByteArray frame;
        QCOMPARE(int(FrameReader().next(bytes, frame)), result);
    }

    void garbageConnectionIsDroppedOthersGoOn() {
        QSignalSpy bad(&main->channel, &WindowChannel::badFrame);
        QLocalSocket garbage;
        garbage.connectToServer(WindowChannel::serverName(0));
        QVERIFY(garbage.waitForConnected(2000));
        garbage.write(rawFrame("this is not a call", 18));
        QTRY_COMPARE(bad.size(), 1);
        QTRY_COMPARE(garbage.state(), QLocalSocket::UnconnectedState);
        QLocalSocket huge;
        huge.connectToServer(WindowChannel::serverName(0));
        QVERIFY(huge.waitForConnected(2000));
        huge.write(rawFrame("", 1 << 30));
        QTRY_COMPARE(bad.size(), 2);
        // A well-formed caller is still served.
        WindowChannel other(3);
        bool ok = false;
        other.send(0, "onSend", "Open", [&](bool o, const QString&) { ok = o; });
        QTRY_VERIFY(ok);
        QCOMPARE(main->received.last(), QStringLiteral("3:Open"));
    }

    void idleConnectionsAreCappedAndDropped() {
        WindowChannel::setIdleTimeoutForTesting(500);
        WindowChannel& channel = main->channel;
        // Each refusal and each drop leaves a developer's trace.
        QLoggingCategory::setFilterRules(QStringLiteral("varnoth.windowchannel.debug=true"));
        const auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        for (int i = 0; i < 8; ++i) {
            QTest::ignoreMessage(
                QtDebugMsg, QRegularExpression("window 0 refused a connection: 32 connections"));
        }
        for (int i = 0; i < WindowChannel::kMaxConnections; ++i) {
            QTest::ignoreMessage(QtDebugMsg, "window 0 dropped a silent connection");
        }
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < WindowChannel::kMaxConnections + 8; ++i) {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(WindowChannel::serverName(0));
            QVERIFY(socket->waitForConnected(2000));
            idle.push_back(std::move(socket));
        }
        QTRY_COMPARE(channel.connectionCount(), WindowChannel::kMaxConnections);
        // Those beyond the cap were closed at once.
        QTRY_VERIFY(std::count_if(idle.begin(), idle.end(), [](const auto& s) {
                        return s->state() == QLocalSocket::UnconnectedState;
                    }) == 8);
        // Silent ones go after the idle time; then callers are served again.
        QTRY_COMPARE_WITH_TIMEOUT(channel.connectionCount(), 0, 3000);
        QTRY_VERIFY(std::all_of(idle.begin(), idle.end(), [](const auto& s) {
            return s->state() == QLocalSocket::UnconnectedState;
        }));
        WindowChannel::setIdleTimeoutForTesting(10000);
        WindowChannel other(3);
        bool ok = false;
        other.send(0, "onSend", "Open", [&](bool o, const QString&) { ok = o; });
        QTRY_VERIFY(ok);
    }

#ifndef Q_OS_WIN  // the XDG folders; on Windows the files are in %TEMP%
    // The channel's files are the runtime folder's: a blocked data folder does not stop a
    // popup, and a blocked runtime folder is named as such, not as a window already open.
    void channelFilesLiveInTheRuntimeFolder_data() {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("error");
        QTest::newRow("data folder blocked") << "data" << QString();
        QTest::newRow("lock file blocked") << "runtime"
                                           << "cannot make its lock file";
    }
    void channelFilesLiveInTheRuntimeFolder() {
        QFETCH(QString, blocked);
        QFETCH(QString, error);
        QTemporaryDir home;
        QFile blocker(home.filePath("blocked"));  // a file where a folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QDir(home.path()).mkpath("run");
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", blocked == "data" ? home.filePath("blocked") : home.path());
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("VARNOTH_RUNTIME_DIR", home.filePath("run"));
        if (blocked == "runtime") {  // a folder where the lock file should be
            const QByteArray ours = qgetenv("VARNOTH_RUNTIME_DIR");
            qputenv("VARNOTH_RUNTIME_DIR", home.filePath("run").toLocal8Bit());
            QVERIFY(QDir().mkpath(WindowChannel::lockPath(1)));
            qputenv("VARNOTH_RUNTIME_DIR", ours);
        }
        QProcess popup;
        popup.setProcessEnvironment(env);
        popup.start(qEnvironmentVariable("VARNOTH_BIN_DIR") + "/varnoth",
                    {"multi_window", "1", ""});
        QVERIFY(popup.waitForStarted(5000));
        if (error.isEmpty()) {
            QVERIFY(!popup.waitForFinished(1500));  // it runs and listens
            QVERIFY(QFileInfo(home.filePath("run")).isDir());
            QVERIFY(!QDir(home.filePath("run")).entryList({"varnoth-window-*"}).isEmpty());
            popup.kill();
            popup.waitForFinished();
        } else {
            QVERIFY(popup.waitForFinished(10000));
            QCOMPARE(popup.exitCode(), 1);
            const QString errors = QString::fromLocal8Bit(popup.readAllStandardError());
            QVERIFY2(errors.contains(error) && !errors.contains("already open"),
                     qPrintable(errors));
        }
    }
#endif

#ifndef Q_OS_WIN  // the runtime folders; on Windows the files are in the user's own %TEMP%
    // The session's runtime folder may be missing, open to all or another user's (a name made
    // first): the channel's socket and the lock then go to a folder of the user's own in the
    // home's cache folder, or nowhere, never to a shared one.
    void channelNeverUsesAFolderOthersCanEnter_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("cacheUsable");
        QTest::newRow("runtime folder ours") << "ours" << true;
        QTest::newRow("no runtime folder") << "missing" << true;
        QTest::newRow("runtime folder open to all") << "open" << true;
        QTest::newRow("runtime folder of another user") << "other" << true;
        QTest::newRow("no folder of our own at all") << "other" << false;
    }
    void channelNeverUsesAFolderOthersCanEnter() {
        QFETCH(QString, runtime);
        QFETCH(bool, cacheUsable);
        if (runtime == "other" && getuid() != 0)
            QSKIP("making a folder of another user needs root");
        QTemporaryDir dir;
        const QString run = dir.filePath("run");
        if (runtime != "missing") QVERIFY(QDir().mkpath(run));
        if (runtime == "ours") QVERIFY(chmod(QFile::encodeName(run).constData(), 0700) == 0);
        if (runtime == "open") QVERIFY(chmod(QFile::encodeName(run).constData(), 0777) == 0);
        if (runtime == "other") {
            QVERIFY(chmod(QFile::encodeName(run).constData(), 0700) == 0);
            QVERIFY(chown(QFile::encodeName(run).constData(), 65534, 65534) == 0);
        }
        const QString home = dir.filePath("home");
        QVERIFY(QDir().mkpath(home));
        if (!cacheUsable) {
            QFile blocker(home + "/.cache");  // a file where the cache folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString folder = window_channel_os::privateFolderIn(run, home);
        if (!cacheUsable) {
            QVERIFY2(folder.isEmpty(), qPrintable(folder));
            return;
        }
        QCOMPARE(folder, runtime == "ours" ? run : home + "/.cache/varnoth-runtime");
        struct stat info {};
        QVERIFY(lstat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(info.st_uid, getuid());
        QCOMPARE(info.st_mode & 077, 0u);
    }

    // A folder named for tests is used only when it is private; otherwise there is none, and
    // the channel says so instead of listening anywhere else.
    void namedFolderMustBePrivate() {
        QTemporaryDir dir;
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QByteArray saved = qgetenv("VARNOTH_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { qputenv("VARNOTH_RUNTIME_DIR", saved); });
        qputenv("VARNOTH_RUNTIME_DIR", QFile::encodeName(dir.path()));
        QVERIFY(WindowChannel::folder().isEmpty());
        WindowChannel channel(4);
        QVERIFY(!channel.listen());
        QVERIFY2(channel.listenError().contains("no folder of this user's own"),
                 qPrintable(channel.listenError()));
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);
        QCOMPARE(WindowChannel::folder(), dir.path());
        QVERIFY(channel.listen());
        QCOMPARE(QFileInfo(WindowChannel::serverName(4)).absolutePath(), dir.path());
    }
#endif

    // A caller that trickles a frame a byte at a time loses its connection; whole frames
    // are served.
    void frameMustArriveWhole() {
        WindowChannel::setFrameTimeoutForTesting(400);
        const auto reset = qScopeGuard([] { WindowChannel::setFrameTimeoutForTesting(3000); });
        QLocalSocket slow;
        slow.connectToServer(WindowChannel::serverName(0));
        QVERIFY(slow.waitForConnected(2000));
        const QByteArray body = R"({"id":1,"from":3,"method":"onSend","argument":"Open"})";
        const QByteArray call = rawFrame(body, qint32(body.size()));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 30 && slow.state() == QLocalSocket::ConnectedState; ++i) {
            slow.write(call.mid(i, 1));
            slow.flush();
            QTest::qWait(100);  // well inside the idle time, so only the frame's time can end it
        }
        QCOMPARE(slow.state(), QLocalSocket::UnconnectedState);
        QVERIFY(clock.elapsed() < 2000);
        QTRY_COMPARE(main->channel.connectionCount(), 0);
        bool ok = false;
        WindowChannel other(3);
        other.send(0, "onSend", "Open", [&](bool o, const QString&) { ok = o; });
        QTRY_VERIFY(ok);
    }

    void twoProcesses() {
        // The built program as a popup (window 1), this test as the main window.
        QProcess popupProcess;
        popupProcess.start(qEnvironmentVariable("VARNOTH_BIN_DIR") + "/varnoth",
                           {"multi_window", "1", R"({"started":true})"});
        QVERIFY(popupProcess.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(main->received.contains("1:Already"), 10000);
        bool ok = false;
        main->channel.send(1, "onSend", "Stop", [&](bool o, const QString&) { ok = o; });
        QTRY_VERIFY(ok);
        main->channel.send(1, "onSend", "Already");  // closes it for good
        QTRY_COMPARE_WITH_TIMEOUT(popupProcess.state(), QProcess::NotRunning, 5000);
        QCOMPARE(popupProcess.exitCode(), 0);
    }
};

VARNOTH_TEST_MAIN(TestPopup, QApplication)
#include "tst_popup.moc"
