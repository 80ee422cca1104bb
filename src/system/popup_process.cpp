/*
 * Runs a popup window as a process of its own: checks the arguments, listens on the window's
 * channel, then shows the menu until its closedForGood signal ends the event loop.
 */
#include "system/popup_process.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/host_bond.h"
#include "platform/window_channel.h"
#include "services/translations.h"
#include "system/window_property.h"
#include "ui/commons/style.h"
#include "ui/system_tray/popup_menu.h"

int runPopupWindow(int& argc, char** argv, const QStringList& arguments) {
    PopupArguments popup;
    try {
        popup = parsePopupArguments(arguments);
    } catch (const std::invalid_argument& e) {
        writeMessage(stderr, QString::fromUtf8(e.what()));
        return 1;
    }
    if (popup.windowId >= 2) return 0;  // only ids up to 1 show a screen
    endWithHost();
    QApplication app(argc, argv);
    installTranslations();
    style::applyApplicationLook();
    WindowChannel channel(popup.windowId);
    if (!channel.listen()) {
        writeMessage(stderr, channel.listenError());
        return 1;
    }
    // Declared after the application and the channel, so it is destroyed before both.
    PopupMenu menu(popup.windowId, popup.args, &channel);
    QObject::connect(&menu, &PopupMenu::closedForGood, &app, &QCoreApplication::quit);
    // Without "x" no position is set; a missing "y" reads as 0, so {"x":100} moves the menu to
    // (100, 0).
    if (popup.args.contains(QLatin1String("x"))) {
        menu.move(popup.args.value(QLatin1String("x")).toInt(),
                  popup.args.value(QLatin1String("y")).toInt());
    }
    menu.winId();  // its window, to be marked before it is shown
    // windowHandle() is null until winId() has created the native window, so the order matters.
    keepOffTaskbar(menu.windowHandle());
    menu.show();
    menu.raise();
    menu.activateWindow();
    return app.exec();
}
