#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include <QIcon>

class QMenu;
class QTimer;
class QSystemTrayIcon;

// An icon from a packaged asset path, read only at the sizes asked for.
QIcon assetIcon(const QString& path);

struct TrayMenuEntry {
    QString kind = QStringLiteral("label");
    QString label;
    bool enabled = true;
    std::function<void(const TrayMenuEntry&)> action;
};

// The notification-area icon as the program drives it. Icon events arrive as texts:
// "click", "right-click", "double-click", "middle-click", and "message-click" for a click on
// a notification that the icon showed.
class TrayFacility {
public:
    virtual ~TrayFacility() = default;
    // Icon paths are asset paths such as "assets/images/varnoth_symbol_start.ico".
    virtual bool initIcon(const QString& iconPath, const QString& title,
                          const QString& tooltip) = 0;
    virtual void setIcon(const QString& iconPath) = 0;
    virtual void setToolTip(const QString& tooltip) = 0;
    virtual void setContextMenu(const QList<TrayMenuEntry>& entries) = 0;
    virtual void popUpContextMenu() = 0;
    virtual void remove() = 0;
    virtual void setEventHandler(std::function<void(const QString&)> handler) = 0;
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // Where the icon is on screen; empty when the host does not say.
    virtual QRect geometry() const = 0;
    // Whether the desktop has a notification area to show the icon in.
    virtual bool isAvailable() const = 0;
    // Whether that area is a StatusNotifierItem host on D-Bus (see platform/tray_host.h).
    virtual bool onStatusNotifierHost() const { return false; }
    // Calls `then` once isAvailable() says what the system holds (the panel may take a moment
    // to answer, and is never waited for).
    virtual void whenKnown(std::function<void()> then) { then(); }

    static TrayFacility& instance();
    static void setInstance(std::unique_ptr<TrayFacility> facility);
};

class QtTrayFacility : public TrayFacility {
public:
    // A text from outside, made to show as typed where the tray would read markup in it.
    static QString shownAsTyped(const QString& text);
    QtTrayFacility();
    ~QtTrayFacility() override;
    bool initIcon(const QString& iconPath, const QString& title, const QString& tooltip) override;
    void setIcon(const QString& iconPath) override;
    void setToolTip(const QString& tooltip) override;
    void setContextMenu(const QList<TrayMenuEntry>& entries) override;
    void popUpContextMenu() override;
    void remove() override;
    void setEventHandler(std::function<void(const QString&)> handler) override;
    void showMessage(const QString& title, const QString& text) override;
    QRect geometry() const override;
    bool isAvailable() const override;
    void whenKnown(std::function<void()> then) override;
    bool onStatusNotifierHost() const override;

    // How often a missing notification area is looked for.
    static constexpr int kHostWatchMs = 1000;

private:
    // Made once a notification area is there (see platform/tray_host.h): the toolkit decides
    // for the whole process, when its first icon is made, whether icons go over D-Bus.
    void makeIcon();

    std::unique_ptr<QSystemTrayIcon> _icon;
    std::unique_ptr<QTimer> _hostWatch;  // while there is none
    QString _iconPath;
    QString _tooltip;
    std::unique_ptr<QMenu> _menu;
    std::function<void(const QString&)> _handler;
    bool _onStatusNotifierHost = false;
};
