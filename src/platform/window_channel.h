#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/window_call.h"

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QTimer;

// Calls between the program's window instances (the main window is id 0, a tray popup 1):
// a named call with one text argument, addressed by window id, with an answer the sender
// may wait for. Each instance listens on a local socket that only its own user can reach.
class WindowChannel : public QObject {
    Q_OBJECT
public:
    // The largest frame accepted; a bigger or malformed one closes that connection.
    static constexpr qint32 kMaxFrameBytes = 64 * 1024;
    // Connections held at once; more are refused, so that idle ones cannot pile up.
    static constexpr int kMaxConnections = 32;

    struct Call {
        QString method;
        QString argument;
        int from = -1;
    };
    // Answers true when the call was taken; the text is the reason when not.
    using Answer = std::function<void(bool ok, const QString& error)>;
    using Handler = std::function<void(const Call& call)>;

    explicit WindowChannel(int windowId, QObject* parent = nullptr);
    ~WindowChannel() override;

    int windowId() const { return _windowId; }
    // Starts listening; false when another instance already serves this id or the channel
    // cannot be set up (`listenError` says which).
    bool listen();
    const QString& listenError() const { return _listenError; }
    // Sends a call; `answer` (optional) hears whether the window took it.
    void send(int toWindowId, const QString& method, const QString& argument, Answer answer = {});
    // One of the calls between the program's windows.
    void send(int toWindowId, WindowCall call, Answer answer = {}) {
        send(toWindowId, QStringLiteral("onSend"), windowCallText(call), std::move(answer));
    }
    // No handler: calls to this window fail.
    void setHandler(Handler handler) { _handler = std::move(handler); }
    void removeHandler() { _handler = nullptr; }

    // Where the window with this id listens (per user), and the folder of the channel's files.
    static QString serverName(int windowId);
    static QString folder();
    // The file that says which instance holds the id.
    static QString lockPath(int windowId);
    static void setTimeoutForTesting(int ms) { _timeoutMs = ms; }
    // A connection that sends nothing for this long is dropped.
    static int idleTimeoutMs() { return _idleMs; }
    static void setIdleTimeoutForTesting(int ms) { _idleMs = ms; }
    // A frame must arrive whole within this long of its first byte: a caller that trickles
    // bytes cannot keep a connection for ever.
    static int frameTimeoutMs() { return _frameMs; }
    static void setFrameTimeoutForTesting(int ms) { _frameMs = ms; }
    int connectionCount() const { return int(_peers.size()); }

signals:
    // A frame that could not be read, with the reason; its connection was closed.
    void badFrame(const QString& reason);

private:
    void accept();
    void readFrom(QLocalSocket* socket);
    void drop(QLocalSocket* socket);

    // What the window keeps of each caller's connection.
    struct Peer {
        QByteArray buffer;  // received bytes not yet a whole frame
        QTimer* idle = nullptr;
        QTimer* frame = nullptr;  // runs while a frame is incomplete
    };
    QHash<QLocalSocket*, Peer> _peers;

    int _windowId;
    QString _listenError;
    Handler _handler;
    std::unique_ptr<QLocalServer> _server;
    std::unique_ptr<QLockFile> _lock;
    quint64 _nextCall = 1;
    static int _timeoutMs;
    static int _idleMs;
    static int _frameMs;
};

// Lets the process `pid` of ours bring its window to the front (Windows refuses it otherwise
// and only flashes the taskbar); nothing to do elsewhere.
void allowOtherProcessForeground(qint64 pid);

// Reads length-prefixed frames from a byte stream. Kept apart so that it can be checked
// with any input.
class FrameReader {
public:
    enum class Result { needMore, frame, bad };
    // Takes bytes; answers a frame in `frame` when a whole one is there.
    Result next(QByteArray& buffer, QByteArray& frame,
                qint32 maxBytes = WindowChannel::kMaxFrameBytes);
};
