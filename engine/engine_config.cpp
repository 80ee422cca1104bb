/*
 * Holds the checks between JSON and the engine's configuration. At start-up the text is parsed
 * once into a new EngineConfig, where the values need the right types and a non-empty key and
 * code; later changes pass through applySetConfig, which adds the limits on length, digits and
 * range. Either path yields a complete configuration or leaves the caller with what it had.
 */
#include "engine_config.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>

namespace engine {

namespace {
// Counted in UTF-8 bytes, not characters: 32 letters of two bytes each make 64 and are refused.
constexpr int kMaxHostNameBytes = 63;
constexpr qint64 kMinBitRate = 10'000'000;
constexpr qint64 kMaxBitRate = 200'000'000;

// JSON numbers arrive as doubles, so 10.5 fails the floor test. The bound lies just under 2^53,
// below which a double holds each integer exactly, so callers can cast to qint64 without loss or
// overflow.
bool isWholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) return false;
    const double d = value.toDouble();
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}
}  // namespace

bool isValidPairingCode(const QString& code) {
    if (code.size() != 6) return false;
    for (QChar c : code) {
        // Compares with the ASCII digits, because QChar::isDigit would also accept digits of other
        // scripts.
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

std::optional<EngineConfig> parseStartupText(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue key = root.value(QLatin1String("adminKey"));
    const QJsonValue config = root.value(QLatin1String("config"));
    if (!key.isString() || key.toString().isEmpty() || !config.isObject()) return std::nullopt;
    const QJsonObject c = config.toObject();
    const QJsonValue host = c.value(QLatin1String("hostName"));
    const QJsonValue code = c.value(QLatin1String("pairingCode"));
    const QJsonValue rate = c.value(QLatin1String("maxBitRate"));
    if (!host.isString() || !code.isString() || !isWholeNumber(rate)) return std::nullopt;
    // An empty code would admit any client that sends none.
    if (code.toString().isEmpty()) return std::nullopt;
    EngineConfig result;
    result.adminKey = key.toString();
    result.hostName = host.toString();
    result.pairingCode = code.toString();
    result.maxBitRate = static_cast<qint64>(rate.toDouble());
    return result;
}

QStringList applySetConfig(const QJsonObject& body, EngineConfig& config) {
    QStringList errors;
    EngineConfig next = config;
    bool any = false;
    if (body.contains(QLatin1String("hostName"))) {
        any = true;
        const QJsonValue v = body.value(QLatin1String("hostName"));
        if (!v.isString()) {
            errors << QStringLiteral("hostName must be a text");
        } else if (v.toString().isEmpty()) {
            errors << QStringLiteral("hostName must not be empty");
        } else if (v.toString().toUtf8().size() > kMaxHostNameBytes) {
            errors << QStringLiteral("hostName must be at most 63 bytes");
        } else {
            next.hostName = v.toString();
        }
    }
    if (body.contains(QLatin1String("pairingCode"))) {
        any = true;
        const QJsonValue v = body.value(QLatin1String("pairingCode"));
        if (!v.isString() || !isValidPairingCode(v.toString())) {
            errors << QStringLiteral("pairingCode must be six digits");
        } else {
            next.pairingCode = v.toString();
        }
    }
    if (body.contains(QLatin1String("maxBitRate"))) {
        any = true;
        const QJsonValue v = body.value(QLatin1String("maxBitRate"));
        // Minus one stands for a missing type or a fraction; it lies below the minimum, so the
        // range check refuses it with the same message. Both limits themselves pass.
        const qint64 rate = isWholeNumber(v) ? static_cast<qint64>(v.toDouble()) : -1;
        if (rate < kMinBitRate || rate > kMaxBitRate) {
            errors << QStringLiteral("maxBitRate must be between 10 and 200 Mbps");
        } else {
            next.maxBitRate = rate;
        }
    }
    if (!any) errors << QStringLiteral("nothing to set");
    // All or nothing: a good hostName sent with a five-digit code changes neither.
    if (errors.isEmpty()) config = next;
    return errors;
}

}  // namespace engine
