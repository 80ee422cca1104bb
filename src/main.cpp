// Chooses the mode from the command line: the main window, the tray popup (a second
// process), or a command without a window.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/display.h"
#include "system/popup_process.h"
#include "system/window_property.h"
#include "system/windowed_shell.h"

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The PIN of -s is always the second argument; once read, nobody else may read it.
    if (arguments.contains(QLatin1String("-s")) && arguments.size() >= 2 &&
        !QStringList{"-s", "-c", "-"}.contains(arguments[1])) {
        hideArgument(argv, 2);
    }
    applyApplicationIdentity();

    const bool windowed = arguments.isEmpty() || arguments.first() == QLatin1String("multi_window");
    if (const QString missing = missingDisplay(); windowed && !missing.isEmpty()) {
        std::fprintf(stderr,
                     "varnoth: %s; to run the engine without a window, use \"varnoth -s\" (see "
                     "\"varnoth --help\")\n",
                     qPrintable(missing));
        return 1;
    }
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("multi_window")) {
        return runPopupWindow(argc, argv, arguments);
    }
    if (arguments.isEmpty()) return WindowedShell::run(argc, argv);
    attachParentConsole();  // the command-line modes say what they did
    if (isHelpRequest(arguments)) {
        printUsage();
        return 0;
    }
    QCoreApplication app(argc, argv);
    WindowsProperty property;
    QTimer::singleShot(0, &app, [&] { property.parseArguments(arguments); });
    return app.exec();
}
