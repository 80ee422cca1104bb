// A burst of engine events over the real channel while the Monitoring page is shown: about
// 10,000 published lists of 20 services. Measures how long after the last publication the
// page shows the final list, and the longest time the event loop was blocked.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include "bench_support.h"
#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "ui/pages/monitoring/monitoring_page.h"

namespace {

// Floods the page with a scripted event stream and reports two delays, taken over five runs. main
// writes the script once and works out how many list publications it should cause. runBurst then
// shows a fresh page, starts the engine on that script and pumps the event loop until that many
// lists have come and the page has caught up. Every time within a run is read from one clock.
struct Result {
    double toFinalScreenMs;
    double longestStallMs;
};

Result runBurst(const QString& scenarioPath, int expectedPublications) {
    ScreenRoot root;
    const ScreenContext context(&root);
    ServiceConfig::instance().removeAll();
    MonitoringPage page(context);
    page.resize(430, 480);
    page.show();

    QElapsedTimer clock;
    clock.start();
    int publications = 0;
    qint64 lastPublication = 0;
    qint64 finalScreen = -1;
    root.blocServices().listen(&page, [&](const ServiceListRef&) {
        ++publications;
        lastPublication = clock.nsecsElapsed();
        // Each publication voids an earlier match, so the time kept belongs to a rebuild after the
        // last list.
        finalScreen = -1;
    });
    QObject::connect(&page, &MonitoringPage::rebuilt, &page, [&] {
        if (page.shownList() == root.blocServices().state()) finalScreen = clock.nsecsElapsed();
    });
    qint64 lastTick = clock.nsecsElapsed();
    qint64 longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // Gaps count only once a list has been published, which leaves out stalls that end before
        // it. A tick 12 ms after the previous one gives 12, though the timer asks for 1.
        if (publications > 0) longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
    });
    ticker.start(1);

    qputenv("VARNOTH_ENGINE_SCENARIO", scenarioPath.toLocal8Bit());
    Core::instance().startup(context);
    QElapsedTimer limit;
    limit.start();
    // The count alone would stop before the page catches up, and the match alone could stop in the
    // middle of the burst.
    while ((publications < expectedPublications || finalScreen < 0) && limit.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    Core::instance().shutdown();
    QApplication::processEvents();
    return {(finalScreen - lastPublication) / 1e6, longestGap / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnoth-bench"));
    UserPreferences::instance().init();
    Core::instance().init();

    QJsonArray steps;
    int publications = 0;
    for (int i = 0; i < 20; ++i) {
        steps << QJsonObject{
            {"json", bench::engineEvent(QStringLiteral("Service %1").arg(i), "connected")}};
        publications += 3;
    }
    for (int i = 0; publications < 10000; ++i) {
        steps << QJsonObject{
            {"json", bench::engineEvent(QStringLiteral("Service %1").arg(i % 20), "state.changed",
                                        i % 2 ? "established" : "connecting")}};
        // Three publications are reckoned per event: 20 events give 60, then 3,314 more bring the
        // total to 10,002. If fewer arrive, runBurst waits out its 60 seconds.
        publications += 3;
    }
    const QString path = home.filePath("burst.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(steps).toJson(QJsonDocument::Compact));
    file.close();

    QList<Result> results;
    for (int i = 0; i < 5; ++i) results << runBurst(path, publications);
    const auto figure = [&](auto member) {
        QList<double> v;
        for (const Result& r : results) v << r.*member;
        // Hands the stored values out one by one, so measure may call this at most v.size() times.
        return bench::measure(int(v.size()), [&v, i = 0]() mutable { return v[i++]; });
    };
    bench::row("burst of 10,000 lists: last one to final screen",
               figure(&Result::toFinalScreenMs), "ms", "<= 16 ms");
    bench::row("burst of 10,000 lists: longest loop stall", figure(&Result::longestStallMs), "ms",
               "<= 16 ms");
    return 0;
}
