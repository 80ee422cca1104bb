// The Monitoring page with a long list: 5,000 services arriving over the real channel, beside
// 20 in the same run. Each run is a process of its own (memory is read from the process).
// Measures the longest event-loop stall while the entries arrive and for half a second after,
// the memory taken (with the stand-in engine, which runs in the process, and without it), and
// scrolling the whole list (each step painted).
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "bench_support.h"
#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/pages/monitoring/monitoring_page.h"

namespace {

struct Result {
    double stallMs = 0;
    double growthMiB = 0;
    double listGrowthMiB = 0;
    double scrollLongestMs = 0;
    double scrollMedianMs = 0;
};

double residentMiB() {
    return bench::procMiB(QStringLiteral("/proc/self/status"), "VmRSS:");
}

// The Monitoring page shown on an empty list, as a run starts from.
struct ShownPage {
    ShownPage() {
        page.resize(430, 480);
        page.show();
        QApplication::processEvents();
    }
    bool cleared = (ServiceConfig::instance().removeAll(), true);
    ScreenRoot root;
    const ScreenContext context{&root};
    MonitoringPage page{context};
};

// The list alone, without the engine (the stand-in engine runs in this process, with its own
// copy of the scenario and its own list): the services added as the channel adds them.
double listGrowth(int services) {
    ShownPage shown;
    ScreenRoot& root = shown.root;
    MonitoringPage& page = shown.page;
    const double before = residentMiB();
    for (int i = 0; i < services; ++i)
        root.blocServices().add(AddService{QStringLiteral("Service %1").arg(i), "-", "closed"});
    QElapsedTimer after;
    after.start();
    while (page.shownList()->size() < services || after.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return residentMiB() - before;
}

// One run in this process: prints its figures on one line.
int runOnce(int services, const QString& home) {
    ShownPage shown;
    ScreenRoot& root = shown.root;
    const ScreenContext& context = shown.context;
    MonitoringPage& page = shown.page;

    QJsonArray steps;
    for (int i = 0; i < services; ++i) {
        steps << QJsonObject{
            {"json", bench::engineEvent(QStringLiteral("Service %1").arg(i), "connected")}};
    }
    const QString path = home + QStringLiteral("/list-%1.json").arg(services);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(steps).toJson(QJsonDocument::Compact));
    file.close();

    // The engine and its channel first, so that only the entries' cost is counted.
    qputenv("VARNOTH_ENGINE_SCENARIO", path.toLocal8Bit());
    const double before = residentMiB();
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = clock.nsecsElapsed();
    qint64 longestGap = 0;
    bool counting = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (counting) longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
    });
    ticker.start(1);
    // Noted without reading the list, as the window does.
    QObject::connect(&root.blocServices(), &BlocBase::published, &page, [&] { counting = true; });
    Core::instance().startup(context);
    QElapsedTimer limit;
    limit.start();
    while (page.shownList()->size() < services && limit.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    const double growth = residentMiB() - before;

    QScrollBar* bar = page.scrollView()->verticalScrollBar();
    QList<double> stepsMs;
    for (int value = 0;; value += 120) {
        QElapsedTimer step;
        step.start();
        bar->setValue(value);
        page.repaint();
        stepsMs << step.nsecsElapsed() / 1e6;
        if (value >= bar->maximum()) break;
    }
    std::sort(stepsMs.begin(), stepsMs.end());
    Core::instance().shutdown();
    QApplication::processEvents();
    if (page.shownList()->size() != services) return 1;
    std::printf("%f %f %f %f ", longestGap / 1e6, growth, stepsMs.last(),
                stepsMs[stepsMs.size() / 2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnoth-bench"));
    if (argc == 3 && (QByteArray(argv[1]) == "--run" || QByteArray(argv[1]) == "--list")) {
        UserPreferences::instance().init();
        Core::instance().init();
        const int services = QByteArray(argv[2]).toInt();
        if (QByteArray(argv[1]) == "--list") {
            std::printf("%f\n", listGrowth(services));
            return 0;
        }
        return runOnce(services, home.path());
    }

    // Interleaved rounds: 20 services, then 5,000.
    QList<Result> few, many;
    int dropped = 0;
    for (int round = 0; round < 5; ++round) {
        for (int services : {20, 5000}) {
            QList<QByteArray> f;
            bool done = true;
            for (const char* mode : {"--run", "--list"}) {
                QProcess run;
                run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                run.start(QCoreApplication::applicationFilePath(),
                          {QString::fromLatin1(mode), QString::number(services)});
                run.waitForFinished(180000);
                f << run.readAllStandardOutput().trimmed().split(' ');
                done &= run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
            }
            if (!done || f.size() != 5) {
                ++dropped;
                continue;
            }
            (services == 20 ? few : many)
                << Result{f[0].toDouble(), f[1].toDouble(), f[4].toDouble(), f[2].toDouble(),
                          f[3].toDouble()};
        }
    }
    if (dropped)
        std::fprintf(stderr, "bench_list: %d runs did not show their list, dropped\n", dropped);
    if (few.isEmpty() || many.isEmpty()) return 1;
    const auto figure = [](const QList<Result>& results, double Result::*member) {
        QList<double> v;
        for (const Result& r : results) v << r.*member;
        return bench::measure(int(v.size()), [&v, i = 0]() mutable { return v[i++]; });
    };
    const bench::Figure stallFew = figure(few, &Result::stallMs);
    const bench::Figure stallMany = figure(many, &Result::stallMs);
    const bench::Figure growthFew = figure(few, &Result::growthMiB);
    const bench::Figure growthMany = figure(many, &Result::growthMiB);
    bench::row("list of 20: longest loop stall", stallFew, "ms", "–");
    bench::row("list of 5,000: longest loop stall", stallMany, "ms", "<= 20's + 16 ms");
    bench::derivedRow("list stall, 5,000 − 20", stallMany.median - stallFew.median, "ms",
                      "<= 16 ms");
    bench::row("list of 20 over the channel: memory growth", growthFew, "MiB", "–");
    bench::row("list of 5,000 over the channel: memory growth", growthMany, "MiB", "–");
    bench::derivedRow("memory with the engine, 5,000 − 20", growthMany.median - growthFew.median,
                      "MiB", "–");
    const bench::Figure listFew = figure(few, &Result::listGrowthMiB);
    const bench::Figure listMany = figure(many, &Result::listGrowthMiB);
    bench::row("list of 20, page and model: memory growth", listFew, "MiB", "–");
    bench::row("list of 5,000, page and model: memory growth", listMany, "MiB", "–");
    bench::derivedRow("list memory, 5,000 − 20", listMany.median - listFew.median, "MiB",
                      "<= 4 MiB");
    bench::row("list of 5,000: scroll step, painted (median)",
               figure(many, &Result::scrollMedianMs), "ms", "–");
    bench::row("list of 5,000: scroll step, painted (longest)",
               figure(many, &Result::scrollLongestMs), "ms", "<= 16 ms");
    return 0;
}
