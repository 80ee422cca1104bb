#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

#include "services/screen_context.h"
#include "json/status.h"
#include "models/phrase.h"
#include "models/event_status.h"
#include "services/log_editor.h"

class EngineLibrary;
class QWebSocket;
class ServiceConfig;
class UserPreferences;

class CoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives the engine library: starts it with the user's settings, keeps the admin channel
// to it, sends configuration and dispatches what the engine reports.
class Core : public QObject {
    Q_OBJECT
public:
    static Core& instance();
    ~Core() override;

    const QString getConfigMessage = QStringLiteral("{\"subject\":\"get.config\", \"body\":{}}");
    // The open admin channel; it stays (closed) after a stop until the next start.
    QPointer<QWebSocket> webSocket;
    QString libraryName;
    UserPreferences& userPreferences;
    ServiceConfig& serviceConfig;
    LogEditor logEditor;

    // Loads the engine library and binds its exports; throws CoreError when it cannot.
    void init();
    bool isInitialised() const { return _startup != nullptr; }
    // Starts the engine and begins opening the admin channel. A failed start is logged and,
    // with a screen context, turns the start state off. A channel that cannot be opened leaves
    // the engine running: only its status cannot be read (monitoringProblem).
    void startup(const ScreenContext& context, const std::optional<QString>& pin = std::nullopt);
    void shutdown(const ScreenContext& context = {});
    void setConfig(double bitrate, const QString& hostName, const QStringList& pinNumber);
    void getConfig();
    void addStream(const QString& text);

    static EventStatus convertStringToStatus(const QString& text);

    // The window whose start this is (none for a start without one).
    ScreenContext startedFor() const { return _startedFor; }

    // Received messages not decoded yet.
    qsizetype waitingMessages() const { return qsizetype(_received.size()); }
    qsizetype waitingBytes() const { return _receivedBytes; }
    // Beyond this many waiting messages (or client-list events) the socket is held back.
    static constexpr int kWaitingLimit = 4096;

    // Why the running engine's status cannot be read; empty when it can (or nothing runs).
    QString monitoringProblem() const { return _monitoringProblem; }

    void _parseStatus(const ScreenContext& context, const Status& status);

    // The texts the engine receives, kept apart so that they can be checked byte for byte.
    static QString escapeJson(const QString& text);
    static qint64 bitsPerSecond(double megabits);
    static QString startupText(const QString& adminKey, const QString& hostName,
                               const QString& pairingCode, double bitrate);
    static QStringList setConfigMessages(double bitrate, const QString& hostName,
                                         const QStringList& pinNumber);
    static QString clientDisplayText(const QString& userAgent);
    static QString makeAdminKey();

signals:
    void startFailed(int result);
    void channelOpened();
    void channelFailed(const QString& reason);
    void configRejected(const QStringList& errors);
    // The engine counts as running from a successful start until a stop or the end of its
    // channel; told once per change.
    void runningChanged(bool running);
    void monitoringProblemChanged(const QString& problem);
    // The admin channel ended on its own (the engine closed it or went away). Core only
    // tells it (and a failed start); the window's start state decides to stop the engine.
    void engineLost(const QString& reason);

private:
    friend class TestBlocs;  // a gone window's context, driven directly
    void _saveLog(const QString& text);
    void _restoreState(const ScreenContext& context);
    Core();
    void openChannel(const ScreenContext& context, quint16 port, const QString& adminKey);
    void channelNotOpened(const Phrase& reason);
    void setMonitoringProblem(const QString& problem);
    void attachListeners(QWebSocket* socket, const ScreenContext& context);
    void retire(QPointer<QWebSocket>& socket);
    void channelEnded(QWebSocket* socket, const QString& reason);
    void setRunning(bool running);
    void receive(const ScreenContext& context, const QString& text);
    void decodeNext();
    void decodeReceived();

    static Core* _core;
    std::unique_ptr<EngineLibrary> _library;
    int32_t (*_startup)(uint16_t, const char*) = nullptr;
    void (*_shutdown)() = nullptr;
    QPointer<QWebSocket> _connecting;
    QString _monitoringProblem;
    bool _running = false;
    ScreenContext _startedFor;
    QPointer<QWebSocket> _closedByUs;  // a channel whose end we asked for
    // Every start-up text stays alive until the engine has been shut down: the engine may
    // keep the pointer instead of copying the text, also across a second start.
    std::deque<QByteArray> _startupTexts;

    // Received messages not decoded yet. Each is decoded on its own: the client-list events
    // it makes name their service, so nothing depends on what the list has handled.
    struct Received {
        ScreenContext context;
        QString text;
    };
    std::deque<Received> _received;
    qsizetype _receivedBytes = 0;  // of the texts in `_received`
    bool _decodePosted = false;
    bool _holding = false;  // beyond the limit since the queue was last empty
    static constexpr qint64 kDecodeBudgetMs = 4;
    // An engine's refusal of settings names a handful of errors.
    static constexpr int kMaxConfigErrors = 8;
    static constexpr int kMaxConfigErrorCharacters = 160;

public:
    // A reply larger than this ends the channel; valid replies of a real engine may be large.
    static constexpr qint64 kMaxFrameBytes = 16 * 1024 * 1024;
    // What is read of a client's user agent for its device's name.
    static constexpr int kMaxUserAgentCharacters = 4096;
    // What may wait to be decoded, in bytes of text; beyond it the socket is not read.
    static constexpr qsizetype kWaitingBytes = 32 * 1024 * 1024;
    // The TLS handshake and the HTTP upgrade together; tests shorten it.
    static inline int handshakeTimeoutMs = 10000;
};
