#include "platform/private_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr auto kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}  // namespace

void preparePrivateStore(const QSettings& store) {
    const QString folder = QFileInfo(store.fileName()).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, kOwnerOnlyFolder);
}

void keepStorePrivate(const QSettings& store) {
    keepFilePrivate(store.fileName());
}

void keepFilePrivate(const QString& path) {
    const QFileInfo file(path);
    // A link is left as it is: its target is not ours to change.
    if (file.isSymLink()) return;
    constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file.exists() && (file.permissions() & others)) {
        QFile::setPermissions(file.filePath(), kOwnerOnlyFile);
    }
}

Phrase storeFileProblem(QString* path) {
    // Where the toolkit keeps the native store of this user, worked out without opening it.
    *path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
            QCoreApplication::applicationName() + QStringLiteral(".conf");
    const QFileInfo file(*path);  // a link is judged by what it leads to
    if (!file.exists() || file.isFile()) return {};
    return Phrase::texts(file.isDir() ? QT_TRANSLATE_NOOP("Texts", "it is a folder, not a file")
                                      : QT_TRANSLATE_NOOP("Texts", "it is not a regular file"));
}

QString backupStore(const QSettings& store) {
    // A copy made earlier is kept too: the first free name of "….bak", "….bak.2", ….
    const QString base = store.fileName() + QStringLiteral(".bak");
    QString copy = base;
    for (int n = 2; QFileInfo::exists(copy) && n < 1000; ++n)
        copy = base + QLatin1Char('.') + QString::number(n);
    if (!QFile::copy(store.fileName(), copy)) return QString();
    QFile::setPermissions(copy, kOwnerOnlyFile);
    return copy;
}
