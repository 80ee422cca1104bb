#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

#include "services/file.h"

// Tells once per process that the log cannot be written: on standard error at once, and to
// whoever listens (the window shows it).
class LogHealth : public QObject {
    Q_OBJECT
public:
    static LogHealth& instance();
    // The first failure, if any: what could not be written, and why.
    const QString& firstFailure() const { return _firstFailure; }
    void report(const QString& path, const QString& reason);

signals:
    void failed(const QString& text);

private:
    QString _firstFailure;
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
