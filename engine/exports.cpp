#include <QCoreApplication>
#include <QJsonObject>
#include <memory>
#include <mutex>

#include "admin_server.h"
#include "engine_config.h"
#include "engine_thread.h"
#include "record.h"
#include "varnoth_core.h"

namespace {
std::mutex g_mutex;
std::unique_ptr<engine::EngineThread> g_engine;
// Test switch VARNOTH_ENGINE_KEEP_TEXT: like an engine that keeps the start-up text's
// pointer instead of copying it, and reads it again when it stops.
const char* g_keptText = nullptr;
QByteArray g_keptCopy;

void checkKeptText() {
    if (!g_keptText) return;
    const bool intact = QByteArray(g_keptText) == g_keptCopy;
    engine::record({{QStringLiteral("event"), QStringLiteral("startup.text.checked")},
                    {QStringLiteral("intact"), intact}});
    g_keptText = nullptr;
}

void stopLocked() {
    checkKeptText();
    if (g_engine) {
        g_engine->stop();
        g_engine.reset();
    }
}

void stopAtExit() {
    std::lock_guard lock(g_mutex);
    stopLocked();
}

constexpr int32_t kBadConfiguration = -1;
constexpr int32_t kNoApplication = -2;
constexpr int32_t kCannotListen = -3;
}  // namespace

extern "C" int32_t VarnothStartUp(uint16_t mode, const char* config) {
    std::lock_guard lock(g_mutex);
    // Test switch: pretend the engine failed with the given code.
    if (qEnvironmentVariableIsSet("VARNOTH_ENGINE_START_RESULT")) {
        const int forced = qEnvironmentVariableIntValue("VARNOTH_ENGINE_START_RESULT");
        engine::record({{QStringLiteral("event"), QStringLiteral("startup")},
                        {QStringLiteral("result"), forced}});
        return forced;
    }
    if (!config) return kBadConfiguration;
    const auto parsed = engine::parseStartupText(QByteArray(config));
    if (!parsed) return kBadConfiguration;
    // Qt networking on our own thread needs the host's application object.
    if (!QCoreApplication::instance()) return kNoApplication;
    static std::once_flag cleanup;
    std::call_once(cleanup, [] { qAddPostRoutine(stopAtExit); });

    stopLocked();  // a second start restarts with the new configuration
    engine::record({{QStringLiteral("event"), QStringLiteral("startup")},
                    {QStringLiteral("mode"), mode},
                    {QStringLiteral("hostName"), parsed->hostName},
                    {QStringLiteral("pairingCode"), parsed->pairingCode},
                    {QStringLiteral("maxBitRate"), double(parsed->maxBitRate)}});
    if (qEnvironmentVariableIsSet("VARNOTH_ENGINE_KEEP_TEXT")) {
        g_keptText = config;
        g_keptCopy = QByteArray(config);
    }
    g_engine = std::make_unique<engine::EngineThread>(*parsed);
    const int port = g_engine->startAndWait();
    if (port <= 0) {
        g_engine.reset();
        return kCannotListen;
    }
    return port;
}

extern "C" void VarnothShutDown() {
    std::lock_guard lock(g_mutex);
    engine::record({{QStringLiteral("event"), QStringLiteral("shutdown")}});
    stopLocked();
}

extern "C" int64_t VarnothStandInUnsentBytes() {
    return engine::g_lastUnsentBytes.load();
}
