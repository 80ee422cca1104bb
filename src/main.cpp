// Chooses the mode from the command line: the main window (also started hidden in the
// notification area, as at sign-in), the tray popup (a second process), or a command without
// a window.
#include <QCoreApplication>
#include <QTimer>

#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/display.h"
#include "services/translations.h"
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

    const bool hidden = arguments == QStringList{QStringLiteral("--hidden")};
    const bool popup = !arguments.isEmpty() && arguments.first() == QLatin1String("multi_window");
    const bool windowed = arguments.isEmpty() || hidden || popup;
#ifdef VARNOTH_CONSOLE_PROGRAM
    // Typed at a console: the window is the windowed program's, and the prompt comes back.
    if (windowed) return startWindowedProgram(arguments);
#endif
    if (const QString missing = missingDisplay(); windowed && !missing.isEmpty()) {
        QCoreApplication app(argc, argv);
        installTranslations();
        writeText(stderr, QCoreApplication::translate(
                              "Cli",
                              "varnoth: %1; to run the engine without a window, use \"varnoth "
                              "-s\" (see \"varnoth --help\")\n")
                              .arg(missingDisplay()));  // said again, now in the user's language
        return 1;
    }
    if (popup) return runPopupWindow(argc, argv, arguments);
    if (windowed) return WindowedShell::run(argc, argv, {}, hidden);
    attachParentConsole();  // the command-line modes say what they did
    QCoreApplication app(argc, argv);
    installTranslations();
    if (isHelpRequest(arguments)) {
        printUsage();
        return 0;
    }
    WindowsProperty property;
    QTimer::singleShot(0, &app, [&] { property.parseArguments(arguments); });
    return app.exec();
}
