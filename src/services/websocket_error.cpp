/*
 * Builds the log text for a socket error from up to three parts: a fixed English phrase chosen by
 * the code, the enumerator's name in brackets, and an HTTP status picked out of Qt's message. The
 * phrase is there for every code, while the other two are added only when found. Nothing but the
 * three status digits is taken from Qt's message, so its wording and language do not reach the
 * log.
 */
#include "services/websocket_error.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace {

const char* words(QAbstractSocket::SocketError code) {
    using E = QAbstractSocket::SocketError;
    // There is no default label, so a compiler can warn when an enumerator is not listed; a value
    // outside the list falls through to the last return.
    switch (code) {
        case E::ConnectionRefusedError:
            return "the connection was refused";
        case E::RemoteHostClosedError:
            return "the remote host closed the connection";
        case E::HostNotFoundError:
            return "the host was not found";
        case E::SocketAccessError:
            return "the socket could not be used (no permission)";
        case E::SocketResourceError:
            return "the system ran out of sockets or memory";
        case E::SocketTimeoutError:
            return "the socket operation timed out";
        case E::DatagramTooLargeError:
            return "the datagram was too large";
        case E::NetworkError:
            return "the network failed";
        case E::AddressInUseError:
            return "the address is in use";
        case E::SocketAddressNotAvailableError:
            return "the address is not available";
        case E::UnsupportedSocketOperationError:
            return "the operation is not supported";
        case E::UnfinishedSocketOperationError:
            return "an operation is still in progress";
        case E::ProxyAuthenticationRequiredError:
            return "the proxy requires authentication";
        case E::SslHandshakeFailedError:
            return "the TLS handshake failed";
        case E::ProxyConnectionRefusedError:
            return "the proxy refused the connection";
        case E::ProxyConnectionClosedError:
            return "the proxy closed the connection";
        case E::ProxyConnectionTimeoutError:
            return "the proxy timed out";
        case E::ProxyNotFoundError:
            return "the proxy was not found";
        case E::ProxyProtocolError:
            return "the proxy did not speak its protocol";
        case E::OperationError:
            return "the operation is not allowed in this state";
        case E::SslInternalError:
            return "the TLS library failed";
        case E::SslInvalidUserDataError:
            return "the TLS data were invalid";
        case E::TemporaryError:
            return "a temporary error occurred";
        case E::UnknownSocketError:
            break;
    }
    return "an unknown error occurred";
}

}  // namespace

// For ConnectionRefusedError and a text holding "status code: 403" the result is "the connection
// was refused (ConnectionRefusedError), HTTP status 403".
QString loggedSocketError(QAbstractSocket::SocketError code, const QString& qtText) {
    // Null when the value matches no enumerator; the brackets are then left out.
    const char* name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(code);
    QString text = QString::fromLatin1(words(code));
    if (name) text += QStringLiteral(" (%1)").arg(QString::fromLatin1(name));
    // The web socket's own handshake texts carry the status the server answered.
    static const QRegularExpression status(QStringLiteral("status code: (\\d{3})\\b"));
    // Exactly three digits count: "status code: 4031" does not match, because of the word
    // boundary. A text worded differently, such as a translated one, simply adds no status.
    if (const QRegularExpressionMatch found = status.match(qtText); found.hasMatch())
        text += QStringLiteral(", HTTP status ") + found.captured(1);
    return text;
}
