#pragma once

#include "screens_guard.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "blocs/screen_context.h"
#include "ui/alert.h"
#include "ui/commons/icon_button.h"
#include "ui/commons/icons.h"

class BlocEnabledApply;
class BlocStart;
class SettingsConfig;
class SystemTray;
class UISwitch;

// A top-bar button: an icon in a colour, and what a press does.
class PageButton : public IconButton {
    Q_OBJECT
public:
    PageButton(IconKind icon, const QString& name, std::function<void()> onPressed,
               QWidget* parent = nullptr);
    // The shown page's button stands out.
    void setSelected(bool selected);
    QColor color() const;

private:
    void _paintIcon();

    IconKind _icon;
    bool _selected = false;
};

// The main window's only screen: the top bar over the Monitoring or the Settings page.
class Home : public QWidget {
    Q_OBJECT
public:
    explicit Home(const ScreenContext& context, QWidget* parent = nullptr);

    bool showMonitoring;

    PageButton* monitoringButton() const { return _monitoringButton; }
    PageButton* settingsButton() const { return _settingsButton; }
    UISwitch* startSwitch() const { return _switch; }
    QWidget* page() const { return _page; }

private:
    SettingsConfig& _settings;
    Alert _alert;
    void _onToggleStart(bool value);
    void _onPressedPage(bool toMonitoring);

    void _initWidget();
    void build();
    void tellPage();

    ScreenContext _context;
    QPointer<BlocStart> _blocStart;
    QPointer<BlocEnabledApply> _blocEnabledApply;
    PageButton* _monitoringButton = nullptr;
    PageButton* _settingsButton = nullptr;
    UISwitch* _switch = nullptr;
    QWidget* _page = nullptr;
    bool _dialogOpen = false;
};

// The root screen of the main window: it owns the state holders the window shares.
class App : public QWidget {
    Q_OBJECT
public:
    explicit App(QWidget* parent = nullptr);
    ScreenRoot& root() { return *_root; }
    ScreenContext context() { return ScreenContext(_root); }
    // The screen, made when the window first shows or when asked for.
    Home* home();

protected:
    bool event(QEvent* event) override;

private:
    ScreenRoot* _root;
    Home* _home = nullptr;
};
