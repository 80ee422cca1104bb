// Whole-process start-up of the windowed program (launch to the first painted frame of the
// home screen) and its peak resident memory once the Monitoring page shows 20 services,
// each beside the same figure for a bare Qt window of the same size; and, when Chromium is
// installed, beside the same two pages as a static local page in headless Chromium (memory
// as proportional set size summed over all of its processes).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <cstdio>

#include "bench_support.h"

namespace {

struct Sample {
    double startMs = 0;  // 0: the program never drew (it exited or hung first)
    double peakMiB = 0;
    double pssMiB = 0;
    double privateMiB = 0;
};

// How the programs are started: directly, or the Windows build under Wine.
struct Launcher {
    QString wine;  // the Wine loader; empty for native programs
    QString suffix;

    void start(QProcess& process, const QString& program, const QStringList& arguments) const {
        if (wine.isEmpty()) {
            process.start(program + suffix, arguments);
        } else {
            // The loader keeps its process id, so /proc describes the Windows program.
            process.start(wine, QStringList{program + suffix} + arguments);
        }
    }
};

double proportionalMiB(qint64 pid) {
    return bench::procMiB(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
}

// The process and all of its descendants.
QList<qint64> processTree(qint64 root) {
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) children.insert(fields[1].toLongLong(), pid);
    }
    QList<qint64> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i) tree << children.values(tree[i]);
    return tree;
}

double peakResidentMiB(qint64 pid) {
    return bench::procMiB(QStringLiteral("/proc/%1/status").arg(pid), "VmHWM:");
}

double privateMiB(qint64 pid) {
    const QString rollup = QStringLiteral("/proc/%1/smaps_rollup").arg(pid);
    return bench::procMiB(rollup, "Private_Clean:") + bench::procMiB(rollup, "Private_Dirty:");
}

Sample run(const Launcher& launcher, const QString& program, const QProcessEnvironment& env,
           int settleMs, const QStringList& arguments = {}) {
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    launcher.start(process, program, arguments);
    Sample s;
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
        process.waitForReadyRead(5);
        if (process.readAllStandardOutput().contains("first-frame")) {
            s.startMs = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    QThread::msleep(settleMs);  // the list fills meanwhile
    s.peakMiB = peakResidentMiB(process.processId());
    s.pssMiB = proportionalMiB(process.processId());
    s.privateMiB = privateMiB(process.processId());
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished();
    // Under Wine the server tidies up after a program for a while: the next start waits.
    if (!launcher.wine.isEmpty()) QThread::msleep(1000);
    return s;
}

Sample runBrowser(const QString& chromium, const QString& page, const QString& profile) {
    QTcpServer beacon;
    beacon.listen(QHostAddress::LocalHost, 0);
    QUrl url = QUrl::fromLocalFile(page);
    url.setQuery(QStringLiteral("beacon=%1").arg(beacon.serverPort()));
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                             "--no-default-browser-check", "--user-data-dir=" + profile,
                             "--window-size=430,530", url.toString()});
    Sample s;
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
        if (beacon.waitForNewConnection(5)) {
            s.startMs = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    QThread::msleep(1500);
    for (const qint64 pid : processTree(process.processId())) s.pssMiB += proportionalMiB(pid);
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished();
    return s;
}

// Samples of programs that never drew (another copy of the user's answered and it exited at
// once, or it hung) measure nothing: they are dropped, and said.
QList<Sample> drawn(const char* what, const QList<Sample>& samples) {
    QList<Sample> kept;
    for (const Sample& s : samples) {
        if (s.startMs > 0) kept << s;
    }
    if (kept.size() < samples.size()) {
        std::fprintf(stderr, "bench_startup: %s: %lld of %lld runs never drew; dropped\n", what,
                     qlonglong(samples.size() - kept.size()), qlonglong(samples.size()));
    }
    return kept;
}

bench::Figure figure(const QList<Sample>& samples, double Sample::*member) {
    QList<double> values;
    for (const Sample& s : samples) values << s.*member;
    if (values.isEmpty()) values << 0;
    return bench::measure(int(values.size()), [&values, i = 0]() mutable { return values[i++]; });
}

// The Windows build under Wine: the program beside a bare window with one label, in
// interleaved rounds, as ratios (Wine's own start-up is most of either figure).
int benchUnderWine(const QString& programs, QProcessEnvironment env, const QString& scenario) {
    Launcher wine{QStandardPaths::findExecutable(QStringLiteral("wine")), QStringLiteral(".exe")};
    if (wine.wine.isEmpty()) {
        std::fprintf(stderr, "bench_startup: Wine is not installed\n");
        return 1;
    }
    // The Windows platform under Wine's X11 driver, as users see it: Qt's offscreen platform
    // sends no paint there.
    if (!env.contains("DISPLAY")) {
        std::fprintf(stderr, "bench_startup: --wine needs an X display (DISPLAY)\n");
        return 1;
    }
    env.remove("QT_QPA_PLATFORM");
    env.insert("WINEDEBUG", "-all");
    env.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
    env.insert("VARNOTH_ENGINE_SCENARIO", "Z:" + scenario);
    // A later run: it opens on Monitoring.
    QProcess reg;
    reg.setProcessEnvironment(env);
    reg.start(wine.wine, {"reg", "add", "HKCU\\Software\\Varnoth\\Varnoth Desktop", "/v",
                          "config.hostName", "/d", "Bench", "/f"});
    reg.waitForFinished(60000);
    const QString ours = programs + "/varnoth-first-frame";
    const QString bare = programs + "/bare-window";
    run(wine, ours, env, 1000);  // starts the Wine server and warms the caches
    run(wine, bare, env, 100, {"--label"});
    QList<Sample> ourRuns, labelledRuns;
    for (int i = 0; i < 9; ++i) {
        ourRuns << run(wine, ours, env, 1500);
        labelledRuns << run(wine, bare, env, 1500, {"--label"});
    }
    ourRuns = drawn("Varnoth Desktop under Wine", ourRuns);
    labelledRuns = drawn("bare window under Wine", labelledRuns);
    const bench::Figure start = figure(ourRuns, &Sample::startMs);
    const bench::Figure bareStart = figure(labelledRuns, &Sample::startMs);
    const bench::Figure peak = figure(ourRuns, &Sample::peakMiB);
    const bench::Figure barePeak = figure(labelledRuns, &Sample::peakMiB);
    const bench::Figure own = figure(ourRuns, &Sample::privateMiB);
    const bench::Figure bareOwn = figure(labelledRuns, &Sample::privateMiB);
    bench::row("Wine: start-up to first frame, Varnoth Desktop", start, "ms", "-");
    bench::row("Wine: start-up, bare Qt window with one label", bareStart, "ms", "-");
    bench::derivedRow("Wine: start-up ratio", start.median / bareStart.median, "x", "<= 1.5");
    bench::row("Wine: peak resident memory, Varnoth Desktop", peak, "MiB", "-");
    bench::row("Wine: peak resident memory, bare window with label", barePeak, "MiB", "-");
    bench::derivedRow("Wine: resident memory ratio", peak.median / barePeak.median, "x", "-");
    bench::row("Wine: private memory, Varnoth Desktop", own, "MiB", "-");
    bench::row("Wine: private memory, bare window with label", bareOwn, "MiB", "-");
    bench::derivedRow("Wine: private memory ratio", own.median / bareOwn.median, "x", "-");
    return 0;
}

}  // namespace

// bench_startup [--wine DIR]: with --wine, the Windows programs in DIR under Wine (in the
// Wine prefix that WINEPREFIX names).
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype wineAt = arguments.indexOf(QStringLiteral("--wine"));
    QTemporaryDir home;
    QDir().mkpath(home.filePath("config/Varnoth"));
    // The runtime folder (the locks) in memory where there is such a file system, as a
    // desktop session's is (/run/user/UID): on a disk each lock's sync costs about 0.4 ms.
    const bool inMemory = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir memory(inMemory ? QStringLiteral("/dev/shm/varnoth-bench-XXXXXX")
                                  : home.filePath(QStringLiteral("run-XXXXXX")));
    const QString runtime = memory.isValid() ? memory.path() : home.filePath("run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!inMemory || !memory.isValid())
        std::fprintf(stderr, "bench_startup: the runtime folder is on a disk, as in no session\n");
    QFile conf(home.filePath("config/Varnoth/Varnoth Desktop.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write("[General]\nconfig.hostName=Bench\n");  // a later run: it opens on Monitoring
    conf.close();
    QJsonArray steps;
    for (int i = 0; i < 20; ++i) {
        const QJsonObject body{{"src", "service"},
                               {"service", QStringLiteral("Service %1").arg(i)},
                               {"event", QJsonObject{{"name", "connected"}}}};
        steps << QJsonObject{{"json", QJsonObject{{"subject", "event.occurred"}, {"body", body}}}};
    }
    QFile scenario(home.filePath("scenario.json"));
    scenario.open(QIODevice::WriteOnly);
    scenario.write(QJsonDocument(steps).toJson());
    scenario.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (wineAt >= 0 && wineAt + 1 < arguments.size())
        return benchUnderWine(arguments[wineAt + 1], env, scenario.fileName());
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("VARNOTH_RUNTIME_DIR", runtime);
    env.insert("VARNOTH_ENGINE_SCENARIO", scenario.fileName());

    // The bare window with one label tells how much of the difference is drawing any text.
    const Launcher native;
    QList<Sample> ours, bare, labelled, withEngine;
    run(native, bin + "/varnoth-first-frame", env, 1000);  // warms the disk cache for all
    run(native, bin + "/bare-window", env, 100, {"--label"});
    for (int i = 0; i < 15; ++i) {  // start-up times on a shared machine vary much
        ours << run(native, bin + "/varnoth-first-frame", env, 1500);
        bare << run(native, bin + "/bare-window", env, 1500);
        labelled << run(native, bin + "/bare-window", env, 1500, {"--label"});
        withEngine << run(native, bin + "/bare-engine", env, 1500);
    }
    ours = drawn("Varnoth Desktop", ours);
    bare = drawn("bare window", bare);
    labelled = drawn("bare window with one label", labelled);
    withEngine = drawn("bare window with the engine", withEngine);
    const bench::Figure ourStart = figure(ours, &Sample::startMs);
    const bench::Figure bareStart = figure(bare, &Sample::startMs);
    const bench::Figure ourPeak = figure(ours, &Sample::peakMiB);
    const bench::Figure barePeak = figure(bare, &Sample::peakMiB);
    bench::row("start-up to first frame, Varnoth Desktop", ourStart, "ms", "<= 1.5 x bare window");
    bench::row("start-up to first frame, bare Qt window", bareStart, "ms", "-");
    bench::derivedRow("start-up ratio", ourStart.median / bareStart.median, "x", "<= 1.5");
    const bench::Figure labelStart = figure(labelled, &Sample::startMs);
    bench::row("start-up, bare Qt window with one label", labelStart, "ms", "-");
    bench::derivedRow("start-up ratio, ours / window with one label",
                      ourStart.median / labelStart.median, "x", "<= 1.5");
    bench::row("peak memory, 20 services shown", ourPeak, "MiB", "<= bare + 12 MiB");
    bench::row("peak memory, bare Qt window", barePeak, "MiB", "-");
    bench::derivedRow("peak memory difference", ourPeak.median - barePeak.median, "MiB", "<= 12");
    bench::row("peak memory, bare Qt window with one label", figure(labelled, &Sample::peakMiB),
               "MiB", "-");
    // The same window with the stand-in engine and its TLS channel, which no build of the
    // program goes without: what is left beside it is the program's own.
    const bench::Figure engineStart = figure(withEngine, &Sample::startMs);
    const bench::Figure enginePeak = figure(withEngine, &Sample::peakMiB);
    bench::row("start-up, the window with one label, engine and channel", engineStart, "ms", "-");
    bench::derivedRow("start-up ratio, ours / window with engine and channel",
                      ourStart.median / engineStart.median, "x", "-");
    bench::row("peak memory, the window with one label, engine and channel", enginePeak, "MiB",
               "-");
    bench::derivedRow("peak memory, ours - window with engine and channel",
                      ourPeak.median - enginePeak.median, "MiB", "-");

    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        std::fprintf(stderr, "bench_startup: no chromium, so no browser comparison\n");
        return 0;
    }
    const QString page = QStringLiteral(VARNOTH_BENCH_PAGE);
    QList<Sample> browser;
    runBrowser(chromium, page, home.filePath("chromium"));  // first run makes the profile
    for (int i = 0; i < 5; ++i) browser << runBrowser(chromium, page, home.filePath("chromium"));
    browser = drawn("Chromium", browser);
    const bench::Figure browserStart = figure(browser, &Sample::startMs);
    const bench::Figure browserMemory = figure(browser, &Sample::pssMiB);
    const bench::Figure ourMemory = figure(ours, &Sample::pssMiB);
    bench::row("start-up to first frame, page in Chromium", browserStart, "ms", "-");
    bench::derivedRow("start-up ratio, ours / Chromium page", ourStart.median / browserStart.median,
                      "x", "<= 0.1");
    bench::row("memory (PSS), Varnoth Desktop", ourMemory, "MiB", "-");
    bench::row("memory (PSS, all processes), Chromium page", browserMemory, "MiB", "-");
    bench::derivedRow("memory ratio, ours / Chromium page", ourMemory.median / browserMemory.median,
                      "x", "<= 0.125");
    return 0;
}
