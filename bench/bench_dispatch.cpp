// Decode and dispatch of engine messages through the client list's state holder, with 10,
// 1,000 and 10,000 services listed.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "bench_support.h"
#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "models/service.h"
#include "services/core.h"

namespace {

// Times how fast ready-made JSON messages are decoded and applied to a list of a given size, to
// show whether the cost grows with the list. messagesPerSecond fills a fresh state holder, builds
// its messages with stateChanged before the clock starts, then feeds them through one at a time.
// main compares the median rates of the three sizes.
QByteArray stateChanged(int service, const char* state) {
    const QJsonObject body{{"src", "service"},
                           {"service", QStringLiteral("Service %1").arg(service)},
                           {"event", QJsonObject{{"name", "state.changed"},
                                                 {"content", QJsonObject{{"state", state}}}}}};
    return QJsonDocument(QJsonObject{{"subject", "event.occurred"}, {"body", body}})
        .toJson(QJsonDocument::Compact);
}

double messagesPerSecond(int services) {
    Core& core = Core::instance();
    ScreenRoot root;
    const ScreenContext context(&root);
    BlocServices& bloc = root.blocServices();
    // The service configuration outlives a run, so entries from the previous size are cleared
    // before this run adds its own.
    ServiceConfig::instance().removeAll();
    for (int i = 0; i < services; ++i)
        bloc.add(AddService{QStringLiteral("Service %1").arg(i), "-", "closed"});
    while (bloc.hasPendingEvents()) QCoreApplication::processEvents();

    QList<QByteArray> messages;
    const char* states[] = {"connecting", "established", "ready"};
    // 7919 shares no factor with 10, 1,000 or 10,000, so every service is hit once before any
    // repeats: with 10 the order is 0, 9, 8, 7. Both 10 and 1,000 leave 1 when divided by 3, so a
    // service's next message always carries a different state.
    for (int i = 0; i < 3000; ++i) messages << stateChanged((i * 7919) % services, states[i % 3]);

    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& m : messages) {
        if (auto status = statusFromJson(m)) core._parseStatus(context, *status);
        // As on the channel: a message's events are handled before the next is dispatched.
        while (bloc.hasPendingEvents()) QCoreApplication::processEvents();
    }
    // The list as the window reads it after them.
    if (bloc.state()->size() != services) return 0;
    return messages.size() / (timer.nsecsElapsed() / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const bench::Figure small = bench::measure(5, [] { return messagesPerSecond(10); });
    const bench::Figure large = bench::measure(5, [] { return messagesPerSecond(1000); });
    const bench::Figure huge = bench::measure(3, [] { return messagesPerSecond(10000); });
    bench::row("decode + dispatch, 10 services", small, "msg/s", ">= 100,000 msg/s");
    bench::row("decode + dispatch, 1,000 services", large, "msg/s", ">= 5,000 msg/s");
    bench::row("decode + dispatch, 10,000 services", huge, "msg/s", "-");
    // Cost is the inverse of rate, so the small list's rate goes on top: 200,000 against 160,000
    // msg/s is 1.25 times the cost.
    bench::derivedRow("cost per message, 1,000 / 10 services", small.median / large.median, "x",
                      "<= 1.5");
    bench::derivedRow("cost per message, 10,000 / 10 services", small.median / huge.median, "x",
                      "<= 2");
    return 0;
}
