#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {

struct EngineConfig {
    QString adminKey;
    QString hostName;
    QString pairingCode;
    qint64 maxBitRate = 0;  // bits per second
};

// Reads the start-up text; nothing when it is not a JSON object with an admin key and the
// three configuration values of the right types.
std::optional<EngineConfig> parseStartupText(const QByteArray& text);

// Checks one "set.config" body and applies it to a copy of the configuration. Answers the
// problems found; the configuration is only changed when there are none.
QStringList applySetConfig(const QJsonObject& body, EngineConfig& config);

bool isValidPairingCode(const QString& code);

}  // namespace engine
