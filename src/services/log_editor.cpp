#include "services/log_editor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "models/text_limit.h"
#include "platform/console.h"
#include "services/clock.h"

LogHealth& LogHealth::instance() {
    static LogHealth* health = new LogHealth;
    return *health;
}

void LogHealth::report(const QString& path, const QString& reason) {
    if (!_failure.isEmpty()) return;
    _failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    writeText(stderr,
              QCoreApplication::translate("Texts", "varnoth: the log cannot be written: %1\n")
                  .arg(_failure));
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

namespace {
// Direction controls, which would reorder the entry around them in a reader.
bool directionControl(char16_t u) {
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) ||
           (u >= 0x2066 && u <= 0x2069);
}
}  // namespace

QString LogEditor::escaped(const QString& whole) {
    const QString outside = cutToShow(whole, kMaxLoggedCharacters);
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
        } else if (u == 0x2028 || u == 0x2029 ||
                   directionControl(u)) {  // line breaks, or reordering, to readers
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

LogEditor::~LogEditor() {
    tellRepeats();
}

void LogEditor::tellRepeats() {
    const int folded = _repeats - kRepeatsWritten;
    if (folded <= 0 || !logFile) return;
    _repeats = kRepeatsWritten;
    write(QStringLiteral("(the entry before was repeated %1 more time%2)")
              .arg(folded)
              .arg(folded == 1 ? QString() : QStringLiteral("s")));
}

void LogEditor::editLog(const QString& message) {
    if (!logFile) return;
    // A flood of one entry (an engine that repeats itself) is told by its count.
    if (message == _last) {
        ++_repeats;
        if (_repeats == kRepeatsWritten + 1) _foldingSince = Clock::now();
        if (_repeats > kRepeatsWritten) {
            if (_repeats - kRepeatsWritten >= kRepeatsFolded ||
                _foldingSince.secsTo(Clock::now()) >= 60) {
                tellRepeats();
                _foldingSince = Clock::now();
            }
            return;
        }
    } else {
        tellRepeats();
        _last = message;
        _repeats = 1;
    }
    write(message);
}

bool LogEditor::write(const QString& message) {
    // Appending keeps each entry's cost independent of the log's size, and a failure in the
    // middle cannot take the earlier entries with it.
    const QFileInfo found(*logFile);
    // Opening a pipe or a device to write would wait for a reader, or write elsewhere.
    if (found.exists() && !found.isFile()) {
        LogHealth::instance().report(
            *logFile, QCoreApplication::translate("Texts", "it is not a regular file"));
        return false;
    }
    const QByteArray entry = formatEntry(Clock::now(), message).toUtf8();
    if (found.exists() && found.size() + entry.size() > kMaxLogBytes) {
        // The older half is kept as the one predecessor; a huge log found at start goes the
        // same way, unread.
        const QString previous = *logFile + QStringLiteral(".1");
        QFile::remove(previous);
        if (!QFile::rename(*logFile, previous)) QFile::remove(*logFile);
        createLogFile();
        if (!logFile) return false;
    }
    QFile out(*logFile);
    // Unbuffered, so that a failure is the write's own, with the system's reason (a full
    // disk says so), not a buffer's later "Unknown error".
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        LogHealth::instance().report(*logFile, out.errorString());
        return false;
    }
    errno = 0;
    const qint64 wrote = out.write(entry);
    if (wrote != entry.size()) {
        const int why = errno;
        QString reason = out.errorString();
        if (why != 0 && (reason.isEmpty() || out.error() == QFileDevice::NoError ||
                         reason == QLatin1String("Unknown error")))
            reason = QString::fromLocal8Bit(std::strerror(why));
        if (wrote >= 0 && reason.isEmpty())
            reason = QCoreApplication::translate("Texts", "only part of it was written");
        LogHealth::instance().report(*logFile, reason);
        return false;
    }
    LogHealth::instance().written();
    return true;
}

void LogEditor::saveLine(const QString& message) {
    createLogFile();
    editLog(message);
}
