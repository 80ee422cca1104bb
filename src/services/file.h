#pragma once

#include <QString>
#include <optional>

// Finds and creates the log file in the per-user application data directory.
class File {
public:
    // The log directory, made with its parents when missing; empty when it cannot be made.
    QString findDirectory();
    // The log file's path, created from the packaged asset when missing; nothing on failure.
    std::optional<QString> createTextFile(const QString& assetPath);
    // Where the log file is meant to be, and why the last creation failed.
    QString logPath() const;
    const QString& lastError() const { return _lastError; }

private:
    QString _lastError;
};
