#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace engine {

// The head of an HTTP request that asks to open a WebSocket.
struct RequestHead {
    QString path;
    QHash<QByteArray, QByteArray> headers;  // names in lower case
};

// The request line and headers (up to the blank line); nothing for anything but a GET.
std::optional<RequestHead> parseHead(const QByteArray& head);

// Compares secrets in time that does not depend on where they differ.
bool sameSecret(const QByteArray& given, const QByteArray& expected);

// Whether an Authorization header carries Basic credentials "admin:KEY".
bool isAdmin(const QByteArray& authorization, const QString& adminKey);

}  // namespace engine
