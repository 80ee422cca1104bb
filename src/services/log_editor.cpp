#include "services/log_editor.h"

#include <QDateTime>
#include <QFile>

#include "services/clock.h"

LogEditor::LogEditor(QString folder) : assetFolder(std::move(folder)) {}

void LogEditor::createLogFile() {
    logFile =
        file.createTextFile(QStringLiteral("assets/") + assetFolder + QStringLiteral("/log.txt"));
}

QString LogEditor::formatEntry(const QDateTime& at, const QString& message) {
    const QDate d = at.date();
    const QTime t = at.time();
    return QStringLiteral("\n[%1/%2/%3][%4:%5:%6]")
               .arg(d.year())
               .arg(d.month())
               .arg(d.day())
               .arg(t.hour())
               .arg(t.minute())
               .arg(t.second()) +
           message;
}

void LogEditor::editLog(const QString& message) {
    if (!logFile) return;
    // Appending keeps each entry's cost independent of the log's size, and a failure in the
    // middle cannot take the earlier entries with it.
    QFile out(*logFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    out.write(formatEntry(Clock::now(), message).toUtf8());
}
