// Admin messages as they come off the channel: decoding, then dispatch into a real client
// list, whose events are then handled.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>

#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "json/status.h"
#include "services/core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_status";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        static QTemporaryDir logs;  // the dispatcher writes log lines
        qputenv("XDG_DATA_HOME", logs.path().toLocal8Bit());
        return new QCoreApplication(argc, argv);
    }();
    static ScreenRoot* root = new ScreenRoot;
    Q_UNUSED(app);
    const ScreenContext context(root);
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto status = statusFromJson(text)) {
        Core::instance()._parseStatus(context, *status);
        QCoreApplication::sendPostedEvents();
    }
    // Keep the list bounded between inputs.
    if (ServiceConfig::instance().services->size() > 200) ServiceConfig::instance().removeAll();
    return 0;
}
