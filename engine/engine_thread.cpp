#include "engine_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <cstdio>
#include <openssl/crypto.h>

#include "admin_server.h"

namespace engine {

EngineThread::EngineThread(EngineConfig config) : _config(std::move(config)) {}

int EngineThread::startAndWait() {
    // The TLS back end's one-time set-up (it looks for the system's certificates with
    // wildcard patterns) runs on the first thread that asks. A regular expression matched on
    // a thread that ends leaves Qt a thread_local whose destructor mingw-w64 runs after that
    // thread's storage is freed (GCC bug 80816), so the set-up is done here, on the host's
    // thread, which lasts as long as the process.
    QSslConfiguration::defaultConfiguration();
    auto port = _port.get_future();
    start();
    const int result = port.get();
    if (result <= 0) wait();
    return result;
}

void EngineThread::stop() {
    if (!isRunning()) return;
    quit();
    wait();
}

void EngineThread::run() {
    serve();
    // Sockets handed to deleteLater go now, so that nothing of TLS is left on this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This thread's TLS state (error queue, random generators) is freed here, not by the
    // thread's exit handlers: a stop returns before those run, and a process that then exits
    // at once takes the handlers' key away first.
    OPENSSL_thread_stop();
}

void EngineThread::serve() {
    AdminServer server(_config, scenarioFromEnvironment());
    const int port = server.listen();
    _port.set_value(port);
    if (port <= 0) return;
    // Tells a person where a simulated client (tools/varnoth-client) can pair.
    std::fprintf(stderr, "varnoth-core: listening on 127.0.0.1:%d\n", port);
    exec();
    // Let the close frames reach the peers before the sockets go.
    server.closeAll();
    QElapsedTimer waited;
    waited.start();
    while (server.hasOpenConnections() && waited.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

}  // namespace engine
