// The admin channel goes to the loopback address on which the engine itself listens, never
// to a listener of another program on the other loopback family at the same port.
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebSocket>

#include "platform/loopback_listener.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "test_support.h"

namespace {

// A port that is free on both loopback addresses now.
quint16 freePortOnBothFamilies() {
    // The system picks a free IPv4 port, say 50123, and the same number is then tried on ::1. If
    // it is taken there, both sockets close and a new port is drawn. Both also close on return,
    // which leaves the port free for the caller to hand out. After 50 failed draws the result is
    // 0, which callers must check.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer v4;
        if (!v4.listen(QHostAddress::LocalHost, 0)) continue;
        QTcpServer v6;
        if (v6.listen(QHostAddress::LocalHostIPv6, v4.serverPort())) return v4.serverPort();
    }
    return 0;
}

}  // namespace

// The tests share one Core and steer the engine through environment variables, so a test that
// starts the core also shuts it down and clears what it set. The foreign listener must be a
// separate process: a second socket in this one would count as our own.
class TestLoopback : public QObject {
    Q_OBJECT

    // Another program listening on a loopback address at `port` (IPv6 unless `v4`).
    void squat(QProcess& other, quint16 port, bool v4 = false) {
        QStringList arguments{QString::number(port)};
        if (v4) arguments << QStringLiteral("4");
        other.start(
            qEnvironmentVariable("VARNOTH_FIXTURE_DIR") + QStringLiteral("/loopback-squatter"),
            arguments);
        // A failed check here returns from this helper only, so callers must test
        // currentTestFailed() before going on. Waiting for output also ensures that the other
        // program has reported in before the port is used.
        QVERIFY(other.waitForReadyRead(5000));
        // Reading this line removes it from the buffer, so a later readAll() returns only what was
        // printed afterwards.
        QCOMPARE(other.readLine().trimmed(), QByteArray("listening"));
    }

private slots:
    void initTestCase() {
        UserPreferences::instance().init();
        Core::instance().init();
    }

    void ownListenerIsFoundAndOthersAreNot() {
        QTcpServer ours;
        QVERIFY(ours.listen(QHostAddress::LocalHost, 0));
        // Being under Wine is not enough to skip: the test still runs there if our own listener is
        // found.
        if (testing::underWine() && !ownLoopbackListener(ours.serverPort()).address)
            QSKIP("Wine's GetExtendedTcpTable reports no owning process ids");
        QCOMPARE(ownLoopbackListener(ours.serverPort()).address,
                 QHostAddress(QHostAddress::LocalHost));
        QTcpServer ours6;
        QVERIFY(ours6.listen(QHostAddress::LocalHostIPv6, 0));
        QCOMPARE(ownLoopbackListener(ours6.serverPort()).address,
                 QHostAddress(QHostAddress::LocalHostIPv6));

        const quint16 port = freePortOnBothFamilies();
        QVERIFY(port != 0);
        // Nothing listens at the port yet. The same answer is expected again once the other
        // process holds it, so a foreign listener counts as none.
        QCOMPARE(ownLoopbackListener(port).address, std::nullopt);
        QProcess other;
        squat(other, port);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ownLoopbackListener(port).address, std::nullopt);  // not ours
        other.kill();
        other.waitForFinished();
    }

    // An engine that also serves the network listens on a wildcard address: it is reached
    // on that family's loopback address.
    void wildcardListenerOfOursIsReachedOnLoopback_data() {
        QTest::addColumn<int>("listening");
        QTest::addColumn<QHostAddress>("reached");
        // The address travels as an int and is cast back to SpecialAddress before listening.
        QTest::newRow("0.0.0.0") << int(QHostAddress::AnyIPv4)
                                 << QHostAddress(QHostAddress::LocalHost);
        QTest::newRow(":: alone") << int(QHostAddress::AnyIPv6)
                                  << QHostAddress(QHostAddress::LocalHostIPv6);
        // A dual-stack socket could be reached on either family; ::1 is the expected answer.
        QTest::newRow(":: with IPv4")
            << int(QHostAddress::Any) << QHostAddress(QHostAddress::LocalHostIPv6);
    }
    void wildcardListenerOfOursIsReachedOnLoopback() {
        QFETCH(int, listening);
        QFETCH(QHostAddress, reached);
        QTcpServer ours;
        QVERIFY(ours.listen(QHostAddress(QHostAddress::SpecialAddress(listening)), 0));
        if (testing::underWine() && !ownLoopbackListener(ours.serverPort()).address)
            QSKIP("Wine's GetExtendedTcpTable reports no owning process ids");
        QCOMPARE(ownLoopbackListener(ours.serverPort()).address, reached);
    }

    // The engine answers a port on which it does not listen on loopback (or at all), and
    // another user listens there on 127.0.0.1: the admin key is never sent, and the status
    // that cannot be read says why. An engine on [::] alone is reached on ::1.
    void adminKeyGoesOnlyToTheEnginesOwnListener_data() {
        QTest::addColumn<QByteArray>("engineListens");
        QTest::addColumn<bool>("opens");
        QTest::newRow("engine on [::] alone") << QByteArray("any6") << true;
        // The first column is not read in this row, because `opens` is false.
        QTest::newRow("engine not at that port") << QByteArray() << false;
    }
    void adminKeyGoesOnlyToTheEnginesOwnListener() {
        QFETCH(QByteArray, engineListens);
        QFETCH(bool, opens);
        const quint16 port = freePortOnBothFamilies();
        QVERIFY(port != 0);
        QProcess other;
        squat(other, port, true);
        if (QTest::currentTestFailed()) return;
        {
            // The probe has its own port and closes at the end of this block, before the core
            // starts.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            if (testing::underWine() && !ownLoopbackListener(probe.serverPort()).address)
                QSKIP("Wine's GetExtendedTcpTable reports no owning process ids");
        }
        // QVERIFY and QCOMPARE return from the function on failure, so only a guard clears these
        // variables on every path and keeps them out of the next test.
        const auto restore = qScopeGuard([] {
            qunsetenv("VARNOTH_ENGINE_PORT");
            qunsetenv("VARNOTH_ENGINE_LISTEN");
            qunsetenv("VARNOTH_ENGINE_START_RESULT");
        });
        if (opens) {
            qputenv("VARNOTH_ENGINE_PORT", QByteArray::number(port));
            qputenv("VARNOTH_ENGINE_LISTEN", engineListens);
        } else {
            qputenv("VARNOTH_ENGINE_START_RESULT", QByteArray::number(port));
        }
        Core& core = Core::instance();
        QSignalSpy opened(&core, &Core::channelOpened);
        QSignalSpy failed(&core, &Core::channelFailed);
        core.startup({});
        // Waiting for either signal lets a wrong outcome end the wait at once and fail in the
        // checks below, rather than use up the five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty() || !failed.isEmpty(), 5000);
        if (opens) {
            QCOMPARE(opened.size(), 1);
            // The other program holds only the IPv4 side, so a peer of ::1 shows that the channel
            // went to the engine.
            QCOMPARE(core.webSocket->peerAddress(), QHostAddress(QHostAddress::LocalHostIPv6));
        } else {
            QCOMPARE(failed.size(), 1);
            QVERIFY2(core.monitoringProblem().contains(QString::number(port)),
                     qPrintable(core.monitoringProblem()));
        }
        core.shutdown();
        // The wait keeps the event loop running, so late output from the other process can still
        // arrive. Anything it printed after its first line fails the test and is shown as the
        // message.
        QTest::qWait(200);
        const QByteArray told = other.readAll();
        QVERIFY2(told.isEmpty(), told.constData());
        other.kill();
        other.waitForFinished();
    }

    void channelNeverReachesAnotherProgramsListener() {
        const quint16 port = freePortOnBothFamilies();
        QVERIFY(port != 0);
        QProcess other;
        squat(other, port);
        if (QTest::currentTestFailed()) return;

        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            if (testing::underWine() && !ownLoopbackListener(probe.serverPort()).address)
                QSKIP("Wine's GetExtendedTcpTable reports no owning process ids");
        }
        qputenv("VARNOTH_ENGINE_PORT", QByteArray::number(port));
        Core& core = Core::instance();
        // The spy has to exist before startup(), since it records only signals emitted after its
        // creation.
        QSignalSpy opened(&core, &Core::channelOpened);
        core.startup({});
        QVERIFY(opened.wait(5000));
        qunsetenv("VARNOTH_ENGINE_PORT");
        QCOMPARE(core.webSocket->peerAddress(), QHostAddress(QHostAddress::LocalHost));
        // The port is the same for both programs, so the address check above is what tells them
        // apart; this one confirms that the engine did use the contested port.
        QCOMPARE(core.webSocket->peerPort(), port);
        core.shutdown();
        QTest::qWait(200);
        const QByteArray told = other.readAll();
        QVERIFY2(told.isEmpty(), told.constData());
        other.kill();
        other.waitForFinished();
    }
};

VARNOTH_TEST_MAIN(TestLoopback, QCoreApplication)
#include "tst_loopback.moc"
