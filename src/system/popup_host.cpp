#include "system/popup_host.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>
#include <utility>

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
        // The program is ending: our own child, killed, is reaped at once (no peer can hold
        // this up), and waiting keeps it from outliving us.
        _popup->kill();
        _popup->waitForFinished(kEndLimitMs);
    }
}

QPoint PopupHost::popupPosition() const {
    const QRect icon = TrayFacility::instance().geometry();
    // Where the icon has no geometry (a D-Bus host, Wayland), the pointer that just clicked
    // it is beside it; on Wayland the pointer is not known either, and the compositor places
    // the window anyway.
    const bool pointerKnown = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QPoint pointer = QCursor::pos();
    QScreen* screen = icon.isValid() ? QGuiApplication::screenAt(icon.center())
                      : pointerKnown ? QGuiApplication::screenAt(pointer)
                                     : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect area = screen ? screen->availableGeometry() : whole;
    QPoint at;
    if (icon.isValid()) {
        at = QPoint(icon.center().x() - kPopupSize.width() / 2,
                    icon.top() > area.center().y() ? icon.top() - kPopupSize.height() - 4
                                                   : icon.bottom() + 4);
    } else if (pointerKnown && area.contains(pointer)) {
        // Opens away from the screen's edge nearest the pointer, as a menu would.
        at = QPoint(
            pointer.x() > area.center().x() ? pointer.x() - kPopupSize.width() : pointer.x(),
            pointer.y() > area.center().y() ? pointer.y() - kPopupSize.height() : pointer.y());
    } else {
        // The corner nearest the panel: the side where the available area falls short of
        // the screen (the bottom right when nothing says).
        const bool top = area.top() > whole.top();
        const bool left = area.left() > whole.left() && area.right() == whole.right();
        at = QPoint(left ? area.left() + 8 : area.right() - kPopupSize.width() - 8,
                    top ? area.top() + 8 : area.bottom() - kPopupSize.height() - 8);
    }
    // Always wholly on the screen.
    at.setX(std::clamp(at.x(), area.left(), area.right() - kPopupSize.width()));
    at.setY(std::clamp(at.y(), area.top(), area.bottom() - kPopupSize.height()));
    return at;
}

void PopupHost::openPopup() {
    if (_ending) return;  // a new one comes when the earlier one has gone
    if (!popupRunning()) {
        startPopup();
        return;
    }
    _ending = true;
    connect(_popup.get(), &QProcess::finished, this, &PopupHost::earlierPopupEnded);
    QTimer::singleShot(kEndLimitMs, this, &PopupHost::earlierPopupEnded);
    _popup->kill();
}

void PopupHost::earlierPopupEnded() {
    if (!std::exchange(_ending, false)) return;
    // Still there after the limit: it is reaped whenever it goes, and the new one starts.
    QProcess* earlier = _popup.release();
    earlier->disconnect(this);
    if (earlier->state() == QProcess::NotRunning) {
        earlier->deleteLater();
    } else {
        earlier->setParent(this);
        connect(earlier, &QProcess::finished, earlier, &QObject::deleteLater);
    }
    startPopup();
}

void PopupHost::startPopup() {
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
