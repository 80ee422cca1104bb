#include "tls_listener.h"

#include <QSslSocket>
#include <QTimer>

namespace engine {

void TlsListener::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setSslConfiguration(_tls);
    // For tests: a peer that takes the connection and never begins its handshake.
    if (qEnvironmentVariable("VARNOTH_ENGINE_STALL") == QLatin1String("tls")) return;
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    // Until its handshake is done, the connection is ours to drop.
    const auto drop = [socket] {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    };
    connect(timeout, &QTimer::timeout, socket, drop);
    connect(socket, &QAbstractSocket::errorOccurred, socket, drop);
    connect(socket, &QAbstractSocket::disconnected, socket, drop);
    connect(socket, &QSslSocket::encrypted, this, [this, socket, timeout] {
        delete timeout;
        socket->disconnect(socket);
        disconnect(socket, nullptr, this, nullptr);
        emit encrypted(socket);
    });
    timeout->start(_handshakeMs);
    socket->startServerEncryption();
}

}  // namespace engine
