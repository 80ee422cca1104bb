#include "system/windowed_shell.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "home.h"
#include "platform/console.h"
#include "platform/diagnostics.h"
#include "platform/termination.h"
#include "platform/tray_facility.h"
#include "platform/window_channel.h"
#include "platform/window_manager.h"
#include "services/translations.h"
#include "system/popup_host.h"
#include "system/system_tray.h"
#include "system/window_property.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"

namespace {

// A start refused because the program runs already: the running window comes forward.
void bringRunningWindowForward(qint64 pid) {
    QEventLoop loop;
    WindowChannel channel(-1);
    allowOtherProcessForeground(pid);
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

}  // namespace

WindowedShell::WindowedShell(QObject* parent)
    : QObject(parent), _root(new App), _channel(std::make_unique<WindowChannel>(0)) {
    WindowManager::instance().setContent(_root);
    if (!_channel->listen()) writeMessage(stderr, _channel->listenError());
    _popups = std::make_unique<PopupHost>(_root->context(), _channel.get());
    SystemTray::instance().otherEvent = [popups = _popups.get()](const QString& event) {
        if (event == QLatin1String("middle-click") || event == QLatin1String("quick-controls"))
            popups->openPopup();
    };
    WindowManager::instance().setCloseHandler([] {
        // With a tray icon to come back from, closing keeps the program (and the engine) in
        // the tray; without one the window is the only way in, so the program ends.
        const bool tray = TrayFacility::instance().isAvailable();
        qCDebug(lcTray).noquote() << "window closed:" << (tray ? "to the tray" : "no tray, ending");
        if (tray) {
            WindowManager::instance().hide();
        } else {
            SystemTray::instance().onCloseWindow();
        }
    });
}

WindowedShell::~WindowedShell() {
    SystemTray::instance().otherEvent = nullptr;
    WindowManager::instance().setCloseHandler(nullptr);
}

int WindowedShell::run(int& argc, char** argv, const std::function<void(QWidget*)>& shown,
                       bool hidden) {
    QApplication app(argc, argv);
    installTranslations();
    QApplication::setQuitOnLastWindowClosed(false);  // the tray keeps the program
    style::applyApplicationLook();
    WindowsProperty property;
    try {
        if (const int code = property.init(hidden); code != 0) {
            const InstanceLock::Owner other = property.otherCopy().value_or(InstanceLock::Owner{});
            const QString text = WindowsProperty::refusal(other, InstanceLock::Kind::window);
            writeMessage(stderr, text);
            if (other.kind == InstanceLock::Kind::window) {
                bringRunningWindowForward(other.pid);
            } else if (QGuiApplication::platformName() == QLatin1String("windows")) {
                // Started from the menu there is no console to read it on. The catalogue's own
                // sentence carries the reason: nothing is capitalised or added around it.
                QMessageBox::information(nullptr, displayText(TextId::AppName),
                                         displayText(TextId::CannotStart).arg(text));
            }
            return code;
        }
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        writeMessage(stderr, reason);
        WindowManager::instance().close();
        // A windowed program has no console on Windows: say it in a box too.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QMessageBox::critical(nullptr, displayText(TextId::AppName),
                                  displayText(TextId::CannotStart).arg(reason));
        }
        return 1;
    }
    WindowedShell shell;
    onTerminationRequest(&app, [] { SystemTray::instance().onCloseWindow(); });
    if (shown) shown(shell.root());
    return app.exec();
}
