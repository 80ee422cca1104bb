// Soak: the stand-in engine sends many events over the real channel while the Monitoring
// page is shown. Resident memory must stay flat after warm-up and the final list must be the
// expected one.   soak [EVENTS]   (exit code 1 when either fails)
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QSslSocket>
#include <QWebSocket>
#include <QTemporaryDir>
#include <cstdio>

#include "bench_support.h"
#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "ui/pages/monitoring/monitoring_page.h"

namespace {

// A result of 0 means the line was absent, and main() also uses 0 as the sign that no warm-up
// figure has been taken yet.
double residentMiB() {
    return bench::procMiB(QStringLiteral("/proc/self/status"), "VmRSS:");
}

// Longest wait for a new publication before main() gives up, counted from the last progress and
// not from the start of the run.
constexpr qint64 kStallMs = 10'000;

// Gathers what each side still holds, so the printed text shows where messages wait: in the
// socket, before decoding, before the list, or in the engine. A part that cannot be reached prints
// -1 instead of a count.
void reportStall(qint64 publications, qint64 expected, int waitingEvents) {
    QWebSocket* ws = Core::instance().webSocket;
    const QSslSocket* tls = ws ? ws->findChild<QSslSocket*>() : nullptr;
    // The engine's counter is looked up at run time in the library next to the program; when the
    // symbol is not found the pointer is null and the report still prints.
    QLibrary engine(QCoreApplication::applicationDirPath() + QStringLiteral("/libvarnoth-core"));
    const auto unsent =
        reinterpret_cast<int64_t (*)()>(engine.resolve("VarnothStandInUnsentBytes"));
    std::fprintf(stderr,
                 "soak: no message for %lld s after %lld of %lld publications\n"
                 "soak: channel %s; socket: %lld bytes available, %lld encrypted bytes "
                 "available, %lld to write; %lld messages not decoded, %d events waiting for the "
                 "list; engine: %lld "
                 "bytes unsent\n",
                 kStallMs / 1000, publications, expected,
                 ws ? (ws->isValid() ? "open" : "not valid") : "absent",
                 tls ? tls->bytesAvailable() : -1, tls ? tls->encryptedBytesAvailable() : -1,
                 ws ? ws->bytesToWrite() : -1, qint64(Core::instance().waitingMessages()),
                 waitingEvents, unsent ? qint64(unsent()) : -1);
}

// Pads to two digits: 3 gives "Service 03", so the text order of the names equals their number
// order up to 99.
QString name(int i) {
    return QStringLiteral("Service %1").arg(i, 2, 10, QLatin1Char('0'));
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that it is destroyed last, after the page and the application object.
    QTemporaryDir home;
    // These must be set before QApplication exists: its constructor picks the platform plugin, and
    // the XDG paths keep the run out of the user's own directories.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnoth-soak"));
    const qint64 events = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    const int services = 20;
    // What remains after the 20 additions is divided into passes of 40 events. For 1,000,000
    // events that is 999,980 / 40 = 24,999 passes, and the total below becomes 20 + 24,999 * 40 =
    // 999,980. An argument that is not a number reads as 0 and still gives one pass, 60 events in
    // total.
    const qint64 repeat = qMax<qint64>(1, (events - services) / (2 * services));

    QJsonArray prelude, steps;
    for (int i = 0; i < services; ++i)
        prelude << QJsonObject{{"json", bench::engineEvent(name(i), "connected")}};
    // A pass takes all services to connecting and then all to established, so the expected final
    // state does not depend on the number of passes.
    for (const char* state : {"connecting", "established"}) {
        for (int i = 0; i < services; ++i)
            steps << QJsonObject{{"json", bench::engineEvent(name(i), "state.changed", state)}};
    }
    const QString path = home.filePath("soak.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(
                   QJsonObject{{"prelude", prelude}, {"repeat", double(repeat)}, {"steps", steps}})
                   .toJson());
    file.close();
    const qint64 total = services + repeat * 2 * services;

    UserPreferences::instance().init();
    Core::instance().init();
    ScreenRoot root;
    const ScreenContext context(&root);
    MonitoringPage page(context);
    page.resize(430, 480);
    page.show();

    // Each state change publishes three lists, each addition three.
    qint64 publications = 0;
    root.blocServices().listen(&page, [&](const ServiceListRef&) { ++publications; });
    qputenv("VARNOTH_ENGINE_SCENARIO", path.toLocal8Bit());
    bool stopped = false;
    QObject::connect(&Core::instance(), &Core::channelFailed, [](const QString& why) {
        std::fprintf(stderr, "soak: the channel failed: %s\n", qPrintable(why));
    });
    const auto watch =
        QObject::connect(&Core::instance(), &Core::runningChanged, [&stopped](bool running) {
            if (running) return;
            stopped = true;
            std::fprintf(stderr, "soak: the engine stopped before the end\n");
        });
    QElapsedTimer clock;
    clock.start();
    Core::instance().startup(context);
    double warm = 0;
    // A stream that stops moving fails at once, with what each side still holds.
    qint64 seen = 0;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    // A default run waits for 2,999,940 publications, for at most ten minutes. Leaving through an
    // engine stop or the time limit still reaches the checks below, while a stall returns at once.
    while (!stopped && publications < total * 3 && clock.elapsed() < 600'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (publications != seen) {
            seen = publications;
            sinceProgress.restart();
        } else if (sinceProgress.elapsed() > kStallMs) {
            reportStall(publications, total * 3, root.blocServices().pendingEvents());
            return 1;
        }
        // Taken once, after a fifth of the publications (599,988 of 2,999,940), so that memory
        // allocated while starting up does not count as growth.
        if (warm == 0 && publications >= total * 3 / 5) warm = residentMiB();
        static qint64 lastReport = 0;
        if (qEnvironmentVariableIsSet("SOAK_DEBUG") && clock.elapsed() - lastReport > 1000) {
            lastReport = clock.elapsed();
            std::fprintf(stderr, "%lld publications of %lld\n", publications, total * 3);
        }
    }
    // The page rebuilds at most once a frame: give it a few frames.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    const double end = residentMiB();
    const double seconds = clock.elapsed() / 1000.0;

    QStringList shown;
    for (const ServicePtr& s : *page.shownList())
        shown << QStringLiteral("%1|%2|%3").arg(s->name, s->client).arg(int(s->status));
    QStringList expected;
    for (int i = 0; i < services; ++i) expected << QStringLiteral("%1|-|3").arg(name(i));
    const bool listRight = shown == expected;
    // Only growth fails: from 80.0 to 83.5 MiB passes, to 84.5 does not. If the run ended before
    // the warm-up figure was taken, warm is 0 and all resident memory counts as growth.
    const bool flat = end - warm <= 4.0;
    const QString figure = QStringLiteral("soak, %1 events: RSS growth after warm-up").arg(total);
    std::printf("| %-48s | %+10.1f MiB      | %6.1f – %6.1f MiB       | %-28s |\n",
                qPrintable(figure), end - warm, warm, end,
                listRight ? "<= 4 MiB, final list right" : "FINAL LIST WRONG");
    std::fprintf(stderr, "soak: %lld events in %.1f s\n", total, seconds);
    // Dropped before shutdown(), so that stopping the engine on purpose is not reported as an
    // early stop.
    QObject::disconnect(watch);
    Core::instance().shutdown();
    if (!listRight)
        std::fprintf(stderr, "soak: the final list is not the expected one: %s\n",
                     qPrintable(shown.mid(0, 4).join(QLatin1Char(' '))));
    if (!flat)
        std::fprintf(stderr, "soak: resident memory grew by %.1f MiB after warm-up\n", end - warm);
    return listRight && flat ? 0 : 1;
}
