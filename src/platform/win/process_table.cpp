#include "platform/process_table.h"

#include <QCoreApplication>
#include <QProcess>

namespace ProcessTable {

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
        const QStringList fields = line.split(QStringLiteral("\",\""));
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
    QProcess::execute(
        QStringLiteral("TASKKILL"),
        {QStringLiteral("/IM"), imageName(), QStringLiteral("/F"), QStringLiteral("/FI"),
         QStringLiteral("PID ne ") + self, QStringLiteral("/FI"), userFilter()});
    return count;
}

}  // namespace ProcessTable
