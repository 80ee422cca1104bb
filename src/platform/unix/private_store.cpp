#include "platform/private_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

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
    const QFileInfo file(store.fileName());
    constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file.exists() && (file.permissions() & others)) {
        QFile::setPermissions(file.filePath(), kOwnerOnlyFile);
    }
}
