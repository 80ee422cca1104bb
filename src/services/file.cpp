#include "services/file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/private_store.h"

QString File::findDirectory() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/log");
    if (QFileInfo(path).isDir()) return path;
    return QDir().mkpath(path) ? path : QString();
}

QString File::logPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/log/log.txt");
}

std::optional<QString> File::createTextFile(const QString& assetPath) {
    _lastError.clear();
    const QString directory = findDirectory();
    if (directory.isEmpty()) {
        _lastError = QCoreApplication::translate("Texts", "its folder cannot be made");
        return std::nullopt;
    }
    const QString path = QDir::toNativeSeparators(directory + QStringLiteral("/log.txt"));
    if (QFileInfo::exists(path)) {
        // A log made by an older version or by hand may be open to others.
        keepFilePrivate(path);
        return path;
    }
    QFile asset(QStringLiteral(":/") + assetPath);
    if (!asset.open(QIODevice::ReadOnly)) {
        _lastError = QCoreApplication::translate("Texts", "its template is missing");
        return std::nullopt;
    }
    const QByteArray text = asset.readAll();
    QFile file(path);
    // The log tells what the program did and when: for its user's eyes only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // Someone else made it in between: that one is as good.
        if (QFileInfo::exists(path)) return path;
        _lastError = file.errorString();
        return std::nullopt;
    }
    if (file.write(text) != text.size() || !file.flush()) {
        _lastError = file.errorString();
        return std::nullopt;
    }
    return path;
}
