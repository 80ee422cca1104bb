// The engine controller against the real stand-in engine over real TLS.
#include <QFileInfo>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWebSocket>

#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "models/service.h"
#include "models/text_limit.h"
#include "services/core.h"
#include "services/log_editor.h"
#include "services/translations.h"
#include "services/user_preferences.h"
#include "support/engine_messages.h"
#include "test_support.h"

class TestCore : public QObject {
    Q_OBJECT

private:
    Core& core = Core::instance();
    UserPreferences& prefs = UserPreferences::instance();

    // Starts the engine and returns once the admin channel is open, or after five seconds at most.
    // A timeout marks the test as failed but returns only from this helper, so the caller still
    // runs on.
    void startAndWaitForChannel(const ScreenContext& context = {},
                                const std::optional<QString>& pin = std::nullopt) {
        // The spy has to exist before startup is called, or a signal sent early would be missed.
        QSignalSpy opened(&core, &Core::channelOpened);
        core.startup(context, pin);
        QVERIFY(opened.wait(5000));
    }

    // Gives the texts in the order the engine recorded them, so comparing the whole list checks
    // order and number as well as content.
    QStringList adminMessages() {
        QStringList texts;
        for (const QJsonObject& o : testing::engineRecord(QStringLiteral("admin.message"))) {
            texts << o["text"].toString();
        }
        return texts;
    }

private slots:
    void initTestCase() {
        prefs.init();
        core.init();
    }

    // Emptying the record and the log here lets the tests compare exact counts. The digits below
    // reach the engine joined as 481516, and 100 megabits as 100000000.
    void init() {
        testing::clearEngineRecord();
        testing::clearLog();
        // The failed start test sets this variable and leaves it set, so it is removed here before
        // the next test or row.
        qunsetenv("VARNOTH_ENGINE_START_RESULT");
        prefs.name = QStringLiteral("studio");
        prefs.pinNumber = QStringList{"4", "8", "1", "5", "1", "6"};
        prefs.bitrate = 100;
    }

    // Also runs after tests that never started the engine or have already stopped it, so shutdown
    // must bear being called in those states.
    void cleanup() { core.shutdown(); }

    // The comparison covers spaces and line feeds too, so a mere change of layout in the start-up
    // text fails here. The rate goes in as megabits and comes out as bits: 100 becomes 100000000.
    void startupTextIsByteExact() {
        QCOMPARE(Core::startupText("KEY=", "pc", "123456", 100),
                 QStringLiteral("{\n  \"adminKey\":\"KEY=\", \n  \"config\":\n  {\n"
                                "    \"hostName\":\"pc\", \n    \"pairingCode\":\"123456\", \n"
                                "    \"maxBitRate\":100000000\n    }\n  }\n"));
        // The text has nine lines whatever the values are, because a line feed inside a value
        // would be written as an escape.
        QCOMPARE(Core::startupText("k", "pc", "1", 100).count(QLatin1Char('\n')), 9);
    }

    void escaping_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Living room"
                               << "Living room";
        QTest::newRow("quote") << "a\"b"
                               << "a\\\"b";
        QTest::newRow("reverse solidus") << "a\\b"
                                         << "a\\\\b";
        QTest::newRow("line feed and tab") << "a\nb\tc"
                                           << "a\\nb\\tc";
        // Control characters without a short escape become a backslash, a u and four lower-case
        // hex digits: 0x1f gives 001f after the u.
        QTest::newRow("other control")
            << QString("a") + QChar(0x01) + QChar(0x1f) << "a\\u0001\\u001f";
        QTest::newRow("non-ASCII stays") << "Wohnzimmer ü 中 😀"
                                         << "Wohnzimmer ü 中 😀";
        QTest::newRow("solidus stays") << "a/b"
                                       << "a/b";
    }
    // Checks the escaped form first, then the round trip: a JSON parser must give back the raw
    // name from both texts that carry it. Raw names in the rows must stay within the host name
    // limit, or the parsed name would come back shorter.
    void escaping() {
        QFETCH(QString, raw);
        QFETCH(QString, escaped);
        QCOMPARE(Core::escapeJson(raw), escaped);
        // Whatever the name, the texts the engine receives stay valid JSON.
        const QString text = Core::startupText("k", raw, "1", 1);
        // Text that does not parse gives an empty object, so broken JSON shows up as a wrong host
        // name in the next check.
        const QJsonObject parsed = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(testing::field(parsed, "config.hostName").toString(), raw);
        // The host name has the first message to itself, so the empty digit list does not matter
        // here.
        const QString message = Core::setConfigMessages(1, raw, {}).first();
        QCOMPARE(testing::field(QJsonDocument::fromJson(message.toUtf8()).object(), "body.hostName")
                     .toString(),
                 raw);
    }

    // A stored name may be any length; the engine is sent what the name field allows.
    void hostNameIsSentCutToItsLimit() {
        const QString stored = QStringLiteral("é").repeated(5'000'000);  // 10 MB in UTF-8
        const QString text = Core::startupText("k", stored, "123456", 100);
        const QJsonObject parsed = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString sent = testing::field(parsed, "config.hostName").toString();
        QCOMPARE(sent, QStringLiteral("é").repeated(31));  // 62 bytes: a 32nd would be 64
        // The name travels by two routes, at the start and in a later change, and both must cut it
        // at the same character.
        const QString message = Core::setConfigMessages(1, stored, {}).first();
        QCOMPARE(testing::field(QJsonDocument::fromJson(message.toUtf8()).object(), "body.hostName")
                     .toString(),
                 sent);
    }

    // The log gets outside text cut and in order: direction controls and line breaks are
    // written as escapes, so that an entry reads as it was written.
    void loggedOutsideTextIsCutAndEscaped() {
        // 0x202E turns the reading direction of what follows: written raw, this name could show as
        // aexe.txt in a viewer that honours it. 0x2066 is another direction control, and the line
        // feed would split the entry in two.
        const QString name = QStringLiteral("a") + QChar(0x202E) + QStringLiteral("txt.exe") +
                             QChar(0x2066) + QStringLiteral("\n");
        QCOMPARE(LogEditor::escaped(name), QStringLiteral("a\\u202etxt.exe\\u2066\\n"));
        const QString huge(1 << 22, QLatin1Char('x'));
        // About four million characters come back as the limit plus one, so anything that checks
        // or reserves the length must allow for that extra character.
        QCOMPARE(LogEditor::escaped(huge).size(), LogEditor::kMaxLoggedCharacters + 1);
    }

    // The rate is rounded to whole megabits, halves away from zero, before it is turned into bits:
    // 99.5 becomes 100 and then 100000000, while 99.4 becomes 99000000. Values that are not finite
    // give 0; C++ leaves their conversion to an integer undefined, so they need a case of their
    // own.
    void bitRateRounding_data() {
        QTest::addColumn<double>("megabits");
        QTest::addColumn<qint64>("bits");
        QTest::newRow("100") << 100.0 << 100'000'000LL;
        QTest::newRow("99.5 up") << 99.5 << 100'000'000LL;
        QTest::newRow("99.4 down") << 99.4 << 99'000'000LL;
        QTest::newRow("0.5 up") << 0.5 << 1'000'000LL;
        QTest::newRow("-99.5 away from zero") << -99.5 << -100'000'000LL;
        QTest::newRow("-99.4") << -99.4 << -99'000'000LL;
        QTest::newRow("not a number") << qQNaN() << 0LL;
        QTest::newRow("infinite") << qInf() << 0LL;
    }
    void bitRateRounding() {
        QFETCH(double, megabits);
        QFETCH(qint64, bits);
        QCOMPARE(Core::bitsPerSecond(megabits), bits);
    }

    // One message for each setting, in the order name, pairing code, rate. The spacing differs
    // from the start-up text, which has no space after its colons, so the two layouts cannot share
    // one expected string.
    void setConfigMessagesAreByteExact() {
        const QStringList m = Core::setConfigMessages(99.5, "pc", {"1", "2", "3", "4", "5", "6"});
        QCOMPARE(m, (QStringList{"{\n  \"subject\": \"set.config\",\n  \"body\":\n  {\n    "
                                 "\"hostName\": \"pc\"\n    }\n  }\n",
                                 "{\n  \"subject\": \"set.config\",\n  \"body\":\n  {\n    "
                                 "\"pairingCode\": \"123456\"\n    }\n  }\n",
                                 "{\n  \"subject\": \"set.config\",\n  \"body\":\n  {\n    "
                                 "\"maxBitRate\": 100000000\n    }\n  }\n"}));
        QCOMPARE(core.getConfigMessage,
                 QStringLiteral("{\"subject\":\"get.config\", \"body\":{}}"));
    }

    void adminKeyIsFreshUrlSafeBase64() {
        QSet<QString> keys;
        for (int i = 0; i < 50; ++i) {
            const QString key = Core::makeAdminKey();
            // 32 bytes make ten full groups of three, or 40 characters, and two bytes left over
            // that take three characters and one equals sign: 44 in all.
            QCOMPARE(key.size(), 44);
            QVERIFY(key.endsWith(QLatin1Char('=')));
            // The URL-safe alphabet has a minus and an underscore in place of these two
            // characters.
            QVERIFY(!key.contains(QLatin1Char('+')) && !key.contains(QLatin1Char('/')));
            QCOMPARE(QByteArray::fromBase64(key.toLatin1(), QByteArray::Base64UrlEncoding).size(),
                     32);
            keys << key;
        }
        // The set drops duplicates, so a size of 50 means that no key came up twice.
        QCOMPARE(keys.size(), 50);
    }

    // The rows fix the matching rules: letter case is ignored, a word counts anywhere in the text,
    // closed is preferred to ready when both occur, and text without a known word, or no text,
    // means closed.
    void convertStringToStatus_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("closed") << "closed" << int(EventStatus::closed);
        QTest::newRow("ready") << "ready" << int(EventStatus::ready);
        QTest::newRow("connecting") << "connecting" << int(EventStatus::connecting);
        QTest::newRow("established") << "established" << int(EventStatus::established);
        QTest::newRow("capitals") << "ESTABLISHED" << int(EventStatus::established);
        QTest::newRow("mixed case") << "EstaBlished" << int(EventStatus::established);
        QTest::newRow("substring") << "state:connecting..." << int(EventStatus::connecting);
        QTest::newRow("closed wins over ready") << "ready-closed" << int(EventStatus::closed);
        QTest::newRow("empty") << "" << int(EventStatus::closed);
        QTest::newRow("unknown") << "paused" << int(EventStatus::closed);
    }
    void convertStringToStatus() {
        QFETCH(QString, text);
        QFETCH(int, status);
        QCOMPARE(int(Core::convertStringToStatus(text)), status);
    }

    void startupHandsTheEngineTheSettings() {
        // A quote, a reverse solidus and a control character go all the way through: Core escapes
        // them, the engine parses them, and the recorded name must equal the stored one.
        prefs.name = QStringLiteral("Den \"A\"\\B\x01");
        prefs.bitrate = 99.4;
        startAndWaitForChannel();
        const auto starts = testing::engineRecord(QStringLiteral("startup"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0]["mode"].toInt(), 0);
        QCOMPARE(starts[0]["hostName"].toString(), prefs.name);
        QCOMPARE(starts[0]["pairingCode"].toString(), QStringLiteral("481516"));
        // 99.4 megabits are rounded down to 99 before they are turned into bits.
        QCOMPARE(starts[0]["maxBitRate"].toDouble(), 99e6);
        QCOMPARE(testing::engineRecord(QStringLiteral("admin.connected")).size(), 1);
    }

    void givenPinIsPassedUnchangedAndStoredDigitsStay() {
        // The argument replaces the stored digits for this start only. It is neither checked for
        // digits nor written back to the preferences.
        startAndWaitForChannel({}, QStringLiteral("-s"));
        QCOMPARE(testing::engineRecord(QStringLiteral("startup"))[0]["pairingCode"].toString(),
                 QStringLiteral("-s"));
        QCOMPARE(prefs.pinNumber, (QStringList{"4", "8", "1", "5", "1", "6"}));
    }

    // setConfig sends the three setting messages and then asks for the configuration, so the
    // engine's answer can reflect the new values.
    void setConfigSendsFourMessagesInOrder() {
        startAndWaitForChannel();
        core.setConfig(150, QStringLiteral("Attic"), {"1", "1", "2", "2", "3", "3"});
        QStringList expected =
            Core::setConfigMessages(150, "Attic", {"1", "1", "2", "2", "3", "3"});
        expected << core.getConfigMessage;
        // Messages reach the engine some time after setConfig returns, so the record is read again
        // on each try until the whole list matches or five seconds are over.
        QTRY_COMPARE_WITH_TIMEOUT(adminMessages(), expected, 5000);
    }

    void getConfigAnswerIsLoggedWithTheCodeMasked() {
        ScreenRoot root;
        startAndWaitForChannel(ScreenContext(&root));
        core.getConfig();
        QTRY_VERIFY_WITH_TIMEOUT(testing::logText().contains(QLatin1String("[core] Get config: ")),
                                 5000);
        const QString log = testing::logText();
        // The name and the rate come from the values set in init. The six digits of the code must
        // appear as asterisks, and the check after this one makes sure that they stand nowhere
        // else in the log.
        QVERIFY2(log.contains(
                     QLatin1String("[core] Get config: {hostName: studio, maxBitRate: 100000000, "
                                   "pairingCode: ******, message: null, details: null, src: null, "
                                   "service: null, event: null}")),
                 qPrintable(log));
        QVERIFY(!log.contains(QLatin1String("481516")));
    }

    // Nothing has been started here, so each of the four sends fails. One failure must not stop
    // the others, hence four log entries and no message at the engine.
    void setConfigWithoutChannelLogsFourErrors() {
        core.setConfig(100, "x", {"1", "2", "3", "4", "5", "6"});
        QCOMPARE(testing::logText().count(QLatin1String("[core] Error in addStream(): ")), 4);
        QVERIFY(adminMessages().isEmpty());
    }

    // shutdown passes each call on to the engine, even when it has stopped already, but the socket
    // reports its end only once.
    void shutdownTwiceCallsTheEngineTwice() {
        startAndWaitForChannel();
        // The spy needs the socket object itself, so it is made while the channel is still open.
        QSignalSpy closed(core.webSocket.data(), &QWebSocket::disconnected);
        core.shutdown();
        core.shutdown();
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), 2);
        // The close is completed by the event loop after shutdown has returned, so both its signal
        // and its log entry are waited for.
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 5000);
        QTRY_VERIFY(testing::logText().contains(QLatin1String("[core] Websocket is done.")));
    }

    // shutdown puts a new empty list in place of the old one and does not clear it, so code that
    // still walks the old list is not disturbed. The count of 1 at the end relies on the list
    // being empty on entry.
    void shutdownEmptiesTheClientList() {
        ServiceConfig::instance().services->append(
            std::make_shared<Service>(Service{"Game", "-", EventStatus::closed}));
        const ServiceListRef before = ServiceConfig::instance().services;
        core.shutdown();
        QVERIFY(ServiceConfig::instance().services != before);
        QVERIFY(ServiceConfig::instance().services->isEmpty());
        QCOMPARE(before->size(), 1);  // holders of the old list keep it
    }

    void failedEngineStartIsLoggedAndNotConnected_data() {
        QTest::addColumn<int>("result");
        QTest::newRow("zero") << 0;
        QTest::newRow("minus one") << -1;
        QTest::newRow("above the ports") << 65536 + 8080;  // cut to 16 bits it would be 8080
    }
    // The value returned by the engine's start is judged as a whole number before it is used as a
    // port. A bad one must be reported unchanged and must not lead to a connection attempt.
    void failedEngineStartIsLoggedAndNotConnected() {
        QFETCH(int, result);
        qputenv("VARNOTH_ENGINE_START_RESULT", QByteArray::number(result));
        QSignalSpy failed(&core, &Core::startFailed);
        QSignalSpy opened(&core, &Core::channelOpened);
        core.startup({});
        // There is no wait before this check: startFailed is sent while startup is still running.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toInt(), result);
        // Here the timeout is the good outcome, so each row takes at least half a second.
        QVERIFY(!opened.wait(500));
        // The error must be the last entry, so nothing may be logged after it during the wait.
        QVERIFY(testing::logText().endsWith(
            QStringLiteral("[core] Engine did not start: %1").arg(result)));
        QVERIFY(testing::engineRecord(QStringLiteral("admin.connected")).isEmpty());
    }

    void refusedCredentialsAreLogged() {
        qputenv("VARNOTH_ENGINE_REFUSE_AUTH", "1");
        QSignalSpy failed(&core, &Core::channelFailed);
        core.startup({});
        QVERIFY(failed.wait(5000));
        qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
        QVERIFY(failed[0][0].toString().contains(QLatin1String("401")));
        QVERIFY(testing::logText().contains(QLatin1String("[core] Websocket Error: ")));
        // A failed channel leaves no socket behind, so code that uses webSocket must check it
        // first.
        QVERIFY(!core.webSocket);
        // This word comes before the encoded credentials in an HTTP authorization header, so
        // finding it would mean that the header had been logged.
        QVERIFY(!testing::logText().contains(QLatin1String("Basic ")));
    }

    // The real engine's certificate is not ours: whatever is wrong with it, the channel to
    // the engine's own address opens.
    void anyEngineCertificateIsAccepted_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("self-signed") << QByteArray();
        QTest::newRow("another host name") << QByteArray("other-host");
        QTest::newRow("unknown issuer") << QByteArray("unknown-issuer");
        QTest::newRow("expired") << QByteArray("expired");
    }
    void anyEngineCertificateIsAccepted() {
        QFETCH(QByteArray, kind);
        qputenv("VARNOTH_ENGINE_CERT", kind);
        // Watching for failures as well as for the opening catches a channel that fails first and
        // opens only on a later try.
        QSignalSpy failed(&core, &Core::channelFailed);
        startAndWaitForChannel();
        qunsetenv("VARNOTH_ENGINE_CERT");
        QVERIFY(failed.isEmpty());
        QVERIFY(core.monitoringProblem().isEmpty());
        // Only the engine's own loopback address is ever asked.
        QCOMPARE(core.webSocket->peerAddress(), QHostAddress(QHostAddress::LocalHost));
    }

    // The log is the program's record, read by whoever helps and searched by its words: the
    // same troubles give the same lines whatever language the user reads, while what the user
    // is shown follows their language.
    void logIsTheSameInEveryLanguage() {
        // Language and preferences outlast this test. The guard puts them back even when a check
        // returns early.
        const auto restore = qScopeGuard([this] {
            installLanguage(QStringLiteral("en"));
            testing::clearPreferences();
            prefs.init();
        });
        QMap<QString, QStringList> logs;
        QMap<QString, QString> shown;
        for (const QString& language :
             {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar")}) {
            installLanguage(language);
            testing::clearPreferences();  // the copy aside gets the same name each time
            testing::clearLog();
            // A stored bit rate that is not a number.
            {
                // The inner scope ends the QSettings object, which writes out its pending value
                // before prefs.init reads the store.
                QSettings store;
                store.setValue(UserPreferences::kBitrateKey, QStringLiteral("fast"));
            }
            prefs.init();
            // An engine that refuses the admin key.
            qputenv("VARNOTH_ENGINE_REFUSE_AUTH", "1");
            QSignalSpy problem(&core, &Core::monitoringProblemChanged);
            core.startup({});
            QVERIFY(problem.wait(5000));
            qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
            // Read before the shutdown, which clears the problem text.
            shown.insert(language, core.monitoringProblem());
            core.shutdown();
            // An engine that goes away.
            {
                // A script with one step: the engine disappears after a delay of 100. The scenario
                // object is kept until the loss has been reported.
                const testing::Scenario scenario(
                    QJsonArray{QJsonObject{{"delay", 100}, {"vanish", true}}});
                QSignalSpy lost(&core, &Core::engineLost);
                core.startup({});
                QVERIFY(lost.wait(5000));
            }
            core.shutdown();
            QStringList lines;
            static const QRegularExpression stamp(QStringLiteral("^\\[[0-9/]+\\]\\[[0-9:]+\\]"));
            // Ports and times differ from run to run; the words do not.
            static const QRegularExpression number(QStringLiteral("\\d+"));
            // The stamp must go before digits are replaced, because its pattern needs the digits.
            // After that, a status of 401 reads as N, which is the form the checks below expect.
            for (const QString& line : testing::logText().split(u'\n', Qt::SkipEmptyParts))
                lines << QString(line).remove(stamp).replace(number, QStringLiteral("N"));
            logs.insert(language, lines);
        }
        // The English lines are checked by content first. Otherwise three logs that all lacked
        // these entries would still be equal and pass.
        const QStringList english = logs.value("en");
        QVERIFY2(english.filter("[user_preferences]").size() == 1, qPrintable(english.join('\n')));
        QVERIFY2(english.filter("config.bitrate\" is not a number").size() == 1,
                 qPrintable(english.join('\n')));
        QVERIFY(english.contains(
            "[core] Websocket Error: the engine refused the admin key (HTTP status N)"));
        QVERIFY2(english.contains("[core] Websocket Error: the remote host closed the connection "
                                  "(RemoteHostClosedError)"),
                 qPrintable(english.join('\n')));
        QCOMPARE(logs.value("de"), english);
        QCOMPARE(logs.value("ar"), english);
        // The user reads it in their own.
        QCOMPARE(shown.value("en"), "the engine refused the admin key (HTTP status 401)");
        QVERIFY(shown.value("de") != shown.value("en"));
        QVERIFY(shown.value("ar") != shown.value("en"));
    }

    // Losing the admin channel costs only the monitoring: the engine is not shut down, Core still
    // reports it as running, and the reason stays readable until a stop.
    void refusedChannelKeepsTheEngineAndSaysWhy() {
        qputenv("VARNOTH_ENGINE_REFUSE_AUTH", "1");
        QSignalSpy problem(&core, &Core::monitoringProblemChanged);
        QSignalSpy running(&core, &Core::runningChanged);
        core.startup({});
        QVERIFY(problem.wait(5000));
        qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
        QVERIFY(core.monitoringProblem().contains(QLatin1String("401")));
        // The last word is "running" (an earlier test's channel may still report its end).
        QVERIFY(!running.isEmpty());
        QVERIFY(running.last()[0].toBool());
        // This must come before the explicit shutdown below, which would add a record of its own.
        QVERIFY(testing::engineRecord(QStringLiteral("shutdown")).isEmpty());
        core.shutdown();  // a stop clears it
        QVERIFY(core.monitoringProblem().isEmpty());
    }

    // An endpoint that says too much, or nothing at all: the lasting line says why in a few
    // words, and the log holds no more than a few lines' worth.
    void hostileEndpointIsToldBriefly_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("says");
        // 8 << 20 is 8388608 bytes. Only the start of the phrase is looked for, since the rest has
        // to be cut away.
        QTest::newRow("8 MB reason phrase")
            << QByteArray("VARNOTH_ENGINE_REASON_BYTES") << QByteArray::number(8 << 20)
            << QStringLiteral("403 (Refusedxxx");
        // The two stalls stop at different stages, TLS and HTTP, but one time limit covers both.
        // The 1500 ms set in the test read as 1.5 seconds in the message.
        QTest::newRow("no TLS handshake") << QByteArray("VARNOTH_ENGINE_STALL") << QByteArray("tls")
                                          << QStringLiteral("did not answer within 1.5 seconds");
        QTest::newRow("no HTTP answer") << QByteArray("VARNOTH_ENGINE_STALL") << QByteArray("http")
                                        << QStringLiteral("did not answer within 1.5 seconds");
    }
    void hostileEndpointIsToldBriefly() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, says);
        qputenv(variable, value);
        // A long reason phrase needs a refusal to carry it, so this row also asks for status 403.
        if (variable == "VARNOTH_ENGINE_REASON_BYTES") qputenv("VARNOTH_ENGINE_REFUSE_AUTH", "403");
        // The limit is a static member, so a changed value would carry over into later tests
        // unless it is put back.
        const int usual = Core::handshakeTimeoutMs;
        // Only a stalled endpoint is meant to meet the limit; an 8 MB answer may take a while
        // under a sanitizer on a busy machine.
        Core::handshakeTimeoutMs = variable == "VARNOTH_ENGINE_STALL" ? 1500 : 120000;
        // Runs on every way out, also when a failed check returns early, so neither the variables
        // nor the time limit leak into the next row.
        const auto restore = qScopeGuard([&] {
            qunsetenv(variable);
            qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
            Core::handshakeTimeoutMs = usual;
            core.shutdown();
        });
        testing::clearEngineRecord();
        const qint64 logBefore = QFileInfo(testing::logPath()).size();
        QSignalSpy failed(&core, &Core::channelFailed);
        core.startup({});
        QVERIFY(failed.wait(120000));
        const QString problem = core.monitoringProblem();
        // The failure message is cut as well, or a problem text that was not shortened would flood
        // the test output.
        QVERIFY2(problem.contains(says), qPrintable(problem.left(300)));
        // As with logged text, a shortened text may be one character longer than the limit.
        QVERIFY(problem.size() <= kMaxShownCharacters + 1);
        QVERIFY(failed.first()[0].toString().size() <= kMaxShownCharacters + 1);
        // Measured as growth during this one start: less than 8192 bytes, even where the endpoint
        // sent about a thousand times as much.
        QVERIFY(QFileInfo(testing::logPath()).size() - logBefore < 8 * 1024);
        QVERIFY(testing::engineRecord(QStringLiteral("shutdown")).isEmpty());  // still running
    }

    // An engine may keep the start-up text's pointer instead of copying it, also across a
    // second start that does not restart it ("all"): every text lives until the shutdown.
    void startupTextOutlivesTheEngineThatKeepsIt_data() {
        QTest::addColumn<QByteArray>("keeps");
        QTest::newRow("restarted by a second start") << QByteArray("1");
        QTest::newRow("kept across starts") << QByteArray("all");
    }
    // Starts twice without a shutdown between, so two start-up texts exist. Core may release
    // neither of them before the shutdown, because the engine may still read both.
    void startupTextOutlivesTheEngineThatKeepsIt() {
        QFETCH(QByteArray, keeps);
        testing::clearEngineRecord();
        qputenv("VARNOTH_ENGINE_KEEP_TEXT", keeps);
        startAndWaitForChannel();
        startAndWaitForChannel();  // the engine restarts inside this call
        core.shutdown();
        // Removed only after the shutdown, so the setting holds for the engine's whole run.
        qunsetenv("VARNOTH_ENGINE_KEEP_TEXT");
        const auto checks = testing::engineRecord(QStringLiteral("startup.text.checked"));
        // One check for each start. Without this count the loop would also pass if nothing had
        // been checked.
        QCOMPARE(checks.size(), 2);
        for (const QJsonObject& check : checks) QVERIFY(check["intact"].toBool());
    }

    // adminKey is the field name in the start-up text, so finding it would mean that the text had
    // been copied into the log or the record.
    void adminKeyNeverReachesLogOrRecord() {
        ScreenRoot root;
        startAndWaitForChannel(ScreenContext(&root));
        core.getConfig();
        core.shutdown(ScreenContext(&root));
        // Gives entries that are written shortly after the shutdown time to arrive before the
        // files are read.
        QTest::qWait(100);
        QFile record(testing::recordPath());
        // A record that cannot be opened must fail the test, since empty content would pass the
        // search below.
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray recorded = record.readAll();
        QVERIFY(!recorded.contains("adminKey"));
        QVERIFY(!testing::logText().contains(QLatin1String("adminKey")));
    }
};

// The sockets and waits need an event loop but no window, so a QCoreApplication is enough. The moc
// file has to be included after the class because a Q_OBJECT class declared in a .cpp file gets
// its meta-object code that way.
VARNOTH_TEST_MAIN(TestCore, QCoreApplication)
#include "tst_core.moc"
