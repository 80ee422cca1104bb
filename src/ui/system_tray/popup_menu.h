#pragma once

#include "screens_guard.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/window_channel.h"

class BlocTrayStart;
class PopupMenuContent;

// The tray popup window's root screen: a small window of its own process that sends what
// the user wants to the main window (window 0) and closes itself after a countdown. The
// countdown is for the pointer: it stops for a key, and never runs while a screen reader
// reads the popup (its user needs longer than that to hear it); Escape closes it.
class PopupMenu : public QWidget {
    Q_OBJECT
public:
    // One tick of the auto-close countdown; tests shorten it.
    static inline int tickMs = 1000;

    PopupMenu(int windowId, QJsonObject args, WindowChannel* channel, QWidget* parent = nullptr);
    ~PopupMenu() override;

    const int windowId;
    const QJsonObject args;

    QTimer* closeTimer = nullptr;

    PopupMenuContent* content() const { return _content; }
    // A call that came back failed (nobody waits for the others); for tests.
    QStringList failures;

signals:
    void closedForGood();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TestPopup;  // the tests drive these steps directly
    bool _started = false;
    bool _keyboardUsed = false;
    BlocTrayStart* _blocTrayStart = nullptr;
    std::function<void(bool)> _onToggleStart;
    void _quitPrevMenu();
    void _handleMethodCallback(const WindowChannel::Call& call);
    void _startTimer();
    void _stopTimer();
    void _closeMenu();
    void _closeMainWindow();
    void _showMainWindow();
    void _onStart();
    void _onStop();

    void build();
    void sendToMain(WindowCall call, bool wait);

    QPointer<WindowChannel> _channel;
    PopupMenuContent* _content = nullptr;
    int _ticks = 0;
};

// True when some value of the map is the JSON value true.
bool startedFromArgs(const QJsonObject& args);
