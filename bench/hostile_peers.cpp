// The program beside hostile peers, as its user feels it: the real program on an X display
// and a session bus of this run's own, its event loop asked over the window channel every
// 0.1 s, each answer's wait noted.
//   hostile_peers [--program PATH] [SCENARIO...]
// SCENARIO (all of them when none is named):
//   hung-watcher  a panel that owns the watcher's name and never answers: beside an X tray
//                 started hidden, then alone with the window shown; each start until the
//                 loop first answers, then 12 s of waits;
//   scheme-flood  the desktop portal sending 2,000 colour-scheme changes a second for 10 s;
//   huge-names    programs and clients with 4-million-character names coming and going for
//                 240 s: what the program holds then;
//   long-flood    3,000 engine events a second for 20 s about long names holding control
//                 characters and lone surrogates.
// PATH: the program to try (another build's, to compare); its engine library beside it.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench_support.h"
#include "desktop_world.h"
#include "desktop_stand_ins.h"
#include "platform/window_channel.h"

namespace {

using bench::event;
using bench::Pinger;
using bench::wait;
using bench::World;

// Takes every call and answers none.
class Silent : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

struct Waits {
    qint64 worst = 0;
    qint64 p90 = 0;
    double blockedS = 0;  // beyond a frame, summed
    int count = 0;
};

Waits summed(QList<qint64> waits) {
    Waits w;
    if (waits.isEmpty()) return w;
    std::sort(waits.begin(), waits.end());
    w.worst = waits.last();
    w.p90 = waits[int(waits.size() * 9 / 10)];
    for (qint64 ms : std::as_const(waits)) w.blockedS += qMax<qint64>(0, ms - 16) / 1000.0;
    w.count = int(waits.size());
    return w;
}

void report(const char* what, const Waits& w, const QString& extra = QString()) {
    std::printf("| %-22s | worst %6lld ms | 90th %6lld ms | blocked %6.2f s | %3d answers |%s\n",
                what, w.worst, w.p90, w.blockedS, w.count, qPrintable(extra));
    std::fflush(stdout);
}

QString writeScenario(const World& world, const QJsonObject& scenario) {
    const QString file = world.path(QStringLiteral("scenario.json"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(QJsonDocument(scenario).toJson(QJsonDocument::Compact));
    return file;
}

QJsonObject step(int delay, const QByteArray& message) {
    return {{"delay", delay}, {"text", QString::fromUtf8(message)}};
}

// `withTray`: beside an X tray, started hidden (at sign-in); else shown, with no other tray.
void hungWatcher(const QString& binary, bool withTray) {
    World world;
    if (!world.start()) return void(std::fprintf(stderr, "hostile: no bus or display\n"));
    Silent silent;
    world.connection->registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &silent);
    world.connection->registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    if (withTray) world.startTray();
    Pinger pinger;
    world.startProgram(binary, withTray ? QStringList{QStringLiteral("--hidden")} : QStringList(),
                       QString());
    const qint64 first = pinger.firstAnswer(60000);
    std::printf("| hung watcher, %s: start until the window first answers: %lld ms\n",
                withTray ? "X tray, hidden" : "no tray, shown", first);
    report(withTray ? "hung watcher, X tray" : "hung watcher, no tray", summed(pinger.run(12000)));
}

void schemeFlood(const QString& binary) {
    World world;
    if (!world.start()) return void(std::fprintf(stderr, "hostile: no bus or display\n"));
    PortalSettings portal;
    world.connection->registerObject(
        QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    world.connection->registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    // Twenty programs listed, as on a busy evening.
    QJsonArray steps;
    for (int i = 0; i < 20; ++i)
        steps << step(0, event("service", QStringLiteral("Program %1").arg(i), "connected"));
    Pinger pinger;
    world.startProgram(binary, {}, writeScenario(world, {{"steps", steps}}));
    if (pinger.firstAnswer(30000) < 0) return void(std::fprintf(stderr, "hostile: no answer\n"));
    wait(2000);
    report("before the flood, 3 s", summed(pinger.run(3000)));
    // 2,000 a second: ten every 5 ms.
    QTimer flood;
    uint next = 1;
    int sent = 0;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        for (int i = 0; i < 10; ++i, ++sent) portal.choose(next = 3 - next);
    });
    QElapsedTimer t;
    t.start();
    const double cpu = world.cpuSeconds();
    flood.start(5);
    const QList<qint64> waits = pinger.run(10000);
    flood.stop();
    report("2,000 schemes a second", summed(waits),
           QStringLiteral(" %1 changes sent in %2 s; the program busy %3 s of them")
               .arg(sent)
               .arg(t.elapsed() / 1000.0)
               .arg(world.cpuSeconds() - cpu, 0, 'f', 2));
}

void hugeNames(const QString& binary, int seconds) {
    World world;
    if (!world.start()) return void(std::fprintf(stderr, "hostile: no bus or display\n"));
    // Programs with a 4-million-character name and a client of as many, connecting and
    // leaving slowly, over and over.
    QJsonArray steps;
    for (int i = 0; i < 2; ++i) {
        const QString name = QString(4'000'000, QLatin1Char('a' + i));
        const QString agent = QString(4'000'000, QLatin1Char('p' + i));
        steps << step(250, event("service", name, "connected"))
              << step(250, event("client", name, "state.changed", "established", agent))
              << step(250, event("service", name, "disconnected"));
    }
    const QString scenario = writeScenario(world, {{"repeat", 100000}, {"steps", steps}});
    Pinger pinger;
    world.startProgram(binary, {}, scenario);
    if (pinger.firstAnswer(30000) < 0) return void(std::fprintf(stderr, "hostile: no answer\n"));
    double at30 = 0;
    QElapsedTimer t;
    t.start();
    const QList<qint64> waits = pinger.run(seconds * 1000, [&] {
        if (at30 == 0 && t.elapsed() >= 30000) at30 = world.residentMiB();
    });
    report("4-million-char names", summed(waits),
           QStringLiteral(" resident %1 MiB after 30 s, %2 MiB after %3 s")
               .arg(at30, 0, 'f', 1)
               .arg(world.residentMiB(), 0, 'f', 1)
               .arg(seconds));
}

void longFlood(const QString& binary) {
    World world;
    if (!world.start()) return void(std::fprintf(stderr, "hostile: no bus or display\n"));
    // Names of 1,500 characters with control characters and lone surrogates in them; three
    // events each millisecond, about 50 programs coming and going.
    QJsonArray steps;
    for (int i = 0; i < 50; ++i) {
        QString name = QStringLiteral("Prog\u0007\u0000%1").arg(i) +
                       QString(700, QLatin1Char('n')) + QChar(0xD800) +
                       QString(700, QLatin1Char('m')) + QChar(0xDC00);
        QString agent = QStringLiteral("Phone\u001b[31m") + QString(1500, QLatin1Char('c'));
        steps << step(1, event("service", name, "connected"))
              << step(0, event("client", name, "state.changed", "established", agent))
              << step(0, event("service", name, "disconnected"));
    }
    const QString scenario = writeScenario(world, {{"repeat", 100000}, {"steps", steps}});
    Pinger pinger;
    world.startProgram(binary, {}, scenario);
    if (pinger.firstAnswer(30000) < 0) return void(std::fprintf(stderr, "hostile: no answer\n"));
    double most = 0;
    const QList<qint64> waits = pinger.run(20000, [&] { most = qMax(most, world.residentMiB()); });
    report("3,000 long names a s", summed(waits),
           QStringLiteral(" resident at most %1 MiB").arg(most, 0, 'f', 1));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString binary = QStringLiteral(VARNOTH_BIN_DIR "/varnoth");
    if (args.value(0) == QLatin1String("--program")) {
        binary = args.value(1);
        args = args.mid(2);
    }
    int seconds = 240;
    if (args.value(0) == QLatin1String("--seconds")) {
        seconds = args.value(1).toInt();
        args = args.mid(2);
    }
    if (args.isEmpty())
        args = QStringList{"hung-watcher", "scheme-flood", "huge-names", "long-flood"};
    for (const QString& scenario : std::as_const(args)) {
        if (scenario == QLatin1String("hung-watcher")) {
            hungWatcher(binary, true);
            hungWatcher(binary, false);
        } else if (scenario == QLatin1String("scheme-flood")) {
            schemeFlood(binary);
        } else if (scenario == QLatin1String("huge-names")) {
            hugeNames(binary, seconds);
        } else if (scenario == QLatin1String("long-flood")) {
            longFlood(binary);
        } else {
            std::fprintf(stderr, "hostile: no scenario %s\n", qPrintable(scenario));
            return 2;
        }
    }
    return 0;
}
