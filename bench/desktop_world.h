#pragma once

// A world of its own for the benches that run the real program: a home, a D-Bus session and an
// X display, the program started there, and its event loop asked over the window channel.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench_support.h"
#include "platform/window_channel.h"

namespace bench {

// An "event.occurred" message as the engine sends it, about a service or a client.
inline QByteArray event(const QString& src, const QString& service, const QString& name,
                        const QString& state = {}, const QString& agent = {}) {
    QJsonObject e{{"name", name}};
    if (!state.isEmpty()) e.insert("content", QJsonObject{{"state", state}, {"userAgent", agent}});
    return QJsonDocument(
               QJsonObject{{"subject", "event.occurred"},
                           {"body", QJsonObject{{"src", src}, {"service", service}, {"event", e}}}})
        .toJson(QJsonDocument::Compact);
}

inline void wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A helper process, ended with the run.
struct Helper {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Helper() {
        if (process->state() == QProcess::NotRunning) return;
        process->terminate();
        if (!process->waitForFinished(3000)) process->kill();
        process->waitForFinished();
    }
};

// Everything one scenario runs in: a home, a bus and a display of its own.
struct World {
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/varnoth-hostile-XXXXXX")};
    Helper bus;
    Helper display;
    Helper tray;
    Helper program;
    QString busAddress;
    QString x;
    // The Wine loader when the programs are the Windows build; empty for native ones.
    QString wine;
    std::unique_ptr<QDBusConnection> connection;

    // The helpers end in the reverse order of their start (members are destroyed so).
    ~World() {
        if (connection) QDBusConnection::disconnectFromBus(connection->name());
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    bool start() {
        // HOSTILE_KEEP=1 keeps the run's folder (the program's output is in out.txt there).
        if (qEnvironmentVariableIsSet("HOSTILE_KEEP")) {
            folder.setAutoRemove(false);
            std::fprintf(stderr, "hostile: the run's folder is %s\n", qPrintable(folder.path()));
        }
        QDir(folder.path()).mkpath(QStringLiteral("services"));
        QDir(folder.path()).mkpath(QStringLiteral("config/Varnoth"));
        QDir(folder.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(path(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                               QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
        // A later run: the window opens on Monitoring.
        QFile settings(path(QStringLiteral("config/Varnoth/Varnoth Desktop.conf")));
        if (!settings.open(QIODevice::WriteOnly)) return false;
        settings.write("[General]\nconfig.hostName=Studio\n");
        settings.close();
        // Only what this run offers is on its bus.
        QFile config(path(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) return false;
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                           "Configuration 1.0//EN\" "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                           "<servicedir>%1/services</servicedir><policy context=\"default\">"
                           "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                           "<allow own=\"*\"/></policy></busconfig>\n")
                .arg(folder.path())
                .toUtf8());
        config.close();
        bus.process->start(QStringLiteral("dbus-daemon"),
                           {QStringLiteral("--config-file=") + config.fileName(),
                            QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!bus.process->waitForReadyRead(10000)) return false;
        busAddress = QString::fromLatin1(bus.process->readLine().trimmed());
        static int worlds = 0;
        connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(busAddress, QStringLiteral("hostile%1").arg(++worlds)));
        if (!connection->isConnected()) return false;
        display.process->setStandardOutputFile(path(QStringLiteral("display")));
        display.process->start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
             QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QFile shown(path(QStringLiteral("display")));
        if (!waitFor([&shown] { return shown.exists() && shown.size() > 0; }, 10000)) return false;
        shown.open(QIODevice::ReadOnly);
        x = QLatin1Char(':') + QString::fromLatin1(shown.readAll().trimmed());
        // The window channel's folder, as the program finds it.
        qputenv("VARNOTH_RUNTIME_DIR", path(QStringLiteral("run")).toLocal8Bit());
        return true;
    }

    void startTray() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x);
        tray.process->setProcessEnvironment(env);
        tray.process->start(QStringLiteral("trayer"),
                            {QStringLiteral("--SetDockType"), QStringLiteral("true")});
        tray.process->waitForStarted(5000);
        wait(500);
    }

    void startProgram(const QString& binary, const QStringList& arguments,
                      const QString& scenario) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(QString::fromLatin1(name), path(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), folder.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("VARNOTH_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("DISPLAY"), x);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   wine.isEmpty() ? QStringLiteral("xcb") : QStringLiteral("windows"));
        env.insert(QStringLiteral("VARNOTH_ENGINE_SCENARIO"),
                   scenario.isEmpty() ? QStringLiteral("none") : scenario);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.process->setProcessEnvironment(env);
        program.process->setStandardOutputFile(path(QStringLiteral("out.txt")));
        program.process->setStandardErrorFile(path(QStringLiteral("out.txt")), QIODevice::Append);
        // The Wine loader keeps its process id, so /proc describes the Windows program.
        if (wine.isEmpty()) {
            program.process->start(binary, arguments);
        } else {
            program.process->start(wine, QStringList{binary} + arguments);
        }
        program.process->waitForStarted(5000);
    }

    // The program's processor time so far (user and system), in seconds.
    double cpuSeconds() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(program.process->processId()));
        if (!stat.open(QIODevice::ReadOnly)) return 0;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / 100.0;
    }

    double residentMiB() const {
        return bench::procMiB(QStringLiteral("/proc/%1/status").arg(program.process->processId()),
                              "VmRSS:");
    }
};

// Asks the window every 0.1 s (never two questions at once) and notes how long each answer
// took; a question still waiting at the end counts for what it waited.
class Pinger : public QObject {
public:
    Pinger() : channel(77) {}

    // Until the window first answers; the time it took, or -1.
    qint64 firstAnswer(int limitMs) {
        QElapsedTimer t;
        t.start();
        bool answered = false;
        while (!answered && t.elapsed() < limitMs) {
            bool done = false;
            channel.send(0, QStringLiteral("ping"), QString(), [&](bool ok, const QString&) {
                answered = ok;
                done = true;
            });
            waitFor([&done] { return done; }, limitMs);
            if (!answered) wait(50);
        }
        return answered ? t.elapsed() : -1;
    }

    QList<qint64> run(int ms, const std::function<void()>& each = {}) {
        QList<qint64> waits;
        QElapsedTimer all;
        all.start();
        QElapsedTimer asked;
        bool waiting = false;
        while (all.elapsed() < ms) {
            if (!waiting) {
                waiting = true;
                asked.start();
                channel.send(0, QStringLiteral("ping"), QString(), [&](bool ok, const QString&) {
                    waits << asked.elapsed();
                    if (!ok) ++failed;
                    waiting = false;
                });
            }
            if (each) each();
            wait(100);
        }
        if (waiting) waits << asked.elapsed();
        if (failed > 0)
            std::fprintf(stderr, "hostile: %d questions were not taken: the program is gone\n",
                         failed);
        return waits;
    }

    WindowChannel channel;
    int failed = 0;  // questions the window did not take (it is gone)
};

}  // namespace bench
