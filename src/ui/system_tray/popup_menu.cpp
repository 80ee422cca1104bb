/*
 * Runs the tray popup and its talk with the main window. A click in the content ends in one of the
 * private handlers, which send a call to window 0. Calls that arrive go through
 * _handleMethodCallback, which changes the switch state, starts the countdown or closes the popup.
 * The countdown, Escape, the pointer leaving and the two buttons all end in _closeMenu, which
 * hides the window and reports it; a call of `already` closes it and emits closedForGood.
 */
#include "ui/system_tray/popup_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "blocs/tray_start_bloc.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"
#include "ui/system_tray/popup_menu_content.h"

// The key plays no part: {"host": 412, "a": true} gives true. The number 1 and the text "true" are
// not booleans and do not count, and an empty map gives false.
bool startedFromArgs(const QJsonObject& args) {
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (it.value().isBool() && it.value().toBool()) return true;
    }
    return false;
}

PopupMenu::PopupMenu(int id, QJsonObject arguments, WindowChannel* channel, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      windowId(id),
      args(std::move(arguments)),
      _channel(channel) {
    setObjectName(QStringLiteral("PopupMenu"));
    setWindowTitle(displayText(TextId::PopupTitle));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(style::scaled(220), style::scaled(140));
    // Set-up: ask the previous window to close, read the state, take calls.
    _quitPrevMenu();
    // Keys reach the control that has the focus, not this window: they are watched here.
    qApp->installEventFilter(this);
    // Has to come before build(), which hands this value to the new BlocTrayStart as its first
    // state.
    _started = startedFromArgs(args);
    if (_channel) {
        _channel->setHandler(
            [this](const WindowChannel::Call& call) { _handleMethodCallback(call); });
    }
    build();
}

PopupMenu::~PopupMenu() {
    // The handler captures `this`, so it must not outlast the popup. _channel is a QPointer and
    // reads as null if the channel was destroyed first.
    if (_channel) _channel->removeHandler();
}

void PopupMenu::build() {
    _blocTrayStart = new BlocTrayStart(_started, this);
    // Only changes the state and sends nothing itself. The content calls it for a click, and
    // _handleMethodCallback for a start or stop reported over the channel.
    _onToggleStart = [this](bool value) {
        if (_blocTrayStart) _blocTrayStart->add(TrayStartToggle{value});
    };
    auto* layout = new QVBoxLayout(this);
    // The margin of 1 leaves the outline drawn by paintEvent uncovered by the content.
    layout->setContentsMargins(1, 1, 1, 1);
    _content = new PopupMenuContent(
        _onToggleStart, [this] { _onStart(); }, [this] { _onStop(); },
        [this] { _showMainWindow(); }, [this] { _closeMainWindow(); }, [this] { _closeMenu(); },
        _blocTrayStart);
    layout->addWidget(_content);
}

// `wait` does not hold up this function: it only decides whether a failed answer is added to
// `failures`. Without a channel the call is dropped.
void PopupMenu::sendToMain(WindowCall call, bool wait) {
    if (!_channel) return;
    _channel->send(0, call, [this, call, wait](bool ok, const QString& error) {
        if (!ok && wait) failures << windowCallText(call) + QStringLiteral(": ") + error;
    });
}

// Popup 3 sends `already` to window 2, which closes itself in its own _handleMethodCallback.
void PopupMenu::_quitPrevMenu() {
    // Every failure is ignored: there may be no previous window.
    if (_channel) _channel->send(windowId - 1, WindowCall::already);
}

void PopupMenu::_handleMethodCallback(const WindowChannel::Call& call) {
    // An argument that gives no WindowCall leaves the optional empty; that equals none of the
    // cases below, so the call is ignored.
    const std::optional<WindowCall> what = windowCallFromText(call.argument);
    if (what == WindowCall::already) {
        close();
        emit closedForGood();
    } else if (what == WindowCall::start || what == WindowCall::stop) {
        if (_onToggleStart) _onToggleStart(what == WindowCall::start);
    } else if (what == WindowCall::startTimer) {
        _startTimer();
    }
}

// Each call starts the countdown afresh. The old one is stopped before the early return, so none
// is left running when a screen reader listens. _keyboardUsed is not reset in this class: after
// one key press, no later call starts a countdown.
void PopupMenu::_startTimer() {
    _stopTimer();
    if (readerListens() || _keyboardUsed) return;
    _ticks = 0;
    // Created and connected once, then reused. Connecting again on each start would run the lambda
    // several times per tick and shorten the countdown.
    if (!closeTimer) {
        closeTimer = new QTimer(this);
        connect(closeTimer, &QTimer::timeout, this, [this] {
            // The third tick closes: the first two raise _ticks from 0 to 1 and to 2, and the next
            // finds 2. At 1000 ms a tick that is about three seconds.
            if (_ticks >= 2) {
                _closeMenu();
                _stopTimer();
            } else {
                ++_ticks;
            }
        });
    }
    closeTimer->start(tickMs);
}

void PopupMenu::_stopTimer() {
    if (closeTimer) closeTimer->stop();
}

// Hides and does not close, so the object and its channel handler remain and later calls can still
// be handled.
void PopupMenu::_closeMenu() {
    hide();
    sendToMain(WindowCall::menuClosed, true);
}

void PopupMenu::_closeMainWindow() {
    sendToMain(WindowCall::quit, false);
}

void PopupMenu::_showMainWindow() {
    // The host says who it is in the argument map; only that process may come forward.
    allowOtherProcessForeground(args.value(QLatin1String("host")).toInteger());
    // Sent after the permission above, because the main window may try to come forward as soon as
    // it gets this call.
    sendToMain(WindowCall::open, false);
}

void PopupMenu::_onStart() {
    sendToMain(WindowCall::start, false);
}

void PopupMenu::_onStop() {
    // Unlike a start, a stop that fails is recorded in `failures`.
    sendToMain(WindowCall::stop, true);
}

// Installed on the application, this sees events for all its objects, so it first narrows them to
// key presses on widgets of this window. The isWidgetType test must precede the cast. Any key ends
// the countdown and is passed on; Escape alone is consumed, so the focused control does not get it
// as well.
bool PopupMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        _keyboardUsed = true;
        _stopTimer();
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            _closeMenu();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The pointer coming in ends the countdown; from then on, leaving the window is what closes it.
void PopupMenu::enterEvent(QEnterEvent* event) {
    _stopTimer();
    QWidget::enterEvent(event);
}

void PopupMenu::leaveEvent(QEvent* event) {
    _closeMenu();
    QWidget::leaveEvent(event);
}

void PopupMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(style::pick(style::colors().outline, this, QPalette::WindowText), 1));
    p.setBrush(style::pick(style::colors().surface, this, QPalette::Window));
    // A pen 1 wide is centred on its path, so the half-pixel inset makes the outline fill whole
    // pixels and stay inside the window. At 220 by 140 the path runs from 0.5 to 219.5 and from
    // 0.5 to 139.5. Outside the round corners the translucent window shows through.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
