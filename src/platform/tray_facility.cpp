#include "platform/tray_facility.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
std::unique_ptr<TrayFacility>& installed()
{
    static std::unique_ptr<TrayFacility> facility;
    return facility;
}

// Assets are packaged as resources under the same path.
QIcon assetIcon(const QString& path) { return QIcon(QStringLiteral(":/") + path); }
}  // namespace

TrayFacility& TrayFacility::instance()
{
    if (!installed()) installed() = std::make_unique<QtTrayFacility>();
    return *installed();
}

void TrayFacility::setInstance(std::unique_ptr<TrayFacility> facility) { installed() = std::move(facility); }

QtTrayFacility::QtTrayFacility() = default;
QtTrayFacility::~QtTrayFacility() = default;

bool QtTrayFacility::initIcon(const QString& iconPath, const QString&, const QString& tooltip)
{
    if (!_icon) {
        _icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(_icon.get(), &QSystemTrayIcon::activated, _icon.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (!_handler) return;
                             switch (reason) {
                                 case QSystemTrayIcon::Trigger: _handler(QStringLiteral("click")); break;
                                 case QSystemTrayIcon::Context: _handler(QStringLiteral("right-click")); break;
                                 case QSystemTrayIcon::DoubleClick: _handler(QStringLiteral("double-click")); break;
                                 case QSystemTrayIcon::MiddleClick: _handler(QStringLiteral("middle-click")); break;
                                 default: break;
                             }
                         });
    }
    _icon->setIcon(assetIcon(iconPath));
    _icon->setToolTip(tooltip);
    _icon->show();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayFacility::setIcon(const QString& iconPath)
{
    if (_icon) _icon->setIcon(assetIcon(iconPath));
}

void QtTrayFacility::setToolTip(const QString& tooltip)
{
    if (_icon) _icon->setToolTip(tooltip);
}

void QtTrayFacility::setContextMenu(const QList<TrayMenuEntry>& entries)
{
    // The menu is popped up on the "right-click" event, not attached to the icon, so that
    // it opens once on every platform.
    _menu = std::make_unique<QMenu>();
    for (const TrayMenuEntry& entry : entries) {
        QAction* action = _menu->addAction(entry.label);
        action->setEnabled(entry.enabled);
        QObject::connect(action, &QAction::triggered, action, [entry] {
            if (entry.action) entry.action(entry);
        });
    }
}

void QtTrayFacility::popUpContextMenu()
{
    if (_menu) _menu->popup(QCursor::pos());
}

void QtTrayFacility::remove()
{
    if (_icon) _icon->hide();
}

void QtTrayFacility::setEventHandler(std::function<void(const QString&)> handler) { _handler = std::move(handler); }

void QtTrayFacility::showMessage(const QString& title, const QString& text)
{
    if (_icon && QSystemTrayIcon::supportsMessages()) _icon->showMessage(title, text, QSystemTrayIcon::Information, 4000);
}

QRect QtTrayFacility::geometry() const { return _icon ? _icon->geometry() : QRect(); }
