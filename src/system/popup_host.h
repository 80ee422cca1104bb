#pragma once

#include "screens_guard.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <memory>

#include "blocs/screen_context.h"
#include "platform/window_channel.h"

// The main window's side of the tray popup: it starts the popup as an instance of its own
// (on a double or middle click of the tray icon; the right click keeps its menu), answers
// its calls, and tells it when the engine starts or stops.
class PopupHost : public QObject {
    Q_OBJECT
public:
    static constexpr int kPopupId = 1;

    PopupHost(const ScreenContext& context, WindowChannel* channel, QObject* parent = nullptr);
    ~PopupHost() override;

    // How long an earlier popup that was ended may take to go before the new one starts.
    static constexpr int kEndLimitMs = 1000;

    // Opens the popup beside the tray icon (or at the screen's corner), in place of any
    // earlier one: that one is ended first, and the new one starts once it has gone (it
    // holds the popup's window channel), never waited for on the way.
    void openPopup();
    bool popupRunning() const { return _popup && _popup->state() != QProcess::NotRunning; }
    // Where the popup opens: beside the icon where the tray says where it is, else beside the
    // pointer, else at the corner of the screen nearest the panel.
    QPoint popupPosition() const;

private:
    void handle(const WindowChannel::Call& call);
    void startPopup();
    void earlierPopupEnded();

    ScreenContext _context;
    QPointer<WindowChannel> _channel;
    std::unique_ptr<QProcess> _popup;
    bool _ending = false;  // an earlier popup was ended and a new one waits for it to go
};
