#pragma once

#include "screens_guard.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>
#include <QStringList>
#include <optional>

#include "platform/tray_facility.h"

class BlocServices;
class Core;
struct Service;

// The notification-area icon: a click brings the main window forward, the right click opens
// a menu whose one entry, Quit, stops the engine and ends the program. The icon also shows
// whether the engine runs, and tells when a client connects.
class SystemTray : public QObject {
    Q_OBJECT
public:
    static SystemTray& instance();

    static inline const QStringList _iconPathList{
        QStringLiteral("assets/images/varnoth_symbol_start.ico"),
        QStringLiteral("assets/images/varnoth_symbol_stop.ico")};

    Core& core;
    std::optional<QList<TrayMenuEntry>> menuItems;

    void init();
    void showWindow();
    void onCloseWindow();
    // The engine runs or not: the icon and its tooltip follow.
    void setEngineRunning(bool running);
    // Tells the user when a listed client's connection becomes established.
    void followClientList(BlocServices& bloc);
    // Client notifications are at least this far apart; those that come meanwhile are told
    // together at its end (one service once), so that a flapping client cannot flood the
    // desktop. Tests shorten it.
    static inline int noticeGapMs = 5000;
    // The icon's other events and the menu's "quick-controls" go here (they open the popup).
    std::function<void(const QString&)> otherEvent;

private:
    void _popupMenu();

    SystemTray();
    void handleEvent(const QString& event);
    void updateToolTip();
    void notifyIfHidden(const QString& text);
    void onStartFailed(int result);
    void onEngineLost(const QString& reason);
    TrayFacility& tray() const { return TrayFacility::instance(); }
    void announceClient(const Service& service);
    void tellWaitingClients();
    bool _running = false;
    QTimer _noticeGap;
    // Established since the last notification: the text for each service, in order.
    QStringList _waitingServices;
    QHash<QString, QString> _waitingTexts;
};
