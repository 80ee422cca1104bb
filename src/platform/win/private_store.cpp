#include "platform/private_store.h"

#include <QSettings>

// The store is the current user's own registry hive: nobody else reads it.
void preparePrivateStore(const QSettings&) {}
void keepStorePrivate(const QSettings&) {}
void keepFilePrivate(const QString&) {}

Phrase storeFileProblem(QString* path) {
    path->clear();  // the registry: no file to be anything else
    return {};
}

QString backupStore(const QSettings& store) {
    // Beside the key, one of the same name with " backup" after it, holding every value.
    QSettings copy(store.format(), store.scope(), store.organizationName(),
                   store.applicationName() + QStringLiteral(" backup"));
    copy.clear();
    for (const QString& key : store.allKeys()) copy.setValue(key, store.value(key));
    copy.sync();
    return copy.status() == QSettings::NoError ? copy.fileName() : QString();
}
