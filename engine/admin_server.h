#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebSocketServer>
#include <atomic>

#include "certificate.h"
#include "client_sessions.h"
#include "engine_config.h"
#include "pairing_guard.h"
#include "scenario.h"
#include "scenario_player.h"
#include "tls_listener.h"

class QSslSocket;
class QWebSocket;

namespace engine {

// What the paced sender last saw waiting for the controller to take.
extern std::atomic<qint64> g_lastUnsentBytes;

// The engine's TLS endpoint: "/ws-api/admin" for the controller (Basic authentication with
// the admin key of this start) and "/ws-api/client" for clients that pair with the PIN.
// Lives on the engine's own thread.
class AdminServer : public QObject {
    Q_OBJECT
public:
    AdminServer(EngineConfig config, Scenario scenario, QObject* parent = nullptr);
    ~AdminServer() override;

    // Answers the port it listens on, or -1.
    int listen();
    void closeAll();
    bool hasOpenConnections() const;

private:
    void take(QSslSocket* socket);
    void inspect(QSslSocket* socket);
    void answer(QSslSocket* socket, int code, const QByteArray& reason,
                const QByteArray& extraHeaders = {});
    void acceptAdmin(QWebSocket* ws);
    void handOver(QSslSocket* socket, QWebSocketServer* target);
    void checkPairing(QSslSocket* socket, const QHash<QByteArray, QByteArray>& headers);
    void onAdminMessage(QWebSocket* ws, const QString& text);
    qint64 unsentBytes(QWebSocket* ws) const;
    void vanish();
    void broadcast(const QByteArray& message);

    EngineConfig _config;
    ScenarioPlayer _player;
    TlsListener _tls;
    QWebSocketServer _adminWs;
    QWebSocketServer _clientWs;
    QList<QWebSocket*> _admins;
    ClientSessions _clients;
    QElapsedTimer _clock;
    PairingGuard _pairing{[this] { return _clock.elapsed(); }};
};

}  // namespace engine
