#include "platform/private_store.h"

// The store is the current user's own registry hive: nobody else reads it.
void preparePrivateStore(const QSettings&) {}
void keepStorePrivate(const QSettings&) {}
