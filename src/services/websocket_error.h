#pragma once

#include <QWebSocket>
#include <QtGlobal>

// The web socket's error signal, by the name the toolkit gives it: Qt 6.5 renamed it
// errorOccurred and deprecated the old name (Debian 12 has 6.4, Debian 13 6.8).
inline constexpr auto webSocketError =
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    &QWebSocket::errorOccurred;
#else
    qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
#endif
