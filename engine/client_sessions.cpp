/*
 * Tracks paired client WebSockets and turns their comings and goings into event messages. accept()
 * registers a socket, announces its service if it is the first one there, and plays three timed
 * state changes; left() undoes the registration when the socket disconnects. The per-service count
 * must stay in step with the socket map, since it decides when a service is announced.
 */
#include "client_sessions.h"

#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include "record.h"
#include "scenario.h"

namespace engine {

void ClientSessions::accept(QWebSocket* ws) {
    ws->setParent(this);
    const QNetworkRequest request = ws->request();
    Client client{QString::fromUtf8(request.rawHeader("X-Varnoth-Service")),
                  QString::fromUtf8(request.rawHeader("User-Agent"))};
    if (client.service.isEmpty()) {
        ws->close(QWebSocketProtocol::CloseCodePolicyViolated);
        ws->deleteLater();
        return;
    }
    _clients.insert(ws, client);
    record({{QStringLiteral("event"), QStringLiteral("client.connected")},
            {QStringLiteral("service"), client.service}});
    // Only the step from 0 to 1 announces the service; a second client of the same service raises
    // the count to 2 silently.
    if (_serviceClients[client.service]++ == 0) {
        emit event(
            eventMessage(QStringLiteral("service"), client.service, QStringLiteral("connected")));
    }
    QPointer<QWebSocket> guard(ws);
    const char* states[] = {"ready", "connecting", "established"};
    int delay = 0;
    for (const char* state : states) {
        // The states follow at 0, 1 and 2 times kStepMs. The client is captured by value, as its
        // map entry may be gone by then, and the guard is null once the socket is deleted.
        QTimer::singleShot(delay, this, [this, guard, client, state] {
            if (!guard) return;
            emit event(eventMessage(QStringLiteral("client"), client.service,
                                    QStringLiteral("state.changed"), QString::fromLatin1(state),
                                    client.userAgent));
        });
        delay += kStepMs;
    }
    connect(ws, &QWebSocket::disconnected, this, [this, ws] { left(ws); });
}

void ClientSessions::closeAll() {
    // Works on a copy of the keys, because left() erases entries while sockets disconnect.
    const auto clients = _clients.keys();
    for (QWebSocket* ws : clients) ws->close(QWebSocketProtocol::CloseCodeGoingAway);
}

bool ClientSessions::hasOpenConnections() const {
    for (auto it = _clients.cbegin(); it != _clients.cend(); ++it) {
        if (it.key()->state() != QAbstractSocket::UnconnectedState) return true;
    }
    return false;
}

void ClientSessions::abortAll() {
    const auto clients = _clients.keys();
    for (QWebSocket* ws : clients) ws->abort();
}

void ClientSessions::left(QWebSocket* ws) {
    const auto it = _clients.find(ws);
    // A socket already removed is ignored, so the count drops once per client.
    if (it == _clients.end()) return;
    const Client client = it.value();
    _clients.erase(it);
    ws->deleteLater();
    emit event(eventMessage(QStringLiteral("client"), client.service,
                            QStringLiteral("state.changed"), QStringLiteral("closed"),
                            client.userAgent));
    // Removing the entry at zero makes the next client of this service announce it again.
    if (--_serviceClients[client.service] <= 0) _serviceClients.remove(client.service);
}

}  // namespace engine
