#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

class QSslSocket;

namespace engine {

// Accepts TCP connections and runs the TLS handshake on each. A connection whose handshake
// fails, is aborted or does not finish in time is dropped and forgotten: none of them counts
// against later ones (Qt 6.4's QSslServer stops accepting after 30 such peers).
class TlsListener : public QTcpServer {
    Q_OBJECT
public:
    explicit TlsListener(QObject* parent = nullptr) : QTcpServer(parent) {}

    void setSslConfiguration(const QSslConfiguration& tls) { _tls = tls; }
    void setHandshakeTimeout(int ms) { _handshakeMs = ms; }

signals:
    // A connection whose handshake is done; the receiver owns it from here.
    void encrypted(QSslSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration _tls;
    int _handshakeMs = 5000;
};

}  // namespace engine
