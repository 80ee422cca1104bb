// The state holders: the template's rules, the client list and the start state.
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QWebSocket>

#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "models/service.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "support/engine_messages.h"
#include "test_support.h"

namespace {

// The smallest state holder: each event is the state to publish.
template <typename State>
class EchoBloc : public Bloc<State, State> {
public:
    using Bloc<State, State>::Bloc;
    QList<State> handled;

protected:
    void onEvent(const State& event) override {
        handled << event;
        this->publish(event);
    }
};

using testing::describe;
using testing::names;

// Collects every announced list of a BlocServices.
struct Publications {
    explicit Publications(BlocServices& bloc) {
        bloc.listen(&context, [this](const ServiceListRef& list) {
            lists << list;
            seen << names(list).join(QLatin1Char(' '));
        });
    }
    QObject context;
    QList<ServiceListRef> lists;
    QStringList seen;  // names as they were when announced
};

}  // namespace

class TestBlocs : public QObject {
    Q_OBJECT

private:
    ServiceConfig& config = ServiceConfig::instance();

    // The example model: A closed, B established, C connecting, D ready, a established.
    void fillExampleModel() {
        config.removeAll();
        const std::pair<const char*, EventStatus> entries[] = {{"A", EventStatus::closed},
                                                               {"B", EventStatus::established},
                                                               {"C", EventStatus::connecting},
                                                               {"D", EventStatus::ready},
                                                               {"a", EventStatus::established}};
        for (const auto& [name, status] : entries) {
            config.services->append(std::make_shared<Service>(Service{name, "-", status}));
        }
    }

    // The display order as a full stable sort of the insertion order gives it.
    static ServiceList sortedAnew(const ServiceList& inserted) {
        ServiceList sorted = inserted;
        const auto group = [](const ServicePtr& s) {
            return s->status == EventStatus::established  ? 0
                   : s->status == EventStatus::connecting ? 1
                                                          : 2;
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const ServicePtr& a, const ServicePtr& b) {
                             return group(a) != group(b) ? group(a) < group(b) : a->name < b->name;
                         });
        return sorted;
    }

    void settle() {
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

private slots:
    // The order kept as entries come, change and go is the one a full stable sort gives, at
    // every step of long random sequences with names that repeat, and after the list was
    // changed from outside.
    void keptOrderIsTheFullSortsOrder() {
        QRandomGenerator random(20261216);
        const QStringList names{
            "A", "B", "a", "Zed", QString::fromUtf8("\u00e9"), QString::fromUtf8("\u03a9"),
            "",  "A"};
        const EventStatus statuses[] = {EventStatus::closed, EventStatus::ready,
                                        EventStatus::connecting, EventStatus::established};
        config.removeAll();
        for (int step = 0; step < 20000; ++step) {
            const QString name =
                names[random.bounded(int(names.size()))] + QString::number(random.bounded(8));
            const EventStatus status = statuses[random.bounded(4)];
            const int what = random.bounded(100);
            const qsizetype at = config.lastIndexOf(name);
            if (what < 40 || config.services->size() < 3) {
                config.append(std::make_shared<Service>(Service{name, "-", status}));
            } else if (what < 80 && at >= 0) {
                config.setService(
                    at, random.bounded(2) ? std::optional<QString>("c") : std::nullopt, status);
            } else if (what < 97 && at >= 0) {
                config.removeAt(at);
            } else if (what < 98) {
                config.removeAll();
            } else {
                // Changed from outside: sorted anew.
                config.services->append(std::make_shared<Service>(Service{name, "-", status}));
            }
            const ServiceListRef kept = config.sort();
            const ServiceList expected = sortedAnew(*config.services);
            if (*kept != expected) {
                QFAIL(qPrintable(
                    QStringLiteral("step %1: %2 instead of %3")
                        .arg(step)
                        .arg(testing::describe(kept),
                             testing::describe(std::make_shared<ServiceList>(expected)))));
            }
        }
        config.removeAll();
    }

    void initTestCase() {
        UserPreferences::instance().init();
        Core::instance().init();
    }

    void init() {
        testing::clearEngineRecord();
        testing::clearLog();
        qunsetenv("VARNOTH_ENGINE_START_RESULT");
        qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
        config.removeAll();
    }

    void cleanup() { Core::instance().shutdown(); }

    void publicationRule_data() {
        QTest::addColumn<int>("initial");
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<QList<int>>("announced");
        QTest::newRow("first publication of the initial value")
            << 1 << QList<int>{1} << QList<int>{1};
        QTest::newRow("repeat after a publication") << 1 << QList<int>{1, 1} << QList<int>{1};
        QTest::newRow("change") << 1 << QList<int>{2, 3} << QList<int>{2, 3};
        QTest::newRow("back and forth") << 0 << QList<int>{1, 1, 0, 0, 1} << QList<int>{1, 0, 1};
    }
    void publicationRule() {
        QFETCH(int, initial);
        QFETCH(QList<int>, events);
        QFETCH(QList<int>, announced);
        EchoBloc<int> bloc(initial);
        QList<int> heard;
        bloc.listen(this, [&](int s) { heard << s; });
        for (int e : events) bloc.add(e);
        QVERIFY(bloc.handled.isEmpty());  // nothing runs before the poster returns
        QTRY_COMPARE(bloc.handled, events);
        QCOMPARE(heard, announced);
        QCOMPARE(bloc.state(), events.last());
    }

    void listsCompareByIdentity() {
        auto first = std::make_shared<ServiceList>();
        EchoBloc<ServiceListRef> bloc(first);
        int heard = 0;
        bloc.listen(this, [&](const ServiceListRef&) { ++heard; });
        bloc.add(first);                            // first publication: announced
        bloc.add(first);                            // same object: not announced
        bloc.add(std::make_shared<ServiceList>());  // equal but new: announced
        QTRY_COMPARE(bloc.handled.size(), 3);
        QCOMPARE(heard, 2);
    }

    void handlerMayAddAndQueueStaysInOrder() {
        EchoBloc<int> bloc(0);
        bool nested = false;
        bloc.listen(this, [&](int s) {
            if (s == 1 && !nested) {
                nested = true;
                bloc.add(3);  // queued behind the 2 that was added before
            }
        });
        bloc.add(1);
        bloc.add(2);
        QTRY_COMPARE(bloc.handled, (QList<int>{1, 2, 3}));
    }

    void settleHandlesTheQueueNowButNotFromInsideAHandler() {
        EchoBloc<int> bloc(0);
        bloc.add(1);
        bloc.add(2);
        QCOMPARE(bloc.pendingEvents(), 2);
        QVERIFY(bloc.settle());
        QCOMPARE(bloc.handled, (QList<int>{1, 2}));
        QVERIFY(!bloc.hasPendingEvents());

        // From inside a handler the queue cannot move: settle says so and leaves it in order.
        bool settledInside = true;
        connect(&bloc, &BlocBase::published, &bloc, [&] {
            if (bloc.state() != 3) return;
            bloc.add(4);
            settledInside = bloc.settle();
        });
        bloc.add(3);
        QTRY_COMPARE(bloc.handled, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!settledInside);
    }

    void goneHolderDropsItsQueue() {
        auto* bloc = new EchoBloc<int>(0);
        bloc->add(1);
        delete bloc;
        settle();  // the queued event must not reach freed memory
    }

    void contextOfAGoneWindowDoesNothing() {
        auto* root = new ScreenRoot;
        const ScreenContext context(root);
        QVERIFY(context.isPresent());
        QVERIFY(context.blocServices());
        delete root;
        QVERIFY(!context.isPresent());
        QVERIFY(!context.blocStart());
        QVERIFY(!context.blocServices());
        // A late message or request through it is harmless.
        Core::instance()._restoreState(context);
        Core::instance()._parseStatus(
            context,
            *statusFromJson(QByteArrayLiteral(
                R"({"subject":"event.occurred","body":{"src":"service","service":"G","event":{"name":"connected"}}})")));
        settle();
    }

    void displayOrder() {
        fillExampleModel();
        QCOMPARE(names(config.sort()), (QStringList{"B", "a", "C", "A", "D"}));
        QCOMPARE(names(config.services), (QStringList{"A", "B", "C", "D", "a"}));
        // Names compare by UTF-16 code units: capitals, then small letters, then beyond ASCII.
        config.removeAll();
        for (const char* n : {"é", "b", "Z", "a"}) {
            config.services->append(
                std::make_shared<Service>(Service{QString::fromUtf8(n), "-", EventStatus::ready}));
        }
        QCOMPARE(names(config.sort()), (QStringList{"Z", "a", "b", "é"}));
    }

    void clientListEvents_data() {
        QTest::addColumn<QList<ServicesEvent>>("events");
        QTest::addColumn<QStringList>("published");  // each announced list, names in order
        QTest::addColumn<QStringList>("model");
        using E = QList<ServicesEvent>;
        QTest::newRow("status change moves B")
            << E{SetService{"B", std::nullopt, EventStatus::connecting}} << QStringList{"a B C A D"}
            << QStringList{"A", "B", "C", "D", "a"};
        QTest::newRow("remove publishes the model itself")
            << E{RemoveService{"A"}} << QStringList{"B C D a"} << QStringList{"B", "C", "D", "a"};
        QTest::newRow("two removes: second not announced")
            << E{RemoveService{"A"}, RemoveService{"B"}} << QStringList{"B C D a"}
            << QStringList{"C", "D", "a"};
        QTest::newRow("no name changes nothing")
            << E{SetService{std::nullopt, "x", EventStatus::ready}, RemoveService{std::nullopt}}
            << QStringList{} << QStringList{"A", "B", "C", "D", "a"};
        QTest::newRow("unknown name changes nothing")
            << E{SetService{"Z", "x", std::nullopt}, RemoveService{"b"}} << QStringList{}
            << QStringList{"A", "B", "C", "D", "a"};
        // A name reported twice: changes and removals go to its last entry.
        QTest::newRow("change of a name twice in the list")
            << E{AddService{"C", "x", "established"},
                 SetService{"C", std::nullopt, EventStatus::established}}
            << QStringList{"B a C A C D", "B C a C A D"}
            << QStringList{"A", "B", "C", "D", "a", "C"};
        QTest::newRow("removal of a name twice in the list")
            << E{AddService{"C", "x", "established"}, RemoveService{"C"}}
            << QStringList{"B a C A C D", "A B C D a"} << QStringList{"A", "B", "C", "D", "a"};
        QTest::newRow("reset then restore")
            << E{ResetService{}, RestoreService{}} << QStringList{"", "B a C A D"}
            << QStringList{"A", "B", "C", "D", "a"};
        QTest::newRow("set with nothing still publishes")
            << E{SetService{"A", std::nullopt, std::nullopt}} << QStringList{"B a C A D"}
            << QStringList{"A", "B", "C", "D", "a"};
        QTest::newRow("remove all")
            << E{RemoveAllService{}, RemoveAllService{}} << QStringList{"", ""} << QStringList{};
        QTest::newRow("add the same name twice")
            << E{AddService{"B", "x", "established"}, AddService{"B", "", ""}}
            << QStringList{"B a C A B D", "B a C A B B D"}
            << QStringList{"A", "B", "C", "D", "a", "B", "B"};
    }
    void clientListEvents() {
        QFETCH(QList<ServicesEvent>, events);
        QFETCH(QStringList, published);
        QFETCH(QStringList, model);
        fillExampleModel();
        BlocServices bloc;
        Publications heard(bloc);
        for (const ServicesEvent& e : events) bloc.add(e);
        settle();
        QCOMPARE(heard.seen, published);
        QCOMPARE(names(config.services), model);
    }

    // An engine that reports programs without end fills the list to its limit and no further;
    // the log says so once, and a place that comes free is taken again.
    void listStopsAtItsLimit() {
        ServiceConfig::instance().removeAll();
        BlocServices bloc;
        testing::clearLog();
        for (qsizetype i = 0; i < BlocServices::kMaxEntries + 50; ++i)
            bloc.add(AddService{QStringLiteral("Game"), "-", "closed"});
        QVERIFY(bloc.settle());
        QCOMPARE(bloc.state()->size(), BlocServices::kMaxEntries);
        QCOMPARE(testing::logText().count(QLatin1String("the rest are not listed")), 1);
        bloc.add(RemoveService{QStringLiteral("Game")});
        bloc.add(AddService{QStringLiteral("Chat"), "-", "closed"});
        QVERIFY(bloc.settle());
        QCOMPARE(bloc.state()->size(), BlocServices::kMaxEntries);
        QVERIFY(ServiceConfig::instance().lastOf(QStringLiteral("Chat")));
        ServiceConfig::instance().removeAll();
    }

    // Lists nobody reads when they are published are made when read, as they are then; each
    // change is still announced, and a removal after unread changes is compared with them.
    void unreadListsAreMadeWhenRead() {
        fillExampleModel();
        BlocServices bloc;
        int announced = 0;
        connect(&bloc, &BlocBase::published, this, [&] { ++announced; });
        bloc.add(SetService{"A", std::nullopt, EventStatus::established});
        bloc.add(ResetService{});
        settle();
        QCOMPARE(announced, 2);
        QCOMPARE(names(bloc.state()), QStringList{});
        bloc.add(RestoreService{});
        bloc.add(AddService{"E", "-", "closed"});
        bloc.add(RemoveService{"B"});
        bloc.add(RemoveService{"C"});  // the same list object again: not announced
        settle();
        QCOMPARE(announced, 5);
        QCOMPARE(names(bloc.state()), (QStringList{"A", "D", "a", "E"}));  // the model itself
        QCOMPARE(bloc.state(), config.services);
    }

    void addedEntryIsClosedWithDashAndSharedWithPublishedLists() {
        BlocServices bloc;
        Publications heard(bloc);
        bloc.add(AddService{"Game", "ignored", "established"});
        bloc.add(SetService{"Game", "Pixel", EventStatus::connecting});
        settle();
        QCOMPARE(heard.lists.size(), 2);
        // The first published list holds the same entry, changed in place.
        QCOMPARE(describe(heard.lists[0]), QStringLiteral("Game|Pixel|2"));
        QCOMPARE(heard.lists[0]->first().get(), config.services->first().get());
    }

    void startState() {
        ScreenRoot root;
        const ScreenContext context(&root);
        BlocStart& bloc = root.blocStart();
        QList<bool> heard;
        bloc.listen(this, [&](bool s) { heard << s; });

        // The window's first request publishes true although the state already was true.
        bloc.add(StartToggle{context, true});
        settle();
        QCOMPARE(heard, QList<bool>{true});
        QVERIFY(testing::engineRecord(QStringLiteral("startup")).isEmpty());  // waits 300 ms
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord(QStringLiteral("startup")).size(), 1, 2000);
        const QString log = testing::logText();
        QCOMPARE(log.lastIndexOf(QLatin1String("[start_bloc]")),
                 log.lastIndexOf(QLatin1String("[start_bloc] varnoth-desktop is started\n")));
        QTRY_VERIFY(Core::instance().webSocket);

        // Stop now: the engine is told once, and the end of the channel that the stop closed
        // asks for nothing more.
        bloc.add(StartToggle{context, false});
        QTRY_VERIFY(testing::logText().contains(QLatin1String("[core] Websocket is done.")));
        QTest::qWait(200);
        QCOMPARE(testing::engineRecord(QStringLiteral("shutdown")).size(), 1);
        QCOMPARE(heard, (QList<bool>{true, false}));
        QCOMPARE(testing::logText().count(QLatin1String("varnoth-desktop is stopped\n")), 1);

        // A start followed by a stop within the delay: the waiting start is skipped.
        bloc.add(StartToggle{context, true});
        bloc.add(StartToggle{context, false});
        QTest::qWait(500);
        QCOMPARE(testing::engineRecord(QStringLiteral("startup")).size(), 1);
        QCOMPARE(heard, (QList<bool>{true, false, true, false}));
    }

    void repeatedStartKeepsTheEngineRunning() {
        ScreenRoot root;
        const ScreenContext context(&root);
        BlocStart& bloc = root.blocStart();
        bloc.add(StartToggle{context, true});
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord(QStringLiteral("admin.connected")).size(),
                                  1, 3000);
        bloc.add(StartToggle{context, true});
        QTRY_COMPARE_WITH_TIMEOUT(testing::engineRecord(QStringLiteral("admin.connected")).size(),
                                  2, 3000);
        QTest::qWait(300);  // time for the replaced channel's end to arrive
        QVERIFY(bloc.state());
        QVERIFY(testing::engineRecord(QStringLiteral("shutdown")).isEmpty());
        QVERIFY(!testing::logText().contains(QLatin1String("is stopped")));
        QCOMPARE(testing::engineRecord(QStringLiteral("startup")).size(), 2);
    }

    void failedStartsTurnTheStateOff_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("logged");
        QTest::newRow("engine answers 0") << QByteArray("VARNOTH_ENGINE_START_RESULT")
                                          << QByteArray("0") << "[core] Engine did not start: 0";
    }
    void failedStartsTurnTheStateOff() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, logged);
        qputenv(variable.constData(), value);
        ScreenRoot root;
        const ScreenContext context(&root);
        root.blocStart().add(StartToggle{context, true});
        QTRY_VERIFY_WITH_TIMEOUT(!root.blocStart().state(), 5000);
        QVERIFY2(testing::logText().contains(logged), qPrintable(testing::logText()));
        QVERIFY(testing::logText().endsWith(QLatin1String("varnoth-desktop is stopped\n")));
    }

    // The engine runs and serves its clients when only its admin channel cannot be opened:
    // it is not stopped, and the reason stays on show until the next start or stop.
    void channelThatCannotOpenLeavesTheEngineRunning() {
        qputenv("VARNOTH_ENGINE_REFUSE_AUTH", "1");
        Core& core = Core::instance();
        QSignalSpy running(&core, &Core::runningChanged);
        ScreenRoot root;
        const ScreenContext context(&root);
        root.blocStart().add(StartToggle{context, true});
        QTRY_VERIFY_WITH_TIMEOUT(!core.monitoringProblem().isEmpty(), 5000);
        qunsetenv("VARNOTH_ENGINE_REFUSE_AUTH");
        QVERIFY2(core.monitoringProblem().contains(QLatin1String("401")),
                 qPrintable(core.monitoringProblem()));
        QTest::qWait(300);
        QVERIFY(root.blocStart().state());
        QVERIFY(testing::engineRecord(QStringLiteral("shutdown")).isEmpty());
        QVERIFY(testing::logText().contains(QLatin1String("[core] Websocket Error: ")));
        // The last word is "running" (an earlier test's channel may still report its end).
        QVERIFY(!running.isEmpty());
        QCOMPARE(running.last()[0].toBool(), true);
        root.blocStart().add(StartToggle{context, false});
        QTRY_VERIFY(core.monitoringProblem().isEmpty());
    }
};

VARNOTH_TEST_MAIN(TestBlocs, QCoreApplication)
#include "tst_blocs.moc"
