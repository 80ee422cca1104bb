// The program in the notification area as it spends the day, beside baselines started the
// same way (an X display with a tray, a D-Bus session and a home of their own each): a bare Qt
// window with one label, a bare tray icon, and each with the stand-in engine and its TLS
// channel, which the program cannot go without (bare-engine); the channel alone too:
//   tray_memory [--program PATH] [--churn MINUTES] [--smaps FOLDER] [--wine FOLDER]
// Resident memory 10 s after a hidden start (as at sign-in), with the window opened from the
// tray, and 5 s after the window was closed to the tray again; with --churn, clients
// connecting and leaving 10 times a second for MINUTES with the window closed and shown for
// the last minute: resident at minute 5 and at the end (an hour's run is not for CI).
// --smaps keeps /proc/PID/smaps of each figure there, for tools/smaps_table.py. --wine: the
// Windows build in FOLDER under Wine (the prefix WINEPREFIX names), on the same kind of display.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cstdio>

#include "bench_support.h"
#include "desktop_world.h"
#include "platform/window_call.h"
#include "support/x_windows.h"

namespace {

using bench::event;
using bench::Helper;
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

QString smapsFolder;

void row(const char* what, double mib, const QString& beside = QString()) {
    std::printf("| %-58s | %8.1f MiB |%s\n", what, mib, qPrintable(beside));
    std::fflush(stdout);
}

// The mappings behind a figure, as FOLDER/NAME.smaps.
void keepSmaps(const World& world, const char* name) {
    if (smapsFolder.isEmpty()) return;
    QFile in(QStringLiteral("/proc/%1/smaps").arg(world.program.process->processId()));
    QFile out(QDir(smapsFolder).filePath(QString::fromLatin1(name) + QStringLiteral(".smaps")));
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(in.readAll());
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

// Under Wine the window channel is Windows' own, out of this side's reach: the window is
// opened as a second start of the program opens it, and the figures are read on a timer.
int underWine(const QString& folder) {
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty() || qEnvironmentVariableIsEmpty("WINEPREFIX"))
        return std::fprintf(stderr, "tray_memory: --wine needs Wine and WINEPREFIX\n"), 1;
    qputenv("WINEDEBUG", "-all");
    qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");
    // A Wine server left from another display would keep its desktop there.
    QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    World world;
    if (!world.start()) return std::fprintf(stderr, "tray_memory: no bus or display\n"), 1;
    world.startTray();
    world.wine = wine;
    qputenv("DISPLAY", world.x.toLocal8Bit());
    QProcess::execute(wine, {QStringLiteral("reg"), QStringLiteral("add"),
                             QStringLiteral("HKCU\\Software\\Varnoth\\Varnoth Desktop"),
                             QStringLiteral("/v"), QStringLiteral("config.hostName"),
                             QStringLiteral("/d"), QStringLiteral("Bench"), QStringLiteral("/f")});
    const auto stop = [&world] {
        world.program.process->terminate();
        if (!world.program.process->waitForFinished(5000)) world.program.process->kill();
        world.program.process->waitForFinished();
        world.program.process = std::make_unique<QProcess>();
        wait(1500);  // the Wine server tidies up after a program before the next starts well
    };
    const auto baseline = [&](const char* program, const QStringList& arguments, const char* what) {
        world.startProgram(folder + QLatin1Char('/') + QLatin1String(program), arguments,
                           QString());
        wait(10000);
        const double mib = world.residentMiB();
        keepSmaps(world, qPrintable(QStringLiteral("wine-%1%2")
                                        .arg(QLatin1String(program).chopped(4),
                                             arguments.join(QString()))));
        row(what, mib);
        stop();
        return mib;
    };
    const double bare = baseline("bare-window.exe", {QStringLiteral("--label")},
                                 "Wine: bare Qt window with one label, 10 s after start");
    const double bareTray = baseline("bare-window.exe", {QStringLiteral("--tray")},
                                     "Wine: bare Qt tray icon, no window");
    const double engineTray = baseline("bare-engine.exe", {QStringLiteral("--tray")},
                                       "Wine: the same icon with the engine and its channel");
    const double engineWindow =
        baseline("bare-engine.exe", {}, "Wine: the bare window with the engine and its channel");
    const QString program = folder + QStringLiteral("/varnoth.exe");
    world.startProgram(program, {QStringLiteral("--hidden")}, QString());
    wait(10000);
    const double hidden = world.residentMiB();
    keepSmaps(world, "wine-hidden");
    const bool shownAlready = testing::xWindowShown(world.x, -1, kTitle);
    row("Wine: hidden in the tray, 10 s after start", hidden,
        against(hidden, bareTray, "the bare icon;") +
            against(hidden, engineTray, "the icon with the engine") +
            (shownAlready ? QStringLiteral(" (the window showed)") : QString()));
    Helper second;
    QProcessEnvironment env = world.program.process->processEnvironment();
    second.process->setProcessEnvironment(env);
    second.process->start(wine, {program});
    if (!waitFor([&] { return testing::xWindowShown(world.x, -1, kTitle); }, 20000)) {
        std::fprintf(stderr, "tray_memory: no window; the second start said: %s\n",
                     second.process->readAll().constData());
        return 1;
    }
    wait(3000);
    const double shown = world.residentMiB();
    keepSmaps(world, "wine-shown");
    row("Wine: window opened by a second start, 3 s later", shown,
        against(shown, bare, "the bare window;") +
            against(shown, engineWindow, "the window with the engine"));
    if (!testing::closeXWindow(world.x, -1, kTitle) ||
        !waitFor([&] { return !testing::xWindowShown(world.x, -1, kTitle); }, 10000))
        return std::fprintf(stderr, "tray_memory: the window stays\n"), 1;
    wait(5000);
    const double closed = world.residentMiB();
    row("Wine: closed to the tray again, 5 s later", closed,
        against(closed, hidden, "the hidden start"));
    stop();
    QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString binary = QStringLiteral(VARNOTH_BIN_DIR "/varnoth");
    int churnMinutes = 0;
    QString wineFolder;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--program")) binary = args[i + 1];
        if (args[i] == QLatin1String("--churn")) churnMinutes = args[i + 1].toInt();
        if (args[i] == QLatin1String("--smaps")) smapsFolder = args[i + 1];
        if (args[i] == QLatin1String("--wine")) wineFolder = args[i + 1];
    }
    if (!wineFolder.isEmpty()) return underWine(wineFolder);
    // Each baseline in a world of its own, 10 s after its start: a bare window, a bare tray
    // icon, and each of them with the stand-in engine and its TLS channel (which the program
    // cannot do without).
    const auto baseline = [](const char* program, QStringList arguments, const char* name,
                             const char* what, bool engineApart = false) {
        World world;
        if (!world.start()) return -1.0;
        world.startTray();
        // The engine in a process of its own: only the channel's share is the program's.
        Helper server;
        if (engineApart) {
            server.process->start(QStringLiteral(VARNOTH_BIN_DIR "/bare-engine"),
                                  {QStringLiteral("--serve")});
            QByteArray said;
            waitFor(
                [&] {
                    said += server.process->readAllStandardOutput();
                    return said.contains('\n');
                },
                10000);
            arguments << QStringLiteral("--connect") << QString::fromLatin1(said.trimmed().mid(5));
        }
        world.startProgram(QStringLiteral(VARNOTH_BIN_DIR "/") + QLatin1String(program), arguments,
                           QString());
        wait(10000);
        const double mib = world.residentMiB();
        keepSmaps(world, name);
        row(what, mib);
        return mib;
    };
    const double bare = baseline("bare-window", {QStringLiteral("--label")}, "bare",
                                 "bare Qt window with one label, 10 s after start");
    if (bare < 0) return std::fprintf(stderr, "tray_memory: no bus or display\n"), 1;
    const double bareTray = baseline("bare-window", {QStringLiteral("--tray")}, "bare-tray",
                                     "bare Qt tray icon, no window, 10 s after start");
    const double channelTray =
        baseline("bare-engine", {QStringLiteral("--tray")}, "channel-tray",
                 "the same icon with only the TLS channel (engine apart)", true);
    const double engineTray = baseline("bare-engine", {QStringLiteral("--tray")}, "engine-tray",
                                       "the same icon with the engine and its TLS channel");
    const double engineWindow = baseline("bare-engine", {}, "engine-window",
                                         "the bare window with the engine and its channel");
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
    keepSmaps(world, "hidden");
    const auto beside = [bare](double mib) { return against(mib, bare, "the bare window"); };
    row("hidden in the tray, 10 s after start", hidden,
        against(hidden, bareTray, "the bare icon;") +
            against(hidden, channelTray, "the icon with the channel;") +
            against(hidden, engineTray, "the icon with the engine"));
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
    keepSmaps(world, "shown");
    row("window opened from the tray, 3 s later", shown,
        beside(shown) + QLatin1Char(';') +
            against(shown, engineWindow, "the window with the engine"));
    if (!closeToTray(world)) return std::fprintf(stderr, "tray_memory: the window stays\n"), 1;
    wait(5000);
    const double closed = world.residentMiB();
    keepSmaps(world, "closed");
    row("closed to the tray again, 5 s later", closed, against(closed, hidden, "the hidden start"));
    return 0;
}
