#include "services/file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString File::findDirectory() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/log");
    if (QFileInfo(path).isDir()) return path;
    return QDir().mkpath(path) ? path : QString();
}

std::optional<QString> File::createTextFile(const QString& assetPath) {
    const QString directory = findDirectory();
    if (directory.isEmpty()) return std::nullopt;
    const QString path = QDir::toNativeSeparators(directory + QStringLiteral("/log.txt"));
    if (QFileInfo::exists(path)) return path;
    QFile asset(QStringLiteral(":/") + assetPath);
    if (!asset.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = asset.readAll();
    QFile file(path);
    // The log tells what the program did and when: for its user's eyes only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // Someone else made it in between: that one is as good.
        return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
    }
    if (file.write(text) != text.size()) return std::nullopt;
    return path;
}
