#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWebSocket;

namespace engine {

// The paired clients: each one's shared program and device, and the engine events a client's
// life makes (its program connected, its states, its end), for the admin channel.
class ClientSessions : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepMs = 150;

    using QObject::QObject;
    // Takes a paired client's connection over.
    void accept(QWebSocket* ws);
    void closeAll();
    void abortAll();
    bool hasOpenConnections() const;

signals:
    void event(const QByteArray& message);

private:
    void left(QWebSocket* ws);

    struct Client {
        QString service;
        QString userAgent;
    };
    QHash<QWebSocket*, Client> _clients;
    QHash<QString, int> _serviceClients;
};

}  // namespace engine
