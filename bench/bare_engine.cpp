// The floor for the program: a bare Qt window with one label (with --tray, only a tray icon,
// no window) that starts the stand-in engine as the program does and keeps its TLS admin
// channel open, reading every message. What the program costs beyond it is its own; what it
// costs beyond the bare window is the engine's and the channel's.
#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebSocket>
#include <cstdint>

#include "bare_parts.h"

namespace {
using StartUp = int32_t (*)(uint16_t, const char*);
const QByteArray kKey("bench-admin-key");

// The engine started as the program starts it; its admin port, or 0.
int startEngine(QLibrary& engine) {
    const auto start = reinterpret_cast<StartUp>(engine.resolve("VarnothStartUp"));
    if (!start) {
        std::fprintf(stderr, "bare-engine: %s\n", qPrintable(engine.errorString()));
        return 0;
    }
    const int32_t port =
        start(0, "{\"adminKey\":\"" + kKey +
                     "\",\"config\":{\"hostName\":\"Bench\",\"pairingCode\":\"123456\","
                     "\"maxBitRate\":100000000}}");
    if (port <= 0 || port > 65535) {
        std::fprintf(stderr, "bare-engine: the engine did not start (%d)\n", port);
        return 0;
    }
    return port;
}
}  // namespace

// bare-engine [--tray] [--connect PORT]: with --connect, only the channel, to an engine that
// `bare-engine --serve` runs in a process of its own (it prints "port N").
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QLibrary engine;
    if (arguments.contains(QStringLiteral("--serve"))) {
        QCoreApplication app(argc, argv);
        engine.setFileName(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("varnoth-core")));
        const int port = startEngine(engine);
        if (port == 0) return 1;
        std::printf("port %d\n", port);
        std::fflush(stdout);
        return app.exec();
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    engine.setFileName(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("varnoth-core")));
    const qsizetype connectAt = arguments.indexOf(QStringLiteral("--connect"));
    const int externalPort = connectAt > 0 ? arguments.value(connectAt + 1).toInt() : 0;
    const bool tray = arguments.contains(QStringLiteral("--tray"));
    bare::Window window(!tray);
    QSystemTrayIcon icon;
    QWebSocket socket;
    qint64 received = 0;
    // After the first frame, as the program starts it.
    const auto connectToEngine = [&] {
        const int port = externalPort > 0 ? externalPort : startEngine(engine);
        if (port == 0) {
            QCoreApplication::exit(1);
            return;
        }
        socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&socket, &QWebSocket::sslErrors,
                         [&socket](const QList<QSslError>& e) { socket.ignoreSslErrors(e); });
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [&received](const QString&) { ++received; });
        QObject::connect(&socket, &QWebSocket::connected, [] {
            std::printf("channel-open\n");
            std::fflush(stdout);
        });
        QNetworkRequest request(QUrl(QStringLiteral("wss://127.0.0.1:%1/ws-api/admin").arg(port)));
        request.setRawHeader("Authorization", "Basic " + ("admin:" + kKey).toBase64());
        socket.open(request);
    };
    if (tray) {
        bare::showSquare(icon);
        QMetaObject::invokeMethod(&app, connectToEngine, Qt::QueuedConnection);
    } else {
        window.painted = connectToEngine;
        window.show();
    }
    return app.exec();
}
