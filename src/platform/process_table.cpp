/*
 * Finds and ends this user's other copies of the program, with one implementation per platform. On
 * Windows both functions run the system's command-line tools with the same user filter. Elsewhere
 * otherCopies() scans /proc, and endOtherCopies() uses that scan twice: to pick its targets, then
 * to watch them go.
 */
#include "platform/process_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace ProcessTable {

#ifdef Q_OS_WIN

QString imageName() {
    return QStringLiteral("varnoth.exe");
}

// Copies of other users are theirs: only this user's count and are ended.
QString userFilter() {
    const QString domain = qEnvironmentVariable("USERDOMAIN");
    const QString user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("USERNAME eq ") + (domain.isEmpty() ? user : domain + '\\' + user);
}

QList<qint64> otherCopies() {
    QProcess tasklist;
    tasklist.start(
        QStringLiteral("TASKLIST"),
        {QStringLiteral("/FI"), QStringLiteral("IMAGENAME eq varnoth.exe"), QStringLiteral("/FI"),
         userFilter(), QStringLiteral("/FO"), QStringLiteral("CSV"), QStringLiteral("/NH")});
    QList<qint64> ids;
    if (!tasklist.waitForFinished(10000)) return ids;
    const QStringList lines = QString::fromLocal8Bit(tasklist.readAllStandardOutput()).split('\n');
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& line : lines) {
        // The row "varnoth.exe","4120","Console" splits into "varnoth.exe with its opening quote
        // still on, then 4120; hence contains() rather than an exact match for the name.
        const QStringList fields = line.split(QStringLiteral("\",\""));
        // Blank lines and a notice that nothing matched have no such separator, so they yield a
        // single field and are skipped.
        if (fields.size() < 2 || !fields[0].contains(imageName())) continue;
        const qint64 pid = fields[1].toLongLong();
        if (pid != self) ids << pid;
    }
    return ids;
}

int endOtherCopies() {
    // TASKKILL would end this process too; the caller ends itself afterwards instead.
    const int count = int(otherCopies().size());
    const QString self = QString::number(QCoreApplication::applicationPid());
    // Comes after the count, since copies that have ended no longer appear in TASKLIST.
    QProcess::execute(
        QStringLiteral("TASKKILL"),
        {QStringLiteral("/IM"), imageName(), QStringLiteral("/F"), QStringLiteral("/FI"),
         QStringLiteral("PID ne ") + self, QStringLiteral("/FI"), userFilter()});
    return count;
}

#else

QString imageName() {
    return QStringLiteral("varnoth");
}

QList<qint64> otherCopies() {
    QList<qint64> ids;
    const qint64 self = QCoreApplication::applicationPid();
    const uid_t user = getuid();
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || pid == self) continue;
        const QString dir = QStringLiteral("/proc/") + entry;
        // A process that ended since the folder was listed has no owner to read, and drops out
        // here as well.
        if (QFileInfo(dir).ownerId() != user) continue;
        QString target = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
        // Linux appends this ten-character suffix once the running executable's file has been
        // removed or replaced, as an upgrade may do; with it left on, that copy would not match by
        // name.
        if (target.endsWith(QLatin1String(" (deleted)"))) target.chop(10);
        if (QFileInfo(target).fileName() == imageName()) ids << pid;
    }
    return ids;
}

int endOtherCopies() {
    // Asked first, so that each copy stops its engine cleanly; forced only when a copy is
    // still there after a while.
    const QList<qint64> copies = otherCopies();
    for (qint64 pid : copies) ::kill(static_cast<pid_t>(pid), SIGTERM);
    QElapsedTimer waited;
    waited.start();
    QList<qint64> left = copies;
    while (!left.isEmpty() && waited.elapsed() < kGraceMs) {
        QThread::msleep(50);
        const QList<qint64> running = otherCopies();
        // The list only shrinks: a copy started during the wait is not added, so it is neither
        // waited for nor killed.
        left.removeIf([&running](qint64 pid) { return !running.contains(pid); });
    }
    // Reached with an empty list when all ended in time; otherwise these were still present at the
    // last scan.
    for (qint64 pid : left) ::kill(static_cast<pid_t>(pid), SIGKILL);
    // Counts the copies found at the start, whichever signal ended them.
    return int(copies.size());
}

#endif

}  // namespace ProcessTable
