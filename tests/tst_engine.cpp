// The stand-in engine on its own: start-up text, TLS admin endpoint, authentication and the
// configuration messages, over real sockets.
#include <QAuthenticator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QSslError>
#include <QWebSocket>

#include "engine_config.h"
#include "pairing_guard.h"
#include "platform/engine_library.h"
#include "services/core.h"
#include "services/websocket_error.h"
#include "test_support.h"

namespace {

// Drives the engine library through its start and shutdown calls and checks it from outside over
// TLS WebSockets, next to direct checks of its startup parser, its set.config rules and its
// pairing guard. A socket test builds a startup text, hands it to start() for a port, dials that
// port with connectTo and inspects the Peer it gets back. The library object is shared by the
// whole class and loaded once, while cleanup shuts the engine down after each test or data row.
// The two guard-only tests run on a clock variable they advance themselves, so they need neither
// engine nor waiting.
struct Peer {
    // Owns the connection: when the Peer goes, the socket goes with it, so a test keeps the Peer
    // for as long as the engine should see a client.
    std::unique_ptr<QWebSocket> socket;
    // The state at the moment connectTo stopped waiting. It does not follow a later disconnect,
    // which tests watch for with a QSignalSpy.
    bool connected = false;
    // Filled from errorString() after a successful connection too, so it means something only when
    // connected is false.
    QString error;
    QStringList received;
};

// Opens a WebSocket to the engine and waits until it is connected or has failed.
Peer connectTo(int port, const QString& path, const QByteArray& authorization,
               const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    Peer peer;
    peer.socket = std::make_unique<QWebSocket>();
    QWebSocket* ws = peer.socket.get();
    // Waives certificate errors. Without this the TLS handshake would end on the first one, and no
    // test would reach the path, credential or pairing checks.
    QObject::connect(ws, &QWebSocket::sslErrors, ws,
                     [ws](const QList<QSslError>& errors) { ws->ignoreSslErrors(errors); });
    QObject::connect(ws, &QWebSocket::textMessageReceived, ws,
                     [&peer](const QString& text) { peer.received << text; });
    QNetworkRequest request(QUrl(QStringLiteral("wss://localhost:%1%2").arg(port).arg(path)));
    // An empty value sends no Authorization header at all, which is what the "no credentials" row
    // and the pairing clients want.
    if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    // Both spies have to exist before open(), or an early signal would go unrecorded and the wait
    // would run its full five seconds.
    QSignalSpy connected(ws, &QWebSocket::connected);
    QSignalSpy failed(ws, webSocketError);
    bool challenged = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // From Qt 6.6 a 401 with a challenge asks for credentials before it fails.
    QObject::connect(ws, &QWebSocket::authenticationRequired, ws,
                     [&challenged](QAuthenticator*) { challenged = true; });
#endif
    // open() returns at once; the wait below runs the event loop until success, failure or
    // challenge. A timeout leaves connected false, so to a test it looks like a refusal.
    ws->open(request);
    (void)QTest::qWaitFor([&] { return !connected.isEmpty() || !failed.isEmpty() || challenged; },
                          5000);
    peer.connected = !connected.isEmpty();
    // The fixed text contains "401", so callers can look for the same number whether Qt reported a
    // challenge or a plain error.
    peer.error = challenged ? QStringLiteral("401 (challenged)") : ws->errorString();
    return peer;
}

// Builds an HTTP Basic value: user "admin" and password "k" are joined to "admin:k" and become
// "Basic YWRtaW46aw==".
QByteArray basic(const QString& user, const QString& password) {
    return "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

// Goes through Core::startupText, so the engine is fed what the controller really writes. The rate
// is given in Mbps, while the engine reports bits per second: 50 comes back as 50000000.
QString startupJson(const QString& key, const QString& host = QStringLiteral("pc"),
                    const QString& code = QStringLiteral("123456"), double mbps = 100) {
    return Core::startupText(key, host, code, mbps);
}

// Needs at least one received message, since last() on an empty list is not allowed. Text that is
// not a JSON object gives an empty object.
QJsonObject lastMessage(const Peer& peer) {
    return QJsonDocument::fromJson(peer.received.last().toUtf8()).object();
}

}  // namespace

class TestEngine : public QObject {
    Q_OBJECT

private:
    // Loaded in initTestCase and kept for the life of the class; tests only start and stop the
    // engine inside it.
    EngineLibrary library;

    // The UTF-8 copy is a temporary that lives until the call returns, so the engine gets a valid
    // pointer for the duration of the call. A positive result is the port to dial; refused texts
    // give zero or less.
    int start(const QString& text) { return library.startUp()(0, text.toUtf8().constData()); }

private slots:
    void initTestCase() {
        // Our peers talk to localhost; no system proxy lookup (and its threads) in between.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QString error;
        // A failure here makes Qt Test skip the test functions, which could do nothing without the
        // library.
        QVERIFY2(library.load(QStringLiteral("varnoth-core.dll"), &error), qPrintable(error));
    }

    // Runs after every data row, even a failed one or one that started no engine, so shutting down
    // an idle engine has to be harmless.
    void cleanup() { library.shutDown()(); }

    // Most refused rows leave out or spoil a single field of an otherwise complete text, so the
    // name of a failing row points at the rule that broke.
    void startupTextParsing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the controller's text") << startupJson("key").toUtf8() << true;
        QTest::newRow("not JSON") << QByteArray("{\"adminKey\":") << false;
        QTest::newRow("not an object") << QByteArray("[1,2]") << false;
        QTest::newRow("no admin key")
            << QByteArray(R"({"config":{"hostName":"a","pairingCode":"1","maxBitRate":1}})")
            << false;
        QTest::newRow("empty admin key")
            << QByteArray(
                   R"({"adminKey":"","config":{"hostName":"a","pairingCode":"1","maxBitRate":1}})")
            << false;
        QTest::newRow("no config") << QByteArray(R"({"adminKey":"k"})") << false;
        QTest::newRow("no bit rate")
            << QByteArray(R"({"adminKey":"k","config":{"hostName":"a","pairingCode":"1"}})")
            << false;
        QTest::newRow("bit rate as text")
            << QByteArray(
                   R"({"adminKey":"k","config":{"hostName":"a","pairingCode":"1","maxBitRate":"1"}})")
            << false;
        QTest::newRow("host name as number")
            << QByteArray(
                   R"({"adminKey":"k","config":{"hostName":1,"pairingCode":"1","maxBitRate":1}})")
            << false;
        // The pairing code may not be empty at startup, although its form is not checked there, as
        // the last row shows.
        QTest::newRow("empty pairing code")
            << QByteArray(
                   R"({"adminKey":"k","config":{"hostName":"a","pairingCode":"","maxBitRate":1}})")
            << false;
        // Startup is more lenient than set.config: an empty host name, a code that is not six
        // digits and a rate of 0 pass here, but applySetConfig refuses such values.
        QTest::newRow("any pairing text")
            << QByteArray(
                   R"({"adminKey":"k","config":{"hostName":"","pairingCode":"-s","maxBitRate":0}})")
            << true;
    }
    // Gives the same text to the parser and to the library's start call, which must agree. An
    // accepted row really starts an engine, and cleanup stops it.
    void startupTextParsing() {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QCOMPARE(engine::parseStartupText(text).has_value(), accepted);
        const int result = library.startUp()(0, text.constData());
        QCOMPARE(result > 0, accepted);
    }

    // Needs a test of its own because QByteArray::constData() never returns null, so no row of the
    // table above can produce this case.
    void nullTextIsRefused() { QVERIFY(library.startUp()(0, nullptr) < 0); }

    // The second column is the exact list of complaints expected; an empty list means the message
    // is accepted.
    void setConfigChecks_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("host name") << QByteArray(R"({"hostName":"Den"})") << QStringList();
        QTest::newRow("empty host name")
            << QByteArray(R"({"hostName":""})") << QStringList{"hostName must not be empty"};
        // 64 one-byte letters, one more than the limit.
        QTest::newRow("long host name")
            << QByteArray("{\"hostName\":\"" + QByteArray(64, 'a') + "\"}")
            << QStringList{"hostName must be at most 63 bytes"};
        // Each "x" is replaced by one character of three UTF-8 bytes, so 21 characters make
        // exactly 63 bytes. The row proves that the limit is inclusive and counts bytes.
        QTest::newRow("63 bytes of host name")
            << QByteArray("{\"hostName\":\"" + QByteArray(21, 'x').replace("x", "\xe4\xb8\xad") +
                          "\"}")
            << QStringList();
        QTest::newRow("pin of five") << QByteArray(R"({"pairingCode":"12345"})")
                                     << QStringList{"pairingCode must be six digits"};
        QTest::newRow("pin with letter") << QByteArray(R"({"pairingCode":"12345a"})")
                                         << QStringList{"pairingCode must be six digits"};
        // Rates are in bits per second, so 9000000 is 9 Mbps, just under the lower limit, and
        // 201000000 below is just over the upper one.
        QTest::newRow("bit rate low") << QByteArray(R"({"maxBitRate":9000000})")
                                      << QStringList{"maxBitRate must be between 10 and 200 Mbps"};
        QTest::newRow("bit rate high") << QByteArray(R"({"maxBitRate":201000000})")
                                       << QStringList{"maxBitRate must be between 10 and 200 Mbps"};
        // Exactly 200 Mbps is still allowed.
        QTest::newRow("bit rate edge")
            << QByteArray(R"({"maxBitRate":200000000})") << QStringList();
        // A message with nothing to set is an error, not a silent success.
        QTest::newRow("nothing") << QByteArray("{}") << QStringList{"nothing to set"};
    }
    // applySetConfig edits the config it is given and returns its complaints. This test covers the
    // complaints and the untouched config after a refusal; configurationMessages covers that
    // accepted values take effect.
    void setConfigChecks() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, errors);
        engine::EngineConfig config{"k", "pc", "123456", 100'000'000};
        const engine::EngineConfig before = config;
        QCOMPARE(engine::applySetConfig(QJsonDocument::fromJson(body).object(), config), errors);
        // A refused message must change nothing, so each settable field is compared with the copy
        // taken before the call.
        if (!errors.isEmpty()) {
            QCOMPARE(config.hostName, before.hostName);
            QCOMPARE(config.pairingCode, before.pairingCode);
            QCOMPARE(config.maxBitRate, before.maxBitRate);
        }
    }

    void adminEndpointChecksPathAndCredentials_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QString>("refusal");  // empty: accepted
        const QString key = QStringLiteral("right-key");
        QTest::newRow("admin and key") << "/ws-api/admin" << basic("admin", key) << QString();
        QTest::newRow("wrong key") << "/ws-api/admin" << basic("admin", "wrong-key") << "401";
        QTest::newRow("wrong user") << "/ws-api/admin" << basic("root", key) << "401";
        // Guards against a comparison that stops at the end of the shorter text and would take
        // "right-ke" for "right-key".
        QTest::newRow("key prefix") << "/ws-api/admin" << basic("admin", "right-ke") << "401";
        QTest::newRow("no credentials") << "/ws-api/admin" << QByteArray() << "401";
        // Carries the right key under another scheme, so the refusal can only come from the
        // scheme.
        QTest::newRow("not basic") << "/ws-api/admin" << QByteArray("Bearer right-key") << "401";
        // The credentials are valid here, so the 404 is due to the path alone.
        QTest::newRow("other path") << "/ws-api/other" << basic("admin", key) << "404";
    }
    // The refusal column does two jobs: empty means the connection must succeed, otherwise it is
    // the HTTP status that must appear in the error.
    void adminEndpointChecksPathAndCredentials() {
        QFETCH(QString, path);
        QFETCH(QByteArray, authorization);
        QFETCH(QString, refusal);
        const int port = start(startupJson(QStringLiteral("right-key")));
        QVERIFY(port > 0);
        const Peer peer = connectTo(port, path, authorization);
        QCOMPARE(peer.connected, refusal.isEmpty());
        if (!refusal.isEmpty()) QVERIFY2(peer.error.contains(refusal), qPrintable(peer.error));
    }

    void listensOnLoopbackOnly() {
        const int port = start(startupJson(QStringLiteral("k")));
        QTcpSocket outside;
        // Any address of this machine other than loopback must not reach the engine.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            outside.connectToHost(address, port);
            // False both when the connection is refused and when it times out, so each address
            // costs a second at most.
            QVERIFY(!outside.waitForConnected(1000));
            // Resets the socket so that it can be used for the next address.
            outside.abort();
        }
    }

    // Reads the configuration, changes it, reads it back, sends a rate that must be refused, then
    // reads once more to see that the refusal left the running engine unchanged.
    void configurationMessages() {
        const int port = start(startupJson(QStringLiteral("k"), "Den", "111111", 50));
        Peer peer = connectTo(port, "/ws-api/admin", basic("admin", "k"));
        QVERIFY(peer.connected);
        // Sends one message and waits for the count of received ones to grow, then returns the
        // newest. After five seconds without an answer it returns an empty object, so the
        // comparisons that follow fail instead of reading an old reply.
        const auto send = [&](const QString& text) {
            const qsizetype before = peer.received.size();
            peer.socket->sendTextMessage(text);
            (void)QTest::qWaitFor([&] { return peer.received.size() > before; }, 5000);
            return peer.received.size() > before ? lastMessage(peer) : QJsonObject();
        };
        QJsonObject answer = send(Core::instance().getConfigMessage);
        QCOMPARE(testing::field(answer, "subject").toString(), QStringLiteral("re:get.config"));
        QCOMPARE(testing::field(answer, "body").toObject(),
                 (QJsonObject{
                     {"hostName", "Den"}, {"pairingCode", "111111"}, {"maxBitRate", 50000000}}));

        // The quotes in the host name check JSON escaping, and the six separate digits must arrive
        // joined as "987654". A WebSocket keeps message order, so the get sent afterwards is read
        // after all of these.
        for (const QString& m :
             Core::setConfigMessages(120, "Attic \"2\"", {"9", "8", "7", "6", "5", "4"})) {
            peer.socket->sendTextMessage(m);
        }
        answer = send(Core::instance().getConfigMessage);
        QCOMPARE(testing::field(answer, "body").toObject(),
                 (QJsonObject{{"hostName", "Attic \"2\""},
                              {"pairingCode", "987654"},
                              {"maxBitRate", 120000000}}));

        // The message at index 2 carries the bit rate; 300 Mbps is above the limit of 200, so only
        // the rate is complained about.
        answer = send(Core::setConfigMessages(300, "x", {}).at(2));
        QCOMPARE(testing::field(answer, "subject").toString(), QStringLiteral("err:set.config"));
        QCOMPARE(testing::field(answer, "body.details.errors").toArray(),
                 QJsonArray{QStringLiteral("maxBitRate must be between 10 and 200 Mbps")});
        answer = send(Core::instance().getConfigMessage);
        QCOMPARE(testing::field(answer, "body.maxBitRate").toInt(), 120000000);
    }

    // Starts again with no shutdown in between: the running engine must drop its client, and
    // afterwards only the new key may open the admin endpoint.
    void secondStartRestartsWithTheNewKey() {
        const int first = start(startupJson(QStringLiteral("old-key")));
        Peer old = connectTo(first, "/ws-api/admin", basic("admin", "old-key"));
        QVERIFY(old.connected);
        // Set up before the second start, because the disconnect may be delivered as soon as the
        // event loop runs.
        QSignalSpy closed(old.socket.get(), &QWebSocket::disconnected);
        const int second = start(startupJson(QStringLiteral("new-key")));
        QVERIFY(second > 0);
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 5000);
        QVERIFY(!connectTo(second, "/ws-api/admin", basic("admin", "old-key")).connected);
        QVERIFY(connectTo(second, "/ws-api/admin", basic("admin", "new-key")).connected);
    }

    // Shuts down before any start, then twice after one; cleanup adds a further call. The client
    // must see its connection close, and the old port must no longer take connections.
    void shutdownIsSafeWhenIdleAndTwice() {
        library.shutDown()();
        const int port = start(startupJson(QStringLiteral("k")));
        Peer peer = connectTo(port, "/ws-api/admin", basic("admin", "k"));
        QSignalSpy closed(peer.socket.get(), &QWebSocket::disconnected);
        library.shutDown()();
        library.shutDown()();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 5000);
        QVERIFY(!connectTo(port, "/ws-api/admin", basic("admin", "k")).connected);
    }

    void pairingGuessesAreSlowedThenShut() {
        const int port = start(startupJson(QStringLiteral("k"), "pc", "123456"));
        const QByteArray service = "Game";
        // Sends the code and service as headers and no Authorization, since this endpoint is
        // opened by the pairing code.
        const auto tryCode = [&](const QByteArray& code) {
            return connectTo(port, "/ws-api/client", {},
                             {{"X-Varnoth-Pairing-Code", code}, {"X-Varnoth-Service", service}});
        };
        // The right code works while nothing has failed yet, and the counts at the end of the test
        // show that it was not booked as a failure.
        QVERIFY(tryCode("123456").connected);
        // Each wrong try makes this peer's next one wait longer.
        QElapsedTimer timer;
        qint64 third = 0;
        for (int i = 0; i < 3; ++i) {
            // Restarted for every try, so after the loop the variable holds the duration of the
            // third one alone.
            timer.start();
            const Peer peer = tryCode("000000");
            QVERIFY(!peer.connected);
            QVERIFY2(peer.error.contains(QLatin1String("403")), qPrintable(peer.error));
            third = timer.elapsed();
        }
        // Two failures precede the third try, so it must be held back by at least two delay steps.
        QVERIFY2(third >= 2 * engine::PairingGuard::kDelayStepMs,
                 qPrintable(QString::number(third)));
        // Tries at once up to ten failures in a minute shut pairing, the right code included.
        std::vector<std::unique_ptr<QWebSocket>> guesses;
        int ended = 0;
        // Starts at 3 because three failures are already booked: with a limit of ten, seven more
        // sockets open, with codes 100003 to 100009, none of them the right one. They go out
        // together because tries made one after another would each wait longer than the last.
        for (int i = 3; i < engine::PairingGuard::kMaxFailures; ++i) {
            auto ws = std::make_unique<QWebSocket>();
            QObject::connect(
                ws.get(), &QWebSocket::sslErrors, ws.get(),
                [socket = ws.get()](const QList<QSslError>& e) { socket->ignoreSslErrors(e); });
            QObject::connect(ws.get(), &QWebSocket::disconnected, [&ended] { ++ended; });
            QNetworkRequest request(
                QUrl(QStringLiteral("wss://127.0.0.1:%1/ws-api/client").arg(port)));
            request.setRawHeader("X-Varnoth-Pairing-Code", QByteArray::number(100000 + i));
            request.setRawHeader("X-Varnoth-Service", service);
            ws->open(request);
            // The sockets must stay alive until the engine has answered them; destroying one would
            // cut its try short.
            guesses.push_back(std::move(ws));
        }
        // Every guess has to be finished first, or the next try could arrive before the last
        // failure is counted.
        QTRY_COMPARE_WITH_TIMEOUT(ended, int(guesses.size()), 10000);
        // The right code is now turned away as well, and with 429 instead of 403, so a client can
        // tell a lockout from a wrong code.
        const Peer locked = tryCode("123456");
        QVERIFY(!locked.connected);
        QVERIFY2(locked.error.contains(QLatin1String("429")), qPrintable(locked.error));
        const auto shut = testing::engineRecord(QStringLiteral("pairing.locked"));
        QCOMPARE(shut.size(), 1);
        QCOMPARE(shut.first()["seconds"].toInt(),
                 int(engine::PairingGuard::kFirstLockoutMs / 1000));
        QStringList reasons;
        for (const QJsonObject& o : testing::engineRecord(QStringLiteral("client.refused")))
            reasons << o["reason"].toString();
        // The try made during the lockout is recorded under its own reason and does not add to the
        // wrong codes.
        QCOMPARE(reasons.count(QStringLiteral("wrong code")), engine::PairingGuard::kMaxFailures);
        QCOMPARE(reasons.count(QStringLiteral("locked")), 1);
    }

    void pairingGuardForgetsAndReopensInTime() {
        qint64 now = 0;
        // The guard reads time through this function, so adding to the variable moves its clock
        // without any waiting.
        engine::PairingGuard guard([&now] { return now; });
        const QString peer = QStringLiteral("127.0.0.1");
        QCOMPARE(guard.delayFor(peer), 0);
        // failed() books a failure and returns true only when that failure shuts pairing.
        QVERIFY(!guard.failed(peer));
        QCOMPARE(guard.delayFor(peer), engine::PairingGuard::kDelayStepMs);
        QCOMPARE(guard.delayFor(QStringLiteral("::1")), 0);  // another peer waits not
        now += engine::PairingGuard::kWindowMs + 1;          // a minute later it is forgotten
        QCOMPARE(guard.delayFor(peer), 0);
        // Runs from 1, so it books one failure fewer than the limit. The very first failure has
        // expired and no longer counts, otherwise the last of these would already shut pairing.
        for (int i = 1; i < engine::PairingGuard::kMaxFailures; ++i) QVERIFY(!guard.failed(peer));
        QVERIFY(guard.failed(QStringLiteral("::1")));  // the tenth, from anyone, shuts pairing
        QVERIFY(guard.locked());
        // Checks the exact edge: still locked one millisecond before the lockout has run out, open
        // at the full length.
        now += engine::PairingGuard::kFirstLockoutMs - 1;
        QVERIFY(guard.locked());
        now += 1;
        QVERIFY(!guard.locked());
        QCOMPARE(guard.delayFor(peer), 0);
    }

    // A mistyping user is kept out briefly; a guesser who comes back burst after burst waits
    // twice as long each time, up to a limit, and a quiet spell starts again from the start.
    void repeatedBurstsShutPairingLongerEachTime() {
        qint64 now = 0;
        engine::PairingGuard guard([&now] { return now; });
        // Books a full set of failures from one address and returns whether the last of them shut
        // pairing.
        const auto burst = [&] {
            bool shut = false;
            for (int i = 0; i < engine::PairingGuard::kMaxFailures; ++i)
                shut = guard.failed(QStringLiteral("127.0.0.1"));
            return shut;
        };
        QList<qint64> lengths;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(burst());
            lengths << guard.lockoutMs();
            // Moves the clock exactly to the reopening, the earliest moment a guesser could
            // return, so the next burst still counts as a repeat.
            now += guard.lockoutMs();  // back the moment it opens
            QVERIFY(!guard.locked());
        }
        QCOMPARE(lengths.first(), engine::PairingGuard::kFirstLockoutMs);
        QCOMPARE(lengths[1], 2 * engine::PairingGuard::kFirstLockoutMs);
        QCOMPARE(lengths[2], 4 * engine::PairingGuard::kFirstLockoutMs);
        // Doubling alone would make the tenth lockout 512 times the first; the cap has to hold it
        // at the maximum.
        QCOMPARE(lengths.last(), engine::PairingGuard::kMaxLockoutMs);
        now += engine::PairingGuard::kForgetBurstsMs;
        QVERIFY(burst());
        QCOMPARE(guard.lockoutMs(), engine::PairingGuard::kFirstLockoutMs);
    }

    // Peers that abort their TLS handshakes, or send no TLS at all, must not use up the
    // endpoint: it goes on accepting for the rest of its life.
    void abortedHandshakesDoNotStopAccepting_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("closed at once") << QByteArray();
        QTest::newRow("not TLS") << QByteArray("GET / HTTP/1.1\r\n\r\n");
    }
    // Makes forty connections that never finish a handshake, then one proper one, which fails if
    // the dropped ones still hold on to the endpoint.
    void abortedHandshakesDoNotStopAccepting() {
        QFETCH(QByteArray, sent);
        const int port = start(startupJson(QStringLiteral("k")));
        for (int i = 0; i < 40; ++i) {
            QTcpSocket peer;
            peer.connectToHost(QHostAddress::LocalHost, quint16(port));
            QVERIFY(peer.waitForConnected(2000));
            if (!sent.isEmpty()) {
                peer.write(sent);
                peer.waitForBytesWritten(1000);
                // Gives the endpoint up to 200 ms to react to the plain text before the connection
                // is cut. Whether it answers does not matter.
                peer.waitForReadyRead(200);
            }
            // Drops the connection immediately, without the orderly close that
            // disconnectFromHost() would make.
            peer.abort();
        }
        QTest::qWait(100);
        QVERIFY(connectTo(port, "/ws-api/admin", basic("admin", "k")).connected);
    }

    void oversizedRequestHeadIsRefused() {
        const int port = start(startupJson(QStringLiteral("k")));
        // Path and credentials are right, so the 20000-byte header is the only reason left to
        // refuse.
        const Peer peer = connectTo(port, "/ws-api/admin", basic("admin", "k"),
                                    {{"X-Padding", QByteArray(20000, 'p')}});
        QVERIFY(!peer.connected);
    }
};

VARNOTH_TEST_MAIN(TestEngine, QCoreApplication)
#include "tst_engine.moc"
