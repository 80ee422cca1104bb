#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "home.h"
#include "platform/termination.h"
#include "platform/window_channel.h"
#include "system/popup_host.h"
#include "ui/system_tray/popup_menu.h"
#include <QEventLoop>
#include "platform/window_manager.h"
#include "services/core.h"
#include "system/system_tray.h"
#include "system/window_property.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"

namespace {

// Start-up measurements: prints a line when the window has painted its first frame.
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget* screen) : QObject(screen), _screen(screen) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && _screen->isAncestorOf(widget)) {
            std::printf("first-frame\n");
            std::fflush(stdout);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* _screen;
};

void reportFirstFrame(QWidget* screen) {
    qApp->installEventFilter(new FirstFrameProbe(screen));
}

int runPopupWindow(int& argc, char** argv, const QStringList& arguments) {
    PopupArguments popup;
    try {
        popup = parsePopupArguments(arguments);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "varnoth: %s\n", e.what());
        return 1;
    }
    if (popup.windowId >= 2) return 0;  // only ids up to 1 show a screen
    QApplication app(argc, argv);
    style::applyApplicationLook();
    WindowChannel channel(popup.windowId);
    if (!channel.listen()) {
        std::fprintf(stderr, "varnoth: %s\n", qPrintable(channel.listenError()));
        return 1;
    }
    PopupMenu menu(popup.windowId, popup.args, &channel);
    QObject::connect(&menu, &PopupMenu::closedForGood, &app, &QCoreApplication::quit);
    if (popup.args.contains(QLatin1String("x"))) {
        menu.move(popup.args.value(QLatin1String("x")).toInt(),
                  popup.args.value(QLatin1String("y")).toInt());
    }
    menu.show();
    menu.raise();
    menu.activateWindow();
    return app.exec();
}

// A start refused because the program runs already: the running window comes forward.
void bringRunningWindowForward() {
    QEventLoop loop;
    WindowChannel channel(-1);
    allowOtherProcessForeground();
    bool answered = false;
    channel.send(0, WindowCall::open, [&](bool, const QString&) {
        answered = true;
        loop.quit();
    });
    // With no window to ask (a copy started with -s has none) the answer comes at once.
    if (answered) return;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
}

int runWindowed(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the tray keeps the program
    style::applyApplicationLook();
    WindowsProperty property;
    try {
        if (const int code = property.init(); code != 0) {
            std::fprintf(stderr, "varnoth: another copy of the program is running\n");
            bringRunningWindowForward();
            return code;
        }
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        std::fprintf(stderr, "varnoth: %s\n", qPrintable(reason));
        WindowManager::instance().close();
        // A windowed program has no console on Windows: say it in a box too.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QMessageBox::critical(nullptr, displayText(QStringLiteral("AppName")),
                                  displayText(QStringLiteral("CannotStart")).arg(reason));
        }
        return 1;
    }
    auto& manager = static_cast<QtWindowManager&>(WindowManager::instance());
    MainWindow* window = manager.window();
    window->setWindowTitle(displayText(QStringLiteral("AppName")));
    auto* root = new App;
    window->setContent(root);
    WindowChannel channel(0);
    if (!channel.listen()) std::fprintf(stderr, "varnoth: %s\n", qPrintable(channel.listenError()));
    PopupHost popups(root->context(), &channel);
    SystemTray::instance().otherEvent = [&popups](const QString& event) {
        if (event == QLatin1String("double-click") || event == QLatin1String("middle-click"))
            popups.openPopup();
    };
    QObject::connect(window, &MainWindow::closeRequested, window, [window] {
        // With a tray icon to come back from, closing keeps the program (and the engine) in
        // the tray; without one the window is the only way in, so the program ends.
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            window->hide();
        } else {
            SystemTray::instance().onCloseWindow();
        }
    });
    onTerminationRequest(&app, [] { SystemTray::instance().onCloseWindow(); });
    if (qEnvironmentVariableIsSet("VARNOTH_PROBE_FIRST_FRAME")) reportFirstFrame(window->content());
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    applyApplicationIdentity();

    if (!arguments.isEmpty() && arguments.first() == QLatin1String("multi_window")) {
        return runPopupWindow(argc, argv, arguments);
    }
    if (arguments.isEmpty()) return runWindowed(argc, argv);
    QCoreApplication app(argc, argv);
    WindowsProperty property;
    QTimer::singleShot(0, &app, [&] { property.parseArguments(arguments); });
    return app.exec();
}
