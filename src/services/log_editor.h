#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

#include "services/file.h"

// Tells that the log cannot be written, once per spell of failures: on standard error at
// once, and to whoever listens (the window shows it until an entry is written again).
class LogHealth : public QObject {
    Q_OBJECT
public:
    static LogHealth& instance();
    // The failure of this spell, if any: what could not be written, and why.
    const QString& failure() const { return _failure; }
    void report(const QString& path, const QString& reason);
    // An entry was written: a spell of failures is over.
    void written();

signals:
    void failed(const QString& text);
    void recovered();

private:
    QString _failure;
};

// Writes entries to the shared log file: a line feed, [y/m/d][h:m:s], then the message.
class LogEditor {
public:
    ~LogEditor();
    explicit LogEditor(QString assetFolder = QStringLiteral("log"));

    const QString assetFolder;
    File file;
    std::optional<QString> logFile;

    void createLogFile();
    // Appends one entry; entries land in the order requested. A failed write loses only
    // that entry.
    void editLog(const QString& message);
    // One entry, the log file made first when it is missing (what every writer does).
    void saveLine(const QString& message);

    static QString formatEntry(const QDateTime& at, const QString& message);
    // The log's size at most: beyond it the log is moved to `log.txt.1` (replacing the one
    // there) and begun anew, so that the two never take more than twice this.
    static constexpr qint64 kMaxLogBytes = 10 * 1024 * 1024;
    // The same entry again and again is written this many times in a row; the rest are
    // counted and told in one entry ("… repeated N times") when another entry comes, when
    // this many more have come, or a minute after the count began.
    static constexpr int kRepeatsWritten = 5;
    static constexpr int kRepeatsFolded = 10000;
    // Text from outside (the engine, a client, the settings) as it may stand in an entry:
    // cut to a few lines' worth, control characters written as \n, \r, \t or \xNN and
    // line and direction controls as \uNNNN, so that one call writes one entry that reads in
    // order.
    static QString escaped(const QString& outside);
    static constexpr int kMaxLoggedCharacters = 2048;

private:
    // Writes one entry as it is; false when it could not be written.
    bool write(const QString& message);
    void tellRepeats();

    QString _last;
    int _repeats = 0;  // writes of `_last` in a row
    QDateTime _foldingSince;
};
