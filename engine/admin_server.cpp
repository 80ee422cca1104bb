/*
 * Accepts TLS connections and decides from the HTTP request head whether each becomes an admin
 * WebSocket, a client WebSocket or a refusal. take() receives a socket once it is encrypted,
 * inspect() looks at the head until it is complete, and then answer() refuses the socket or
 * handOver() gives it to one of two WebSocket servers with the request still unread. Admin sockets
 * are kept in a list and fed by the scenario player; events from the client sessions are broadcast
 * to that list. Our own socket handlers must be gone before a handover, or two readers would
 * compete for the same bytes.
 */
#include "admin_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <cstdio>

#include "http_request.h"
#include "record.h"

namespace engine {

// Written by unsentBytes() on the engine's thread; being atomic, it can be read from another
// thread without a lock.
std::atomic<qint64> g_lastUnsentBytes{0};

namespace {
// The blank line that ends the head must lie within these 16,384 bytes; a socket that has sent
// that many without it gets a 431.
constexpr qsizetype kMaxRequestHead = 16 * 1024;
// Used for two stages in turn, the TLS handshake in the listener and then the wait for the request
// head in take(), so a silent peer can hold a socket for about this long in each.
constexpr int kHandshakeTimeoutMs = 5000;
const QString kAdminPath = QStringLiteral("/ws-api/admin");
const QString kClientPath = QStringLiteral("/ws-api/client");

QByteArray compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
}  // namespace

// Both WebSocket servers are non-secure because the listener has already dealt with TLS; they
// receive their sockets through handleConnection(). The player's callbacks use members that are
// constructed after it, so they must not be called before this constructor has finished.
AdminServer::AdminServer(EngineConfig config, Scenario scenario, QObject* parent)
    : QObject(parent),
      _config(std::move(config)),
      _player(
          std::move(scenario), [this](QWebSocket* ws) { return unsentBytes(ws); },
          [this] { vanish(); }),
      _adminWs(QStringLiteral("varnoth-core"), QWebSocketServer::NonSecureMode),
      _clientWs(QStringLiteral("varnoth-core"), QWebSocketServer::NonSecureMode) {
    // The pairing guard takes its time from this clock, so it has to run before the first client
    // is checked.
    _clock.start();
    connect(&_tls, &TlsListener::encrypted, this, &AdminServer::take);
    connect(&_adminWs, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* ws = _adminWs.nextPendingConnection()) acceptAdmin(ws);
    });
    connect(&_clientWs, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* ws = _clientWs.nextPendingConnection()) _clients.accept(ws);
    });
    connect(&_clients, &ClientSessions::event, this, &AdminServer::broadcast);
}

AdminServer::~AdminServer() {
    closeAll();
}

// With no port set in the environment the port is 0 and the system picks a free one, which is why
// the result is read back from the listener. A failed certificate or an occupied port gives -1.
int AdminServer::listen() {
    const auto identity = makeLocalhostIdentity(certificateKindFromEnvironment());
    if (!identity) return -1;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity->certificate);
    tls.setPrivateKey(identity->key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    _tls.setSslConfiguration(tls);
    _tls.setHandshakeTimeout(kHandshakeTimeoutMs);
    // Test switch: a fixed port, so that a test can occupy the same port elsewhere first.
    const auto port = quint16(qEnvironmentVariableIntValue("VARNOTH_ENGINE_PORT"));
    // Test switch: the address of an engine that also serves the network ("any", "any4",
    // "any6" for the IPv6 wildcard alone).
    const QByteArray on = qgetenv("VARNOTH_ENGINE_LISTEN");
    // An unset or unknown value falls back to the IPv4 loopback address.
    const QHostAddress address = on == "any"    ? QHostAddress(QHostAddress::Any)
                                 : on == "any4" ? QHostAddress(QHostAddress::AnyIPv4)
                                 : on == "any6" ? QHostAddress(QHostAddress::AnyIPv6)
                                                : QHostAddress(QHostAddress::LocalHost);
    if (!_tls.listen(address, port)) return -1;
    return _tls.serverPort();
}

// Stops listening first, so no connection arrives while the others close. The loop runs over a
// copy because the disconnected handler removes sockets from _admins. Closing takes a handshake
// with the peer, so hasOpenConnections() tells when it is over.
void AdminServer::closeAll() {
    _tls.close();
    const auto admins = _admins;
    for (QWebSocket* ws : admins) ws->close(QWebSocketProtocol::CloseCodeGoingAway);
    _clients.closeAll();
}

bool AdminServer::hasOpenConnections() const {
    for (QWebSocket* ws : _admins) {
        if (ws->state() != QAbstractSocket::UnconnectedState) return true;
    }
    return _clients.hasOpenConnections();
}

void AdminServer::take(QSslSocket* socket) {
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // As a child of the socket the timer dies with it, and handOver() can find it there. It aborts
    // a peer that has not sent a full request head in time.
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, &QSslSocket::abort);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { inspect(socket); });
    timeout->start(kHandshakeTimeoutMs);
    // The request may have arrived together with the end of the handshake, before readyRead was
    // connected; without this call such a socket would sit idle until the timeout.
    inspect(socket);
}

// Drops the inspect() connection first, so that later bytes cannot bring a second answer.
// disconnectFromHost() waits until the response is written, and the disconnected signal then
// deletes the socket. Extra headers must be whole lines that end in CRLF.
void AdminServer::answer(QSslSocket* socket, int code, const QByteArray& reason,
                         const QByteArray& extraHeaders) {
    disconnect(socket, nullptr, this, nullptr);
    socket->write("HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n" + extraHeaders +
                  "Content-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

void AdminServer::inspect(QSslSocket* socket) {
    // Peeks instead of reading, because the WebSocket server must later read the same request
    // itself to complete the upgrade.
    const QByteArray data = socket->peek(kMaxRequestHead);
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0) {
        if (data.size() >= kMaxRequestHead) answer(socket, 431, "Request Header Fields Too Large");
        return;
    }
    const auto head = parseHead(data.left(end));
    if (!head) {
        answer(socket, 400, "Bad Request");
        return;
    }
    QWebSocketServer* target = nullptr;
    if (head->path == kAdminPath) {
        // For tests: an endpoint that completes TLS and never answers the upgrade.
        if (qEnvironmentVariable("VARNOTH_ENGINE_STALL") == QLatin1String("http")) {
            disconnect(socket, nullptr, this, nullptr);
            qDeleteAll(socket->findChildren<QTimer*>());
            return;
        }
        if (!isAdmin(head->headers.value("authorization"), _config.adminKey) ||
            qEnvironmentVariableIsSet("VARNOTH_ENGINE_REFUSE_AUTH")) {
            record({{QStringLiteral("event"), QStringLiteral("admin.refused")}});
            // For tests: another refusal than 401 ("VARNOTH_ENGINE_REFUSE_AUTH=403"), and a
            // reason phrase of any length.
            const int code = qEnvironmentVariableIntValue("VARNOTH_ENGINE_REFUSE_AUTH");
            // A value below 400 counts as a plain switch: "1" gives 401 with the authenticate
            // header, while "403" gives 403 without it. The same holds when the variable is unset
            // and the key was wrong.
            const bool unauthorized = code < 400 || code == 401;
            const int reasonBytes = qEnvironmentVariableIntValue("VARNOTH_ENGINE_REASON_BYTES");
            QByteArray reason(unauthorized ? "Unauthorized" : "Refused");
            // Pads to the wanted length: 20 bytes adds 8 letters to the 12 of "Unauthorized". A
            // smaller number leaves the phrase whole.
            if (reasonBytes > reason.size()) reason += QByteArray(reasonBytes - reason.size(), 'x');
            answer(socket, unauthorized ? 401 : code, reason,
                   unauthorized ? "WWW-Authenticate: Basic realm=\"varnoth\"\r\n" : "");
            return;
        }
        target = &_adminWs;
    } else if (head->path == kClientPath) {
        checkPairing(socket, head->headers);
        return;
    } else {
        answer(socket, 404, "Not Found");
        return;
    }
    handOver(socket, target);
}

// The timer must go too, or it would abort a working WebSocket a few seconds after it was opened.
// handleConnection() comes last, when none of our handlers is left on the socket.
void AdminServer::handOver(QSslSocket* socket, QWebSocketServer* target) {
    disconnect(socket, nullptr, this, nullptr);
    socket->disconnect(socket);  // drops the timeout and our deleteLater; the server owns it now
    const auto timers = socket->findChildren<QTimer*>();
    qDeleteAll(timers);
    target->handleConnection(socket);
}

// The order of checks matters: while pairing is locked even the right code gets 429, and a request
// without a service name is refused before its code is compared, so it does not count as a failed
// try.
void AdminServer::checkPairing(QSslSocket* socket, const QHash<QByteArray, QByteArray>& headers) {
    const QString peer = socket->peerAddress().toString();
    const auto refuse = [this, socket, &peer](const char* reason, int code,
                                              const QByteArray& text) {
        record({{QStringLiteral("event"), QStringLiteral("client.refused")},
                {QStringLiteral("reason"), QLatin1String(reason)},
                {QStringLiteral("peer"), peer}});
        answer(socket, code, text);
    };
    if (_pairing.locked()) {
        refuse("locked", 429, "Too Many Requests");
        return;
    }
    // A peer that failed before waits before its try is even looked at.
    if (const int delay = _pairing.delayFor(peer);
        delay > 0 && !socket->property("held").toBool()) {
        // The mark lets the second inspect() pass this point instead of waiting again, and without
        // readyRead more bytes cannot cut the wait short. The second pass starts from the top, so
        // a lock that began meanwhile still refuses the socket. With the socket as context, the
        // call is dropped if the socket is deleted first.
        socket->setProperty("held", true);
        disconnect(socket, &QSslSocket::readyRead, this, nullptr);
        QTimer::singleShot(delay, socket, [this, socket] { inspect(socket); });
        return;
    }
    const QByteArray code = headers.value("x-varnoth-pairing-code");
    const QByteArray service = headers.value("x-varnoth-service");
    if (service.isEmpty()) {
        refuse("no service", 403, "Forbidden");
        return;
    }
    if (!sameSecret(code, _config.pairingCode.toUtf8())) {
        // The try that shuts pairing still gets its own 403; the 429 answers come from locked() on
        // later requests.
        if (_pairing.failed(peer)) {
            record({{QStringLiteral("event"), QStringLiteral("pairing.locked")},
                    {QStringLiteral("seconds"), double(_pairing.lockoutMs() / 1000)}});
            std::fprintf(stderr,
                         "varnoth-core: too many wrong pairing codes, pairing shut for "
                         "%lld s\n",
                         _pairing.lockoutMs() / 1000);
            std::fflush(stderr);
        }
        refuse("wrong code", 403, "Forbidden");
        return;
    }
    handOver(socket, &_clientWs);
}

void AdminServer::acceptAdmin(QWebSocket* ws) {
    ws->setParent(this);
    _admins << ws;
    record({{QStringLiteral("event"), QStringLiteral("admin.connected")}});
    connect(ws, &QWebSocket::textMessageReceived, this,
            [this, ws](const QString& text) { onAdminMessage(ws, text); });
    connect(ws, &QWebSocket::disconnected, this, [this, ws] {
        _admins.removeAll(ws);
        ws->deleteLater();
    });
    // Started last, so that the message and disconnect handlers are in place before the first
    // scenario message goes out.
    _player.play(ws);
}

// Imitates a crash: abort() drops the connections without a closing handshake, unlike closeAll(),
// and then the thread's event loop ends.
void AdminServer::vanish() {
    _tls.close();
    const auto admins = _admins;
    for (QWebSocket* ws : admins) ws->abort();
    _clients.abortAll();
    thread()->quit();
}

qint64 AdminServer::unsentBytes(QWebSocket* ws) const {
    // TLS encrypts at once; what the peer has not taken yet waits as encrypted bytes in the
    // connection we handed to the WebSocket server.
    qint64 encrypted = 0;
    // take() made the sockets direct children of this object; the peer port tells which one
    // belongs to this WebSocket. With 2,000 bytes waiting in the WebSocket and 30,000 encrypted
    // ones the result is 32,000. With no match only the first part counts.
    for (const QSslSocket* socket : findChildren<QSslSocket*>(Qt::FindDirectChildrenOnly)) {
        if (socket->peerPort() == ws->peerPort()) encrypted = socket->encryptedBytesToWrite();
    }
    const qint64 unsent = ws->bytesToWrite() + encrypted;
    g_lastUnsentBytes = unsent;
    return unsent;
}

// Records the text before parsing, so malformed messages show up in the record too. Anything that
// is not a JSON object, or has another subject, gets no reply, and neither does a set.config that
// reports no errors.
void AdminServer::onAdminMessage(QWebSocket* ws, const QString& text) {
    record({{QStringLiteral("event"), QStringLiteral("admin.message")},
            {QStringLiteral("text"), text}});
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return;
    const QString subject = doc.object().value(QLatin1String("subject")).toString();
    if (subject == QLatin1String("get.config")) {
        const QJsonObject body{{QStringLiteral("hostName"), _config.hostName},
                               {QStringLiteral("maxBitRate"), double(_config.maxBitRate)},
                               {QStringLiteral("pairingCode"), _config.pairingCode}};
        ws->sendTextMessage(
            QString::fromUtf8(compact({{QStringLiteral("subject"), QStringLiteral("re:get.config")},
                                       {QStringLiteral("body"), body}})));
    } else if (subject == QLatin1String("set.config")) {
        const QStringList errors =
            applySetConfig(doc.object().value(QLatin1String("body")).toObject(), _config);
        if (!errors.isEmpty()) {
            const QJsonObject body{
                {QStringLiteral("message"), QStringLiteral("The configuration was not changed.")},
                {QStringLiteral("details"),
                 QJsonObject{{QStringLiteral("errors"), QJsonArray::fromStringList(errors)}}}};
            ws->sendTextMessage(QString::fromUtf8(
                compact({{QStringLiteral("subject"), QStringLiteral("err:set.config")},
                         {QStringLiteral("body"), body}})));
        }
    }
}

void AdminServer::broadcast(const QByteArray& message) {
    const QString text = QString::fromUtf8(message);
    for (QWebSocket* ws : std::as_const(_admins)) ws->sendTextMessage(text);
}

}  // namespace engine
