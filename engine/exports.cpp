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
// pointer instead of copying it, and reads it again when it stops ("1": at the next start or
// stop; "all": every text of every start, at the next stop only, as an engine that a second
// start does not restart).
QList<std::pair<const char*, QByteArray>> g_keptTexts;

void checkKeptTexts() {
    for (const auto& [text, copy] : std::as_const(g_keptTexts)) {
        const bool intact = QByteArray(text) == copy;
        engine::record({{QStringLiteral("event"), QStringLiteral("startup.text.checked")},
                        {QStringLiteral("intact"), intact}});
    }
    g_keptTexts.clear();
}

void stopLocked() {
    checkKeptTexts();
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

    if (qgetenv("VARNOTH_ENGINE_KEEP_TEXT") == "all") {
        if (g_engine) {
            g_engine->stop();
            g_engine.reset();
        }
    } else {
        stopLocked();  // a second start restarts with the new configuration
    }
    engine::record({{QStringLiteral("event"), QStringLiteral("startup")},
                    {QStringLiteral("mode"), mode},
                    {QStringLiteral("hostName"), parsed->hostName},
                    {QStringLiteral("pairingCode"), parsed->pairingCode},
                    {QStringLiteral("maxBitRate"), double(parsed->maxBitRate)}});
    if (qEnvironmentVariableIsSet("VARNOTH_ENGINE_KEEP_TEXT"))
        g_keptTexts.append({config, QByteArray(config)});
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
