/*
 * Appends one compact JSON line per call, opening the file afresh each time; the mutex keeps lines
 * from different threads of this process apart.
 */
#include "record.h"

#include <QFile>
#include <QJsonDocument>
#include <mutex>

namespace engine {

void record(const QJsonObject& entry) {
    static std::mutex mutex;
    const QByteArray path = qgetenv("VARNOTH_ENGINE_RECORD");
    if (path.isEmpty()) return;
    std::lock_guard lock(mutex);
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::Append)) return;
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

}  // namespace engine
