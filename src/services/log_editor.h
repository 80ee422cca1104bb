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
    // Text from outside (the engine, a client, the settings) as it may stand in an entry:
    // control characters written as \n, \r, \t or \xNN, so that one call writes one entry.
    static QString escaped(const QString& outside);
};
