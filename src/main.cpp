#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "system/window_property.h"

namespace {
int runPopupWindow(const QStringList& arguments)
{
    try {
        const PopupArguments popup = parsePopupArguments(arguments);
        if (popup.windowId >= 2) return 0;  // only ids up to 1 show a screen
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "varnoth: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "varnoth: the tray popup window is not part of this build yet\n");
    return 1;
}
}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    applyApplicationIdentity();

    if (!arguments.isEmpty() && arguments.first() == QLatin1String("multi_window")) {
        return runPopupWindow(arguments);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr,
                     "varnoth: the window is not part of this build yet; start the engine with "
                     "\"varnoth -s PIN\"\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    WindowsProperty property;
    QTimer::singleShot(0, &app, [&] { property.parseArguments(arguments); });
    return app.exec();
}
