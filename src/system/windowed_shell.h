#pragma once

#include "screens_guard.h"

#include <QObject>
#include <functional>
#include <memory>

class App;
class PopupHost;
class WindowChannel;

// The windowed program around the main window: the root screen in the window, the channel
// the tray popup calls in on, the tray's popup clicks, and what closing the window means.
class WindowedShell : public QObject {
    Q_OBJECT
public:
    explicit WindowedShell(QObject* parent = nullptr);
    ~WindowedShell() override;

    App* root() const { return _root; }

    // The whole windowed mode: set-up, the main window, the event loop. `shown` (for
    // measurements) gets the root screen once it is in the window. `hidden` (a start at
    // sign-in) leaves the window closed where a notification area shows the icon.
    static int run(int& argc, char** argv, const std::function<void(QWidget*)>& shown = {},
                   bool hidden = false);

private:
    App* _root = nullptr;  // owned by the window
    std::unique_ptr<WindowChannel> _channel;
    std::unique_ptr<PopupHost> _popups;
};
