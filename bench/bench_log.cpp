// One log entry appended to an empty log and to a 50 MB log.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bench_support.h"
#include "services/log_editor.h"

// Compares the time of one append on a log that starts empty with one that starts at 50 MB, to
// show whether the cost depends on file size. The data folder and application name are set first,
// because the log's path is derived from both.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnoth-bench"));

    LogEditor log;
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/log/log.txt";
    const auto appendOnce = [&] {
        QElapsedTimer timer;
        timer.start();
        log.createLogFile();
        log.editLog(QStringLiteral("[core] Websocket is done."));
        return timer.nsecsElapsed() / 1000.0;
    };
    const auto onLogOfSize = [&](qint64 bytes) {
        QFile::remove(path);
        log.createLogFile();
        QFile file(path);
        // Opening for writing only truncates the file, so the size is exactly what the loop
        // writes.
        file.open(QIODevice::WriteOnly);
        const QByteArray line(99, 'x');
        // Each line is 99 characters and a newline, so 52,428,800 bytes take 524,288 lines; 0
        // bytes writes none.
        for (qint64 written = 0; written < bytes; written += 100) file.write(line + '\n');
        file.close();
        return bench::measure(31, appendOnce);
    };
    const bench::Figure empty = onLogOfSize(0);
    const bench::Figure large = onLogOfSize(50LL * 1024 * 1024);
    bench::row("log append, empty log", empty, "us", "-");
    bench::row("log append, 50 MB log", large, "us", "<= 2x empty log");
    bench::derivedRow("log append ratio 50 MB / empty", large.median / empty.median, "x", "<= 2");
    return 0;
}
