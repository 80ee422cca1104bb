#include "services/log_editor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "services/clock.h"

LogHealth& LogHealth::instance() {
    static LogHealth* health = new LogHealth;
    return *health;
}

void LogHealth::report(const QString& path, const QString& reason) {
    if (!_failure.isEmpty()) return;
    _failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    std::fprintf(stderr, "varnoth: the log cannot be written: %s\n", qPrintable(_failure));
    std::fflush(stderr);
    emit failed(_failure);
}

void LogHealth::written() {
    if (_failure.isEmpty()) return;
    _failure.clear();
    emit recovered();
}

LogEditor::LogEditor(QString folder) : assetFolder(std::move(folder)) {}

void LogEditor::createLogFile() {
    logFile =
        file.createTextFile(QStringLiteral("assets/") + assetFolder + QStringLiteral("/log.txt"));
    if (!logFile) LogHealth::instance().report(file.logPath(), file.lastError());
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

QString LogEditor::escaped(const QString& outside) {
    QString out;
    out.reserve(outside.size());
    for (const QChar c : outside) {
        const char16_t u = c.unicode();
        if (u == u'\n') {
            out += QLatin1String("\\n");
        } else if (u == u'\r') {
            out += QLatin1String("\\r");
        } else if (u == u'\t') {
            out += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0)) {
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        } else if (u == 0x2028 || u == 0x2029) {  // line breaks to some readers
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

void LogEditor::editLog(const QString& message) {
    if (!logFile) return;
    // Appending keeps each entry's cost independent of the log's size, and a failure in the
    // middle cannot take the earlier entries with it.
    QFile out(*logFile);
    const QByteArray entry = formatEntry(Clock::now(), message).toUtf8();
    // Unbuffered, so that a failure is the write's own, with the system's reason (a full
    // disk says so), not a buffer's later "Unknown error".
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        LogHealth::instance().report(*logFile, out.errorString());
        return;
    }
    errno = 0;
    const qint64 wrote = out.write(entry);
    if (wrote != entry.size()) {
        const int why = errno;
        QString reason = out.errorString();
        if (why != 0 && (reason.isEmpty() || out.error() == QFileDevice::NoError ||
                         reason == QLatin1String("Unknown error")))
            reason = QString::fromLocal8Bit(std::strerror(why));
        if (wrote >= 0 && reason.isEmpty()) reason = QStringLiteral("only part of it was written");
        LogHealth::instance().report(*logFile, reason);
        return;
    }
    LogHealth::instance().written();
}

void LogEditor::saveLine(const QString& message) {
    createLogFile();
    editLog(message);
}
