// Plays a client that pairs with a running engine, so that a person can watch the Monitoring
// page fill:  varnoth-client --port PORT --pin PIN [--service NAME] [--agent TEXT] [--seconds N]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <QWebSocket>
#include <cstdio>
#include "services/websocket_error.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pairs a simulated client with the engine."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The engine's port."),
                                  QStringLiteral("port"));
    const QCommandLineOption pin(QStringLiteral("pin"), QStringLiteral("The pairing PIN."),
                                 QStringLiteral("pin"));
    // Entries are keyed by program name: a name of the tool's own does not replace the
    // demonstration's "Desktop".
    const QCommandLineOption service(
        QStringLiteral("service"),
        QStringLiteral("The shared program (entries are keyed by this name)."),
        QStringLiteral("name"), QStringLiteral("Client tool"));
    const QCommandLineOption agent(
        QStringLiteral("agent"), QStringLiteral("The client's user agent."), QStringLiteral("text"),
        QStringLiteral("VarnothClient/1.4 (Pixel 8; Android 15)"));
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("Leave after N seconds (0: stay)."),
                                     QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({port, pin, service, agent, seconds});
    parser.process(app);
    if (!parser.isSet(port) || !parser.isSet(pin)) {
        std::fprintf(stderr, "varnoth-client: --port and --pin are needed\n");
        return 2;
    }

    QWebSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);  // the engine is on this machine
    // The stand-in engine's certificate is self-signed and made at each start.
    QObject::connect(&socket, &QWebSocket::sslErrors, &socket, [&](const QList<QSslError>& errors) {
        for (const QSslError& e : errors) {
            if (e.error() != QSslError::SelfSignedCertificate) return;
        }
        socket.ignoreSslErrors(errors);
    });
    QObject::connect(&socket, &QWebSocket::connected, &app, [&] {
        std::printf("paired with %s as %s\n", qPrintable(parser.value(service)),
                    qPrintable(parser.value(agent)));
        std::fflush(stdout);
        if (const int n = parser.value(seconds).toInt(); n > 0) {
            QTimer::singleShot(n * 1000, &socket, [&] { socket.close(); });
        }
    });
    // Nobody answering (no engine, a wrong port, a refused code) ends the tool with the reason.
    QObject::connect(&socket, webSocketError, &app, [&](QAbstractSocket::SocketError) {
        if (socket.state() == QAbstractSocket::ConnectedState) return;
        const QString why = socket.errorString();
        // The engine answers a wrong PIN with 403 and a shut pairing with 429.
        if (why.contains(QLatin1String("status code: 403"))) {
            std::fprintf(stderr, "varnoth-client: the engine on port %s refused the PIN\n",
                         qPrintable(parser.value(port)));
        } else if (why.contains(QLatin1String("status code: 429"))) {
            std::fprintf(stderr,
                         "varnoth-client: the engine on port %s refuses pairing "
                         "for a while after too many wrong PINs\n",
                         qPrintable(parser.value(port)));
        } else {
            std::fprintf(stderr, "varnoth-client: no engine answered on port %s: %s\n",
                         qPrintable(parser.value(port)), qPrintable(why));
        }
        app.exit(1);
    });
    QObject::connect(&socket, &QWebSocket::disconnected, &app, [&] {
        if (socket.error() != QAbstractSocket::UnknownSocketError) {
            std::fprintf(stderr, "varnoth-client: %s\n", qPrintable(socket.errorString()));
            app.exit(1);
        } else {
            app.exit(0);
        }
    });
    QNetworkRequest request(
        QUrl(QStringLiteral("wss://127.0.0.1:%1/ws-api/client").arg(parser.value(port))));
    request.setRawHeader("X-Varnoth-Service", parser.value(service).toUtf8());
    request.setRawHeader("X-Varnoth-Pairing-Code", parser.value(pin).toUtf8());
    request.setRawHeader("User-Agent", parser.value(agent).toUtf8());
    // Opened once the event loop runs: a refusal can come within open() itself, and an exit
    // asked for before the loop runs is lost.
    QTimer::singleShot(0, &socket, [&socket, request] { socket.open(request); });
    return app.exec();
}
