/*
 * Decodes a JSON message into a Status of subject and body, and renders bodies as log text. The
 * static fromJson methods call each other downwards, from Status to Body to Details and Event, and
 * a value of the wrong type at any decoded level makes the whole message undecodable. Missing or
 * null optional keys just stay empty, and unknown keys are ignored.
 */
#include "json/status.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {

// Reads an optional key: nullopt in `ok` terms means the message is undecodable.
enum class Read { absent, present, wrongType };

// A JSON null counts as absent, and out is written only when a string is present; an empty string
// is present.
Read readText(const QJsonObject& json, QLatin1String key, std::optional<QString>& out) {
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return Read::absent;
    if (!v.isString()) return Read::wrongType;
    out = v.toString();
    return Read::present;
}

template <typename Record>
Read readRecord(const QJsonObject& json, QLatin1String key, std::optional<Record>& out) {
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return Read::absent;
    if (!v.isObject()) return Read::wrongType;
    out = Record::fromJson(v.toObject());
    // A nested record that fails to decode is reported as wrongType, which is how a fault deep in
    // the message reaches the top.
    return out ? Read::present : Read::wrongType;
}

Read readInteger(const QJsonObject& json, QLatin1String key, std::optional<qint64>& out) {
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return Read::absent;
    if (!v.isDouble()) return Read::wrongType;
    const double d = v.toDouble();
    // Checked before the cast, which is undefined for values qint64 cannot hold. The bound lies
    // below 2^53, up to which a double holds each whole number exactly: 3.0 reads as 3, while 1.5
    // and 1e16 are wrongType.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15) return Read::wrongType;
    out = static_cast<qint64>(d);
    return Read::present;
}

QString optionalText(const std::optional<QString>& v) {
    return v ? *v : QStringLiteral("null");
}

}  // namespace

std::optional<Content> Content::fromJson(const QJsonObject& json) {
    Content c;
    if (readText(json, QLatin1String("state"), c.state) == Read::wrongType) return std::nullopt;
    if (readText(json, QLatin1String("userAgent"), c.userAgent) == Read::wrongType) {
        return std::nullopt;
    }
    return c;
}

// Only the name is required: an absent or null content leaves that field empty, but a malformed
// one rejects the event.
std::optional<Event> Event::fromJson(const QJsonObject& json) {
    Event e;
    std::optional<QString> name;
    if (readText(json, QLatin1String("name"), name) != Read::present) return std::nullopt;
    e.name = *name;
    if (readRecord(json, QLatin1String("content"), e.content) == Read::wrongType) {
        return std::nullopt;
    }
    return e;
}

// The whole object is kept in raw for the log. An absent errors key is accepted, one that is not
// an array is refused, and the array's elements may be of any JSON type.
std::optional<Details> Details::fromJson(const QJsonObject& json) {
    Details d;
    d.raw = json;
    const QJsonValue v = json.value(QLatin1String("errors"));
    if (v.isUndefined() || v.isNull()) return d;
    if (!v.isArray()) return std::nullopt;
    const QJsonArray array = v.toArray();
    d.errors = QList<QJsonValue>(array.begin(), array.end());
    return d;
}

std::optional<Body> Body::fromJson(const QJsonObject& json) {
    Body b;
    // Only wrongType counts as bad, so an empty object decodes to a body with all fields empty.
    // The chain stops at the first bad key and the partly filled body is dropped.
    const bool bad =
        readText(json, QLatin1String("hostName"), b.hostName) == Read::wrongType ||
        readInteger(json, QLatin1String("maxBitRate"), b.maxBitRate) == Read::wrongType ||
        readText(json, QLatin1String("pairingCode"), b.pairingCode) == Read::wrongType ||
        readText(json, QLatin1String("message"), b.message) == Read::wrongType ||
        readRecord(json, QLatin1String("details"), b.details) == Read::wrongType ||
        readText(json, QLatin1String("src"), b.src) == Read::wrongType ||
        readText(json, QLatin1String("service"), b.service) == Read::wrongType ||
        readRecord(json, QLatin1String("event"), b.event) == Read::wrongType;
    if (bad) return std::nullopt;
    // Event keeps only the name and content, so the original object is stored as well for
    // toLogText() to print in full.
    if (b.event) b.rawEvent = json.value(QLatin1String("event")).toObject();
    return b;
}

// Absent fields print as null. The pairing code prints as six asterisks whatever its length, so
// that field tells only whether a code came.
QString Body::toLogText() const {
    const QStringList parts{
        QStringLiteral("hostName: ") + optionalText(hostName),
        QStringLiteral("maxBitRate: ") +
            (maxBitRate ? QString::number(*maxBitRate) : QStringLiteral("null")),
        QStringLiteral("pairingCode: ") +
            (pairingCode ? QStringLiteral("******") : QStringLiteral("null")),
        QStringLiteral("message: ") + optionalText(message),
        QStringLiteral("details: ") +
            (details ? jsonValueText(details->raw) : QStringLiteral("null")),
        QStringLiteral("src: ") + optionalText(src),
        QStringLiteral("service: ") + optionalText(service),
        QStringLiteral("event: ") + (event ? jsonValueText(rawEvent) : QStringLiteral("null")),
    };
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

// Both keys are required, unlike those inside the body: an absent or null subject or body rejects
// the message.
std::optional<Status> Status::fromJson(const QJsonObject& json) {
    std::optional<QString> subject;
    std::optional<Body> body;
    if (readText(json, QLatin1String("subject"), subject) != Read::present) return std::nullopt;
    if (readRecord(json, QLatin1String("body"), body) != Read::present) return std::nullopt;
    return Status{*subject, *body};
}

std::optional<Status> statusFromJson(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Empty input is a parse error, and a top-level array is valid JSON but no message; both give
    // nullopt.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return Status::fromJson(doc.object());
}

std::optional<Status> statusFromJson(const QString& text) {
    return statusFromJson(text.toUtf8());
}

// A string comes back bare, without quotes, while strings inside an object or array keep their
// JSON quoting. Null and undefined both give null.
QString jsonValueText(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Object:
            return QString::fromUtf8(
                QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Double:
            // 17 significant digits are enough to tell any two doubles apart: 5 prints as 5, but
            // 0.1 prints as 0.10000000000000001.
            return QString::number(value.toDouble(), 'g', 17);
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        default:
            return QStringLiteral("null");
    }
}
