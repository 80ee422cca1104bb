#include "services/core.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <cmath>
#include <utility>

#include "models/service.h"
#include "models/text_limit.h"
#include "platform/diagnostics.h"
#include "platform/engine_library.h"
#include "platform/loopback_listener.h"
#include "services/secure_random.h"
#include "services/user_preferences.h"
#include "services/websocket_error.h"

Core* Core::_core = nullptr;

namespace {
// The same words whichever way the toolkit tells a refused admin key.
constexpr char kKeyRefused[] =
    QT_TRANSLATE_NOOP("Texts", "the engine refused the admin key (HTTP status 401)");
}  // namespace

Core& Core::instance() {
    if (!_core) _core = new Core();
    return *_core;
}

Core::Core()
    : userPreferences(UserPreferences::instance()),
      serviceConfig(ServiceConfig::instance()),
      logEditor(QStringLiteral("log")) {
    // The channel's TLS objects must go while the application and its TLS backend still
    // exist; Core itself lives on to the end of the process.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            for (QPointer<QWebSocket>* socket : {&webSocket, &_connecting}) {
                if (!*socket) continue;
                disconnect(*socket, nullptr, this, nullptr);
                delete socket->data();
            }
        });
    }
}

Core::~Core() = default;

void Core::init() {
    libraryName = QStringLiteral("varnoth-core.dll");
    auto library = std::make_unique<EngineLibrary>();
    QString error;
    if (!library->load(libraryName, &error)) throw CoreError(error.toStdString());
    _startup = library->startUp();
    _shutdown = library->shutDown();
    _library = std::move(library);
}

QString Core::makeAdminKey() {
    return QString::fromLatin1(SecureRandom::bytes(32).toBase64(QByteArray::Base64UrlEncoding));
}

QString Core::escapeJson(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\b':
                out += QLatin1String("\\b");
                break;
            case '\f':
                out += QLatin1String("\\f");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    out += c;
                }
        }
    }
    return out;
}

qint64 Core::bitsPerSecond(double megabits) {
    // Rounded half away from zero; a value that is no number sends 0, which the engine
    // refuses, instead of an undefined conversion.
    if (!std::isfinite(megabits)) return 0;
    const double whole = std::clamp(std::round(megabits), -9.0e12, 9.0e12);
    return static_cast<qint64>(whole) * 1'000'000;
}

QString Core::startupText(const QString& adminKey, const QString& hostName,
                          const QString& pairingCode, double bitrate) {
    return QStringLiteral("{\n  \"adminKey\":\"") + escapeJson(adminKey) +
           QStringLiteral("\", \n  \"config\":\n  {\n    \"hostName\":\"") +
           escapeJson(cutToUtf8Bytes(hostName, kMaxNameBytes)) +
           QStringLiteral("\", \n    \"pairingCode\":\"") + escapeJson(pairingCode) +
           QStringLiteral("\", \n    \"maxBitRate\":") + QString::number(bitsPerSecond(bitrate)) +
           QStringLiteral("\n    }\n  }\n");
}

QStringList Core::setConfigMessages(double bitrate, const QString& hostName,
                                    const QStringList& pinNumber) {
    const QString head =
        QStringLiteral("{\n  \"subject\": \"set.config\",\n  \"body\":\n  {\n    ");
    const QString tail = QStringLiteral("\n    }\n  }\n");
    return {
        // A stored name may be longer than the field allows; the engine takes this much.
        head + QStringLiteral("\"hostName\": \"") +
            escapeJson(cutToUtf8Bytes(hostName, kMaxNameBytes)) + QLatin1Char('"') + tail,
        head + QStringLiteral("\"pairingCode\": \"") + escapeJson(pinNumber.join(QString())) +
            QLatin1Char('"') + tail,
        head + QStringLiteral("\"maxBitRate\": ") + QString::number(bitsPerSecond(bitrate)) + tail,
    };
}

void Core::retire(QPointer<QWebSocket>& socket) {
    if (!socket) return;
    QWebSocket* old = socket;
    socket = nullptr;
    disconnect(old, nullptr, this, nullptr);
    old->close();
    old->deleteLater();
}

void Core::startup(const ScreenContext& context, const std::optional<QString>& pin) {
    // A channel that this start replaces must not stop the engine when it ends.
    retire(_connecting);
    retire(webSocket);
    setMonitoringProblem(QString());
    _startedFor = context;

    const QString adminKey = makeAdminKey();
    const QString pairingCode = pin ? *pin : userPreferences.pinNumber.join(QString());
    _startupTexts.push_back(
        startupText(adminKey, userPreferences.name, pairingCode, userPreferences.bitrate).toUtf8());
    const int32_t result = _startup(0, _startupTexts.back().constData());
    // A port is 1 to 65535; anything else is a failed start, not a port cut to 16 bits.
    if (result <= 0 || result > 65535) {
        _saveLog(QStringLiteral("[core] Engine did not start: ") + QString::number(result));
        emit startFailed(result);
        return;
    }
    setRunning(true);
    openChannel(context, quint16(result), adminKey);
}

void Core::setRunning(bool running) {
    if (running == _running) return;
    _running = running;
    emit runningChanged(running);
}

void Core::setMonitoringProblem(const QString& problem) {
    if (problem == _monitoringProblem) return;
    _monitoringProblem = problem;
    emit monitoringProblemChanged(problem);
}

void Core::channelNotOpened(const Phrase& whole) {
    // The engine runs and serves its clients; only what it reports is out of reach. The
    // reason may carry what the peer said (an HTTP reason phrase of any length).
    const QString reason = cutToShow(whole.shown);
    retire(_connecting);
    _saveLog(QStringLiteral("[core] Websocket Error: ") + LogEditor::escaped(whole.english));
    setMonitoringProblem(reason);
    emit channelFailed(reason);
}

void Core::openChannel(const ScreenContext& context, quint16 port, const QString& adminKey) {
    // Only the address on which the engine itself listens: "localhost" may lead to the other
    // loopback family first, where anyone on this machine may listen on the same port and
    // would receive the admin key.
    const OwnListener own = ownLoopbackListener(port);
    if (!own.address && own.ownersKnown) {
        // Whoever listens there is not the engine: the admin key is not for them.
        channelNotOpened(
            Phrase::texts(QT_TRANSLATE_NOOP("Texts",
                                            "the engine does not listen on a loopback address at "
                                            "port %1, so its admin key is not sent"))
                .arg(Phrase::same(QString::number(port))));
        return;
    }
    const QHostAddress address = own.address.value_or(QHostAddress(QHostAddress::LocalHost));
    if (!own.address) {
        _saveLog(QStringLiteral("[core] The system names no owner of the listeners on this "
                                "machine; trying %1 port %2 for the engine")
                     .arg(address.toString())
                     .arg(port));
    }
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    _connecting = socket;
    socket->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    // The engine is on this machine: a system proxy must never see (or break) this channel.
    socket->setProxy(QNetworkProxy::NoProxy);

    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(address.toString());
    url.setPort(port);
    url.setPath(QStringLiteral("/ws-api/admin"));
    const auto isEngine = [socket, address, port] {
        return socket->peerPort() == port &&
               socket->peerAddress().isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    };

    // The engine's certificate is not ours and cannot be known in advance: whatever its
    // errors, they are ignored, but only on this connection to the engine's own address.
    connect(socket, &QWebSocket::sslErrors, this,
            [socket, isEngine](const QList<QSslError>& errors) {
                if (isEngine()) socket->ignoreSslErrors(errors);
            });
    connect(socket, &QWebSocket::connected, this, [this, socket, context, isEngine, address, port] {
        disconnect(socket, nullptr, this, nullptr);
        if (!isEngine()) {
            channelNotOpened(
                Phrase::texts(
                    QT_TRANSLATE_NOOP(
                        "Texts", "the admin endpoint answered from %1 port %2, not %3 port %4"))
                    .arg(Phrase::same(socket->peerAddress().toString()),
                         Phrase::same(QString::number(socket->peerPort())),
                         Phrase::same(address.toString()))
                    .arg(Phrase::same(QString::number(port))));
            return;
        }
        qCDebug(lcAdmin).noquote() << "admin channel open to" << address.toString() << port;
        _connecting = nullptr;
        webSocket = socket;
        attachListeners(socket, context);
        emit channelOpened();
    });
    connect(socket, webSocketError, this, [this, socket](QAbstractSocket::SocketError code) {
        // Qt up to 6.5 tells a refusal only in its error text.
        const QString error = socket->errorString();
        channelNotOpened(error.contains(QLatin1String("status code: 401"))
                             ? Phrase::texts(kKeyRefused)
                             : Phrase{loggedSocketError(code, error), error});
    });
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // From Qt 6.6 a 401 with a challenge asks for credentials instead of failing with its
    // status. The key went with the request and was refused: that is the answer.
    connect(socket, &QWebSocket::authenticationRequired, this, [this, socket](QAuthenticator*) {
        if (_connecting == socket) channelNotOpened(Phrase::texts(kKeyRefused));
    });
#endif

    // A peer that takes the connection and then says nothing (no TLS, no HTTP answer) would
    // leave the user without a word for ever.
    QTimer::singleShot(handshakeTimeoutMs, socket, [this, socket] {
        if (_connecting != socket) return;
        Phrase reason = Phrase::texts(QT_TRANSLATE_NOOP(
            "Texts", "the engine's admin endpoint did not answer within %1 seconds"));
        channelNotOpened(reason.arg(Phrase::same(QString::number(handshakeTimeoutMs / 1000.0))));
    });

    QNetworkRequest request(url);
    const QByteArray credentials = QByteArray("admin:") + adminKey.toUtf8();
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    socket->open(request);
}

void Core::attachListeners(QWebSocket* socket, const ScreenContext& context) {
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, context](const QString& text) { receive(context, text); });
    // A dropped connection reports an error and then its end: both are logged, the engine
    // is stopped once.
    auto stopped = std::make_shared<bool>(false);
    connect(socket, &QWebSocket::disconnected, this, [this, socket, context, stopped] {
        _saveLog(QStringLiteral("[core] Websocket is done."));
        if (!std::exchange(*stopped, true))
            channelEnded(socket, QCoreApplication::translate(
                                     "Texts", "the engine closed its admin channel"));
    });
    connect(socket, webSocketError, this,
            [this, socket, context, stopped](QAbstractSocket::SocketError code) {
                const QString error = cutToShow(socket->errorString());
                _saveLog(QStringLiteral("[core] Websocket Error: ") +
                         LogEditor::escaped(loggedSocketError(code, error)));
                emit channelFailed(error);
                if (!std::exchange(*stopped, true)) channelEnded(socket, error);
            });
}

void Core::channelEnded(QWebSocket* socket, const QString& reason) {
    // The end of a channel that a stop closed is no news: that stop has told it.
    if (socket == _closedByUs) return;
    setRunning(false);
    emit engineLost(reason);
}

void Core::shutdown(const ScreenContext& context) {
    retire(_connecting);
    setMonitoringProblem(QString());
    if (webSocket) {
        _closedByUs = webSocket;
        webSocket->close();
    }
    serviceConfig.removeAll();
    _received.clear();
    _receivedBytes = 0;
    if (ClientList* list = context.clientList()) list->post(RemoveAllService{});
    _shutdown();
    _startupTexts.clear();  // the engine is down: nobody reads them any more
    setRunning(false);
}

void Core::setConfig(double bitrate, const QString& hostName, const QStringList& pinNumber) {
    for (const QString& message : setConfigMessages(bitrate, hostName, pinNumber)) {
        addStream(message);
    }
    getConfig();
}

void Core::getConfig() {
    addStream(getConfigMessage);
}

void Core::addStream(const QString& text) {
    if (!webSocket || webSocket->state() != QAbstractSocket::ConnectedState) {
        _saveLog(QStringLiteral("[core] Error in addStream(): the admin channel is not open"));
        return;
    }
    if (webSocket->sendTextMessage(text) < 0) {
        _saveLog(
            QStringLiteral("[core] Error in addStream(): ") +
            LogEditor::escaped(loggedSocketError(webSocket->error(), webSocket->errorString())));
    }
}

void Core::_saveLog(const QString& text) {
    logEditor.saveLine(text);
}

EventStatus Core::convertStringToStatus(const QString& text) {
    const QString lower = text.toLower();
    if (lower.contains(QLatin1String("closed"))) return EventStatus::closed;
    if (lower.contains(QLatin1String("ready"))) return EventStatus::ready;
    if (lower.contains(QLatin1String("connecting"))) return EventStatus::connecting;
    if (lower.contains(QLatin1String("established"))) return EventStatus::established;
    return EventStatus::closed;
}

void Core::receive(const ScreenContext& context, const QString& text) {
    if (!context.isPresent()) return;  // the windowless mode has nobody to tell
    // One read may bring thousands of messages: they are decoded a few milliseconds' worth
    // per turn of the loop, so that the window keeps painting.
    _received.push_back({context, text});
    _receivedBytes += text.size() * qsizetype(sizeof(QChar));
    if (!std::exchange(_decodePosted, true)) {
        QMetaObject::invokeMethod(this, &Core::decodeReceived, Qt::QueuedConnection);
    }
    // A peer that sends faster than the list can follow is held back: beyond the limit what
    // waits is decoded and handled now, and meanwhile its further messages stay in the
    // socket and, beyond that, in the peer.
    // Bounded in bytes too: a few huge messages weigh what thousands of small ones do.
    const auto over = [this] {
        return _received.size() > size_t(kWaitingLimit) || _receivedBytes > kWaitingBytes;
    };
    if (over()) {
        if (!std::exchange(_holding, true))
            qCDebug(lcAdmin) << "holding the engine back:" << _received.size() << "messages,"
                             << _receivedBytes << "bytes wait";
        // One decoded now for each that arrives beyond the limit: a read of thousands then
        // costs each message what a trickle does, instead of one long pause.
        while (over() && !_received.empty()) {
            decodeNext();
            ClientList* list = context.clientList();
            // Inside one of the list's handlers nothing can move: read on.
            if (list && list->waitingEvents() > kWaitingLimit && !list->handleWaitingNow()) break;
        }
    }
}

void Core::decodeNext() {
    const Received next = std::move(_received.front());
    _received.pop_front();
    _receivedBytes -= next.text.size() * qsizetype(sizeof(QChar));
    if (const auto status = statusFromJson(next.text)) {
        _parseStatus(next.context, *status);
    } else {
        qCDebug(lcAdmin) << "not an engine message:" << next.text.left(200);
    }
}

void Core::decodeReceived() {
    _decodePosted = false;
    QElapsedTimer budget;
    budget.start();
    while (!_received.empty() && budget.elapsed() < kDecodeBudgetMs) {
        // The list is behind: it catches up first.
        const ClientList* list = _received.front().context.clientList();
        if (list && list->waitingEvents() > kWaitingLimit) break;
        decodeNext();
    }
    if (!_received.empty() && !std::exchange(_decodePosted, true)) {
        QMetaObject::invokeMethod(this, &Core::decodeReceived, Qt::QueuedConnection);
    }
    if (_received.empty()) _holding = false;
}

QString Core::clientDisplayText(const QString& userAgent) {
    // "." of the usual regular expression: anything but a line terminator.
    static const QRegularExpression shape(
        QStringLiteral("([^\\n\\r\\x{2028}\\x{2029}]+)/"
                       "([^\\n\\r\\x{2028}\\x{2029}]+)\\(([^\\n\\r\\x{2028}\\x{2029}]+);"
                       "([^\\n\\r\\x{2028}\\x{2029}]+)\\)"));
    const QRegularExpressionMatch match = shape.match(userAgent);
    return match.hasMatch() ? match.captured(3) : userAgent;
}

void Core::_restoreState(const ScreenContext& context) {
    if (ClientList* list = context.clientList()) {
        list->post(ResetService{});
        list->post(RestoreService{});
    }
}

void Core::_parseStatus(const ScreenContext& context, const Status& status) {
    const Body& body = status.body;
    ClientList* list = context.clientList();
    const auto post = [list](ServicesEvent event) {
        if (list) list->post(std::move(event));
    };
    if (status.subject == QLatin1String("event.occurred")) {
        // Names are cut where they enter, before the list or anything else keeps them: a name
        // of megabytes costs what a screenful does, and the same cut keeps one name one entry.
        const std::optional<QString> service =
            body.service ? std::optional(cutToShow(*body.service)) : std::nullopt;
        if (body.src == QLatin1String("client")) {
            if (!body.event || !body.event->content) return;
            const auto& userAgent = body.event->content->userAgent;
            if (!userAgent) return;
            // The device's name lies early in a user agent: what follows is never shown.
            post(SetService{service,
                            cutToShow(clientDisplayText(userAgent->left(kMaxUserAgentCharacters))),
                            std::nullopt});
            _restoreState(context);
        }
        if (!body.event) return;
        if (body.event->name == QLatin1String("connected")) {
            if (body.src == QLatin1String("service")) {
                _saveLog(QStringLiteral("service is connected."));
                if (!service) return;
                post(AddService{*service, QStringLiteral("-"), QStringLiteral("closed")});
                _restoreState(context);
            }
        } else if (body.event->name == QLatin1String("state.changed")) {
            if (!body.event->content || !body.event->content->state) return;
            const EventStatus s = convertStringToStatus(*body.event->content->state);
            if (s == EventStatus::closed) {
                post(RemoveService{service});
                _restoreState(context);
            } else if (s == EventStatus::ready) {
                post(SetService{service, QStringLiteral("-"), EventStatus::ready});
            } else {
                post(SetService{service, std::nullopt, s});
                _restoreState(context);
            }
        }
    } else if (status.subject == QLatin1String("re:get.config")) {
        _saveLog(QStringLiteral("[core] Get config: ") + LogEditor::escaped(body.toLogText()));
    } else if (status.subject == QLatin1String("err:set.config")) {
        // What the engine says is bounded before anyone shows or logs it: a few errors, each
        // cut to what a line can show.
        QStringList errors;
        if (body.details && body.details->errors) {
            for (const QJsonValue& item : *body.details->errors) {
                if (errors.size() == kMaxConfigErrors) break;
                errors << cutToShow(jsonValueText(item), kMaxConfigErrorCharacters);
            }
        }
        if (errors.isEmpty() && body.message)
            errors << cutToShow(*body.message, kMaxConfigErrorCharacters);
        _saveLog(QStringLiteral("[core] Set config error: ") +
                 LogEditor::escaped(errors.join(QLatin1String("; "))));
        emit configRejected(errors);
    }
}
