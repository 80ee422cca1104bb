// The admin channel goes to the loopback address on which the engine itself listens, never
// to a listener of another program on the other loopback family at the same port.
#include <QProcess>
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
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer v4;
        if (!v4.listen(QHostAddress::LocalHost, 0)) continue;
        QTcpServer v6;
        if (v6.listen(QHostAddress::LocalHostIPv6, v4.serverPort())) return v4.serverPort();
    }
    return 0;
}

}  // namespace

class TestLoopback : public QObject {
    Q_OBJECT

    // Another program listening on the IPv6 loopback address at `port`.
    void squat(QProcess& other, quint16 port) {
        other.start(
            qEnvironmentVariable("VARNOTH_FIXTURE_DIR") + QStringLiteral("/loopback-squatter"),
            {QString::number(port)});
        QVERIFY(other.waitForReadyRead(5000));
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
        if (testing::underWine() && !ownLoopbackListener(ours.serverPort()))
            QSKIP("Wine's GetExtendedTcpTable reports no owning process ids");
        QCOMPARE(ownLoopbackListener(ours.serverPort()), QHostAddress(QHostAddress::LocalHost));
        QTcpServer ours6;
        QVERIFY(ours6.listen(QHostAddress::LocalHostIPv6, 0));
        QCOMPARE(ownLoopbackListener(ours6.serverPort()),
                 QHostAddress(QHostAddress::LocalHostIPv6));

        const quint16 port = freePortOnBothFamilies();
        QVERIFY(port != 0);
        QCOMPARE(ownLoopbackListener(port), std::nullopt);
        QProcess other;
        squat(other, port);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ownLoopbackListener(port), std::nullopt);  // not ours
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
            if (testing::underWine() && !ownLoopbackListener(probe.serverPort()))
                QSKIP("Wine's GetExtendedTcpTable reports no owning process ids");
        }
        qputenv("VARNOTH_ENGINE_PORT", QByteArray::number(port));
        Core& core = Core::instance();
        QSignalSpy opened(&core, &Core::channelOpened);
        core.startup({});
        QVERIFY(opened.wait(5000));
        qunsetenv("VARNOTH_ENGINE_PORT");
        QCOMPARE(core.webSocket->peerAddress(), QHostAddress(QHostAddress::LocalHost));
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
