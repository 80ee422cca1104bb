// Admin messages: decoding, dispatch into the client list, and the stand-in engine's events
// over the real channel.
#include <QJsonArray>
#include <QSignalSpy>
#include <QWebSocket>

#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "models/service.h"
#include "models/text_limit.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "services/websocket_error.h"
#include "support/engine_messages.h"
#include "test_support.h"

namespace {

using testing::clientEvent;
using testing::connected;
using testing::describe;
using testing::engineEvent;
using testing::stateChanged;

// A window's worth of state holders with a record of what the client list announced.
struct Window {
    // The constructor body runs once the members are built, so the listener may append to `seen`
    // as soon as it is registered. It captures `this`, so a Window has to stay where it was made
    // for as long as `root` can announce.
    Window() {
        root.blocServices().listen(&root,
                                   [this](const ServiceListRef& list) { seen << describe(list); });
    }
    // Declared before `context`, which takes its address: members are built in declaration order.
    ScreenRoot root;
    ScreenContext context{&root};
    // One entry per announcement, in order of arrival. The cases below show the form: services as
    // name|client|state number joined by commas, "-" for no client text, and an empty text for an
    // empty list.
    QStringList seen;
};

// Writes one step per message, replacing the previous scenario because WriteOnly alone truncates.
// The file is flushed and closed when `file` goes out of scope, so the scenario is complete by the
// time the caller starts the engine.
void writeScenario(const QString& path, const QList<QByteArray>& messages, int delay = 0) {
    QJsonArray steps;
    for (const QByteArray& m : messages)
        steps << QJsonObject{{"delay", delay}, {"text", QString::fromUtf8(m)}};
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(steps).toJson());
}

}  // namespace

// Tests take one of two routes. `dispatch` decodes texts and hands them to the core directly,
// which makes the announcements exact and quick to check; `startWith` and the tests that write
// their own scenario send them through the engine and the socket, where results have to be polled
// for.
class TestDispatch : public QObject {
    Q_OBJECT

private:
    // Core and ServiceConfig are single instances shared by all tests, so `init` and `cleanup`
    // have to undo what a test leaves in them.
    Core& core = Core::instance();
    ServiceConfig& config = ServiceConfig::instance();
    QString scenario = testing::isolatedHome().filePath(QStringLiteral("scenario.json"));

    // Feeds texts to the core without a channel. A text that does not decode fails the test here,
    // so rows for `dispatchCases` have to be decodable; refused texts belong in
    // `undecodableMessages`.
    void dispatch(Window& w, const QList<QByteArray>& messages) {
        for (const QByteArray& m : messages) {
            auto status = statusFromJson(m);
            QVERIFY2(status, m.constData());
            core._parseStatus(w.context, *status);
            // Each message's events are handled before the next message, as on the channel.
            QTRY_VERIFY(!w.root.blocServices().hasPendingEvents());
        }
    }

    // Returns when the channel is open, which says nothing about the messages having been handled,
    // so callers poll for the outcome. The scenario and its variable are set before `startup`, and
    // the spy exists before it too, so the opening cannot be missed.
    void startWith(Window& w, const QList<QByteArray>& messages, int delay = 0, int openMs = 5000) {
        writeScenario(scenario, messages, delay);
        qputenv("VARNOTH_ENGINE_SCENARIO", scenario.toLocal8Bit());
        QSignalSpy opened(&core, &Core::channelOpened);
        core.startup(w.context);
        QVERIFY(opened.wait(openMs));
    }

private slots:
    void initTestCase() {
        UserPreferences::instance().init();
        core.init();
    }

    // Qt Test runs this before each test and each data row. Entries left in the shared
    // configuration would show up in the next row's lists, and the environment variable would keep
    // the path set by an earlier test.
    void init() {
        testing::clearLog();
        testing::clearEngineRecord();
        config.removeAll();
        qputenv("VARNOTH_ENGINE_SCENARIO", "none");
    }

    // Runs after tests that only used `dispatch` as well, so `shutdown` has to accept a core that
    // was never started.
    void cleanup() { core.shutdown(); }

    // A change is normally announced as three entries: the new list, an empty list, then the new
    // list again. Rows that depart from this pattern are there to pin down the exception.
    void dispatchCases_data() {
        QTest::addColumn<QList<QByteArray>>("before");  // builds the model
        // Only what these messages cause is compared with `announced`; `before` is dispatched
        // first and its announcements are dropped.
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<QStringList>("announced");
        // The stored services after all messages, in stored order, which is not the announced
        // order when there are several.
        QTest::addColumn<QString>("model");
        using M = QList<QByteArray>;
        const QString agent = "VarnothClient/1.4 (Pixel 8; Android 15)";
        QTest::newRow("service connected")
            << M{} << M{connected("Game")} << QStringList{"Game|-|0", "", "Game|-|0"} << "Game|-|0";
        // The client text is what stands between the opening parenthesis and the semicolon: "Pixel
        // 8" out of "(Pixel 8; Android 15)". The event name "paired" changes no state, so the
        // number stays 0.
        QTest::newRow("client text from the usual user agent")
            << M{connected("Game")} << M{clientEvent("Game", "paired", agent)}
            << QStringList{"Game|Pixel 8|0", "", "Game|Pixel 8|0"} << "Game|Pixel 8|0";
        // The text is split at the last semicolon, not the first: "(Tab; Linux; arm)" gives "Tab;
        // Linux" and leaves out "arm".
        QTest::newRow("two semicolons: greedy third group")
            << M{connected("Game")} << M{clientEvent("Game", "x", "App/2 (Tab; Linux; arm)")}
            << QStringList{"Game|Tab; Linux|0", "", "Game|Tab; Linux|0"} << "Game|Tab; Linux|0";
        QTest::newRow("no slash: the whole user agent")
            << M{connected("Game")} << M{clientEvent("Game", "x", "Plain (Tab; Linux)")}
            << QStringList{"Game|Plain (Tab; Linux)|0", "", "Game|Plain (Tab; Linux)|0"}
            << "Game|Plain (Tab; Linux)|0";
        // One message makes two separate changes, hence two groups of three: the text arrives
        // while the state is still 0, then the state becomes 2.
        QTest::newRow("client state change: text first, then state")
            << M{connected("Game")} << M{clientEvent("Game", "state.changed", agent, "connecting")}
            << QStringList{"Game|Pixel 8|0", "", "Game|Pixel 8|0",
                           "Game|Pixel 8|2", "", "Game|Pixel 8|2"}
            << "Game|Pixel 8|2";
        // State names are matched without regard to case: "ESTABLISHED" gives 3, as the lower-case
        // form does elsewhere.
        QTest::newRow("capitals") << M{connected("Game")} << M{stateChanged("Game", "ESTABLISHED")}
                                  << QStringList{"Game|-|3", "", "Game|-|3"} << "Game|-|3";
        // The service had the client text "Pixel 8"; "ready" takes it back to "-" and sets state
        // 1, with a single announcement instead of three.
        QTest::newRow("ready: dash and no reset pair")
            << M{connected("Game"), clientEvent("Game", "x", agent)}
            << M{stateChanged("Game", "ready")} << QStringList{"Game|-|1"} << "Game|-|1";
        QTest::newRow("closed removes")
            << M{connected("Game"), connected("Chat")} << M{stateChanged("Game", "closed")}
            << QStringList{"Chat|-|0", "", "Chat|-|0"} << "Chat|-|0";
        // Neither message finds an entry, so the first announcement of the usual three is missing,
        // but the empty list and the unchanged list still follow, once for each message.
        QTest::newRow("unknown service changes nothing but republishes")
            << M{connected("Game")}
            << M{stateChanged("Nope", "established"), stateChanged("Nope", "closed")}
            << QStringList{"", "Game|-|0", "", "Game|-|0"} << "Game|-|0";
        // The change goes to the entry added last, stored second as "Game|-|2". The announced list
        // runs the other way round, newest first, so the same entry leads there.
        QTest::newRow("duplicate names: the last added")
            << M{connected("Game"), connected("Game")} << M{stateChanged("Game", "connecting")}
            << QStringList{"Game|-|2,Game|-|0", "", "Game|-|2,Game|-|0"} << "Game|-|0,Game|-|2";
        // Without content the event is ignored before the list is touched: not even the
        // republishing seen for an unknown service takes place.
        QTest::newRow("client without content")
            << M{connected("Game")} << M{engineEvent("client", "Game", "state.changed")}
            << QStringList{} << "Game|-|0";
        // The user agent is required even when a state is given: "established" is not applied and
        // the entry stays at 0.
        QTest::newRow("client without user agent")
            << M{connected("Game")}
            << M{engineEvent("client", "Game", "state.changed", {{"state", "established"}})}
            << QStringList{} << "Game|-|0";
        // Only an event whose source is the service adds an entry. From a client the empty list is
        // merely republished, which gives two empty texts.
        QTest::newRow("connected from a client adds nothing")
            << M{} << M{clientEvent("Game", "connected", agent)} << QStringList{"", ""} << "";
        QTest::newRow("other event name")
            << M{connected("Game")} << M{engineEvent("service", "Game", "paused")} << QStringList{}
            << "Game|-|0";
        QTest::newRow("other subject")
            << M{} << M{R"({"subject":"hello","body":{"service":"Game"}})"} << QStringList{} << "";
    }
    void dispatchCases() {
        QFETCH(QList<QByteArray>, before);
        QFETCH(QList<QByteArray>, messages);
        QFETCH(QStringList, announced);
        QFETCH(QString, model);
        Window w;
        dispatch(w, before);
        // `dispatch` has already waited for the pending events, so nothing caused by `before` can
        // arrive after this and be counted with the messages under test.
        w.seen.clear();
        dispatch(w, messages);
        QCOMPARE(w.seen, announced);
        QCOMPARE(describe(config.services), model);
    }

    // Names of megabytes are cut where they enter: the list keeps a screenful of each, and
    // the same name still finds its entry to change and to remove.
    void hugeNamesAreCutWhereTheyEnter() {
        Window w;
        // 5 + 4,194,304 characters, far over the limit for a shown name.
        const QString huge = QStringLiteral("Game ") + QString(4 << 20, QLatin1Char('g'));
        const QString agent = QStringLiteral("Client/1.0 (") + QString(4 << 20, QLatin1Char('p')) +
                              QStringLiteral("; Android)");
        // All three messages carry the full name. The second and third reach the entry only if a
        // name is cut in the same way for looking up as for storing.
        dispatch(w, {connected(huge), clientEvent(huge, "connected", agent),
                     stateChanged(huge, "established")});
        QCOMPARE(config.services->size(), 1);
        const Service& entry = *config.services->first();
        // A cut name is the first kMaxShownCharacters characters plus an ellipsis, one character
        // over the limit, which is why the client text below is allowed limit + 1.
        QCOMPARE(entry.name, huge.left(kMaxShownCharacters) + QChar(0x2026));
        QVERIFY(entry.client.size() <= kMaxShownCharacters + 1);
        QCOMPARE(entry.status, EventStatus::established);
        // Removal is asked for by the uncut name too, and has to find the shortened entry.
        dispatch(w, {stateChanged(huge, "closed")});
        QVERIFY(config.services->isEmpty());
    }

    void serviceConnectedIsLogged() {
        Window w;
        core.logEditor.saveLine(QStringLiteral("before"));  // not a repeat of earlier cases
        dispatch(w, {connected("Game")});
        // The bracket closes the time prefix of the entry, so the check also proves that nothing
        // stands between the prefix and the text.
        QVERIFY(testing::logText().endsWith(QLatin1String("]service is connected.")));
    }

    // A configuration reply is written to the log field by field, absent ones as null and the
    // pairing code as asterisks. A rejection goes both to the log and to `configRejected`.
    void configurationReplies() {
        Window w;
        QSignalSpy rejected(&core, &Core::configRejected);
        dispatch(
            w,
            {R"({"subject":"re:get.config","body":{"hostName":"Den","maxBitRate":100000000,"pairingCode":"123456"}})",
             R"({"subject":"err:set.config","body":{"message":"no","details":{"errors":["pairingCode must be six digits",{"code":7}]}}})"});
        const QString log = testing::logText();
        QVERIFY2(
            log.contains(
                "[core] Get config: {hostName: Den, maxBitRate: 100000000, pairingCode: ******, "
                "message: null, details: null, src: null, service: null, event: null}"),
            qPrintable(log));
        // Looks through the whole log, so it also fails if some other entry gives the code away.
        QVERIFY(!log.contains(QLatin1String("123456")));
        QVERIFY(log.endsWith(QLatin1String(
            "[core] Set config error: pairingCode must be six digits; {\"code\":7}")));
        // One signal for the whole reply, however many errors it lists. An error that is not a
        // text is passed on as compact JSON, such as {"code":7}.
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(rejected[0][0].toStringList(),
                 (QStringList{"pairingCode must be six digits", "{\"code\":7}"}));
    }

    // A text from the engine with line breaks cannot forge an entry of its own.
    void engineTextsWriteOneEntryEach() {
        Window w;
        const qsizetype before = testing::logText().count(QLatin1Char('\n'));
        dispatch(
            w,
            {R"({"subject":"re:get.config","body":{"hostName":"Den\r\n[2030/1/1][0:0:0]forged","maxBitRate":1}})",
             R"({"subject":"err:set.config","body":{"details":{"errors":["bad\n[2030/1/1][0:0:0]forged\u0007"]}}})"});
        const QString log = testing::logText();
        // Two replies, two line breaks. A break let through from either text would raise the
        // count.
        QCOMPARE(log.count(QLatin1Char('\n')) - before, 2);
        QVERIFY2(log.contains(QLatin1String("hostName: Den\\r\\n[2030/1/1][0:0:0]forged")),
                 qPrintable(log));
        QVERIFY(log.endsWith(QLatin1String("bad\\n[2030/1/1][0:0:0]forged\\x07")));
    }

    // One wrong type or one missing required part refuses the message as a whole; a caller never
    // gets a partly filled status.
    void undecodableMessages_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{subject:");
        QTest::newRow("not an object") << QByteArray(R"(["event.occurred"])");
        QTest::newRow("no subject") << QByteArray(R"({"body":{}})");
        QTest::newRow("no body") << QByteArray(R"({"subject":"event.occurred"})");
        QTest::newRow("subject a number") << QByteArray(R"({"subject":1,"body":{}})");
        QTest::newRow("body a text") << QByteArray(R"({"subject":"x","body":"b"})");
        QTest::newRow("event a text") << QByteArray(
            R"({"subject":"event.occurred","body":{"src":"service","service":"G","event":"connected"}})");
        // An event may be absent, as in the configuration replies, but once it is given it needs a
        // name.
        QTest::newRow("event without name") << QByteArray(
            R"({"subject":"event.occurred","body":{"src":"service","service":"G","event":{}}})");
        QTest::newRow("state a number") << QByteArray(
            R"({"subject":"event.occurred","body":{"service":"G","event":{"name":"state.changed","content":{"state":3}}}})");
        // The bit rate has to be a whole number: 1.5 is refused, while 100000000 is accepted in
        // `configurationReplies`.
        QTest::newRow("bit rate with fraction")
            << QByteArray(R"({"subject":"re:get.config","body":{"maxBitRate":1.5}})");
        QTest::newRow("errors not a list")
            << QByteArray(R"({"subject":"err:set.config","body":{"details":{"errors":"x"}}})");
        // 5000 nested lists have to end in an ordinary refusal, not in exhausted stack space.
        QTest::newRow("deep nesting") << QByteArray(R"({"subject":"x","body":)") +
                                             QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
        // The bytes ff and fe occur nowhere in valid UTF-8.
        QTest::newRow("invalid UTF-8")
            << QByteArray("{\"subject\":\"event.occurred\xff\xfe\",\"body\":{}}");
    }
    void undecodableMessages() {
        QFETCH(QByteArray, text);
        QVERIFY(!statusFromJson(text).has_value());
    }

    // A null is read as if the key were missing, unlike a value of the wrong type, which refuses
    // the message.
    void nullCountsAsAbsent() {
        const auto status = statusFromJson(QByteArrayLiteral(
            R"({"subject":"event.occurred","body":{"src":null,"service":"G","event":{"name":"connected","content":null}}})"));
        QVERIFY(status);
        QVERIFY(!status->body.src);
        QVERIFY(!status->body.event->content);
    }

    void scenarioOverTheRealChannel() {
        Window w;
        startWith(w, {connected("Game"),
                      clientEvent("Game", "state.changed", "A/1 (Phone; OS)", "established")});
        // Three changes of three announcements each: the connection, the client text, then the
        // state. The order matches what `dispatch` gives without a channel.
        QTRY_COMPARE_WITH_TIMEOUT(w.seen.size(), 9, 5000);
        QCOMPARE(w.seen, (QStringList{"Game|-|0", "", "Game|-|0", "Game|Phone|0", "",
                                      "Game|Phone|0", "Game|Phone|3", "", "Game|Phone|3"}));
    }

    void malformedInputIsDroppedAndTheNextMessageHandled() {
        Window w;
        // The first four do not decode. The megabyte text is well-formed, but its subject is one
        // that changes nothing.
        QList<QByteArray> bad{
            "{subject:",
            R"([1])",
            R"({"subject":1,"body":{}})",
            R"({"subject":"event.occurred","body":{"event":"x"}})",
            QByteArray(R"({"subject":"x","body":{"message":")") + QByteArray(1 << 20, 'm') + "\"}}",
            QByteArray(R"({"subject":"x","body":)") + QByteArray(3000, '[') +
                QByteArray(3000, ']') + "}"};
        writeScenario(scenario, bad + QList<QByteArray>{connected("After")});
        // A binary frame among them is dropped too.
        QFile file(scenario);
        // `writeScenario` makes text steps only, so the file is read back to add a binary one.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonArray steps = QJsonDocument::fromJson(file.readAll()).array();
        file.close();
        // The binary frame holds a valid message on purpose: if it were read like a text, a
        // service called "Binary" would appear in the list.
        steps.insert(1, QJsonObject{{"binary", QString::fromUtf8(connected("Binary"))}});
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(steps).toJson());
        file.close();
        qputenv("VARNOTH_ENGINE_SCENARIO", scenario.toLocal8Bit());
        // Started directly, since `startWith` would write the scenario again and lose the binary
        // step.
        core.startup(w.context);
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QStringLiteral("After|-|0"), 5000);
        QCOMPARE(w.seen, (QStringList{"After|-|0", "", "After|-|0"}));
        QCOMPARE(testing::logText().count(QLatin1String("service is connected.")), 1);
    }

    // The two sizes lie on either side of the frame limit: 3 << 20 is 3,145,728 bytes of padding,
    // 17 << 20 is 17,825,792.
    void largeFrames_data() {
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<bool>("kept");
        // A real engine's replies may be large: only a frame beyond the limit ends the channel.
        QTest::newRow("3 MiB reply is read") << 3 << true;
        QTest::newRow("17 MiB frame closes the channel") << 17 << false;
    }
    void largeFrames() {
        QFETCH(int, megabytes);
        QFETCH(bool, kept);
        Window w;
        const QByteArray huge = QByteArray(R"({"subject":"x","body":{"message":")") +
                                QByteArray(megabytes << 20, 'm') + "\"}}";
        // "After" tells the outcomes apart: it is listed only if the channel outlived the huge
        // frame before it.
        const QJsonArray steps{QJsonObject{{"text", QString::fromUtf8(connected("Before"))}},
                               QJsonObject{{"text", QString::fromUtf8(huge)}, {"wholeFrame", true}},
                               QJsonObject{{"text", QString::fromUtf8(connected("After"))}}};
        QFile file(scenario);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(steps).toJson());
        file.close();
        qputenv("VARNOTH_ENGINE_SCENARIO", scenario.toLocal8Bit());
        testing::clearLog();
        core.startup(w.context);
        if (kept) {
            QTRY_VERIFY_WITH_TIMEOUT(w.seen.join(',').contains("After"), 10000);
            QVERIFY(w.root.blocStart().state());
            QVERIFY(!testing::logText().contains("[core] Websocket is done."));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(testing::logText().contains("[core] Websocket is done."),
                                     10000);
            // Polled, because the log entry may be written before the start state changes.
            QTRY_VERIFY(!w.root.blocStart().state());
            QVERIFY(!w.seen.join(',').contains("After"));
        }
    }

    // Closing "First" moves "Second" from position 1 to 0, so a position worked out too early
    // would put "established" on the wrong entry or on none.
    void burstKeepsPositionsRight() {
        Window w;
        // One burst, one read: the positions of the last two are looked up before the first
        // two additions would have been handled.
        startWith(w, {connected("First"), connected("Second"), stateChanged("First", "closed"),
                      stateChanged("Second", "established")});
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QStringLiteral("Second|-|3"), 5000);
        // Gives a late event the chance to spoil the list, then compares again.
        QTest::qWait(100);
        QCOMPARE(describe(config.services), QStringLiteral("Second|-|3"));
        QCOMPARE(w.seen.last(), QStringLiteral("Second|-|3"));
    }

    // A stream faster than the list can follow waits in the socket, not in our memory.
    void fastStreamIsHeldBack() {
        Window w;
        QList<QByteArray> messages;
        // 12,000 messages that cancel each other out in pairs. Only "Final" may remain, and seeing
        // it proves that the held-back stream was taken up again to its end.
        for (int i = 0; i < 6000; ++i) {
            messages << connected("Game") << stateChanged("Game", "closed");
        }
        messages << connected("Final");
        startWith(w, messages);
        qsizetype mostMessages = 0;
        int mostEvents = 0;
        // Connected after `startWith`, because the socket is there only once the core has started.
        // Both queues are sampled at each arrival, when they are likely to be at their fullest.
        connect(core.webSocket, &QWebSocket::textMessageReceived, this, [&] {
            mostMessages = std::max(mostMessages, core.waitingMessages());
            mostEvents = std::max(mostEvents, w.root.blocServices().pendingEvents());
        });
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QStringLiteral("Final|-|0"), 20000);
        QVERIFY(mostMessages <= Core::kWaitingLimit);
        // The list's queue counts events, not messages, and is allowed three more than the message
        // limit.
        QVERIFY(mostEvents <= Core::kWaitingLimit + 3);
    }

    // Huge messages weigh what they are: what waits stays within the byte budget, whatever
    // their count.
    void hugeMessagesAreHeldBackByTheirSize() {
        Window w;
        QList<QByteArray> messages;
        const QByteArray padding(1 << 20, 'x');  // a megabyte each
        // 20 texts of 1 MiB take about 40 MiB as UTF-16, at two bytes a character.
        for (int i = 0; i < 20; ++i)             // twice the budget, as UTF-16
            messages << "{\"subject\":\"re:get.config\",\"body\":{\"message\":\"" + padding +
                            "\"}}";
        messages << connected("Final");
        startWith(w, messages, 0, 60000);  // the stand-in reads 20 MB of scenario first
        QVERIFY(core.webSocket);
        qsizetype mostBytes = 0;
        connect(core.webSocket, &QWebSocket::textMessageReceived, this,
                [&] { mostBytes = std::max(mostBytes, core.waitingBytes()); });
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QStringLiteral("Final|-|0"), 120000);
        QVERIFY2(mostBytes <= Core::kWaitingBytes, qPrintable(QString::number(mostBytes)));
    }

    // Started with an empty context, the core still opens the channel, but it neither lists
    // services nor logs replies.
    void windowlessModeIgnoresMessages() {
        writeScenario(scenario, {connected("Game"), R"({"subject":"re:get.config","body":{}})"});
        qputenv("VARNOTH_ENGINE_SCENARIO", scenario.toLocal8Bit());
        QSignalSpy opened(&core, &Core::channelOpened);
        core.startup({});
        QVERIFY(opened.wait(5000));
        // Nothing is expected to happen, so there is no condition to poll for: the messages just
        // get time to arrive.
        QTest::qWait(300);
        QVERIFY(config.services->isEmpty());
        QVERIFY(!testing::logText().contains(QLatin1String("service is connected.")));
        QVERIFY(!testing::logText().contains(QLatin1String("Get config")));
    }

    void demonstrationScenario() {
        // `init` set the variable to "none"; with no variable at all the engine plays its
        // demonstration, which ends in one established service.
        qunsetenv("VARNOTH_ENGINE_SCENARIO");
        Window w;
        core.startup(w.context);
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QStringLiteral("Desktop|Pixel 8|3"),
                                  10000);
    }

    void clientPairsWithThePin_data() {
        QTest::addColumn<QByteArray>("pin");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right PIN") << QByteArray("481516") << true;
        QTest::newRow("wrong PIN") << QByteArray("000000") << false;
        QTest::newRow("no PIN") << QByteArray() << false;
    }
    // Plays a real client against the engine: with the right PIN it appears in the list, and it
    // disappears when it disconnects.
    void clientPairsWithThePin() {
        QFETCH(QByteArray, pin);
        QFETCH(bool, accepted);
        // Kept as one text per digit and set before the start; together they make the 481516 of
        // the first row.
        UserPreferences::instance().pinNumber = QStringList{"4", "8", "1", "5", "1", "6"};
        Window w;
        startWith(w, {});
        // Clients connect to the same port as the admin channel, on a path of their own.
        const int port = core.webSocket->requestUrl().port();

        QWebSocket client;
        // The TLS handshake is broken off at a certificate error unless the errors are ignored
        // from within this signal.
        connect(&client, &QWebSocket::sslErrors, &client,
                [&](const QList<QSslError>& e) { client.ignoreSslErrors(e); });
        QNetworkRequest request(QUrl(QStringLiteral("wss://localhost:%1/ws-api/client").arg(port)));
        request.setRawHeader("X-Varnoth-Service", "Game");
        // An empty PIN leaves the header out altogether rather than sending an empty one.
        if (!pin.isEmpty()) request.setRawHeader("X-Varnoth-Pairing-Code", pin);
        request.setRawHeader("User-Agent", "VarnothClient/1.4 (Pixel 8; Android 15)");
        QSignalSpy clientConnected(&client, &QWebSocket::connected);
        QSignalSpy clientFailed(&client, webSocketError);
        client.open(request);
        // Waits for either outcome, so that a refusal does not use up the whole timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!clientConnected.isEmpty() || !clientFailed.isEmpty(), 5000);
        QCOMPARE(!clientConnected.isEmpty(), accepted);
        if (!accepted) {
            // The refusal comes as HTTP status 403 in answer to the upgrade request, before any
            // WebSocket exists.
            QVERIFY(client.errorString().contains(QLatin1String("403")));
            QTest::qWait(200);
            QVERIFY(config.services->isEmpty());
            return;
        }
        // The name comes from the service header, the client text from the user agent, and 3 is
        // the established state.
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QStringLiteral("Game|Pixel 8|3"),
                                  5000);
        client.close();
        QTRY_COMPARE_WITH_TIMEOUT(describe(config.services), QString(), 5000);
    }

    void changedPinTakesEffectAtOnce() {
        UserPreferences::instance().pinNumber = QStringList{"4", "8", "1", "5", "1", "6"};
        Window w;
        startWith(w, {});
        // The new PIN is sent while the engine is running. The configuration reply in the log
        // shows that it has answered, so the attempts below start after that.
        core.setConfig(100, QStringLiteral("pc"), {"1", "2", "3", "4", "5", "6"});
        QTRY_VERIFY_WITH_TIMEOUT(testing::logText().contains(QLatin1String("Get config")), 5000);
        const int port = core.webSocket->requestUrl().port();
        // Makes one attempt with a socket of its own, which is destroyed on return, so attempts do
        // not affect each other. Only `ok` decides the result: a timeout counts as a refusal.
        const auto tryPin = [port](const QByteArray& pin) {
            QWebSocket client;
            QObject::connect(&client, &QWebSocket::sslErrors, &client,
                             [&](const QList<QSslError>& e) { client.ignoreSslErrors(e); });
            QNetworkRequest request(
                QUrl(QStringLiteral("wss://localhost:%1/ws-api/client").arg(port)));
            request.setRawHeader("X-Varnoth-Service", "Game");
            request.setRawHeader("X-Varnoth-Pairing-Code", pin);
            QSignalSpy ok(&client, &QWebSocket::connected);
            QSignalSpy failed(&client, webSocketError);
            client.open(request);
            (void)QTest::qWaitFor([&] { return !ok.isEmpty() || !failed.isEmpty(); }, 5000);
            return !ok.isEmpty();
        };
        // The old PIN has to fail as well: accepting the new one alone would not show that the old
        // one was replaced.
        QVERIFY(!tryPin("481516"));
        QVERIFY(tryPin("123456"));
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included at
// the end of it. QCoreApplication is enough, as no window is shown.
VARNOTH_TEST_MAIN(TestDispatch, QCoreApplication)
#include "tst_dispatch.moc"
