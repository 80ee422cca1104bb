#pragma once

#include <QJsonObject>

namespace engine {

// When VARNOTH_ENGINE_RECORD names a file, each call appends one JSON line to it, so that
// tests of whole processes can see what the engine was given. The admin key is never
// recorded.
void record(const QJsonObject& entry);

}  // namespace engine
