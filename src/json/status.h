#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The records of one admin message. A key that is missing and a key holding null are the same:
// the value is absent. A value of another type makes the whole message undecodable, which
// fromJson reports as nothing.

struct Content {
    std::optional<QString> state;
    std::optional<QString> userAgent;
    static std::optional<Content> fromJson(const QJsonObject& json);
};

struct Event {
    QString name;
    std::optional<Content> content;
    static std::optional<Event> fromJson(const QJsonObject& json);
};

struct Details {
    std::optional<QList<QJsonValue>> errors;
    QJsonObject raw;  // for the text form in log lines
    static std::optional<Details> fromJson(const QJsonObject& json);
};

struct Body {
    std::optional<QString> hostName;
    std::optional<qint64> maxBitRate;
    std::optional<QString> pairingCode;
    std::optional<QString> message;
    std::optional<Details> details;
    std::optional<QString> src;
    std::optional<QString> service;
    std::optional<Event> event;
    QJsonObject rawEvent;

    static std::optional<Body> fromJson(const QJsonObject& json);
    // The eight values in order, as "{key: value, ...}", absent ones as null. The pairing
    // code is masked: the text goes to a plain-text log.
    QString toLogText() const;
};

struct Status {
    QString subject;
    Body body;
    static std::optional<Status> fromJson(const QJsonObject& json);
};

std::optional<Status> statusFromJson(const QByteArray& text);
std::optional<Status> statusFromJson(const QString& text);

// The text form of a JSON value in log lines: strings as they are, the rest as compact JSON.
QString jsonValueText(const QJsonValue& value);
