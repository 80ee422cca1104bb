/*
 * Finds the other running copies of this program that belong to the same user by walking /proc,
 * and ends them. endOtherCopies() asks with SIGTERM, scans again until the copies are gone or the
 * grace time is over, and kills what is left.
 */
#include "platform/process_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace ProcessTable {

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
        // A process that ended since the listing has no owner to match and drops out here.
        if (QFileInfo(dir).ownerId() != user) continue;
        QString target = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
        // The kernel adds these 10 characters when the program's file was removed or replaced, as
        // an update may do while a copy runs.
        if (target.endsWith(QLatin1String(" (deleted)"))) target.chop(10);
        if (QFileInfo(target).fileName() != imageName()) continue;
        // A tray popup is part of its host's copy and ends with it.
        QFile cmdline(dir + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly) &&
            cmdline.read(4096).split('\0').value(1) == "multi_window") {
            continue;
        }
        ids << pid;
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
        // An id missing from a fresh scan has ended. Copies started since the first scan are not
        // added, so they are neither waited for nor killed.
        left.removeIf([&running](qint64 pid) { return !running.contains(pid); });
    }
    for (qint64 pid : left) ::kill(static_cast<pid_t>(pid), SIGKILL);
    // Counts the copies found at the start, not those that had to be forced.
    return int(copies.size());
}

}  // namespace ProcessTable
