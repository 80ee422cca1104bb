#include "system/popup_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include "blocs/start_bloc.h"
#include "platform/host_bond.h"
#include "platform/tray_facility.h"
#include "system/system_tray.h"

namespace {
constexpr QSize kPopupSize(220, 140);
}

PopupHost::PopupHost(const ScreenContext& context, WindowChannel* channel, QObject* parent)
    : QObject(parent), _context(context), _channel(channel) {
    if (_channel) _channel->setHandler([this](const WindowChannel::Call& call) { handle(call); });
    if (BlocStart* bloc = _context.blocStart()) {
        // The popup's switch follows the engine's state.
        bloc->listen(this, [this](bool started) {
            if (popupRunning() && _channel) {
                _channel->send(kPopupId, started ? WindowCall::start : WindowCall::stop);
            }
        });
    }
}

PopupHost::~PopupHost() {
    if (_channel) _channel->removeHandler();
    if (popupRunning()) {
        _popup->kill();
        _popup->waitForFinished(1000);
    }
}

QPoint PopupHost::popupPosition() const {
    const QRect icon = TrayFacility::instance().geometry();
    QScreen* screen = icon.isValid() ? QGuiApplication::screenAt(icon.center())
                                     : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint at = icon.isValid()
                    ? QPoint(icon.center().x() - kPopupSize.width() / 2,
                             icon.top() > area.center().y() ? icon.top() - kPopupSize.height() - 4
                                                            : icon.bottom() + 4)
                    : area.bottomRight() - QPoint(kPopupSize.width() + 8, kPopupSize.height() + 8);
    // Always wholly on the screen.
    at.setX(std::clamp(at.x(), area.left(), area.right() - kPopupSize.width()));
    at.setY(std::clamp(at.y(), area.top(), area.bottom() - kPopupSize.height()));
    return at;
}

void PopupHost::openPopup() {
    if (popupRunning()) {
        _popup->kill();
        _popup->waitForFinished(1000);
    }
    const QPoint at = popupPosition();
    const bool started = _context.blocStart() && _context.blocStart()->state();
    const QJsonObject args{{"started", started},
                           {"x", at.x()},
                           {"y", at.y()},
                           {"host", QCoreApplication::applicationPid()}};
    _popup = std::make_unique<QProcess>();
    _popup->setProcessChannelMode(QProcess::ForwardedChannels);
    _popup->start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("multi_window"), QString::number(kPopupId),
                   QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact))});
    // The popup belongs to this process: it must not outlive it, however it ends.
    if (_popup->waitForStarted(2000)) keepWithHost(_popup->processId());
}

void PopupHost::handle(const WindowChannel::Call& call) {
    const std::optional<WindowCall> what = windowCallFromText(call.argument);
    if (what == WindowCall::open) {
        SystemTray::instance().showWindow();
    } else if (what == WindowCall::quit) {
        SystemTray::instance().onCloseWindow();
    } else if (what == WindowCall::start || what == WindowCall::stop) {
        if (BlocStart* bloc = _context.blocStart())
            bloc->add(StartToggle{_context, what == WindowCall::start});
    } else if (what == WindowCall::already && call.from == kPopupId && _channel) {
        // A new popup is up: its countdown starts now.
        _channel->send(kPopupId, WindowCall::startTimer);
    }
    // WindowCall::menuClosed needs nothing.
}
