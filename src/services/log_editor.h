#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "services/file.h"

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

    static QString formatEntry(const QDateTime& at, const QString& message);
};
