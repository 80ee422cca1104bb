#pragma once

#include <QString>

#include "models/phrase.h"

class QSettings;

// The preferences store holds the pairing PIN: only its user may read it. Before the first
// write the store's folder is made private to the user; after each write, the file too.
// (The registry on Windows is per user already.)
void preparePrivateStore(const QSettings& store);
void keepStorePrivate(const QSettings& store);
// A file of ours (the log) that others may read is made readable by its user alone. (On
// Windows it lies in the user's profile, which is private already.)
void keepFilePrivate(const QString& path);

// Why the store cannot be opened at all, before anything reads it: its file is there but is
// no regular file (a pipe would block the reader for ever, a device would be read or written
// as if it were the store). Empty when it can be opened (or, on Windows, always: the registry).
Phrase storeFileProblem(QString* path);

// Copies the store, as it is now, beside itself; answers where the copy is, or nothing.
QString backupStore(const QSettings& store);
