#include "system/system_tray.h"

#include "blocs/services_bloc.h"
#include "platform/diagnostics.h"
#include "platform/window_manager.h"
#include "services/core.h"
#include "ui/commons/util.h"
#include "ui/display_texts.h"

SystemTray& SystemTray::instance() {
    static SystemTray* _tray = new SystemTray();
    return *_tray;
}

SystemTray::SystemTray() : core(Core::instance()) {
    _noticeGap.setSingleShot(true);
    connect(&_noticeGap, &QTimer::timeout, this, &SystemTray::tellWaitingClients);
}

void SystemTray::init() {
    const QString iconPath = _iconPathList.first();
    const QString title = displayText(TextId::SystemTrayTitle);
    const QString tooltip = displayText(TextId::SystemTrayTooltip);
    tray().initIcon(iconPath, title, tooltip);
    // The popup from the menu too: not every pointer has a middle button.
    TrayMenuEntry quick;
    quick.label = displayText(TextId::QuickControls);
    quick.action = [this](const TrayMenuEntry&) {
        if (otherEvent) otherEvent(QStringLiteral("quick-controls"));
    };
    TrayMenuEntry quit;
    quit.label = displayText(TextId::Quit);
    quit.action = [this](const TrayMenuEntry&) { onCloseWindow(); };
    menuItems = QList<TrayMenuEntry>{quick, quit};
    tray().setContextMenu(*menuItems);
    tray().setEventHandler([this](const QString& event) { handleEvent(event); });
    // Until the engine says it runs, the icon shows it stopped.
    setEngineRunning(false);
    connect(&core, &Core::runningChanged, this, &SystemTray::setEngineRunning,
            Qt::UniqueConnection);
    connect(&core, &Core::monitoringProblemChanged, this, &SystemTray::updateToolTip,
            Qt::UniqueConnection);
    // Failures that come while the window is hidden would go unseen: the tray tells them.
    connect(&core, &Core::startFailed, this, &SystemTray::onStartFailed, Qt::UniqueConnection);
    connect(&core, &Core::engineLost, this, &SystemTray::onEngineLost, Qt::UniqueConnection);
}

void SystemTray::handleEvent(const QString& event) {
    qCDebug(lcTray).noquote() << "tray event" << event;
    if (event == QLatin1String("right-click")) {
        _popupMenu();
    } else if (event == QLatin1String("message-click")) {
        showWindow();
    } else if (event == QLatin1String("click") || event == QLatin1String("double-click")) {
        // A double click comes after the click that began it, which acted: it only keeps
        // the window in front.
        WindowManager& window = WindowManager::instance();
        if (window.isVisible()) {
            window.focus();
        } else {
            showWindow();
        }
    } else if (otherEvent) {
        otherEvent(event);
    }
}

void SystemTray::showWindow() {
    WindowManager::instance().show();
    WindowManager::instance().focus();
}

void SystemTray::_popupMenu() {
    tray().popUpContextMenu();
}

void SystemTray::onCloseWindow() {
    core.shutdown();
    // Written after the engine returned from its shut-down: the line says it is done.
    core.logEditor.saveLine(QStringLiteral("[system_tray] Quit: varnoth-desktop is stopped"));
    tray().remove();
    WindowManager::instance().close();
    WindowManager::instance().destroy();
}

void SystemTray::setEngineRunning(bool running) {
    _running = running;
    tray().setIcon(_iconPathList.value(running ? 0 : 1));
    updateToolTip();
}

void SystemTray::onStartFailed(int result) {
    notifyIfHidden(displayText(TextId::EngineNotStarted).arg(result));
}

void SystemTray::onEngineLost(const QString&) {
    notifyIfHidden(displayText(TextId::EngineLost));
}

void SystemTray::notifyIfHidden(const QString& text) {
    if (WindowManager::instance().isVisible()) return;  // the window's pages say it
    tray().showMessage(displayText(TextId::SystemTrayTooltip), text);
}

void SystemTray::updateToolTip() {
    QString state = displayText(_running ? TextId::EngineRunning : TextId::EngineStopped);
    if (_running && !core.monitoringProblem().isEmpty())
        state =
            displayText(TextId::StatusUnreadable).arg(isolatedOutside(core.monitoringProblem()));
    tray().setToolTip(displayText(TextId::SystemTrayTooltip) + QLatin1Char('\n') + state);
}

void SystemTray::followClientList(BlocServices& bloc) {
    // Told for each client that becomes established, not read from the lists: a list that
    // is replaced before anyone reads it still announces its clients.
    connect(&bloc, &BlocServices::established, this,
            [this](const ServicePtr& service) { announceClient(*service); });
}

void SystemTray::announceClient(const Service& service) {
    if (WindowManager::instance().isVisible()) return;  // the window's list shows it
    const QString text = displayText(TextId::ClientConnected)
                             .arg(isolatedOutside(service.client), isolatedOutside(service.name));
    if (!_noticeGap.isActive()) {
        notifyIfHidden(text);
        _noticeGap.start(noticeGapMs);
        return;
    }
    // Names are cut: a flood of distinct huge names costs what short ones do.
    const QString key = cutToShow(service.name);
    if (!_waitingTexts.contains(key)) _waitingServices << key;
    _waitingTexts.insert(key, text);
}

void SystemTray::tellWaitingClients() {
    if (_waitingServices.isEmpty()) return;  // the gap ends quietly
    const QString text = _waitingServices.size() == 1
                             ? _waitingTexts.value(_waitingServices.first())
                             : displayText(TextId::ClientsConnected).arg(_waitingServices.size());
    _waitingServices.clear();
    _waitingTexts.clear();
    notifyIfHidden(text);
    _noticeGap.start(noticeGapMs);
}
