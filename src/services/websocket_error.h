#pragma once

#include <QWebSocket>
#include <QString>
#include <QtGlobal>

// The web socket's error signal, by the name the toolkit gives it: Qt 6.5 renamed it
// errorOccurred and deprecated the old name (Debian 12 has 6.4, Debian 13 6.8).
inline constexpr auto webSocketError =
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    &QWebSocket::errorOccurred;
#else
    qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
#endif

// What the log says of a socket's failure: the same English words under every language (Qt's
// own text follows the user's once its catalogue is loaded), the error's name, and the HTTP
// status of a refused handshake where Qt's text gives one.
QString loggedSocketError(QAbstractSocket::SocketError code, const QString& qtText);
