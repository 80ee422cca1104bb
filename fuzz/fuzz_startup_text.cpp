// The stand-in engine's reading of the start-up text and of set.config bodies.
#include <QJsonDocument>
#include <cstdint>

#include "engine_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    if (auto config = engine::parseStartupText(text)) {
        engine::applySetConfig(QJsonDocument::fromJson(text).object(), *config);
    }
    return 0;
}
