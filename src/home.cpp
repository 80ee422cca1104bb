#include "home.h"

#include <QAccessible>

#include <QHBoxLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QVBoxLayout>

#include "blocs/enabled_apply_bloc.h"
#include "blocs/start_bloc.h"
#include "models/monitoring_config.h"
#include "models/settings_config.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "system/system_tray.h"
#include "ui/commons/notice.h"
#include "ui/commons/style.h"
#include "ui/commons/ui_switch.h"
#include "ui/display_texts.h"
#include "platform/tray_facility.h"
#include "ui/client_announcer.h"
#include "ui/commons/accessibility.h"
#include "ui/failure_board.h"
#include "ui/pages/monitoring/monitoring_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/pages/settings/name.h"

PageButton::PageButton(IconKind icon, const QString& name, std::function<void()> onPressed,
                       QWidget* parent)
    : IconButton(name, parent), _icon(icon) {
    installAccessibility();
    renewAccessibleInterface(this);  // read as a page tab, not as the button it is built on
    setIconSize(QSize(28, 28));
    setFixedSize(44, 44);
    connect(this, &QToolButton::clicked, this, [onPressed = std::move(onPressed)] { onPressed(); });
    style::follow(this, [this] { _paintIcon(); });
}

QColor PageButton::color() const {
    return _selected ? style::colors().selectedPage : style::colors().unselectedPage;
}

void PageButton::_paintIcon() {
    // In high contrast the shown page's button takes the system's selection colour.
    setIcon(makeIcon(
        _icon, style::pick(color(), this, _selected ? QPalette::Highlight : QPalette::WindowText)));
}

void PageButton::setSelected(bool selected) {
    _selected = selected;
    _paintIcon();
    if (property("accessibleSelected").toBool() == selected) return;
    setProperty("accessibleSelected", selected);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

Home::Home(const ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      showMonitoring(!UserPreferences::instance().firstInstalled),
      _settings(SettingsConfig::instance()),
      _context(context) {
    setObjectName(QStringLiteral("Home"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* topBar = new QWidget;
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setAutoFillBackground(true);
    style::follow(topBar, [topBar] {
        QPalette bar = topBar->palette();
        // In high contrast the bar is told from the page by the system's button colour.
        bar.setColor(QPalette::Window,
                     style::pick(style::colors().topBar, topBar, QPalette::Button));
        topBar->setPalette(bar);
    });
    auto* barLayout = new QHBoxLayout(topBar);
    barLayout->setContentsMargins(10, 4, 14, 4);
    barLayout->setSpacing(4);
    _monitoringButton = new PageButton(IconKind::bulletedList, displayText(TextId::Monitoring),
                                       [this] { _onPressedPage(true); });
    _settingsButton = new PageButton(IconKind::gear, displayText(TextId::Settings),
                                     [this] { _onPressedPage(false); });
    barLayout->addWidget(_monitoringButton);
    barLayout->addWidget(_settingsButton);
    barLayout->addStretch(1);
    layout->addWidget(topBar);

    _initWidget();
    // Clients coming and going are told whatever page or dialog is shown.
    new ClientAnnouncer(_context, this);

    _switch = new UISwitch(_blocStart ? _blocStart->state() : false,
                           [this](bool value) { _onToggleStart(value); });
    _switch->setOffTrackMarked(true);  // the bar is the off track's colour
    _switch->setToolTip(displayText(TextId::SwitchToolTip));
    _switch->setAccessibleName(displayText(TextId::SwitchName));
    barLayout->addWidget(_switch);
    if (_blocStart)
        _blocStart->listen(_switch, [this](bool started) { _switch->setValue(started); });
    setTabOrder(_monitoringButton, _settingsButton);
    setTabOrder(_settingsButton, _switch);

    // What goes wrong with the engine is told at the foot of the window.
    connect(&Core::instance(), &Core::channelFailed, this,
            [this] { Notice::show(this, displayText(TextId::ConnectionNotSmooth), 3000); });
    // Settings applied from the dialog are answered after the Settings page is gone.
    connect(&Core::instance(), &Core::configRejected, this, [this](const QStringList& errors) {
        if (qobject_cast<SettingsPage*>(_page)) return;  // the page says it itself
        Notice::show(
            this, displayText(TextId::ConfigRejected).arg(errors.join(QStringLiteral("; "))), 5000);
    });

    build();
    // The focus starts with the page that is shown: on Settings its first field (on the
    // Monitoring button it would read as the selected page); on Monitoring its own button.
    if (auto* settings = qobject_cast<SettingsPage*>(_page))
        settings->nameSection()->field()->setFocus(Qt::OtherFocusReason);
}

void Home::_initWidget() {
    _blocStart = _context.blocStart();
    _blocEnabledApply = _context.blocEnabledApply();
}

void Home::build() {
    if (_blocEnabledApply)
        _blocEnabledApply->add(DisableApply{
            .checkChanges = true, .restoreName = true, .restorePin = true, .restoreBitrate = true});
    _monitoringButton->setSelected(showMonitoring);
    _settingsButton->setSelected(!showMonitoring);
    if (_page) {
        layout()->removeWidget(_page);
        delete _page;
    }
    _page = showMonitoring ? static_cast<QWidget*>(new MonitoringPage(_context))
                           : static_cast<QWidget*>(new SettingsPage(_context));
    static_cast<QVBoxLayout*>(layout())->addWidget(_page, 1);
    setTabOrder(_switch ? static_cast<QWidget*>(_switch) : _settingsButton, _page);
}

void Home::_onToggleStart(bool value) {
    if (_blocStart) _blocStart->add(StartToggle{_context, value});
}

void Home::_onPressedPage(bool toMonitoring) {
    if (_dialogOpen) return;
    const bool pending = _blocEnabledApply && _blocEnabledApply->state();
    if (pending && !toMonitoring) return;  // the gear keeps the edits where they are
    if (pending) {
        _dialogOpen = true;
        QPointer<Home> self(this);
        _alert.showSettingsAlert(this, _settings.nameController, _settings.pinControllers,
                                 _settings.sliderValue, [self](bool keepEditing) {
                                     if (!self) return;
                                     self->_dialogOpen = false;
                                     if (keepEditing) return;  // the page says why
                                     self->showMonitoring = true;
                                     self->build();
                                     self->tellPage();
                                 });
        return;
    }
    showMonitoring = toMonitoring;
    build();
    tellPage();
}

void Home::tellPage() {
    // The focus stays on the page button: a reader hears which page now shows.
    announce(this, displayText(showMonitoring ? TextId::Monitoring : TextId::Settings));
}

App::App(QWidget* parent) : QWidget(parent), _root(new ScreenRoot(this)) {
    setObjectName(QStringLiteral("App"));
    // Failures are collected from the first start on, before any page shows them.
    FailureBoard::instance();
    // The program's own icon on its windows and dialogs, in every size it comes in.
    // Each size is read when the platform asks for it.
    QGuiApplication::setWindowIcon(
        assetIcon(QStringLiteral("assets/images/varnoth_symbol_start.ico")));
    // Lets the desktop match the window to the installed entry (and so to its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.varnoth.Desktop"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Our accessible interfaces, and the reader told where it is whenever it arrives.
    installAccessibility();
    // The engine starts with the program, whether the window shows or not.
    SettingsConfig::instance().init();
    MonitoringConfig::instance().init();
    if (BlocStart* start = context().blocStart()) start->add(StartToggle{context(), true});
    SystemTray::instance().followClientList(_root->blocServices());
}

Home* App::home() {
    if (!_home) {
        _home = new Home(ScreenContext(_root), this);
        layout()->addWidget(_home);
    }
    return _home;
}

bool App::event(QEvent* event) {
    // A start in the tray builds no page until the window first opens: the pages are made as
    // it shows, before its first frame, from the state the window shares (complete by then).
    if (event->type() == QEvent::Show && !_home) home()->show();
    return QWidget::event(event);
}
