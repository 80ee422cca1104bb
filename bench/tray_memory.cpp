// The program in the notification area as it spends the day, beside a bare Qt window with one
// label started the same way (an X display with a tray, a D-Bus session and a home of its
// own each):
//   tray_memory [--program PATH] [--churn MINUTES]
// Resident memory 10 s after a hidden start (as at sign-in), with the window opened from the
// tray, and 5 s after the window was closed to the tray again; with --churn, clients
// connecting and leaving 10 times a second for MINUTES with the window closed and shown for
// the last minute: resident at minute 5 and at the end (an hour's run is not for CI).
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "bench_support.h"
#include "desktop_world.h"
#include "platform/window_call.h"
#include "support/x_windows.h"

namespace {

using bench::event;
using bench::Pinger;
using bench::wait;
using bench::waitFor;
using bench::World;

const QByteArray kTitle("Varnoth Desktop");

// " +1.5 MiB beside what": a figure against another of the same run.
QString against(double mib, double other, const char* what) {
    return QStringLiteral(" %1%2 MiB beside %3")
        .arg(mib >= other ? "+" : "")
        .arg(mib - other, 0, 'f', 1)
        .arg(QString::fromLatin1(what));
}

void row(const char* what, double mib, const QString& beside = QString()) {
    std::printf("| %-58s | %8.1f MiB |%s\n", what, mib, qPrintable(beside));
    std::fflush(stdout);
}

// Twenty programs, then a client coming or going every 0.1 s, over and over.
QString churnScenario(const World& world) {
    QJsonArray prelude;
    for (int i = 0; i < 20; ++i) {
        prelude << QJsonObject{
            {"delay", 0},
            {"text", QString::fromUtf8(
                         event("service", QStringLiteral("Program %1").arg(i), "connected"))}};
    }
    QJsonArray steps;
    for (int i = 0; i < 20; ++i) {
        const QString service = QStringLiteral("Program %1").arg(i);
        const QString agent = QStringLiteral("VarnothClient/1.4 (Phone %1; Android 15)").arg(i);
        for (const char* state : {"established", "closed"}) {
            steps << QJsonObject{
                {"delay", 100},
                {"text", QString::fromUtf8(event("client", service, "state.changed",
                                                 QString::fromLatin1(state), agent))}};
        }
    }
    const QString file = world.path(QStringLiteral("scenario.json"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(
        QJsonDocument(QJsonObject{{"prelude", prelude}, {"repeat", 1000000}, {"steps", steps}})
            .toJson(QJsonDocument::Compact));
    return file;
}

bool open(World& world, Pinger& pinger) {
    bool taken = false;
    pinger.channel.send(0, WindowCall::open, [&taken](bool ok, const QString&) { taken = ok; });
    return waitFor([&] { return taken; }, 10000) &&
           waitFor(
               [&] {
                   return testing::xWindowShown(world.x, world.program.process->processId(),
                                                kTitle);
               },
               10000);
}

bool closeToTray(World& world) {
    const qint64 pid = world.program.process->processId();
    return testing::closeXWindow(world.x, pid, kTitle) &&
           waitFor([&] { return !testing::xWindowShown(world.x, pid, kTitle); }, 10000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString binary = QStringLiteral(VARNOTH_BIN_DIR "/varnoth");
    int churnMinutes = 0;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--program")) binary = args[i + 1];
        if (args[i] == QLatin1String("--churn")) churnMinutes = args[i + 1].toInt();
    }
    double bare = 0;
    {
        World world;
        if (!world.start()) return std::fprintf(stderr, "tray_memory: no bus or display\n"), 1;
        world.startTray();
        world.startProgram(QStringLiteral(VARNOTH_BIN_DIR "/bare-window"),
                           {QStringLiteral("--label")}, QString());
        wait(10000);
        bare = world.residentMiB();
        row("bare Qt window with one label, 10 s after start", bare);
    }
    World world;
    if (!world.start()) return std::fprintf(stderr, "tray_memory: no bus or display\n"), 1;
    world.startTray();
    Pinger pinger;
    const QString scenario = churnMinutes > 0 ? churnScenario(world) : QString();
    QElapsedTimer started;
    started.start();
    world.startProgram(binary, {QStringLiteral("--hidden")}, scenario);
    if (pinger.firstAnswer(30000) < 0) return std::fprintf(stderr, "tray_memory: no answer\n"), 1;
    wait(int(qMax<qint64>(0, 10000 - started.elapsed())));
    const double hidden = world.residentMiB();
    const auto beside = [bare](double mib) { return against(mib, bare, "the bare window"); };
    row("hidden in the tray, 10 s after start", hidden, beside(hidden));
    if (churnMinutes > 0) {
        // The day: the window closed, clients coming and going; shown for the last minute.
        wait(qMax(0, 5 * 60000 - int(started.elapsed())));
        const double at5 = world.residentMiB();
        row("churn, window closed: minute 5", at5, beside(at5));
        wait(qMax(0, (churnMinutes - 1) * 60000 - int(started.elapsed())));
        if (!open(world, pinger)) return std::fprintf(stderr, "tray_memory: no window\n"), 1;
        wait(qMax(0, churnMinutes * 60000 - int(started.elapsed())));
        const double atEnd = world.residentMiB();
        row("churn: the last minute with the window shown, at its end", atEnd,
            against(atEnd, at5, "minute 5"));
        return 0;
    }
    if (!open(world, pinger)) return std::fprintf(stderr, "tray_memory: no window\n"), 1;
    wait(3000);
    const double shown = world.residentMiB();
    row("window opened from the tray, 3 s later", shown, beside(shown));
    if (!closeToTray(world)) return std::fprintf(stderr, "tray_memory: the window stays\n"), 1;
    wait(5000);
    const double closed = world.residentMiB();
    row("closed to the tray again, 5 s later", closed, against(closed, hidden, "the hidden start"));
    return 0;
}
