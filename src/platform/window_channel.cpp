#include "platform/window_channel.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QtEndian>

#include "platform/diagnostics.h"
#include "platform/window_channel_os.h"

// These limits are shared by all channels of the process. A timer takes its value when it is
// started, so a change touches later starts only.
int WindowChannel::_timeoutMs = 3000;
int WindowChannel::_idleMs = 10000;
int WindowChannel::_frameMs = 3000;

namespace {

// The length counts the body and not itself: a body of 300 bytes goes out as 00 00 01 2C and then
// the body, 304 bytes in all.
QByteArray frame(const QJsonObject& message) {
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(qint32(body.size()), out.data());
    return out + body;
}

}  // namespace

// Takes at most one frame off the front, so a caller with a stream loops until needMore. With 10
// bytes that begin with the length 4, it takes 8 and leaves 2 for the next round. On needMore and
// bad, both buffers stay as they were.
FrameReader::Result FrameReader::next(QByteArray& buffer, QByteArray& out, qint32 maxBytes) {
    if (buffer.size() < 4) return Result::needMore;
    const qint32 length = qFromBigEndian<qint32>(buffer.constData());
    // The prefix is signed, so FF FF FF FF reads as -1 and is refused here. Testing before the
    // body has arrived means an oversized claim is refused after four bytes instead of being
    // collected.
    if (length <= 0 || length > maxBytes) return Result::bad;
    if (buffer.size() < 4 + length) return Result::needMore;
    out = buffer.mid(4, length);
    buffer.remove(0, 4 + length);
    return Result::frame;
}

// The channel's own files (its lock, and its socket on Unix) live in the user's runtime
// folder, apart from the data folder: a full or read-only data folder must not stop the
// windows from talking.
QString WindowChannel::folder() {
    return window_channel_os::folder();
}

QString WindowChannel::serverName(int windowId) {
    return window_channel_os::serverName(
        QStringLiteral("varnoth-window-%1-%2").arg(window_channel_os::userTag()).arg(windowId));
}

QString WindowChannel::lockPath(int windowId) {
    return QDir(folder()).filePath(QStringLiteral("varnoth-window-%1-%2.lock")
                                       .arg(window_channel_os::userTag())
                                       .arg(windowId));
}

WindowChannel::WindowChannel(int windowId, QObject* parent)
    : QObject(parent), _windowId(windowId) {}

WindowChannel::~WindowChannel() = default;

bool WindowChannel::listen() {
    _listenError.clear();
    if (folder().isEmpty()) {
        _listenError = QStringLiteral(
            "no folder of this user's own can be had for the window channel; the tray popup "
            "and a second start cannot reach this window");
        return false;
    }
    const QString name = serverName(_windowId);
    // The lock says who owns the name; a socket left by a crashed instance is then cleared.
    const QString lockPath = WindowChannel::lockPath(_windowId);
    QDir().mkpath(folder());
    _lock = std::make_unique<QLockFile>(lockPath);
    _lock->setStaleLockTime(0);
    bool locked = _lock->tryLock(100);
    // A holder that died leaves its lock, which the toolkit takes for live when the holder's
    // process id now belongs to a program of the same name, this one among them (Wine hands
    // out the same ids in the same order after each restart). Removing it succeeds only when
    // no process holds the file any more.
    if (!locked && _lock->error() == QLockFile::LockFailedError && _lock->removeStaleLockFile())
        locked = _lock->tryLock(100);
    if (!locked) {
        // Only a lock that names its holder means another instance; anything else in the way
        // (a full or read-only folder, a folder of that name) is the folder's fault.
        qint64 holder = 0;
        QString host, application;
        const bool held = _lock->error() == QLockFile::LockFailedError &&
                          _lock->getLockInfo(&holder, &host, &application);
        _listenError = held ? QStringLiteral("window %1 is already open").arg(_windowId)
                            : QStringLiteral("the window channel cannot make its lock file %1")
                                  .arg(QDir::toNativeSeparators(lockPath));
        return false;
    }
    if (!window_channel_os::nameIsFree(name)) {
        _listenError = QStringLiteral("another process already serves the window channel %1")
                           .arg(QDir::toNativeSeparators(name));
        return false;
    }
    QLocalServer::removeServer(name);
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server.get(), &QLocalServer::newConnection, this, &WindowChannel::accept);
    if (!_server->listen(name)) {
        _listenError = QStringLiteral("the window channel cannot listen at %1: %2")
                           .arg(QDir::toNativeSeparators(name), _server->errorString());
        return false;
    }
    return true;
}

void WindowChannel::accept() {
    // One signal may stand for several waiting callers, so the queue is emptied each time.
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        const bool thisUser = window_channel_os::peerIsThisUser(socket);
        if (!thisUser || _peers.size() >= kMaxConnections) {
            qCDebug(lcWindowChannel).noquote()
                << "window" << _windowId << "refused a connection:"
                << (thisUser ? QStringLiteral("%1 connections already").arg(_peers.size())
                             : QStringLiteral("the peer is another user"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Both timers are children of the socket and go with it. Arriving bytes renew this one but
        // not the frame timer: a byte every 2 seconds keeps the 10 second idle limit away, yet the
        // 3 second frame limit still ends the connection.
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] {
            qCDebug(lcWindowChannel) << "window" << _windowId << "dropped a silent connection";
            drop(socket);
        });
        idle->start(_idleMs);
        auto* frame = new QTimer(socket);
        frame->setSingleShot(true);
        connect(frame, &QTimer::timeout, this, [this, socket] {
            qCDebug(lcWindowChannel) << "window" << _windowId << "dropped a slow connection";
            drop(socket);
        });
        _peers.insert(socket, Peer{{}, idle, frame});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read now. The peer must already be in _peers, or readFrom() returns at once.
        readFrom(socket);
    }
}

// Taking the peer out first makes this run once per socket, even when abort() reports a
// disconnect. The socket is deleted later because the caller may be inside one of its own signals.
void WindowChannel::drop(QLocalSocket* socket) {
    if (!_peers.remove(socket)) return;
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

void WindowChannel::readFrom(QLocalSocket* socket) {
    if (!_peers.contains(socket)) return;
    const QByteArray received = socket->readAll();
    if (!received.isEmpty()) _peers[socket].idle->start(_idleMs);
    _peers[socket].buffer += received;
    FrameReader reader;
    QByteArray body;
    for (;;) {
        // Looked up each time: a handler may have dropped this connection or added others.
        const auto it = _peers.find(socket);
        if (it == _peers.end()) return;
        const FrameReader::Result result = reader.next(it->buffer, body);
        if (result == FrameReader::Result::needMore) {
            if (it->buffer.isEmpty()) {
                it->frame->stop();
            } else if (!it->frame->isActive()) {
                // Part of a frame is left over. The clock starts only when it is not already
                // running, so further pieces do not extend the time.
                it->frame->start(_frameMs);
            }
            break;
        }
        // After a bad size, body still holds the previous frame or nothing, so wellFormed tests
        // the result first. Text that is not a JSON object parses to an empty one and fails the
        // type tests.
        const QJsonObject request = QJsonDocument::fromJson(body).object();
        const bool wellFormed = result == FrameReader::Result::frame &&
                                request.value("method").isString() &&
                                request.value("argument").isString() &&
                                request.value("id").isDouble() && request.value("from").isDouble();
        if (!wellFormed) {
            qCDebug(lcWindowChannel)
                << "window" << _windowId << "dropped a connection:"
                << (result == FrameReader::Result::bad ? "frame size" : "not a call");
            emit badFrame(result == FrameReader::Result::bad ? QStringLiteral("frame size")
                                                             : QStringLiteral("not a call"));
            drop(socket);
            return;
        }
        // Here ok says only that a handler is set to take the call, not that its work succeeded.
        QJsonObject answer{{"id", request.value("id")}, {"ok", bool(_handler)}};
        if (!_handler)
            answer.insert("error", QStringLiteral("window %1 takes no calls").arg(_windowId));
        // Answered before the handler runs, because a handler that takes long or ends the channel
        // would leave the sender to time out. The flush does not wait for the event loop to come
        // round again.
        socket->write(frame(answer));
        socket->flush();
        if (_handler) {
            // The handler may close this window and its channel with it.
            const QPointer<WindowChannel> self(this);
            _handler(Call{request.value("method").toString(), request.value("argument").toString(),
                          request.value("from").toInt()});
            if (!self) return;
        }
    }
}

// Does not wait for the reply. The answer is heard at most once, and possibly before this returns,
// as when there is no folder.
void WindowChannel::send(int toWindowId, const QString& method, const QString& argument,
                         Answer answer) {
    auto* socket = new QLocalSocket(this);
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    const quint64 id = _nextCall++;
    auto done = std::make_shared<bool>(false);
    // Reply, error and timeout compete to end the call; the flag they share lets the first one
    // win. Signals are disconnected before abort(), so that closing the socket does not report a
    // second outcome.
    const auto finish = [socket, done, answer](bool ok, const QString& error) {
        if (*done) return;
        *done = true;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        if (answer) answer(ok, error);
    };
    connect(timeout, &QTimer::timeout, socket,
            [finish] { finish(false, QStringLiteral("no answer")); });
    connect(socket, &QLocalSocket::connected, socket, [=, this] {
        socket->write(frame(
            {{"id", double(id)}, {"from", _windowId}, {"method", method}, {"argument", argument}}));
    });
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, socket, [socket, finish, buffer] {
        *buffer += socket->readAll();
        QByteArray body;
        // Any result but needMore ends the call. A bad size leaves body empty, which gives ok
        // false and an empty error text. The id in the reply is not compared, as this socket
        // carries a single call.
        if (FrameReader().next(*buffer, body) == FrameReader::Result::needMore) return;
        const QJsonObject reply = QJsonDocument::fromJson(body).object();
        finish(reply.value("ok").toBool(), reply.value("error").toString());
    });
    // A peer that closes early, as accept() does with a caller it refuses, is told apart from a
    // window that was not reached.
    connect(socket, &QLocalSocket::errorOccurred, socket,
            [toWindowId, finish](QLocalSocket::LocalSocketError error) {
                finish(false,
                       error == QLocalSocket::PeerClosedError
                           ? QStringLiteral("window %1 went away without answering").arg(toWindowId)
                           : QStringLiteral("no window %1").arg(toWindowId));
            });
    // Started before connecting, so the 3 seconds cover the connection and the answer together.
    timeout->start(_timeoutMs);
    if (folder().isEmpty()) {
        finish(false, QStringLiteral("no window %1").arg(toWindowId));
        return;
    }
    socket->connectToServer(serverName(toWindowId));
}
